// The wall outline against hand values: segment counts and order, shelf and spur flags, the
// heel top at hv, and the outline's shoelace area against the section area from the dimensions.
#include "modules/retaining_wall/analysis/profilo_muro.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dunor {
namespace {

// A cantilever wall: B 300, heel 180, stem 40 at the foot and 30 at the top, 400 high.
DatiMuro Muro(double pi = 0.0) {
    DatiMuro d;
    d.LarghezzaFondazione = 300;
    d.LarghezzaSbalzoMonte = 180;
    d.SpessorePiede = 40;
    d.SpessoreTesta = 30;
    d.AltezzaMuro = 400;
    d.AltezzaFondValle = 50;
    d.AltezzaFondCentro = 50;
    d.AltezzaFondMonte = 50;
    d.PendenzaInterna = pi;
    d.PendenzaEsterna = (d.SpessorePiede - d.SpessoreTesta - pi * d.AltezzaMuro) / d.AltezzaMuro;
    return d;
}

double Shoelace(const std::vector<PuntoProfilo>& p) {
    double a2 = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.size()];
        a2 += u.x * v.y - v.x * u.y;
    }
    return std::abs(a2) / 2;
}

void ExpectPunto(const PuntoProfilo& p, double x, double y, const char* what) {
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
}

TEST(ProfiloMuro, PlainWallHasEightSegmentsInOrder) {
    const DatiMuro d = Muro();
    const auto r = ProfiloMuro(d, 10, 20);
    ASSERT_EQ(r.segmenti.size(), 8u);
    ASSERT_EQ(r.contorno.size(), 8u);
    // Toe width Lv = 300 − 180 − 40 = 80; pe = 10 / 400 over the stem height.
    const struct {
        double x1, y1, x2, y2;
        const char* what;
    } atteso[] = {
        {10, 20, 10, 70, "toe edge"},       {90, 70, 10, 70, "toe top"},
        {90, 70, 100, 470, "front face"},   {130, 470, 100, 470, "stem top"},
        {130, 470, 130, 70, "back face"},   {310, 70, 130, 70, "heel top"},
        {310, 70, 310, 20, "heel end"},     {10, 20, 310, 20, "base"},
    };
    for (size_t i = 0; i < 8; ++i) {
        ExpectPunto(r.segmenti[i].da, atteso[i].x1, atteso[i].y1, atteso[i].what);
        ExpectPunto(r.segmenti[i].a, atteso[i].x2, atteso[i].y2, atteso[i].what);
    }
    // Stem top is tt long.
    EXPECT_NEAR(r.segmenti[3].da.x - r.segmenti[3].a.x, d.SpessoreTesta, 1e-9);
    // Picture points: P2, P3, P8, P9, P14.
    ASSERT_EQ(r.punti_immagine.size(), 5u);
    ExpectPunto(r.punti_immagine[0], 10, 70, "P2");
    ExpectPunto(r.punti_immagine[4], 130, 70, "P14");
}

TEST(ProfiloMuro, BaseAndHeelTopFollowTheFoundationHeights) {
    const struct {
        double hv, hc, hm;
        double y16;  // heel end's lower corner
    } casi[] = {{50, 50, 50, 0}, {40, 60, 70, -30}, {60, 70, 40, 20}};
    for (const auto& k : casi) {
        DatiMuro d = Muro();
        d.AltezzaFondValle = k.hv;
        d.AltezzaFondCentro = k.hc;
        d.AltezzaFondMonte = k.hm;
        const auto r = ProfiloMuro(d, 0, 0);
        const auto& heel_top = r.segmenti[5];
        ExpectPunto(heel_top.da, 300, k.hv, "heel top ends at hv");
        ExpectPunto(heel_top.a, 120, k.hc, "heel top starts at the back face foot");
        ExpectPunto(r.segmenti[7].a, 300, k.y16, "base end");
    }
}

