// The load tables of the knee-beam stair's report: the rows that exist, the leads from the value's
// length, the point actions' stretches and order, the landing's strip, the units of both systems;
// and the end torques the head beams and the landing take.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "modules/stair_knee_beam/report/scalag_relazione_sl.h"
#include "modules/stair_knee_beam/report/scalag_tabelle_carichi.h"
#include "modules/stair_knee_beam/report/scalag_tabelle_ta.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

CarichiRelazioneSG carichi() {
    CarichiRelazioneSG c;
    c.G1PianerottoloCar = 500, c.G2PianerottoloCar = 150, c.VariabileCar = 400;
    c.G1Pianerottolo = 650, c.G2Pianerottolo = 225, c.Variabile = 600;
    c.G1RampaCar = 672.3, c.G2RampaCar = 0, c.G1Rampa = 874, c.G2Rampa = 0;
    c.LuceComplessiva = 540, c.LucePianerottoloSx = 120, c.LucePianerottoloDx = 120;
    return c;
}

TEST(TabelleCarichiSG, StairTableRowsAndLeads) {
    CarichiRelazioneSG c = carichi();
    c.LucePianerottoloSx = c.LucePianerottoloDx = 0;
    // No cantilever, no landing: the headings and the flight.
    EXPECT_EQ(TabellaCarichiScalaSG(c).Celle.rows(), 3);
    c.LuceSbalzoSx = 100, c.LucePianerottoloSx = 120, c.LucePianerottoloDx = 120, c.LuceSbalzoDx = 80;
    const TabellaCarichiSG t = TabellaCarichiScalaSG(c);
    ASSERT_EQ(t.Celle.rows(), 7);
    EXPECT_EQ(t.Celle(1, 3), "{\\f1\\fs16\\b Sbalzo sx}2");
    EXPECT_EQ(t.Celle(1, 5), "{\\f1\\fs16\\b Rampa}2");
    // 7 − (L mod 3) and 9 − ((L + 4) mod 5): "650" 7, "225" 7, "0" 4.
    EXPECT_EQ(t.Celle(5, 3), "{\\f1\\fs18 650}7");
    EXPECT_EQ(t.Celle(6, 3), "{\\f1\\fs18 225}7");
    EXPECT_EQ(t.Celle(6, 5), "{\\f1\\fs18 0}9");
    // The flight's own characteristic G1 as typed (once "672"), its lead by the same rule.
    EXPECT_EQ(t.Celle(2, 5), "{\\f1\\fs18 672.3}5");
    EXPECT_EQ(t.Celle(2, 2), "{\\f1\\fs16 [kg/m\\'b2] }4");
    EXPECT_EQ(t.Didascalia, " - Carichi agenti sulla scala");
    int w = 0;
    for (const char* p = t.Larghezze.c_str(); *p;) {
        w += std::atoi(p);
        while (*p && *p != ';') ++p;
        if (*p) ++p;
    }
    EXPECT_EQ(w, 10530);
}

TEST(TabelleCarichiSG, KneeBeamRowsOnlyForTheStretchesThatExist) {
    CarichiRelazioneSG c = carichi();
    // No left landing but a left cantilever: the left row stays; no right part at all.
    c.LucePianerottoloSx = 0, c.LuceSbalzoSx = 40, c.LucePianerottoloDx = 0, c.LuceSbalzoDx = 0;
    c.GinocchioSx = {375, 0, 520, 12.4}, c.GinocchioSxCar = {288, 0, 347, 8};
    const std::vector<TabellaCarichiSG> v = TabelleCarichiGinocchioSG(c);
    ASSERT_EQ(v.size(), 1u);  // no force, no couple: no tables of them
    const TableCells& T = v[0].Celle;
    ASSERT_EQ(T.rows(), 4);
    EXPECT_EQ(T(1, 3), "{\\f1\\fs16\\b Pianer. sx}1");
    EXPECT_EQ(T(1, 4), "{\\f1\\fs16\\b Campata}1");
    EXPECT_EQ(T(6, 3), "{\\f1\\fs18 375}6");    // 6 − (L mod 3)
    EXPECT_EQ(T(9, 3), "{\\f1\\fs18 12}4");
    EXPECT_EQ(T(5, 2), "{\\f1\\fs16 [kg\\'b7m/m] }3");
}

