// The frame the desktop shows: the surface's own raster, handed over without a copy, and the
// part of it that changed since the desktop last took it.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <functional>
#include <vector>

#include "platform/draw/surface.h"
#include "platform/qt_bridge.h"

namespace platform {
namespace {

// Each pixel that differs between two frames lies inside `changed`.
void ChangedOnlyInside(const QImage& before, const QImage& after, const QRect& changed, const char* what) {
    ASSERT_EQ(before.size(), after.size()) << what;
    int differing = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) {
                ++differing;
                EXPECT_TRUE(changed.contains(x, y)) << what << ": (" << x << ", " << y << ") outside " << changed.x()
                                                    << "," << changed.y() << " " << changed.width() << "x"
                                                    << changed.height();
            }
    EXPECT_GT(differing, 0) << what;
}

TEST(SurfaceFrame, IsTheRenderedPictureSharedAndTellsWhatChanged) {
    Surface s(300, 200);
    s.scale(0, 0, 300, 200);
    for (int i = 0; i < 200; ++i) s.line(i % 290, (i * 7) % 190, i % 290 + 10, (i * 7) % 190 + 8, 0x0000FF);
    QRect changed;
    const QImage first = surface_frame(s, &changed).copy();
    EXPECT_EQ(changed, QRect(0, 0, 300, 200));  // painted anew: all of it
    EXPECT_EQ(to_qimage(s.render()).convertToFormat(QImage::Format_RGB32), first);
    // Not a copy: the same pixels in memory each time it is taken.
    EXPECT_EQ(surface_frame(s).constBits(), surface_frame(s).constBits());

    struct Caso {
        const char* nome;
        std::function<void()> disegna;
    };
    const std::vector<Caso> casi{
        {"line", [&] { s.line(40, 30, 60, 90, 0x00FF00); }},
        {"wide line", [&] { s.set_draw_width(5); s.line(200, 20, 260, 20, 0xFF0000); s.set_draw_width(1); }},
        {"filled circle", [&] { s.set_fill_style(FillStyle::Solid); s.circle(150, 150, 20, 0x00FF00); }},
        {"arc", [&] { s.arc(80, 150, 30, 0.5, 2.5, 0xFF00FF); }},
        {"box", [&] { s.box(10, 10, 30, 25, 0x00FFFF, true); }},
        {"point", [&] { s.pset(250, 100, 0x00FF00); }},
    };
    surface_frame(s, &changed);
    for (const Caso& c : casi) {
        const QImage before = surface_frame(s).copy();
        c.disegna();
        const QImage& after = surface_frame(s, &changed);
        EXPECT_LT(changed.width() * changed.height(), 300 * 200 / 4) << c.nome;  // not the whole frame
        ChangedOnlyInside(before, after, changed, c.nome);
        EXPECT_EQ(to_qimage(s.render()).convertToFormat(QImage::Format_RGB32), after) << c.nome;
    }
    // Taken again with nothing new: nothing changed.
    surface_frame(s, &changed);
    EXPECT_TRUE(changed.isNull());
    // Cleared: all of it again.
    s.cls();
    surface_frame(s, &changed);
    EXPECT_EQ(changed, QRect(0, 0, 300, 200));
}

TEST(SurfaceFrame, ASurfaceOfNoPixelsHasANullFrame) {
    Surface s(0, 0);
    QRect changed(1, 1, 1, 1);
    EXPECT_TRUE(surface_frame(s, &changed).isNull());
    EXPECT_TRUE(changed.isNull());
}

}  // namespace
}  // namespace platform
