// Extremes over a range of one stretch with the point actions and the fixed-end scheme
// competing, and the bars present at an abscissa.
#include <gtest/gtest.h>

#include "modules/stair_knee_beam/analysis/scalag_estremi.h"
#include "modules/stair_knee_beam/analysis/scalag_sollecitazioni.h"

namespace dunor {
namespace {

RisultatiScalaG risultato(double Ls, double qS, double M1, double b1, double q = 1000) {
    RisultatiScalaG r;
    ScalaGCalcolo& c = r.Calcolo;
    c.LuceSbalzoSx = c.LuceSbalzoSxCasella = Ls;
    c.LucePianerottoloSx = 100;
    c.LuceRampa = 200;
    c.LucePianerottoloDx = 100;
    c.LuceComplessiva = 400;
    c.FiloInternoSx = c.FiloInternoDx = c.FiloEsternoSx = c.FiloEsternoDx = 15;
    c.CaricoGinocchioSx = qS;
    c.CaricoGinocchioRampa = c.CaricoGinocchioDx = q;
    c.Azioni.MomentoM1 = M1;
    c.AscissaM1 = b1;
    r.Schemi = CalcolaSchemiScalaG(c);
    CampionaScalaG(r);
    return r;
}

TEST(EstremiScalaG, EstremoDiUnTratto) {
    const RisultatiScalaG r = risultato(100, 1000, 0, 0);
    int i = -1;
    // A range of positive moments asked for "-": 0 at index 0 (converted on "S").
    EXPECT_EQ(EstremoMomento(r, r.MomentoCam, 150, 250, '-', 'C', 0, i), 0);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(EstremoMomento(r, r.MomentoSin, 0, 100, '+', 'S', 0, i), 0);
    EXPECT_EQ(i, 100);
    EXPECT_NEAR(EstremoMomento(r, r.MomentoSin, 0, 500, '-', 'S', 0, i), -500, 1e-9);
    EXPECT_EQ(i, 0);
    // With the strip option the fixed-end scheme competes on the span.
    const double senza = EstremoMomento(r, r.MomentoCam, 0, 400, '-', 'C', 0, i);
    const double con = EstremoMomento(r, r.MomentoCam, 0, 400, '-', 'C', 1, i);
    EXPECT_NEAR(senza, -500, 1e-9);
    EXPECT_LT(con, senza);
    EXPECT_EQ(con, r.MomentoIncas[static_cast<std::size_t>(i)]);
    // The shear range of a cantilever is bounded by the cantilever, not by the span.
    EXPECT_NEAR(EstremoTaglio(r, r.TaglioSin, 0, 400, '-', 'S', 0, i), -1000, 1e-9);
    EXPECT_EQ(i, 100);
}

TEST(EstremiScalaG, CoppiaSullAppoggioSinistro) {
    // A couple of 2000 at 0 on an unloaded beam: the moment rises to 2000 across the support and
    // falls to 0 at the right one.
    const RisultatiScalaG r = risultato(100, 0, 2000, 0, 0);
    int i = -1;
    EXPECT_EQ(r.DopoM1.Tratto, "S");
    EXPECT_NEAR(EstremoMomento(r, r.MomentoCam, 0, 10, '+', 'C', 0, i), 2000, 1e-9);
    EXPECT_EQ(i, 0);
    EXPECT_NEAR(EstremoMomento(r, r.MomentoSin, 0, 100, '+', 'S', 0, i), 2000, 1e-9);
    EXPECT_EQ(i, 0);  // index 100 of the cantilever: the support axis
}

TEST(EstremiScalaG, AreaDelleBarre) {
    BarreGinocchioScalaG b;
    b.AscissaGinocchioSx1 = 100;
    b.AscissaGinocchioSx2 = 110;
    b.AscissaGinocchioDx1 = 420;
    b.AscissaGinocchioDx2 = 430;
    b.AscissaIncrocioSx = 150;
    b.AscissaIncrocioDx = 380;
    b.AngoloRampa = 0.5;
    b.DistanzaArmature = 20;
    for (double x : {0.0, 200.0, 540.0}) {
        EXPECT_EQ(AreaFe(b, x, 'S'), 0);
        EXPECT_EQ(AreaFe(b, x, 'I'), 0);
    }
    b.ArmFerSag = "2ø16";
    b.DislivelloPianerottoli = -170;
    EXPECT_EQ(AreaFe(b, 380, 'I'), 0);  // strict bound at the right crossing
    EXPECT_GT(AreaFe(b, 379, 'I'), 0);
    b.DislivelloPianerottoli = 170;
    EXPECT_GT(AreaFe(b, 430, 'I'), 0);
    EXPECT_EQ(AreaFe(b, 431, 'I'), 0);
    EXPECT_EQ(AreaFe(b, 200, 'X'), 0);
}

}  // namespace
}  // namespace dunor
