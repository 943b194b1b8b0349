#include "common/cantilevers/schizzo_sbalzo.h"

namespace dunor {

std::vector<TrattoPianoSbalzo> TrattoPuntoSbalzo(double u, double v, double du, double dv, double p, bool primo_punto,
                                                 const std::function<bool(double, double)>& oltre) {
    std::vector<TrattoPianoSbalzo> r;
    bool punto = primo_punto;
    for (int n = 0; n < kMassimoElementiSchizzoSbalzo; ++n) {
        u += du * p;
        v += dv * p;
        if (punto) {
            r.push_back({u, v, u, v});
        } else {
            r.push_back({u, v, u + du * p, v + dv * p});
            u += du * p;
            v += dv * p;
        }
        if (oltre(u, v)) break;
        punto = !punto;
    }
    return r;
}

SolaioSchizzoSbalzo SolaioNervatoSbalzo(double inizio, double fine, double f, double h, double s, double bw,
                                        double i) {
    SolaioSchizzoSbalzo r;
    const auto linea = [&r](double x1, double y1, double x2, double y2) { r.linee.push_back({x1, y1, x2, y2}); };
    double xi = inizio;
    linea(xi, f, xi, h - s);
    for (int n = 0; n < kMassimoElementiSchizzoSbalzo; ++n) {
        // The underside of the topping over a block, cut where the floor's drawing ends.
        const double sinistra = xi + (i - bw);
        if (sinistra > fine) {
            if (xi < fine) {
                linea(xi, h - s, fine, h - s);
                r.blocchi.push_back({xi, fine});
            }
            break;
        }
        linea(xi, h - s, sinistra, h - s);
        r.blocchi.push_back({xi, sinistra});
        // The rib: its left face, its underside bw wide, its right face when inside the drawing.
        linea(sinistra, h - s, sinistra, f);
        linea(sinistra, f, sinistra + bw, f);
        r.nervature.push_back({sinistra, sinistra + bw});
        xi = sinistra + bw;
        if (xi > fine) break;
        linea(xi, f, xi, h - s);
    }
    return r;
}

std::vector<TrattoPianoSbalzo> DiagrammaCarichiSbalzo(double sinistra, double destra, double yb, double t,
                                                      double ultimo) {
    std::vector<TrattoPianoSbalzo> v{{sinistra, yb, destra, yb}};
    if (t == 0) return v;  // no load: the base line alone
    v.push_back({sinistra, yb, sinistra, yb - t});
    v.push_back({sinistra, yb - t, destra, yb - t});
    v.push_back({destra, yb - t, destra, yb});
    int n = 0;
    for (double c = 1; c <= ultimo && n < kMassimoElementiSchizzoSbalzo; c += 20, ++n) {
        const double x = sinistra + 20 * (n + 1);
        v.push_back({x, yb, x, yb - t});
    }
    return v;
}

std::vector<TrattoPianoSbalzo> BandaCaricoSbalzo(double sinistra, double destra, double yb, double da, double a) {
    return {{sinistra, yb - da, destra, yb - da},
            {destra, yb - da, destra, yb - a},
            {destra, yb - a, sinistra, yb - a},
            {sinistra, yb - a, sinistra, yb - da}};
}

}  // namespace dunor
