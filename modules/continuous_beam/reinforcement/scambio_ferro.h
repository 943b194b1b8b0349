#pragma once
// The beam's side of the bar dialog exchange (common/bars/scambio_ferro.h): the span's lengths
// the main-length rules read, and the exchange of one bar of the beam's table.
#include "common/bars/scambio_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"

namespace dunor {

// Span c's left end XA, its length L, the previous Lp and the next Ln (0 beyond the cantilevers).
CampataScambio DatiCampata(const TraveArmature& t, int c);

// The values the dialog opens with for bar i of span c.
RitornoFerro IngressoFerro(const StatoArmature& a, const TraveArmature& t, int i, int c);

// Writes the dialog's values back into bar i when it closed with "OK" (RitornoDialogoFerro of the
// shared exchange), then the bar's label values. After "Annulla" the bar stays as it was. False
// when nothing was written.
bool RitornoDialogoFerro(StatoArmature& a, const TraveArmature& t, int i, int c, const RitornoFerro& r, bool ok);

}  // namespace dunor
