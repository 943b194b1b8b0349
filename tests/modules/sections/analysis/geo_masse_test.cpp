#include "modules/sections/analysis/geo_masse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace dunor::sez {
namespace {

struct CasoGeo {
    std::string nome;
    Contorno contorno;
    double area, xg, yg;        // closed forms
    double pos_y, pos_z;        // centroid above the lowest and right of the leftmost vertex
};
std::ostream& operator<<(std::ostream& o, const CasoGeo& c) { return o << c.nome; }

std::vector<CasoGeo> Casi() {
    return {
        // clockwise b × h from its corner
        {"rettangolo", {{0, 0}, {0, 50}, {30, 50}, {30, 0}}, 1500, 15, 25, 25, 15},
        // the same typed counterclockwise (no ear in that order): triangulated as a clockwise copy
        {"rettangolo_antiorario", {{0, 0}, {30, 0}, {30, 50}, {0, 50}}, 1500, 15, 25, 25, 15},
        // L of two rectangles 10 × 2 (bottom) and 2 × 8 (left, above it): 20 at (5, 1), 16 at (1, 6)
        {"L", {{0, 0}, {0, 10}, {2, 10}, {2, 2}, {10, 2}, {10, 0}}, 36, (20 * 5 + 16 * 1) / 36.0, (20 * 1 + 16 * 6) / 36.0,
         (20 * 1 + 16 * 6) / 36.0, (20 * 5 + 16 * 1) / 36.0},
        // hollow square 10 × 10 with a 6 × 6 hole, one outline with a two-way cut
        {"quadrato_cavo", {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}, {2, 2}, {8, 2}, {8, 8}, {2, 8}, {2, 2}}, 64, 5, 5, 5, 5},
        // a rectangle away from the origin: static moments about its own edges, not doubled
        {"rettangolo_spostato", {{100, 200}, {100, 250}, {130, 250}, {130, 200}}, 1500, 115, 225, 25, 15},
    };
}

class Geometria : public ::testing::TestWithParam<CasoGeo> {};

TEST_P(Geometria, AreaBaricentroMomentiStatici) {
    const auto& caso = GetParam();
    const auto g = GeoMasse(caso.contorno);
    ASSERT_EQ(g.esito, EsitoGeometria::Calcolata) << caso.nome;
    EXPECT_EQ(g.ErroreGeometria, 0) << caso.nome;
    EXPECT_NEAR(g.Area, caso.area, 1e-9) << caso.nome;
    EXPECT_NEAR(g.XBaricentro, caso.xg, 1e-5) << caso.nome;
    EXPECT_NEAR(g.YBaricentro, caso.yg, 1e-5) << caso.nome;
    EXPECT_NEAR(g.PosBaricentroY, caso.pos_y, 1e-4) << caso.nome;
    EXPECT_NEAR(g.PosBaricentroZ, caso.pos_z, 1e-4) << caso.nome;
    // S about the lower and left edges = A × the centroid's distance from them
    EXPECT_NEAR(g.MomentoStaticoY, caso.area * caso.pos_y, 1e-6) << caso.nome;
    EXPECT_NEAR(g.MomentoStaticoZ, caso.area * caso.pos_z, 1e-6) << caso.nome;
    EXPECT_NEAR(g.MomentoStaticoXOrig, caso.area * caso.yg, 1e-6) << caso.nome;
    EXPECT_NEAR(g.MomentoStaticoYOrig, caso.area * caso.xg, 1e-6) << caso.nome;
    EXPECT_EQ(g.triangoli.size(), g.orario.size() - 2) << caso.nome;
}

INSTANTIATE_TEST_SUITE_P(Contorni, Geometria, ::testing::ValuesIn(Casi()),
                         [](const auto& info) { return info.param.nome; });

TEST(GeoMasse, RettangoloInUnaPassataAlPrimoETerzoVertice) {
    const auto g = GeoMasse({{0, 0}, {0, 50}, {30, 50}, {30, 0}});
    ASSERT_EQ(g.triangoli.size(), 2u);
    EXPECT_EQ(g.triangoli[0][1], 0);
    EXPECT_EQ(g.triangoli[1][1], 2);
}

TEST(GeoMasse, ContornoIntrecciatoRifiutatoConMessaggio) {
    // a bow tie: no ear can be cut in either order
    const auto g = GeoMasse({{0, 0}, {10, 10}, {10, 0}, {0, 10}, {-5, 5}});
    EXPECT_EQ(g.esito, EsitoGeometria::Errore);
    EXPECT_EQ(g.ErroreGeometria, -1);
    EXPECT_EQ(g.messaggio, "Attenzione: Equilibrio non individuato per questa sezione.");
}

TEST(GeoMasse, AreaNullaSenzaMessaggio) {
    const auto g = GeoMasse({{0, 0}, {5, 5}, {10, 10}});
    EXPECT_EQ(g.esito, EsitoGeometria::AreaNulla);
    EXPECT_TRUE(g.messaggio.empty());
}

TEST(GeoMasse, VerticiConsecutiviCoincidenti) {
    // a weld of size 0 leaves coincident pairs: the same area as without them
    const auto g = GeoMasse({{0, 0}, {0, 0}, {0, 50}, {30, 50}, {30, 50}, {30, 0}});
    ASSERT_EQ(g.esito, EsitoGeometria::Calcolata);
    EXPECT_DOUBLE_EQ(g.Area, 1500);
}

}  // namespace
}  // namespace dunor::sez

namespace dunor::sez {
namespace {

// A 200-vertex outline with re-entrant stretches (a circle with 8 waves): the triangulation
// covers it exactly, its area the outline's own shoelace sum.
TEST(GeoMasse, ContornoOndulatoDi200Vertici) {
    Contorno c;
    for (int k = 0; k < 200; ++k) {
        const double t = -2 * 3.141592653589793 * k / 200;
        const double r = 30 + 3 * std::sin(8 * t);
        c.push_back({r * std::cos(t), r * std::sin(t)});
    }
    const auto g = GeoMasse(c);
    ASSERT_EQ(g.esito, EsitoGeometria::Calcolata);
    EXPECT_EQ(g.triangoli.size(), 198u);
    EXPECT_NEAR(g.Area, AreaConSegno(c), 1e-9 * g.Area);
    EXPECT_NEAR(g.XBaricentro, 0, 1e-5);
    EXPECT_NEAR(g.YBaricentro, 0, 1e-5);
}

}  // namespace
}  // namespace dunor::sez
