// The cantilevers' reinforcement page: the layout and its separators, and the two small views of
// the counterweight member (section and stirrup).
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "common/drawing/pagina_sbalzo.h"
#include "common/drawing/sezione_contrappeso.h"
#include "drawing_support.h"

namespace {

using namespace dunor;
using drawing_test::DrawingTest;

template <class Op> std::vector<Op> di(const platform::Surface& s) {
    std::vector<Op> v;
    for (const auto& op : s.ops())
        if (const Op* o = std::get_if<Op>(&op)) v.push_back(*o);
    return v;
}

std::vector<std::string> testi(const platform::Surface& s) {
    std::vector<std::string> v;
    for (const auto& t : di<platform::TextOp>(s)) v.push_back(t.text);
    return v;
}

bool contiene(const std::vector<std::string>& v, const std::string& t) {
    return std::find(v.begin(), v.end(), t) != v.end();
}

bool sovrapposti(const RiquadroPx& a, const RiquadroPx& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(PaginaSbalzo, PicturesTileTheWindowWithoutOverlapAndSeparatorsLieInTheGaps) {
    // The shares in whole pixels (an odd width leaves the half pixel of each bar view unused).
    for (const auto& [W, H] : {std::pair{1024.0, 745.0}, {1600.0, 977.0}, {1387.0, 908.0}}) {
        SCOPED_TRACE(W);
        const PaginaSbalzo p = PaginaSbalzoPx(W, H, 17);
        const auto& a = p.PicArm;
        EXPECT_DOUBLE_EQ(a[3].height, 23);
        EXPECT_DOUBLE_EQ(a[3].width, W);
        EXPECT_DOUBLE_EQ(a[1].height, std::floor((H - 23) * 0.55 - 8));
        EXPECT_DOUBLE_EQ(a[2].height, std::floor(0.225 * (H - 23)));
        EXPECT_DOUBLE_EQ(a[4].top, a[1].height + a[2].height + 23 + 11);
        EXPECT_DOUBLE_EQ(a[4].top + a[4].height, H);
        EXPECT_DOUBLE_EQ(a[5].left, 355);
        EXPECT_DOUBLE_EQ(a[5].width, std::floor((W - 350) / 2 - 5));
        for (int i = 1; i <= 6; ++i) {
            for (const double v : {a[i].top, a[i].left, a[i].height, a[i].width}) EXPECT_EQ(v, std::floor(v)) << i;
            EXPECT_LE(a[i].left + a[i].width, W + 1e-9) << i;
            EXPECT_LE(a[i].top + a[i].height, H + 1e-9) << i;
            for (int j = i + 1; j <= 6; ++j) EXPECT_FALSE(sovrapposti(a[i], a[j])) << i << " " << j;
        }
        // The scroll bars inside their views, along the right edge.
        for (const auto& [v, s] : {std::pair{a[5], p.VScroll5}, {a[6], p.VScroll6}}) {
            EXPECT_DOUBLE_EQ(s.left + s.width, v.left + v.width);
            EXPECT_DOUBLE_EQ(s.top, 23 + 22);
            EXPECT_DOUBLE_EQ(s.height, v.height - 44);
        }
        const auto sep = SeparatoriPaginaSbalzo(p, H);
        ASSERT_EQ(sep.size(), 4u);
        EXPECT_EQ(sep[0], (SeparatorePx{351, 0, 353, H - 1}));
        EXPECT_EQ(sep[1], (SeparatorePx{350 + a[5].width + 6, 0, 350 + a[5].width + 8, H - 1}));
        EXPECT_EQ(sep[2], (SeparatorePx{0, a[1].height + 23, 350, a[1].height + 25}));
        EXPECT_EQ(sep[3], (SeparatorePx{0, a[4].top - 4, 350, a[4].top - 2}));
        // Each separator between its neighbours, touching none of them.
        for (const auto& s : sep) {
            const RiquadroPx r{s.y1, s.x1, s.y2 - s.y1, s.x2 - s.x1};
            for (int i : {1, 2, 4, 5, 6}) EXPECT_FALSE(sovrapposti(r, a[i])) << i;
        }
    }
}

TEST(SezioneContrappeso, FrameScalesToTheWidthOrToTheDepth) {
    struct Caso {
        double Bt, h, sw, sh;
    };
    // 350 × 150: width first (Bt + 70 across); a shallow floor zooms to its depth + 15.
    for (const Caso c : {Caso{40, 24, 39 * 350.0 / 150, 39}, Caso{40, 60, 110, 110 * 150.0 / 350},
                         Caso{40, 110 * 150.0 / 350, 110, 110 * 150.0 / 350}}) {
        const auto t = TelaioSezioneContrappesoPx(350, 150, c.Bt, c.h);
        EXPECT_NEAR(t.ScaleWidth, c.sw, 1e-9) << c.h;
        EXPECT_NEAR(t.ScaleHeight, c.sh, 1e-9) << c.h;
        EXPECT_NEAR(t.y0, -t.ScaleHeight / 2 - 9 * t.ScaleWidth / 350, 1e-9);
    }
    // The first scale of 40 × 24 is 110 × ≈47: 24 < 47, so rescaled to 39 high, the box of 80 fits.
    const auto t = TelaioSezioneContrappesoPx(350, 150, 40, 24);
    EXPECT_NEAR(t.ScaleWidth, 91, 0.05);
    EXPECT_LT(40 + 40, t.ScaleWidth);
}

class VisteContrappeso : public DrawingTest {
protected:
    platform::Surface pic{350, 150};
    SezioneContrappeso s;
    void SetUp() override {
        DrawingTest::SetUp();
        s.Bt = 40, s.h = 24, s.c = 2, s.r = 1, s.g = 6;
        s.DiametroStaffa = 8, s.PassoStaffa = 20, s.LunghezzaStaffa = 126;
    }
};

TEST_F(VisteContrappeso, StirrupShowsInnerSizesLabelAndLength) {
    VistaStaffaContrappeso(pic, s);
    const auto t = testi(pic);
    EXPECT_TRUE(contiene(t, " 36"));
    EXPECT_TRUE(contiene(t, " 20"));
    EXPECT_TRUE(contiene(t, "Staffa ø8/20 cm"));
    EXPECT_TRUE(contiene(t, "LT=126"));
    EXPECT_TRUE(contiene(t, "Staffe Trave Contrappeso"));
    // The outline: the three sides at the cover, the left side from the bottom to the bend.
    const auto f = TelaioSezioneContrappesoPx(350, 150, 40, 24);
    const double xl = f.x0 - 18, xr = f.x0 + 18, yt = f.y0 + 10, yb = f.y0 - 10;
    const auto linee = di<platform::LineOp>(pic);
    const auto c_e = [&](double x1, double y1, double x2, double y2) {
        return std::any_of(linee.begin(), linee.end(), [&](const platform::LineOp& l) {
            return std::abs(l.x1 - x1) < 1e-9 && std::abs(l.y1 + y1) < 1e-9 && std::abs(l.x2 - x2) < 1e-9 &&
                   std::abs(l.y2 + y2) < 1e-9 && l.color == platform::qb_color(12) && l.state.draw_width == 2;
        });
    };
    EXPECT_TRUE(c_e(xl, yb, xl, yt - 1));
    EXPECT_TRUE(c_e(xl + 1, yt, xr, yt));
    EXPECT_TRUE(c_e(xr, yt, xr, yb));
    EXPECT_TRUE(c_e(xr, yb, xl, yb));
    const auto archi = di<platform::CircleOp>(pic);
    ASSERT_EQ(archi.size(), 1u);
    EXPECT_NEAR(archi[0].x, xl + 1, 1e-9);
    EXPECT_NEAR(archi[0].start, M_PI / 4, 1e-12);
    EXPECT_NEAR(archi[0].end, 5 * M_PI / 4, 1e-12);
}

// A narrow member: the length label keeps clear of the stirrup's label and inside the picture,
// on the same line when there is room after it, else a line higher.
TEST_F(VisteContrappeso, StirrupLabelsOfANarrowMemberDoNotOverlap) {
    for (const auto& [Bt, larghezza] : {std::pair{20.0, 350}, {20.0, 200}, {12.0, 150}, {40.0, 350}}) {
        SCOPED_TRACE(testing::Message() << Bt << " " << larghezza);
        platform::Surface p(larghezza, 150);
        s.Bt = Bt, s.LunghezzaStaffa = 90;
        VistaStaffaContrappeso(p, s);
        const auto testi_op = di<platform::TextOp>(p);
        const auto trova = [&](const std::string& t) {
            for (const auto& o : testi_op)
                if (o.text == t) return o;
            ADD_FAILURE() << t;
            return platform::TextOp{};
        };
        const auto a = trova("Staffa ø8/20 cm"), b = trova("LT=90");
        const double ha = p.text_height(a.text), hb = p.text_height(b.text);
        const bool righe_distinte = a.y + ha <= b.y + 1e-9 || b.y + hb <= a.y + 1e-9;
        const bool colonne_distinte = a.x + p.text_width(a.text) <= b.x + 1e-9 || b.x + p.text_width(b.text) <= a.x + 1e-9;
        EXPECT_TRUE(righe_distinte || colonne_distinte);
        EXPECT_LE(b.x + p.text_width(b.text), p.scale_width() + 1e-9);
        // A wide member keeps the length at 6 right of the axis, on the stirrup label's line.
        if (Bt == 40) {
            const auto f = TelaioSezioneContrappesoPx(larghezza, 150, Bt, s.h);
            EXPECT_NEAR(b.x, f.x0 + 6, 1e-9);
            EXPECT_NEAR(b.y, a.y, 1e-9);
        }
    }
}

TEST_F(VisteContrappeso, ZeroSizeSuppressesOnlyItsLabel) {
    for (const auto& [Bt, h, conta_h, conta_b] : {std::tuple{0.0, 24.0, 1, 0}, {40.0, 0.0, 0, 1}}) {
        s.Bt = Bt, s.h = h;
        VistaSezioneContrappeso(pic, s);
        const auto t = testi(pic);
        EXPECT_EQ(std::count(t.begin(), t.end(), std::string(" 24")), conta_h) << Bt << " " << h;
        EXPECT_EQ(std::count(t.begin(), t.end(), std::string(" 40")), conta_b) << Bt << " " << h;
    }
}

TEST_F(VisteContrappeso, SelectedBarsDotsFilledRedOutlineKeepsTheBarsColour) {
    s.dots = {{1, -1, 1, false}, {35, -1, 1, false}, {1, -19, 3, true}};
    VistaSezioneContrappeso(pic, s);
    const auto f = TelaioSezioneContrappesoPx(350, 150, 40, 24);
    std::vector<platform::CircleOp> dots;
    for (const auto& c : di<platform::CircleOp>(pic))
        if (!c.arc) dots.push_back(c);
    ASSERT_EQ(dots.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(dots[i].color, platform::qb_color(4));
        EXPECT_EQ(dots[i].state.fill_style, platform::FillStyle::Solid);
        EXPECT_EQ(dots[i].state.fill_color, platform::qb_color(i == 2 ? 12 : 4)) << i;
        EXPECT_NEAR(dots[i].x, f.x0 - 20 + 2 + s.dots[i].x, 1e-9);
        EXPECT_NEAR(-dots[i].y, f.y0 + 12 - 2 + s.dots[i].y, 1e-9);
    }
    EXPECT_TRUE(contiene(testi(pic), "Sezione Trave Contrappeso"));
    // No block boxes for a solid beam; a topping draws the two of the rib's floor.
    const auto arancio = [&] {
        int n = 0;
        for (const auto& b : di<platform::BoxOp>(pic)) n += b.color == platform::RGB(250, 100, 30);
        return n;
    };
    EXPECT_EQ(arancio(), 0);
    s.Soletta = 4;
    VistaSezioneContrappeso(pic, s);
    EXPECT_EQ(arancio(), 2);
}

}  // namespace
