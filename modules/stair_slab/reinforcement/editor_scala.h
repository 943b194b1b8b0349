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

namespace platform {
class Surface;
}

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
// over its own cantilever ("mol_sin" zone "C0", "mol_des" "C2"), the flight's and the shaped
// kinds anywhere on the stair but over a cantilever beyond its beam ("C0", "C2").
bool RilascioAmmessoScala(const GeometriaFerriScala& g, std::string_view tipo, double x);

// The strip of the cross-section under the pointer: one joist of the lightened slab (its web W
// within the spacing) or the flight's width.
struct StrisciaSezioneScala {
    bool Alleggerito = false;
    double LarghezzaRampa = 0, LarghezzaTravetto = 0, InterasseTravetti = 0;
};

// What the section at the pointer holds: the bars counted on the top layer, the bottom one and
// along the flight, the pitch of the places across it, and whether a hairpin crosses it (its
// second leg drawn too).
struct SezioneCursoreScala {
    int NumFerriSupSez = 0, NumFerriInfSez = 0, NumFerriInclSez = 0;
    double Passo = 999;
    bool Molla = false;
};

// The bars crossing the section at drawing abscissa X and their places in it, into
// XSezioneFerro and YSezioneFerro (members 1 … NumFerriGruppo; 999 in both for a bar that does
// not cross it). A leg crosses when its abscissae enclose X (a shared vertex counts for both
// legs). Ordinates: 0 on the top layer, −D on the bottom one (D = H − 2c), along the flight's leg
// tan α × (X − its upper end) down to −D. Across: the first two top ("app_sup", "sup_") bars at
// the strip's two sides, the first two "app_inf" likewise, the rest at a common pitch from the
// left side, each on a place the others leave free.
SezioneCursoreScala PosizioniSezioneCursore(StatoArmature& a, const GeometriaFerriScala& g, const StrisciaSezioneScala& s,
                                            double X);

// The dotted grey line at abscissa x on the resisting panel, over its header band; the
// previous one wiped by the refresh.
void CursorePicArm5Scala(platform::Surface& PicArm5, double x);

// The band the arrow keys keep a bar in, in drawing units (Y upwards), for the bar view's scale
// (left, top, width, height), its font size, its units per pixel and the reinforcement
// toolbar's height in pixels: a key is refused when the point it tests lies left of the left
// edge, right of the right edge less six font sizes, above the top edge less the toolbar, or
// below twice the scale height less two font sizes.
struct LimitiTastiScala {
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
};
LimitiTastiScala LimitiTastiEditorScala(double scale_left, double scale_top, double scale_width, double scale_height,
                                        double font_size, double scala, double altezza_barra_px);

// The stair's context of the machine; the records must outlive it. A drop builds the bar of the
// kind at the pointer (LeggiFerroScala) where RilascioAmmessoScala allows it, and the machine then
// asks for "Long_Modifica", the bar dialog on the new bar.
ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorScala& e, const GeometriaFerriScala& g);

}  // namespace dunor
