#pragma once
// The slab opening's reinforcement file ".arm": after the main window's two header lines (the
// version, then "Foro") and "*Fe*", a line naming the rim beams' material. Concrete:
//
//   CA 3 2 2 2 2 3 2 2      the eight layers' bar counts (upper top, upper bottom, left …, right bottom)
//   the shared body: the bar count, 46 lines and the vertices a bar, the block count, 50 lines
//   and the four corners a block (a bar's line 38 holds RiservaFerro2)
//
// Steel: "ACCIAIO" and the four profiles' list indexes (upper, left, lower, right).
// The material line tells a file of the other material apart, and the counts keep an empty layer
// from merging its neighbours; a file without the line (older) is still read when it can be read
// only one way.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/bars/file_armature.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr std::string_view kNomeFinestraForo = "Foro";
inline constexpr std::string_view kArmaturaPerAcciaio = "L'armatura salvata è per travi in acciaio.";
inline constexpr std::string_view kArmaturaPerCA = "L'armatura salvata è per travi in c.a.";
inline constexpr std::string_view kArmaturaForoNonValida = "Il file di armatura non è valido.";
inline constexpr int kNumeroProfiliForo = 75;

// The eight layers in the order of the bar rows: upper top, upper bottom, left top, left bottom,
// lower top, lower bottom, right top, right bottom.
using ConteggiFerriForo = std::array<int, 8>;
// The profiles' list indexes (0 … 74), upper, left, lower, right.
using ProfiliForo = std::array<int, 4>;

// The rows of the opening's tables: 46 bar lines (38: RiservaFerro2) and the vertices, 50 block
// lines and the four corners.
FormatoArmature FormatoArmaturaForo();

// The body to a file the caller opened after line 2: for concrete rim beams (`acciaio` false)
// the tables in use (Armature) with the layers' counts, for steel the four indexes.
void SalvaConfigFerri(rt::TextFileWriter& f, bool acciaio, const ConteggiFerriForo& conteggi,
                      const ProfiliForo& profili);

struct EsitoArmaturaForo {
    bool caricato = false;
    std::string messaggio;       // for the user; empty when nothing is to be said
    ConteggiFerriForo conteggi{};  // concrete: the layers' counts read or recounted
    ProfiliForo profili{};         // steel: the indexes read
};

// Loads the file for the material selected now. Concrete: into Armature, the counts checked
// against the rows' kinds and their total (an older file without them recounted, and refused
// when the recount does not give the eight layers in order). Steel: the four indexes, each
// 0 … 74, and nothing after them. A file of the other material is refused with its message; a
// missing file or another window's gives kArmaturaNonTrovata; a file without "*Fe*" changes
// nothing and says nothing. On failure the tables and the selection are as they were.
EsitoArmaturaForo CaricaArmaturaForo(const std::filesystem::path& file, bool acciaio);

}  // namespace dunor
