#include "modules/sections/drawing/pieghe_lamiera.h"

#include <cmath>
#include <numbers>

namespace dunor::sez {

namespace {
constexpr double kDuePi = 2 * std::numbers::pi;
double Normale(double a) {
    a = std::fmod(a, kDuePi);
    return a < 0 ? a + kDuePi : a;
}
}  // namespace

LamieraPiegata PiegheLamiera(const Contorno& c, double R, double t) {
    LamieraPiegata out;
    const std::size_t n = c.size();
    if (n < 4) return out;
    const std::size_t meta = n / 2;
    // Where each vertex's edges start and end: the vertex itself unless it is a bend.
    std::vector<Punto> prima(c.begin(), c.end()), dopo(c.begin(), c.end());
    auto faccia = [&](std::size_t da, std::size_t a) {  // interior vertices da..a of one face
        for (std::size_t i = da; i <= a && R > 0; ++i) {
            const Punto p = c[i - 1], v = c[i], q = c[i + 1];
            const double l1 = std::hypot(v.x - p.x, v.y - p.y), l2 = std::hypot(q.x - v.x, q.y - v.y);
            if (l1 == 0 || l2 == 0) continue;
            const Punto d1{(v.x - p.x) / l1, (v.y - p.y) / l1}, d2{(q.x - v.x) / l2, (q.y - v.y) / l2};
            const double cr = d1.x * d2.y - d1.y * d2.x, dot = d1.x * d2.x + d1.y * d2.y;
            const double delta = std::atan2(std::abs(cr), dot);
            if (delta < 1e-9) continue;  // edges in line: no fold
            const bool oraria = cr < 0;  // turning clockwise: the face is outside the fold
            const double r = oraria ? R + t / 2 : R - t / 2;
            if (r <= 0) continue;
            const double tg = r * std::tan(delta / 2);
            ArcoPiega a;
            a.raggio = r;
            a.t1 = {v.x - d1.x * tg, v.y - d1.y * tg};
            a.t2 = {v.x + d2.x * tg, v.y + d2.y * tg};
            // The centre on the inner side of the fold: left of the walk for a left turn.
            const Punto sx{-d1.y, d1.x};
            const double verso = oraria ? -1 : 1;
            a.centro = {a.t1.x + verso * sx.x * r, a.t1.y + verso * sx.y * r};
            const double u1 = std::atan2(a.t1.y - a.centro.y, a.t1.x - a.centro.x);
            const double u2 = std::atan2(a.t2.y - a.centro.y, a.t2.x - a.centro.x);
            // A left turn runs counterclockwise about its centre, a right turn clockwise.
            a.inizio = Normale(oraria ? u2 : u1);
            a.fine = Normale(oraria ? u1 : u2);
            prima[i] = a.t1;
            dopo[i] = a.t2;
            out.archi.push_back(a);
        }
    };
    faccia(1, meta - 2);
    faccia(meta + 1, n - 2);
    for (std::size_t i = 0; i < n; ++i) out.tratti.push_back({dopo[i], prima[(i + 1) % n]});
    return out;
}

}  // namespace dunor::sez
