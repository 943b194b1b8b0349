#pragma once
// The cantilevers' reinforcement file ".arm": after the main window's two header lines ("DUNOR "
// and the version, then the window's name, "SbalzoAng" or "SbalzoLat") the shared body of bars
// and stirrup blocks, one member a line: 46 lines a bar (line 38 RiservaFerro3) and its
// vertices, 50 lines a block and its four corners.
//
// The windows read their bars by row: the member's top bars first, then its bottom bars, then
// the slab's or the joists' own. A file is taken only when its rows keep that order and each
// group holds its least count, so that no row is read as a bar of another group.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/file_armature.h"
#include "runtime/text_file.h"

namespace dunor {

// One group of rows in the order of the table: its kind and the fewest rows it may have.
struct GruppoFerriSbalzo {
    std::string tipo;
    int minimo = 0;
};

// The rows of a bar and of a block. A bar of a kind outside `gruppi`, or of a group before the
// one of the row above it, is refused; so is a body with fewer rows of a group than its least
// count and a block of other than 4 corners. A block's spacing is taken as the file has it: the
// views and the plan draw no stirrups for a spacing not above 0.
FormatoArmature FormatoArmaturaSbalzi(const std::vector<GruppoFerriSbalzo>& gruppi);

// The body of the tables in use (Armature) into a file the caller opened after line 2.
void SalvaConfigFerriSbalzi(rt::TextFileWriter& f, const std::vector<GruppoFerriSbalzo>& gruppi);

// The file into Armature, for the window `nome_finestra`: a missing file, or one of another
// window (letter case counts), gives kArmaturaNonTrovata; a file without "*Fe*" changes nothing
// and says nothing; a body that cannot be read whole, or breaks the rules above, gives the
// reader's message. On failure nothing changes; on success nothing is selected.
EsitoCaricaArmatura CaricaArmaturaSbalzi(const std::filesystem::path& file, std::string_view nome_finestra,
                                         const std::vector<GruppoFerriSbalzo>& gruppi);

// The rows of each group among rows 1 … n of the table, in the order of `gruppi`.
std::vector<int> ContaGruppiFerri(const FerriLongTab& f, int n, const std::vector<GruppoFerriSbalzo>& gruppi);

}  // namespace dunor
