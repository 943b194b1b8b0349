#include "modules/stair_knee_beam/drawings/scalag_anteprima.h"

#include <cmath>

namespace dunor {

GeometriaScalaG DisegnaAnteprimaScalaG(platform::Surface& pic, const DatiScalaG& d, int /*casella*/) {
    const GeometriaScalaG g = CalcolaGeometriaScalaG(d);
    pic.cls();
    // A side of 0 or one that is not a number has no scale: the picture stays empty.
    if (!(std::isfinite(g.LatoVista) && g.LatoVista > 0)) return g;
    pic.scale(0, 0, g.LatoVista, g.LatoVista);
    pic.set_draw_width(1);
    return g;
}

}  // namespace dunor
