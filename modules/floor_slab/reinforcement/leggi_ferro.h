#pragma once
// The record of one new bar of the floor slab, built at the editor's pointer: the automatic
// layout and the palette's drop both go through LeggiFerro, and then change only what they need.
//
// Kinds: "dir_inf", "dir_sup" straight bottom and top bars; "pie_inf" (ends on top, middle run
// at the bottom) and "pie_sup" (the reverse), bent twice at 45°; "sup_inf", "inf_sup" bent once;
// "mol_sin", "mol_des" the hairpins of the left and right cantilevers. A bar's first end is
// vertex 1 (the left end, the right one for "mol_sin").
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"

namespace dunor {

inline constexpr const char* kTipiFerroSolaio[] = {"dir_inf", "dir_sup", "pie_inf", "pie_sup",
                                                   "sup_inf", "inf_sup", "mol_sin", "mol_des"};

// Whether the kind (blanks trimmed) is one of the eight.
bool TipoFerroSolaio(std::string_view tipo);
// Its DescrizioneFerro ("Diritto inferiore" …); empty for another kind.
std::string DescrizioneFerroSolaio(std::string_view tipo);

// The end codes and legs a new bar gets in end style `stile` (1 … 4, any other counts as 1);
// A is the leg's length (AncorL). A bent bar in style 4 takes the ends of the straight bar of its
// end layer ("pie_inf" those of "dir_sup", "pie_sup" those of "dir_inf").
struct EstremiFerro {
    double EstremoSin = 0, EstremoDes = 0, DeltaXSin = 0, DeltaYSin = 0, DeltaXDes = 0, DeltaYDes = 0;
    bool operator==(const EstremiFerro&) const = default;
};
EstremiFerro EstremiStile(std::string_view tipo, int stile, double A);

// Fills row a.NumFerri of Ferri for kind `tipo` at the pointer e.XCursore, e.YCursore over part
// e.CampataCorrente and selects it (TipoSelezione "Long", FerroSel the row); the caller has
// raised NumFerri and checked it against the table. The position code goes to
// CodicePosFerro(0) and (row). A drop in the outer quarter of a cantilever, where no code
// applies, makes the bar of the whole cantilever, as a drop in its middle. The row is cleared
// first, so nothing of a bar deleted from it remains. False, with the row left clear, for a kind
// that is not one of the eight. Failing steps are logged ("01-LFe") and the next ones run.
bool LeggiFerro(StatoArmature& a, EditorSolaio& e, const SolaioArmature& s, std::string_view tipo);

}  // namespace dunor
