// The limit load of the wall's strip foundation against EN 1997-1:2004 Annex D (bearing
// factors N_q, N_c, N_γ; load inclination with m = 2 for a strip; undrained i_c), the kinematic
// factor of the width term after Paolucci and Pecker (1997), and hand computations of the strip
// with its depth factor, written out in each case.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "modules/retaining_wall/analysis/carico_limite.h"

namespace dunor {
namespace {

constexpr double kGradi = std::numbers::pi / 180;
const double kPhi30 = 30 * kGradi;
// EN 1997-1 Annex D at φ = 30°.
constexpr double kNq30 = 18.401, kNc30 = 30.140, kNg30 = 20.093;

DatiCaricoLimite Fondazione(double B, double D) {
    DatiCaricoLimite d;
    d.LarghezzaFondazione = B;
    d.ProfonditaPosa = D;
    d.PesoSpecifico = 1800;
    d.PesoSaturo = 2000;
    d.AttritoFondazioneCorrente = 24 * kGradi;
    return d;
}

TEST(CaricoLimiteMuro, BearingFactorsMatchAnnexD) {
    const FattoriPortanza n = FattoriPortanzaMuro(kPhi30);
    EXPECT_NEAR(n.Nq, kNq30, 5e-4);
    EXPECT_NEAR(n.Nc, kNc30, 5e-4);
    EXPECT_NEAR(n.Ng, kNg30, 5e-4);
}

// Pins the strip: with B'/L taken on a 1 m length the shape factors made s_q 2.5, s_γ 0.1
// (B' 300) and a negative width term for B' 400, a third of the strip's capacity.
TEST(CaricoLimiteMuro, CentredVerticalLoadOnAStripHandComputed) {
    struct Caso {
        double B, D, c, atteso;  // atteso: hand computation below [daN/cm²]
    };
    // q = ½γB'N_γ + c N_c d_c + γD N_q d_q, k = D/B', d_q = 1 + 2 tanφ (1 − sinφ)² k,
    // d_c = d_q + (d_q − 1)/(N_c tanφ), s = 1 for a strip.
    //  B' 300, D 30:  0.27·20.093 + 0.054·18.401·1.028868                     = 6.447
    //  B' 400, D 100: 0.36·20.093 + 0.18·18.401·1.072169                      = 10.785
    //  B' 300, D 30, c' 0.1: 6.447 + 0.1·30.140·(1.028868 + 0.028868/17.4013) = 9.553
    const Caso casi[] = {{300, 30, 0, 6.4475}, {400, 100, 0, 10.7847}, {300, 30, 0.1, 9.5535}};
    for (const Caso& k : casi) {
        DatiCaricoLimite d = Fondazione(k.B, k.D);
        d.Coesione = k.c;
        const CaricoLimiteComb r = CalcolaCaricoLimite(d, kPhi30, 0, 30000, 0, 3);
        ASSERT_TRUE(r.Calcolato);
        EXPECT_NEAR(r.CaricoLimite, k.atteso, 2e-3) << "B " << k.B << " D " << k.D;
        EXPECT_DOUBLE_EQ(r.S.q, 1);
        EXPECT_DOUBLE_EQ(r.S.g, 1);
        EXPECT_NEAR(r.S.c, 1, 1e-12);
        EXPECT_DOUBLE_EQ(r.ScU, 1);
    }
}

TEST(CaricoLimiteMuro, EccentricityReducesTheWidthAndDepthRatioTurnsToAtanAboveOne) {
    const DatiCaricoLimite d = Fondazione(300, 100);
    // M/N = 0.5 m: B' = 300 − 100 = 200.
    const CaricoLimiteComb r = CalcolaCaricoLimite(d, kPhi30, 10000, 20000, 0, 3);
    EXPECT_DOUBLE_EQ(r.EccentricitaBase, 0.5);
    EXPECT_DOUBLE_EQ(r.BaseRidotta, 200);
    EXPECT_DOUBLE_EQ(CoefficienteProfondita(100, 100), 1.0);
    EXPECT_NEAR(CoefficienteProfondita(100.0001, 100), std::numbers::pi / 4, 1e-5);
    // The resultant at the edge leaves no width: the combination is skipped.
    EXPECT_FALSE(CalcolaCaricoLimite(d, kPhi30, 30000, 20000, 0, 3).Calcolato);
}

// Pins the inclination of a base that slides: at H above N tanφ_f + A'c' the three factors
// were 1, the capacity of a vertical load.
TEST(CaricoLimiteMuro, LoadInclinationAppliesEvenWhenTheBaseSlides) {
    const DatiCaricoLimite d = Fondazione(300, 30);
    // N tan 24° = 8904 < H = 9000. Annex D: t = 1 − H/N = 0.55.
    const CaricoLimiteComb r = CalcolaCaricoLimite(d, kPhi30, 0, 20000, 9000, 3);
    const double iq = 0.55 * 0.55, ig = 0.55 * 0.55 * 0.55;
    EXPECT_NEAR(r.I.q, 0.3025, 1e-12);
    EXPECT_NEAR(r.I.g, 0.166375, 1e-12);
    EXPECT_NEAR(r.I.c, iq - (1 - iq) / (kNc30 * std::tan(kPhi30)), 1e-4);
    const double dq = 1 + 2 * std::tan(kPhi30) * 0.25 * 0.1;
    EXPECT_NEAR(r.CaricoLimite, 0.27 * kNg30 * ig + 0.054 * kNq30 * dq * iq, 1e-3);
    // A horizontal load above the vertical one leaves t = 0, never a negative base.
    const CaricoLimiteComb oltre = CalcolaCaricoLimite(d, kPhi30, 0, 20000, 25000, 3);
    EXPECT_DOUBLE_EQ(oltre.I.q, 0);
    EXPECT_DOUBLE_EQ(oltre.I.g, 0);
    EXPECT_GE(oltre.CaricoLimite, 0);
}

TEST(CaricoLimiteMuro, BasementWallTakesTheFullWidthAndNoInclination) {
    DatiCaricoLimite d = Fondazione(300, 30);
    d.Cantina = true;
    const CaricoLimiteComb r = CalcolaCaricoLimite(d, kPhi30, 12000, 20000, 9000, 3);
    EXPECT_DOUBLE_EQ(r.EccentricitaBase, 0);
    EXPECT_DOUBLE_EQ(r.BaseRidotta, 300);
    EXPECT_DOUBLE_EQ(r.I.q, 1);
    EXPECT_DOUBLE_EQ(r.I.g, 1);
    EXPECT_DOUBLE_EQ(r.I.c, 1);
    EXPECT_NEAR(r.CaricoLimite, 6.4475, 2e-3);
}

// Pins the undrained inclination: 1 − H/(N + A'c_u) gave 0.9629 where Annex D's
// 1 − H/(A'c_u) gives 0.9082; beyond A'c_u the radicand is 0 and the run goes on.
TEST(CaricoLimiteMuro, UndrainedInclinationAndMissingUndrainedCohesion) {
    DatiCaricoLimite d = Fondazione(300, 30);
    d.Drenato = false;
    d.CoesioneNonDrenata = 0.5;  // A'c_u = 300·100·0.5 = 15000
    CaricoLimiteComb r = CalcolaCaricoLimite(d, kPhi30, 0, 20000, 5000, 3);
    EXPECT_NEAR(r.IcU, 0.5 * (1 + std::sqrt(1 - 5000.0 / 15000)), 1e-12);
    EXPECT_NEAR(r.IcU, 0.9082, 1e-4);
    EXPECT_FALSE(r.InclinazioneOltreLimite);
    EXPECT_TRUE(r.Messaggi.empty());
    // q = γD + c_u (π + 2) d_c i_c, d_c = 1 + 0.4·0.1.
    EXPECT_NEAR(r.CaricoLimite,
                1800e-6 * 30 + 0.5 * (std::numbers::pi + 2) * 1.04 * r.IcU, 1e-9);

    r = CalcolaCaricoLimite(d, kPhi30, 0, 20000, 16000, 5);
    EXPECT_DOUBLE_EQ(r.IcU, 0.5);
    EXPECT_TRUE(r.InclinazioneOltreLimite);
    ASSERT_EQ(r.Messaggi.size(), 1u);
    EXPECT_NE(r.Messaggi[0].find("Combinazione 5"), std::string::npos);
    EXPECT_TRUE(std::isfinite(r.CaricoLimite));

    d.CoesioneNonDrenata = 0;
    r = CalcolaCaricoLimite(d, kPhi30, 0, 20000, 5000, 3);
    ASSERT_TRUE(r.Calcolato);
    ASSERT_FALSE(r.Messaggi.empty());
    EXPECT_EQ(r.Messaggi[0], "Inserire il valore della resistenza a taglio non drenata (Cu)");
    EXPECT_NEAR(r.CaricoLimite, 1800e-6 * 30, 1e-12);
}

// Pins the kinematic factor: (1 − k_h tanφ)^0.35 gave 0.9794 for (1 − k_h/tanφ)^0.35 = 0.9356.
TEST(CaricoLimiteMuro, SeismicWidthFactorOnlyInSeismicCombinations) {
    const double atteso = std::pow(1 - 0.1 / std::tan(kPhi30), 0.35);
    EXPECT_NEAR(atteso, 0.9356, 1e-4);
    for (int a = 0; a <= 7; ++a) {
        const FattoriTerna z = FattoriSismiciMuro(kPhi30, 0.1, a);
        EXPECT_NEAR(z.g, a > 3 ? atteso : 1.0, 1e-12) << a;
        EXPECT_DOUBLE_EQ(z.q, 1);
        EXPECT_DOUBLE_EQ(z.c, 1);
    }
    EXPECT_DOUBLE_EQ(FattoriSismiciMuro(kPhi30, 0.7, 5).g, 0);  // k_h above tanφ
}

// Pins the effective overburden: with water above the base the width term was buoyant but the
// overburden kept γ₁·D.
TEST(CaricoLimiteMuro, WaterTableUnitWeights) {
    struct Caso {
        bool falda;
        double hw;          // water above the base [cm], negative below
        double gamma2, sovraccarico;  // [daN/m³], [daN/cm²]
    };
    // D 100, γ₁ 1800, γ_sat 2000 (γ' 1000), B' 300.
    const Caso casi[] = {
        {false, 50, 1800, 0.18},
        {true, 50, 1000, (1800 * 50 + 1000 * 50) * 1e-6},  // 0.14
        {true, 150, 1000, 1000 * 100 * 1e-6},              // water over the ground
        {true, 0, 1000, 0.18},                             // at the base: below, d_w < D
        {true, -50, 1000, 0.18},
        {true, -250, 1000 + 250.0 / 300 * 800, 0.18},      // D ≤ d_w ≤ D + B'
        {true, -500, 1800, 0.18},
    };
    for (const Caso& k : casi) {
        DatiCaricoLimite d = Fondazione(300, 100);
        d.Falda = k.falda;
        d.AltezzaFaldaBase = k.hw;
        const PesiFalda p = PesiFaldaMuro(d, 300);
        EXPECT_NEAR(p.Gamma2, k.gamma2, 1e-9) << k.hw;
        EXPECT_NEAR(p.Sovraccarico, k.sovraccarico, 1e-12) << k.hw;
    }
}

TEST(CaricoLimiteMuro, SlopingGroundSteeperThanFrictionGivesZeroWithItsMessage) {
    DatiCaricoLimite d = Fondazione(300, 30);
    d.InclinazioneTerrenoValle = 35 * kGradi;
    const CaricoLimiteComb r = CalcolaCaricoLimite(d, kPhi30, 0, 20000, 0, 3);
    EXPECT_TRUE(r.Calcolato);
    EXPECT_DOUBLE_EQ(r.CaricoLimite, 0);
    ASSERT_EQ(r.Messaggi.size(), 1u);
    EXPECT_EQ(r.Messaggi[0], "Inclinazione del terreno a valle\nmaggiore dell'angolo di attrito.");
    // A drained run on a layer without friction: a message, no number from a division by 0.
    d.InclinazioneTerrenoValle = 0;
    const CaricoLimiteComb zero = CalcolaCaricoLimite(d, 0, 0, 20000, 0, 3);
    EXPECT_DOUBLE_EQ(zero.CaricoLimite, 0);
    EXPECT_EQ(zero.Messaggi.size(), 1u);
}

}  // namespace
}  // namespace dunor
