// The surface's scale, state and list of drawn ops, compared exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "platform/draw/surface.h"
#include "tests/platform/draw/draw_support.h"

using namespace platform;

namespace {

constexpr double kPi = std::numbers::pi;

// Design widths of the Arial-compatible face, in units of 2048 an em.
constexpr double kArialHello = 1479 + 1139 + 455 + 455 + 1139;
constexpr double kArialLine = 1854 + 434;  // ascent + descent

DrawState state_with(const PixelMap& map, int width = 1) {
    DrawState s;
    s.map = map;
    s.draw_width = width;
    return s;
}

}  // namespace

TEST(SurfaceScale, FixedModesFollowThePixelSize) {
    struct Row { ScaleMode mode; double width, height; };
    const Row rows[] = {
        {ScaleMode::Twips, 3000, 1500},
        {ScaleMode::Pixels, 200, 100},
        {ScaleMode::Centimetres, 3000.0 / 567, 1500.0 / 567},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.mode));
        Surface s(200, 100);
        s.scale(5, 5, 10, 10);
        s.set_scale_mode(r.mode);
        EXPECT_EQ(s.scale_left(), 0);
        EXPECT_EQ(s.scale_top(), 0);
        EXPECT_DOUBLE_EQ(s.scale_width(), r.width);
        EXPECT_DOUBLE_EQ(s.scale_height(), r.height);
        s.resize(400, 50);  // a fixed mode follows a new size
        EXPECT_DOUBLE_EQ(s.scale_width(), 2 * r.width);
        EXPECT_DOUBLE_EQ(s.scale_height(), r.height / 2);
    }
}

TEST(SurfaceScale, UserScaleWithYUpwards) {
    Surface s(200, 100);
    s.scale(0, 10, 20, 0);  // (x1, y1) top left, (x2, y2) bottom right: y grows upwards
    EXPECT_EQ(s.scale_mode(), ScaleMode::User);
    EXPECT_EQ(s.scale_height(), -10);
    EXPECT_EQ(s.to_pixels(0, 10), (PointD{0, 0}));
    EXPECT_EQ(s.to_pixels(20, 0), (PointD{200, 100}));
    EXPECT_EQ(s.to_pixels(5, 2.5), (PointD{50, 75}));
    EXPECT_EQ(s.from_pixels(50, 75), (PointD{5, 2.5}));
    EXPECT_DOUBLE_EQ(s.scale_x(1, ScaleMode::User, ScaleMode::Pixels), 10);
    EXPECT_DOUBLE_EQ(s.scale_y(1, ScaleMode::User, ScaleMode::Pixels), -10);  // the axis' sign
    EXPECT_DOUBLE_EQ(s.scale_y(-150, ScaleMode::Twips, ScaleMode::User), 1);
    EXPECT_DOUBLE_EQ(s.scale_x(567, ScaleMode::Twips, ScaleMode::Centimetres), 1);

    s.resize(400, 100);  // a user scale stays: the drawing stretches
    EXPECT_EQ(s.scale_width(), 20);
    EXPECT_EQ(s.to_pixels(20, 0), (PointD{400, 100}));

    s.set_scale_left(-10);  // setting one value keeps the others
    EXPECT_EQ(s.to_pixels(0, 10), (PointD{200, 0}));
    s.reset_scale();
    EXPECT_EQ(s.scale_mode(), ScaleMode::Twips);
    EXPECT_EQ(s.scale_width(), 6000);
}

