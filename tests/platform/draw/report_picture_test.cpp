// The report's copy of a view: the same drawing painted twice as fine, its file stating the
// resolution the report sizes it by.
#include <gtest/gtest.h>

#include <string>

#include "platform/draw/report_picture.h"
#include "platform/draw/surface.h"
#include "tests/support/temp_root.h"

using namespace platform;

namespace {

bool ink(const Image& im, int x, int y) { return (im.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; }

TEST(ReportPicture, TheViewPaintedTwiceAsFineStatesItsResolution) {
    Surface s(60, 40);
    s.set_scale_mode(ScaleMode::Pixels);
    s.set_back_color(0xFFFFFF);
    s.set_auto_redraw(true);
    s.line(5, 10, 55, 10, 0);          // a row of the view
    s.box(10, 20, 30, 35, Color(0));   // an outline, filled from inside below
    s.set_fill_style(FillStyle::Solid);
    s.set_fill_color(0x0000FF);
    ASSERT_TRUE(s.flood_fill(20, 28, 0));
    s.set_current_x(35);
    s.set_current_y(20);
    s.print("Ab");
    const std::string file = (dunor::testing::temp_root() / "vista.bmp").string(),
                      schermo = (dunor::testing::temp_root() / "schermo.bmp").string();
    ASSERT_TRUE(save_report_bmp(s, file));
    ASSERT_TRUE(s.save_bmp(schermo));
    EXPECT_EQ(bmp_dots_per_inch(file), 192);
    EXPECT_EQ(bmp_dots_per_inch(schermo), 96);
    EXPECT_EQ(bmp_dots_per_inch((dunor::testing::temp_root() / "nessuno.bmp").string()), 96);

    Image fine, view;
    ASSERT_TRUE(fine.load_file(file));
    ASSERT_TRUE(view.load_file(schermo));
    ASSERT_EQ(fine.width(), 120);
    ASSERT_EQ(fine.height(), 80);
    // Every pixel of the view's line and fill is a block of 2 × 2 of the same colour.
    for (int x = 5; x <= 55; ++x) {
        ASSERT_TRUE(ink(view, x, 10)) << x;
        for (int k = 0; k < 4; ++k) EXPECT_TRUE(ink(fine, 2 * x + k % 2, 20 + k / 2)) << x;
        EXPECT_FALSE(ink(fine, 2 * x, 19)) << x;
        EXPECT_FALSE(ink(fine, 2 * x, 22)) << x;
    }
    EXPECT_EQ(fine.pixel(40, 56) & 0xFFFFFF, view.pixel(20, 28) & 0xFFFFFF);
    EXPECT_EQ(fine.pixel(40, 56) & 0xFFFFFF, 0xFF0000u);  // 0x00BBGGRR red, as 0xRRGGBB
    // The text, four times as many dots where the view has it.
    int a = 0, b = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 35; x < 60; ++x) a += ink(view, x, y);
    for (int y = 0; y < 80; ++y)
        for (int x = 70; x < 120; ++x) b += ink(fine, x, y);
    EXPECT_GT(a, 10);
    EXPECT_GT(b, 3 * a);

    // A picture cut from it keeps the resolution it is saved at.
    ASSERT_TRUE(save_bmp_at_resolution(fine, file, 192));
    EXPECT_EQ(bmp_dots_per_inch(file), 192);
}

}  // namespace
