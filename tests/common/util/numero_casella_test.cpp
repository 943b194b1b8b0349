// A box text as a number with either separator, and what no double holds as an infinity.
#include <gtest/gtest.h>

#include <limits>

#include "common/util/numero_casella.h"

namespace dunor {
namespace {

TEST(NumeroCasellaOInfinito, EitherSeparatorAndInfinitiesForWhatNoDoubleHolds) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* testo;
        double valore;
    } casi[] = {{"152,5", 152.5}, {" 152.5 ", 152.5}, {"12 cm", 12}, {"abc", 0}, {"", 0}, {"1e400", inf}, {" -1e400", -inf}};
    for (const auto& c : casi) EXPECT_EQ(NumeroCasellaOInfinito(c.testo), c.valore) << c.testo;
}

}  // namespace
}  // namespace dunor
