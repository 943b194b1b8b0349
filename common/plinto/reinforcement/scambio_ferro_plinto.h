#pragma once
// The footing's side of the bar dialog exchange (common/bars/scambio_ferro.h): a footing bar has
// no main-length choice, so its ends come back as the dialog left them.
#include "common/bars/scambio_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"

namespace dunor {

// Bar i's values into the exchange area: label styles, show flags, count, diameter, vertices,
// end shapes, anchorages and shifts; no main length (-1, -1).
RitornoFerro IngressoFerroPlinto(const StatoArmature& a, int i, StatoDialogoFerri& x);

// After OK, the area back into bar i: count, diameter, vertices (their number stays), the labels
// moved with the first vertex, end shapes (an index outside 1 … 7 keeps the code), anchorages,
// shifts, label styles and show flags. After "Annulla" the bar keeps its record. False when
// nothing was written.
bool RitornoDialogoFerroPlinto(StatoArmature& a, int i, const StatoDialogoFerri& x, bool ok);

}  // namespace dunor
