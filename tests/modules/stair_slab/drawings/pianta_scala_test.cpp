// The plan of the stair's sheet worked by hand: the default stair (landings 120, flight 300 in 10
// treads of 30, width 120, beams 30, no cantilevers) and a descending stair with cantilevers and
// no steps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/drawing/stato_disegno.h"
#include "modules/stair_slab/drawings/pianta_scala.h"
#include "platform/draw/surface.h"
#include "tests/common/drawing/drawing_support.h"

namespace dunor {
namespace {

IngressoPiantaScala Predefinita() {
    IngressoPiantaScala in;
    in.L = 540, in.bs = in.bd = 30, in.F = 120, in.J = 300, in.N = 10, in.P = 30, in.B = 120;
    in.AltezzaTesto = 10;
    return in;
}

std::vector<double> Trasversali(const PiantaScala& p, bool tratteggiate) {
    std::vector<double> x;
    for (const LineaPianta& l : p.linee)
        if (l.x1 == l.x2 && l.tratteggiata == tratteggiate) x.push_back(l.x1);
    return x;
}

std::vector<std::pair<double, double>> Quote(const PiantaScala& p) {
    std::vector<std::pair<double, double>> q;
    for (const QuotaPianta& d : p.quote) q.emplace_back(d.x1, d.x2);
    return q;
}

TEST(PiantaScala, DefaultStairWithoutCantilevers) {
    const PiantaScala p = GeometriaPiantaScala(Predefinita());
    EXPECT_DOUBLE_EQ(p.xp, 690);  // 540 + 150 right of the left axis
    ASSERT_GE(p.linee.size(), 2u);
    EXPECT_DOUBLE_EQ(p.linee[0].x1, 675);  // the long edges from xp − 15 to xp + 540 + 15
    EXPECT_DOUBLE_EQ(p.linee[0].x2, 1245);
    EXPECT_DOUBLE_EQ(p.linee[1].y1, 120);
    // Both beams' outer faces are the slab's ends, solid; the ten step lines from xp + 120.
    EXPECT_EQ(Trasversali(p, false), (std::vector<double>{675, 675, 810, 840, 870, 900, 930, 960, 990, 1020, 1050, 1080, 1245}));
    EXPECT_EQ(Trasversali(p, true), (std::vector<double>{705, 1215}));
    EXPECT_EQ(Quote(p), (std::vector<std::pair<double, double>>{
                            {675, 705}, {705, 810}, {810, 1080}, {1080, 1215}, {1215, 1245}, {1245, 1245}}));
    EXPECT_DOUBLE_EQ(p.quote[0].offset, 135);  // a beam's width above the plan, 15 + B
    EXPECT_DOUBLE_EQ(p.quote[1].offset, -20);
    EXPECT_EQ(p.quote.back().codice, "Q_BC");
    EXPECT_DOUBLE_EQ(p.quote.back().y2, 120);
    EXPECT_DOUBLE_EQ(p.XTitolo, 690 + 270 - 21);
    EXPECT_DOUBLE_EQ(p.YTitolo, 145);
}

TEST(PiantaScala, CantileversDescendingFlightAndNoSteps) {
    IngressoPiantaScala in = Predefinita();
    in.Ls = 100, in.Ld = 60, in.N = 0, in.Ascendente = false;
    const PiantaScala p = GeometriaPiantaScala(in);
    EXPECT_DOUBLE_EQ(p.xp, 850);
    // The step lines one tread later, then only the flight's other end; the beams' outer faces
    // under the slab, the slab ending at the cantilevers' tips.
    EXPECT_EQ(Trasversali(p, false), (std::vector<double>{750, 1000, 1300, 1450}));
    EXPECT_EQ(Trasversali(p, true), (std::vector<double>{835, 865, 1375, 1405}));
    // The flight's dimension ends at xp + F + J when descending.
    EXPECT_EQ(Quote(p), (std::vector<std::pair<double, double>>{{750, 835},
                                                                {835, 865},
                                                                {865, 1000},
                                                                {1000, 1270},
                                                                {1270, 1375},
                                                                {1375, 1405},
                                                                {1405, 1450},
                                                                {1450, 1450}}));

    // A cantilever within half its beam: the slab ends at the face, solid, and its dimension
    // is still drawn, of length 0.
    in = Predefinita();
    in.Ls = 10;
    const PiantaScala corta = GeometriaPiantaScala(in);
    EXPECT_DOUBLE_EQ(corta.rs, 15);
    EXPECT_DOUBLE_EQ(corta.quote[0].x1, corta.xp - 15);
    EXPECT_DOUBLE_EQ(corta.quote[0].x2, corta.xp - 15);
    EXPECT_FALSE(corta.linee[3].tratteggiata);
}

class PiantaDisegnata : public drawing_test::DrawingTest {};

TEST_F(PiantaDisegnata, OutlineStepsHiddenFacesAndTitleInTheirColours) {
    platform::Surface pic(1400, 500);
    pic.scale(600, -200, 1300, 50);
    Disegno.PicDisegno = &pic;
    Disegno.DisegnoSuSchermo = true;
    Disegno.NoRegDis = true;
    DisegnaPiantaScala(GeometriaPiantaScala(Predefinita()), 10);
    int intere = 0, tratti_705 = 0, titolo = 0;
    for (const drawing_test::Segmento& s : drawing_test::linee(pic.ops())) {
        const bool verticale = s.x1 == s.x2;
        const double lungo = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
        if (s.color == platform::qb_color(5) && verticale && std::abs(lungo - 120) < 1e-9) ++intere;
        if (s.color == platform::qb_color(7) && verticale && s.x1 == 705 && lungo <= 5 + 1e-9) ++tratti_705;
        // The title's strokes from 25 above the plan (the dimension labels are green too, lower).
        if (s.color == platform::qb_color(2) && -s.y1 >= 145 - 1e-9 && -s.y2 >= 145 - 1e-9) ++titolo;
    }
    EXPECT_EQ(intere, 13);          // the left end, the left face, ten step lines, the right face
    EXPECT_GE(tratti_705, 17);      // 120 in dashes of 5 and gaps of 2
    EXPECT_GT(titolo, 0);
}

}  // namespace
}  // namespace dunor
