// The preview of the inverted beam: its measures worked by hand for the shipped beam, and the
// segments drawn on a recording surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "common/stato_vista.h"
#include "modules/inverted_beam/drawings/trave_rov_anteprima.h"
#include "tests/modules/inverted_beam/input/trave_rov_esempio.h"

namespace dunor {
namespace {

using testing::TraveRovEsempio;

constexpr int kNero = 0, kBlu = 1, kAzzurro = 9, kRosso = 12;

std::vector<platform::LineOp> linee(const platform::Surface& s, int colore) {
    std::vector<platform::LineOp> v;
    for (const auto& op : s.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op))
            if (l->color == platform::qb_color(colore)) v.push_back(*l);
    return v;
}

// Whether a segment from (x1, y1) to (x2, y2), drawing units with y upward, is among them
// (either way round).
bool c_e(const std::vector<platform::LineOp>& v, double x1, double y1, double x2, double y2, int larghezza = 0) {
    const auto vicino = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    return std::any_of(v.begin(), v.end(), [&](const platform::LineOp& l) {
        const bool dritto = vicino(l.x1, x1) && vicino(l.y1, -y1) && vicino(l.x2, x2) && vicino(l.y2, -y2);
        const bool rovescio = vicino(l.x1, x2) && vicino(l.y1, -y2) && vicino(l.x2, x1) && vicino(l.y2, -y1);
        return (dritto || rovescio) && (larghezza == 0 || l.state.draw_width == larghezza);
    });
}

// The shipped beam, worked from the measures' table by hand: a = b = 20 (no cantilevers, half
// the 40 cm columns), L = 20 + 1200 + 20 = 1240, pmax = 0.1 × 1550 = 155, gmax = 0.002 × 100000
// = 200, hq = 200 (two spans), hl = max(355, 200) = 355, W = 1240 + 2 × 10 = 1260,
// H = 100 + 355 + 20 + 10 + 80 + 4 × 90 = 925, side = 20 + 1260 = 1280, x0 = 640 − 620 = 20,
// yRef = 462.5 − 640 − 355 = −532.5, yBot = −532.5 − 20 − 80 = −632.5.
TEST(AnteprimaTraveRov, MeasuresOfTheShippedBeam) {
    const MisureAnteprimaRov m = MisuraAnteprimaRov(TraveRovEsempio());
    EXPECT_DOUBLE_EQ(m.a, 20);
    EXPECT_DOUBLE_EQ(m.b, 20);
    EXPECT_DOUBLE_EQ(m.L, 1240);
    EXPECT_DOUBLE_EQ(m.pmax, 155);
    EXPECT_DOUBLE_EQ(m.gmax, 200);
    EXPECT_DOUBLE_EQ(m.hq, 200);
    EXPECT_DOUBLE_EQ(m.hl, 355);
    EXPECT_DOUBLE_EQ(m.W, 1260);
    EXPECT_DOUBLE_EQ(m.H, 925);
    EXPECT_DOUBLE_EQ(m.lato, 1280);
    EXPECT_DOUBLE_EQ(m.x0, 20);
    EXPECT_DOUBLE_EQ(m.yRef, -532.5);
    EXPECT_DOUBLE_EQ(m.yBot, -632.5);
    EXPECT_DOUBLE_EQ(m.Hmax, 80);
    EXPECT_DOUBLE_EQ(m.asse[1], 40);
    EXPECT_DOUBLE_EQ(m.asse[3], 1240);
    EXPECT_DOUBLE_EQ(m.xc[1], 20) << "names and loads from x0 + the left cantilever";
    EXPECT_DOUBLE_EQ(m.xc[3], 1220);
    // One span: hq 150.
    EXPECT_DOUBLE_EQ(MisuraAnteprimaRov(TraveRovEsempio(1)).hq, 150);
}

TEST(AnteprimaTraveRov, TheOutlineBedNamesAndLoadsOfTheShippedBeam) {
    platform::Surface s(400, 400);
    DatiTraveRov d = TraveRovEsempio();
    DisegnaAnteprimaRov(s, d);
    EXPECT_DOUBLE_EQ(s.scale_width(), 1280);
    EXPECT_DOUBLE_EQ(s.scale_height(), 1280);
    EXPECT_DOUBLE_EQ(Vista.XOrigine, 640);
    EXPECT_DOUBLE_EQ(Vista.YOrigine, -640);
    EXPECT_DOUBLE_EQ(Vista.YRifDis, -532.5);
    const auto nero = linee(s, kNero);
    EXPECT_TRUE(c_e(nero, 20, -632.5, 1260, -632.5)) << "bottom line";
    EXPECT_TRUE(c_e(nero, 10, -642.5, 1270, -642.5)) << "bottom of the bed";
    EXPECT_TRUE(c_e(nero, 10, -632.5, 10, -642.5)) << "left face of the bed";
    EXPECT_TRUE(c_e(nero, 60, -532.5, 60, -552.5)) << "right face of column 1's stub down to the span top";
    EXPECT_TRUE(c_e(nero, 60, -552.5, 620, -552.5)) << "top of span 1";
    EXPECT_TRUE(c_e(nero, 640 - 20 - 15, -532.5, 640 - 5, -532.5)) << "cut of column 2";
    EXPECT_TRUE(c_e(nero, 638, -532.5 + 9, 642, -532.5 - 9)) << "its zigzag";
    EXPECT_TRUE(c_e(nero, 1260, -532.5, 1260, -632.5)) << "no right cantilever: the closing line";
    // Names centred on xc, their top 10 below yBot.
    std::vector<double> centri;
    for (const auto& op : s.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op)) {
            centri.push_back(t->x + s.text_width(t->text) / 2);
            EXPECT_DOUBLE_EQ(t->y, 642.5);
        }
    ASSERT_EQ(centri.size(), 3u);
    EXPECT_NEAR(centri[0], 20, 1e-9);
    EXPECT_NEAR(centri[1], 620, 1e-9);
    EXPECT_NEAR(centri[2], 1220, 1e-9);
    // Self weight on yP = yRef + hq = −332.5: span 1 from x0 + 0 to 620, 155 high, hatched.
    const auto blu = linee(s, kBlu);
    EXPECT_TRUE(c_e(blu, 20, -332.5, 620, -332.5));
    EXPECT_TRUE(c_e(blu, 20, -177.5, 620, -177.5));
    EXPECT_TRUE(c_e(blu, 600, -332.5, 600, -177.5)) << "hatch at xs + 20 × 29";
    EXPECT_TRUE(c_e(blu, 620, -332.5, 620, -177.5));
    // G1 arrows of width 2: tip at yRef + 20, shaft 50, strokes to ± 20.
    const auto carichi = linee(s, kAzzurro);
    EXPECT_TRUE(c_e(carichi, 620, -512.5, 620, -462.5, 2));
    EXPECT_TRUE(c_e(carichi, 620, -512.5, 600, -492.5, 2));
    EXPECT_EQ(carichi.size(), 9u) << "three G1 arrows and nothing else";
    EXPECT_TRUE(linee(s, kRosso).empty()) << "no item, no highlight";
}

