#pragma once
// The reinforcement page of the two cantilevers: the toolbar strip across the top, the left
// column 350 pixels wide (plan, beam section, stirrup) and the two tall bar views side by side,
// each with its scroll bar, and the four separators between them.
#include <vector>

#include "common/drawing/area_visibile.h"
#include "common/drawing/separatore.h"
#include "platform/ui/bars.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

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

// The page's controls on a cantilever's window.
struct ControlliPaginaSbalzo {
    platform::PictureBox* PicArm[7] = {};  // 1 … 6 as PaginaSbalzo's
    platform::VScrollBar* VScroll5 = nullptr;
    platform::VScrollBar* VScroll6 = nullptr;
    platform::ControlArray<platform::PictureBox>* Separatore = nullptr;  // 0 … 3
    platform::Toolbar* BarraArmature = nullptr;
};

// The toolbar's buttons no item picked can use yet: the chart windows, the deletions and the
// duplication.
inline constexpr int kPulsantiSpentiPaginaSbalzo[] = {5, 6, 21, 22, 23, 24, 26};

// Lays the page out on the window's client area as it shows (the main window's side panel in
// place, so nothing of the page lies out of sight): every picture placed, white, persistent,
// cleared and shown, the scroll bars along the bar views, the toolbar across the strip with
// those buttons off, the four separators drawn. Returns the layout.
PaginaSbalzo DisponiPaginaSbalzo(platform::Form& w, const ControlliPaginaSbalzo& c);

}  // namespace dunor
