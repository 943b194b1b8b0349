// The formwork plan around the opening: the rows of a slab worked out by hand, the edge cases of
// the rows that go round the rim beams, the outline of each shape, the steel widths, and over
// seeded random slabs that no block lies outside the slab, inside the rim beams or over another.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <variant>
#include <vector>

#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "modules/slab_opening/drawings/foro_carpenteria.h"

namespace dunor {
namespace {

using P = std::vector<PuntoPianta>;

// Slab 500 × 400, F 15, d1 15, i 50, rib 10 (block 40), Lb 25, opening 120 × 100 at 190, 150,
// every rim beam 30 wide and net.
GeometriaCarpenteriaForo Esempio() {
    GeometriaCarpenteriaForo g;
    g.Lx = 500;
    g.Ly = 400;
    g.eL = g.eR = g.eB = g.eT = 30;
    g.XV1 = 190;
    g.XV3 = 310;
    g.YV1 = 150;
    g.YV2 = 250;
    g.HX = 120;
    g.HY = 100;
    g.DR = 190;
    g.DT = 150;
    g.i = 50;
    g.s = 10;
    g.F = 15;
    g.d1 = 15;
    g.LL = 40;
    g.Lb = 25;
    g.wL = g.wR = g.wB = g.wT = 30;
    g.nL = g.nR = g.nB = g.nT = 30;
    return g;
}

P Rett(double xa, double ya, double xb, double yb) { return {{xa, ya}, {xa, yb}, {xb, yb}, {xb, ya}}; }

// By hand: zone faces Xl 160, Xr 340, Yl 120, Yu 280; rows from 15 every 50. Row 0 (first-row
// step: 150 − 45 ≥ 40) and row 1 full; row 2 (115 … 155) goes round Yl (R = 105, q = 2, overlap
// 40 − 5 = 35); rows 3 and 4 lie beside the zone: rectangles 15 … 160 and 340 … 485; row 5
// (265 … 305) goes round Yu (excess 25); rows 6 and 7 full, row 7 cut at 400.
TEST(CarpenteriaForo, SlabWorkedByHand) {
    const CarpenteriaForo c = CalcolaCarpenteriaForo(Esempio(), 0, 0);
    EXPECT_DOUBLE_EQ(c.Xl, 160);
    EXPECT_DOUBLE_EQ(c.Xr, 340);
    EXPECT_DOUBLE_EQ(c.Yl, 120);
    EXPECT_DOUBLE_EQ(c.Yu, 280);
    const std::vector<P> attesi = {
        Rett(15, 15, 485, 55),
        Rett(15, 65, 485, 105),
        {{15, 115}, {15, 155}, {160, 155}, {160, 120}, {340, 120}, {340, 155}, {485, 155}, {485, 115}},
        {{15, 265}, {15, 305}, {485, 305}, {485, 265}, {340, 265}, {340, 280}, {160, 280}, {160, 265}},
        Rett(15, 315, 485, 355),
        Rett(15, 365, 485, 400),
        Rett(15, 165, 160, 205),
        Rett(15, 215, 160, 255),
        Rett(340, 165, 485, 205),
        Rett(340, 215, 485, 255),
    };
    ASSERT_EQ(c.blocchi.size(), attesi.size());
    for (std::size_t k = 0; k < attesi.size(); ++k) {
        EXPECT_EQ(c.blocchi[k].p, attesi[k]) << "piece " << k;
        EXPECT_EQ(c.blocchi[k].colore, 5);
        EXPECT_EQ(c.blocchi[k].dxf, 6);
    }
    // The slab: inner rectangle then the outer faces, bottom first, counter-clockwise.
    ASSERT_EQ(c.solaio.size(), 2u);
    EXPECT_EQ(c.solaio[0].p, (P{{0, 0}, {500, 0}, {500, 400}, {0, 400}}));
    EXPECT_EQ(c.solaio[1].p, (P{{-30, -30}, {530, -30}, {530, 430}, {-30, 430}}));
    EXPECT_EQ(c.foro.p, (P{{190, 150}, {190, 250}, {310, 250}, {310, 150}}));
}

// The origin moves everything alike.
TEST(CarpenteriaForo, OriginShiftsThePlan) {
    const CarpenteriaForo a = CalcolaCarpenteriaForo(Esempio(), 0, 0);
    const CarpenteriaForo b = CalcolaCarpenteriaForo(Esempio(), 100, -700);
    ASSERT_EQ(a.blocchi.size(), b.blocchi.size());
    for (std::size_t k = 0; k < a.blocchi.size(); ++k)
        for (std::size_t j = 0; j < a.blocchi[k].p.size(); ++j) {
            EXPECT_DOUBLE_EQ(b.blocchi[k].p[j].x, a.blocchi[k].p[j].x + 100);
            EXPECT_DOUBLE_EQ(b.blocchi[k].p[j].y, a.blocchi[k].p[j].y - 700);
        }
}

TEST(CarpenteriaForo, EdgeCasesOfTheRows) {
    // The left side nearer than F + nL (XV1 − nL = 10 < 15): the straddling rows start from XA
    // along the zone's faces and no rectangle is drawn on the left.
    {
        GeometriaCarpenteriaForo g = Esempio();
        g.XV1 = 40;
        g.HX = 270;
        const CarpenteriaForo c = CalcolaCarpenteriaForo(g, 0, 0);
        EXPECT_EQ(c.blocchi[2].p, (P{{15, 115}, {15, 120}, {340, 120}, {340, 155}, {485, 155}, {485, 115}}));
        EXPECT_EQ(c.blocchi[3].p, (P{{15, 280}, {15, 305}, {485, 305}, {485, 265}, {340, 265}, {340, 280}}));
        ASSERT_EQ(c.blocchi.size(), 8u);  // 6 rows, two right rectangles
        EXPECT_EQ(c.blocchi[6].p, Rett(340, 165, 485, 205));
    }
    // XV1 − nL = 30 between F and Lb + F: the straddling rows keep their left leg, no rectangles.
    {
        GeometriaCarpenteriaForo g = Esempio();
        g.XV1 = 60;
        g.HX = 250;
        const CarpenteriaForo c = CalcolaCarpenteriaForo(g, 0, 0);
        EXPECT_EQ(c.blocchi[2].p,
                  (P{{15, 115}, {15, 155}, {30, 155}, {30, 120}, {340, 120}, {340, 155}, {485, 155}, {485, 115}}));
        ASSERT_EQ(c.blocchi.size(), 8u);
    }
    // A slab shorter than 2F + Lb: no row above or below the zone; the side passes do not run.
    {
        GeometriaCarpenteriaForo g = Esempio();
        g.Lx = 50;
        g.XV1 = 20;
        g.XV3 = 45;
        g.HX = 25;
        g.DR = 5;
        g.nL = g.nR = 0;
        EXPECT_TRUE(CalcolaCarpenteriaForo(g, 0, 0).blocchi.empty());
    }
    // DT equal to nT: the zone reaches the upper edge; the main pass stops at the first row
    // inside it and nothing is drawn above.
    {
        GeometriaCarpenteriaForo g = Esempio();
        g.YV2 = 370;
        g.HY = 220;
        g.DT = 30;
        const CarpenteriaForo c = CalcolaCarpenteriaForo(g, 0, 0);
        for (const auto& b : c.blocchi)
            for (const auto& q : b.p) EXPECT_LE(q.y, 400);
        // Rows 0, 1, 2 of the main pass, then the side rows 3 … 7 each side, the last one of
        // each lowered to 400 (the passes draw the row cut at the edge only on the left of a
        // rectangle up to 400 − F).
        int sopra = 0;
        for (const auto& b : c.blocchi)
            if (b.p.front().y >= 280) ++sopra;
        EXPECT_EQ(c.blocchi[0].p, Rett(15, 15, 485, 55));
        EXPECT_EQ(c.blocchi[2].p.size(), 8u);
        EXPECT_GT(sopra, 0);
        for (const auto& b : c.blocchi)
            if (b.p.size() == 4) {
                EXPECT_TRUE(b.p[0].x == 15 || b.p[0].x == 340) << b.p[0].x;
            }
    }
    // The last row above the zone passes the upper edge: its top is drawn at 400, closed.
    {
        const CarpenteriaForo c = CalcolaCarpenteriaForo(Esempio(), 0, 0);
        EXPECT_EQ(c.blocchi[5].p, Rett(15, 365, 485, 400));
    }
}

// Each shape's outline: six vertices in the order of its notch, and the edge lengths.
TEST(CarpenteriaForo, OutlineOfEachShape) {
    struct Caso {
        int tipo;
        P vertici;
        double lx1, lx2, ly1, ly2;
    };
    // Opening 190 … 310 × 150 … 250, notch vertex at 190 + 40, 150 + 30.
    const Caso casi[] = {
        {1, {{190, 150}, {190, 250}, {230, 250}, {230, 180}, {310, 180}, {310, 150}}, 40, 120, 100, 30},
        {2, {{190, 150}, {190, 250}, {310, 250}, {310, 180}, {230, 180}, {230, 150}}, 120, 40, 100, 70},
        {3, {{190, 180}, {190, 250}, {310, 250}, {310, 150}, {230, 150}, {230, 180}}, 120, 80, 70, 100},
        {4, {{190, 150}, {190, 180}, {230, 180}, {230, 250}, {310, 250}, {310, 150}}, 80, 120, 30, 100},
    };
    for (const Caso& k : casi) {
        GeometriaCarpenteriaForo g = Esempio();
        g.tipo = k.tipo;
        g.DX = 40;
        g.DY = 30;
        const CarpenteriaForo c = CalcolaCarpenteriaForo(g, 0, 0);
        EXPECT_EQ(c.foro.p, k.vertici) << k.tipo;
        EXPECT_EQ(c.foro.colore, 4);
        EXPECT_EQ(c.foro.dxf, 8);
        EXPECT_DOUBLE_EQ(c.LatoXForo1, k.lx1) << k.tipo;
        EXPECT_DOUBLE_EQ(c.LatoXForo2, k.lx2) << k.tipo;
        EXPECT_DOUBLE_EQ(c.LatoYForo1, k.ly1) << k.tipo;
        EXPECT_DOUBLE_EQ(c.LatoYForo2, k.ly2) << k.tipo;
    }
}

// Shape 1 with its vertex at 40, 50 (rim beams 30): the zone's notch faces are Xn = 230 + 30 =
// 260 and Yn = 200 + 30 = 230. Row 3 (165 … 205) lies below Yn: 340 … 485; row 4 (215 … 255)
// crosses it and steps from 340 to 260; row 5 (265 … 305) goes round Yu = 280 with its right leg
// at Xn.
TEST(CarpenteriaForo, RowsStepAtTheNotch) {
    GeometriaCarpenteriaForo g = Esempio();
    g.tipo = 1;
    g.DX = 40;
    g.DY = 50;
    const CarpenteriaForo c = CalcolaCarpenteriaForo(g, 0, 0);
    EXPECT_DOUBLE_EQ(c.Xn, 260);
    EXPECT_DOUBLE_EQ(c.Yn, 230);
    auto ha = [&](const P& p) {
        for (const auto& b : c.blocchi)
            if (b.p == p) return true;
        return false;
    };
    EXPECT_TRUE(ha(Rett(340, 165, 485, 205)));
    EXPECT_TRUE(ha(P{{260, 230}, {260, 255}, {485, 255}, {485, 215}, {340, 215}, {340, 230}}));
    EXPECT_TRUE(ha(P{{15, 265}, {15, 305}, {485, 305}, {485, 265}, {260, 265}, {260, 280}, {160, 280}, {160, 265}}));
    EXPECT_TRUE(ha(Rett(15, 215, 160, 255)));
}

TEST(CarpenteriaForo, SteelWidthsToTheEvenHundredth) {
    EXPECT_DOUBLE_EQ(AlCentesimoPari(10.125), 10.12);
    EXPECT_DOUBLE_EQ(AlCentesimoPari(10.375), 10.38);
    EXPECT_DOUBLE_EQ(AlCentesimoPari(20), 20);
    DatiForo d;
    d.MaterialeCA = 0;
    d.MaterialeAcciaio = 1;
    d.Valori[kForoCopriProfilatiX] = 5;
    d.Valori[kForoCopriProfilatiY] = 8;
    RisultatiForo r;
    r.Sup.Profilo.Base = 10.125;
    r.Inf.Profilo.Base = 10.125;
    r.Sin.Profilo.Base = 10.375;
    r.Des.Profilo.Base = 12;
    r.Sup.LarghezzaNetta = 30;
    r.Inf.LarghezzaNetta = 0;  // the zone's face stays at the opening
    r.Sin.LarghezzaNetta = 30;
    r.Des.LarghezzaNetta = 30;
    const GeometriaCarpenteriaForo g = GeometriaCarpenteriaForoDi(d, r, 25);
    EXPECT_DOUBLE_EQ(g.wT, 10.12 + 10);
    EXPECT_DOUBLE_EQ(g.nT, 10.12 + 10);
    EXPECT_DOUBLE_EQ(g.wB, 10.12 + 10);
    EXPECT_DOUBLE_EQ(g.nB, 0);
    EXPECT_DOUBLE_EQ(g.wL, 10.38 + 16);
    EXPECT_DOUBLE_EQ(g.wR, 12 + 16);
}

// ---- properties over random slabs -------------------------------------------------------------

bool Dentro(const P& p, double x, double y) {
    bool in = false;
    for (std::size_t a = 0, b = p.size() - 1; a < p.size(); b = a++) {
        if ((p[a].y > y) != (p[b].y > y) && x < (p[b].x - p[a].x) * (y - p[a].y) / (p[b].y - p[a].y) + p[a].x)
            in = !in;
    }
    return in;
}

// The rim beams' zone written from the shape: the opening's bounding rectangle grown by the net
// widths, less the corner beyond the notch, whose sides lie at the full widths from the notch.
bool NellaZona(const GeometriaCarpenteriaForo& g, double x, double y) {
    if (x <= g.XV1 - g.nL || x >= g.XV3 + g.nR || y <= g.YV1 - g.nB || y >= g.YV2 + g.nT) return false;
    const double xn = g.XV1 + g.DX, yn = g.YV1 + g.DY;
    switch (g.tipo) {
        case 1: return !(x > xn + g.wR && y > yn + g.wT);
        case 2: return !(x > xn + g.wR && y < yn - g.wB);
        case 3: return !(x < xn - g.wL && y < yn - g.wB);
        case 4: return !(x < xn - g.wL && y > yn + g.wT);
        default: return true;
    }
}

TEST(CarpenteriaForo, RandomSlabsKeepBlocksInsideTheSlabAndOffTheZone) {
    std::mt19937 gen(20261220);
    auto u = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    auto n5 = [&](double a, double b) { return std::round(u(a, b) / 5) * 5; };
    int pezzi = 0;
    for (int caso = 0; caso < 400; ++caso) {
        GeometriaCarpenteriaForo g;
        g.tipo = caso % 5;
        g.Lx = n5(150, 1200);
        g.Ly = n5(150, 900);
        g.eL = g.eR = g.eB = g.eT = 30;
        g.i = n5(30, 70);
        g.s = n5(5, 15);
        g.F = n5(0, 30);
        g.d1 = n5(0, g.i);
        g.LL = g.i - g.s;
        g.Lb = 25;
        g.HX = n5(20, g.Lx);
        g.HY = n5(20, g.Ly);
        g.XV1 = n5(0, g.Lx - g.HX);
        g.YV1 = n5(0, g.Ly - g.HY);
        g.XV3 = g.XV1 + g.HX;
        g.YV2 = g.YV1 + g.HY;
        g.DR = g.Lx - g.XV3;
        g.DT = g.Ly - g.YV2;
        g.DX = n5(5, g.HX - 5);
        g.DY = n5(5, g.HY - 5);
        auto larg = [&](double gap) { return std::min(gap, n5(0, 60)); };
        g.nL = larg(g.XV1);
        g.nR = larg(g.DR);
        g.nB = larg(g.YV1);
        g.nT = larg(g.DT);
        g.wL = std::max(g.nL, n5(10, 60));
        g.wR = std::max(g.nR, n5(10, 60));
        g.wB = std::max(g.nB, n5(10, 60));
        g.wT = std::max(g.nT, n5(10, 60));
        const CarpenteriaForo c = CalcolaCarpenteriaForo(g, 0, 0);
        pezzi += static_cast<int>(c.blocchi.size());
        for (const auto& b : c.blocchi)
            for (const auto& q : b.p) {
                ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
                ASSERT_GE(q.x, 0) << caso;
                ASSERT_LE(q.x, g.Lx) << caso;
                ASSERT_GE(q.y, 0) << caso;
                ASSERT_LE(q.y, g.Ly) << caso;
            }
        // Sample points off every round coordinate: each in at most one piece, none in the zone.
        for (double x = 0.37; x < g.Lx; x += 7.9)
            for (double y = 0.41; y < g.Ly; y += 7.3) {
                int dentro = 0;
                for (const auto& b : c.blocchi) dentro += Dentro(b.p, x, y);
                ASSERT_LE(dentro, 1) << "case " << caso << " at " << x << ", " << y;
                if (dentro) {
                    ASSERT_FALSE(NellaZona(g, x, y)) << "case " << caso << " type " << g.tipo << " at " << x << ", " << y;
                }
            }
    }
    EXPECT_GT(pezzi, 400 * 4);
}

// Bad input ends the plan: a spacing of 0, a rib wider than the spacing (no rows, the outlines
// drawn), an opening reaching every edge, a notch vertex at the rectangle's corner; no NaN.
TEST(CarpenteriaForo, BadInputEndsThePlan) {
    for (double i : {0.0, -50.0, 8.0, std::nan("")}) {
        GeometriaCarpenteriaForo g = Esempio();
        g.i = i;
        const CarpenteriaForo c = CalcolaCarpenteriaForo(g, 0, 0);
        EXPECT_TRUE(c.blocchi.empty()) << i;
        EXPECT_EQ(c.solaio.size(), 2u);
        EXPECT_EQ(c.foro.p.size(), 4u);
    }
    for (int tipo = 0; tipo <= 4; ++tipo) {
        GeometriaCarpenteriaForo g = Esempio();
        g.tipo = tipo;
        g.XV1 = 0;
        g.XV3 = 500;
        g.YV1 = 0;
        g.YV2 = 400;
        g.HX = 500;
        g.HY = 400;
        g.DR = g.DT = 0;
        g.nL = g.nR = g.nB = g.nT = 0;
        g.DX = 500;  // the vertex at the rectangle's corner
        g.DY = 400;
        const CarpenteriaForo c = CalcolaCarpenteriaForo(g, 0, 0);
        for (const auto& b : c.blocchi)
            for (const auto& q : b.p) EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
        g.DX = 0;
        g.DY = 0;
        (void)CalcolaCarpenteriaForo(g, 0, 0);
    }
}

// The painter sends every edge through Linea: one segment an edge, in the colours of each part,
// and leaves colour 5 and "     6".
TEST(CarpenteriaForo, PainterDrawsEveryEdgeThroughLinea) {
    const CarpenteriaForo c = CalcolaCarpenteriaForo(Esempio(), 0, 0);
    platform::Surface s(800, 800);
    Disegno = {};
    Disegno.PicDisegno = &s;
    DisegnaCarpenteriaForo(c);
    int per_colore[16] = {};
    int linee = 0;
    for (const auto& op : s.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op)) {
            ++linee;
            for (int k = 0; k < 16; ++k)
                if (l->color == platform::qb_color(k)) ++per_colore[k];
        }
    EXPECT_EQ(linee, 8 + 4 + 4 * 8 + 8 + 8);
    EXPECT_EQ(per_colore[3], 8);
    EXPECT_EQ(per_colore[4], 4);
    EXPECT_EQ(per_colore[5], 4 * 8 + 8 + 8);
    EXPECT_EQ(Disegno.ColoreDis, 5);
    EXPECT_EQ(Disegno.ColoreDXF, "     6");
    // The last segment: the right rectangle of row 4 closing along its bottom.
    EXPECT_DOUBLE_EQ(Disegno.X1, 485);
    EXPECT_DOUBLE_EQ(Disegno.X2, 340);
    EXPECT_DOUBLE_EQ(Disegno.Y2, 215);
    Disegno = {};
}

}  // namespace
}  // namespace dunor
