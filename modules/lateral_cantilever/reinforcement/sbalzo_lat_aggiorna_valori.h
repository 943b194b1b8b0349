#pragma once
// The derived members of one row of the lateral cantilever's bar tables, brought up to date
// after any change (the painter asks for it before it draws the row, the edits after a move).
#include <string_view>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

// A bar ("dir_sup", "dir_inf", "inf_sup", "pie_inf") of row i: the polyline's length and the
// label with the developed length (the polyline, the straight anchorages and the end legs). A
// block ("sinistra", "centro", "destra", "unico") of row i: its length X2 − X1 and the label with
// its count, whole lengths of the spacing plus one (one stirrup for a spacing of 0), diameter and
// spacing; the count goes into the label only. Any other word, or a row outside the table,
// changes nothing.
void AggiornaValoriSbalzoLat(StatoArmature& a, std::string_view tipo, int i);

}  // namespace dunor
