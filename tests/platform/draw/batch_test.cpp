// The raster sets thin solid lines on its pixels itself and stamps small circles and arcs: the
// lines are checked against the painter's own pixels (every slope, ends on and off the edges,
// lines the painter clips), a batch of every kind against its items drawn one by one by the
// painter alone, and single circles and arcs set from stamps against the painter's.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#include "platform/draw/surface.h"
#include "platform/qt_bridge.h"

using namespace platform;

namespace {

// The items drawn as one batch, and one by one with the same states, on two surfaces of the same
// size and scale; the two pictures.
struct Pair {
    Image batch, single;
};

Pair paint_both(int w, int h, const PointD& top_left, const PointD& bottom_right, const OpBatch& items,
                const std::vector<DrawState>& states) {
    Surface a(w, h), b(w, h);
    for (Surface* s : {&a, &b}) s->scale(top_left.x, top_left.y, bottom_right.x, bottom_right.y);
    a.draw_batch(std::make_shared<OpBatch>(items), states);
    std::size_t arc = 0;
    for (const BatchItem& it : items.items) {
        const DrawState& st = states[it.state];
        b.set_draw_width(st.draw_width);
        b.set_draw_style(st.draw_style);
        b.set_fill_style(st.fill_style);
        b.set_fill_color(st.fill_color);
        if (it.kind == BatchKind::Line) b.line(it.x1, it.y1, it.x2, it.y2, it.color);
        else if (it.kind == BatchKind::Circle) b.circle(it.x1, it.y1, it.x2, it.color);
        else {
            const auto& [start, end] = items.arc_angles[arc++];
            b.arc(it.x1, it.y1, it.x2, start, end, it.color);
        }
    }
    // The reference: every item left to the painter.
    set_direct_raster_painting(false);
    Image single = b.render();
    set_direct_raster_painting(true);
    return {a.render(), std::move(single)};
}

std::vector<DrawState> pens() {
    std::vector<DrawState> s(3);
    s[1].draw_width = 2;
    s[2].fill_style = FillStyle::Solid;
    s[2].fill_color = 0x00FF00;
    return s;
}

BatchItem line(double x1, double y1, double x2, double y2, Color c, std::uint8_t state = 0) {
    BatchItem it;
    it.x1 = x1, it.y1 = y1, it.x2 = x2, it.y2 = y2, it.color = c, it.state = state;
    return it;
}

// The painter's own picture of thin solid lines between pixel centres, in order, over white.
struct Segment {
    int x1, y1, x2, y2;
    Color color;
};
QImage painter_picture(int w, int h, const std::vector<Segment>& lines) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(0.5, 0.5);
    for (const Segment& l : lines) {
        p.setPen(QPen(QColor(l.color & 0xFF, (l.color >> 8) & 0xFF, (l.color >> 16) & 0xFF)));
        p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    return image;
}

// The same lines through the surface in pixels, as single ops and as a batch.
Pair surface_pictures(int w, int h, const std::vector<Segment>& lines) {
    OpBatch b;
    for (const Segment& l : lines) b.items.push_back(line(l.x1, l.y1, l.x2, l.y2, l.color));
    Surface single(w, h);
    single.scale(0, 0, w, h);
    for (const Segment& l : lines) single.line(l.x1, l.y1, l.x2, l.y2, l.color);
    Pair p = paint_both(w, h, {0, 0}, {static_cast<double>(w), static_cast<double>(h)}, b, pens());
    p.single = single.render();
    return p;
}

bool same(const Image& a, const QImage& b) {
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) return false;
    return true;
}

}  // namespace

// Every direction and length up to 20 pixels from a pixel centre, one line a picture: the end
// pixels, the rounding of rising and falling slopes and the choice of the major axis at 45°, as
// the painter sets them.
TEST(DirectLines, EverySlopeSetsThePainterSPixels) {
    for (int dx = -20; dx <= 20; ++dx)
        for (int dy = -20; dy <= 20; ++dy) {
            const std::vector<Segment> l{{22, 21, 22 + dx, 21 + dy, 0xFF0000}};
            const Pair p = surface_pictures(45, 43, l);  // first: it makes the application painting needs
            const QImage ref = painter_picture(45, 43, l);
            ASSERT_TRUE(same(p.single, ref)) << "dx " << dx << " dy " << dy;
            ASSERT_TRUE(same(p.batch, ref)) << "dx " << dx << " dy " << dy;
        }
}

