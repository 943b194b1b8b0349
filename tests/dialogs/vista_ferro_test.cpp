#include "dialogs/vista_ferro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace dunor {
namespace {

// The fourteen pictures of the end lists are all different: each list position shows its shape.
TEST(ImmaginiEstremi, FourteenDistinctPictures) {
    const std::vector<platform::Image> v = ImmaginiEstremiFerro();
    ASSERT_EQ(v.size(), 14u);
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_FALSE(v[i].empty());
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(v[i] == v[j]) << i + 1 << " and " << j + 1;
    }
    EXPECT_FALSE(ImmagineLatoEstremo(false) == ImmagineLatoEstremo(true));
}

bool ha_linea(const platform::Surface& s, double x1, double y1, double x2, double y2, platform::Color c) {
    for (const auto& op : s.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op);
            l && l->color == c && std::fabs(l->x1 - x1) < 1e-9 && std::fabs(l->y1 - y1) < 1e-9 &&
            std::fabs(l->x2 - x2) < 1e-9 && std::fabs(l->y2 - y2) < 1e-9)
            return true;
    return false;
}

TEST(VistaEstremi, LegendFromTheBottomLeftCorner) {
    platform::Surface s(400, 200);
    VistaEstremi(s, "Symbol");
    EXPECT_DOUBLE_EQ(s.scale_width(), 500);
    EXPECT_DOUBLE_EQ(s.scale_height(), 250);
    EXPECT_TRUE(ha_linea(s, 80, 210, 160, 129, 0x0000FF));    // the end leg, red
    EXPECT_TRUE(ha_linea(s, 260, 129, 160, 129, 0xFF0000));   // the anchorage, blue
    EXPECT_TRUE(ha_linea(s, 50, 210, 50, 130, 0x808080));     // the ΔY dimension
}

// A cantilever hairpin: both anchorages to the right of their vertices, the legs unscaled.
TEST(VistaPicFerro, LeftCantileverHairpin) {
    platform::Surface s(500, 250);
    DatiVistaFerro d;
    d.tipo = "mol_sin";
    d.X = {200, 0, 0, 200};
    d.Y = {0, 0, -40, -40};
    d.Dx = {-200, 0, 200};
    d.Dy = {0, 40, 0};
    d.Bearing = {270, 180, 90};
    d.riga_corrente = 2;
    d.Ls = 30;
    d.Ld = 30;
    d.EstremSin = 4;
    d.dys = -15;
    const auto o = VistaPicFerro(s, d);
    ASSERT_TRUE(o);
    // |X1 - X2| = 200 is not above |X4 - X3| = 200: the second case.
    const double sc = std::min(500.0 / (200 + 30 + 0 + 20), 250.0 / (40 + 20));
    EXPECT_NEAR(o->XO, sc * (30 + 200 + 10), 1e-9);
    EXPECT_NEAR(o->YO, -(250 + sc * -40) / 2, 1e-9);
    EXPECT_TRUE(ha_linea(s, o->XO, -o->YO, o->XO + sc * 30, -o->YO, 0x800000));
    // The leg down from the outer end of the left anchorage, 15 picture units.
    EXPECT_TRUE(ha_linea(s, o->XO + sc * 30, -o->YO, o->XO + sc * 30, -o->YO + 15, 0x808080));
}

TEST(VistaPicFerro, UnknownKindOnlyClears) {
    platform::Surface s(100, 50);
    DatiVistaFerro d;
    d.tipo = "xyz";
    d.X = {0, 100};
    d.Y = {0, 0};
    EXPECT_FALSE(VistaPicFerro(s, d));
    EXPECT_TRUE(s.ops().empty());
}

}  // namespace
}  // namespace dunor
