#include "modules/corner_cantilever/drawings/sbalzo_ang_armatura_pianta.h"

#include <cmath>

#include "runtime/numbers.h"

namespace dunor {

RichiamoVentaglio RichiamoFerriVentaglio(const DatiArmaturaPianta& d) {
    RichiamoVentaglio r;
    const double r2 = std::sqrt(2.0);
    const double D = (d.Lt + d.Bt - d.c) / (2 * r2);
    const double e = d.E / r2;
    const double w = d.L - d.c - d.b / 2 - d.FP - d.Lat;
    const double h1 = (d.L + D) - e - d.c - w;
    const double h2 = (d.L + D) + e - d.A;
    const double t = w * h2 / h1;
    r.InizioEsterno = d.A - t;
    r.LunghezzaRichiamo = (d.L + D - e) - (d.L + d.b / 2 + 5);
    r.ScostamentoRichiamo = r.LunghezzaRichiamo * (h2 + t) / (d.L + D - d.c - e);
    const double lato = d.L + d.b / 2 + 5, fuori = d.L + D + e - r.ScostamentoRichiamo;
    r.Q1 = {lato, fuori};
    r.Q2 = {fuori, lato};
    r.Fine = {r.Q2.u + 15, r.Q2.v - 15};
    const int meta = d.N / 2;
    r.Etichetta = "Pos " + rt::number_text(d.NS + d.NI + 1) + "-" + rt::number_text(d.NS + d.NI + meta + 1) + " " +
                  d.FerriSbalzo;
    r.Punti = {r.Q1, r.Q2};
    if (meta < 1) return r;
    // The bars cross the leader closer together toward its middle, where the middle bar crosses.
    const PuntoTavolaAng M{(r.Q1.u + r.Q2.u) / 2, (r.Q1.v + r.Q2.v) / 2};
    const double lunghezza = std::hypot(r.Q1.u - M.u, r.Q1.v - M.v);
    const double du = lunghezza > 0 ? (r.Q1.u - M.u) / lunghezza : 0, dv = lunghezza > 0 ? (r.Q1.v - M.v) / lunghezza : 0;
    const double es = d.E / meta, p0 = (r.InizioEsterno - d.c) / meta, q = ((d.L + D) - M.u) * r2;
    for (int k = 1; k <= meta; ++k) {
        const double j = meta - k;
        const double dk = j * (es + q * (p0 / r2 - es) / (d.Lr - j * p0 / r2));
        r.Punti.push_back({M.u + dk * du, M.v + dk * dv});
        if (k < meta) r.Punti.push_back({M.u - dk * du, M.v - dk * dv});
    }
    return r;
}

std::vector<SegmentoTavolaAng> RipartitoriPianta(const DatiArmaturaPianta& d) {
    std::vector<SegmentoTavolaAng> s;
    if (d.s <= 0) return s;
    for (int j = 0; d.c + j * d.s <= d.L + d.b / 2 + 0.01; ++j) {
        const double x = d.c + j * d.s;
        s.push_back({{d.c, x}, {d.S, x}});
        s.push_back({{x, d.c}, {x, d.S}});
        const double m = x + d.s / 2;
        s.push_back({{d.c, m}, {d.A, m}});
        s.push_back({{m, d.c}, {m, d.A}});
    }
    return s;
}

}  // namespace dunor
