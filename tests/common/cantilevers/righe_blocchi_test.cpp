// The block rows and the counterweight bands of a cantilever strip, against depths worked by hand
// down the strip: a half row, then a joist and a row each spacing; the bands every u from i.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/cantilevers/righe_blocchi.h"

namespace dunor {
namespace {

TEST(RigheBlocchiSbalzo, FileEBandeAMano) {
    // i = 50, b0 = 10, W = 130: rows at 0–20, 30–70, 80–120 and 130 reached exactly, so a fourth
    // row would start at the far side and is not drawn; the inner ends alternate 200, 175, 200.
    const auto r = RigheBlocchiSbalzo(130, 50, 10, 200, 25);
    ASSERT_EQ(r.size(), 3u);
    const double attese[3][3] = {{0, 20, 200}, {30, 70, 175}, {80, 120, 200}};
    for (int q = 0; q < 3; ++q) {
        EXPECT_DOUBLE_EQ(r[q].Inizio, attese[q][0]) << q;
        EXPECT_DOUBLE_EQ(r[q].Fine, attese[q][1]) << q;
        EXPECT_DOUBLE_EQ(r[q].Estremo, attese[q][2]) << q;
        EXPECT_TRUE(r[q].Chiusa) << q;
    }
    // W = 100: the third row is cut at the far side, its lower edge not a line of the plan.
    const auto c = RigheBlocchiSbalzo(100, 50, 10, 200, 25);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_DOUBLE_EQ(c[2].Fine, 100);
    EXPECT_FALSE(c[2].Chiusa);
    // A strip narrower than the half row: the half row alone, cut.
    const auto s = RigheBlocchiSbalzo(12, 50, 10, 200, 25);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_DOUBLE_EQ(s[0].Fine, 12);
    EXPECT_FALSE(s[0].Chiusa);
    // Bands 20 wide every 150 from depth 50 in a strip 390 deep: 40–60, 190–210, 340–360.
    const auto b = BandeContrappesoSbalzo(390, 50, 20, 150);
    ASSERT_EQ(b.size(), 3u);
    for (int q = 0; q < 3; ++q) {
        EXPECT_DOUBLE_EQ(b[q].Inizio, 40 + 150 * q) << q;
        EXPECT_DOUBLE_EQ(b[q].Fine, 60 + 150 * q) << q;
    }
    // The last band cut at the far side.
    const auto t = BandeContrappesoSbalzo(350, 50, 20, 150);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_DOUBLE_EQ(t[2].Fine, 350);
}

// Values that would keep a loop from advancing give nothing instead of hanging.
TEST(RigheBlocchiSbalzo, ValoriCheNonAvanzano) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (double i : {0.0, -50.0, 10.0, nan}) EXPECT_TRUE(RigheBlocchiSbalzo(130, i, 10, 200, 25).empty()) << i;
    EXPECT_TRUE(RigheBlocchiSbalzo(inf, 50, 10, 200, 25).empty());
    for (double u : {0.0, -1.0, nan, inf}) EXPECT_TRUE(BandeContrappesoSbalzo(390, 50, 20, u).empty()) << u;
    EXPECT_LE(RigheBlocchiSbalzo(1e12, 50, 10, 200, 25).size(), static_cast<std::size_t>(kMassimoRigheBlocchi));
}

}  // namespace
}  // namespace dunor
