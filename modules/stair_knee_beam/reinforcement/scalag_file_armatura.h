#pragma once
// The knee-beam stair's reinforcement file ".arm": after the main window's two header lines ("DUNOR "
// and the version, then "ScalaG"), the shared body of a beam with stirrup blocks: 47 lines a bar
// (the indicator's show flag after the position's) and its vertices, 50 lines a block and its
// four corners. The zones and the cross-section places are not in the file.
#include <filesystem>
#include <string_view>

#include "common/bars/file_armature.h"
#include "runtime/files.h"

namespace dunor {

inline constexpr std::string_view kNomeFinestraScalaG = "ScalaG";

FormatoArmature FormatoArmaturaSG();

// The body of the tables in use (Armature), to a file the caller opened after line 2.
void SalvaConfigFerriSG(rt::TextFileWriter& f);

// Loads the file into Armature, whole or not at all: a missing file, or one of another window,
// gives kArmaturaNonTrovata; a count beyond the tables' room (30 bars, 20 blocks), a bar of more
// than 6 vertices, a block of other than 4 corners, a value that does not convert or a file that
// ends early give "Il file di armatura non è valido: …" and the tables stay as they were.
EsitoCaricaArmatura CaricaArmaturaSG(const std::filesystem::path& file);

}  // namespace dunor