TEST(SurfaceDraw, ListHoldsWhatWasDrawnWithItsState) {
    Surface s(200, 100);
    s.scale(0, 10, 20, 0);
    const PixelMap map{0, 10, 10, -10};
    s.set_fore_color(qb_color(4));
    s.set_draw_width(2);
    s.line(0, 0, 10, 5);
    EXPECT_EQ(s.current_x(), 10);
    EXPECT_EQ(s.current_y(), 5);
    s.line_to(20, 0, qb_color(12));  // Line -(20, 0): from the current point
    s.set_draw_width(1);
    s.set_fill_style(FillStyle::Cross);
    s.set_fill_color(0x00FF00);
    s.box(1, 1, 3, 4);
    s.box(4, 4, 6, 8, 0xFF0000, true);
    s.pset(7, 7);
    EXPECT_EQ(s.current_x(), 7);

    DrawState filled = state_with(map);
    filled.fill_style = FillStyle::Cross;
    filled.fill_color = 0x00FF00;
    const std::vector<DrawOp> expected = {
        LineOp{0, 0, 10, 5, 0x000080, state_with(map, 2)},
        LineOp{10, 5, 20, 0, 0x0000FF, state_with(map, 2)},
        BoxOp{1, 1, 3, 4, 0x000080, false, filled},
        BoxOp{4, 4, 6, 8, 0xFF0000, true, filled},
        PointOp{7, 7, 0x000080, filled},
    };
    ASSERT_EQ(s.ops().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(s.ops()[i], expected[i]) << "op " << i;

    // A later change of scale keeps each op's own map: what is drawn does not move.
    s.set_scale_mode(ScaleMode::Pixels);
    EXPECT_EQ(std::get<LineOp>(s.ops()[0]).state.map, map);
}

TEST(SurfaceDraw, CirclesArcsAndEllipses) {
    Surface s(100, 100);
    s.set_scale_mode(ScaleMode::Pixels);
    const PixelMap map{0, 0, 1, 1};
    s.circle(50, 50, 10);
    s.arc(50, 50, 20, 0, kPi / 2);
    s.arc(50, 50, 20, -kPi / 4, -2 * kPi, 0xFF);  // both radii drawn: a pie
    s.ellipse(30, 40, 20, 0.5);
    const std::vector<DrawOp> expected = {
        CircleOp{50, 50, 10, 0, false, 0, 0, 1, state_with(map)},
        CircleOp{50, 50, 20, 0, true, 0, kPi / 2, 1, state_with(map)},
        CircleOp{50, 50, 20, 0xFF, true, -kPi / 4, -2 * kPi, 1, state_with(map)},
        CircleOp{30, 40, 20, 0, false, 0, 0, 0.5, state_with(map)},
    };
    ASSERT_EQ(s.ops().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(s.ops()[i], expected[i]) << "op " << i;
    EXPECT_EQ(s.current_x(), 30);  // the centre of the last one
    EXPECT_EQ(s.current_y(), 40);
}

TEST(SurfaceText, PrintAdvancesTheCurrentPoint) {
    Surface s(400, 300);  // twips
    Font f;
    f.name = "Arial";
    f.size = 10;
    s.set_font(f);
    const double hello = kArialHello / 2048 * 200;  // 10 points are 200 twips an em
    const double line = kArialLine / 2048 * 200;

    s.set_current_x(100);
    s.set_current_y(200);
    s.print("Hello", false);  // Print "Hello";
    EXPECT_DOUBLE_EQ(s.current_x(), 100 + hello);
    EXPECT_DOUBLE_EQ(s.current_y(), 200);
    s.print("Hello");  // goes on the same line, then to the next one
    EXPECT_DOUBLE_EQ(s.current_x(), 0);
    EXPECT_DOUBLE_EQ(s.current_y(), 200 + line);
    s.print("a\r\nb");
    ASSERT_EQ(s.ops().size(), 4u);
    EXPECT_EQ(std::get<TextOp>(s.ops()[0]).x, 100);
    EXPECT_EQ(std::get<TextOp>(s.ops()[0]).text, "Hello");
    EXPECT_DOUBLE_EQ(std::get<TextOp>(s.ops()[1]).x, 100 + hello);
    EXPECT_EQ(std::get<TextOp>(s.ops()[2]).text, "a");
    EXPECT_DOUBLE_EQ(std::get<TextOp>(s.ops()[2]).y, 200 + line);
    EXPECT_EQ(std::get<TextOp>(s.ops()[3]).text, "b");
    EXPECT_DOUBLE_EQ(std::get<TextOp>(s.ops()[3]).y, 200 + 2 * line);
    EXPECT_DOUBLE_EQ(s.current_y(), 200 + 3 * line);
    EXPECT_EQ(std::get<TextOp>(s.ops()[3]).state.font, f);
}

TEST(SurfaceText, NextLineGoesDownOnAScaleWithYUpwards) {
    Surface s(400, 300);
    s.scale(0, 300, 400, 0);  // one unit a pixel, y upwards
    s.set_font_name("Arial");
    s.set_font_size(12);
    const double line_px = kArialLine / 2048 * 12 * 20 / 15;
    s.set_current_x(50);
    s.set_current_y(250);
    s.print("x");
    EXPECT_EQ(s.current_x(), 0);  // ScaleLeft
    EXPECT_NEAR(s.current_y(), 250 - line_px, 1e-9);
    EXPECT_NEAR(s.text_height("x"), line_px, 1e-9);  // a magnitude, whatever the axis
    EXPECT_NEAR(s.text_height("x\ny"), 2 * line_px, 1e-9);
}

TEST(SurfaceText, WidthsComeFromTheMetricCompatibleFaces) {
    // Expected widths from the classic faces' published metrics (units of 1000 an em), so the
    // check does not lean on the face it tests.
    struct Row { const char* font; bool bold; const char* text; double em_thousandths; };
    const Row rows[] = {
        {"Arial", false, "Hello", 722 + 556 + 222 + 222 + 556},
        {"Arial", true, "Hello", 722 + 556 + 278 + 278 + 611},
        {"Times New Roman", false, "Hello", 722 + 444 + 278 + 278 + 500},
        {"Courier New", false, "Hello", 5 * 600},
        {"MS Sans Serif", false, "Hello", 722 + 556 + 222 + 222 + 556},  // any other name: the sans face
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.font) + (r.bold ? " bold " : " ") + r.text);
        Surface s(100, 100);
        s.set_font_name(r.font);
        s.set_font_bold(r.bold);
        s.set_font_size(10);
        EXPECT_NEAR(s.text_width(r.text), r.em_thousandths / 1000 * 200, 0.5);
    }
    Surface s(100, 100);
    s.set_font_size(10);
    EXPECT_EQ(s.text_width(""), 0);
    s.set_font_name("Arial");
    const double arial = s.text_width("Hello");
    EXPECT_DOUBLE_EQ(s.text_width("Hello\nHi"), arial);  // the widest line
    s.set_font_name("Verdana");
    EXPECT_GT(s.text_width("Hello"), arial);  // a wider face than Arial's
}

