#pragma once
// Where the slab window's result faces put their pictures, for a window of W × H pixels: the
// diagrams (load conditions on the left, bending moment and shear one above the other) and the
// reinforcement (cross-section and palette on the left, resisting diagrams above the bar editor
// with its scroll bar), each with the separators drawn between the pictures. Plain values: the
// window moves its controls to them.
#include <vector>

#include "common/drawing/separatore.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"

namespace dunor {

struct VisteDiagrammiSolaio {
    RiquadroPx Pic1, Pic2, Pic3;
    std::vector<SeparatorePx> separatori;  // right of Pic1, under Pic2
};
VisteDiagrammiSolaio LayoutDiagrammiSolaio(double W, double H);

struct VisteArmatureSolaio {
    RiquadroPx PicArm1, PicArm2, PicArm5, PicArm6, VScroll6;
    std::vector<SeparatorePx> separatori;  // right of PicArm1, under PicArm5, under PicArm1
};
// altezza_barra: the reinforcement toolbar's height; larghezza_scroll: VScroll6's width.
VisteArmatureSolaio LayoutArmatureSolaio(double W, double H, double altezza_barra, double larghezza_scroll);

// The part of the slab under abscissa x of the bar editor: 0 the left cantilever, 1 … N the
// spans, N + 1 the right cantilever, as XA and the lengths place them (a support axis belongs to
// the part on its left). Left of the slab, its first part; right of it, its last; -1 with no part.
int ParteSottoAscissa(const SolaioArmature& s, double x);

}  // namespace dunor
