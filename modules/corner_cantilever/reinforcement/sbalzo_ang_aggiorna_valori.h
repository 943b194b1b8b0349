#pragma once
// What the corner cantilever's window brings up to date on one record after any change, before
// the painter draws it: a bar's polyline length, its developed length and its label; a stirrup
// block's length, its stirrup count and its label.
#include <string_view>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

// The bar kinds ("dir_sup", "dir_inf", "mol_sin"): LunghezzaFerro(i) the polyline, TestoFerro(i)
// "2ø12   L=490" with the developed length (polyline, LancSin, LancDes and the two end legs by
// their codes); returns the developed length. The block kinds ("sinistra", "centro", "destra",
// "unico"): Lbloc(i) = X2 − X1 of the outline, n = Lbloc / PasBloc + 1 stirrups (one for a
// spacing not above 0), TestoBlocco(i) "13 ø8/14""; returns n. Another kind, or a row outside
// the table: nothing, 0.
double AggiornaValoriSbalzoAng(StatoArmature& a, std::string_view tipo, int i);

}  // namespace dunor
