#include "modules/sections/outlines/linea_media.h"

#include <gtest/gtest.h>

#include <numbers>

namespace dunor::sez {
namespace {

// A turn carries the bars with the concrete: the vertex (xc + 1, yc) and a bar there both go
// to (xc, yc + 1).
TEST(Rotazione, OutlineEFerriInsieme) {
    Contorno c{{6, 2}, {5, 4}, {4, 2}};
    StratoFerri sup, inf;
    sup.Dimensiona(1);
    sup.AscissaFerro(1) = 6;
    sup.OrdinataFerro(1) = 2;
    inf.Dimensiona(2);
    inf.AscissaFerro(2) = 5;
    inf.OrdinataFerro(2) = 1;
    std::vector<Punto> media;
    RotazioneSezione(c, sup, inf, media, "generica", 5, 2, std::numbers::pi / 2);
    EXPECT_NEAR(c[0].x, 5, 1e-12);
    EXPECT_NEAR(c[0].y, 3, 1e-12);
    EXPECT_NEAR(sup.AscissaFerro(1), 5, 1e-12);
    EXPECT_NEAR(sup.OrdinataFerro(1), 3, 1e-12);
    EXPECT_NEAR(inf.AscissaFerro(2), 6, 1e-12);
    EXPECT_NEAR(inf.OrdinataFerro(2), 2, 1e-12);
}

TEST(LineaMedia, DoppioTEguale) {
    // IPE-like 20 × 10, tf 1: nodes at the flange ends and on the web axis, half a flange inside
    const Contorno c{{0, 0}, {0, 1}, {4.7, 1}, {4.7, 19}, {0, 19}, {0, 20}, {10, 20}, {10, 19}, {5.3, 19}, {5.3, 1}, {10, 1}, {10, 0}};
    ProfiloAcciaio p;
    ImpostaNomeProfilo(p, "IPE");
    p.SpessoreAla = 1;
    p.SpessoreAnima = 0.6f;
    const auto r = CoordLineaMedia(c, {0, 11, 0, 5}, "Profilato IPE 200", p);
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0], (Punto{0, 19.5}));
    EXPECT_EQ(r[1], (Punto{5, 19.5}));
    EXPECT_EQ(r[2], (Punto{5, 0.5}));
    EXPECT_EQ(r[5], (Punto{10, 0.5}));
    EXPECT_EQ(p.NomiPiatti.ubound(), 6);
}

TEST(LineaMedia, FormeSenzaRegola) {
    const Contorno c{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    for (const char* nome : {"Rotaia P", "a L", "circolare", "scatolare", "poligonale"}) {
        ProfiloAcciaio p;
        ImpostaNomeProfilo(p, nome);
        EXPECT_TRUE(CoordLineaMedia(c, {0, 2, 0, 1}, nome, p).empty()) << nome;
    }
    ProfiloAcciaio r;
    ImpostaNomeProfilo(r, "rettangolare");
    r.Base = 10;
    r.Altezza = 5;
    EXPECT_EQ(CoordLineaMedia(c, {0, 2, 0, 1}, "rettangolare", r).size(), 2u);
}

}  // namespace
}  // namespace dunor::sez
