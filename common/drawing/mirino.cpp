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

void MirinoDiagramma(platform::Surface& p, double xc, double yc, double S) {
    p.set_fill_style(platform::FillStyle::Transparent);
    p.set_fore_color(platform::qb_color(8));
    p.set_auto_redraw(false);
    p.refresh();
    p.set_draw_width(1);
    p.set_draw_style(platform::DrawStyle::Dot);
    const double top = p.scale_top(), bottom = p.scale_top() + p.scale_height();
    p.line(xc, top + 18 * S, xc, yc - 6 * S);
    p.line(xc, yc + 6 * S, xc, bottom);
    p.line(p.scale_left(), yc, xc - 7 * S, yc);
    p.line(xc + 7 * S, yc, p.scale_left() + p.scale_width(), yc);
    p.set_draw_style(platform::DrawStyle::Solid);
}

}  // namespace dunor
