#pragma once
// The inverted beam's side of the bar dialog exchange (common/bars/scambio_ferro.h): the
// stretch's lengths the main-length rules read, and the exchange of one bar of the beam.
// A spring bar ("mol_…") is read and placed by the spring rows alone.
#include "common/bars/scambio_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"
#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"

namespace dunor {

// Stretch c (0 … n + 1) in the editor's abscissas: XA(c), its length, the previous and the next
// stretch's lengths (0 beyond the cantilevers).
CampataScambio DatiCampata(const TraveRovArmature& t, int c);

// The values the dialog opens with for bar i over stretch c, and the exchange area filled with
// them: label styles, show flags, the stretch, the editor's column abscissas XA(1 … n + 1) as
// FeDlg_XInizioCampata, and the bars' zone codes.
RitornoFerro IngressoFerro(StatoArmature& a, const EditorTraveRov& e, const TraveRovArmature& t, int i, int c,
                           StatoDialogoFerri& x);

// When the dialog closed with OK, the area written back into bar i (count, diameter, vertices,
// ends re-placed by the main length, labels following the first vertex, end shapes, anchorages,
// label styles and show flags); after "Annulla" the bar keeps its record. Either way the bar's
// label values are brought up to date. False when nothing was written.
bool RitornoDialogoFerro(StatoArmature& a, const TraveRovArmature& t, int i, int c, const StatoDialogoFerri& x,
                         bool ok);

}  // namespace dunor
