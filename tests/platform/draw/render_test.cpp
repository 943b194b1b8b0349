// What the rendered list looks like: pixels of saved pictures at a few known places.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw/surface.h"
#include "runtime/files.h"
#include "tests/support/temp_root.h"

using namespace platform;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFFF0000;    // as a raster pixel, 0xAARRGGBB
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr Color kRedValue = 0x0000FF;         // as a colour value, 0x00BBGGRR
constexpr Color kBlueValue = 0xFF0000;
constexpr Color kGreenValue = 0x00FF00;

Image saved_and_loaded(const Surface& s, const std::string& name) {
    const std::string path = (dunor::testing::temp_root() / name).string();
    std::string error;
    EXPECT_TRUE(name.ends_with(".bmp") ? s.save_bmp(path, &error) : s.save_png(path, &error)) << error;
    Image back;
    EXPECT_TRUE(back.load_file(path, &error)) << error;
    return back;
}

}  // namespace

TEST(SurfaceRender, RedLineCrossesWhereItShould) {
    Surface s(100, 80);
    s.scale(0, 8, 10, 0);  // y upwards, ten pixels a unit
    s.set_auto_redraw(true);
    s.line(3, 0, 3, 8, kRedValue);  // vertical at pixel column 30
    s.line(0, 4, 10, 4, kBlueValue);  // horizontal at pixel row 40
    const Image img = saved_and_loaded(s, "lines.png");
    ASSERT_EQ(img.width(), 100);
    ASSERT_EQ(img.height(), 80);
    for (int y : {5, 20, 70}) {
        EXPECT_EQ(img.pixel(30, y), kRed) << "row " << y;
        EXPECT_EQ(img.pixel(29, y), kWhite) << "row " << y;
        EXPECT_EQ(img.pixel(31, y), kWhite) << "row " << y;
    }
    EXPECT_EQ(img.pixel(70, 40), kBlue);
    EXPECT_EQ(img.pixel(70, 39), kWhite);
    EXPECT_EQ(img.pixel(70, 41), kWhite);
    EXPECT_EQ(img.pixel(30, 40), kBlue);  // drawn later, on top

    // 8.1 units at 100/9 pixels a unit come to 89.99999999999999 pixels: still column 90.
    Surface t(100, 10);
    t.scale(0, 0, 9, 10);
    t.line(8.1, 0, 8.1, 10, kRedValue);
    const Image narrow = t.render();
    EXPECT_EQ(narrow.pixel(90, 5), kRed);
    EXPECT_EQ(narrow.pixel(89, 5), kWhite);
}

TEST(SurfaceRender, FilledBoxesAndSolidFill) {
    Surface s(60, 60);
    s.set_scale_mode(ScaleMode::Pixels);
    s.box(5, 5, 20, 20, kBlueValue, true);  // BF: the line colour inside
    s.set_fill_style(FillStyle::Solid);
    s.set_fill_color(kGreenValue);
    s.box(30, 30, 50, 50, kRedValue);  // B: red outline, FillColor inside
    const Image img = saved_and_loaded(s, "boxes.bmp");
    {
        // The surface saved from its raster and its rendered copy saved as an Image: the same file.
        s.print("Ag");
        const std::string a = (dunor::testing::temp_root() / "raster.bmp").string();
        const std::string b = (dunor::testing::temp_root() / "copia.bmp").string();
        ASSERT_TRUE(s.save_bmp(a) && s.render().save_bmp(b));
        EXPECT_EQ(dunor::rt::read_file(a), dunor::rt::read_file(b));
        EXPECT_GT(dunor::rt::read_file(a).size(), 54u + 60u * 60u * 3u - 1u);
    }
    EXPECT_EQ(img.pixel(12, 12), kBlue);
    EXPECT_EQ(img.pixel(5, 5), kBlue);
    EXPECT_EQ(img.pixel(20, 20), kBlue);
    EXPECT_EQ(img.pixel(22, 12), kWhite);
    EXPECT_EQ(img.pixel(30, 40), kRed);
    EXPECT_EQ(img.pixel(50, 40), kRed);
    EXPECT_EQ(img.pixel(40, 40), kGreen);
    EXPECT_EQ(img.pixel(55, 40), kWhite);
}

