#pragma once
// Small helpers the result views share: a colour by its components, a text placed by its top
// left corner in the picture's own coordinates and the header band.
#include <string>

#include "platform/draw/surface.h"

namespace dunor {

constexpr platform::Color ColoreRGB(int r, int g, int b) {
    return static_cast<platform::Color>(r) | (static_cast<platform::Color>(g) << 8) |
           (static_cast<platform::Color>(b) << 16);
}

inline void ScriviVista(platform::Surface& s, double x, double y, const std::string& t, platform::Color colore) {
    s.set_fore_color(colore);
    s.set_current_x(x);
    s.set_current_y(y);
    s.print(t);
}

// The header band: a filled box to (ScaleWidth, alto) in `riempimento`, an outline to
// (ScaleWidth − k, bordo) in `contorno`, from (x0, x0).
inline void DisegnaBandaTitolo(platform::Surface& s, double k, platform::Color riempimento, platform::Color contorno,
                               double x0, double alto, double bordo) {
    s.box(x0, x0, s.scale_width(), alto, riempimento, true);
    s.box(0, 0, s.scale_width() - k, bordo, contorno, false);
}

}  // namespace dunor