TEST(TabelleCarichiSG, PointActionsTheirStretchesAndOrder) {
    struct Caso {
        double x;
        const char* tratto;
        const char* ascissa;
    };
    // The landing test comes last; a left landing of 0 still names abscissa 0 its own.
    for (const Caso& k : {Caso{0, "Pianerottolo sx", "0"}, Caso{120, "Pianerottolo sx", "120"}, Caso{121, "Rampa", "121"},
                          Caso{420, "Pianerottolo dx", "420"}, Caso{540, "Sbalzo dx", "0"}, Caso{575, "Sbalzo dx", "35"},
                          Caso{-60, "Sbalzo sx", "-60"}}) {
        SCOPED_TRACE(k.x);
        CarichiRelazioneSG c = carichi();
        c.ForzaF1 = 500, c.ForzaF1Car = 400, c.AscissaF1 = k.x;
        const std::vector<TabellaCarichiSG> v = TabelleCarichiGinocchioSG(c);
        ASSERT_EQ(v.size(), 2u);
        EXPECT_EQ(v[1].Didascalia, " - Forze concentrate");
        EXPECT_FALSE(v[1].DueACapoPrima);
        const TableCells& T = v[1].Celle;
        ASSERT_EQ(T.rows(), 3);
        EXPECT_EQ(T(1, 3), std::string("{\\f1\\fs16\\b ") + k.tratto + "}2");
        EXPECT_EQ(T(2, 3).substr(0, T(2, 3).find('}')), std::string("{\\f1\\fs18 ") + k.ascissa)
            << T(2, 3);
    }
    // The span's first, then the left cantilever's, then the right one's; a negative value with
    // its sign; " 0;-0" puts a blank before a positive one; a force of 0 is never listed.
    CarichiRelazioneSG c = carichi();
    c.ForzaF1 = 500, c.ForzaF1Car = 400, c.AscissaF1 = 560;
    c.ForzaF2 = -300, c.ForzaF2Car = -250, c.AscissaF2 = 200;
    c.MomentoM1 = 0, c.AscissaM1 = 100, c.MomentoM2 = 80, c.MomentoM2Car = 60, c.AscissaM2 = -20;
    const std::vector<TabellaCarichiSG> v = TabelleCarichiGinocchioSG(c);
    ASSERT_EQ(v.size(), 3u);
    const TableCells& F = v[1].Celle;
    EXPECT_EQ(F(1, 3), "{\\f1\\fs16\\b Rampa}2");
    EXPECT_EQ(F(3, 3), "{\\f1\\fs18 -250}17");  // 19 − ((4 + 2) mod 4)
    EXPECT_EQ(F(4, 3), "{\\f1\\fs18 -300}17");
    EXPECT_EQ(F(1, 4), "{\\f1\\fs16\\b Sbalzo dx}2");
    EXPECT_EQ(F(4, 4), "{\\f1\\fs18  500}17");
    EXPECT_EQ(F(3, 2), "{\\f1\\fs16 [kg]}17");
    const TableCells& M = v[2].Celle;
    EXPECT_EQ(v[2].Didascalia, " - Momenti concentrati");
    ASSERT_EQ(M.rows(), 3);
    EXPECT_EQ(M(1, 3), "{\\f1\\fs16\\b Sbalzo sx}2");
    EXPECT_EQ(M(3, 2), "{\\f1\\fs16 [kg\\'b7m]}15");
    EXPECT_EQ(M(3, 1), "{\\f1\\fs16 M\\dn5\\fs12 k\\dn0\\b0}19");
}

