#include "modules/sections/drawing/freccia_momento.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace dunor::sez {
namespace {

TEST(FrecciaMomento, LunghezzaSecondoLAltezza) {
    // 40 cm high: k = 0.1, 7.8 cm; 10 cm high: k = 0.05, 3.9 cm
    const auto a = FrecciaMomento({5, 2}, 0, 40);
    EXPECT_NEAR(a[6].x - 5, 7.8, 1e-12);
    EXPECT_NEAR(a[6].y, 2, 1e-12);
    EXPECT_NEAR(a[3].y - 2, 0.75, 1e-12);  // the first head 15k wide
    const auto b = FrecciaMomento({0, 0}, 0, 10);
    EXPECT_NEAR(b[6].x, 3.9, 1e-12);
}

TEST(FrecciaMomento, DirezioneDelVettore) {
    constexpr double pi = std::numbers::pi;
    EXPECT_DOUBLE_EQ(AngoloMomento(100, 0), 0);
    EXPECT_DOUBLE_EQ(AngoloMomento(-100, 0), pi);
    EXPECT_DOUBLE_EQ(AngoloMomento(0, 100), pi / 2);
    EXPECT_DOUBLE_EQ(AngoloMomento(0, -100), 3 * pi / 2);
    EXPECT_DOUBLE_EQ(AngoloMomento(100, 100), pi / 4);
    // a negative moment about x points along −x
    const auto f = FrecciaMomento({0, 0}, AngoloMomento(-1, 0), 40);
    EXPECT_NEAR(f[6].x, -7.8, 1e-12);
    const auto g = FrecciaMomento({0, 0}, AngoloMomento(0, 1), 40);
    EXPECT_NEAR(g[6].y, 7.8, 1e-12);
}

}  // namespace
}  // namespace dunor::sez

#include "modules/sections/drawing/tolleranza.h"

namespace dunor::sez {
namespace {

// From the view, not divided at every activation nor left behind by the zooms: 128 cm across
// gives 1 cm; "Zoom Piu" twice and "Zoom Precedente" twice give it back.
TEST(TolleranzaSelezione, SegueLaScala) {
    EXPECT_DOUBLE_EQ(TolleranzaSelezione(128), 1);
    double w = 128;
    w /= 1.5;
    w /= 1.5;
    EXPECT_DOUBLE_EQ(TolleranzaSelezione(w), 1 / 2.25);
    w *= 1.5;
    w *= 1.5;
    EXPECT_DOUBLE_EQ(TolleranzaSelezione(w), 1);
}

}  // namespace
}  // namespace dunor::sez
