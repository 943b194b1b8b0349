// Deflection of the spans, ultimate, shear and service checks of the two verified sections.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/service/freccia.h"
#include "modules/continuous_beam/analysis/verifiche_sezioni.h"
#include "modules/continuous_beam/analysis/trave_con_fasi.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// Mid-span deflection × EI of a unit force at x on a simply supported span L.
double influenza(double x, double L) {
    if (x > L / 2) x = L - x;
    return x * (3 * L * L - 4 * x * x) / 48;
}

// ∫ q(x)·influenza(x) over [a, b] with q linear: three Gauss points on each side of mid-span,
// exact for the quartic integrand.
double integra(double q1, double q2, double a, double b, double L, double x0, double x1) {
    if (x1 <= x0) return 0;
    static constexpr double kPunti[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
    static constexpr double kPesi[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
    const double m = (x0 + x1) / 2, h = (x1 - x0) / 2;
    double somma = 0;
    for (int k = 0; k < 3; ++k) {
        const double x = m + h * kPunti[k];
        const double q = q1 + (x - a) * (q2 - q1) / (b - a);
        somma += kPesi[k] * q * influenza(x, L);
    }
    return somma * h;
}

}  // namespace

double FrecciaForza(double P, double a, double L) { return P * influenza(a, L); }

double FrecciaCoppia(double m, double a, double L) {
    if (a <= L / 2) return m * (L * L / 4 - a * a) / 4;
    return -m * (L * L / 4 - (L - a) * (L - a)) / 4;
}

double FrecciaRiga(double q1, double q2, double a, double b, double L) {
    if (b <= a) return 0;
    return integra(q1, q2, a, b, L, std::max(a, 0.0), std::min(b, L / 2)) +
           integra(q1, q2, a, b, L, std::max(a, L / 2), std::min(b, L));
}

void CalcoloFreccia(RisultatiTrave& r) {
    const int n = r.n;
    r.FrecciaCampata.assign(u(n + 1), 0.0);
    r.FrecciaMax = 0;
    r.CampataFrecciaMax = 1;
    for (int s = 1; s <= n; ++s) {
        const auto& c = r.Trave.campata(s);
        const double L = c.LuceCampata, EI = r.RigidezzaFlessionale[u(s)];
        double massimo = 0;
        // Each condition on its own: its loads on the simply supported span, plus its end moments.
        for (int h = 1; h <= n + 1; ++h) {
            double f = FrecciaCaricoUniforme(r.CaricoCondizione[u(h)][u(s)], L);
            for (const auto& q : c.CarDistr)
                if (q.Ampiezza > 0 && RigaAgisce(r, h, s, q.Codice))
                    f += FrecciaRiga(q.Iniziale, q.Finale, q.Distanza, q.Distanza + q.Ampiezza, L);
            for (const auto& p : c.Forze)
                if (RigaAgisce(r, h, s, p.Codice)) f += FrecciaForza(p.Valore, p.Distanza, L);
            for (const auto& m : c.Coppie)
                if (RigaAgisce(r, h, s, m.Codice)) f += FrecciaCoppia(m.Valore, m.Distanza, L);
            const double M1 = r.MomentoAppoggioCondizione[u(h)][u(s - 1)];
            const double M2 = r.MomentoAppoggioCondizione[u(h)][u(s)];
            f += FrecciaMomentiEstremi(M1, M2, L);
            massimo = std::max(massimo, f / EI);
        }
        r.FrecciaCampata[u(s)] = 1000 * massimo;
        if (r.FrecciaCampata[u(s)] > r.FrecciaMax)
            r.FrecciaMax = r.FrecciaCampata[u(s)], r.CampataFrecciaMax = s;
    }
}

void VerificheSezioni(RisultatiTrave& r) {
    // One stirrup's legs at the smallest spacing, the required steel of the span of the largest
    // shear.
    const int jt = r.CampataTaglioMax;
    AcciaioTaglio a;
    a.Asw = r.NumBracciStaffe[u(jt)] * r.AreeDiametri[u(r.IndiceDiametroStaffe)];
    a.s = r.PassoStaffeMin;
    a.AsInf = r.ArmNecInferiore[u(jt)];
    a.AsSup = r.ArmNecSuperiore[u(jt)];
    a.Fi = r.DiametroMaxCampata[u(jt)];
    VerificheSezioniTrave(r, a);
}

}  // namespace dunor