TEST(SurfaceText, SymbolFontShowsGreekLetters) {
    Surface s(100, 100);
    s.set_font_size(12);
    s.set_font_name("Times New Roman");
    const double alpha = s.text_width("α");
    const double latin_a = s.text_width("a");
    ASSERT_NE(alpha, latin_a);
    for (const char* name : {"Symbol", "GreekS", "SuperGreek", "UniversalMath1 BT"}) {
        s.set_font_name(name);
        EXPECT_DOUBLE_EQ(s.text_width("a"), alpha) << name;
    }
}

// Lines of text are laid out once and kept; a drawing that measures thousands of other texts
// in between gets the same width and the same pixels for a text as the first time.
TEST(SurfaceText, ATextAfterThousandsOfOthersIsLaidOutAsTheFirstTime) {
    Surface s(120, 40);
    s.set_font_name("Arial");
    s.set_font_size(10);
    const double w = s.text_width("P/2 17");
    s.print("P/2 17");
    const Image first = s.render();
    for (int i = 0; i < 10000; ++i) s.text_width(std::to_string(i));
    s.cls();
    EXPECT_DOUBLE_EQ(s.text_width("P/2 17"), w);
    s.print("P/2 17");
    EXPECT_TRUE(s.render() == first);
}

TEST(SurfacePersistence, RefreshAndClsDropNonPersistentDrawing) {
    Surface s(100, 100);
    s.set_auto_redraw(true);
    s.line(0, 0, 10, 10);
    s.set_auto_redraw(false);
    s.line(0, 10, 10, 0);
    s.pset(5, 5);
    ASSERT_EQ(s.ops().size(), 3u);
    EXPECT_TRUE(std::get<LineOp>(s.ops()[0]).state.persistent);
    EXPECT_FALSE(std::get<LineOp>(s.ops()[1]).state.persistent);

    s.refresh();
    ASSERT_EQ(s.ops().size(), 1u);
    EXPECT_EQ(std::get<LineOp>(s.ops()[0]).y2, 10);

    // Cls while AutoRedraw is off clears only what was drawn with it off.
    s.line(1, 1, 2, 2);
    s.cls();
    EXPECT_EQ(s.ops().size(), 1u);
    EXPECT_EQ(s.current_x(), 0);
    EXPECT_EQ(s.current_y(), 0);

    s.set_auto_redraw(true);
    s.set_current_x(40);
    s.cls();
    EXPECT_TRUE(s.ops().empty());
    EXPECT_EQ(s.current_x(), 0);
}

