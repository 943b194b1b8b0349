#include "tests/modules/sections/profili/profili_support.h"

namespace dunor::sez::prova {

Integrali Green(const Contorno& c) {
    Integrali g;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Punto p = c[i], q = c[(i + 1) % c.size()];
        const double cr = p.x * q.y - q.x * p.y;
        g.A += cr / 2;
        g.Sx += cr * (p.y + q.y) / 6;
        g.Sy += cr * (p.x + q.x) / 6;
        g.Ixx += cr * (p.y * p.y + p.y * q.y + q.y * q.y) / 12;
    }
    return g;
}

// Two edges cross at a point inside both (shared vertices and the coincident twins of a cut
// do not count).
namespace {
bool Attraversa(Punto a, Punto b, Punto c, Punto d) {
    auto orient = [](Punto p, Punto q, Punto r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const double o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
    constexpr double eps = 1e-12;
    return ((o1 > eps && o2 < -eps) || (o1 < -eps && o2 > eps)) &&
           ((o3 > eps && o4 < -eps) || (o3 < -eps && o4 > eps));
}
}  // namespace

bool Semplice(const Contorno& c) {
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            if (Attraversa(c[i], c[(i + 1) % n], c[j], c[(j + 1) % n])) return false;
        }
    return true;
}

ProfiloAcciaio Upn200() {
    ProfiloAcciaio p;
    ImpostaNomeProfilo(p, "UPN");
    p.Altezza = 20, p.Base = 7.5f, p.SpessoreAla = 1.15f, p.SpessoreAnima = 0.85f, p.RaggioRaccordo = 1.15f;
    RaggioRaccordoAla(p) = 0.6f;
    p.PendenzaAla = 0.08f;
    PosBaricentroZ(p) = 2.01;
    NumeroLati(p) = 10;
    return p;
}

}  // namespace dunor::sez::prova
