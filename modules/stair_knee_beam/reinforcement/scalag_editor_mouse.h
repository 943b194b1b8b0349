#pragma once
// The knee-beam stair's side of the shared mouse and keyboard editor (common/bars/editor_mouse.h):
// its three stretches (the left cantilever, the span between the supports, the right cantilever),
// its eleven bar kinds and four block kinds made by LeggiFerroSG at the pointer, where each may be
// dropped, the flight block's side sliding along the flight, and the deletion of the selection.
#include <string>
#include <string_view>

#include "common/bars/editor_mouse.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/stair_knee_beam/reinforcement/scalag_leggi_ferro.h"

namespace dunor {

// The stretches of t into e (XA, L).
void ImpostaEditorMouseSG(EditorSG& e, const TelaioArmaturaSG& t);

// Whether a palette kind dropped at abscissa x over stretch `tratto` is placed: never at or past
// the beam's tips; "mol_sin" only in zone "C0", "mol_des" only in "C2"; the flight's kinds
// ("pie_", "sup_", "inf_") not over a cantilever ("C0", "C2"); a straight bar ("app_") not over
// the flight ("C1"); "uniforme" (one block of a cantilever) not over the span, "sin_des" (the
// span's three blocks) not over a cantilever. "dir_par" anywhere on the beam.
bool RilascioAmmessoSG(const TelaioArmaturaSG& t, int tratto, std::string_view tipo, double x);

// Block j after one of its sides moved: Lbloc (x4 − x1 while Δ ≥ 0, else x2 − x3), the count label
// under the middle of its lower side, the "Pos." label over vertex 1 (the flight block's both set
// off by the flight's slope), then its count and text (AggiornaValoriSG).
void LatoBloccoSpostatoSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, int j);

// Block j after a side drag with vertex `fisso` fixed: a moved side carried past the fixed one is
// put back on it (the flight block's back along the flight), so that the side the stirrups are
// counted along never falls below 0 and the block holds at least one; then LatoBloccoSpostatoSG.
// True when held back.
bool TrattieniLatoBloccoSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, int j, int fisso);

// EliminaSel: the selected bar or block deleted (EliminaSelezione), the bars' design codes and
// zones moving up with their rows. True when something went.
bool EliminaSelezioneSG(StatoArmature& a, EditorSG& e);

// The stair's context of the machine; the records must outlive it. A bar dropped builds its
// record at the pointer (LeggiFerroSG) and the machine asks for "Long_Modifica"; a block kind
// dropped selects "Staf" and asks for its own word ("uniforme", "sin_des"): the stirrup dialog
// builds the blocks.
ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t);

}  // namespace dunor
