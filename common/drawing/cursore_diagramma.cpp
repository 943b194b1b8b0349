#include "common/drawing/cursore_diagramma.h"

#include <cmath>
#include <string>

namespace dunor {

namespace {

// One piece of a label: its text at x, its top `pixel` pixels above the line at y.
void pezzo(platform::Surface& p, double x, double y, double pixel, const char* testo, const std::string& font,
           double size, double S, double su) {
    platform::Font f = p.font();
    f.name = font;
    f.size = size;
    f.bold = true;
    f.italic = false;
    f.underline = false;
    p.set_font(f);
    p.set_current_x(x);
    p.set_current_y(y + su * pixel * S);
    p.print(testo, false);
}

}  // namespace

void DisegnaCursoreDiagramma(platform::Surface& p, const CursoreDiagramma& c) {
    const platform::Font font = p.font();
    const platform::Color fore = p.fore_color();
    const platform::FillStyle fill = p.fill_style();
    const platform::DrawStyle style = p.draw_style();
    const int width = p.draw_width();

    const double S = c.ScalaPicArm5;
    p.set_fill_style(platform::FillStyle::Transparent);
    p.set_fore_color(platform::qb_color(8));
    p.set_auto_redraw(false);
    p.refresh();
    p.set_draw_width(1);
    p.set_draw_style(platform::DrawStyle::Dot);
    p.line(c.XCursore, p.scale_top() + 18 * S, c.XCursore, p.scale_top() + p.scale_height());

    if (c.LineeTaglio && c.ScalaTaglio > 0 && std::isfinite(c.ScalaTaglio)) {
        // "Above a line" is towards the top of the picture, whichever way its ordinates run.
        const double su = p.scale_height() > 0 ? -1 : 1;
        struct Linea {
            double T;
            platform::Color colore;
            const char* indice;
        };
        const Linea linee[2] = {{c.T0, platform::qb_color(2), "co"}, {c.T1, platform::qb_color(4), "c1"}};
        for (const Linea& l : linee) {
            const double dy = l.T / c.ScalaTaglio;
            for (const double y : {c.YAsse + dy, c.YAsse - dy}) {
                p.set_draw_style(platform::DrawStyle::Dot);
                p.line(c.XInizio - 5 * S, y, c.XFine + 5 * S, y, l.colore);
                p.set_draw_style(platform::DrawStyle::Solid);
                p.set_fore_color(l.colore);
                pezzo(p, c.XInizio - 40 * S, y, 11, "T(", "Arial", 10, S, su);
                platform::Font tau = p.font();
                tau.name = c.FontMatematico;
                tau.size = 10;
                p.set_font(tau);
                const double x_indice = c.XInizio - 20 * S;
                pezzo(p, x_indice - p.text_width("00") / 2, y, 10, "t", c.FontMatematico, 10, S, su);
                pezzo(p, x_indice, y, 6, l.indice, "Arial", 6, S, su);
                pezzo(p, c.XInizio - 10 * S, y, 11, ")", "Arial", 10, S, su);
                p.set_fore_color(platform::qb_color(8));
            }
        }
    }

    p.set_draw_style(style);
    p.set_draw_width(width);
    p.set_fill_style(fill);
    p.set_fore_color(fore);
    p.set_font(font);
}

}  // namespace dunor
