#pragma once
// The layout of the stair's reinforcement page in window pixels: the cross-section (PicArm1) over
// the palette (PicArm2) at the left, the resisting panel (PicArm5) over the bar view (PicArm6),
// and the three separators.
#include <vector>

#include "common/drawing/separatore.h"

namespace dunor {

struct PannelliArmaturaScala {
    RiquadroPx PicArm1, PicArm2, PicArm5, PicArm6;
    std::vector<SeparatorePx> separatori;  // right of PicArm1, under PicArm5, under PicArm1
};
PannelliArmaturaScala DisponiPannelliArm(double W, double H);

}  // namespace dunor
