#pragma once
// The columns' reinforcement file ".arm": after the main window's two header lines ("DUNOR "
// and the version, then "Pilastri") the shared body of bars and stirrup blocks, one member a
// line: 46 lines a bar (line 38 RiservaFerro1) and its vertices, 50 lines a block and its four
// corners; flags as True or False, texts at their full width, numbers in the user's notation
// and read back with either separator.
#include <filesystem>
#include <string_view>

#include "common/bars/file_armature.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr std::string_view kNomeFinestraPilastri = "Pilastri";

// The rows of a bar and of a block. A block whose spacing is not above 0 is refused ("Il gruppo
// di staffe n ha passo nullo: armatura non caricata."), as is one of other than 4 corners.
FormatoArmature FormatoArmaturaPilastri();

// The body of the tables in use (Armature) into a file the caller opened after line 2.
void SalvaConfigFerriPilastri(rt::TextFileWriter& f);

// The file into Armature: a missing file, or one of another window, gives kArmaturaNonTrovata;
// a file without "*Fe*" changes nothing and says nothing; counts beyond the tables, a missing or
// malformed line, a bar of more vertices than the table holds or a block of spacing 0 give the
// reader's message. On failure nothing changes; on success nothing is selected.
EsitoCaricaArmatura CaricaArmaturaPilastri(const std::filesystem::path& file);

}  // namespace dunor
