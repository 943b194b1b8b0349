// The rounded folds of a profiled sheet: radii outside and inside, tangent points on the edges
// and on the circle, the flange shortened by r·tan(δ/2).
#include "modules/sections/drawing/pieghe_lamiera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "modules/sections/outlines/profilato.h"

namespace dunor::sez {
namespace {

TEST(PiegheLamiera, RaggiETangenti) {
    ProfiloAcciaio p;
    ImpostaNomeProfilo(p, "A70/P850");
    p.SpessoreAnima = 0.06f;
    const EsitoProfilato e = ContornoProfilato(p, 7850);
    ASSERT_TRUE(e.valido);
    const Contorno& c = e.Poligono;
    const LamieraPiegata l = PiegheLamiera(c, 0.1, 0.06);
    // Every interior vertex of both faces is a fold: (30 − 4) / 2 per face.
    ASSERT_EQ(l.archi.size(), 26u);
    EXPECT_EQ(l.tratti.size(), c.size());
    int esterni = 0, interni = 0;
    for (const ArcoPiega& a : l.archi) {
        if (std::abs(a.raggio - 0.13) < 1e-12) ++esterni;
        else if (std::abs(a.raggio - 0.07) < 1e-12) ++interni;
        EXPECT_NEAR(std::hypot(a.t1.x - a.centro.x, a.t1.y - a.centro.y), a.raggio, 1e-9);
        EXPECT_NEAR(std::hypot(a.t2.x - a.centro.x, a.t2.y - a.centro.y), a.raggio, 1e-9);
    }
    EXPECT_EQ(esterni + interni, 26);
    EXPECT_EQ(esterni, interni);  // each fold is outside on one face, inside on the other
    // The end flange's upper face (vertex 2 → 3) turns down into the web at vertex 3, outside the
    // fold: the flange ends 0.13·tan((π/2 − θ)/2) short of it, θ the web's inclination from the
    // vertical.
    const double theta = e.LamieraDettagli.AngoloAnima;
    const std::size_t v = 2;  // vertex 3, 0-based
    const double accorciato = std::hypot(c[v].x - l.tratti[v - 1].b.x, c[v].y - l.tratti[v - 1].b.y);
    EXPECT_NEAR(accorciato, 0.13 * std::tan((std::numbers::pi / 2 - theta) / 2), 1e-6);  // six-decimal outline
    // The cut ends stay as they are.
    const std::size_t meta = c.size() / 2;
    EXPECT_EQ(l.tratti[meta - 1].a, c[meta - 1]);
    EXPECT_EQ(l.tratti[meta - 1].b, c[meta]);
    EXPECT_EQ(l.tratti.back().a, c.back());
    EXPECT_EQ(l.tratti.back().b, c.front());
}

TEST(PiegheLamiera, SenzaRaggioERaggioInternoNullo) {
    ProfiloAcciaio p;
    ImpostaNomeProfilo(p, "A55/P600");
    p.SpessoreAnima = 0.06f;
    const Contorno c = ContornoProfilato(p, 7850).Poligono;
    const LamieraPiegata zero = PiegheLamiera(c, 0, 0.06);
    EXPECT_TRUE(zero.archi.empty());
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(zero.tratti[i].a, c[i]);
        EXPECT_EQ(zero.tratti[i].b, c[(i + 1) % c.size()]);
    }
    // R − t/2 ≤ 0: the inner folds keep their corners, the outer ones are rounded.
    const LamieraPiegata meta = PiegheLamiera(c, 0.03, 0.06);
    EXPECT_EQ(meta.archi.size(), 4u);
    for (const ArcoPiega& a : meta.archi) EXPECT_NEAR(a.raggio, 0.06, 1e-12);
}

}  // namespace
}  // namespace dunor::sez
