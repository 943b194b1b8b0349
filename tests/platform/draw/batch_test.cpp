// A batch op paints exactly the pixels its items paint as single ops: the raster sets the thin
// solid lines itself, so every slope, both directions, the ends on and just off the raster's
// edges, and lines crossing it, wide lines, circles and arcs in between, are checked against
// the same items drawn one by one.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/draw/surface.h"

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
    return {a.render(), b.render()};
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

}  // namespace

// Every direction and length up to 20 pixels from a pixel centre, one line a picture, in pixels:
// the end pixels, the rounding of the slope and the choice of the major axis at 45°.
TEST(BatchPaint, ThinLinesOfEverySlopeSetThePainterSPixels) {
    for (int dx = -20; dx <= 20; ++dx)
        for (int dy = -20; dy <= 20; ++dy) {
            OpBatch b;
            b.items.push_back(line(22, 21, 22 + dx, 21 + dy, 0x0000FF));
            const Pair p = paint_both(45, 43, {0, 0}, {45, 43}, b, pens());
            ASSERT_TRUE(p.batch == p.single) << "dx " << dx << " dy " << dy;
        }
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
