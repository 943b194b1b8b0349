#include "modules/corner_cantilever/analysis/sbalzo_ang_ventaglio.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace dunor {

namespace {

constexpr double kR2 = std::numbers::sqrt2;

// The bearing of the direction (du, dv) in plan.
double Rilevamento(double du, double dv) { return std::atan2(du, -dv) * 180 / std::numbers::pi; }

}  // namespace

VentaglioSbalzo VentaglioSbalzoAng(const IngressoVentaglio& in) {
    VentaglioSbalzo f;
    const int m = in.N / 2;
    const std::size_t mm = static_cast<std::size_t>(m);
    const double c = in.c;
    f.T = in.L + (in.Lc + in.bc - in.c) / (2 * kR2);
    // Where the outermost bar crosses the start of the floor's blocks fixes the spread t left
    // free at the corner square's far end.
    const double e = in.E / kR2;
    const double w = in.L - c - in.b / 2 - in.F - in.Lateriz;
    const double h1 = f.T - e - c - w;
    const double h2 = f.T + e - in.S;
    const double t = w * h2 / h1;
    f.EstensioneVentaglio = in.S - t - c;
    f.Lunghezze.assign(mm + 2, 0.0);
    f.Angoli.assign(static_cast<std::size_t>(in.N) + 1, 0.0);
    f.Inizi.assign(mm + 1, 0.0);
    const double q = m > 0 ? f.EstensioneVentaglio / m : 0;
    const double passo = m > 0 ? in.E / m : 0;  // between aim points along the beam's axis
    for (int k = 1; k <= m; ++k) {
        const int j = m - k + 1;
        const double u0 = c + j * q;
        const double du = f.T + j * passo / kR2 - u0, dv = f.T - j * passo / kR2 - c;
        const std::size_t kk = static_cast<std::size_t>(k);
        f.Inizi[kk] = u0;
        f.Lunghezze[kk] = std::hypot(du, dv);
        f.Angoli[kk] = Rilevamento(du, dv);
        f.Angoli[static_cast<std::size_t>(in.N - k + 1)] = Rilevamento(dv, du);
    }
    f.Lunghezze[mm + 1] = kR2 * (f.T - c);
    f.Angoli[mm + 1] = Rilevamento(1, 1);
    const double l = f.Lunghezze[mm + 1];
    f.XFineFerroCentrale = c + (l - 1) / kR2;
    f.YFineFerroCentrale = -c - (l - 1) / kR2;
    return f;
}

}  // namespace dunor
