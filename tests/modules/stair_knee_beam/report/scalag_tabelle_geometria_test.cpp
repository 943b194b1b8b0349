// The geometry tables of the knee-beam stair's report: the rows each stair has, the leads worked
// out from the value's length, the inertias by hand and the widths of the page.
#include <gtest/gtest.h>

#include <string>

#include "modules/stair_knee_beam/report/scalag_tabelle_geometria.h"

namespace dunor {
namespace {

int somma(std::string_view w) {
    int t = 0;
    std::size_t i = 0;
    for (;;) {
        const std::size_t j = w.find(';', i);
        t += std::stoi(std::string(w.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i)));
        if (j == std::string_view::npos) return t;
        i = j + 1;
    }
}

GeometriaRelazioneSG scala() {
    GeometriaRelazioneSG g;
    g.LuceRampa = 250, g.SpessoreSolettaRampa = 16, g.LarghezzaRampa = 120, g.AltezzaPianerottolo = 20;
    g.BaseTraveGinocchio = 30, g.AltezzaTraveGinocchio = 50, g.InerziaGinocchio = 0.3 * 0.5 * 0.5 * 0.5 / 12;
    g.LarghezzaTrombino = 20, g.BaseTraveTestataSx = 30, g.AltezzaTraveTestataSx = 40;
    g.BaseTraveTestataDx = 25, g.AltezzaTraveTestataDx = 40;
    return g;
}

TEST(GeometriaSG, StairTableRowsLeadsAndInertias) {
    GeometriaRelazioneSG g = scala();
    // No cantilevers and no landings: the headings and "Rampa".
    TableCells T = TabellaGeometriaScalaSG(g);
    ASSERT_EQ(T.rows(), 3);
    EXPECT_EQ(T(1, 3), "{\\f1\\fs16\\b Rampa}2");
    // 250 has 3 characters: 18 − (4 mod 3) = 17; the flight slab 120 × 16: 120 · 16³ / 12 cm⁴.
    EXPECT_EQ(T(2, 3), "{\\f1\\fs18 250}17");
    EXPECT_EQ(T(4, 3), "{\\f1\\fs18 40960}" + std::to_string(16 - 5 % 4));
    g.LucePianerottoloSx = 1250, g.LuceSbalzoDx = 80;
    T = TabellaGeometriaScalaSG(g);
    ASSERT_EQ(T.rows(), 5);
    EXPECT_EQ(T(2, 3), "{\\f1\\fs18 1250}16");  // 4 characters: 18 − (5 mod 3)
    // The landing's row shows the knee beam's inertia, 30 · 50³ / 12 = 312500 cm⁴.
    EXPECT_EQ(T(4, 3), "{\\f1\\fs18 312500}" + std::to_string(16 - 6 % 4));
    EXPECT_EQ(T(1, 5), "{\\f1\\fs16\\b Sbalzo dx}2");
    EXPECT_EQ(somma(kLarghezzeGeometriaSG), 10530);
}

TEST(GeometriaSG, KneeBeamAndHeadBeams) {
    GeometriaRelazioneSG g = scala();
    g.LuceSbalzoSx = 40;  // no left landing, a left cantilever: the row stays
    TableCells T = TabellaGeometriaGinocchioSG(g);
    ASSERT_EQ(T.rows(), 4);
    EXPECT_EQ(T(1, 3), "{\\f1\\fs16\\b Pianerottolo sx}2");
    EXPECT_EQ(T(3, 4), "{\\f1\\fs18 50.0}" + std::to_string(18 - 4 % 3));
    const TableCells H = TabellaGeometriaTestateSG(g);
    // Both head beams span the stairwell, the knee beam and two flights: 20 + 30 + 240 = 290.
    EXPECT_EQ(H(2, 3), "{\\f1\\fs18 290}" + std::to_string(13 - 4 % 3));
    EXPECT_EQ(H(2, 4), H(2, 3));
    EXPECT_EQ(H(5, 4), "{\\f1\\fs18 133333}" + std::to_string(11 - 6 % 4));  // 25 · 40³ / 12
    EXPECT_EQ(somma(kLarghezzeGeometriaTestateSG), 10530);
}

}  // namespace
}  // namespace dunor
