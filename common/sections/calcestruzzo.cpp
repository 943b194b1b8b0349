#include "common/sections/calcestruzzo.h"

#include <algorithm>
#include <cmath>

namespace dunor {

namespace {

// ∫₀ʰ (a0 + a1·w + a2·w²)(b0 + g·w) dw and the same times (y + w), y the depth of the band top.
RisultanteCls integra(double a0, double a1, double a2, double b0, double g, double h, double y) {
    const double a[3] = {a0, a1, a2};
    double forza = 0, primo = 0;
    double hk = h;  // h^(k+1)
    for (int k = 0; k < 3; ++k) {
        const double hk1 = hk * h, hk2 = hk1 * h;
        forza += a[k] * (b0 * hk / (k + 1) + g * hk1 / (k + 2));
        primo += a[k] * (b0 * hk1 / (k + 2) + g * hk2 / (k + 3));
        hk = hk1;
    }
    return {forza, y * forza + primo};
}

}  // namespace

RisultanteCls risultante_fascia(double ec, double x, double ya, double yb, double wa, double wb,
                                double fcd, double ec2) {
    RisultanteCls r;
    if (!(x > 0) || !(ec > 0) || !(yb > ya)) return r;
    const double pendenza = (wb - wa) / (yb - ya);
    auto larghezza = [&](double y) { return wa + pendenza * (y - ya); };
    // Depth where the strain falls to εc2: the stress is fcd above it.
    const double y0 = ec > ec2 ? x * (1 - ec2 / ec) : 0.0;
    // Constant-stress part.
    const double r1 = std::max(ya, 0.0), r2 = std::min(yb, y0);
    if (r2 > r1) {
        const RisultanteCls p = integra(1, 0, 0, larghezza(r1), pendenza, r2 - r1, r1);
        r.forza += p.forza;
        r.momento += p.momento;
    }
    // Parabolic part: η falls linearly with depth, η = ηa − α·w below the band top.
    const double p1 = std::max(ya, y0), p2 = std::min(yb, x);
    if (p2 > p1) {
        const double alfa = ec / (ec2 * x);
        const double eta = alfa * (x - p1);
        const RisultanteCls p = integra(2 * eta - eta * eta, 2 * alfa * (eta - 1), -alfa * alfa,
                                        larghezza(p1), pendenza, p2 - p1, p1);
        r.forza += p.forza;
        r.momento += p.momento;
    }
    r.forza *= fcd;
    r.momento *= fcd;
    return r;
}

double tensione_cls(double eps, double fcd, double ec2) {
    if (std::fabs(eps) > ec2) return eps > 0 ? fcd : -fcd;
    const double eta = eps / ec2;
    return fcd * eta * (2 - eta);
}

double tensione_acciaio(double eps, double fyd, double eyd) {
    if (std::fabs(eps) > eyd) return eps > 0 ? fyd : -fyd;
    return fyd * eps / eyd;
}

}  // namespace dunor
