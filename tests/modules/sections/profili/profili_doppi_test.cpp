// Doubled angles and channels: counts, width, area and centroid against the single profile's
// own integrals.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/sections/outlines/profilato.h"
#include "tests/modules/sections/profili/profili_support.h"

namespace dunor::sez {
namespace {

struct Momenti {
    double A = 0, xg = 0, yg = 0;
};
Momenti Green(const Contorno& c) {
    const prova::Integrali g = prova::Green(c);
    return {g.A, g.xg(), g.yg()};
}

ProfiloAcciaio Angolare6040() {
    ProfiloAcciaio p;
    ImpostaNomeProfilo(p, "L");
    p.Altezza = 6, p.Base = 4, p.SpessoreAla = p.SpessoreAnima = 0.6f, p.RaggioRaccordo = 0.6f;
    RaggioRaccordoAla(p) = 0.3f;
    NumeroLati(p) = 10;
    return p;
}
using prova::Upn200;

TEST(ProfilatoDoppio, AngolariNeiTreModi) {
    ProfiloAcciaio p = Angolare6040();
    const Contorno singolo = ContornoL(p).punti;
    const Momenti m1 = Green(singolo);
    // The catalogue's centroid distances of this angle: from its own outline.
    PosBaricentroZ(p) = m1.xg;
    PosBaricentroY(p) = m1.yg + 6;
    for (int modo = 0; modo < 3; ++modo) {
        SCOPED_TRACE(modo);
        const EsitoDoppio e = ProfilatoDoppio(p, true, modo, 1);
        ASSERT_TRUE(e.valido);
        EXPECT_EQ(e.Poligono.size(), 74u);
        const Momenti m = Green(e.Poligono);
        EXPECT_NEAR(-m.A, -2 * m1.A, 1e-3);
        EXPECT_TRUE(prova::Semplice(e.Poligono));
        EXPECT_NEAR(m.xg, 0, 1e-4);
        if (modo == 2) {
            EXPECT_NEAR(m.yg, 0, 1e-4);  // symmetric about the origin
        }
    }
    // Long legs back to back: the centroid at the single angle's PosBaricentroY over the backs
    // of the lying legs, i.e. the origin.
    EXPECT_NEAR(Green(ProfilatoDoppio(p, true, 0, 1).Poligono).yg, 0, 1e-4);
    const Contorno vc = ProfilatoDoppio(p, true, 2, 1).Poligono;
    for (std::size_t i = 0; i < 37; ++i) EXPECT_EQ(vc[i + 37], (Punto{-vc[i].x, -vc[i].y}));
}

TEST(ProfilatoDoppio, CanaliEDistanzaNulla) {
    const ProfiloAcciaio p = Upn200();
    const EsitoDoppio anime = ProfilatoDoppio(p, true, 0, 0);
    EXPECT_DOUBLE_EQ(anime.DistProfili, 0.0001);
    ASSERT_EQ(anime.Poligono.size(), 98u);  // 8n + 18
    double xmin = 1e9, xmax = -1e9;
    for (auto q : anime.Poligono) xmin = std::min(xmin, q.x), xmax = std::max(xmax, q.x);
    // 2B + 0.0001, the half distance on each side taken to four decimals: apart, never touching.
    EXPECT_GT(xmax - xmin, 2 * 7.5);
    EXPECT_NEAR(xmax - xmin, 2 * 7.5 + 0.0001, 1.0001e-4);
    const double a1 = -Green(ContornoU(p).punti).A;
    for (int modo : {0, 1, -1, 5}) {
        SCOPED_TRACE(modo);
        const EsitoDoppio e = ProfilatoDoppio(p, true, modo, 2);
        ASSERT_TRUE(e.valido);
        EXPECT_EQ(e.ModoAccostamento, modo == 1 ? 1 : 0);
        const Momenti m = Green(e.Poligono);
        EXPECT_NEAR(-m.A, 2 * a1, 1e-3);
        EXPECT_TRUE(prova::Semplice(e.Poligono));
        EXPECT_NEAR(m.xg, 0, 1e-4);
        EXPECT_NEAR(m.yg, 0, 1e-4);
    }
    // Single again: the outline of the catalogue generation at four decimals.
    const EsitoDoppio singolo = ProfilatoDoppio(p, false, 0, 2);
    const EsitoProfilato gen = ContornoProfilato(p, 7850);
    ASSERT_EQ(singolo.Poligono.size(), gen.Poligono.size());
    for (std::size_t i = 0; i < gen.Poligono.size(); ++i) {
        EXPECT_NEAR(singolo.Poligono[i].x, gen.Poligono[i].x, 5.0001e-5);
        EXPECT_NEAR(singolo.Poligono[i].y, gen.Poligono[i].y, 5.0001e-5);
    }
    ProfiloAcciaio uap = p;
    ImpostaNomeProfilo(uap, "UAP");
    EXPECT_EQ(ProfilatoDoppio(uap, true, 1, 1).Poligono.size(), 98u);
    ProfiloAcciaio ipe = p;
    ImpostaNomeProfilo(ipe, "IPE");
    EXPECT_FALSE(ProfilatoDoppio(ipe, true, 0, 1).valido);
}

}  // namespace
}  // namespace dunor::sez