// Lines of no length (the dashes of a dashed line zoomed far out) on every pixel of a raster
// and one pixel around it: the painter's one pixel each, or none on the edges.
TEST(DirectLines, LinesOfNoLengthEverywhere) {
    std::vector<Segment> lines;
    for (int y = -1; y <= 31; ++y)
        for (int x = -1; x <= 41; ++x) lines.push_back({x, y, x, y, qb_color(((x + 1) * 7 + (y + 1) * 3) % 16)});
    // Sparse, so that each pixel the painter sets is its line's own, then every one overlapping.
    for (const int passo : {3, 1}) {
        std::vector<Segment> scelte;
        for (const Segment& s : lines)
            if ((s.x1 + 1) % passo == 0 && (s.y1 + 1) % passo == 0) scelte.push_back(s);
        const Pair p = surface_pictures(41, 31, scelte);
        const QImage ref = painter_picture(41, 31, scelte);
        EXPECT_TRUE(same(p.single, ref)) << passo;
        EXPECT_TRUE(same(p.batch, ref)) << passo;
    }
}

// Long and short lines overlapping in many colours, with ends on the raster's edge pixels, just
// off it and far outside it (those the painter clips stay with it).
TEST(DirectLines, OverlappingLinesToAndBeyondTheEdges) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> x(-1, 200), y(-1, 150), far(-900, 900), shortd(-25, 25), colour(0, 15), kind(0, 9);
    std::vector<Segment> lines;
    for (int i = 0; i < 3000; ++i) {
        Segment s{x(rng), y(rng), 0, 0, qb_color(colour(rng))};
        const int k = kind(rng);
        if (k == 0) s.x2 = far(rng), s.y2 = far(rng);
        else if (k < 4) s.x2 = x(rng), s.y2 = y(rng);
        else s.x2 = std::clamp(s.x1 + shortd(rng), -1, 200), s.y2 = std::clamp(s.y1 + shortd(rng), -1, 150);
        lines.push_back(s);
    }
    const Pair p = surface_pictures(200, 150, lines);
    const QImage ref = painter_picture(200, 150, lines);
    EXPECT_TRUE(same(p.single, ref));
    EXPECT_TRUE(same(p.batch, ref));
}

// Overlapping lines in many colours (the order decides the pixel), ends anywhere (off the
// raster by a fraction of a pixel, by one, far away), in a scale of fractional pixels pointing
// up, with wide lines long and short, discs and arcs among them.
TEST(BatchPaint, AMixedDrawingMatchesItsItemsDrawnOneByOne) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> near(-3, 43), far(-400, 400), angle(0, 6);
    std::uniform_int_distribution<int> colour(0, 15), kind(0, 19);
    for (int round = 0; round < 20; ++round) {
        OpBatch b;
        for (int i = 0; i < 300; ++i) {
            const Color c = qb_color(colour(rng));
            const int k = kind(rng);
            if (k == 0) {
                BatchItem it = line(near(rng), -near(rng), 0.8, 0, c, 2);
                it.kind = BatchKind::Circle;
                b.items.push_back(it);
            } else if (k == 1) {
                BatchItem it = line(near(rng), -near(rng), 2.5, 0, c, 2);
                it.kind = BatchKind::Arc;
                b.items.push_back(it);
                b.arc_angles.emplace_back(angle(rng), angle(rng));
            } else if (k == 2) {
                b.items.push_back(line(near(rng), -near(rng), near(rng), -near(rng), c, 1));
            } else if (k == 3 || k == 4) {
                const double x = near(rng), y = near(rng);  // short wide lines: some the same across and down
                b.items.push_back(line(x, -y, x + (k == 3 ? 2.5 : near(rng) / 8), -(y + (k == 3 ? 1 : near(rng) / 8)), c, 1));
            } else if (k == 5) {
                b.items.push_back(line(far(rng), -near(rng), far(rng), -far(rng), c));
            } else {
                const double x = near(rng), y = near(rng);
                b.items.push_back(line(x, -y, x + near(rng) / 4, -(y + near(rng) / 4), c));
            }
        }
        const Pair p = paint_both(113, 97, {0, 0}, {40, -34.3}, b, pens());
        ASSERT_TRUE(p.batch == p.single) << "round " << round;
    }
}

