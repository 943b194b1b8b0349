#include "common/stairs/carichi_scala.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace dunor {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(AngoloRampaScala, DallaPendenzaConICasiLimite) {
    struct Caso {
        double dislivello, luce, atteso;
    };
    const Caso casi[] = {
        {170, 300, std::atan(170.0 / 300.0)},
        {-170, 300, -std::atan(170.0 / 300.0)},
        {170, 0, kPi / 2},
        {-170, 0, -kPi / 2},
        {0, 300, 0.000001},
        {0, 0, 0.000001},  // no difference wins over no span
    };
    for (const Caso& c : casi)
        EXPECT_NEAR(AngoloRampa(c.dislivello, c.luce), c.atteso, 1e-12) << c.dislivello << " / " << c.luce;
}

TEST(TravettiScala, LarghezzaDivisaFraTravettiEPignatte) {
    // 120 / 40: three joists and two blocks, b_w = (120 - 80) / 3.
    TravettiScala t = GeometriaTravetti(120, 40);
    ASSERT_TRUE(t.calcolati);
    EXPECT_EQ(t.numero, 3);
    EXPECT_NEAR(t.larghezza, 40.0 / 3, 1e-12);
    EXPECT_NEAR(t.interasse, 40 + 40.0 / 3, 1e-12);
    // Blocks wider than the flight: one joist as wide as the flight.
    t = GeometriaTravetti(120, 150);
    EXPECT_EQ(t.numero, 1);
    EXPECT_DOUBLE_EQ(t.larghezza, 120);
    EXPECT_DOUBLE_EQ(t.interasse, 270);
    // The quotient takes whole centimetres: 119.6 counts as 120, 3 joists.
    EXPECT_EQ(GeometriaTravetti(119.6, 40).numero, 3);
    EXPECT_FALSE(GeometriaTravetti(120, 0).calcolati);
    EXPECT_FALSE(GeometriaTravetti(0, 40).calcolati);
    // A count no whole number holds (3·10^55 joists) is none: nothing is cast, nothing computed.
    for (double larghezza : {1.2e57, -1.2e57, 1e11}) EXPECT_FALSE(GeometriaTravetti(larghezza, 40).calcolati) << larghezza;
    EXPECT_EQ(GeometriaTravetti(8e10, 40).numero, 2'000'000'000);
}

SezioneScala Piena(double H, double larghezza) {
    SezioneScala s;
    s.altezza = H;
    s.larghezza = larghezza;
    return s;
}

// Lightened H 20, topping 4, blocks 40 on a width of 120: 3 joists 13.3333 at 53.3333.
SezioneScala Alleggerita() {
    SezioneScala s;
    s.alleggerito = true;
    s.altezza = 20;
    s.spessore_soletta = 4;
    s.larghezza_travetto = 40.0 / 3;
    s.interasse = 40 + 40.0 / 3;
    return s;
}

FinitureScala TutteLeFiniture() {
    FinitureScala f;
    f.massetto = f.intonaco = f.pavimento = true;
    f.spess_massetto = 4, f.ps_massetto = 2000;
    f.spess_intonaco = 1.5, f.ps_intonaco = 1800;
    f.spess_pavimento = 2, f.ps_pavimento = 2000;
    return f;
}

TEST(CarichiScala, SolettaPienaSenzaFiniture) {
    // H 15, flight 300 rising 170 in 10 steps: riser 17, cos a = 300 / sqrt(300² + 170²) = 0.87002.
    // G1 = 2500 * 0.15 / 0.87002 + 2500 * 0.5 * 0.17 = 431.02 + 212.50 = 643.52; landing 2500 * 0.15.
    const GradiniScala g{17, 30, AngoloRampa(170, 300)};
    const CarichiStrato r = CarichiRampa(Piena(15, 120), g, FinitureScala{});
    ASSERT_TRUE(r.calcolato);
    EXPECT_NEAR(r.B, 1.2, 1e-12);
    EXPECT_NEAR(r.soletta_piena, 431.02, 0.01);
    EXPECT_NEAR(r.gradini, 212.5, 1e-9);
    EXPECT_NEAR(r.G1, 643.52, 0.01);
    EXPECT_EQ(r.G2, 0);
    const CarichiStrato p = CarichiPianerottolo(Piena(15, 120), FinitureScala{});
    EXPECT_NEAR(p.G1, 375, 1e-9);
    EXPECT_EQ(p.gradini, 0);
}

TEST(CarichiScala, SolettaAlleggeritaConFiniture) {
    // By hand, per metre of a strip B = 0.53333 m: webs J = 2500 * 16 * 13.333 / 10000 = 53.333,
    // topping S = 2500 * 0.53333 * 0.04 = 53.333, blocks L = 600 * 16 * 0.4 / 100 = 38.400;
    // flight 300 rising 180: cos a = 0.85749, steps 2500 * 0.53333 * 0.09 = 120.
    // G1 = ((J + S + L) / cos a + 120) / B = (169.174 + 120) / 0.53333 = 542.20; landing 145.067 / B = 272.00.
    // G2: screed 2000 * 0.04 / cos a = 93.295, plaster 1800 * 0.015 / cos a = 31.487,
    // floor 2000 * 0.02 + 2000 * 18 * 0.02 / 30 = 64: 188.78; landing 80 + 27 + 40 = 147.
    const double cosa = 300 / std::hypot(300.0, 180.0);
    ASSERT_NEAR(cosa, 0.85749, 1e-5);
    const GradiniScala g{18, 30, AngoloRampa(180, 300)};
    const CarichiStrato r = CarichiRampa(Alleggerita(), g, TutteLeFiniture());
    const double B = (40 + 40.0 / 3) / 100;  // the spacing in metres
    EXPECT_NEAR(r.B, B, 1e-12);
    EXPECT_NEAR(r.travetti, 53.3333 / cosa / B, 1e-3);
    EXPECT_NEAR(r.laterizi, 38.4 / cosa / B, 1e-9);
    EXPECT_NEAR(r.G1, 542.20, 0.005);
    EXPECT_NEAR(r.massetto, 93.295, 0.001);
    EXPECT_NEAR(r.intonaco, 31.487, 0.001);
    EXPECT_NEAR(r.pavimento, 64, 1e-9);
    EXPECT_NEAR(r.G2, 188.78, 0.005);
    const CarichiStrato p = CarichiPianerottolo(Alleggerita(), TutteLeFiniture());
    EXPECT_NEAR(p.G1, 272.00, 0.005);
    EXPECT_NEAR(p.G2, 147.0, 1e-9);
    EXPECT_NEAR(p.massetto + p.intonaco + p.pavimento, 147.0, 1e-9);
}

TEST(CarichiScala, FinitureStrutturaliEntranoInG1) {
    FinitureScala f = TutteLeFiniture();
    f.tipo_carico_finiture = 1;
    const GradiniScala g{18, 30, AngoloRampa(180, 300)};
    const CarichiStrato r = CarichiRampa(Alleggerita(), g, f);
    EXPECT_NEAR(r.G1, 542.20 + 188.78, 0.01);
    EXPECT_EQ(r.G2, 0);
    const CarichiStrato p = CarichiPianerottolo(Alleggerita(), f);
    EXPECT_NEAR(p.G1, 272 + 147, 0.005);
    EXPECT_EQ(p.G2, 0);
}

TEST(CarichiScala, SenzaPedataNienteCarico) {
    const GradiniScala g{0, 0, AngoloRampa(170, 300)};
    EXPECT_FALSE(CarichiRampa(Piena(15, 120), g, TutteLeFiniture()).calcolato);
}

TEST(CarichiScala, RampaConMassettoOrizzontaleEBlocchiASeicento) {
    // The knee-beam stair's flight: b_r 120, s_r 16, cos a 0.8, riser 16:
    // G1 = 2500 * 0.16 / 0.8 + 2500 * 0.08 = 500 + 200 = 700; a screed 4 cm at 2000 laid flat is
    // 80 whatever the slope, the same screed on the inclined slab 80 / 0.8 = 100.
    FinitureScala f;
    f.massetto = true, f.spess_massetto = 4, f.ps_massetto = 2000;
    GradiniScala g{16, 30, std::acos(0.8), false};
    CarichiStrato r = CarichiRampa(Piena(16, 120), g, f);
    EXPECT_NEAR(r.G1, 700, 1e-9);
    EXPECT_NEAR(r.G2, 80, 1e-9);
    g.massetto_inclinato = true;
    EXPECT_NEAR(CarichiRampa(Piena(16, 120), g, f).G2, 100, 1e-9);
    // Its lightened landing H 24, s 4, b_t 10, i_t 50: (50 + 50 + 48) / 0.5 = 296.
    SezioneScala s;
    s.alleggerito = true, s.altezza = 24, s.spessore_soletta = 4, s.larghezza_travetto = 10, s.interasse = 50;
    EXPECT_NEAR(CarichiPianerottolo(s, FinitureScala{}).G1, 296, 1e-9);
    // A solid landing 20 deep is 500 whatever its width.
    EXPECT_NEAR(CarichiPianerottolo(Piena(20, 90), FinitureScala{}).G1, 500, 1e-9);
}

}  // namespace
}  // namespace dunor
