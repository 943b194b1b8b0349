// The shared stair pieces: the flight's face between the support faces (both landings, either
// landing too short), the break line, the hollow block across the joists, the blocks along them,
// the band of blocks on a slope, and the whole quotient the sheets count with.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/drawing/pezzi_scala.h"

namespace dunor {
namespace {

using T = TrattoProfilo;

void catena(const std::vector<T>& t) {
    for (std::size_t i = 1; i < t.size(); ++i) {
        EXPECT_NEAR(t[i].x1, t[i - 1].x2, 1e-9) << i;
        EXPECT_NEAR(t[i].y1, t[i - 1].y2, 1e-9) << i;
    }
}

TEST(IntradossoRampa, LandingsOrFacesMeetingTheIncline) {
    // Flight 300 rising 170 (slope 17/30) between beams 30 wide; the soffit 16 below the top.
    const double ta = 170.0 / 300.0;
    struct Caso {
        double xs, xd;           // the soffit knees
        bool sx, dx;             // landing lines drawn
        double y_inizio, y_fine;  // where the incline meets the left and right faces or knees
    } casi[] = {
        // Landings of 120 on a span of 540: knees at 120 + t and 420 + t; faces at 15 and 525.
        {125, 425, true, true, -16, -16 + 300 * ta},
        // Left knee behind the left face (5 < 15): the face meets the incline 10·ta higher.
        {5, 305, false, true, -16 + 10 * ta, -16 + 300 * ta},
        // Right knee beyond the right face (530 > 525): the incline ends 5·ta lower.
        {230, 530, true, false, -16, -16 + 295 * ta},
    };
    for (const Caso& c : casi) {
        IngressoIntradosso in;
        in.xFacciaSx = 15, in.yInizioSx = -40;
        in.ySx = -16, in.xGinocchioSx = c.xs;
        in.xGinocchioDx = c.xd, in.yDx = -16 + ta * (c.xd - c.xs);
        in.xFacciaDx = 525, in.yFineDx = 130;
        in.pendenza = ta;
        const Intradosso r = IntradossoRampa(in);
        SCOPED_TRACE(c.xs);
        EXPECT_EQ(r.PianerottoloSx, c.sx);
        EXPECT_EQ(r.PianerottoloDx, c.dx);
        EXPECT_EQ(r.tratti.size(), 3u + c.sx + c.dx);
        catena(r.tratti);
        EXPECT_NEAR(r.tratti.front().x1, 15, 1e-9);
        EXPECT_NEAR(r.tratti.front().y1, -40, 1e-9);
        EXPECT_NEAR(r.tratti.back().y2, 130, 1e-9);
        EXPECT_NEAR(r.tratti.back().x2, in.xFacciaDx, 1e-9);
        EXPECT_NEAR(r.yInizioRampa, c.y_inizio, 1e-9);
        EXPECT_NEAR(r.yFineRampa, c.y_fine, 1e-9);
        // The drawn incline keeps the flight's slope.
        EXPECT_NEAR((r.yFineRampa - r.yInizioRampa) / (r.xFineRampa - r.xInizioRampa), ta, 1e-12);
    }
}

TEST(LineaInterruzione, ZigzagInTheMiddleFifteenBeyondEachFace) {
    const auto t = LineaInterruzione(100, 50, 30);
    ASSERT_EQ(t.size(), 5u);
    catena(t);
    EXPECT_EQ(t.front(), (T{85, 50, 110, 50}));
    EXPECT_EQ(t[1], (T{110, 50, 113, 59}));
    EXPECT_EQ(t[2], (T{113, 59, 117, 41}));
    EXPECT_EQ(t[3], (T{117, 41, 120, 50}));
    EXPECT_EQ(t.back(), (T{120, 50, 145, 50}));
}

TEST(PignattaSezione, ChamferedOutlineAndTwelveCells) {
    // A block 40 wide and 16 high at 1:20 (k 2.5): chamfer 2.5·(4 + 1 − tan 22.5°), cells
    // 2.5·35/4 wide and 2.5·4 high.
    const double k = 2.5;
    const PignattaInSezione p = PignattaSezione(10, 20, 40, 16, k);
    EXPECT_NEAR(p.smusso, k * (5 - std::tan(std::numbers::pi / 8)), 1e-12);
    EXPECT_NEAR(p.LarghezzaCella, 21.875, 1e-12);
    EXPECT_NEAR(p.AltezzaCella, 10, 1e-12);
    EXPECT_EQ(p.celle, 12);
    ASSERT_EQ(p.tratti.size(), 6u + 12u * 4u);
    // The outline closes on itself and every cell lies inside it.
    const std::vector<T> contorno(p.tratti.begin(), p.tratti.begin() + 6);
    catena(contorno);
    EXPECT_NEAR(contorno.back().x2, 10, 1e-12);
    EXPECT_NEAR(contorno.back().y2, 20, 1e-12);
    for (std::size_t i = 6; i < p.tratti.size(); ++i)
        for (const double x : {p.tratti[i].x1, p.tratti[i].x2}) EXPECT_TRUE(x > 10 && x < 110) << i;
    // The top row's first cell: its left side is a 45° line from its lower left corner.
    const double x1 = 10 + 2.5, y1 = 20 + 2.5 + 2 * (10 + 2.5);
    const T sx = p.tratti[6 + 8 * 4 + 3];
    EXPECT_NEAR(sx.x1, x1 + 10, 1e-12);
    EXPECT_NEAR(sx.y1, y1 + 10, 1e-12);
    EXPECT_NEAR(sx.x2, x1, 1e-12);
    EXPECT_NEAR(sx.y2, y1, 1e-12);
    // The top row's last cell: its right side cut the same way, towards the block's centre.
    const T dx = p.tratti[6 + 11 * 4 + 1];
    EXPECT_NEAR(dx.x1 - dx.x2, 10, 1e-12);
    EXPECT_NEAR(dx.y2 - dx.y1, 10, 1e-12);
    // A block too small for cells is its outline.
    EXPECT_EQ(PignattaSezione(0, 0, 5, 16, k).tratti.size(), 6u);
    EXPECT_EQ(PignattaSezione(0, 0, 40, 4, k).celle, 0);
}

TEST(PignatteLungoTravetti, CrossedBlocksAtTheJoistSpacing) {
    const auto t = PignatteLungoTravetti(100, -20, 3, 40, 16, 50);
    ASSERT_EQ(t.size(), 15u);
    EXPECT_EQ(t[0], (T{100, -20, 100, -4}));
    EXPECT_EQ(t[2], (T{140, -4, 100, -20}));  // top-right to bottom-left
    EXPECT_EQ(t[4], (T{100, -4, 140, -20}));  // top-left to bottom-right
    EXPECT_EQ(t[10], (T{200, -20, 200, -4}));
    EXPECT_TRUE(PignatteLungoTravetti(0, 0, 0, 40, 16, 50).empty());
}

TEST(FasciaLaterizi, FourLinesAlongTheSlopeAndTwoEnds) {
    const double a = std::atan(170.0 / 300.0), ca = std::cos(a), sa = std::sin(a);
    const auto t = FasciaLaterizi(200, 10, ca, sa, -sa, ca, 125, 12);
    ASSERT_EQ(t.size(), 6u);
    for (int k = 0; k < 4; ++k) {
        // Each line 125 long, parallel to the slope, (k + 1)·3 above the soffit.
        EXPECT_NEAR(std::hypot(t[k].x2 - t[k].x1, t[k].y2 - t[k].y1), 125, 1e-9);
        EXPECT_NEAR((t[k].x1 - 200) * -sa + (t[k].y1 - 10) * ca, 3.0 * (k + 1), 1e-9);
    }
    EXPECT_NEAR(t[5].x1, 200 + 125 * ca, 1e-9);
    EXPECT_NEAR(t[5].y2, 10 + 125 * sa + 12 * ca, 1e-9);
}

TEST(QuozienteIntero, OperandsRoundedHalvesToEvenThenTruncated) {
    struct {
        double a, b;
        long q;
    } casi[] = {{250, 40, 6}, {239.5, 40, 6}, {240.5, 40, 6}, {199.5, 40, 5}, {79.99, 40, 2}, {120, 39.5, 3}, {120, 0.4, 0}, {-5, 40, 0}};
    for (const auto& c : casi) EXPECT_EQ(QuozienteIntero(c.a, c.b), c.q) << c.a << " \\ " << c.b;
}

}  // namespace
}  // namespace dunor
