#pragma once
// The resisting moment of a wall section by a fibre sum of its own, for the tests that check the
// design's bars against it.
#include <algorithm>
#include <utility>

#include "common/materials/stato_materiali.h"

namespace dunor::prova {

// Resisting moment [kgm] of a 100 cm wide rectangle h deep with the stretched bars At at h − c
// and the others Ac at c under the axial force N [kg, compression positive], about mid-depth: the
// neutral axis where 2000 concrete fibres (parabola-rectangle, EN 1992-1-1 3.1.7) and the bars
// (elastic-plastic at fyd) balance N, the steel at εud or the concrete at εcu, whichever first.
inline double MomentoFibreArmata(const MaterialiCalcolo& m, double h, double At, double Ac, double N) {
    const double c = m.Copriferro, d = h - c;
    double M = 0;
    const auto equilibrio = [&](double x) {
        const double ec = std::min(m.EpsUd * x / (d - x), m.EpsCu);
        const auto acciaio = [&](double y) {  // compression positive
            const double e = ec * (x - y) / x;
            return std::clamp(m.EAcciaio * e, -m.Fyd, m.Fyd);
        };
        double F = 0;
        M = 0;
        const int n = 2000;
        for (int i = 0; i < n; ++i) {
            const double y = (i + 0.5) * x / n, t = std::min(ec * (x - y) / x / m.EpsC2, 1.0);
            const double f = m.Fcd * (1 - (1 - t) * (1 - t)) * 100 * x / n;
            F += f;
            M += f * (h / 2 - y);
        }
        for (const auto& [A, y] : {std::pair{At, d}, std::pair{Ac, c}}) {
            const double f = acciaio(y) * A;
            F += f;
            M += f * (h / 2 - y);
        }
        return F - N;
    };
    double a = 1e-6, b = d - 1e-6;
    for (int k = 0; k < 100; ++k) {
        const double x = (a + b) / 2;
        (equilibrio(x) > 0 ? b : a) = x;
    }
    equilibrio((a + b) / 2);
    return M / 100;
}

}  // namespace dunor::prova
