// The shared step profile: its chain for each order and sign of the riser, and no steps.
#include <gtest/gtest.h>

#include "common/drawing/profilo_gradini.h"

namespace dunor {
namespace {

using T = TrattoProfilo;

TEST(ProfiloGradini, ChainedStepsInEitherOrder) {
    // Rising, riser first (inclined-slab stair): up 17, right 30, twice, ending 60 right and 34 up.
    EXPECT_EQ(ProfiloGradini(100, 50, 2, 30, 17, true),
              (std::vector<T>{{100, 50, 100, 67}, {100, 67, 130, 67}, {130, 67, 130, 84}, {130, 84, 160, 84}}));
    // Descending, tread first: right 30 then down 17.
    EXPECT_EQ(ProfiloGradini(0, 0, 2, 30, -17, false),
              (std::vector<T>{{0, 0, 30, 0}, {30, 0, 30, -17}, {30, -17, 60, -17}, {60, -17, 60, -34}}));
    // Ten steps of the default stair (300 / 10, 170 / 10) end at the other top knee.
    const auto dieci = ProfiloGradini(120, 0, 10, 30, 17, true);
    ASSERT_EQ(dieci.size(), 20u);
    EXPECT_NEAR(dieci.back().x2, 420, 1e-9);
    EXPECT_NEAR(dieci.back().y2, 170, 1e-9);
    EXPECT_TRUE(ProfiloGradini(0, 0, 0, 30, 17, true).empty());
}

}  // namespace
}  // namespace dunor