TEST(ProfiloMuro, ShelvesAndSpurFollowTheirFlags) {
    DatiMuro d = Muro(0.0);
    d.MensolaAereaEs = 1;
    d.LunghezzaMensolaEs = 0;  // flag set, no projection: no shelf
    d.MensolaAereaIn = 1;
    d.LunghezzaMensolaAerea = 0;
    d.Sperone = 1;  // spur with zero depth is still drawn
    auto r = ProfiloMuro(d, 0, 0);
    EXPECT_FALSE(r.mensola_es);
    EXPECT_FALSE(r.mensola_in);
    EXPECT_TRUE(r.sperone);
    EXPECT_EQ(r.segmenti.size(), 12u);  // heel end and base become six segments round the spur

    // Outer shelf 60 out, 50 below the top, 30 / 20 thick; pe = 10/400 with pi = 0.
    d.LunghezzaMensolaEs = 60;
    d.PosizioneMensolaEs = 50;
    d.SpessoreMensolaEsIncastro = 30;
    d.SpessoreMensolaEsEstremita = 20;
    d.Sperone = 0;
    r = ProfiloMuro(d, 0, 0);
    ASSERT_TRUE(r.mensola_es);
    ASSERT_EQ(r.segmenti.size(), 12u);
    const double pe = d.PendenzaEsterna;
    const auto P7 = r.contorno[6], P6 = r.contorno[5], P8 = r.contorno[7];
    EXPECT_NEAR(P7.y, 50 + 400 - 50, 1e-9);  // shelf top 50 below the stem top
    EXPECT_NEAR(P7.y, P6.y, 1e-12);          // shelf top horizontal
    EXPECT_NEAR(P7.x - P6.x, 60, 1e-9);      // Les along it
    EXPECT_NEAR(P7.x, 80 + 350 * pe, 1e-9);  // P7 on the front face
    ExpectPunto(P8, 80 + 400 * pe, 450, "front top corner");

    // pe = 0: P8 straight above P7.
    d.SpessorePiede = d.SpessoreTesta;
    d.LarghezzaSbalzoMonte = 190;
    d.PendenzaEsterna = 0;
    r = ProfiloMuro(d, 0, 0);
    EXPECT_NEAR(r.contorno[7].x, r.contorno[6].x, 1e-12);
}

// Shoelace area of the outline equals the area from the dimensions:
// stem H·(tt + tp)/2 + foundation B·(hv + hm)/2 + raised top (B + tp)(hc − hv)/2 (+ spur).
TEST(ProfiloMuro, AreaMatchesTheSectionFromItsDimensions) {
    struct Caso {
        const char* what;
        double hv, hc, hm, pi;
        int sperone;
    } casi[] = {{"flat base", 50, 50, 50, 0.0, 0},
                {"inclined base", 40, 70, 80, 0.01, 0},
                {"spur", 45, 60, 45, 0.005, 1}};
    for (const auto& k : casi) {
        DatiMuro d = Muro(k.pi);
        d.AltezzaFondValle = k.hv;
        d.AltezzaFondCentro = k.hc;
        d.AltezzaFondMonte = k.hm;
        d.Sperone = k.sperone;
        d.PosizioneSperone = 150;
        d.LunghezzaSperone = 70;
        d.SpessoreSperoneIncastro = 50;
        d.SpessoreSperoneEstremita = 35;
        const double B = d.LarghezzaFondazione, tp = d.SpessorePiede;
        double atteso = d.AltezzaMuro * (d.SpessoreTesta + tp) / 2 +
                        (k.sperone ? B * k.hv : B * (k.hv + k.hm) / 2) +
                        (B + tp) * (k.hc - k.hv) / 2;
        if (k.sperone) atteso += d.LunghezzaSperone * (50 + 35) / 2.0;
        EXPECT_NEAR(Shoelace(ProfiloMuro(d, 7, -3).contorno), atteso, 1e-9) << k.what;
    }
}

// Both shelves on vertical faces: each adds its trapezoid L·(root + end)/2 to the stem and
// foundation, and the inner shelf's top lies Pin below the stem top.
TEST(ProfiloMuro, ShelvesOnVerticalFacesAddTheirTrapezoids) {
    DatiMuro d = Muro(0.0);
    d.SpessorePiede = d.SpessoreTesta = 30;
    d.LarghezzaSbalzoMonte = 190;
    d.PendenzaEsterna = 0;
    d.MensolaAereaEs = 1;
    d.PosizioneMensolaEs = 40, d.LunghezzaMensolaEs = 60;
    d.SpessoreMensolaEsIncastro = 30, d.SpessoreMensolaEsEstremita = 20;
    d.MensolaAereaIn = 1;
    d.PosizioneMensolaAerea = 100, d.LunghezzaMensolaAerea = 120;
    d.SpessoreMensolaAereaIncastro = 40, d.SpessoreMensolaAereaEstremita = 25;
    const auto r = ProfiloMuro(d, 0, 0);
    ASSERT_EQ(r.segmenti.size(), 16u);
    ASSERT_EQ(r.contorno.size(), 16u);
    const double atteso = 400 * 30 + 300 * 50 + 60 * (30 + 20) / 2.0 + 120 * (40 + 25) / 2.0;
    EXPECT_NEAR(Shoelace(r.contorno), atteso, 1e-9);
    ExpectPunto(r.contorno[9], 110, 350, "P10: back face at the inner shelf top");
    ExpectPunto(r.contorno[10], 230, 350, "P11: inner shelf free end");
}

}  // namespace
}  // namespace dunor
