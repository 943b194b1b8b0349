#pragma once
// The panes of a window's result faces in window pixels, and the thin separators between them: a
// box outline in dark grey, shown as a small picture over its place on the window.
#include "platform/ui/picture_box.h"

namespace dunor {

// A pane's place and size, window pixels.
struct RiquadroPx {
    double top = 0, left = 0, height = 0, width = 0;
};

// Moves control c to its place r.
void PosizionaPx(platform::Control& c, const RiquadroPx& r);

// A view's picture sized in pixels: a picture box through its control (it keeps its place), any
// other surface resized (ContestoViste::Ridimensiona).
void RidimensionaPx(platform::Surface& s, int larghezza, int altezza);

// A separator: a box outline from (x1, y1) to (x2, y2), window pixels.
struct SeparatorePx {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const SeparatorePx&) const = default;
};

// Shows a separator as a thin picture over its place, its outline in dark grey on the window's
// colour.
void MostraSeparatore(platform::PictureBox& pic, const SeparatorePx& s, platform::Color colore_finestra);

}  // namespace dunor