TEST(AnteprimaTraveRov, LoadsMomentSignAndAColumnHighlight) {
    platform::Surface s(400, 400);
    DatiTraveRov d = TraveRovEsempio();
    d.CaricoQPilastro[2] = 30000;
    d.MomentoPilastro[2] = -5000;
    d.CaricoG2Pilastro[1] = 1000;
    DisegnaAnteprimaRov(s, d, {kAnteprimaPilastri, 2, 6});
    const auto carichi = linee(s, kAzzurro);
    EXPECT_TRUE(c_e(carichi, 620, -332.5, 620, -182.5)) << "Q: tip at yRef + hq, shaft 150";
    EXPECT_TRUE(c_e(carichi, 20, -432.5, 20, -382.5)) << "G2: tip at yRef + 100";
    // A negative moment: the arrowhead meets on the left of the half circle.
    EXPECT_TRUE(c_e(carichi, 620 - 97, -442.5, 620 - 85, -492.5));
    EXPECT_TRUE(c_e(carichi, 620 - 45, -462.5, 620 - 85, -492.5));
    const auto rosso = linee(s, kRosso);
    EXPECT_TRUE(c_e(rosso, 620 - 97, -442.5, 620 - 85, -492.5, 2)) << "the moment in red";
    EXPECT_EQ(rosso.size(), 2u);
    int archi = 0;
    for (const auto& op : s.ops())
        if (const auto* c = std::get_if<platform::CircleOp>(&op))
            if (c->arc && c->radius == 80 && c->x == 620 && c->y == 492.5) ++archi;
    EXPECT_EQ(archi, 2) << "blue, then red";
    // The code column marks Q and the moment; a width cell its width.
    platform::Surface t(400, 400);
    DisegnaAnteprimaRov(t, d, {kAnteprimaPilastri, 2, 7});
    EXPECT_EQ(linee(t, kRosso).size(), 5u);
    platform::Surface u(400, 400);
    DisegnaAnteprimaRov(u, d, {kAnteprimaPilastri, 3, 2});
    const auto larghezza = linee(u, kRosso);
    ASSERT_EQ(larghezza.size(), 1u);
    EXPECT_TRUE(c_e(larghezza, 1200, -532.5, 1240, -532.5));
}

