#include "common/service/tensioni_presso_flessione.h"

#include <algorithm>
#include <cmath>

namespace dunor {

namespace {

// Resultants of the linear stress field σ(y) = x − y (y from the compressed face, unit slope)
// over the concrete in compression and both layers: the force and its moment about mid-height.
struct Risultanti {
    double N = 0, M = 0;
};

Risultanti risultanti(const SezionePressoFlessa& s, double As_compr, double As_tesa, double x) {
    const double h = s.H, d = h - s.c, m = h / 2;
    const double xc = std::clamp(x, 0.0, h);  // depth of the concrete in compression
    Risultanti r;
    // ∫0..xc b (x − y) dy and ∫0..xc b (x − y)(h/2 − y) dy.
    r.N = s.B * (x * xc - xc * xc / 2);
    r.M = s.B * (x * m * xc - (x + m) * xc * xc / 2 + xc * xc * xc / 3);
    r.N += s.n * As_compr * (x - s.c) + s.n * As_tesa * (x - d);
    r.M += s.n * As_compr * (x - s.c) * (m - s.c) + s.n * As_tesa * (x - d) * (m - d);
    return r;
}

}  // namespace

TensioniPressoFlessione TensioniPressoFlessioneRett(const SezionePressoFlessa& s, double N, double M) {
    TensioniPressoFlessione t;
    if (!(s.B > 0) || !(s.H > 2 * s.c) || !(s.c >= 0) || !(s.n > 0) || !std::isfinite(N) || !std::isfinite(M)) return t;
    const double Mc = 100 * M;  // kg cm
    if (N == 0 && Mc == 0) {
        t.Valido = true;
        return t;
    }
    // A hogging moment is the mirror image: the bottom face compressed.
    const double Ac = Mc >= 0 ? s.AsSup : s.AsInf, At = Mc >= 0 ? s.AsInf : s.AsSup;
    const double Mp = std::abs(Mc), h = s.H, d = h - s.c;

    // The homogenised section first: when its least compressed fibre is still compressed, the
    // whole section works and nothing cracks.
    const double A = s.B * h + s.n * (Ac + At);
    const double yg = (s.B * h * h / 2 + s.n * (Ac * s.c + At * d)) / A;
    const double I = s.B * h * h * h / 12 + s.B * h * (h / 2 - yg) * (h / 2 - yg) + s.n * Ac * (yg - s.c) * (yg - s.c) +
                     s.n * At * (d - yg) * (d - yg);
    const double Mg = Mp + N * (yg - h / 2);
    const auto sigma = [&](double y) { return N / A + Mg * (yg - y) / I; };
    if (N > 0 && sigma(h) >= 0) {
        t.TuttaCompressa = true;
        t.x = Mg != 0 ? (Mg > 0 ? yg : h - yg) + N / A * I / std::abs(Mg) : 1e30;
        // The face nearer a single layer may be the less compressed one, whatever the moment.
        t.SigmaC = std::max(sigma(0), sigma(h));
        t.SigmaSCompressa = s.n * std::max(Ac > 0 ? sigma(s.c) : 0.0, At > 0 ? sigma(d) : 0.0);
        t.Valido = true;
        return t;
    }

    // A tension the bars take alone, the concrete nowhere compressed: two forces at the layers.
    if (N < 0 && Ac + At > 0) {
        const double m = h / 2;
        const double F1 = (Mp + N * (d - m)) / ((m - s.c) + (d - m));  // at depth c, compression positive
        const double F2 = N - F1;
        const double s1 = Ac > 0 ? F1 / Ac : (F1 == 0 ? 0 : -1e30), s2 = At > 0 ? F2 / At : (F2 == 0 ? 0 : -1e30);
        const double faccia = s1 - (s2 - s1) * s.c / (d - s.c);
        if (s1 > -1e29 && s2 > -1e29 && s1 <= 0 && s2 <= 0 && faccia <= 0) {
            t.x = s2 != s1 ? s.c - s1 * (d - s.c) / (s2 - s1) : -1e30;
            t.SigmaSTesa = -std::min(s1, s2);
            t.Valido = true;
            return t;
        }
    }

    // Cracked: the neutral axis x where the resultants of σ = k (x − y) have the eccentricity of
    // the load, with k > 0. Searched from the face downward (x below 0: all the concrete in
    // tension, the bars alone), then refined by bisection.
    const auto g = [&](double x) {
        const Risultanti r = risultanti(s, Ac, At, x);
        return N * r.M - Mp * r.N;
    };
    const auto k_di = [&](double x) {
        const Risultanti r = risultanti(s, Ac, At, x);
        return N != 0 ? N / r.N : Mp / r.M;
    };
    constexpr int kPassi = 400;
    const auto x_di = [&](int i) {
        const double u = 0.999 * i / kPassi;
        return h - h * u / (1 - u);
    };
    double xa = x_di(0), ga = g(xa);
    bool trovato = false;
    for (int i = 1; i <= kPassi && !trovato; ++i) {
        const double xb = x_di(i), gb = g(xb);
        if ((ga <= 0) != (gb <= 0)) {
            double lo = xa, hi = xb, glo = ga;
            for (int it = 0; it < 100; ++it) {
                const double mid = (lo + hi) / 2, gm = g(mid);
                if ((gm <= 0) == (glo <= 0)) {
                    lo = mid;
                    glo = gm;
                } else {
                    hi = mid;
                }
            }
            const double x = (lo + hi) / 2, k = k_di(x);
            if (k > 0 && std::isfinite(k)) {
                t.x = x;
                t.SigmaC = k * std::max(x, 0.0);
                // A layer without bars has no stress.
                t.SigmaSCompressa = Ac > 0 ? std::max(s.n * k * (x - s.c), 0.0) : 0.0;
                t.SigmaSTesa = At > 0 ? std::max(s.n * k * (d - x), 0.0) : 0.0;
                t.Valido = true;
                trovato = true;
            }
        }
        xa = xb;
        ga = gb;
    }
    return t;
}

}  // namespace dunor
