#pragma once
// The stair's side of the bar dialog exchange (common/bars/scambio_ferro.h): the stretch a bar is
// edited over, and one bar of the table out to the exchange area and back.
//
// Stretch T (0 the left cantilever, 1 the span between the supports, 2 the right cantilever):
// XA = OrigineArm[T], L = LuceTratti[T], the neighbours' lengths, 0 beyond the ends.
#include <string>

#include "common/bars/scambio_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"
#include "modules/stair_slab/reinforcement/leggi_ferro_scala.h"

namespace dunor {

CampataScambio CampataScambioScala(const GeometriaFerriScala& g, int T);

// Bar i (1 … NumFerri) out to the exchange area x, edited over stretch T: label styles, show
// flags, count, diameter, vertices, end shapes, anchorages and end legs, the stretches' starts.
// Returns the bar's kind, trimmed, for the dialog's Tag; "" (nothing set) for a row not in use.
std::string IngressoDialogoFerroScala(StatoArmature& a, const GeometriaFerriScala& g, int T, int i, StatoDialogoFerri& x);

// The exchange area back into bar i after the dialog closed with OK: the whole count the dialog
// returned (12 stays 12), diameter, vertices, the labels moved with the first vertex, end shapes,
// anchorages, label styles and show flags; then the bar's length and text. A cancelled dialog, or
// a count outside 1 … 20, leaves the bar as it was. False when nothing was written.
bool RitornoDialogoFerroScala(StatoArmature& a, const GeometriaFerriScala& g, int T, int i, const StatoDialogoFerri& x,
                              bool ok);

}  // namespace dunor