TEST(SurfacePersistence, NewBackgroundColourErasesTheDrawing) {
    Surface s(10, 10);
    s.set_auto_redraw(true);
    s.line(0, 0, 5, 5);
    s.set_back_color(0x00FFFF);
    EXPECT_TRUE(s.ops().empty());
}

TEST(SurfaceErrors, RefusedValuesLeaveTheSurfaceAsItWas) {
    struct Row { const char* what; std::function<void(Surface&)> call; };
    const double nan = std::nan("");
    const Row rows[] = {
        {"colour with the top byte set", [](Surface& s) { s.set_fore_color(0x80000005); }},
        {"line colour with the top byte set", [](Surface& s) { s.line(0, 0, 1, 1, 0x01000000); }},
        {"line width 0", [](Surface& s) { s.set_draw_width(0); }},
        {"scale of zero width", [](Surface& s) { s.scale(3, 0, 3, 10); }},
        {"scale of zero height", [](Surface& s) { s.scale(0, 2, 10, 2); }},
        {"ScaleWidth 0", [](Surface& s) { s.set_scale_width(0); }},
        {"not a number", [nan](Surface& s) { s.line(0, nan, 1, 1); }},
        {"infinite radius", [](Surface& s) { s.circle(0, 0, INFINITY); }},
        {"arc start beyond 2π", [](Surface& s) { s.arc(0, 0, 5, 7, 1); }},
        {"arc end beyond -2π", [](Surface& s) { s.arc(0, 0, 5, 0, -6.3); }},
        {"aspect 0", [](Surface& s) { s.ellipse(0, 0, 5, 0); }},
        {"font size 0", [](Surface& s) { s.set_font_size(0); }},
        {"draw style 9", [](Surface& s) { s.set_draw_style(static_cast<DrawStyle>(9)); }},
        {"scale mode 4", [](Surface& s) { s.set_scale_mode(static_cast<ScaleMode>(4)); }},
    };
    for (const Row& r : rows) {
        Surface s(100, 100);
        s.set_auto_redraw(true);
        s.line(1, 2, 3, 4);
        EXPECT_THROW(r.call(s), std::invalid_argument) << r.what;
        EXPECT_EQ(s.ops().size(), 1u) << r.what;
        EXPECT_EQ(s.fore_color(), 0u) << r.what;
        EXPECT_EQ(s.draw_width(), 1) << r.what;
        EXPECT_EQ(s.scale_mode(), ScaleMode::Twips) << r.what;
        EXPECT_EQ(s.scale_width(), 1500) << r.what;
        EXPECT_EQ(s.current_x(), 3) << r.what;
    }
    EXPECT_THROW(qb_color(16), std::out_of_range);
    EXPECT_THROW(qb_color(-1), std::out_of_range);
    EXPECT_EQ(qb_color(12), 0x0000FFu);  // light red
    EXPECT_EQ(qb_color(9), 0xFF0000u);   // light blue
    EXPECT_EQ(qb_color(6), 0x008080u);   // yellow (128, 128, 0)

    Surface empty;  // no pixels: a user scale has no unit to convert into
    empty.scale(0, 0, 10, 10);
    EXPECT_THROW(empty.from_pixels(1, 1), std::domain_error);
}
