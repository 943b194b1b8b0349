#include "modules/sections/drawing/griglia.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/surface.h"

namespace dunor::sez {

int MostraGriglia(platform::Surface& vista, double passo) {
    if (!(passo > 0)) return 0;
    const double x0 = std::min(vista.scale_left(), vista.scale_left() + vista.scale_width());
    const double x1 = std::max(vista.scale_left(), vista.scale_left() + vista.scale_width());
    const double y0 = std::min(vista.scale_top(), vista.scale_top() + vista.scale_height());
    const double y1 = std::max(vista.scale_top(), vista.scale_top() + vista.scale_height());
    const double i0 = std::ceil(x0 / passo), i1 = std::floor(x1 / passo);
    const double j0 = std::ceil(y0 / passo), j1 = std::floor(y1 / passo);
    if (i1 < i0 || j1 < j0 || (i1 - i0 + 1) * (j1 - j0 + 1) > 40000) return 0;
    const platform::Color grigio = platform::qb_color(7);
    int n = 0;
    for (double i = i0; i <= i1; ++i)
        for (double j = j0; j <= j1; ++j, ++n) vista.pset(i * passo, j * passo, grigio);
    return n;
}

}  // namespace dunor::sez
