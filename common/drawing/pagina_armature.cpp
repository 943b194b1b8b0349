#include "common/drawing/pagina_armature.h"

#include <algorithm>

#include "common/drawing/banda_titolo.h"

namespace dunor {

PaginaArmature RiquadriPaginaArmature(double SW, double SH) {
    PaginaArmature p;
    auto& a = p.PicArm;
    a[1] = {0, 0, 0.345 * SH - 8, 199};
    a[2] = {a[1].height + 5, 0, 0.655 * 0.4175 * SH, 199};
    a[3] = {a[1].height + a[2].height + 10, 0, 0.655 * 0.1465 * SH, 199};
    a[4] = {a[1].height + a[2].height + a[3].height + 15, 0, 0.655 * 0.4365 * SH, 199};
    a[5] = {0, a[1].width + 5, SH * 3 / 11 - 5, SW - a[1].width - 5};
    // The editor as wide as the view above it: both scale the beam across the same width, so a
    // support stands at the same abscissa in both, whatever the window's width.
    a[6] = {a[5].height + 5, a[1].width + 5, SH * 8 / 11, a[5].width};
    return p;
}

std::vector<SeparatorePx> SeparatoriPagina(double w1, double h1, double h5, double t3, double t4, double SW, double SH) {
    return {{w1, 0, w1 + 2, SH - 1},
            {w1 + 3, h5, SW, h5 + 2},
            {0, h1, w1, h1 + 2},
            {0, t3 - 4, w1, t3 - 2},
            {0, t4 - 4, w1, t4 - 2}};
}

double IntestazionePalette(platform::Surface& pic, std::string_view testo, double larghezza) {
    pic.cls();
    const double w = pic.width_pixels() > 0 ? pic.width_pixels() : 1;
    pic.scale(0, 0, larghezza, larghezza * pic.height_pixels() / w);
    BandaTitolo(pic, larghezza, testo);
    return 19 * pic.scale_width() / std::max(1, pic.width_pixels());
}

}  // namespace dunor
