#pragma once
// The lateral cantilever's reinforcement file ".arm": after the main window's two header lines
// ("DUNOR " and the version, then "SbalzoLat"), the shared body of a beam with stirrup blocks
// (46 lines a bar, line 38 its RiservaFerro3, then its vertices; 50 lines a block and its four
// corners). A body is this window's only in its rows' order: the joist's top bars, its bottom
// bars, then the 2 or 3 bars of the cantilever's strip.
#include <filesystem>
#include <string_view>

#include "common/bars/file_armature.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_duplica_elimina.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr std::string_view kNomeFinestraSbalzoLat = "SbalzoLat";

// The rows, with the order check of a body being read: a bar of another kind, a row out of the
// order, a layer without bars or a strip of other than 2 or 3 bars refuse the body with the
// reader's message.
FormatoArmature FormatoArmaturaSbalzoLat();

// The body of the tables in use (Armature), to a file the caller opened after line 2.
void SalvaConfigFerriSbalzoLat(rt::TextFileWriter& f);

// Loads the file into Armature and, when loaded, the group counts from its rows (the strip's
// count the rows after the joist's, so nothing of an earlier layout is counted). A missing file,
// or one of another window, gives kArmaturaNonTrovata; a body that cannot be read whole, or is
// not in this window's order, gives the reader's message. On failure the tables, the counts and
// the selection stay as they were.
EsitoCaricaArmatura CaricaArmaturaSbalzoLat(const std::filesystem::path& file, ConteggiFerriSbalzoLat& n);

}  // namespace dunor
