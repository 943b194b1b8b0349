// The stair's preview: its frame by hand for the stair of the defaults, the width that grows
// with the stair, the underside that stops at either beam face, what each box marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "modules/stair_slab/drawings/scala_anteprima.h"
#include "tests/modules/stair_slab/analysis/scala_prova.h"

namespace dunor {
namespace {

bool ha_linea(const std::vector<SegmentoScala>& v, double x1, double y1, double x2, double y2) {
    return std::any_of(v.begin(), v.end(), [&](const SegmentoScala& s) {
        return std::abs(s.x1 - x1) < 1e-6 && std::abs(s.y1 - y1) < 1e-6 && std::abs(s.x2 - x2) < 1e-6 &&
               std::abs(s.y2 - y2) < 1e-6;
    });
}

TEST(AnteprimaScala, CornicePerLaScalaPredefinita) {
    // Landings 120, 120, flight 300, beams 30 x 40, rise 170, H 16: the stair 15 + 540 + 15 = 570
    // wide fits 800 (k 1); YOrigine = -0.375·800 = -300; xA = 400 - 285 + 15 = 130, the right axis
    // 670; yB = -300 - 85 - 20 = -405; the knees at 250 and 550; t = 16·tan(α/2) = 4.2182 with
    // α = atan(170/300); loads on yT2 + 80 = -405 + 40 + 170 + 80 = -115; section bottom
    // (5/3)(-300) - 2.5·16 = -540.
    platform::Surface pic(800, 600);
    const MisureAnteprimaScala m = DisegnaAnteprimaScala(pic, testing::ScalaTipo());
    EXPECT_EQ(m.W, 800);
    EXPECT_EQ(m.k, 1);
    EXPECT_DOUBLE_EQ(m.xA, 130);
    EXPECT_DOUBLE_EQ(m.xB, 670);
    EXPECT_DOUBLE_EQ(m.yB, -405);
    EXPECT_DOUBLE_EQ(m.xK1, 250);
    EXPECT_DOUBLE_EQ(m.xK2, 550);
    EXPECT_NEAR(m.t, 4.2182, 5e-5);
    EXPECT_DOUBLE_EQ(m.Yq, -115);
    EXPECT_DOUBLE_EQ(m.YRifArm, -540);
    EXPECT_TRUE(m.evidenziati.empty());
    // The flight's top from knee to knee, and its ten steps (a riser and a tread each).
    EXPECT_TRUE(ha_linea(m.linee, 250, -365, 550, -195));
    EXPECT_TRUE(ha_linea(m.linee, 250, -365, 250, -348));
    EXPECT_TRUE(ha_linea(m.linee, 520, -212, 520, -195));
    EXPECT_TRUE(ha_linea(m.linee, 520, -195, 550, -195));
}

TEST(AnteprimaScala, LarghezzaCheCresceConLaScala) {
    struct Caso {
        double flight, W;
    } casi[] = {{330, 800}, {730, 1050}};
    // Overall widths 15 + (flight + 240) + 15: 600 and 1000.
    for (const Caso& c : casi) {
        DatiScala d = testing::ScalaTipo();
        d.LuceRampa = c.flight;
        d.LuceComplessiva = c.flight + 240;
        platform::Surface pic(800, 600);
        const MisureAnteprimaScala m = DisegnaAnteprimaScala(pic, d);
        EXPECT_DOUBLE_EQ(m.W, c.W) << c.flight;
        EXPECT_DOUBLE_EQ(m.k, c.W / 800) << c.flight;
        EXPECT_DOUBLE_EQ(m.Yq, m.yT2 + 80 * m.k) << "the offsets grow by k";
    }
}

TEST(AnteprimaScala, IntradossoFermatoAllaTrave) {
    // Landings of 10 beside beams 30 wide: on both sides the flight's underside runs into the
    // inner face of the beam, and no landing underside is drawn.
    DatiScala d = testing::ScalaTipo();
    d.LucePianerottoloSx = d.LucePianerottoloDx = 10;
    platform::Surface pic(800, 600);
    const MisureAnteprimaScala m = DisegnaAnteprimaScala(pic, d);
    const double tana = std::tan(m.geometria.AngoloRampa);
    const double xs = m.xA + 15, xd = m.xB - 15;
    const double ys = m.yU1 + tana * (15 - 10 - m.t), yd = m.yU2 + tana * (10 - 15 - m.t);
    EXPECT_TRUE(ha_linea(m.linee, xd, yd, xs, ys)) << "the flight's underside between the beam faces";
    EXPECT_TRUE(ha_linea(m.linee, xs, ys, xs, m.yB)) << "the left beam's inner face up to it";
    EXPECT_FALSE(ha_linea(m.linee, xs, m.yU1, m.xK1 + m.t, m.yU1)) << "no left landing underside";
}

TEST(AnteprimaScala, CiòCheOgniCasellaSegna) {
    DatiScala d = testing::ScalaTipo();
    d.ForzaF1 = 500;
    d.AscissaF1 = 200;
    d.MomentoM1 = -300;
    d.AscissaM1 = 100;
    platform::Surface pic(800, 600);
    MisureAnteprimaScala m = DisegnaAnteprimaScala(pic, d, kScLuceRampa);
    ASSERT_EQ(m.evidenziati.size(), 1u);
    EXPECT_EQ(m.evidenziati[0], (SegmentoScala{250, -365 + 85, 550, -365 + 85, 12}));
    m = DisegnaAnteprimaScala(pic, d, kScDislivelloPianerottoli);
    EXPECT_EQ(m.evidenziati[0], (SegmentoScala{400, -365, 400, -195, 12}));
    m = DisegnaAnteprimaScala(pic, d, kScAscissaF1);
    EXPECT_EQ(m.evidenziati[0], (SegmentoScala{130, -185, 330, -185, 12}));
    struct Caso {
        int casella;
        const char* carico;
    } casi[] = {{kScCaricoG1Rampa, "G1Ramp"}, {kScCaricoG1Pianerottolo, "G1Pian"}, {kScCaricoVariabile, "Q"},
                {kScCaricoG2Rampa, "G2Ramp"}, {kScCaricoG2Pianerottolo, "G2Pian"}, {kScForzaF1, "F1"},
                {kScMomentoM1, "M1"},         {kScForzaF2, ""},                    {kScLarghezzaRampa, ""},
                {kScNumGradini, ""}};
    for (const Caso& c : casi) {
        m = DisegnaAnteprimaScala(pic, d, c.casella);
        EXPECT_EQ(m.carico_evidenziato, c.carico) << c.casella;
        EXPECT_EQ(m.evidenziati.empty(), std::string(c.carico).empty()) << c.casella;
    }
}

}  // namespace
}  // namespace dunor