// Circles, arcs and pies drawn one op each, on the raster from their stamps and by the painter:
// the same pixels, at whole and fractional centres, radii on and a hair off a 64th of a pixel,
// both fills, near the edges (where the painter keeps them) and in a scale that is not pixels.
TEST(DirectFigures, SingleCirclesAndArcsMatchThePainter) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> place(-2, 62), radius(0.2, 9), angle(-6.2, 6.2);
    std::uniform_int_distribution<int> colour(0, 15), kind(0, 5);
    const double hair = 1.0 / 64 + 1e-9;
    for (int round = 0; round < 12; ++round) {
        QImage pictures[2];
        for (int direct = 0; direct < 2; ++direct) {
            std::mt19937 same_rng = rng;
            Surface s(150, 130);
            s.scale(0, 0, 60, -52);
            set_direct_raster_painting(direct == 1);
            for (int i = 0; i < 120; ++i) {
                const Color c = qb_color(colour(same_rng));
                const int k = kind(same_rng);
                const double x = place(same_rng), y = -place(same_rng);
                // Few radii, so that figures share their stamps.
                double r = std::array{0.4, 1.2, 2.5, 3.3, 7.1}[static_cast<std::size_t>(radius(same_rng)) % 5];
                if (k == 5) r = std::round(r * 64) / 64 + hair;
                s.set_fill_style(k % 2 == 0 ? FillStyle::Solid : FillStyle::Transparent);
                s.set_fill_color(qb_color(colour(same_rng)));
                const double a = angle(same_rng), b = angle(same_rng);
                if (k <= 1) s.circle(x, y, r, c);
                else if (k == 2) s.arc(x, y, r, std::fabs(a), std::fabs(b), c);
                else if (k == 3) s.arc(x, y, r, -std::fabs(a) - 0.01, -std::fabs(b) - 0.01, c);  // a pie
                else s.arc(x, y, r, a, b, c);
            }
            pictures[direct] = surface_frame(s).copy();  // the raster the desktop is handed
        }
        set_direct_raster_painting(true);
        rng.discard(1000);
        ASSERT_TRUE(pictures[0] == pictures[1]) << "round " << round;
    }
}

// Wide lines (round caps and joins) drawn one op each on a raster redrawn whole three times, as
// the bar editor redraws after each release: the first time the painter paints them and their
// pixels are kept, then they are set again from what was kept, with some lines moved, some new
// and some gone, over boxes of the colours the raster reads the lines back in. Every picture is
// the painter's own, drawn afresh on a surface of its own.
TEST(WideLines, RedrawnWithLinesMovedAsThePainterDrawsThem) {
    std::mt19937 rng(23);
    std::uniform_real_distribution<double> place(-3, 63), offset(-9, 9);
    std::uniform_int_distribution<int> colour(0, 15), kind(0, 9), width(2, 4);
    struct Item {
        double x1, y1, x2, y2;
        int width;
        Color c;
    };
    std::vector<Item> items;
    for (int i = 0; i < 160; ++i) {
        const double x = place(rng), y = place(rng);
        const int k = kind(rng);
        Item it{x, y, x, y, width(rng), qb_color(colour(rng))};
        if (k <= 3) it.x2 = x + offset(rng) * 3;                              // along
        else if (k <= 6) it.y2 = y + offset(rng) * 3;                         // down
        else if (k == 7) it.x2 = x + offset(rng), it.y2 = y + offset(rng);    // slanted
        items.push_back(it);                                                  // k 8, 9: a dot
    }
    // Boxes in the colours the raster tries first for reading a line back.
    const std::array<Color, 3> probes{0x03FE01, 0xFC02FD, 0x81017F};
    const auto draw = [&](Surface& s, const std::vector<Item>& lines) {
        s.set_auto_redraw(true);
        s.cls();
        s.set_draw_width(1);
        for (std::size_t i = 0; i < probes.size(); ++i) {
            const double x = 10 + 15.0 * static_cast<double>(i);
            s.box(x, -10, x + 12, -40, probes[i], true);
        }
        for (const Item& it : lines) {
            s.set_draw_width(it.width);
            s.line(it.x1, -it.y1, it.x2, -it.y2, it.c);
        }
        s.set_draw_width(1);
        s.print("Ag 12");
    };
    Surface kept(170, 150);
    kept.scale(0, 0, 60, -53);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        if (frame > 0) {
            for (int i = 0; i < 12; ++i) {  // moved
                Item& it = items[static_cast<std::size_t>(rng() % items.size())];
                const double dx = offset(rng), dy = offset(rng);
                it.x1 += dx, it.x2 += dx, it.y1 += dy, it.y2 += dy;
            }
            items.erase(items.begin(), items.begin() + 5);  // gone
            items.push_back({20, 20, 20, 50, 3, qb_color(4)});  // new, over the boxes
        }
        draw(kept, items);
        const QImage shown = surface_frame(kept).copy();
        Surface fresh(170, 150);
        fresh.scale(0, 0, 60, -53);
        draw(fresh, items);
        set_direct_raster_painting(false);
        const QImage painter = surface_frame(fresh).copy();
        set_direct_raster_painting(true);
        ASSERT_TRUE(shown == painter);
    }
}