// The section of the box or cell, at four times the scale, centred on the band at the bottom:
// yS = −640 − 462.5 + 2 × 90 − 2 × (80 − 10) = −1062.5.
TEST(AnteprimaTraveRov, TheSectionAndItsRedItem) {
    DatiTraveRov d = TraveRovEsempio();
    struct Caso {
        const char* nome;
        VoceAnteprimaRov voce;
        double x1, y1, x2, y2;
        bool segno;  // the cut marker of the span
    };
    const double yS = -1062.5, xm = 640;
    const Caso casi[] = {
        {"box 3: the cover", {3}, xm, yS + 320, xm, yS + 320 - 16, true},
        {"box 2: the bed's left projection", {2}, xm - 280, yS, xm - 320, yS, true},
        {"web width of span 2", {kAnteprimaCampate, 3, 3}, xm + 80, yS + 320, xm - 80, yS + 320, true},
        {"flange width", {kAnteprimaCampate, 2, 4}, xm - 280, yS, xm + 280, yS, true},
        {"flange height", {kAnteprimaCampate, 2, 5}, xm + 280, yS, xm + 280, yS + 120, true},
        {"total height", {kAnteprimaCampate, 2, 6}, xm + 280, yS, xm + 280, yS + 320, true},
        {"length of span 2", {kAnteprimaCampate, 3, 1}, 620, -632.5, 1220, -632.5, false},
        {"self weight of span 2", {kAnteprimaCampate, 3, 2}, 620, -177.5, 1220, -177.5, false},
    };
    for (const Caso& c : casi) {
        platform::Surface s(400, 400);
        DisegnaAnteprimaRov(s, d, c.voce);
        const auto rosso = linee(s, kRosso);
        EXPECT_TRUE(c_e(rosso, c.x1, c.y1, c.x2, c.y2, 2)) << c.nome;
        // The section itself, in light blue: the flange bottom.
        EXPECT_TRUE(c_e(linee(s, kAzzurro), xm - 280, yS, xm + 280, yS, 1)) << c.nome;
        // The cut: dashes of 20 from yRef + 10 down, 80 / 20 + 1 = 5 of them.
        const int k = c.voce.argomento == kAnteprimaCampate ? c.voce.riga - 1 : 1;
        const double x = (k == 1 ? 20 : 620) + 300;
        int tratti = 0;
        for (const auto& l : rosso)
            if (l.x1 == x && l.x2 == x && l.state.draw_width == 1) ++tratti;
        EXPECT_EQ(tratti, c.segno ? 5 : 0) << c.nome;
        if (c.segno) {
            EXPECT_TRUE(c_e(rosso, x, -522.5, x, -542.5, 1)) << c.nome;
        }
    }
}

// Pins the preview that drew one hatch line every 20 cm and one dash every 40 cm whatever the
// beam: a span of 10^8 cm took five million lines, one of 10^10 cm exhausted the memory. The
// hatching and the cut are bounded by the picture; the shipped beam keeps its 20 cm.
TEST(AnteprimaTraveRov, HatchingAndCutBoundedWhateverTheScale) {
    const auto blu_verticali = [](const platform::Surface& s) {
        int n = 0;
        for (const auto& l : linee(s, kBlu)) n += l.x1 == l.x2 ? 1 : 0;
        return n;
    };
    {
        platform::Surface s(400, 400);
        DisegnaAnteprimaRov(s, TraveRovEsempio());
        // Two spans of 600: their two ends and 600 / 20 = 30 lines each; the two cantilevers of
        // length 0 are four points each.
        EXPECT_EQ(blu_verticali(s), 2 * (2 + 30) + 2 * 4);
    }
    for (const double L : {1e8, 1e10}) {
        DatiTraveRov d = TraveRovEsempio();
        d.LuceCampata[1] = L;
        d.AltezzaTotale[1] = L / 10;
        platform::Surface s(400, 400);
        DisegnaAnteprimaRov(s, d, {kAnteprimaCampate, 2, 6});
        EXPECT_LT(s.ops().size(), 2000u) << L;
        EXPECT_GT(blu_verticali(s), 100) << "still hatched " << L;
        int tratti = 0;
        for (const auto& l : linee(s, kRosso)) tratti += l.state.draw_width == 1 ? 1 : 0;
        EXPECT_GT(tratti, 10) << "still dashed " << L;
        EXPECT_LE(tratti, 400) << L;
    }
}

}  // namespace
}  // namespace dunor
