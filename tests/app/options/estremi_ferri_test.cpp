// The four pictures of the bar-end shapes.
#include <gtest/gtest.h>

#include "app/options/estremi_ferri.h"

namespace dunor {
namespace {

bool scuro(const platform::Image& im, int x, int y) { return (im.pixel(x, y) & 0xFFFFFF) < 0x808080; }

TEST(ImmaginiEstremi, EachShapeShowsItsEnds) {
    const std::vector<platform::Image> im = ImmaginiEstremi();
    ASSERT_EQ(im.size(), 4u);
    for (const auto& i : im) {
        EXPECT_EQ(i.width(), kLarghezzaEstremi);
        EXPECT_EQ(i.height(), kAltezzaEstremi);
        EXPECT_TRUE(scuro(i, 32, 17)) << "every shape has the bar itself";
    }
    // Where the left end goes: on along the bar (1), up at 45° (2), straight up (3), up and back
    // (4, which shares the upright leg of 3); `forme` has a bit per shape that is dark there.
    struct Punto {
        int x, y;
        unsigned forme;
    };
    const Punto prova[] = {{5, 17, 0b0001}, {7, 12, 0b0010}, {12, 11, 0b1100}, {16, 8, 0b1000}};
    for (const Punto& p : prova)
        for (unsigned forma = 0; forma < 4; ++forma)
            EXPECT_EQ(scuro(im[forma], p.x, p.y), ((p.forme >> forma) & 1u) != 0)
                << "shape " << forma + 1 << " at " << p.x << ", " << p.y;
}

}  // namespace
}  // namespace dunor