// The point actions' table printed the typed abscissa and force rounded (200,5 as 201, −300,5 as
// −301): both reports print them as typed, the design force of the limit states as computed.
TEST(TabelleCarichiSG, PointActionsPrintedAsTyped) {
    CarichiRelazioneSG c = carichi();
    c.ForzaF1 = 600.75, c.ForzaF1Car = 400.5, c.AscissaF1 = 200.5;
    c.ForzaF2 = -300.5, c.ForzaF2Car = -300.5, c.AscissaF2 = -50.5;
    // The user's separator.
    const auto v = [](std::string t) {
        for (char& ch : t)
            if (ch == ',') ch = rt::decimal_separator();
        return "{\\f1\\fs18 " + t;
    };
    const TableCells F = TabelleCarichiGinocchioSG(c)[1].Celle;
    EXPECT_EQ(F(2, 3), v("200,5") + "}19");  // 19 − ((5 + 1) mod 3)
    EXPECT_EQ(F(3, 3).substr(0, F(3, 3).find('}')), v(" 400,5"));
    EXPECT_EQ(F(4, 3).substr(0, F(4, 3).find('}')), v(" 601"));
    EXPECT_EQ(F(2, 4).substr(0, F(2, 4).find('}')), v("-50,5"));
    EXPECT_EQ(F(3, 4).substr(0, F(3, 4).find('}')), v("-300,5"));
    DatiTabelleTASG x;
    x.Q = c;
    const TableCells T = TabelleGinocchioTASG(x)[1].Celle;
    EXPECT_EQ(T(2, 3).substr(0, T(2, 3).find('}')), v("200,5"));
    EXPECT_EQ(T(3, 3).substr(0, T(3, 3).find('}')), v(" 600,75"));
    EXPECT_EQ(T(2, 4).substr(0, T(2, 4).find('}')), v("-50,5"));
    EXPECT_EQ(T(3, 4).substr(0, T(3, 4).find('}')), v("-300,5"));
}

// The allowable-stress tables rounded typed sizes (a knee beam 30,5 wide printed 31).
TEST(TabelleCarichiSG, AllowableStressTablesPrintTypedSizesAsTyped) {
    const auto v = [](std::string t) {
        for (char& ch : t)
            if (ch == ',') ch = rt::decimal_separator();
        return "{\\f1\\fs18 " + t;
    };
    const auto testo = [](const std::string& cella) { return cella.substr(0, cella.find('}')); };
    DatiTabelleTASG x;
    x.Q = carichi();
    x.G.LucePianerottoloSx = 120.5, x.G.LuceRampa = 300, x.G.AltezzaPianerottolo = 20.5, x.G.SpessoreSolettaRampa = 16.25;
    x.G.LarghezzaRampa = 120, x.G.BaseTraveGinocchio = 30.5, x.G.AltezzaTraveGinocchio = 50.5;
    x.G.BaseTraveTestataSx = 25.5, x.G.AltezzaTraveTestataSx = 40.5;
    const TableCells S = TabellaScalaTASG(x).Celle;
    EXPECT_EQ(testo(S(2, 3)), v("120,5"));
    EXPECT_EQ(testo(S(3, 3)), v("20,5"));
    EXPECT_EQ(testo(S(3, 4)), v("16,25"));
    const TableCells G = TabelleGinocchioTASG(x)[0].Celle;
    EXPECT_EQ(testo(G(2, 3)), v("30,5"));
    EXPECT_EQ(testo(G(3, 3)), v("50,5"));
    const TableCells T = TabellaTestateTASG(x).Celle;
    EXPECT_EQ(testo(T(3, 3)), v("25,5"));
    EXPECT_EQ(testo(T(4, 3)), v("40,5"));
    EXPECT_EQ(testo(TabellaPianerottoloTASG(x).Celle(2, 3)), v("20,5"));
}

TEST(TabelleCarichiSG, LandingStripHeadBeamsAndStep) {
    CarichiRelazioneSG c = carichi();
    c.MomEstremoPianerottolo = 1000, c.MomEstremoTestataSx = 410, c.MomEstremoTestataDx = 390;
    // Solid: per metre, the moment whole; lightened with joists every 50: half of it.
    EXPECT_EQ(TabellaCarichiPianerottoloSG(c).Celle(7, 3), "{\\f1\\fs18 1000}6");  // 7 − (4 mod 3)
    EXPECT_EQ(TabellaCarichiPianerottoloSG(c).Celle(8, 3), "{\\f1\\fs18 -1000}5");
    c.SolaioAlleggerito = 1, c.InterasseTravetti = 50;
    EXPECT_EQ(TabellaCarichiPianerottoloSG(c).Celle(7, 3), "{\\f1\\fs18 500}7");
    const TableCells T = TabellaCarichiTestateSG(c).Celle;
    EXPECT_EQ(T(6, 3), "{\\f1\\fs18 410}7");
    EXPECT_EQ(T(7, 3), "{\\f1\\fs18 -410}6");
    EXPECT_EQ(T(7, 4), "{\\f1\\fs18 -390}6");
    // The step: cos α times one step's loads per metre.
    c.G1Gradino = 100, c.AngoloRampa = std::acos(0.87);
    EXPECT_EQ(TabellaCarichiGradinoSG(c).Celle(4, 3), "{\\f1\\fs18 87}12");  // 13 − ((2 + 4) mod 5)
    EXPECT_EQ(TabellaCarichiGradinoSG(c).Celle(1, 2), "{\\f1\\fs16 [kg/m] }8");
}

