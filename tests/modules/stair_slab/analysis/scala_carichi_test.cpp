// The stair's automatic loads as the boxes show them, and the geometry every later step reads.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "modules/stair_slab/analysis/scala_carichi.h"
#include "modules/stair_slab/analysis/scala_geometria.h"
#include "tests/modules/stair_slab/analysis/scala_prova.h"

namespace dunor {
namespace {

StatoOpzioniModulo ConFiniture() {
    StatoOpzioniModulo o;
    o.Massetto = o.Intonaco = o.Pavimento = true;
    o.SpessMassetto = 4, o.PSMassetto = 2000;
    o.SpessIntonaco = 1.5, o.PSIntonaco = 1800;
    o.SpessPavimento = 2, o.PSPavimento = 2000;
    return o;
}

TEST(CarichiScalaR, ValoriNelleCaselle) {
    // H 15, flight 300 rising 170 in 10 steps, no finishes: 2500·0.15/0.87002 + 2500·0.085 = 643.52
    // in box 27, 375 in box 28; G2 0.
    DatiScala d = testing::ScalaTipo();
    d.AltezzaSolaio = 15;
    const StatoOpzioniModulo nessuna;
    AnalisiCarichiScala r = AnalisiCarichi(d, "Ramp", nessuna, 2, '.');
    ASSERT_TRUE(r.eseguita);
    EXPECT_EQ(r.casella_g1, kScCaricoG1Rampa);
    EXPECT_EQ(r.testo_g1, "643.5");
    EXPECT_EQ(r.casella_g2, kScCaricoG2Rampa);
    EXPECT_EQ(r.testo_g2, "0.0");
    AnalisiCarichiScala p = AnalisiCarichi(d, "Pian", nessuna, 2, ',');
    EXPECT_EQ(p.casella_g1, kScCaricoG1Pianerottolo);
    EXPECT_EQ(p.testo_g1, "375,0");
    EXPECT_NEAR(p.carichi.B, 1.2, 1e-12);

    // With the finishes as structural load, boxes 43 and 44 show "0.0" and 27, 28 hold them:
    // flight 643.52 + 80/0.87002 + 27/0.87002 + 40 + 2000·17·0.02/30 = 643.52 + 185.65.
    const StatoOpzioniModulo f = ConFiniture();
    r = AnalisiCarichi(d, "Ramp", f, 1, '.');
    EXPECT_EQ(r.testo_g2, "0.0");
    EXPECT_NEAR(r.carichi.G1, 643.52 + 185.65, 0.01);
    p = AnalisiCarichi(d, "Pian", f, 1, '.');
    EXPECT_EQ(p.testo_g1, "522.0");  // 375 + 80 + 27 + 40
    EXPECT_EQ(p.testo_g2, "0.0");

    // No steps: no tread, nothing computed for the flight or the landings; an unknown stretch
    // computes nothing either.
    d.NumGradini = 0;
    d.PedataGradino = 0;
    EXPECT_FALSE(AnalisiCarichi(d, "Ramp", f, 2, '.').eseguita);
    EXPECT_FALSE(AnalisiCarichi(d, "Pian", f, 2, '.').eseguita);
    EXPECT_FALSE(AnalisiCarichi(testing::ScalaTipo(), "Forza", f, 2, '.').eseguita);
}

TEST(CarichiScalaR, SolaioAlleggeritoConBlocchiASeicento) {
    // H 20, top slab 4, blocks 40 on 120, flight 300 rising 180 in 10 steps: by hand (see the
    // shared loads' test) G1 542.20 and 272.00, G2 188.78 and 147.0; the blocks weigh 600 from
    // the first analysis on.
    DatiScala d = testing::ScalaTipo();
    d.SolaioAlleggerito = 1;
    d.AltezzaSolaio = 20;
    d.DislivelloPianerottoli = 180;
    d.AlzataGradino = 18;
    d.LarghezzaTravetto = 40.0 / 3;
    d.InterasseTravetti = 40 + 40.0 / 3;
    const StatoOpzioniModulo f = ConFiniture();
    const AnalisiCarichiScala r = AnalisiCarichi(d, "Ramp", f, 2, '.');
    EXPECT_EQ(r.testo_g1, "542.2");
    EXPECT_EQ(r.testo_g2, "188.8");
    EXPECT_NEAR(r.carichi.laterizi, 38.4 / 0.857493 / 0.533333, 0.001);
    EXPECT_NEAR(r.carichi.B, 0.533333, 1e-6);
    const AnalisiCarichiScala p = AnalisiCarichi(d, "Pian", f, 2, '.');
    EXPECT_EQ(p.testo_g1, "272.0");
    EXPECT_EQ(p.testo_g2, "147.0");
}

// Fault pinned: the cantilevers, the stretches' lengths and the flight angle were set only while
// the preview was ticked, so that with it off a stair of span 540 and a right cantilever of 120
// kept LuceTratti (0, 0, 0). They come from the data alone.
TEST(GeometriaScalaR, DaiSoliDati) {
    DatiScala d = testing::ScalaTipo();
    d.LuceSbalzoDx = 120;
    GeometriaDellaScala g = GeometriaScala(d);
    EXPECT_EQ(g.LuceTratti, (std::array<double, 3>{0, 540, 120}));
    EXPECT_EQ(g.SporgenzaSx, 15) << "no cantilever: half the left beam";
    EXPECT_EQ(g.SporgenzaDx, 120);
    EXPECT_NEAR(g.AngoloRampa, std::atan(170.0 / 300.0), 1e-12);
    EXPECT_NEAR(g.AngoloBisettrice, (std::numbers::pi - g.AngoloRampa) / 2, 1e-12);
    EXPECT_NEAR(g.LarghezzaPignatte, 40, 1e-9);
    d.LuceRampa = 0;
    d.DislivelloPianerottoli = -170;
    EXPECT_NEAR(GeometriaScala(d).AngoloRampa, -std::numbers::pi / 2, 1e-12);
    d.DislivelloPianerottoli = 0;
    EXPECT_EQ(GeometriaScala(d).AngoloRampa, 0.000001);
}

}  // namespace
}  // namespace dunor
