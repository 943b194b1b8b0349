// The plan views of the rim beams: which beams are drawn, the bars' places in plan (worked by hand
// from the cover and the widths), the stirrups of a block, the thicker selection, the bars and
// stirrups that turn at a cut corner, and the flange bands with the gap rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>
#include <vector>

#include "common/drawing/stato_disegno.h"
#include "modules/slab_opening/drawings/foro_piante.h"

namespace dunor {
namespace {

using S = SegmentoPianta;

// Slab 500 × 400 with edge beams 30, an opening 190 … 310 × 150 … 250 (gaps 190, 190, 150, 150),
// rim beams 30 wide, cover 3; origin 0, 0.
DatiPiantaForo Esempio() {
    DatiPiantaForo p;
    GeometriaCarpenteriaForo& g = p.g;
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
    p.c = 3;
    p.wS = p.wL = p.wI = p.wR = 30;
    return p;
}

bool Ha(const std::vector<S>& v, const S& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

TEST(PiantaForo, BeamsOnTheEdgeBeamAreLeftOut) {
    struct Caso {
        int tipo;
        double XV1, XV3, YV1, YV2;
        std::array<bool, 4> attese;
    };
    // The opening against the upper edge (gap 0): the upper beam is drawn only when shapes 1
    // and 4 turn it there; against the left edge for shapes 3 and 4; and so on.
    const Caso casi[] = {
        {0, 190, 310, 150, 400, {false, true, true, true}},
        {1, 190, 310, 150, 400, {true, true, true, true}},
        {4, 190, 310, 150, 400, {true, true, true, true}},
        {2, 190, 310, 150, 400, {false, true, true, true}},
        {0, 0, 310, 150, 250, {true, false, true, true}},
        {3, 0, 310, 150, 250, {true, true, true, true}},
        {2, 190, 310, 0, 250, {true, true, true, true}},
        {1, 190, 310, 0, 250, {true, true, false, true}},
        {1, 190, 500, 150, 250, {true, true, true, true}},
        {3, 190, 500, 150, 250, {true, true, true, false}},
    };
    for (const Caso& k : casi) {
        GeometriaCarpenteriaForo g = Esempio().g;
        g.tipo = k.tipo;
        g.XV1 = k.XV1;
        g.XV3 = k.XV3;
        g.YV1 = k.YV1;
        g.YV2 = k.YV2;
        g.DR = g.Lx - g.XV3;
        g.DT = g.Ly - g.YV2;
        EXPECT_EQ(TraviDisegnatePianta(g), k.attese) << k.tipo << " " << k.XV1 << " " << k.YV2;
    }
}

// One bar lies at the cover from the outer face (upper, left) or from the opening's edge (lower,
// right); two bars at both covers; three bars in 30 cm with cover 3: (30 − 6) / 2 = 12 apart.
TEST(PiantaForo, BarsInPlan) {
    DatiPiantaForo p = Esempio();
    p.num = {1, 0, 1, 0, 1, 0, 1, 0};
    std::vector<S> s = PiantaConTraviCA(p, 0, 0);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0], (S{163, 277, 337, 277, 1}));  // upper: 250 + 30 − 3, from 190 − 27 to 310 + 27
    EXPECT_EQ(s[1], (S{163, 123, 163, 277, 1}));  // left: 190 − 30 + 3
    EXPECT_EQ(s[2], (S{163, 147, 337, 147, 1}));  // lower: 150 − 3
    EXPECT_EQ(s[3], (S{313, 123, 313, 277, 1}));  // right: 310 + 3

    p.num = {2, 0, 0, 0, 0, 0, 0, 3};
    s = PiantaConTraviCA(p, 0, 0);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_DOUBLE_EQ(s[0].y1, 277);
    EXPECT_DOUBLE_EQ(s[1].y1, 253);
    EXPECT_DOUBLE_EQ(s[2].x1, 313);
    EXPECT_DOUBLE_EQ(s[3].x1 - s[2].x1, 12);
    EXPECT_DOUBLE_EQ(s[4].x1 - s[3].x1, 12);

