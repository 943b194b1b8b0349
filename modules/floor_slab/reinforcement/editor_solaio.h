#pragma once
// The floor slab's side of the shared mouse and keyboard editor (common/bars/editor_mouse.h):
// its stretches (the left cantilever, the spans, the right cantilever as XAppoggiPicArm6 and
// LuceCampata place them), its eight bar kinds made by LeggiFerro at the pointer, its label
// values, the deletion of the selected bar, and no stirrup blocks. Also the edges the arrow keys
// stop at and the editor's cursor on the resisting diagrams.
#include "common/bars/editor_mouse.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"
#include "platform/draw/surface.h"

namespace dunor {

// The slab's context of the machine; the records must outlive it. A drop builds the bar of the
// kind at the pointer over the part under it (LeggiFerro, with its end style; a bent bar in
// style 4 takes the ends of the straight bar of its end layer), and the machine then asks for
// "Long_Modifica", the bar dialog on the new bar.
ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorSolaio& e, const SolaioArmature& s);

// The band the arrow keys keep a bar in, in drawing units (Y upwards), for the editor picture's
// scale (left, top, width, height), its font size, its units per pixel and the reinforcement
// toolbar's height in pixels: a key is refused when the point it tests lies left of the scale's
// left edge, right of the right edge less six font sizes, above the top edge less the toolbar, or
// below twice the scale height less two font sizes.
struct LimitiTasti {
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
};
LimitiTasti LimitiTastiEditor(double scale_left, double scale_top, double scale_width, double scale_height,
                              double font_size, double scala, double altezza_barra_px);

// The editor's pointer on the resisting diagrams: the previous transient drawing removed, a dotted
// grey line at abscissa x from 18 pixels below the top (the title band) to the bottom, not kept.
void CursorePicArm5Solaio(platform::Surface& PicArm5, double x);

}  // namespace dunor
