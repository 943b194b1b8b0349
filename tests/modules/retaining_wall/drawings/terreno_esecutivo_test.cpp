// The construction sheet's ground and soil hatching: the pattern's strokes against their stated
// lengths and 45° directions, the profile cut 100 cm from the back of the wall, the front
// ground line and its hatching at each ground level, the flat toe top with low ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "modules/retaining_wall/drawings/terreno_esecutivo.h"

namespace dunor::testing {
namespace {

constexpr double kR2 = std::numbers::sqrt2;

DatiMuro Muretto() {
    DatiMuro d;
    d.LarghezzaFondazione = 300;
    d.LarghezzaSbalzoMonte = 150;
    d.SpessorePiede = 50;
    d.SpessoreTesta = 30;
    d.AltezzaMuro = 400;
    d.AltezzaFondValle = 40;
    d.AltezzaFondCentro = 60;
    d.AltezzaFondMonte = 50;
    d.ProfonditaPosa = 100;
    d.PendenzaInterna = 0.02;
    d.PendenzaEsterna = 0.03;
    d.NumLatiProfilo = 1;
    d.LatoLx = {0, 300, 0};
    d.LatoDh = {0, 0, 0};
    return d;
}

double Lunghezza(const SegmentoMuro& s) { return std::hypot(s.x2 - s.x1, s.y2 - s.y1); }

double MaxX(const CorsaTratteggio& c) {
    double m = -1e300;
    for (const auto& s : c.tratti) m = std::max({m, s.x1, s.x2});
    return m;
}

TEST(TerrenoEsecutivoMuro, TrattiDelMotivo) {
    // A long run along x, into the soil downward: S0 then A … E of the first repetition.
    const CorsaTratteggio c = TratteggioCorsa(0, 0, 1, 0, 0, -1, 1000);
    ASSERT_GE(c.tratti.size(), 6u);
    const double s = 10, lunghezze[6] = {0.25 * s, s, 0.375 * s, 0.75 * s, 0.25 * s, 0.625 * s};
    for (int i = 0; i < 6; ++i) {
        const SegmentoMuro& t = c.tratti[static_cast<std::size_t>(i)];
        EXPECT_NEAR(Lunghezza(t), lunghezze[i], 1e-9) << i;
        EXPECT_NEAR(std::fabs(t.x2 - t.x1), std::fabs(t.y2 - t.y1), 1e-9) << i;  // 45°
    }
    // Every stroke within the band of depth s/√2 under the surface.
    for (const auto& t : c.tratti)
        for (double y : {t.y1, t.y2}) {
            EXPECT_LE(y, 1e-9);
            EXPECT_GE(y, -s / kR2 - 1e-9);
        }
}

TEST(TerrenoEsecutivoMuro, ProfiloDietroIlMuro) {
    DatiMuro d = Muretto();
    const double xti = 142, yt = 460;
    // One flat side 300 long: drawn to x_ti + 100; eight repetitions, the last at 70√2 ≈ 99,
    // whose strokes reach about 115 (beyond the drawn line, within the side's length).
    TerrenoEsecutivo g = TerrenoEsecutivoMuro(d);
    ASSERT_EQ(g.profilo.size(), 1u);
    EXPECT_NEAR(g.profilo[0].x1, xti, 1e-9);
    EXPECT_NEAR(g.profilo[0].x2, xti + 100, 1e-9);
    const CorsaTratteggio& lato = g.corse.back();
    EXPECT_EQ(lato.ripetizioni, 8);
    EXPECT_NEAR(MaxX(lato), xti + 7 * 10 * kR2 + 10 / kR2 + 2 * 2.5 / kR2 + 0.375 * kR2 * 10, 1e-9);

    // 60 flat, then a rise of 50 over 100: the line cut on the second side at x_ti + 100, that
    // side hatched up to 100 along itself.
    d.NumLatiProfilo = 2;
    d.LatoLx = {0, 60, 100, 0};
    d.LatoDh = {0, 0, 50, 0};
    g = TerrenoEsecutivoMuro(d);
    ASSERT_EQ(g.profilo.size(), 2u);
    EXPECT_NEAR(g.profilo[1].x2, xti + 100, 1e-9);
    EXPECT_NEAR(g.profilo[1].y2, yt + 20, 1e-9);
    EXPECT_EQ(g.corse.back().ripetizioni, 8);  // K = 0 … 70√2 along a side 111.8 long

    // A last side with no horizontal length: a segment of no length and no hatching of it.
    d.NumLatiProfilo = 3;
    d.LatoLx = {0, 60, 20, 0, 0};
    d.LatoDh = {0, 0, 0, 80, 0};
    g = TerrenoEsecutivoMuro(d);
    ASSERT_EQ(g.profilo.size(), 3u);
    EXPECT_EQ(Lunghezza(g.profilo[2]), 0);
    EXPECT_EQ(g.corse.size(), 1u + 2u);  // front ground, two sides
}

TEST(TerrenoEsecutivoMuro, TerrenoDiValle) {
    // T = 100, l = 40, f = 60, t = 0.03.
    struct Caso {
        double F;
        double fine_linea;   // the ground line's end
        double fine_tratti;  // how far right the front hatching reaches
        bool lungo_spigolo;  // a second run down the toe edge
    };
    const double face = 100 + 0.03 * (100 - 40);
    for (const Caso c : {Caso{100, face, face, false},                                   // well above the toe top
                         Caso{62, 100 + 0.03 * 22, 100 + 0.03 * 22 - 20, false},         // 2 above: 20 short
                         Caso{50, 100 * 10.0 / 20, 100 * 10.0 / 20 - 20, false},         // on the sloping top
                         Caso{30, 0, 0, true}}) {                                        // below the edge's top
        DatiMuro d = Muretto();
        d.ProfonditaPosa = c.F;
        const TerrenoEsecutivo g = TerrenoEsecutivoMuro(d);
        EXPECT_NEAR(g.valle.x1, -48, 1e-9) << c.F;
        EXPECT_NEAR(g.valle.x2, c.fine_linea, 1e-9) << c.F;
        EXPECT_NEAR(g.valle.y1, c.F, 1e-9);
        EXPECT_NEAR(MaxX(g.corse[0]), c.fine_tratti, 1e-9) << c.F;
        EXPECT_EQ(g.corse.size(), c.lungo_spigolo ? 3u : 2u) << c.F;
        if (c.lungo_spigolo) {
            // Down the toe edge from 7.07 under the ground, l/2 long, to the left of it.
            const CorsaTratteggio& s = g.corse[1];
            double ymax = -1e300, ymin = 1e300, xmax = -1e300;
            for (const auto& t : s.tratti) {
                ymax = std::max({ymax, t.y1, t.y2});
                ymin = std::min({ymin, t.y1, t.y2});
                xmax = std::max({xmax, t.x1, t.x2});
            }
            EXPECT_NEAR(ymax, c.F - 10 / kR2, 1e-9);
            EXPECT_NEAR(ymin, c.F - 10 / kR2 - 20, 1e-9);
            EXPECT_NEAR(xmax, 0, 1e-9);
        }
    }
}

// Pins the division by f − l: a flat toe top (f = l = 60) with the ground in front at 35 meets
// the toe edge at height 35, and every point is a number.
TEST(TerrenoEsecutivoMuro, PiedePiattoConTerrenoBasso) {
    DatiMuro d = Muretto();
    d.AltezzaFondValle = d.AltezzaFondCentro = d.AltezzaFondMonte = 60;
    d.ProfonditaPosa = 35;
    const TerrenoEsecutivo g = TerrenoEsecutivoMuro(d);
    EXPECT_EQ(g.valle.x2, 0);
    EXPECT_EQ(g.valle.y2, 35);
    for (const auto& c : g.corse)
        for (const auto& t : c.tratti)
            for (double v : {t.x1, t.y1, t.x2, t.y2}) ASSERT_TRUE(std::isfinite(v));
}

}  // namespace
}  // namespace dunor::testing
