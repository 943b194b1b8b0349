#include <gtest/gtest.h>

#include "modules/inverted_beam/analysis/trave_rov_dati.h"

namespace dunor {
namespace {

// Sizing clears every array: spans 0 … N + 1, columns 1 … N + 1 (element 0 unused).
TEST(DatiTraveRov, DimensionaAzzeraEDimensiona) {
    DatiTraveRov d;
    DimensionaTraveRov(d, 3);
    d.LuceCampata[4] = 120;
    d.NomeAppoggio[4] = "P4";
    DimensionaTraveRov(d, 2);
    EXPECT_EQ(d.NumCampate, 2);
    EXPECT_EQ(d.LuceCampata.size(), 4u);
    EXPECT_EQ(d.CodiceCarico.size(), 4u);
    EXPECT_EQ(d.NomeAppoggio.size(), 4u);
    EXPECT_EQ(d.MomentoPilastro.size(), 4u);
    for (double l : d.LuceCampata) EXPECT_EQ(l, 0.0);
    for (const auto& n : d.NomeAppoggio) EXPECT_TRUE(n.empty());
    EXPECT_FALSE(EsisteCampataRov(d, 0));
    d.LuceCampata[0] = 100;
    EXPECT_TRUE(EsisteCampataRov(d, 0));
    EXPECT_FALSE(EsisteCampataRov(d, 9));
}

}  // namespace
}  // namespace dunor
