// The allowable-stress stresses of a rectangle with two bar layers under N and M, against the
// closed forms of the cracked rectangle in bending (b x²/2 = n As (d − x)), the homogenised
// section under a centred force, and the equilibrium of the stresses found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/service/tensioni_presso_flessione.h"

namespace dunor {
namespace {

TEST(TensioniPressoFlessione, FlessioneSempliceComeLaSezioneFessurata) {
    // 30 × 50, c 3, d 47, n 15, 10 cm² below, M 10000 kg m: the cracked rectangle of any
    // reinforced-concrete text: b x²/2 = n As (d − x), σs = M / (As (d − x/3)),
    // σc = 2 M / (b x (d − x/3)).
    const SezionePressoFlessa s{30, 50, 10, 0, 3, 15};
    const double b = 30, d = 47, n = 15, As = 10, M = 1e6;
    const double x = (-n * As + std::sqrt(n * As * n * As + 2 * b * n * As * d)) / b;
    for (double segno : {1.0, -1.0}) {
        const SezionePressoFlessa t = segno > 0 ? s : SezionePressoFlessa{30, 50, 0, 10, 3, 15};
        const TensioniPressoFlessione r = TensioniPressoFlessioneRett(t, 0, segno * M / 100);
        ASSERT_TRUE(r.Valido);
        EXPECT_NEAR(r.x, x, 1e-6);
        EXPECT_NEAR(r.SigmaSTesa, M / (As * (d - x / 3)), 1e-3);
        EXPECT_NEAR(r.SigmaC, 2 * M / (b * x * (d - x / 3)), 1e-4);
        EXPECT_FALSE(r.TuttaCompressa);
    }
}

TEST(TensioniPressoFlessione, CompressioneCentrataEFessurataInEquilibrio) {
    // A centred force on the symmetric section: σ = N / (b h + n As) everywhere.
    const SezionePressoFlessa s{30, 40, 6, 6, 3, 15};
    const TensioniPressoFlessione c = TensioniPressoFlessioneRett(s, 50000, 0);
    ASSERT_TRUE(c.Valido);
    EXPECT_TRUE(c.TuttaCompressa);
    EXPECT_NEAR(c.SigmaC, 50000 / (1200 + 15 * 12.0), 1e-9);
    EXPECT_NEAR(c.SigmaSCompressa, 15 * c.SigmaC, 1e-9);
    // Eccentric loads: the stresses found, integrated again here, give back N and M about
    // mid-height, whichever side cracks (and a tension the bars take alone).
    struct Caso {
        double N, M;
    } casi[] = {{20000, 4000}, {20000, -4000}, {5000, 8000}, {80000, 2000}, {-5000, 500}, {-8000, 300}};
    for (const Caso& k : casi) {
        const TensioniPressoFlessione r = TensioniPressoFlessioneRett(s, k.N, k.M);
        ASSERT_TRUE(r.Valido) << k.N << " " << k.M;
        // σ(y) = σc (x − y) / x from the compressed face; the bars from the steel stresses.
        const double h = 40, d = 37, c1 = 3, n = 15;
        const double kk = r.x > 0 ? r.SigmaC / r.x : (r.SigmaSTesa / n) / (d - r.x);
        double N = 0, M = 0;
        const int passi = 40000;
        for (int i = 0; i < passi; ++i) {
            const double y = (i + 0.5) * h / passi;
            const double sig = std::max(kk * (r.x - y), 0.0);
            N += sig * 30 * h / passi;
            M += sig * 30 * h / passi * (h / 2 - y);
        }
        for (const auto& [A, y] : {std::pair{6.0, c1}, std::pair{6.0, d}}) {
            const double sig = n * kk * (r.x - y);
            N += sig * A;
            M += sig * A * (h / 2 - y);
        }
        const double segno = k.M < 0 ? -1 : 1;
        EXPECT_NEAR(N, k.N, 1e-3 * std::abs(k.N) + 1) << k.N << " " << k.M;
        EXPECT_NEAR(segno * M / 100, k.M, 1e-3 * std::abs(k.M) + 1) << k.N << " " << k.M;
    }
    // A centred tension: the bars alone, N / As.
    const TensioniPressoFlessione t = TensioniPressoFlessioneRett(s, -8000, 0);
    ASSERT_TRUE(t.Valido);
    EXPECT_NEAR(t.SigmaSTesa, 8000 / 12.0, 1e-9);
    EXPECT_EQ(t.SigmaC, 0);
    EXPECT_FALSE(TensioniPressoFlessioneRett(SezionePressoFlessa{0, 40, 6, 6, 3, 15}, 1000, 100).Valido);
    EXPECT_FALSE(TensioniPressoFlessioneRett(SezionePressoFlessa{30, 40, 0, 0, 3, 15}, -1000, 0).Valido);
}

TEST(TensioniPressoFlessione, CompressaConUnSoloStratoLaFacciaPiuCompressa) {
    // 47 × 51, one layer of 26 cm² 3 cm above the bottom, N 8054 kg, a small hogging moment: the
    // layer draws the homogenised centroid down, so the top face is the more compressed one.
    // Homogenised section written here: A, yG from the top, I about yG, σ(y) = N/A + M′(yG − y)/I.
    const double b = 47.08, h = 50.91, As = 25.95, c = 3, n = 15, N = 8054, M = -5.98;  // M in kg m
    const double d = h - c, A = b * h + n * As, yG = (b * h * h / 2 + n * As * d) / A;
    const double I = b * h * h * h / 12 + b * h * (h / 2 - yG) * (h / 2 - yG) + n * As * (d - yG) * (d - yG);
    const double Mg = 100 * M + N * (yG - h / 2);
    const auto sigma = [&](double y) { return N / A + Mg * (yG - y) / I; };
    ASSERT_GT(sigma(0), sigma(h));
    ASSERT_GT(sigma(h), 0);
    const TensioniPressoFlessione r = TensioniPressoFlessioneRett(SezionePressoFlessa{b, h, As, 0, c, n}, N, M);
    ASSERT_TRUE(r.Valido);
    EXPECT_TRUE(r.TuttaCompressa);
    EXPECT_NEAR(r.SigmaC, sigma(0), 1e-9);
    // The steel where the bars are, not at the empty upper layer.
    EXPECT_NEAR(r.SigmaSCompressa, n * sigma(d), 1e-9);
    // The neutral axis beyond the bottom face, measured from the top.
    EXPECT_NEAR(sigma(r.x), 0, 1e-9);
    EXPECT_GT(r.x, h);
}

}  // namespace
}  // namespace dunor
