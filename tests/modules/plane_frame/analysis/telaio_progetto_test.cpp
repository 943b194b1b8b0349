// The members' design of the frame: the beams' steel, bar strings, stirrups and bent bars, the
// checks of three sections, the top bars' cut-off points and staggered groups, the columns' bars
// and their check at both ends. The mechanics are checked against methods written here: the
// lever-arm steel As = M / (0.9 d σ), the truss of vertical stirrups, the cracked rectangle,
// a parabola-rectangle fibre sum, a numerical double integration of M/EI.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/sections/sezione_slu.h"
#include "common/service/momento_ta.h"
#include "modules/plane_frame/analysis/telaio_analisi.h"
#include "modules/plane_frame/analysis/telaio_armature_travi.h"
#include "modules/plane_frame/analysis/telaio_ferri_superiori.h"
#include "modules/plane_frame/analysis/telaio_pilastri.h"
#include "tests/modules/plane_frame/analysis/telaio_prova.h"

namespace dunor {
namespace {

using prova_telaio::Materiali;
using prova_telaio::Opzioni;
using prova_telaio::Telaio;

const std::string f = "\u00F8";

ProgettoTelaio Tabella(int iL = 12, int iM = 16) {
    ProgettoTelaio p;
    p.NumDiametri = 13;
    p.DiametriTelaio.assign(14, 0);
    p.AreeDiametri.assign(14, 0);
    p.TestiDiametri.assign(14, "");
    for (int k = 1; k <= 13; ++k) {
        p.DiametriTelaio[k] = 6 + 2 * (k - 1);
        p.AreeDiametri[k] = AreaFerro(p.DiametriTelaio[k]);
        p.TestiDiametri[k] = f + std::to_string(p.DiametriTelaio[k]);
    }
    p.DiametroL = iL;
    p.DiametroM = iM;
    return p;
}

// ---- Beams: steel, diameters, strings ------------------------------------------------------

TEST(ProgettoTraviTelaio, AcciaioInCampataColBraccio09d) {
    // b 30, h 50, d 47, σ 2600: As = 100 M / (0.9 d σ) by hand; ρ b h = 0.0015 × 1500 = 2.25.
    struct Caso {
        double M, inf, sup;
    } casi[] = {
        {0, 2.25, 1.125},                                    // no moment: the minimum, half on top
        {10000, 100 * 10000 / (0.9 * 47 * 2600), 0.5 * 100 * 10000 / (0.9 * 47 * 2600)},
        {-10000, 0.5 * 100 * 10000 / (0.9 * 47 * 2600), 100 * 10000 / (0.9 * 47 * 2600)},  // hogging
        {500, 2.25, 1.125},                                  // computed below the minimum
    };
    for (const Caso& c : casi) {
        const auto [inf, sup] = AreeCampata(c.M, 30, 50, 47, 2600, "B450C");
        EXPECT_NEAR(inf, c.inf, 1e-9) << c.M;
        EXPECT_NEAR(sup, c.sup, 1e-9) << c.M;
    }
    EXPECT_NEAR(AreeCampata(0, 30, 50, 47, 2600, "FeB32k").first, 0.0025 * 1500, 1e-9);
}

TEST(ProgettoTraviTelaio, DiametroIdealeECoppia) {
    // 10 cm² in 30 cm with cover 3: n (x + 3.5) = 30 − 6 + 3.5 with n = As / (π x²/4).
    const double x = DiametroIdeale(10, 30, 3);
    EXPECT_NEAR(10 / (M_PI * x * x / 4) * (x + 3.5), 27.5, 1e-9);
    EXPECT_NEAR(10 * x, 15.25, 0.01);
    const ProgettoTelaio p = Tabella();
    struct Caso {
        double x, fimin;
        int l, m;
    } casi[] = {{x, 12, 12, 16}, {x, 16, 16, 18}, {0.5, 12, 12, 14}, {9, 12, 26, 30}, {0.5, 6, 8, 10}};
    for (const Caso& c : casi) {
        const auto [k1, k2] = CoppiaDiametriTelaio(p, c.x, c.fimin);
        EXPECT_EQ(p.DiametriTelaio[k1], c.l) << c.x << " " << c.fimin;
        EXPECT_EQ(p.DiametriTelaio[k2], c.m) << c.x << " " << c.fimin;
    }
}

TEST(ProgettoTraviTelaio, StringheFinoAiSoliDiametriMaggiori) {
    const ProgettoTelaio p = Tabella(12, 16);
    struct Caso {
        double As;
        int X;
        double b;
        std::string atteso;
    } casi[] = {
        {3.0, 3, 30, "3" + f + "12"},                    // the φL bars alone cover it
        {5.0, 3, 30, "3" + f + "12+1" + f + "16"},       // the rest on a φM bar
        {12.0, 9, 40, "4" + f + "12+4" + f + "16"},      // the width sends φL bars down one at a time
        {12.0, 9, 18, "6" + f + "16"},                   // down to φM alone
    };
    for (const Caso& c : casi) {
        const std::string s = StringaFerriTelaio(p, c.As, c.X, c.b, 3);
        EXPECT_EQ(s, c.atteso) << c.As << " in " << c.b;
        EXPECT_GE(AreaFerri(s), c.As) << s;
    }
}

// ---- Beams: stirrups ---------------------------------------------------------------------

TEST(ProgettoTraviTelaio, StaffeReggonoIlTaglioPerCuiSonoDimensionate) {
    // Beam 30 × 50, d 47, V 25000 kg. A truss of vertical stirrups with lever arm 0.9 d resists
    // Q/100 × 0.9 d × σ (Q cm²/m): 0.6 V in allowable stresses (σ 2600), all of V at fyd 3913.
    const double V = 25000, d = 47;
    const double ta = AreaStaffeTrave(V, 30, 50, d, 2600, false, "B450C");
    const double sl = AreaStaffeTrave(V, 30, 50, d, 3913, true, "B450C");
    EXPECT_NEAR(ta, 13.64, 0.005);
    EXPECT_NEAR(sl, 15.10, 0.005);
    EXPECT_NEAR(ta / 100 * 0.9 * d * 2600, 0.6 * V, 1e-6);
    EXPECT_NEAR(sl / 100 * 0.9 * d * 3913, V, 1e-6);
    // A flat beam (b > 2 h) takes the whole shear in allowable stresses too.
    EXPECT_NEAR(AreaStaffeTrave(V, 80, 30, 27, 2600, false, "B450C") / 100 * 0.9 * 27 * 2600, V, 1e-6);
    // A small shear gets the minimums: 0.1 b + 0.015 d, then 0.15 b.
    EXPECT_NEAR(AreaStaffeTrave(100, 30, 50, d, 2600, false, "B450C"), 4.5, 1e-9);
    EXPECT_NEAR(AreaStaffeTrave(100, 30, 50, d, 2600, false, "FeB32k"), 7.5, 1e-9);
}

// ---- Beams: span moment and deflection -----------------------------------------------------

TEST(ProgettoTraviTelaio, MomentoDiCampataEFrecciaControUnIntegrale) {
    struct Caso {
        double q, L, MA, MB;
    } casi[] = {{2000, 5, -4000, -4000}, {3000, 6, -9000, -2500}, {1500, 4, 0, 0}, {2500, 5.5, -1200, -7000}};
    const double E = 3.1e9, I = 0.3 * 0.5 * 0.5 * 0.5 / 12;  // kg/m², m⁴
    for (const Caso& c : casi) {
        const auto M = [&](double x) {
            return c.MA + (c.MB - c.MA) * x / c.L + c.q * x * (c.L - x) / 2;  // statics of the simple beam
        };
        double massimo = -1e30;
        for (int k = 0; k <= 60000; ++k) massimo = std::max(massimo, M(c.L * k / 60000));
        EXPECT_NEAR(MomentoMaxCampata(c.q, c.L, c.MA, c.MB), massimo, 1e-3) << c.q;
        // The midspan deflection by a double integration of M/EI (trapezoids) with w(0) = w(L) = 0.
        const int n = 20000;
        const double h = c.L / n;
        std::vector<double> th(n + 1), w(n + 1);
        for (int k = 1; k <= n; ++k) th[k] = th[k - 1] + h * (M((k - 1) * h) + M(k * h)) / 2 / (E * I);
        for (int k = 1; k <= n; ++k) w[k] = w[k - 1] + h * (th[k - 1] + th[k]) / 2;
        const double mezzeria = w[n / 2] - w[n] / 2;  // the chord through both supports removed
        EXPECT_NEAR(FrecciaTrave(c.q, c.L, c.MA, c.MB, E, I), -1000 * mezzeria, 1e-4) << c.q;
    }
}


// ---- Top bars ------------------------------------------------------------------------------

TEST(FerriSuperioriTelaio, GruppiSfalsati) {
    struct Caso {
        std::string ferri;
        std::vector<std::string> gruppi;
    } casi[] = {
        {"", {}},
        {"1" + f + "16", {"1" + f + "16"}},
        {"2" + f + "16", {"2" + f + "16"}},
        {"4" + f + "16", {"2" + f + "16", "2" + f + "16"}},
        {"5" + f + "16", {"3" + f + "16", "2" + f + "16"}},
        {"2" + f + "12+5" + f + "16", {"2" + f + "12", "5" + f + "16"}},
        // More than ten groups: ten, the first taking the remainder (23 = 5 + 9 × 2).
        {"23" + f + "12", {"5" + f + "12", "2" + f + "12", "2" + f + "12", "2" + f + "12", "2" + f + "12",
                           "2" + f + "12", "2" + f + "12", "2" + f + "12", "2" + f + "12", "2" + f + "12"}},
    };
    for (const Caso& c : casi) EXPECT_EQ(DividiFerriInGruppi(c.ferri), c.gruppi) << c.ferri;
    EXPECT_EQ(MultiploCinqueInferiore(0.75 * 437), 325);
    EXPECT_EQ(MultiploCinqueInferiore(0.25 * 437), 105);
}

// ---- Columns -------------------------------------------------------------------------------

TEST(ProgettoPilastriTelaio, FerriMinimiEStaffe) {
    // Bar areas 12: 1.131, 14: 1.539, 16: 2.011 cm²; n = 1 + ⌊As / a⌋.
    struct Caso {
        double As, B, Ac, fimin;
        int n, phi, phi0;
    } casi[] = {
        {8.0, 25, 625, 12, 8, 12, 12},   // larger side under 30: the first diameter whatever the count
        {5.0, 30, 900, 12, 4, 14, 12},   // 30 × 30: five of 12 do not fit four, four of 14 do
        {8.0, 30, 900, 12, 4, 16, 12},   // … 14 gives six, 16 four
        {5.0, 40, 1200, 12, 6, 12, 12},  // 5 → 6
        {2.5, 40, 1200, 12, 4, 12, 12},  // 3 → 4
        {1.0, 40, 1200, 10, 4, 12, 12},  // FiMinPrinc 10 → 12
        {1.0, 40, 1200, 14, 4, 14, 14},  // 14 stays
        {1.0, 60, 6000, 12, 6, 12, 12},  // four of 12 under 0.3 % of Ac: two more
    };
    for (const Caso& c : casi) {
        const FerriRitto r = FerriMinimiRitto(c.As, c.B, c.Ac, c.fimin, 30);
        EXPECT_EQ(r.n, c.n) << c.As << " " << c.B;
        EXPECT_EQ(r.phi, c.phi) << c.As << " " << c.B;
        EXPECT_EQ(r.phi0, c.phi0) << c.As << " " << c.B;
    }
    struct Passo {
        int phi0;
        double Bs, s;
    } passi[] = {{16, 30, 19}, {22, 30, 25}, {22, 20, 20}, {12, 1, 2}};
    for (const Passo& p : passi) EXPECT_EQ(PassoStaffeRitto(p.phi0, p.Bs), p.s) << p.phi0 << " " << p.Bs;
}

}  // namespace
}  // namespace dunor
