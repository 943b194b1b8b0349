// The last rows of the bar groups: running totals of the eight counts in the bar table's order
// (upper, left, lower, right; top before bottom).
#include <gtest/gtest.h>

#include "modules/slab_opening/analysis/foro_risultati.h"

namespace dunor {
namespace {

TEST(RisultatiForo, LastRowsOfTheBarGroups) {
    const struct {
        std::array<int, 8> conteggi, fine;
    } casi[] = {{{3, 2, 0, 0, 2, 2, 4, 3}, {3, 5, 5, 5, 7, 9, 13, 16}},
                {{2, 3, 4, 2, 2, 2, 3, 5}, {2, 5, 9, 11, 13, 15, 18, 23}},
                {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}}};
    for (const auto& c : casi) {
        EXPECT_EQ(CalcolaNumeroFerri(c.conteggi), c.fine);
        // On the record: the beams are named, the order is the table's (left before lower).
        RisultatiForo r;
        r.Sup.NumFerriSup = c.conteggi[0], r.Sup.NumFerriInf = c.conteggi[1];
        r.Sin.NumFerriSup = c.conteggi[2], r.Sin.NumFerriInf = c.conteggi[3];
        r.Inf.NumFerriSup = c.conteggi[4], r.Inf.NumFerriInf = c.conteggi[5];
        r.Des.NumFerriSup = c.conteggi[6], r.Des.NumFerriInf = c.conteggi[7];
        CalcolaNumeroFerri(r);
        const std::array<int, 8> fine{r.Sup.FineFerriSup, r.Sup.FineFerriInf, r.Sin.FineFerriSup,
                                      r.Sin.FineFerriInf, r.Inf.FineFerriSup, r.Inf.FineFerriInf,
                                      r.Des.FineFerriSup, r.Des.FineFerriInf};
        EXPECT_EQ(fine, c.fine);
    }
}

}  // namespace
}  // namespace dunor
