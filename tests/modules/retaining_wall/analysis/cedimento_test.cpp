// The settlement of the wall's strip against the test's own integration: the vertical stress
// of Flamant's line load, Δσ = 2 p z³ / (π (x² + z²)²) (Boussinesq's half-space, see Poulos and
// Davis, Elastic Solutions for Soil and Rock Mechanics, 1974, 2.2), summed over the width by
// Simpson's rule under the centre line, and the oedometric compression Δσ·Δz/E of 50 cm
// sub-layers until Δσ ≤ 0.2·σ_v.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "modules/retaining_wall/analysis/cedimento.h"

namespace dunor {
namespace {

// Stress under the centre of a strip of width B loaded by q, at depth z: Simpson over the
// line loads q·dx from −B/2 to B/2.
double StrisciaIntegrata(double q, double B, double z) {
    constexpr int n = 2000;
    const double h = B / n;
    double somma = 0;
    for (int i = 0; i <= n; ++i) {
        const double x = -B / 2 + i * h;
        const double f = 2 * q * z * z * z / (std::numbers::pi * std::pow(x * x + z * z, 2));
        somma += f * (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2));
    }
    return somma * h / 3;
}

DatiCedimento Muro(double Nk) {
    DatiCedimento d;
    d.NormaleBaseSLE = Nk;
    d.LarghezzaFondazione = 300;
    d.ProfonditaPosa = 100;
    d.AltezzaMuro = 300;
    d.AltezzaFondValle = 50;
    return d;
}

TEST(CedimentoMuro, StripStressUnderTheCentre) {
    // B 300, z 25: the strip's 0.998 q (the corner of a 1 m piece gave 0.081 q).
    EXPECT_NEAR(IncrementoTensioneStriscia(1, 300, 25), 0.998, 5e-4);
    for (double z : {5.0, 25.0, 150.0, 600.0, 3000.0})
        EXPECT_NEAR(IncrementoTensioneStriscia(0.82, 300, z), StrisciaIntegrata(0.82, 300, z),
                    1e-7)
            << z;
}

// Pins the strip: over the corner of a 1 m rectangle with the arctangent's branch lost the
// settlement was 0.334 cm over 6 sub-layers; the continuous wall settles 3.219 cm over 14.
TEST(CedimentoMuro, OneLayerAgainstTheIntegratedStrip) {
    DatiCedimento d = Muro(30000);
    d.Strati = {{1000, 1800, 100}};  // the last layer: unbounded whatever its thickness
    const RisultatiCedimento r = Cedimento(d);
    ASSERT_TRUE(r.Calcolato);

    const double sigma0 = 1800e-6 * 100;
    const double q = 30000 / (300.0 * 100) - sigma0;
    double totale = 0;
    int j = 0;
    for (double zm = 25;; zm += 50) {
        ++j;
        const double ds = StrisciaIntegrata(q, 300, zm);
        totale += ds * 50 / 100;
        ASSERT_LE(j, r.NumSottostrati);
        const StratoCedimento& s = r.StratiCedimento[static_cast<std::size_t>(j)];
        EXPECT_DOUBLE_EQ(s.Spessore, 50);
        EXPECT_DOUBLE_EQ(s.Profondita, zm);
        EXPECT_NEAR(s.IncrementoTensione, ds, 1e-7);
        if (ds <= 0.2 * 1800e-6 * zm) break;
    }
    EXPECT_EQ(r.NumSottostrati, j);
    EXPECT_EQ(j, 14);
    EXPECT_NEAR(r.CedimentoTotale, totale, 1e-6);
    EXPECT_NEAR(r.CedimentoTotale, 3.219, 5e-4);
    EXPECT_DOUBLE_EQ(r.StratiCedimento[0].TensioneGeostatica, sigma0);
    EXPECT_EQ(r.StratiCedimento.size(), 15u);
}

TEST(CedimentoMuro, LayerBottomSplitsTheSubLayerAndTheNextLayerTakesItsOwnValues) {
    DatiCedimento d = Muro(30000);
    // Base 350 cm below the top; layer 2 ends 80 cm below the base.
    d.Strati = {{200, 1700, 80}, {230, 1800, 100}, {500, 1900, 200}};
    const RisultatiCedimento r = Cedimento(d);
    ASSERT_TRUE(r.Calcolato);
    ASSERT_GE(r.NumSottostrati, 4);
    const auto& t = r.StratiCedimento;
    const double q = 1.0 - 1800e-6 * 100;  // the founding layer's γ for the excavation
    struct Atteso {
        double dz, zm, gamma, E;
    };
    const Atteso attesi[] = {{50, 25, 1800, 100}, {30, 65, 1800, 100}, {50, 105, 1900, 200},
                             {50, 155, 1900, 200}};
    for (std::size_t i = 0; i < 4; ++i) {
        const Atteso& a = attesi[i];
        EXPECT_DOUBLE_EQ(t[i + 1].Spessore, a.dz) << i;
        EXPECT_DOUBLE_EQ(t[i + 1].Profondita, a.zm) << i;
        EXPECT_DOUBLE_EQ(t[i + 1].TensioneGeostatica, a.gamma * 1e-6 * a.zm) << i;
        EXPECT_DOUBLE_EQ(t[i + 1].Modulo, a.E) << i;
        EXPECT_NEAR(t[i + 1].Cedimento, StrisciaIntegrata(q, 300, a.zm) * a.dz / a.E, 1e-8) << i;
    }
}

TEST(CedimentoMuro, NoNetLoadStopsAtOnceAndWeightlessSoilStopsAtTheWorkingBottom) {
    DatiCedimento d = Muro(3000);  // 0.1 daN/cm² against 0.18 excavated
    d.Strati = {{1000, 1800, 100}};
    RisultatiCedimento r = Cedimento(d);
    EXPECT_EQ(r.NumSottostrati, 1);
    EXPECT_LT(r.CedimentoTotale, 0);

    // σ_v = 0 never stops the stress test: the 9000 cm working last layer does.
    d = Muro(30000);
    d.Strati = {{400, 0, 100}};
    r = Cedimento(d);
    ASSERT_TRUE(r.Calcolato);
    EXPECT_EQ(r.NumSottostrati, 173);  // (9000 − 350) / 50 below the base
    EXPECT_EQ(r.StratiCedimento.size(), 174u);
    double somma = 0;
    for (const StratoCedimento& s : r.StratiCedimento) somma += s.Spessore;
    EXPECT_NEAR(somma, 9000 - 350, 1e-6);
}

}  // namespace
}  // namespace dunor
