#pragma once
// The values a footing bar or stirrup block shows, brought up to date before every drawing of
// it: a bar's polyline length, its total length and schedule text ("10ø16   L=230"), a block's
// length and label. The lengths on screen, in the file and in the report are these.
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

// Row i of Ferri for the bar kinds "dir_inf", "pie_inf", "pie_med" and "sta_pli", row i of
// Staffe for the block kinds ("centro", "sinistra", "destra", "unico"); any other kind changes
// nothing. `lunghezza`, when given, receives a bar's total length (untouched otherwise).
//
// A bar's total length is its polyline, its straight anchorages and its two end legs by their
// end codes (a code that draws no leg adds nothing); a hoop's adds the sizes of its two Y
// extensions whatever its codes, so it is never shorter than its polyline and anchorages.
// Once the construction sheet's shapes have set a bar's cut length (RiservaFerro6 above 0,
// kept in the file) that length is the bar's: the one the sheet writes and the bill weighs.
void AggiornaValoriPlinto(StatoArmature& a, std::string_view tipo, int i, double* lunghezza = nullptr);

// A block's label: "1 ø", the diameter, "/", the pitch as plain text and the inch sign.
std::string TestoBloccoPlinto(int fi, double passo);

}  // namespace dunor
