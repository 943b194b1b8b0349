#pragma once
// The inverted beam's mouse and keyboard editing is the shared machine
// (common/bars/editor_mouse.h) over the beam's records: its spans and cantilevers in the editor's
// abscissas, its bars and its stirrup blocks.
#include "common/bars/editor_mouse.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"

namespace dunor {

// The beam's side of the machine: the pointer and the span in e, the stretches XA and L of t,
// the bar builder (LeggiFerro), the label values (AggiornaValori), EliminaSel and the stirrup
// arrangements dropped on a span (added whole within the table, else refused with one message).
// The records must outlive the machine.
ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorTraveRov& e, const TraveRovArmature& t);

}  // namespace dunor
