// The part of a section beyond a line and beyond a chord: its area and moments against closed
// forms, the slit square worked by hand, and what an empty or stalled part leaves.
#include "modules/sections/analysis/parte_non_reagente.h"

#include <gtest/gtest.h>

#include <cmath>

#include "modules/sections/analysis/geo_per_taglio.h"

namespace dunor::sez {
namespace {

// The worked values: a clockwise rectangle b × h, the square 10 × 10 with a 4 × 4 opening
// reached by a slit (A = 100 − 16, both moments (10⁴ − 4⁴)/12 about the centre).
TEST(GeoSezNonReag, RettangoloEQuadratoConFessura) {
    struct Caso {
        const char* nome;
        Contorno c;
        size_t triangoli;
        double A, xc, yc, Ix, Iy, Sx;
    };
    const double b = 12, h = 7;
    const std::vector<Caso> casi = {
        {"rettangolo", {{0, 0}, {0, h}, {b, h}, {b, 0}}, 2, b * h, b / 2, h / 2, b * h * h * h / 12, h * b * b * b / 12,
         b * h * h / 2},
        {"fessura", {{3, 0}, {0, 0}, {0, 10}, {10, 10}, {10, 0}, {3, 0}, {3, 3}, {7, 3}, {7, 7}, {3, 7}, {3, 3}}, 9, 84, 5,
         5, 812, 812, 84 * 5},
        // a straight vertex in the middle of a side changes nothing
        {"vertice allineato", {{0, 0}, {0, h}, {b / 2, h}, {b, h}, {b, 0}}, 3, b * h, b / 2, h / 2, b * h * h * h / 12,
         h * b * b * b / 12, b * h * h / 2},
    };
    for (const auto& k : casi) {
        const auto t = TriangolaContorno(k.c, OpzioniTaglio{0.00001, false});
        ASSERT_EQ(t.esito, EsitoTriangolazione::Riuscita) << k.nome;
        EXPECT_EQ(t.triangoli.size(), k.triangoli) << k.nome;
        const auto p = GeoSezNonReag(k.c, 2);
        ASSERT_TRUE(p.valida) << k.nome;
        EXPECT_EQ(p.NumVertParte, static_cast<int>(k.c.size())) << k.nome;
        EXPECT_NEAR(p.Area, k.A, 1e-9) << k.nome;
        EXPECT_NEAR(p.XBaricentro, k.xc, 1e-9) << k.nome;
        EXPECT_NEAR(p.YBaricentro, k.yc, 1e-9) << k.nome;
        EXPECT_NEAR(p.InerziaX, k.Ix, 1e-8) << k.nome;
        EXPECT_NEAR(p.InerziaY, k.Iy, 1e-8) << k.nome;
        EXPECT_NEAR(p.MomentoStaticoX, k.Sx, 1e-8) << k.nome;
        EXPECT_NEAR(p.MomentoCentrifugo, 0, 1e-8) << k.nome;
        // about the section's centroid 2 cm up
        EXPECT_NEAR(p.MomentoStaticoBaric, k.Sx - k.A * 2, 1e-8) << k.nome;
    }
}

// A right triangle's own product of inertia about its centroid is −b²h²/72 for the right angle at
// the lower left (Roark, Table A.1): the part's product is there to be taken out.
TEST(GeoSezNonReag, ProdottoDInerziaProprio) {
    const double b = 6, h = 9;
    const auto p = GeoSezNonReag({{0, 0}, {0, h}, {b, 0}}, 0);
    ASSERT_TRUE(p.valida);
    EXPECT_NEAR(p.MomentoCentrifugo, -b * b * h * h / 72, 1e-9);
    EXPECT_NEAR(p.InerziaX, b * h * h * h / 36, 1e-9);
}

// No vertex (the whole section compressed) or a zero area: a valid part with every value 0. A
// part whose triangulation stalls is not valid, carries the message and no earlier value.
TEST(GeoSezNonReag, ParteVuotaNullaOBloccata) {
    for (const Contorno& c : {Contorno{}, Contorno{{0, 0}, {5, 0}}, Contorno{{0, 0}, {5, 5}, {10, 10}}}) {
        const auto p = GeoSezNonReag(c, 3);
        EXPECT_TRUE(p.valida);
        EXPECT_EQ(p.Area, 0);
        EXPECT_EQ(p.InerziaX, 0);
        EXPECT_EQ(p.MomentoStaticoBaric, 0);
    }
    const auto p = GeoSezNonReag({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {5, 15}}, 0, 7);
    EXPECT_FALSE(p.valida);
    EXPECT_EQ(p.messaggio, kMsgEquilibrioNonIndividuato);
    EXPECT_EQ(p.Area, 0);
    EXPECT_EQ(p.XBaricentro, 0);
    EXPECT_EQ(p.corsa, 7u);
}

// The tensioned part below an inclined line, against the trapezium by hand; the part keeps the
// outline's order; nothing on the kept side gives no part.
TEST(ParteOltreRetta, TrapezioSottoUnaRettaInclinata) {
    const Contorno c = {{0, 0}, {0, 10}, {20, 10}, {20, 0}};
    // y ≤ 2 + 0.2·x: the trapezium with sides 2 and 6 over 20
    const auto parte = ParteOltreRetta(c, Retta{0.2, -1, 2});
    EXPECT_GT(AreaConSegno(parte), 0);
    const auto p = GeoSezNonReag(parte, 0);
    ASSERT_TRUE(p.valida);
    EXPECT_NEAR(p.Area, (2 + 6) / 2.0 * 20, 1e-9);
    // centroid of a trapezium (Roark): x from the side 2, (b1 + 2·b2)/(3·(b1 + b2))·L
    EXPECT_NEAR(p.XBaricentro, (2 + 2 * 6) / (3.0 * 8) * 20, 1e-9);
    EXPECT_TRUE(ParteOltreRetta(c, Retta{0, -1, -20}).empty());
}

// Chords of a T (flange 40 × 10 on a 10 × 40 web): the widths, the step at the flange and the
// static moment of the part above the chord about the centroid, by the rectangles.
TEST(GeoPerTaglio, CordeDiUnaT) {
    const Contorno t = {{-20, 50}, {20, 50}, {20, 40}, {5, 40}, {5, 0}, {-5, 0}, {-5, 40}, {-20, 40}};
    const Contorno orario = CopiaOraria(t);
    const double yg = (400 * 45 + 400 * 20) / 800.0;
    DatiCorda d;
    d.contorno = orario;
    d.YRiferimento = yg;
    d.EscludiFerri = true;
    struct Caso {
        double z, b0, b1, S;
    };
    const std::vector<Caso> casi = {
        {0, 40, 0, 0},
        {5, 40, 0, 40 * 5 * (47.5 - yg)},
        {10, 10, 40, 400 * (45 - yg)},                        // the step: web beyond, flange on the part's side
        {20, 10, 0, 400 * (45 - yg) + 10 * 10 * (35 - yg)},
        {50, 0, 10, 0},  // the bottom edge on the chord; the whole section about its centroid
    };
    for (const auto& k : casi) {
        const auto c = GeoPerTaglio(d, k.z);
        ASSERT_TRUE(c.valida) << k.z;
        EXPECT_NEAR(c.b0, k.b0, 1e-6) << k.z;
        EXPECT_NEAR(c.b1, k.b1, 1e-6) << k.z;
        EXPECT_NEAR(c.S, k.S, 1e-6) << k.z;
    }
    // measured up from the bottom: the web's part below the chord, a negative moment
    d.dall_alto = false;
    const auto c = GeoPerTaglio(d, 10);
    EXPECT_NEAR(c.b0, 10, 1e-6);
    EXPECT_NEAR(c.S, 100 * (5 - yg), 1e-6);
    // a cracked section holds the chord at the neutral axis
    d.dall_alto = true;
    d.LimiteZ = 10;
    EXPECT_NEAR(GeoPerTaglio(d, 30).S, 400 * (45 - yg), 1e-6);
}

// Bars on the part's side add n times their area; a bar cut by the chord adds its share.
TEST(GeoPerTaglio, FerriNellaParte) {
    DatiCorda d;
    d.contorno = {{0, 0}, {0, 50}, {30, 50}, {30, 0}};
    d.YRiferimento = 25;
    d.CoeffOmog = 15;
    d.ferri = {{5, 46, 20}, {25, 46, 20}};
    const double ab = static_cast<float>(3.14159265358979 * 4 / 4);
    EXPECT_NEAR(GeoPerTaglio(d, 10).S, 30 * 10 * 20 + 2 * 15 * ab * 21, 1e-4);
    // the chord through the bars' centres: half of each
    EXPECT_NEAR(GeoPerTaglio(d, 4).S, 30 * 4 * 23 + 2 * 15 * ab * 0.5 * 21, 1e-4);
    d.EscludiFerri = true;
    EXPECT_NEAR(GeoPerTaglio(d, 10).S, 30 * 10 * 20, 1e-6);
}

}  // namespace
}  // namespace dunor::sez
