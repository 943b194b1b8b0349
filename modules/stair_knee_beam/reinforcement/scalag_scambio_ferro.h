#pragma once
// The knee-beam stair's side of the bar dialog exchange (common/bars/scambio_ferro.h): the
// stretch the main-length rules read (the left cantilever, the span between the support axes
// measured along the plan, the right cantilever), and one bar of the stair into the exchange
// area and back.
#include "common/bars/scambio_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"
#include "modules/stair_knee_beam/reinforcement/scalag_leggi_ferro.h"

namespace dunor {

// Stretch `tratto` (0 … 2) in the editor's abscissas: OrigineArm(t), LuceTratti(t), and the
// neighbours' lengths (0 beyond the cantilevers).
CampataScambio CampataScambioSG(const TelaioArmaturaSG& t, int tratto);

// The values the dialog opens with for bar i over the current stretch, and the exchange area
// filled with them and with every bar's zone code.
RitornoFerro IngressoFerroSG(StatoArmature& a, const EditorSG& e, const TelaioArmaturaSG& t, int i,
                             StatoDialogoFerri& x);

// The area written back into bar i, whatever the user chose (after "Annulla" it still holds what
// IngressoFerroSG wrote, so the bar is rewritten with itself): count, diameter, vertices, the ends
// snapped to the main length of stretch `tratto` (the stretch the dialog opened on), labels
// following the first vertex, end shapes, anchorages, label styles and show flags; then its
// lengths and label (AggiornaValoriSG). False, with nothing written, for a row outside the table.
bool RitornoFerroSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, int i, int tratto,
                    const StatoDialogoFerri& x);

}  // namespace dunor
