#pragma once
// The fixed parts of the slab's reinforcement face, each drawn on the surface it is given (a
// picture box, or any surface in the tests and the documentation): the bar editor's background
// (scale, concrete outline, support names, dimensions, guide lines), the cross-section of one
// part with the bars that cross it, and the palette's title. RidisegnaFerri draws the background
// and every bar through the shared painter, and saves the picture for the report.
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"
#include "platform/draw/surface.h"

namespace platform {
class PictureBox;
}

namespace dunor {

// The editor's text metrics from its picture: the height of "Pos.0" and the width of a text in
// pixels, in Arial at 8.25 points (the picture's font is left as it was). The picture must
// outlive s's use of them.
void MisureTestoPicArm6(SolaioArmature& s, platform::Surface& pic);

// The widths of the supports and the lengths of the parts are dimensioned at the slab's depth
// above its top, or lower when their texts would begin less than this many pixels below the
// picture's top (the reinforcement toolbar lies there, 28 pixels high).
inline constexpr double kCimaQuotePx = 30;

// The editor's background: its scale (the spans, the cantilevers and 150 units across, ScaleTop
// kept for the scroll), s.ScalaPicArm6, s.XPrimoAppoggioPicArm6, s.XA, s.YSolaioPicArm6 (70
// pixels below the top), then the outline, the names, the dimensions and the guide lines.
// Each step traps its errors ("01-VA.F"): a failing element is left out.
void VistaArm_Ferri(platform::Surface& pic, SolaioArmature& s);

// "Sezione Campata 2", "Sezione Sbalzo Sinistro", "Sezione Sbalzo Destro".
std::string TitoloSezioneSolaio(int parte, int n);

// The cross-section of part `parte` (0 the left cantilever, 1 … N the spans, N + 1 the right
// one) with every group member whose YSezioneFerro is not 999; with `doppia` the hairpins found
// there show again in the top layer. Returns ScalaPicArm1 (units per pixel); 0 for a part
// outside 0 … N + 1, with nothing drawn. Errors trapped ("01-VA.Se").
double VistaArm_Sez(platform::Surface& pic, const StatoArmature& a, const SolaioArmature& s, int parte, bool doppia);

// The palette's title band "Armature Longitudinali"; returns where its toolbar goes, 19 pixels
// from the top, in the picture's units. Errors trapped ("01-VA.Sa").
double VistaArm_Sagom(platform::Surface& pic);

// The background and every bar of Armature through DisegnaFerro (each brought up to date
// first), then the picture handed over to be saved as a bitmap at `file_bmp` when one is given,
// written when something reads it (SalvaImmagineEditor). False when it could not be (logged
// "01-RF").
bool RidisegnaFerri(platform::PictureBox& pic, SolaioArmature& s, EditorSolaio& e, const std::string& file_bmp = {});

}  // namespace dunor
