#pragma once
// The reinforcement page of the two cantilevers: the toolbar strip across the top, the left
// column 350 pixels wide (plan, beam section, stirrup) and the two tall bar views side by side,
// each with its scroll bar, and the four separators between them.
#include <vector>

#include "common/drawing/separatore.h"

namespace dunor {

struct PaginaSbalzo {
    RiquadroPx PicArm[7];  // 1 plan, 2 section, 3 toolbar strip, 4 stirrup, 5 slab bars, 6 beam bars
    RiquadroPx VScroll5, VScroll6;
};

// The page for a window of W × H pixels; `larghezza_scroll` is the width of a vertical scroll
// bar. The two bar views run from under the strip to the window's bottom; their scroll bars sit
// along their right edges, 22 pixels under the strip and 22 above the view's bottom.
PaginaSbalzo PaginaSbalzoPx(double W, double H, double larghezza_scroll);

// The four separators: right of the left column, between the two bar views, under the plan and
// above the stirrup view.
std::vector<SeparatorePx> SeparatoriPaginaSbalzo(const PaginaSbalzo& p, double H);

}  // namespace dunor
