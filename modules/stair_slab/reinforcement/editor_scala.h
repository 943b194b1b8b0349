#pragma once
// The stair's side of the shared mouse and keyboard editor (common/bars/editor_mouse.h): its
// three stretches (the left cantilever, the span between the supports, the right cantilever on
// the reinforcement view), its ten bar kinds made by LeggiFerroScala at the pointer, the
// deletion of the selected bar, and no stirrup blocks.
#include <string>
#include <vector>

#include "common/bars/editor_mouse.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/stair_slab/reinforcement/leggi_ferro_scala.h"

namespace dunor {

// The editor's pointer and stretch, and the stair on the view.
struct EditorScala {
    double XCursore = 0, YCursore = 0;
    int TrattoCorrente = 1;
    std::vector<double> XA, L;  // the stretches' starts and lengths (0 … 2)
    GeometriaFerriScala g;
};

// The stretches of g into e.
void ImpostaEditorScala(EditorScala& e, const GeometriaFerriScala& g);

// Whether a drop of kind `tipo` at abscissa x builds a bar: an "app_" bar only over a support's
// landing or cantilever (not over the flight, nor between the zones), a cantilever's hairpin only
// over its own cantilever ("mol_sin" zone "C0", "mol_des" "C2"), the other kinds anywhere on the
// stair.
bool RilascioAmmessoScala(const GeometriaFerriScala& g, std::string_view tipo, double x);

// The stair's context of the machine; the records must outlive it. A drop builds the bar of the
// kind at the pointer (LeggiFerroScala) where RilascioAmmessoScala allows it, and the machine then
// asks for "Long_Modifica", the bar dialog on the new bar.
ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorScala& e, const GeometriaFerriScala& g);

}  // namespace dunor
