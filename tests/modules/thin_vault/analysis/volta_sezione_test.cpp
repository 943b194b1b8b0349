// The vault's member sections: the stresses against the equilibrium of the cracked section solved
// here on its own, the design against the stresses it aims at, and the bar rules by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "modules/thin_vault/analysis/volta_sezione.h"

namespace dunor {
namespace {

// Bisection of a continuous f with a sign change on [a, b].
double Radice(const std::function<double(double)>& f, double a, double b) {
    double fa = f(a);
    for (int i = 0; i < 200; ++i) {
        const double m = (a + b) / 2, fm = f(m);
        if ((fm < 0) == (fa < 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return (a + b) / 2;
}

TEST(VoltaSezione, FessurataAFlessioneSempliceComeLaSezioneOmogeneizzata) {
    // Pure bending: b x²/2 + n As′ (x − cv) = n As (d − x), I about the axis, σc = M x / I,
    // σs = n M (d − x) / I (cracked transformed section; the quadratic solved in closed form).
    struct Caso {
        double b, h, M, As, As1;
    };
    const Caso casi[] = {{25, 50, 1.5e6, 10, 0}, {30, 60, 3e6, 15, 5}, {25, 40, 4e5, 3.39, 3.39}};
    for (const Caso& c : casi) {
        const double n = 15, cv = 3, d = c.h - cv;
        const double A = c.b / 2, B = n * (c.As + c.As1), C = -n * (c.As * d + c.As1 * cv);
        const double x = (-B + std::sqrt(B * B - 4 * A * C)) / (2 * A);
        const double I = c.b * x * x * x / 3 + n * c.As * (d - x) * (d - x) + n * c.As1 * (x - cv) * (x - cv);
        const TensioniVolta t = TensioniSezione({c.b, c.h, cv, c.M, 0, c.As, c.As1, n}, true);
        EXPECT_EQ(t.Stato, "PARZ");
        EXPECT_NEAR(t.x, x, 1e-3 * x) << c.h;
        EXPECT_NEAR(t.SigmaC, c.M * x / I, 2e-3 * c.M * x / I) << c.h;
        EXPECT_NEAR(t.SigmaS, n * c.M * (d - x) / I, 2e-3 * n * c.M * (d - x) / I) << c.h;
        // A hogging moment stresses the mirrored section the same way.
        const TensioniVolta m = TensioniSezione({c.b, c.h, cv, -c.M, 0, c.As1, c.As, n}, true);
        EXPECT_NEAR(m.SigmaC, t.SigmaC, 1e-6 * t.SigmaC);
        EXPECT_NEAR(m.SigmaS, t.SigmaS, 1e-6 * t.SigmaS);
    }
}

TEST(VoltaSezione, FessurataAPressoFlessioneSoddisfaForzaEMomento) {
    // With N: the linear stress σ(z) = σc (x − z)/x over concrete 0 … x and the bars (n times);
    // its resultant equals N and its moment about mid-depth equals M. The test bisects on x the
    // ratio of the two balances, free of the stress gradient.
    const double b = 25, h = 50, cv = 3, d = h - cv, n = 15, As = 8, As1 = 4;
    for (const auto& [M, N] : {std::pair{2.0e6, 20000.0}, std::pair{1.0e6, 40000.0}, std::pair{3.0e6, -5000.0}}) {
        // Per unit of stress gradient: the force and the moment about mid-depth of the stresses.
        auto forza = [&](double x) { return b * x * x / 2 + n * As1 * (x - cv) - n * As * (d - x); };
        auto momento = [&](double x) {
            return b * x * x / 2 * (h / 2 - x / 3) + n * As1 * (x - cv) * (h / 2 - cv) - n * As * (d - x) * (h / 2 - d);
        };
        // k·forza = N and k·momento = M: M·forza − N·momento = 0.
        const double x = Radice([&](double z) { return M * forza(z) - N * momento(z); }, 1e-6, h);
        const double sc = N / forza(x) * x;
        const TensioniVolta t = TensioniSezione({b, h, cv, M, N, As, As1, n}, true);
        EXPECT_EQ(t.Stato, "PARZ") << N;
        EXPECT_NEAR(t.x, x, 0.01 * x) << N;
        EXPECT_NEAR(t.SigmaC, sc, 0.01 * sc) << N;
        EXPECT_NEAR(t.SigmaS, n * sc * (d - x) / x, 0.01 * n * sc * (d - x) / x) << N;
    }
}

TEST(VoltaSezione, InteramenteCompressaETesa) {
    // Symmetric bars: the centroid at mid-depth, σ = N/A ± M (h/2)/I of the transformed section.
    const double b = 30, h = 30, cv = 3, n = 15, As = 5.65, M = 2e5, N = 60000;
    const double A = b * h + 2 * n * As;
    const double I = b * h * h * h / 12 + 2 * n * As * (h / 2 - cv) * (h / 2 - cv);
    const TensioniVolta c = TensioniSezione({b, h, cv, M, N, As, As, n}, true);
    EXPECT_EQ(c.Stato, "COMP");
    EXPECT_NEAR(c.SigmaC, N / A + M * (h / 2) / I, 1e-6 * c.SigmaC);
    EXPECT_NEAR(c.SigmaS, n * (N / A + M * (h / 2 - cv) / I), 1e-6 * c.SigmaS);
    // Pure tension: the bars share N, the moment about their centroid adds the lever's part.
    const TensioniVolta t = TensioniSezione({b, h, cv, M, -N, As, As, n}, true);
    EXPECT_EQ(t.Stato, "TESA");
    const double Is = 2 * As * (h / 2 - cv) * (h / 2 - cv);
    EXPECT_NEAR(t.SigmaS, N / (2 * As) + M * (h / 2 - cv) / Is, 1e-6 * t.SigmaS);
    // A tension on one layer only cannot be carried.
    EXPECT_EQ(TensioniSezione({b, h, cv, M, -N, As, 0, n}, true).Stato, "IMPO");
    // A tension nearer the thin upper layer stretches that layer most, though the moment
    // compresses the upper face: the two bar forces T1 (up), T2 (down) of the statics of two
    // bars, T1 + T2 = T and T2 − T1 = M / a (a = h/2 − cv); σs is the upper one's.
    const double T = 20000, Mt = 1e5, a = 50.0 / 2 - cv, Ai = 10, As_ = 3;
    const TensioniVolta su = TensioniSezione({b, 50, cv, Mt, -T, Ai, As_, n}, true);
    EXPECT_EQ(su.Stato, "TESA");
    EXPECT_NEAR(su.SigmaS, (T - Mt / a) / 2 / As_, 1e-6 * su.SigmaS);
    EXPECT_GT(su.SigmaS, (T + Mt / a) / 2 / Ai);
}

TEST(VoltaSezione, SenzaFerriFuoriDalNocciolo) {
    // A ridge section the design left without bars, 25 × 160 under N 62500 kg at e = 60 cm (a
    // hogging moment): outside the core the section cracks; the concrete alone carries N with the
    // triangle of depth x = 3 (h/2 − e), σc = 2 N / (b x), and no bar has a stress. (Taken as
    // wholly compressed it would show σc near 51, and the beam would pass unsafe.)
    const double b = 25, h = 160, N = 62500, M = -3.76367e6;
    const double x = 3 * (h / 2 - std::fabs(M) / N);
    const TensioniVolta t = TensioniSezione({b, h, 3, M, N, 0, 0, 15}, true);
    EXPECT_EQ(t.Stato, "PARZ");
    EXPECT_NEAR(t.x, x, 1e-6 * x);
    EXPECT_NEAR(t.SigmaC, 2 * N / (b * x), 1e-6 * t.SigmaC);
    EXPECT_EQ(t.SigmaS, 0);
}

TEST(VoltaSezione, ProgettoRaggiungeLeTensioniAmmesse) {
    // The designed bars stressed again: the steel at σs below the balanced moment, both
    // materials at their allowable stresses above it (n 15, σc 85, σs 2600).
    const double b = 25, h = 50, cv = 3, n = 15, sc = 85, ss = 2600;
    struct Caso {
        double M, N;
        bool doppia;
    };
    for (const Caso& c : {Caso{5e5, 0, false}, Caso{3e5, 10000, false}, Caso{1.5e6, 0, true}}) {
        const ProgettoVolta p = ProgettoSezione({b, h, cv, c.M, c.N, 0, 0, n}, sc, ss);
        EXPECT_EQ(p.Stato, "PARZ");
        EXPECT_EQ(p.As1 > 0, c.doppia) << c.M;
        const TensioniVolta t = TensioniSezione({b, h, cv, c.M, c.N, p.As, p.As1, n}, true);
        EXPECT_NEAR(t.SigmaS, ss, 0.02 * ss) << c.M;
        if (c.doppia) EXPECT_NEAR(t.SigmaC, sc, 0.03 * sc);
        else EXPECT_LT(t.SigmaC, sc);
    }
}

TEST(VoltaSezione, ProgettoSenzaFerriTesiOTuttoTeso) {
    const double b = 25, h = 60, cv = 3, n = 15;
    // Ms = M + N (d − cv)/2 ≤ 0: both layers in tension, M/(d − cv) − N/2 and −N/2 − M/(d − cv).
    const ProgettoVolta t = ProgettoSezione({b, h, cv, 1e5, -20000, 0, 0, n}, 85, 2600);
    EXPECT_EQ(t.Stato, "TESA");
    EXPECT_NEAR(t.As, (1e5 / 54 + 10000) / 2600, 1e-9);
    EXPECT_NEAR(t.As1, (10000 - 1e5 / 54) / 2600, 1e-9);
    // A large compression needs no tension steel: "COMP" within the core (M/N < h/6), else "PARZ".
    for (const auto& [M, stato] : {std::pair{5e5, "COMP"}, std::pair{1.5e6, "PARZ"}}) {
        const ProgettoVolta p = ProgettoSezione({b, h, cv, M, 1e5, 0, 0, n}, 85, 2600);
        EXPECT_EQ(p.Stato, stato) << M;
        EXPECT_EQ(p.As, 0);
        EXPECT_EQ(p.As1, 0);
    }
}

TEST(VoltaSezione, SpostamentoDelFerroConservaIlTotale) {
    const SezioneVolta s{25, 50, 3, 2e6, 30000, 6, 10, 15};
    const TensioniVolta fisse = TensioniSezione(s, true);
    EXPECT_EQ(fisse.As, s.As);
    EXPECT_EQ(fisse.As1, s.As1);
    const TensioniVolta spostate = TensioniSezione(s, false);
    EXPECT_NEAR(spostate.As + spostate.As1, 16, 1e-9);
    EXPECT_NE(spostate.As, s.As);
    // The search stops one step past the least σc: no lower than the start, within a step of it.
    EXPECT_LE(spostate.SigmaC, fisse.SigmaC + 0.05);
    const TensioniVolta uno = TensioniSezione({25, 50, 3, 2e6, 30000, spostate.As - 0.01, spostate.As1 + 0.01, 15}, true);
    EXPECT_LE(uno.SigmaC, spostate.SigmaC);
}

TEST(VoltaSezione, RegoleDelleBarre) {
    // Layers (width 25, cover 3): gap 2 cm to 20 mm, the diameter above.
    EXPECT_EQ(InterferroVolta(20), 2);
    EXPECT_EQ(InterferroVolta(22), 2.2);
    // Never fewer than the stirrup's two corner bars (ø12 is 1.131 cm²), counted by hand.
    struct Caso {
        double area;
        const char* testo;
        double fornita;
    };
    for (const Caso& c : {Caso{0, "2\u00F812", 2 * 1.1310}, Caso{0.5, "2\u00F812", 2 * 1.1310},
                          Caso{1.131, "2\u00F812", 2 * 1.1310}, Caso{2.3, "3\u00F812", 3 * 1.1310}}) {
        const StratoVolta l = RegolaStrato(c.area, 25, 3, 12, 26);
        EXPECT_TRUE(l.Riuscito) << c.area;
        EXPECT_EQ(l.Testo, c.testo) << c.area;
        EXPECT_NEAR(l.Area, c.fornita, 1e-3) << c.area;
    }
    // Two bars that cannot fit at any diameter (2·3 + 2 + 2·1.2 = 10.4 > 10) are refused.
    EXPECT_FALSE(RegolaStrato(0, 10, 3, 12, 26).Riuscito);
    // 10 cm²: 9ø12 is 32.8 cm wide, 7ø14 27.8, 5ø16 22.
    const StratoVolta s = RegolaStrato(10, 25, 3, 12, 26);
    EXPECT_EQ(s.Testo, "5\u00F816");
    EXPECT_NEAR(s.Area, 5 * 2.0106, 1e-3);
    EXPECT_FALSE(RegolaStrato(100, 25, 3, 12, 26).Riuscito);
    // Side bars, 3 cm²: 4ø10 (3.14) when the depth takes four, else 2ø14 (3.08).
    EXPECT_EQ(RegolaParete(3, 60, 10, 26).Testo, "4\u00F810");
    EXPECT_EQ(RegolaParete(3, 40, 10, 26).Testo, "2\u00F814");
    EXPECT_FALSE(RegolaParete(100, 40, 10, 26).Riuscito);
}

TEST(VoltaSezione, RegolaStaffeConITettiEIlPassoMinimo) {
    // Two legs ø6 (0.2827 cm²): 56.5/Ast; depth 25 caps at 0.8 × 22 = 18, bars ø12 at 14.
    struct Caso {
        double hm, Ast, Lz;
        int fi;
        double passo_min;
        const char* testo;
        bool limitato;
    };
    const Caso casi[] = {
        {60, 4, 0, 26, 5, "\u00F86/14 cm", false},    // 56.5/4 = 14.1
        {25, 1, 0, 26, 5, "\u00F86/18 cm", false},    // the depth's cap
        {60, 1, 0, 12, 5, "\u00F86/14 cm", false},    // twelve bar diameters
        {60, 1, 100, 26, 5, "\u00F86/6 cm", false},   // 56.5/(0.1 × 100) = 5.65
        {60, 1, 0, 26, 40, "\u00F814/30 cm", true},   // 40 never reached: 14 mm, capped, said so
    };
    for (const Caso& c : casi) {
        const StaffeVolta s = RegolaStaffe(c.hm, 3, 2, c.Ast, c.fi, c.Lz, 6, c.passo_min);
        EXPECT_EQ(s.Testo, c.testo) << c.hm << " " << c.Ast;
        EXPECT_EQ(s.PassoLimitato, c.limitato);
    }
    // 20 cm²/m: ø6 2.8, ø8 5.03 → 5 cm accepted.
    EXPECT_EQ(RegolaStaffe(60, 3, 2, 20, 26, 0, 6, 5).Testo, "\u00F88/5 cm");
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The steel walk as the run's rule states it, step by step over the fixed-layer stresses: 0.01 cm²
// to the lower layer first; on in the direction that lowered σc while it does not rise; the first
// step that raises it is the result; a step out of the total or of the cracked state ends the walk
// where it stands. The search must end at the same step (areas to 1e-6 cm², the rounding of the
// step counts) however it gets there.
TensioniVolta Camminata(const SezioneVolta& s) {
    const TensioniVolta t = TensioniSezione(s, true);
    if (t.Stato != "PARZ") return t;
    const double At = s.As + s.As1;
    const auto prova = [&](double As) {
        SezioneVolta p = s;
        p.As = As;
        p.As1 = At - As;
        return TensioniSezione(p, true);
    };
    const TensioniVolta primo = prova(s.As + 0.01);
    if (primo.Stato != "PARZ" || s.As + 0.01 > At) return t;
    if (primo.SigmaC == t.SigmaC) return primo;
    const double verso = primo.SigmaC < t.SigmaC ? 0.01 : -0.01;
    TensioniVolta corrente = verso > 0 ? primo : t;
    for (long k = verso > 0 ? 2 : 1;; ++k) {
        const double As = s.As + k * verso;
        if (As < 0 || As > At) return corrente;
        const TensioniVolta nuovo = prova(As);
        if (nuovo.Stato != "PARZ") return corrente;
        if (nuovo.SigmaC > corrente.SigmaC) return nuovo;
        corrente = nuovo;
    }
}

TEST(VoltaSezione, RicercaDelFerroFinisceDoveLaCamminata) {
    // Sections of the ridge and the gable (25 wide, cover 3, n 15): walks up and down, short and
    // of tens of thousands of steps, to the total's end and to a least σc inside it.
    const SezioneVolta casi[] = {
        {25, 50, 3, 2e6, 30000, 6, 10, 15},      {25, 40, 3, 1.2e6, 9375, 4.5, 0, 15},
        {25, 40, 3, 1.2e6, 9375, 0, 4.5, 15},    {25, 120, 3, 4e7, 2e5, 40, 25, 15},
        {25, 300, 3, 2e8, 3e6, 180, 220, 15},    {25, 60, 3, 5e6, 1e5, 1, 300, 15},
        {25, 80, 3, -6e6, 5e4, 12, 3, 15},       {30, 70, 3, 9e6, -2e4, 20, 20, 10},
        {25, 300, 3, 9e8, 1e7, 900, 100, 15},
    };
    for (const SezioneVolta& s : casi) {
        const TensioniVolta atteso = Camminata(s), t = TensioniSezione(s, false);
        EXPECT_EQ(t.Stato, atteso.Stato) << s.h << " " << s.M;
        EXPECT_NEAR(t.As, atteso.As, 1e-6) << s.h << " " << s.M;
        EXPECT_NEAR(t.As1, atteso.As1, 1e-6) << s.h << " " << s.M;
        EXPECT_NEAR(t.SigmaC, atteso.SigmaC, 1e-9 * std::max(1.0, atteso.SigmaC)) << s.h << " " << s.M;
        EXPECT_NEAR(t.SigmaS, atteso.SigmaS, 1e-9 * std::max(1.0, atteso.SigmaS)) << s.h << " " << s.M;
    }
}

}  // namespace
}  // namespace dunor
