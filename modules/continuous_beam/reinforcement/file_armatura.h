#pragma once
// The continuous beam's reinforcement file ".arm": after the main window's two header lines
// ("DUNOR " and the version, then "TraveCon"), the shared body with the beam's own row format.
#include <filesystem>
#include <string>
#include <string_view>

#include "common/bars/file_armature.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr std::string_view kNomeFinestraTrave = "TraveCon";

// The beam's rows: 46 bar lines and the vertices, 50 block lines and the four corners.
FormatoArmature FormatoArmaturaTrave();

// The body of the tables in use (Armature), to an open file.
void SalvaConfigFerri(rt::TextFileWriter& f);

// Loads the file into Armature. A missing file, or one of another window, gives
// kArmaturaNonTrovata; a file without the "*Fe*" line changes nothing and no message; a body
// that cannot be read whole gives the shared reader's message. On failure nothing changes.
EsitoCaricaArmatura CaricaArmaturaTrave(const std::filesystem::path& file);

}  // namespace dunor