// The fill as it was first written, the reference of the one in use: the four-connected area
// grown pixel by pixel from the seed, and the brush painted over the whole picture.
Image reference_fill(const Image& before, int sx, int sy, Color border, FillStyle style, Color fill) {
    const int w = before.width(), h = before.height();
    const std::uint32_t b = 0xFF000000u | (border & 0xFF) << 16 | (border & 0xFF00) | (border >> 16 & 0xFF);
    Image after = before;
    if ((before.pixel(sx, sy) | 0xFF000000u) == b || style == FillStyle::Transparent) return after;
    std::vector<std::uint8_t> area(static_cast<std::size_t>(w) * h, 0);
    std::vector<std::pair<int, int>> stack{{sx, sy}};
    area[static_cast<std::size_t>(sy) * w + sx] = 1;
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            std::uint8_t& seen = area[static_cast<std::size_t>(ny) * w + nx];
            if (seen || (before.pixel(nx, ny) | 0xFF000000u) == b) continue;
            seen = 1;
            stack.emplace_back(nx, ny);
        }
    }
    static const Qt::BrushStyle kPattern[] = {Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern, Qt::VerPattern,
                                              Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern,
                                              Qt::DiagCrossPattern};
    QImage layer(w, h, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.fillRect(layer.rect(), QBrush(QColor(fill & 0xFF, fill >> 8 & 0xFF, fill >> 16 & 0xFF),
                                        kPattern[static_cast<int>(style)]));
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = layer.pixel(x, y);
            if (area[static_cast<std::size_t>(y) * w + x] && qAlpha(c) > 0) after.set_pixel(x, y, c | 0xFF000000u);
        }
    return after;
}

// On a picture of random walls of the border colour and of others, every fill style from seeds
// inside, outside and on a wall leaves the pixels the reference leaves.
TEST(SurfaceRender, FloodFillPaintsTheAreaTheReferencePaints) {
    std::uint32_t seed = 99;
    const auto next = [&](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>((seed >> 8) % n);
    };
    for (int style = 0; style < 8; ++style) {
        SCOPED_TRACE("fill style " + std::to_string(style));
        Surface s(97, 61);
        s.set_scale_mode(ScaleMode::Pixels);
        s.set_auto_redraw(true);
        for (int k = 0; k < 40; ++k) {
            const Color c = k % 3 == 0 ? kBlueValue : 0x000000;
            const double x = next(97), y = next(61);
            if (k % 2) s.line(x, y, next(97), next(61), c);
            else s.box(x, y, x + next(30), y + next(20), c);
        }
        s.set_fill_style(static_cast<FillStyle>(style));
        for (int k = 0; k < 6; ++k) {
            s.set_fill_color(k % 2 ? kRedValue : kGreenValue);
            const int x = static_cast<int>(next(97)), y = static_cast<int>(next(61));
            const Image before = s.render();
            s.flood_fill(x, y, 0x000000);
            EXPECT_TRUE(s.render() == reference_fill(before, x, y, 0x000000, static_cast<FillStyle>(style),
                                                     k % 2 ? kRedValue : kGreenValue))
                << "seed " << x << ", " << y;
        }
    }
}

