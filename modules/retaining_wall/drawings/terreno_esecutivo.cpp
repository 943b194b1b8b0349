#include "modules/retaining_wall/drawings/terreno_esecutivo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dunor {

namespace {

struct Tratto {
    double u1, v1, u2, v2;
};

}  // namespace

CorsaTratteggio TratteggioCorsa(double x0, double y0, double ux, double uy, double vx, double vy, double L,
                                double limite, double passo) {
    const double s = passo, r2 = std::numbers::sqrt2;
    const double q = s / r2, n = 0.375 * r2 * s, m = 0.375 * s / r2, r = 0.25 * s / r2;
    CorsaTratteggio c;
    auto punto = [&](double u, double v, double& x, double& y) {
        x = x0 + u * ux + v * vx;
        y = y0 + u * uy + v * vy;
    };
    // The stroke if its nearer end lies within the run, its farther end brought back to u = L.
    auto traccia = [&](Tratto t, bool sempre) {
        const double vicino = std::min(t.u1, t.u2), lontano = std::max(t.u1, t.u2);
        if (!sempre && vicino > L) return;
        if (lontano > L && lontano != vicino) {
            const double k = (L - t.u1) / (t.u2 - t.u1);
            if (t.u2 > t.u1) {
                t.v2 = t.v1 + k * (t.v2 - t.v1);
                t.u2 = L;
            } else {
                const double k1 = (L - t.u2) / (t.u1 - t.u2);
                t.v1 = t.v2 + k1 * (t.v1 - t.v2);
                t.u1 = L;
            }
        }
        SegmentoMuro g;
        punto(t.u1, t.v1, g.x1, g.y1);
        punto(t.u2, t.v2, g.x2, g.y2);
        c.tratti.push_back(g);
    };
    traccia({0, n, r, q}, false);
    double K = 0;
    do {
        traccia({K, 0, K + q, q}, true);
        traccia({K + q, 0, K + r + m, m}, false);
        traccia({K + q + n, 0, K + q, n}, false);
        traccia({K + q + r, n, K + q + 2 * r, q}, false);
        traccia({K + q + r + m, m, K + q + 2 * r + n, q}, false);
        ++c.ripetizioni;
        K += 2 * q;
    } while (K <= L && K <= limite);
    c.fermata_dal_limite = K <= L && K > limite;
    return c;
}

TerrenoEsecutivo TerrenoEsecutivoMuro(const DatiMuro& d) {
    const double B = d.LarghezzaFondazione, h = d.LarghezzaSbalzoMonte, sp = d.SpessorePiede;
    const double H = d.AltezzaMuro, f = d.AltezzaFondCentro, l = d.AltezzaFondValle, F = d.ProfonditaPosa;
    const double u = d.PendenzaInterna, t = d.PendenzaEsterna;
    const double T = B - h - sp, yt = f + H, xti = B - h - u * H;
    const double q = kPassoTratteggioMuro / std::numbers::sqrt2;
    auto lato = [](const std::vector<double>& v, int i) {
        return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0;
    };
    TerrenoEsecutivo g;

    // The profile behind the wall, over at most 100 cm from the back of the stem.
    double xa = xti, ya = yt;
    for (int i = 1; i <= d.NumLatiProfilo; ++i) {
        double lx = lato(d.LatoLx, i), dh = lato(d.LatoDh, i);
        if (i == d.NumLatiProfilo && lx == 0) dh = 0;
        double xb = xa + lx, yb = ya + dh;
        if (xb > xti + 100) {
            yb = ya + dh * (xti + 100 - xa) / lx;
            xb = xti + 100;
            g.profilo.push_back({xa, ya, xb, yb});
            break;
        }
        g.profilo.push_back({xa, ya, xb, yb});
        xa = xb;
        ya = yb;
    }

    // The ground line in front: to the sloping toe top, to the front face, or to the toe edge.
    double xg = 0;
    if (F < f) xg = f > l && F > l ? T * (F - l) / (f - l) : 0;
    else xg = T + t * (F - l);
    g.valle = {-1.2 * l, F, xg, F};

    double L = 0;
    if (F > f + 5) L = 1.2 * l + T + t * (F - l);
    else if (F > f) L = 1.2 * l + T + t * (F - l) - 20;
    else if (F > l) L = 1.2 * l + T * (F - l) / (f - l) - 20;
    else L = 1.2 * l;
    g.corse.push_back(TratteggioCorsa(-1.2 * l, F, 1, 0, 0, -1, L));
    if (F <= l) g.corse.push_back(TratteggioCorsa(0, F - q, 0, -1, -1, 0, l / 2));

    // Under each profile side, in its own frame, up to 100 cm along it.
    double sx = 0, sy = 0;
    for (int i = 1; i <= d.NumLatiProfilo; ++i) {
        const double lx = lato(d.LatoLx, i), dh = lato(d.LatoDh, i);
        const bool ultimo_verticale = i == d.NumLatiProfilo && lx == 0;
        const double Ll = ultimo_verticale ? 0 : std::hypot(lx, dh);
        const double th = lx == 0 ? std::numbers::pi / 2 : std::atan(dh / lx);
        if (Ll > 0) {
            const double c = std::cos(th), s = std::sin(th);
            g.corse.push_back(TratteggioCorsa(xti + sx, yt + sy, c, s, s, -c, Ll, 100));
            if (g.corse.back().fermata_dal_limite) break;
        }
        sx += lx;
        sy += dh;
    }
    return g;
}

}  // namespace dunor
