// The stair's stored geometry: overhangs, stretch lengths, the flight angle and the preview's
// square frame.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "modules/stair_knee_beam/analysis/scalag_geometria.h"

namespace dunor {
namespace {

TEST(GeometriaScalaG, SporgenzeTrattiEAngolo) {
    struct Caso {
        double sbalzo, pilastro, dislivello, rampa;
        double sporgenza, angolo;
    };
    const double pi = std::numbers::pi;
    for (const Caso& c : {Caso{0, 30, 170, 300, 15, std::atan(170.0 / 300)}, Caso{15, 30, 0, 300, 15, 1e-6},
                          Caso{50, 30, 100, 0, 50, pi / 2}, Caso{50, 30, -100, 0, 50, -pi / 2}}) {
        DatiScalaG d;
        d.LuceSbalzoSx = c.sbalzo;
        d.LuceSbalzoDx = 20;
        d.LarghezzaPilastroSx = c.pilastro;
        d.LarghezzaPilastroDx = 60;
        d.DislivelloPianerottoli = c.dislivello;
        d.LuceRampa = c.rampa;
        d.LucePianerottoloSx = 120;
        d.LucePianerottoloDx = 100;
        const GeometriaScalaG g = CalcolaGeometriaScalaG(d);
        EXPECT_EQ(g.SporgenzaSx, c.sporgenza) << c.sbalzo;
        EXPECT_EQ(g.SporgenzaDx, 30) << "half of the right column";
        EXPECT_EQ(g.FiloInternoSx, c.pilastro / 2);
        EXPECT_EQ(g.FiloEsternoDx, 30);
        EXPECT_EQ(g.LuceTratti[0], c.sbalzo);
        EXPECT_EQ(g.LuceTratti[1], c.rampa + 220);
        EXPECT_EQ(g.LuceTratti[2], 20);
        EXPECT_DOUBLE_EQ(g.AngoloRampa, c.angolo);
        EXPECT_DOUBLE_EQ(g.AngoloBisettrice, (pi - c.angolo) / 2);
    }
}

// The square side: the longer extent and 20; a stair drawn taller than long (or equal) goes by
// its height.
TEST(GeometriaScalaG, LatoDellaVista) {
    DatiScalaG d;
    d.LuceRampa = 600, d.LucePianerottoloSx = d.LucePianerottoloDx = 120;
    d.LarghezzaPilastroSx = d.LarghezzaPilastroDx = 30;
    d.DislivelloPianerottoli = 170, d.AltezzaTraveGinocchio = 50, d.AltezzaPianerottolo = 20;
    d.BaseTraveGinocchio = 30, d.LarghezzaRampa = 120, d.LarghezzaTrombino = 20;
    d.CaricoVariabile = 400, d.CaricoG1Rampa = 672.3;
    GeometriaScalaG g = CalcolaGeometriaScalaG(d);
    const double lv = 15 + 840 + 15;
    const double hv = 0.08 * 1072.3 + 50 + 25 + 170 + 50 + 60 + 60 + 240 + 20;
    EXPECT_DOUBLE_EQ(g.LunghezzaVista, lv);
    EXPECT_DOUBLE_EQ(g.AltezzaVista, hv);
    EXPECT_DOUBLE_EQ(g.LatoVista, lv + 20);
    EXPECT_DOUBLE_EQ(g.XAppoggioSx, (lv + 20) / 2 - lv / 2 + 15);
    // Underside of the knee beam at the left landing, Δ > 0: below the load base line by the
    // two gaps, the beam and Δ.
    EXPECT_DOUBLE_EQ(g.YRifGinocchio, g.YCarichi - 50 - 50 - 170);
    d.LarghezzaRampa = 400;
    g = CalcolaGeometriaScalaG(d);
    EXPECT_DOUBLE_EQ(g.LatoVista, g.AltezzaVista + 20);
    EXPECT_GT(g.AltezzaVista, g.LunghezzaVista);
}

}  // namespace
}  // namespace dunor