TEST(SurfaceRender, FloodFillStopsAtTheBoundary) {
    Surface s(80, 80);
    s.set_scale_mode(ScaleMode::Pixels);
    s.set_auto_redraw(true);
    s.box(10, 10, 50, 50, 0x000000);      // black outline, transparent inside
    s.line(30, 11, 30, 49, kBlueValue);   // a blue wall that does not stop a fill bounded by black
    s.set_fill_style(FillStyle::Solid);
    s.set_fill_color(kRedValue);
    EXPECT_TRUE(s.flood_fill(20, 20, 0x000000));
    EXPECT_TRUE(std::holds_alternative<FloodFillOp>(s.ops().back()));

    Image img = saved_and_loaded(s, "fill.png");
    EXPECT_EQ(img.pixel(20, 20), kRed);
    EXPECT_EQ(img.pixel(40, 40), kRed);  // past the blue wall, still inside the black box
    EXPECT_EQ(img.pixel(30, 20), kRed);  // the blue wall itself is filled over
    EXPECT_EQ(img.pixel(10, 20), kBlack);
    EXPECT_EQ(img.pixel(60, 60), kWhite);
    EXPECT_EQ(img.pixel(5, 5), kWhite);

    // On the border colour, or outside the surface, nothing is filled.
    s.set_fill_color(kGreenValue);
    EXPECT_FALSE(s.flood_fill(10, 30, 0x000000));
    EXPECT_FALSE(s.flood_fill(200, 30, 0x000000));
    img = s.render();
    EXPECT_EQ(img.pixel(20, 20), kRed);
    EXPECT_EQ(img.pixel(60, 60), kWhite);

    // A hatch fills with lines of FillColor, leaving the rest as it was, still inside only.
    s.set_fill_style(FillStyle::Cross);
    s.set_fill_color(0x000000);
    EXPECT_TRUE(s.flood_fill(70, 70, kRedValue));  // outside the box, bounded by nothing red
    img = s.render();
    int black_outside = 0, white_outside = 0;
    for (int y = 52; y < 80; ++y)
        for (int x = 52; x < 80; ++x) (img.pixel(x, y) == kBlack ? black_outside : white_outside)++;
    EXPECT_GT(black_outside, 0);
    EXPECT_GT(white_outside, 0);
    EXPECT_EQ(img.pixel(20, 20), kRed);  // the red inside bounded that fill
}

TEST(SurfaceRender, ArcsRunCounterClockwiseAsSeen) {
    // The same quarter arc from 3 o'clock to 12 o'clock, on a y-down and on a y-up scale.
    for (bool y_up : {false, true}) {
        SCOPED_TRACE(y_up ? "y upwards" : "y downwards");
        Surface s(100, 100);
        if (y_up)
            s.scale(0, 100, 100, 0);
        else
            s.set_scale_mode(ScaleMode::Pixels);
        s.arc(50, 50, 30, 0, std::numbers::pi / 2, kRedValue);
        const Image img = s.render();
        EXPECT_EQ(img.pixel(80, 50), kRed);   // angle 0: right of the centre
        EXPECT_EQ(img.pixel(50, 20), kRed);   // angle π/2: above it on the picture
        EXPECT_EQ(img.pixel(71, 29), kRed);   // π/4 on the way
        EXPECT_EQ(img.pixel(20, 50), kWhite);
        EXPECT_EQ(img.pixel(50, 80), kWhite);
        EXPECT_EQ(img.pixel(50, 50), kWhite);  // no radii
    }
}

TEST(SurfaceRender, NegativeAnglesDrawRadiiAndTwoMakeAFilledPie) {
    Surface s(100, 100);
    s.set_scale_mode(ScaleMode::Pixels);
    s.set_fill_style(FillStyle::Solid);
    s.set_fill_color(kGreenValue);
    s.arc(50, 50, 30, -0.000001, -std::numbers::pi / 2, kRedValue);  // upper right quarter pie
    Image img = s.render();
    EXPECT_EQ(img.pixel(65, 50), kRed);    // radius along angle 0
    EXPECT_EQ(img.pixel(50, 35), kRed);    // radius along π/2
    EXPECT_EQ(img.pixel(60, 40), kGreen);  // inside the pie
    EXPECT_EQ(img.pixel(40, 60), kWhite);  // outside it

    Surface t(100, 100);
    t.set_scale_mode(ScaleMode::Pixels);
    t.set_fill_style(FillStyle::Solid);
    t.arc(50, 50, 30, -0.000001, std::numbers::pi / 2, kRedValue);  // one radius: an open arc
    img = t.render();
    EXPECT_EQ(img.pixel(65, 50), kRed);
    EXPECT_EQ(img.pixel(50, 35), kWhite);
    EXPECT_EQ(img.pixel(60, 40), kWhite);  // not filled
}

TEST(SurfaceRender, DotsOnThinLinesOnly) {
    // Dash styles show on lines one pixel wide; wider lines are drawn solid.
    for (int width : {1, 3}) {
        Surface s(100, 20);
        s.set_scale_mode(ScaleMode::Pixels);
        s.set_draw_style(DrawStyle::Dot);
        s.set_draw_width(width);
        s.line(5, 10, 95, 10, kRedValue);
        const Image img = s.render();
        int red = 0;
        for (int x = 10; x < 90; ++x) red += img.pixel(x, 10) == kRed;
        if (width == 1) {
            EXPECT_GT(red, 20) << "width 1";
            EXPECT_LT(red, 60) << "width 1";
        } else {
            EXPECT_EQ(red, 80) << "width " << width;
        }
    }
}

