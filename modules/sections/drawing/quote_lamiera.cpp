#include "modules/sections/drawing/quote_lamiera.h"

#include <cmath>

#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "platform/draw/surface.h"
#include "runtime/format.h"
#include "runtime/text.h"

namespace dunor::sez {
namespace {

std::string Valore(double v) { return v == std::floor(v) ? rt::format_number(v, "0") : rt::format_number(v, "0.0#"); }

}  // namespace

bool LamieraCapovolta(std::string_view nome) {
    const std::string n = rt::trim(nome);
    return n == "1H53" || n == "2H40R" || n == "4H95" || n == "AS65R" || n == "A75/P570";
}

QuoteLamiera QuoteDiLamiera(double B, double H, double s, bool capovolta) {
    QuoteLamiera q;
    const double t = capovolta ? 1 : -1;
    auto linea = [&q](Punto a, Punto b) { q.linee.push_back({a, b}); };
    // Width, at y = −2t.
    const double yb = -2 * t;
    linea({-B / 2, yb}, {B / 2, yb});
    for (const double x : {-B / 2, B / 2}) {
        linea({x, yb - 0.2}, {x, yb + 0.2});
        linea({x, yb}, {x + (x < 0 ? -0.2 : 0.2), yb});
        q.punti.push_back({x, yb});
    }
    q.testi.push_back({{-0.3, yb}, Valore(B)});
    // Depth, between the flanges' mid-lines.
    const double xh = -(B / 2 + 2), y1 = t * s / 2, y2 = t * (s / 2 + H);
    linea({xh, y1}, {xh, y2});
    for (const double y : {y1, y2}) {
        linea({xh - 0.2, y}, {xh + 0.2, y});
        q.punti.push_back({xh, y});
    }
    linea({xh, y1}, {xh, y1 - 0.2});
    linea({xh, y2}, {xh, y2 + 0.2});
    q.testi.push_back({{xh + 0.1, (y1 + y2) / 2}, Valore(H)});
    return q;
}

void DisegnaQuoteLamiera(platform::Surface& vista, const QuoteLamiera& q) {
    auto& g = Disegno;
    g.UsaCoordAss = 0;
    g.ColoreDis = 7;
    g.ColoreTesto = 0;
    vista.set_draw_style(platform::DrawStyle::Solid);
    for (const auto& [a, b] : q.linee) {
        g.X1 = a.x;
        g.Y1 = a.y;
        g.X2 = b.x;
        g.Y2 = b.y;
        Linea();
    }
    const platform::Color nero = platform::qb_color(0);
    const platform::FillStyle stile = vista.fill_style();
    const platform::Color riempimento = vista.fill_color();
    vista.set_fill_style(platform::FillStyle::Solid);
    vista.set_fill_color(nero);
    for (const Punto& p : q.punti) vista.circle(p.x, -p.y, 0.05, nero);
    vista.set_fill_style(stile);
    vista.set_fill_color(riempimento);
    vista.set_fore_color(nero);
    for (const auto& t : q.testi) {
        vista.set_current_x(t.posizione.x);
        vista.set_current_y(-t.posizione.y);
        vista.print(t.testo, false);
    }
}

}  // namespace dunor::sez
