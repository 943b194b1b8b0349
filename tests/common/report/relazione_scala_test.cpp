// The stairs' geometry table: the stretches that exist, the cells with their leading blanks.
#include <gtest/gtest.h>

#include "common/report/relazione_scala.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

TEST(RelazioneScala, CelleEBianchiDellaGeometria) {
    EXPECT_EQ(CellaScala("Rampa", 2), "{\\f1\\fs17 Rampa}2");
    EXPECT_EQ(CellaScala("1", 12, 16), "{\\f1\\fs16 1}12");
    // 18 − ((L + 6) mod 7): 18 for one character, down to 12 for seven, 18 again for eight.
    const int attesi[] = {18, 17, 16, 15, 14, 13, 12, 18};
    for (int l = 1; l <= 8; ++l) EXPECT_EQ(SpaziGeometriaScala(l), attesi[l - 1]) << l;
}

TEST(RelazioneScala, TrattiCheEsistono) {
    struct Caso {
        double sx, psx, r, pdx, dx;
        std::vector<std::string> nomi;
    };
    const Caso casi[] = {
        {0, 0, 300, 0, 0, {"Rampa"}},
        {80, 120, 300, 100, 60, {"Sbalzo sx", "Pianerottolo sx", "Rampa", "Pianerottolo dx", "Sbalzo dx"}},
        {-20, -5, 300, 100, 0, {"Rampa", "Pianerottolo dx"}},  // a negative span has no row
    };
    for (const Caso& c : casi) {
        const auto t = TrattiGeometriaScala(c.sx, c.psx, c.r, c.pdx, c.dx);
        std::vector<std::string> nomi;
        for (const auto& x : t) nomi.push_back(x.Nome);
        EXPECT_EQ(nomi, c.nomi);
    }
}

// Every stretch: eight rows; the same depth with one decimal and the inertia in cm⁴ rounded in each.
TEST(RelazioneScala, TabellaGeometria) {
    rt::set_decimal_separator(',');
    const auto t = TrattiGeometriaScala(80, 120, 300, 100, 60);
    // 0.000409605 m⁴ is 40960.5 cm⁴: rounded to 40961.
    const TableCells T = TabellaGeometriaScala(t, 17, 0.000409605);
    ASSERT_EQ(T.rows(), 8);
    EXPECT_EQ(T(1, 1), "{\\f1\\fs17 Tratto}21");
    EXPECT_EQ(T(4, 2), "{\\f1\\fs17 [cm\\up5\\fs12 4\\fs17\\dn0 ]}14");
    EXPECT_EQ(T(1, 2), "\r");
    EXPECT_EQ(T(1, 3), "");
    EXPECT_EQ(T(4, 3), "\r");
    EXPECT_EQ(T(1, 4), "{\\f1\\fs17 Sbalzo sx}2");
    EXPECT_EQ(T(2, 4), "{\\f1\\fs17 80}17");
    EXPECT_EQ(T(2, 6), "{\\f1\\fs17 300}16");
    EXPECT_EQ(T(1, 8), "{\\f1\\fs17 Sbalzo dx}2");
    for (int r = 4; r <= 8; ++r) {
        EXPECT_EQ(T(3, r), "{\\f1\\fs17 17,0}15") << r;
        EXPECT_EQ(T(4, r), "{\\f1\\fs17 40961}14") << r;
    }
    const TableCells sola = TabellaGeometriaScala(TrattiGeometriaScala(0, 0, 300, 0, 0), 0, 0);
    ASSERT_EQ(sola.rows(), 4);
    EXPECT_EQ(sola(1, 4), "{\\f1\\fs17 Rampa}2");
    EXPECT_EQ(sola(3, 4), "{\\f1\\fs17 0,0}16");
    EXPECT_EQ(sola(4, 4), "{\\f1\\fs17 0}18");
    rt::set_decimal_separator('.');
}

}  // namespace
}  // namespace dunor