TEST(SurfaceRender, TextIsDrawnInsideItsMeasuredBox) {
    Surface s(200, 60);
    s.set_scale_mode(ScaleMode::Pixels);
    s.set_font_name("Arial");
    s.set_font_size(14);
    s.set_current_x(20);
    s.set_current_y(10);
    s.print("HHHH");
    const double w = s.text_width("HHHH"), h = s.text_height("HHHH");
    const Image img = s.render();
    int inside = 0, outside = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            if ((img.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
            const bool in = x >= 20 && x <= 20 + w && y >= 10 && y <= 10 + h;
            (in ? inside : outside)++;
        }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

TEST(SurfaceRender, ReplayAfterRefreshShowsOnlyPersistentDrawing) {
    Surface s(40, 40);
    s.set_scale_mode(ScaleMode::Pixels);
    s.set_auto_redraw(true);
    s.line(0, 10, 39, 10, kRedValue);
    EXPECT_EQ(s.render().pixel(20, 10), kRed);  // rendered once: the cached raster is reused below
    s.set_auto_redraw(false);
    s.line(0, 30, 39, 30, kBlueValue);
    EXPECT_EQ(s.render().pixel(20, 30), kBlue);
    s.refresh();
    const Image img = s.render();
    EXPECT_EQ(img.pixel(20, 10), kRed);
    EXPECT_EQ(img.pixel(20, 30), kWhite);
}

TEST(SurfaceRender, PictureIsStretchedOntoItsRectangle) {
    Image pic(2, 1);
    pic.set_pixel(0, 0, kRed);
    pic.set_pixel(1, 0, kBlue);
    Surface s(40, 20);
    s.set_scale_mode(ScaleMode::Pixels);
    s.paint_picture(pic, 0, 0, 40, 20);
    Image img = s.render();
    EXPECT_EQ(img.pixel(5, 10), kRed);
    EXPECT_EQ(img.pixel(35, 10), kBlue);
    s.cls();
    s.paint_picture(pic, 40, 0, -40, 20);  // a negative width mirrors it
    img = s.render();
    EXPECT_EQ(img.pixel(5, 10), kBlue);
    EXPECT_EQ(img.pixel(35, 10), kRed);
}

TEST(SurfaceRender, EmptySurfaceCannotBeSaved) {
    Surface s;
    std::string error;
    EXPECT_TRUE(s.render().empty());
    EXPECT_FALSE(s.save_png((dunor::testing::temp_root() / "x.png").string(), &error));
    EXPECT_NE(error.find("x.png"), std::string::npos);
}

namespace {

// The same list painted from nothing on a surface of its own: what the surface's kept rasters
// must always show.
struct Replay : Surface {
    using Surface::Surface;
    using Surface::put_back_ops;
};

Image replayed(const Surface& s) {
    Replay fresh(s.width_pixels(), s.height_pixels());
    fresh.set_back_color(s.back_color());
    fresh.put_back_ops(s.ops());
    return fresh.render();
}

struct Passo {
    const char* cosa;
    std::function<void(Surface&)> fai;
};

}  // namespace

// The surface keeps a raster of its persistent drawing and paints only what follows it after a
// refresh. Whatever the sequence, the picture must equal the list painted from nothing: no
// transient item left behind, no persistent one lost, fills done on what was there at their turn.
TEST(SurfaceRender, KeptRastersAlwaysShowTheList) {
    const auto persistente = [](Surface& s) { s.set_auto_redraw(true); };
    const auto transitorio = [](Surface& s) { s.set_auto_redraw(false); };
    const std::vector<std::pair<const char*, std::vector<Passo>>> casi = {
        {"a drag over a persistent drawing",
         {{"drawing", [&](Surface& s) {
               persistente(s);
               s.box(10, 10, 70, 50, 0x000000);
               s.set_fill_style(FillStyle::Solid);
               s.set_fill_color(kGreenValue);
               s.flood_fill(20, 20, 0x000000);
               s.set_fill_style(FillStyle::Transparent);
               s.set_current_x(12);
               s.set_current_y(52);
               s.print("Trave");
           }},
          {"move 1", [&](Surface& s) { transitorio(s); s.refresh(); s.line(20, 0, 20, 59, kBlueValue); }},
          {"move 2", [&](Surface& s) { s.refresh(); s.line(30, 0, 30, 59, kBlueValue); }},
          {"move 3", [&](Surface& s) { s.refresh(); s.box(35, 5, 60, 30, kRedValue); }},
          {"release", [&](Surface& s) { s.refresh(); }}}},
        {"a fill bounded by a transient wall, then the wall removed",
         {{"outline", [&](Surface& s) { persistente(s); s.box(10, 10, 50, 50, 0x000000); }},
          {"wall", [&](Surface& s) { transitorio(s); s.line(30, 10, 30, 50, 0x000000); }},
          {"fill", [&](Surface& s) {
               persistente(s);
               s.set_fill_style(FillStyle::Solid);
               s.set_fill_color(kRedValue);
               s.flood_fill(20, 20, 0x000000);
           }},
          {"refresh", [&](Surface& s) { s.refresh(); }}}},
        {"persistent drawing after transient drawing",
         {{"first", [&](Surface& s) { persistente(s); s.line(0, 5, 79, 5, kRedValue); }},
          {"transient", [&](Surface& s) { transitorio(s); s.line(0, 15, 79, 15, kBlueValue); }},
          {"second", [&](Surface& s) { persistente(s); s.line(0, 25, 79, 25, kGreenValue); }},
          {"refresh", [&](Surface& s) { s.refresh(); }},
          {"cls without AutoRedraw", [&](Surface& s) {
               transitorio(s);
               s.line(0, 35, 79, 35, kBlueValue);
               s.cls();
           }},
          {"cls with AutoRedraw", [&](Surface& s) { persistente(s); s.cls(); }}}},
        {"size, background and scale",
         {{"drawing", [&](Surface& s) { persistente(s); s.box(5, 5, 40, 40, kRedValue, true); }},
          {"transient", [&](Surface& s) { transitorio(s); s.line(0, 45, 79, 45, kBlueValue); }},
          {"new scale", [&](Surface& s) {
               s.scale(0, 0, 160, 120);
               persistente(s);
               s.line(0, 100, 160, 100, kGreenValue);
               s.refresh();
           }},
          {"resize", [&](Surface& s) { s.resize(60, 50); }},
          {"background", [&](Surface& s) { s.set_back_color(kBlueValue); }},
          {"after the background", [&](Surface& s) { s.line(0, 10, 160, 10, kRedValue); }}}},
    };
    for (const auto& [caso, passi] : casi) {
        Surface s(80, 60);
        s.set_scale_mode(ScaleMode::Pixels);
        for (const Passo& p : passi) {
            p.fai(s);
            EXPECT_EQ(s.render(), replayed(s)) << caso << ", after " << p.cosa;
        }
    }
}

// The pixels themselves along a drag: the item shows where it is and nowhere it was.
TEST(SurfaceRender, DraggedTransientItemLeavesNoTrail) {
    Surface s(100, 40);
    s.set_scale_mode(ScaleMode::Pixels);
    s.set_auto_redraw(true);
    s.line(0, 20, 99, 20, kRedValue);
    s.set_auto_redraw(false);
    std::uint64_t revisione = s.revision();
    for (int x = 10; x <= 90; x += 20) {
        s.refresh();
        s.line(x, 0, x, 39, kBlueValue);
        // As many ops as before the move, yet a view must know the picture changed.
        EXPECT_GT(s.revision(), revisione) << x;
        revisione = s.revision();
        const Image img = s.render();
        EXPECT_EQ(s.revision(), revisione) << "rendering is no change";
        EXPECT_EQ(img.pixel(x, 10), kBlue) << x;
        if (x > 10) {
            EXPECT_EQ(img.pixel(x - 20, 10), kWhite) << x;
        }
        EXPECT_EQ(img.pixel(x + 5, 20), kRed) << x;
    }
    s.refresh();
    EXPECT_EQ(s.render().pixel(90, 10), kWhite);
}
