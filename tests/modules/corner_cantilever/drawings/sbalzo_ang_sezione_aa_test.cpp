// Section A-A of the counterweight beam at 1:20 on the sheet: the stirrup's developed length
// and inner sizes, the bar dots inside the stirrup.
#include "modules/corner_cantilever/drawings/sbalzo_ang_sezione_aa.h"

#include <gtest/gtest.h>

namespace dunor {
namespace {

// A 30 × 24 beam drawn at 2.5: B' 75, H' 60, cover 2, bend 1, hook 6.
DatiSezioneAA Trave(int ni, int ns) {
    DatiSezioneAA d;
    d.B = 75;
    d.H = 60;
    d.c = 2;
    d.r = 1;
    d.hk = 6;
    d.k = 2.5;
    d.NI = ni;
    d.NS = ns;
    d.x0 = 100;
    d.y0 = -50;
    return d;
}

// The stirrup's perimeter inside the cover, 2·(26 + 20) = 92, and its two bends and hooks.
TEST(SezioneAA, StirrupDevelopedLengthAndInnerSizes) {
    const SezioneAA s = GeometriaSezioneAA(Trave(3, 2));
    EXPECT_EQ(s.LunghezzaStaffa, 106);
    EXPECT_EQ(s.LarghezzaInterna, 26);
    EXPECT_EQ(s.AltezzaInterna, 20);
    EXPECT_DOUBLE_EQ(s.Raggio, 2.5);
}

// The outer dots touch the stirrup's inner faces (their centres one radius in from the cover
// line), the layers evenly spaced; one bar alone stands at the left, spaced as for two.
TEST(SezioneAA, BarDotsInsideTheStirrup) {
    const double ck = 5, interno_sx = 100 + ck, interno_dx = 100 + 75 - ck;
    const SezioneAA s = GeometriaSezioneAA(Trave(3, 2));
    ASSERT_EQ(s.FerriInferiori.size(), 3u);
    ASSERT_EQ(s.FerriSuperiori.size(), 2u);
    EXPECT_DOUBLE_EQ(s.FerriInferiori.front().x - s.Raggio, interno_sx);
    EXPECT_DOUBLE_EQ(s.FerriInferiori.back().x + s.Raggio, interno_dx);
    EXPECT_DOUBLE_EQ(s.FerriInferiori[1].x, (interno_sx + interno_dx) / 2);
    EXPECT_DOUBLE_EQ(s.FerriSuperiori.back().x + s.Raggio, interno_dx);
    for (const PuntoSezioneAA& p : s.FerriInferiori) EXPECT_DOUBLE_EQ(p.y - s.Raggio, -50 + ck);
    for (const PuntoSezioneAA& p : s.FerriSuperiori) EXPECT_DOUBLE_EQ(p.y + s.Raggio, -50 + 60 - ck);
    const SezioneAA uno = GeometriaSezioneAA(Trave(1, 2));
    ASSERT_EQ(uno.FerriInferiori.size(), 1u);
    EXPECT_DOUBLE_EQ(uno.FerriInferiori[0].x, interno_sx + uno.Raggio);
}

}  // namespace
}  // namespace dunor