TEST(TabelleCarichiSG, InternationalUnits) {
    CarichiRelazioneSG c = carichi();
    c.SI = true, c.UMForza = "[daN";
    c.ForzaF1 = 500, c.AscissaF1 = 200;
    EXPECT_EQ(TabellaCarichiScalaSG(c).Celle(2, 2), "{\\f1\\fs16 [daN/m\\'b2] }3");
    const std::vector<TabellaCarichiSG> v = TabelleCarichiGinocchioSG(c);
    EXPECT_EQ(v[0].Celle(2, 2), "{\\f1\\fs16 [daN/m] }3");
    EXPECT_EQ(v[0].Celle(9, 2), "{\\f1\\fs16 [daN\\'b7m/m] }2");
    EXPECT_EQ(v[1].Celle(3, 2), "{\\f1\\fs16 [daN]}17");
    EXPECT_EQ(TabellaCarichiTestateSG(c).Celle(6, 2), "{\\f1\\fs16 [daN\\'b7m] }4");
    EXPECT_EQ(TabellaCarichiPianerottoloSG(c).Celle(5, 2), "{\\f1\\fs16 [daN/m\\'b2] }3");
}

// The end torques by hand on arrays whose samples are their index (cm) times a factor.
TEST(MomentiEstremiSG, FromTheArraysByTheTorsionCriterion) {
    TorsioneGinocchioScalaG t;
    const auto serie = [](int n, double f) {
        std::vector<double> v;
        for (int i = 0; i <= n; ++i) v.push_back(f * i + 1);
        return v;
    };
    // Left part 100 + 120, flight 300, right part 120 + 80.
    t.TorsioneMediaSx = serie(220, 2), t.TorsioneMediaRampa = serie(300, -1), t.TorsioneMediaDx = serie(200, -3);
    t.TorsioneFlessSx = serie(220, 5), t.TorsioneFlessRampa = serie(300, 7), t.TorsioneFlessDx = serie(200, -11);
    t.TorsioneRigidaRampa = serie(300, -13);
    MomentiEstremiSG e = MomentiEstremiSGDa(t, 0, 100, 120, 300, 120, 80);
    EXPECT_DOUBLE_EQ(e.TestataSx, 1);
    EXPECT_DOUBLE_EQ(e.TestataDx, 299);          // |−300 + 1|
    EXPECT_DOUBLE_EQ(e.GinocchioSx, 2 * 220 + 1);  // at the left knee
    EXPECT_DOUBLE_EQ(e.GinocchioDx, 1);
    EXPECT_DOUBLE_EQ(e.Pianerottolo, 441);
    t.EstremoSxDaPianerottolo = 1, t.EstremoDxDaPianerottolo = 1;
    e = MomentiEstremiSGDa(t, 1, 100, 120, 300, 120, 80);
    EXPECT_DOUBLE_EQ(e.TestataSx, 1);
    EXPECT_DOUBLE_EQ(e.TestataDx, 11 * 200 - 1);
    EXPECT_DOUBLE_EQ(e.GinocchioSx, 1);
    EXPECT_DOUBLE_EQ(e.GinocchioDx, 13 * 300 - 1);
    EXPECT_DOUBLE_EQ(e.Pianerottolo, 3899);
    t.EstremoSxDaPianerottolo = 0, t.EstremoDxDaPianerottolo = 0;
    e = MomentiEstremiSGDa(t, 1, 100, 120, 300, 120, 80);
    EXPECT_DOUBLE_EQ(e.TestataDx, 7 * 300 + 1);
    // A tie takes the right one; an index past the arrays reads 0.
    t.TorsioneMediaSx = {5}, t.TorsioneMediaDx = {-5};
    e = MomentiEstremiSGDa(t, 0, 0, 0, 300, 0, 0);
    EXPECT_DOUBLE_EQ(e.GinocchioSx, 5);
    EXPECT_DOUBLE_EQ(e.Pianerottolo, 5);
    EXPECT_DOUBLE_EQ(MomentiEstremiSGDa(t, 0, 0, 0, 900, 0, 0).TestataDx, 0);
}

}  // namespace
}  // namespace dunor