    // The selection: the fourth bar of the table (the right beam's second bottom bar here) and
    // the left beam's stirrups are drawn with width 2.
    p.FerroSel = 4;
    p.Lbloc = {0, 100, 0, 0};
    p.PasBloc = {0, 20, 0, 0};
    p.StaffaSel = 2;
    s = PiantaConTraviCA(p, 0, 0);
    ASSERT_EQ(s.size(), 5u + 6u);
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(s[k].larghezza, k == 3 ? 2 : 1) << k;
    for (std::size_t k = 5; k < s.size(); ++k) EXPECT_EQ(s[k].larghezza, 2);
    // A layer with no bars draws nothing; the bars are numbered through all layers.
    p.num = {0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(PiantaConTraviCA(p, 0, 0).size(), 6u);
}

// Block length 130, spacing 20: 130 \ 20 + 1 = 7 stirrups, margin (130 Mod 20) / 2 = 5; a block
// shorter than its spacing (10 / 20): one stirrup in the middle, 5 from its start.
TEST(PiantaForo, StirrupsOfABlock) {
    DatiPiantaForo p = Esempio();
    p.Lbloc = {130, 10, 0, 0};
    p.PasBloc = {20, 20, 0, 0};
    const std::vector<S> s = PiantaConTraviCA(p, 0, 0);
    ASSERT_EQ(s.size(), 8u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(s[i], (S{195.0 + 20 * i, 253, 195.0 + 20 * i, 277, 1})) << i;
    EXPECT_EQ(s[7], (S{187, 155, 163, 155, 1}));  // left: y 150 + 5, from 190 − 3 to 190 − 27
    // A spacing of 0 draws no stirrup, and ends.
    p.PasBloc = {0, 0, 0, 0};
    EXPECT_TRUE(PiantaConTraviCA(p, 0, 0).empty());
}

// Shape 1 (vertex 40, 30 from corner 1: N = 230, 180): the upper beam's bar turns at N, its
// second piece moved down by LY − DY = 70; the right beam's moved left by LX − DX = 80; their
// stirrups beyond N moved whole.
TEST(PiantaForo, BarsAndStirrupsTurnAtTheCutCorner) {
    DatiPiantaForo p = Esempio();
    p.g.tipo = 1;
    p.g.DX = 40;
    p.g.DY = 30;
    p.num = {1, 0, 0, 0, 0, 0, 1, 0};
    p.Lbloc = {120, 0, 0, 100};
    p.PasBloc = {60, 0, 0, 50};
    const std::vector<S> s = PiantaConTraviCA(p, 0, 0);
    EXPECT_TRUE(Ha(s, S{163, 277, 257, 277, 1}));  // up to N + wR − c
    EXPECT_TRUE(Ha(s, S{233, 207, 337, 207, 1}));  // from N + c, at 277 − 70
    EXPECT_TRUE(Ha(s, S{313, 123, 313, 207, 1}));  // right: up to yN + wS − c
    EXPECT_TRUE(Ha(s, S{233, 183, 233, 277, 1}));  // from yN + c, at 313 − 80
    // Upper stirrups at x = 190, 250, 310: 190 stays, 250 and 310 (≥ 230 + 15) go down 70.
    EXPECT_TRUE(Ha(s, S{190, 253, 190, 277, 1}));
    EXPECT_TRUE(Ha(s, S{250, 183, 250, 207, 1}));
    EXPECT_TRUE(Ha(s, S{310, 183, 310, 207, 1}));
    // Right stirrups at y = 150, 200, 250: 200 and 250 (≥ 180 + 15) go left 80.
    EXPECT_TRUE(Ha(s, S{313, 150, 337, 150, 1}));
    EXPECT_TRUE(Ha(s, S{233, 200, 257, 200, 1}));
}

std::vector<S> Banda(double x1, double y1, double x2, double y2) {
    return {{x1, y1, x2, y1, 1}, {x2, y1, x2, y2, 1}, {x2, y2, x1, y2, 1}, {x1, y2, x1, y1, 1}};
}

// Flange 10, encasing 5 (both directions): at the cover in a wide gap; centred in a gap between
// b and b + 2 cover; left out below b; with shape 1 and a gap equal to b the upper piece in place
// is left out, with shape 0 it is drawn centred.
TEST(PiantaForo, ProfileBandsAndTheGapRule) {
    DatiPiantaForo p = Esempio();
    p.bS = p.bL = p.bI = p.bR = 10;
    p.cX = p.cY = 5;
    std::vector<S> s = PiantaConProfili(p, 0, 0);
    ASSERT_EQ(s.size(), 16u);
    // Upper across 255 … 265, along 185 … 325; left 175 … 185 × 145 … 265; lower 135 … 145 ×
    // 175 … 315; right 315 … 325 × 135 … 255.
    const std::vector<S> su(s.begin(), s.begin() + 4);
    EXPECT_EQ(su, Banda(185, 255, 325, 265));
    EXPECT_EQ(std::vector<S>(s.begin() + 4, s.begin() + 8), Banda(175, 145, 185, 265));
    EXPECT_EQ(std::vector<S>(s.begin() + 8, s.begin() + 12), Banda(175, 135, 315, 145));
    EXPECT_EQ(std::vector<S>(s.begin() + 12, s.end()), Banda(315, 135, 325, 255));

    auto sopra = [&](int tipo, double gap) {
        DatiPiantaForo q = p;
        q.g.tipo = tipo;
        q.g.DX = 40;
        q.g.DY = 30;
        q.g.YV2 = 400 - gap;
        q.g.HY = q.g.YV2 - q.g.YV1;
        q.g.DT = gap;
        return PiantaConProfili(q, 0, 0);
    };
    auto prime4 = [](const std::vector<S>& v) { return std::vector<S>(v.begin(), v.begin() + 4); };
    // Gap 16 (opening's top at 384): centred, its middle 8 above the edge.
    EXPECT_EQ(prime4(sopra(0, 16)), Banda(185, 387, 325, 397));
    EXPECT_EQ(sopra(0, 9).size(), 12u);  // below b: the upper band is left out
    EXPECT_EQ(prime4(sopra(0, 10)), Banda(185, 390, 325, 400));
    // Shape 1, gap 10: only the moved piece, from N + cY + bR = 245 to 325 at yN + cX = 185 …
    // 195, its left end open.
    const std::vector<S> t1 = sopra(1, 10);
    EXPECT_EQ(std::vector<S>(t1.begin(), t1.begin() + 3),
              (std::vector<S>{{245, 185, 325, 185, 1}, {325, 185, 325, 195, 1}, {325, 195, 245, 195, 1}}));
}

TEST(PiantaForo, OriginCentresTheSlab) {
    const PuntoPianta o = OriginePiantaForo(Esempio().g, 1000, 2);
    EXPECT_DOUBLE_EQ(o.x, 500 - 280 + 30);
    EXPECT_DOUBLE_EQ(o.y, -(400 + 60) - 2);
}

// The painter draws every segment in colour 12 with its width, and leaves the width at 1.
TEST(PiantaForo, PainterWidths) {
    platform::Surface pic(400, 400);
    Disegno = {};
    Disegno.PicDisegno = &pic;
    DisegnaPiantaForo({{0, 0, 10, 0, 1}, {0, 5, 10, 5, 2}, {0, 9, 10, 9, 1}});
    std::vector<int> larghezze;
    for (const auto& op : pic.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op)) {
            EXPECT_EQ(l->color, platform::qb_color(12));
            larghezze.push_back(l->state.draw_width);
        }
    EXPECT_EQ(larghezze, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(pic.draw_width(), 1);
    EXPECT_EQ(Disegno.ColoreDXF, "     1");
    Disegno = {};
}

}  // namespace
}  // namespace dunor
