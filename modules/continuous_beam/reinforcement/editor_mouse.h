#pragma once
// The beam's mouse and keyboard editing is the shared machine (common/bars/editor_mouse.h) over
// the beam's records: its spans, its bars and its stirrup blocks.
#include "common/bars/editor_mouse.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"

namespace dunor {

// The beam's side of the machine: the pointer and the span in e, the spans of t, the bar builder
// (LeggiFerro), the label values, EliminaSel and the stirrup arrangements dropped on a span. The
// records must outlive the machine.
ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorTrave& e, const TraveArmature& t);

}  // namespace dunor
