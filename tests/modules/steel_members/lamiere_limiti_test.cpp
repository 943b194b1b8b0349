// Profiled sheets: the geometric limits, χd of distortional buckling and the upper-flange
// stiffener of EN 1993-1-3 5.5.3.4.2, its second moment summed here from thin fibres.
#include "modules/steel_members/lamiere_limiti.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dunor::acciaio {
namespace {

DatiLamiera Lamiera() {
    DatiLamiera d;
    d.t = 0.1;
    d.h = 5;
    d.p = 30;
    d.bf1 = 8;
    d.bf2 = 12;
    d.nf = 1;
    d.bs = 2;
    d.bs0 = 1;
    d.hs = 0.5;
    d.E = 2.1e6;
    d.fy = 3500;
    return d;
}

TEST(LamiereLimiti, DistortionalReductionOverItsThreeRanges) {
    struct {
        double ld, chi;
    } casi[] = {{0.3, 1}, {0.65, 1}, {1.0, 1.47 - 0.723}, {1.38, 0.66 / 1.38}, {2.0, 0.33}};
    for (const auto& c : casi) EXPECT_NEAR(ChiDistorsione(c.ld), c.chi, 1e-12) << c.ld;
}

TEST(LamiereLimiti, WarningsOnlyStrictlyBeyondTheLimits) {
    const std::vector<std::string> nomi = {"flangia_inf", "irrig_sup", "anima", "irrig_sup"};
    auto d = Lamiera();
    EXPECT_TRUE(LimitiLamiera(d, nomi).empty());
    d.hs = 6;  // c/t = 60 exactly: no warning
    EXPECT_TRUE(LimitiLamiera(d, nomi).empty());
    d.hs = 6.1;  // once per stiffener side
    auto a = LimitiLamiera(d, nomi);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0], "Limite rapporto irrigidimento-spessore superato.\n c/t = 61 > 60");
    d = Lamiera();
    d.bf2 = 50.1;
    d.p = 80;
    a = LimitiLamiera(d, nomi);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0], "Limite rapporto lunghezza-spessore superato.\n b/t = 501 > 500");
    // h/t above 500·sin φ, φ = atan(2h/(p − bf2 − bf1)) = atan(10/10) = 45°.
    d = Lamiera();
    d.t = 0.014;  // h/t = 357.1 > 353.6
    a = LimitiLamiera(d, {});
    ASSERT_EQ(a.size(), 2u);  // the flange flat is beyond b/t = 500 too
    EXPECT_EQ(a[1].rfind("Limite rapporto lunghezza", 0), 0u);
    EXPECT_EQ(a[0].rfind("Limite rapporto altezza-spessore superato.\n h/t = 357 > 500·sin(45", 0), 0u) << a[0];
    d.t = 5 / (500 * std::sin(std::atan(1.0))) * 1.0001;  // just within
    a = LimitiLamiera(d, {});
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].rfind("Limite rapporto lunghezza", 0), 0u);
}

TEST(LamiereLimiti, OneUpperFlangeStiffenerAgainstFibreSum) {
    const auto d = Lamiera();
    const double bp = 5, beffp = 3, sw = 10, t = d.t;
    // Second moment of the stiffener with 15t strips, summed from fibres about their centroid.
    double A = 0, S = 0, J = 0;
    auto fibra = [&](double a, double y, double j0) {
        A += a;
        S += a * y;
        J += a * y * y + j0;
    };
    fibra(2 * 15 * t * t, 0, 2 * 15 * t * t * t * t / 12);
    fibra(d.bs0 * t, d.hs, d.bs0 * t * t * t / 12);
    const double Ls = std::hypot(d.hs, (d.bs - d.bs0) / 2);
    const int n = 4000;
    for (int i = 0; i < n; ++i) fibra(2 * t * Ls / n, d.hs * (i + 0.5) / n, 0);
    const double Is = J - S * S / A;
    const auto r = RiduzioneIrrigAlaSup(d, bp, beffp, sw);
    EXPECT_NEAR(r.Is, Is, 1e-5 * Is);
    const double As = 2 * t * Ls + t * (d.bs0 + beffp);
    EXPECT_NEAR(r.As, As, 1e-12);
    // EN 1993-1-3 (5.10), (5.13), (5.15).
    const double bsd = 2 * Ls + d.bs0, bd = 2 * bp + bsd;
    const double lb = 3.07 * std::pow(Is * bp * bp * (2 * bp + 3 * bsd) / (t * t * t), 0.25);
    const double kw0 = std::sqrt((sw + 2 * bd) / (sw + 0.5 * bd));
    const double q = lb / sw, kw = q >= 2 ? kw0 : kw0 - (kw0 - 1) * (2 * q - q * q);
    const double scr = 4.2 * kw * d.E / As * std::sqrt(Is * t * t * t / (4 * bp * bp * (2 * bp + 3 * bsd)));
    EXPECT_NEAR(r.SigmaCr, scr, 1e-4 * scr);
    EXPECT_NEAR(r.TRid, ChiDistorsione(std::sqrt(d.fy / scr)) * t, 1e-6);
    EXPECT_LT(r.TRid, t);
    // Without stiffeners the thickness stays.
    auto s = d;
    s.nf = 0;
    EXPECT_EQ(RiduzioneIrrigAlaSup(s, bp, beffp, sw).TRid, t);
}

}  // namespace
}  // namespace dunor::acciaio
