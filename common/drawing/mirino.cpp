#include "common/drawing/mirino.h"

namespace dunor {

void MirinoCursore(platform::Surface& p, double xc, double yc, double S, double larghezza, double altezza) {
    p.set_fill_style(platform::FillStyle::Transparent);
    p.set_fore_color(platform::qb_color(8));
    p.set_auto_redraw(false);
    p.refresh();
    p.set_draw_width(1);
    p.set_draw_style(platform::DrawStyle::Dot);
    p.line(xc, 18 * S, xc, yc - 6 * S);
    p.line(xc, yc + 6 * S, xc, altezza);
    p.line(0, yc, xc - 7 * S, yc);
    p.line(xc + 7 * S, yc, larghezza, yc);
    p.set_draw_style(platform::DrawStyle::Solid);
}

}  // namespace dunor
