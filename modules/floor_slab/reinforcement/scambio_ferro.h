#pragma once
// The slab's side of the bar dialog exchange (common/bars/scambio_ferro.h): the stretch a bar is
// edited over, and one bar of the table out to the exchange area and back.
//
// Stretch S (0 the left cantilever, 1 … N the spans, N + 1 the right cantilever): XA = XA[S],
// L = L[S], the neighbours' lengths L[S − 1] and L[S + 1], 0 beyond the ends.
#include <string>

#include "common/bars/scambio_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"

namespace dunor {

CampataScambio CampataScambioSolaio(const SolaioArmature& s, int S);

// Bar i (1 … NumFerri) out to the exchange area x, edited over stretch e.CampataCorrente: the
// label styles, the show flags, count, diameter, vertices, the standard length its ends match,
// the end-shape indexes (0 for a code outside the list), anchorages and end legs, the stretch,
// the starts of parts 1 … N + 1 and every bar's position code into a.CodiciPosFerri. Returns the
// bar's kind, trimmed, for the dialog's Tag; "" (nothing set) for a row not in use.
std::string IngressoDialogoFerroSolaio(StatoArmature& a, const EditorSolaio& e, const SolaioArmature& s, int i,
                                       StatoDialogoFerri& x);

// The exchange area back into bar i after the dialog closed with OK (ok true): count, diameter,
// vertices, the ends re-anchored by the standard length returned, the labels moved with the first
// vertex, end shapes (an index outside the list keeps the code), anchorages, end legs, label
// styles and show flags; then the bar's lengths and TestoFerro (AggiornaValori). A cancelled
// dialog (ok false) leaves the bar as it was. False when nothing was written.
bool RitornoDialogoFerroSolaio(StatoArmature& a, EditorSolaio& e, const SolaioArmature& s, int i,
                               const StatoDialogoFerri& x, bool ok);

}  // namespace dunor
