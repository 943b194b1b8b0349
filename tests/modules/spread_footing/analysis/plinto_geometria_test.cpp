#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/plinto/analysis/plinto_geometria.h"

namespace dunor {
namespace {

constexpr double kGradi = 180 / std::numbers::pi;

struct Plinto {
    double B = 200, L = 200, H = 60, hr = 30, bx = 40, by = 40, k = 0, hm = 10, sm = 10, D = 150;
    double ex = 0, ey = 0;
    int sinistra = 0, alto = 0, escludi_x = 0, escludi_y = 0, escludi_cordolo = 0;
};

DatiPlinto Dati(const Plinto& p) {
    DatiPlinto d;
    d.LarghezzaPlinto = p.B;
    d.ProfonditaPlinto = p.L;
    d.AltezzaPlinto = p.H;
    d.AltezzaRisega = p.hr;
    d.LarghezzaPilastro = p.bx;
    d.ProfonditaPilastro = p.by;
    d.CordoloReggiCassero = p.k;
    d.AltezzaMagrone = p.hm;
    d.SporgenzaMagrone = p.sm;
    d.ProfonditaPosa = p.D;
    d.PesoTerreno = 1800;
    d.EccentricitaX = p.ex;
    d.EccentricitaY = p.ey;
    d.EccSinistra = p.sinistra;
    d.EccAlto = p.alto;
    d.EscludiSporgenzaX = p.escludi_x;
    d.EscludiSporgenzaY = p.escludi_y;
    d.EscludiCordolo = p.escludi_cordolo;
    return d;
}

// The worked footing: B = L = 200, H 60, step 30, column 40 × 40, no kerb, blinding 10 with
// projection 10, γc 2500, γ 1800, depth 150 (hand computation of the sloped part as a prismoid).
TEST(GeometriaPlinto, PlintoDiRiferimento) {
    const auto g = GeometriaPlinto(Dati({}));
    EXPECT_DOUBLE_EQ(g.VolumeTronco, 496000);
    EXPECT_NEAR(g.PesoPlintoEsatto, 1064.8 + 3000 + 1240, 1e-9);
    EXPECT_NEAR(g.PesoTerrenoEsatto, 2116.8 + 5529.6 + 1267.2, 1e-9);
    EXPECT_EQ(g.PesoPlinto, 5305);
    EXPECT_EQ(g.PesoTerrenoSovrastante, 8914);
    EXPECT_DOUBLE_EQ(g.LarghezzaMagrone, 220);
    EXPECT_DOUBLE_EQ(g.ProfonditaMagrone, 220);
}

// The solid built by the test itself: the box B × L × t less the four wedges above the sloped
// faces, adding back the corner pyramids counted twice (exact for plane faces), and the soil as
// the prism from the ground to the blinding's top less the concrete in it.
struct Solido {
    double volume, peso_plinto, peso_terreno;
};
Solido SolidoDellaProva(const Plinto& p, double sS, double sD, double sB, double sA, double a, double b, double c,
                        double e) {
    const double t = p.H - p.hr;
    // a, b: runs of the left and right faces; c, e: lower and upper (clipped at 0).
    const double V = t * p.B * p.L - t / 2 * (p.L * (a + b) + p.B * (c + e)) + t / 3 * (a + b) * (c + e);
    const double Bm = p.B + sS + sD, Lm = p.L + sB + sA;
    const double W = 2200 * p.hm * Bm * Lm / 1e6 + 2500 * (p.hr * p.B * p.L + V) / 1e6;
    const double h = p.D - p.hm;  // footing's top below the ground by h − H
    const double S = 1800 * (h * Bm * Lm - p.hr * p.B * p.L - V - (h - p.H) * p.bx * p.by) / 1e6;
    return {V, W, S};
}

// Fault pinned: the top of a kerbed footing was taken as a column-sized prismoid widened to the
// kerb, 1 096 000 cm³ where the solid holds 1 116 000; and offset columns must keep the sum.
TEST(GeometriaPlinto, PesiComeIlSolidoCentratoEdEccentrico) {
    struct Caso {
        const char* nome;
        Plinto p;
        double sS, sD, sB, sA;    // blinding projections the case expects
        double a, b, c, e;        // face runs the case expects
    };
    const Caso casi[] = {
        {"centrato", {}, 10, 10, 10, 10, 80, 80, 80, 80},
        {"cordolo", {.B = 300, .L = 300, .k = 10}, 10, 10, 10, 10, 120, 120, 120, 120},
        {"eccentrico destra con cordolo",
         {.B = 250, .L = 240, .k = 10, .ex = 40, .ey = 20, .alto = 1}, 10, 10, 10, 10, 135, 55, 110, 70},
        {"eccentrico sinistra senza sporgenza",
         {.B = 250, .L = 250, .k = 10, .ex = 100, .sinistra = 1, .escludi_x = 1}, 0, 10, 10, 10, 5, 195, 95, 95},
        {"cordolo escluso in basso",
         {.B = 260, .L = 220, .k = 8, .ey = 30, .escludi_y = 1, .escludi_cordolo = 1}, 10, 10, 0, 10, 102, 102, 60, 112},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto g = GeometriaPlinto(Dati(c.p));
        EXPECT_DOUBLE_EQ(g.SporgenzaSin, c.sS);
        EXPECT_DOUBLE_EQ(g.SporgenzaDes, c.sD);
        EXPECT_DOUBLE_EQ(g.SporgenzaBasso, c.sB);
        EXPECT_DOUBLE_EQ(g.SporgenzaAlto, c.sA);
        const auto s = SolidoDellaProva(c.p, c.sS, c.sD, c.sB, c.sA, c.a, c.b, c.c, c.e);
        EXPECT_NEAR(g.VolumeTronco, s.volume, 1e-6 * s.volume);
        EXPECT_NEAR(g.PesoPlintoEsatto, s.peso_plinto, 1e-9 * s.peso_plinto);
        EXPECT_NEAR(g.PesoTerrenoEsatto, s.peso_terreno, 1e-9 * s.peso_terreno);
    }
    const auto kerb = GeometriaPlinto(Dati({.B = 300, .L = 300, .H = 60, .hr = 30, .k = 10}));
    EXPECT_DOUBLE_EQ(kerb.VolumeTronco, 1116000);
}

// Fault pinned: the blinding projection the offset excludes was applied only while the preview
// was drawn; the record alone now gives the blinding as drawn, 265 × 280 with its centre 7.5 cm
// to the left of the footing's.
TEST(GeometriaPlinto, MagroneDalRecordSenzaAnteprima) {
    Plinto p{.B = 250, .L = 250, .H = 60, .hr = 30, .k = 0, .hm = 10, .sm = 15, .D = 70, .ex = 100,
             .escludi_x = 1};
    const auto g = GeometriaPlinto(Dati(p));
    EXPECT_DOUBLE_EQ(g.LarghezzaMagrone, 265);
    EXPECT_DOUBLE_EQ(g.ProfonditaMagrone, 280);
    EXPECT_DOUBLE_EQ(g.XCentroMagrone, -7.5);
    EXPECT_DOUBLE_EQ(g.YCentroMagrone, 0);
    // By hand: the faces run 205 and 5 in X, 105 and 105 in Y, so the top is 40 × 40 and the
    // sloped part 30/6 · (250² + 40² + 290²) = 741000 cm³. Footing 1632.4 (blinding 265 × 280 × 10)
    // + 4687.5 (step) + 1852.5 (sloped part); soil, the ground at the top: 1263.6 beside the
    // footing over the blinding's plan + 2041.2 over the faces (250² · 30 − 741000 cm³).
    EXPECT_NEAR(g.PesoTerrenoEsatto, 1263.6 + 2041.2, 1e-9);
    // 60000 kg on the column plus both weights: the 71477 kg of the blinding as drawn.
    EXPECT_EQ(60000 + g.PesoPlinto + g.PesoTerrenoSovrastante, 60000 + 8172 + 3305);
}

// Fault pinned: the faces of a column offset to the left took the runs of an offset to the
// right. Each face runs from its own kerb edge to its own edge; the mirrored footing gives the
// mirrored angles, and the same footing turned a quarter gives them on the Y sides.
TEST(GeometriaPlinto, InclinazioniDaOgniLato) {
    struct Caso {
        Plinto p;
        double sin_gradi, des_gradi;
    };
    const Caso casi[] = {
        // px 105, kerb 10, height 60, offset 40 to the left: the left face runs 55, the right 135.
        {{.B = 250, .L = 250, .H = 60, .hr = 0, .k = 10, .ex = 40, .sinistra = 1},
         std::atan(60.0 / 55) * kGradi, std::atan(60.0 / 135) * kGradi},
        // Height 30, offset 100 to the left: the left kerb is dropped, the left face runs 5.
        {{.B = 250, .L = 250, .H = 60, .hr = 30, .k = 10, .ex = 100, .sinistra = 1},
         std::atan(30.0 / 5) * kGradi, std::atan(30.0 / 195) * kGradi},
        // Offset to px with the kerb excluded: a vertical face on that side.
        {{.B = 250, .L = 250, .H = 60, .hr = 30, .k = 10, .ex = 105, .sinistra = 1, .escludi_cordolo = 1}, 90,
         std::atan(30.0 / 200) * kGradi},
        // A centred kerbed top reaching the edges: both faces vertical.
        {{.B = 100, .L = 100, .H = 60, .hr = 30, .bx = 40, .k = 30}, 90, 90},
    };
    EXPECT_NEAR(casi[0].sin_gradi, 47.49, 0.005);
    EXPECT_NEAR(casi[0].des_gradi, 23.96, 0.005);
    EXPECT_NEAR(casi[1].sin_gradi, 80.54, 0.005);
    EXPECT_NEAR(casi[1].des_gradi, 8.75, 0.005);
    for (const auto& c : casi) {
        auto p = c.p;
        const auto g = GeometriaPlinto(Dati(p));
        EXPECT_NEAR(g.InclinazioneSin * kGradi, c.sin_gradi, 1e-9);
        EXPECT_NEAR(g.InclinazioneDes * kGradi, c.des_gradi, 1e-9);
        p.sinistra = 1 - p.sinistra;  // mirrored
        const auto m = GeometriaPlinto(Dati(p));
        EXPECT_NEAR(m.InclinazioneSin, g.InclinazioneDes, 1e-12);
        EXPECT_NEAR(m.InclinazioneDes, g.InclinazioneSin, 1e-12);
        // Turned: X into Y, "Sinistra" into "Basso".
        Plinto q = c.p;
        std::swap(q.B, q.L);
        std::swap(q.bx, q.by);
        std::swap(q.ex, q.ey);
        q.alto = 1 - c.p.sinistra;
        q.sinistra = 0;
        const auto r = GeometriaPlinto(Dati(q));
        EXPECT_NEAR(r.InclinazioneBasso, g.InclinazioneSin, 1e-12);
        EXPECT_NEAR(r.InclinazioneAlto, g.InclinazioneDes, 1e-12);
    }
    // A step filling the whole height leaves no sloped part.
    const auto piatto = GeometriaPlinto(Dati({.hr = 60}));
    EXPECT_EQ(piatto.VolumeTronco, 0);
    EXPECT_EQ(piatto.InclinazioneSin, 0);
    EXPECT_EQ(piatto.InclinazioneAlto, 0);
}

// The signed offsets and the kerbs the offset drops.
TEST(GeometriaPlinto, SegniECordoli) {
    const auto g = GeometriaPlinto(Dati({.B = 250, .L = 250, .k = 10, .ex = 100, .ey = 20, .sinistra = 1, .alto = 0}));
    EXPECT_EQ(g.EccentricitaXConSegno, -100);
    EXPECT_EQ(g.EccentricitaYConSegno, -20);
    EXPECT_EQ(g.CordoloSin, 0);  // 100 > 105 − 10
    EXPECT_EQ(g.CordoloDes, 10);
    EXPECT_EQ(g.CordoloBasso, 10);
    EXPECT_EQ(g.CordoloAlto, 10);
    const auto e = GeometriaPlinto(Dati({.k = 10, .ey = 5, .alto = 1, .escludi_cordolo = 1}));
    EXPECT_EQ(e.CordoloAlto, 0);
    EXPECT_EQ(e.CordoloBasso, 10);
    EXPECT_EQ(e.CordoloDes, 10);  // no offset in X: nothing dropped there
}

}  // namespace
}  // namespace dunor
