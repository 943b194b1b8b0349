// A schedule's bar measured on a scratch surface: what it covers, with nothing of it left on the
// sheet, in the sheet's extents or in a text placement under way.
#include <gtest/gtest.h>

#include <functional>

#include "common/bars/scheda_ferri.h"
#include "common/drawing/posa_testo.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/tavola_trave.h"
#include "tests/common/bars/ferri_support.h"

namespace dunor {
namespace {

using ferri_test::FerriTest;

// A sheet drawn under a text placement (its survey counts every text written) measures a bar:
// the bar's text once went to the placement as one of the sheet's, at the editor's level 0.
TEST_F(FerriTest, ABarMeasuredAsideLeavesTheSheetAsItWas) {
    platform::Surface& sheet = foglio;
    auto& d = Disegno;
    d.NoRegDis = true;
    d.XMinDis = d.XMaxDis = d.YMinDis = d.YMaxDis = 0;
    int placed = 0;
    PosaTesto() = [&placed] {
        ++placed;
        return true;
    };
    const std::optional<Riquadro> r = IngombroSuProva([&](platform::Surface&) {
        LineaTavola(-300, -20, 500, -20);
        d.TestoDis = "2ø12   L=800", d.XTesto = 0, d.YTesto = 40, d.AltezzaTesto = 10, d.AngoloTesto = 0;
        Testo();
        return true;
    });
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->x1, -300);
    EXPECT_DOUBLE_EQ(r->x2, 500);
    EXPECT_DOUBLE_EQ(r->y1, -20);
    EXPECT_GE(r->y2, 40);
    EXPECT_EQ(placed, 0);
    EXPECT_TRUE(PosaTesto());
    EXPECT_TRUE(sheet.ops().empty());
    EXPECT_EQ(d.PicDisegno, &sheet);
    EXPECT_EQ(d.XMinDis, 0);
    EXPECT_EQ(d.XMaxDis, 0);
    EXPECT_EQ(d.YMinDis, 0);
    // A bar its painter could not draw covers nothing.
    EXPECT_FALSE(IngombroSuProva([](platform::Surface&) {
        LineaTavola(0, 0, 10, 0);
        return false;
    }));
    PosaTesto() = nullptr;
}

}  // namespace
}  // namespace dunor
