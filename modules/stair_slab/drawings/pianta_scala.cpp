#include "modules/stair_slab/drawings/pianta_scala.h"

#include <algorithm>

#include "common/bars/quote.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"

namespace dunor {

PiantaScala GeometriaPiantaScala(const IngressoPiantaScala& in) {
    PiantaScala p;
    p.xp = in.X0 + in.L + in.Ls + in.Ld + 150;
    p.yp = in.Y0;
    p.rs = std::max(in.Ls, in.bs / 2);
    p.rd = std::max(in.Ld, in.bd / 2);
    const double xp = p.xp, yp = p.yp, B = in.B, L = in.L;
    p.XTitolo = xp + L / 2 - 6 * 0.7 * in.AltezzaTesto / 2;  // six characters of 0.7 × the height
    p.YTitolo = yp + B + 25;

    const auto trasversale = [&](double x, bool tratteggiata) { p.linee.push_back({x, yp, x, yp + B, tratteggiata}); };
    p.linee.push_back({xp - p.rs, yp, xp + L + p.rd, yp, false});
    p.linee.push_back({xp - p.rs, yp + B, xp + L + p.rd, yp + B, false});
    trasversale(xp - p.rs, false);
    trasversale(xp - in.bs / 2, p.rs > in.bs / 2);  // under the slab only when a cantilever runs on
    trasversale(xp + in.bs / 2, true);
    const double primo = xp + in.F + (in.Ascendente ? 0 : in.P);
    trasversale(primo, false);
    if (in.N == 0) {
        trasversale(primo + in.J, false);
    } else {
        for (int i = 1; i < in.N; ++i) trasversale(primo + i * in.P, false);
    }
    trasversale(xp + L - in.bd / 2, true);
    if (p.rd > in.bd / 2) {
        trasversale(xp + L + in.bd / 2, true);
        trasversale(xp + L + p.rd, false);
    } else {
        trasversale(xp + L + in.bd / 2, false);  // the beam's face is the slab's end
    }

    const auto quota = [&](double xa, double xb, double offset) { p.quote.push_back({xa, yp, xb, yp, offset, "Q_AC"}); };
    if (in.Ls > 0) quota(xp - p.rs, xp - in.bs / 2, -20);
    if (in.bs > 0) quota(xp - in.bs / 2, xp + in.bs / 2, 15 + B);
    if (primo > xp + in.bs / 2) quota(xp + in.bs / 2, primo, -20);
    const double ultimo = xp + in.F + in.J - (in.Ascendente ? in.P : 0);
    if (ultimo > primo) quota(primo, ultimo, -20);
    if (xp + L - in.bd / 2 > ultimo) quota(ultimo, xp + L - in.bd / 2, -20);
    if (in.bd > 0) quota(xp + L - in.bd / 2, xp + L + in.bd / 2, 15 + B);
    if (in.Ld > 0) quota(xp + L + in.bd / 2, xp + L + p.rd, -20);
    p.quote.push_back({xp + L + p.rd, yp, xp + L + p.rd, yp + B, -20, "Q_BC"});
    return p;
}

void DisegnaPiantaScala(const PiantaScala& p, double altezza_titolo) {
    auto& d = Disegno;
    d.ColoreTesto = 2;
    d.ColoreDXF = "     3";
    d.AltezzaTesto = altezza_titolo;
    d.AngoloTesto = 0;
    d.TestoDis = "PIANTA";
    d.XTesto = p.XTitolo;
    d.YTesto = p.YTitolo;
    Testo();
    d.UsaCoordAss = 0;
    for (const LineaPianta& l : p.linee) {
        if (l.tratteggiata) {
            d.ColoreDis = 7;
            d.ColoreDXF = "     8";
            LineaTratteggiata(l.x1, l.y1, l.x2, l.y2, 5, 2);
        } else {
            d.ColoreDis = 5;
            d.ColoreDXF = "     2";
            d.X1 = l.x1, d.Y1 = l.y1, d.X2 = l.x2, d.Y2 = l.y2;
            Linea();
        }
    }
    d.ColoreDis = 7;
    d.ColoreDXF = "     8";
    for (const QuotaPianta& q : p.quote) DisegnaQuota(q.x1, q.y1, q.x2, q.y2, q.offset, 5, q.codice);
}

}  // namespace dunor
