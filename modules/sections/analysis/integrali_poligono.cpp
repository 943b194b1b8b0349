#include "modules/sections/analysis/integrali_poligono.h"

#include <cmath>

namespace dunor::sez {

IntegraliTriangoli IntegraliTriangolo(Punto a, Punto b, Punto c) {
    IntegraliTriangoli t;
    // Clockwise triangles are positive, as the outline's ½ Σ y(i)·(x(i+1) − x(i−1)).
    t.area = (a.y * (b.x - c.x) + b.y * (c.x - a.x) + c.y * (a.x - b.x)) / 2;
    const double xt = (a.x + b.x + c.x) / 3, yt = (a.y + b.y + c.y) / 3;
    t.sx = t.area * yt;
    t.sy = t.area * xt;
    t.ixx = t.area / 6 * (a.y * a.y + b.y * b.y + c.y * c.y + a.y * b.y + b.y * c.y + c.y * a.y);
    t.iyy = t.area / 6 * (a.x * a.x + b.x * b.x + c.x * c.x + a.x * b.x + b.x * c.x + c.x * a.x);
    t.ixy = t.area / 12 *
            (2 * a.x * a.y + 2 * b.x * b.y + 2 * c.x * c.y + a.x * b.y + b.x * a.y + b.x * c.y + c.x * b.y +
             c.x * a.y + a.x * c.y);
    return t;
}

Contorno SenzaVerticiRipetuti(const Contorno& c) {
    Contorno r;
    for (const auto& p : c)
        if (r.empty() || !(r.back() == p)) r.push_back(p);
    while (r.size() > 1 && r.front() == r.back()) r.pop_back();
    return r;
}

namespace {

// Two sides that cross each other inside both (not at an end, not along a common line): the
// mark of an outline that crosses itself. The two passes of a cut to an opening only touch.
bool SiIncrocia(const Contorno& c) {
    const size_t n = c.size();
    auto orient = [](Punto a, Punto b, Punto p) {
        const double v = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const double scala = std::hypot(b.x - a.x, b.y - a.y) * std::hypot(p.x - a.x, p.y - a.y);
        return std::abs(v) <= 1e-12 * scala ? 0 : (v > 0 ? 1 : -1);
    };
    for (size_t i = 0; i < n; ++i) {
        const Punto a = c[i], b = c[(i + 1) % n];
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // adjacent through the closing side
            const Punto p = c[j], q = c[(j + 1) % n];
            const int o1 = orient(a, b, p), o2 = orient(a, b, q), o3 = orient(p, q, a), o4 = orient(p, q, b);
            if (o1 * o2 < 0 && o3 * o4 < 0) return true;
        }
    }
    return false;
}

}  // namespace

Triangolazione TriangolaContorno(const Contorno& c, const OpzioniTaglio& opzioni) {
    Triangolazione t;
    for (const auto& p : c)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return t;
    t.orario = CopiaOraria(SenzaVerticiRipetuti(c));
    if (t.orario.size() < 3) {
        t.esito = EsitoTriangolazione::Vuota;
        return t;
    }
    if (SiIncrocia(t.orario)) return t;
    auto tri = TagliaOrecchie(t.orario, opzioni);
    if (!tri) return t;
    t.triangoli = std::move(*tri);
    t.area = AreaConSegno(t.orario);
    double somma_abs = 0;
    for (const auto& k : t.triangoli) {
        const auto i = IntegraliTriangolo(t.orario[k[0]], t.orario[k[1]], t.orario[k[2]]);
        somma_abs += std::abs(i.area);
        t.integrali.area += i.area;
        t.integrali.sx += i.sx;
        t.integrali.sy += i.sy;
        t.integrali.ixx += i.ixx;
        t.integrali.iyy += i.iyy;
        t.integrali.ixy += i.ixy;
    }
    // The triangles of a simple outline tile it: their areas, all of one sign, add up to the
    // shoelace area. Anything else is an outline that crosses itself.
    const double scala = std::max(somma_abs, 1e-12);
    if (std::abs(somma_abs - t.area) > 1e-7 * scala || std::abs(t.integrali.area - t.area) > 1e-7 * scala)
        return t;
    t.esito = EsitoTriangolazione::Riuscita;
    return t;
}

}  // namespace dunor::sez
