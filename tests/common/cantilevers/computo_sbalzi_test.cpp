// The bill's shared pieces: the indent by the characters a reader sees (a diameter sign is one),
// the totals ascending with equal diameters in their order, and the total mass as the sum of the
// masses shown, not of the unrounded ones.
#include <gtest/gtest.h>

#include "common/cantilevers/computo_sbalzi.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

TEST(ComputoSbalzi, IndentsTotalsAndTheirMass) {
    EXPECT_EQ(RientroComputoSbalzo("250"), 11 - (3 + 6) % 7);
    EXPECT_EQ(RientroComputoSbalzo("\xC3\x98" "12"), 11 - (3 + 6) % 7);
    EXPECT_EQ(ValoreComputoSbalzo("7,50"), "{\\f1\\fs17 7,50}8");
    std::vector<TotaleComputoSbalzo> t{{12, 1, 2.344}, {8, 2, 2.344}, {10, 3, 0}, {8, 4, 0}};
    OrdinaTotaliSbalzo(t);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].Diametro, 8);
    EXPECT_EQ(t[0].Lunghezza, 2);
    EXPECT_EQ(t[1].Lunghezza, 4);
    EXPECT_EQ(t[3].Diametro, 12);
    // 2,34 + 2,34 as the page shows them, not 4,69.
    EXPECT_NEAR(MassaTotaleSbalzo(t), 4.68, 1e-12);
    rt::set_decimal_separator(',');
    const RigheComputoSbalzo r = TabellaTotaliSbalzo(t);
    rt::set_decimal_separator('.');
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0][1], "{\\f1\\fs17 L\\dn5\\fs12 tot\\fs17\\dn0\\b0  [m]}24");
    EXPECT_EQ(r[4][0], "{\\f1\\fs17 \xC3\x98" "12}" + std::to_string(29 - (1 + 2 + 6) % 7));
    EXPECT_EQ(r[1][2], "{\\f1\\fs17 2,34}" + std::to_string(30 - (4 + 6) % 7));
}

}  // namespace
}  // namespace dunor
