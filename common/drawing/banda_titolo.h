#pragma once
// The title band of the modules' views and palettes: a filled grey box 18 pixels high, RGB(120,
// 120, 120), with its outline RGB(147, 147, 147), and the title in white at (15, 3) pixels,
// 8.25 points, on a picture whose scale starts at its top left corner.
#include <string_view>

#include "platform/draw/surface.h"

namespace dunor {

// `larghezza` is the picture's scale width; the pen's colour comes back as it was.
void BandaTitolo(platform::Surface& pic, double larghezza, std::string_view titolo);
// The same band at the visible corner (sinistra, alto) of a scrolled picture, up to the scale's
// right edge `destra`, so that it stays in sight while the picture scrolls.
void BandaTitolo(platform::Surface& pic, double sinistra, double alto, double destra, std::string_view titolo);

}  // namespace dunor
