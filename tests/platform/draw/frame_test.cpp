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
    // Cleared: what went lies within the part said to change.
    const QImage drawn = surface_frame(s).copy();
    s.cls();
    ChangedOnlyInside(drawn, surface_frame(s, &changed), changed, "cleared");
    EXPECT_EQ(to_qimage(s.render()).convertToFormat(QImage::Format_RGB32), surface_frame(s));
}

// A transient item moved over a persistent drawing, as a dragged bar is: each refresh puts the
// persistent image back only where the transient items lay (a text within its line's box), and
// the frame, still the same pixels in memory, is the picture of a surface given the same drawing
// afresh. Persistent drawing added between transient items is put right too.
TEST(SurfaceFrame, ATransientItemMovedRepaintsWhereItWasAndIs) {
    const auto persistent = [](Surface& s, bool circle) {
        s.set_auto_redraw(true);
        for (int i = 0; i < 300; ++i) s.line(i % 290, (i * 7) % 190, i % 290 + 10, (i * 7) % 190 + 8, 0x0000FF);
        if (circle) s.circle(250, 150, 12, 0x00FF00);
    };
    const auto transient = [](Surface& s, int step) {
        s.set_draw_width(3);
        s.line(20 + 9 * step, 40, 120 + 9 * step, 40 + step, 0xFF0000);
        s.set_draw_width(1);
        if (step == 5 || step == 6) {
            s.set_current_x(30 + 9 * step);
            s.set_current_y(60);
            s.set_font_size(step == 5 ? 8 : 12);
            s.set_font_italic(step == 6);
            s.print("trascinato Wg", false);
        }
    };
    Surface s(300, 200);
    s.scale(0, 0, 300, 200);
    persistent(s, false);
    s.set_auto_redraw(false);
    QRect changed;
    surface_frame(s, &changed);
    const uchar* pixels = nullptr;  // the shown picture's own, once a transient item is on it
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(step);
        const QImage before = surface_frame(s).copy();
        s.refresh();
        transient(s, step);
        if (step == 8) {
            s.set_auto_redraw(true);
            s.circle(250, 150, 12, 0x00FF00);
            s.set_auto_redraw(false);
        }
        const QImage& after = surface_frame(s, &changed);
        Surface fresh(300, 200);
        fresh.scale(0, 0, 300, 200);
        persistent(fresh, step >= 8);
        transient(fresh, step);
        EXPECT_TRUE(surface_frame(fresh) == after);
        ChangedOnlyInside(before, after, changed, "moved");
        if (step == 0) pixels = after.constBits();
        if (step != 0 && step != 8 && step != 9) {
            EXPECT_LT(changed.width() * changed.height(), 300 * 200 / 4);
            EXPECT_EQ(after.constBits(), pixels) << "the frame was copied";
        }
        if (step == 9) pixels = after.constBits();  // painted anew over the grown persistent image
    }
}

TEST(SurfaceFrame, ASurfaceOfNoPixelsHasANullFrame) {
    Surface s(0, 0);
    QRect changed(1, 1, 1, 1);
    EXPECT_TRUE(surface_frame(s, &changed).isNull());
    EXPECT_TRUE(changed.isNull());
}

}  // namespace
}  // namespace platform
