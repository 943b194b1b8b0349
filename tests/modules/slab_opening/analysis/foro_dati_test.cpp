// The slab opening's record: box texts as values, the outline's edges and vertices of the five
// shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/slab_opening/analysis/foro_dati.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

TEST(DatiForo, BoxTextsAsValues) {
    rt::set_decimal_separator(',');
    const struct {
        const char* testo;
        double valore;
    } casi[] = {{"", 0}, {",", 0}, {"-", 0}, {"12a", 12}, {"2,5", 2.5}, {"2.5", 2.5}, {" 40 ", 40}, {"abc", 0}};
    for (const auto& c : casi) EXPECT_DOUBLE_EQ(ValoreCasellaForo(c.testo), c.valore) << "\"" << c.testo << "\"";
    DatiForo d;
    d.TestoDati[kForoLuceForoX] = "120,5";
    d.TestoDati[kForoAltezzaTraveDes] = "28";
    AcquisisciParametriForo(d);
    EXPECT_EQ(d.v(kForoLuceForoX), 120.5);
    EXPECT_EQ(d.v(kForoAltezzaTraveDes), 28);
    EXPECT_EQ(d.v(kForoRck), 0);
    rt::set_decimal_separator('.');
}

// The edge lengths, upper, lower, left, right, of an opening 120 × 100 with its vertex at 40, 30.
TEST(DatiForo, EdgesOfTheFiveShapes) {
    const struct {
        int tipo;
        LatiForo lati;
    } casi[] = {{0, {120, 120, 100, 100}}, {1, {40, 120, 100, 30}}, {2, {120, 40, 100, 70}},
                {3, {120, 80, 70, 100}},   {4, {80, 120, 30, 100}}};
    for (const auto& c : casi) {
        const LatiForo l = LatiDelForo(c.tipo, 120, 100, 40, 30);
        EXPECT_EQ(l.sup, c.lati.sup) << c.tipo;
        EXPECT_EQ(l.inf, c.lati.inf) << c.tipo;
        EXPECT_EQ(l.sin, c.lati.sin) << c.tipo;
        EXPECT_EQ(l.des, c.lati.des) << c.tipo;
    }
}

// The outline agrees with the edge table: walked round, its horizontal and vertical edges at the
// outline's top, bottom, left and right have the table's lengths, and its area is the rectangle
// less the corner cut away.
TEST(DatiForo, OutlinesMatchTheEdgeTable) {
    const double lx = 120, ly = 100, dx = 40, dy = 30;
    const double tagliata[5] = {0, (lx - dx) * (ly - dy), (lx - dx) * dy, dx * dy, dx * (ly - dy)};
    for (int tipo = 0; tipo <= 4; ++tipo) {
        int n = 0;
        const auto p = VerticiDelForo(tipo, lx, ly, dx, dy, n);
        EXPECT_EQ(n, tipo == 0 ? 4 : 6);
        double area = 0;
        LatiForo l;
        for (int k = 0; k < n; ++k) {
            const PuntoForo a = p[k], b = p[(k + 1) % n];
            area += a.x * b.y - b.x * a.y;
            EXPECT_TRUE(a.x == b.x || a.y == b.y) << "shape " << tipo << " edge " << k << " is not square";
            const double len = std::abs(b.x - a.x) + std::abs(b.y - a.y);
            if (a.y == b.y && a.y == ly) l.sup = len;
            if (a.y == b.y && a.y == 0) l.inf = len;
            if (a.x == b.x && a.x == 0) l.sin = len;
            if (a.x == b.x && a.x == lx) l.des = len;
        }
        EXPECT_DOUBLE_EQ(area / 2, lx * ly - tagliata[tipo]) << "shape " << tipo << ": counter-clockwise";
        const LatiForo t = LatiDelForo(tipo, lx, ly, dx, dy);
        EXPECT_EQ(l.sup, t.sup) << tipo;
        EXPECT_EQ(l.inf, t.inf) << tipo;
        EXPECT_EQ(l.sin, t.sin) << tipo;
        EXPECT_EQ(l.des, t.des) << tipo;
    }
}

}  // namespace
}  // namespace dunor
