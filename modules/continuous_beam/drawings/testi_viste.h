#pragma once
// Small pieces the result views share: a colour by its components and a text placed by its top
// left corner in the picture's own coordinates.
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

}  // namespace dunor
