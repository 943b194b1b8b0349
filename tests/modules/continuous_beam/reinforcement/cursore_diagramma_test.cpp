// The editor's cursor on the resisting diagram: the dotted line at the pointer and the concrete's
// shear lines with their labels, all of it transient.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "modules/continuous_beam/reinforcement/cursore_diagramma.h"
#include "tests/modules/continuous_beam/reinforcement/trave_armature_prova.h"

namespace dunor {
namespace {

using platform::LineOp;
using platform::TextOp;

template <class T>
std::vector<T> transitori(const platform::Surface& p) {
    std::vector<T> out;
    for (const auto& op : p.ops())
        if (const T* o = std::get_if<T>(&op); o && !o->state.persistent) out.push_back(*o);
    return out;
}

int persistenti(const platform::Surface& p) {
    int n = 0;
    for (const auto& op : p.ops()) n += std::visit([](const auto& o) { return o.state.persistent ? 1 : 0; }, op);
    return n;
}

// The shear the concrete takes alone under allowable stresses: τ = V / (0.9 d b), so
// V = 0.9 d b τ with d the effective depth (h − cover) and b the web.
TEST(CursoreDiagramma, ConcreteShearOfTheSpan) {
    const TraveArmature t = prova::Trave({{150, 40, 25}, {500, 50}, {600, 60}, {0, 50}});
    struct Caso {
        int campata;
        double tau, atteso;
    } casi[] = {
        {1, 6, 0.9 * 47 * 30 * 6},   // 7614 kg
        {2, 18, 0.9 * 57 * 30 * 18},
        {0, 6, 0.9 * 37 * 25 * 6},   // the cantilever's own depth and web
        {-1, 6, 0},
        {9, 6, 0},
    };
    for (const Caso& c : casi) EXPECT_NEAR(TaglioCalcestruzzo(t, c.campata, c.tau), c.atteso, 1e-9) << c.campata;
}

class CursoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 400 × 200 pixels showing 800 × 400 units: 2 units a pixel, y downwards.
        p.scale(0, 0, 800, 400);
        p.set_auto_redraw(true);
        p.line(0, 200, 800, 200);  // the diagram's axis, persistent
        p.set_font(platform::Font{"MS Sans Serif", 8.25});
        p.set_fore_color(platform::qb_color(1));
        c.XCursore = 300;
        c.ScalaPicArm5 = 2;
        c.LineeTaglio = true;
        c.T0 = 1000;
        c.T1 = 3000;
        c.ScalaTaglio = 20;  // kg a unit: T0 50 units off the axis, T1 150
        c.YAsse = 200;
        c.XInizio = 50;
        c.XFine = 750;
    }
    platform::Surface p{400, 200};
    CursoreDiagramma c;
};

TEST_F(CursoreTest, ShearLinesEitherSideOfTheAxisWithTheirLabels) {
    DisegnaCursoreDiagramma(p, c);
    EXPECT_EQ(persistenti(p), 1);
    const auto linee = transitori<LineOp>(p);
    ASSERT_EQ(linee.size(), 5u);
    // The cursor: dotted, dark grey, from 18 pixels under the top to the bottom.
    EXPECT_EQ(linee[0], (LineOp{300, 36, 300, 400, platform::qb_color(8), linee[0].state}));
    EXPECT_EQ(linee[0].state.draw_style, platform::DrawStyle::Dot);
    struct Attesa {
        double y;
        platform::Color colore;
        const char* indice;
    } attese[4] = {{250, platform::qb_color(2), "co"},
                   {150, platform::qb_color(2), "co"},
                   {350, platform::qb_color(4), "c1"},
                   {50, platform::qb_color(4), "c1"}};
    const auto testi = transitori<TextOp>(p);
    ASSERT_EQ(testi.size(), 16u);
    for (int i = 0; i < 4; ++i) {
        const Attesa& a = attese[i];
        const LineOp& l = linee[static_cast<std::size_t>(i + 1)];
        EXPECT_EQ(l, (LineOp{40, a.y, 760, a.y, a.colore, l.state})) << i;
        EXPECT_EQ(l.state.draw_style, platform::DrawStyle::Dot) << i;
        // "T(" and ")" in Arial 10 with their tops 11 pixels above the line, τ in the symbol
        // font 10 pixels above, its index in Arial 6 six pixels above; all bold, in the line's
        // colour.
        const TextOp* t = &testi[static_cast<std::size_t>(4 * i)];
        EXPECT_EQ(t[0].text, "T(");
        EXPECT_DOUBLE_EQ(t[0].x, 50 - 80);
        EXPECT_DOUBLE_EQ(t[0].y, a.y - 22);
        EXPECT_EQ(t[0].state.font, (platform::Font{"Arial", 10, true}));
        EXPECT_EQ(t[1].text, "t");
        EXPECT_EQ(t[1].state.font, (platform::Font{"UniversalMath1 BT", 10, true}));
        EXPECT_DOUBLE_EQ(t[1].y, a.y - 20);
        EXPECT_LT(t[1].x, 50 - 40);  // half of "00" left of where the index starts
        EXPECT_EQ(t[2].text, a.indice);
        EXPECT_DOUBLE_EQ(t[2].x, 50 - 40);
        EXPECT_DOUBLE_EQ(t[2].y, a.y - 12);
        EXPECT_EQ(t[2].state.font, (platform::Font{"Arial", 6, true}));
        EXPECT_EQ(t[3].text, ")");
        EXPECT_DOUBLE_EQ(t[3].x, 50 - 20);
        EXPECT_DOUBLE_EQ(t[3].y, a.y - 22);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(t[k].color, a.colore) << i << " " << k;
    }
    // τ's place: half the width of "00" in its own font left of the index.
    platform::Surface misura(400, 200);
    misura.scale(0, 0, 800, 400);
    misura.set_font(platform::Font{"UniversalMath1 BT", 10, true});
    EXPECT_NEAR(testi[1].x, 10 - misura.text_width("00") / 2, 1e-9);

    // The picture's own settings are left as they were.
    EXPECT_EQ(p.font(), (platform::Font{"MS Sans Serif", 8.25}));
    EXPECT_EQ(p.fore_color(), platform::qb_color(1));
    EXPECT_EQ(p.draw_style(), platform::DrawStyle::Solid);
    EXPECT_FALSE(p.auto_redraw());
}

TEST_F(CursoreTest, EachMoveReplacesTheLastAndLinesOnlyWhenAsked) {
    struct Caso {
        const char* cosa;
        bool linee;
        double scala;
        std::size_t attese;
    } casi[] = {
        {"asked, with a scale", true, 20, 5},
        {"not asked (moment view, limit states)", false, 20, 1},
        {"every maximum 0: no scale", true, 0, 1},
    };
    for (const Caso& k : casi) {
        c.LineeTaglio = k.linee;
        c.ScalaTaglio = k.scala;
        for (double x : {100.0, 420.0, 610.0}) {
            c.XCursore = x;
            DisegnaCursoreDiagramma(p, c);
            const auto linee = transitori<LineOp>(p);
            ASSERT_EQ(linee.size(), k.attese) << k.cosa << " at " << x;
            EXPECT_DOUBLE_EQ(linee[0].x1, x) << k.cosa;
            EXPECT_EQ(transitori<TextOp>(p).size(), 4 * (k.attese - 1)) << k.cosa;
            EXPECT_EQ(persistenti(p), 1) << k.cosa;
        }
    }
}

}  // namespace
}  // namespace dunor
