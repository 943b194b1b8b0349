// The lengths and labels of the strip's bars on the sheet: each length the distance of its two
// vertices as the test measures it, written with a leading blank, running along its segment (a
// segment left to right at 0°, the reversed first leg of a "pie_inf" turned by 180°), the label
// under the bar.
#include <gtest/gtest.h>

#include <cmath>

#include "common/drawing/stato_disegno.h"
#include "modules/lateral_cantilever/drawings/sbalzo_lat_quote_ferri.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "tests/common/drawing/drawing_support.h"

namespace dunor {
namespace {

struct QuoteFerri : drawing_test::DrawingTest {
    platform::Surface foglio{1200, 900};
    void SetUp() override {
        drawing_test::DrawingTest::SetUp();
        Disegno.PicDisegno = &foglio;
    }
};

long tondo(double x1, double y1, double x2, double y2) { return rt::cint(std::hypot(x2 - x1, y2 - y1)); }

// A "pie_inf": from three spacings into the floor (left), down the step, along the top, down the
// free end and back along the bottom.
TEST_F(QuoteFerri, PieInf) {
    const VerticiDettaglioSbalzoLat v = {{0, 50}, {150, 50}, {154.5, 42}, {300, 42}, {300, 25}, {250, 25}, {250, 30}};
    const QuoteFerroSbalzoLat q = QuoteFerroPieInf(v, "1\xC3\xB8" "12 L=400", 3);
    ASSERT_EQ(q.Testi.size(), 7u);
    long totale = 0;
    for (std::size_t k = 0; k < 6; ++k) {
        const long l = tondo(v[k].first, v[k].second, v[k + 1].first, v[k + 1].second);
        EXPECT_EQ(q.Testi[k].Testo, " " + std::to_string(l)) << k;
        totale += l;
    }
    EXPECT_EQ(q.Totale, totale);
    EXPECT_EQ(q.Testi[0].Testo, " 150");
    // V1 → V2 runs left to right; its text takes the bearing V2 → V1: turned by 180°.
    EXPECT_NEAR(std::fmod(q.Testi[0].Angolo + 360, 360), 180, 1e-9);
    EXPECT_NEAR(q.Testi[2].Angolo, 0, 1e-9);  // V3 → V4, left to right
    EXPECT_NEAR(q.Testi[5].Angolo, 90, 1e-9);
    EXPECT_EQ(q.Testi[6].Testo, "1\xC3\xB8" "12 L=400");
    EXPECT_EQ(q.Testi[6].Angolo, 0);
    EXPECT_NEAR(q.Testi[6].Y, 50 - 2 * 3, 1e-9);
}

TEST_F(QuoteFerri, InfSupELunghezze) {
    const VerticiDettaglioSbalzoLat v = {{100, 30}, {125, 30}, {129, 38}, {200, 38}, {230, 38}, {230, 45}};
    const QuoteFerroSbalzoLat q = QuoteFerroInfSup(v, "1\xC3\xB8" "12 L=180", 3);
    ASSERT_EQ(q.Testi.size(), 6u);
    EXPECT_EQ(q.Testi[0].Testo, " 25");
    EXPECT_NEAR(q.Testi[0].Angolo, 0, 1e-9);
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_EQ(q.Testi[k].Testo, rt::str(tondo(v[k].first, v[k].second, v[k + 1].first, v[k + 1].second))) << k;
    EXPECT_EQ(q.Testi[4].Angolo, 90);
    EXPECT_EQ(LunghezzaQuotaSbalzoLat(24.5), " 24");
    EXPECT_EQ(LunghezzaQuotaSbalzoLat(25.5), " 26");
    EXPECT_THROW(QuoteFerroInfSup({{0, 0}, {1, 0}}, "", 3), rt::Error);
    EXPECT_THROW(QuoteFerroPieInf(v, "", 3), rt::Error);
}

}  // namespace
}  // namespace dunor
