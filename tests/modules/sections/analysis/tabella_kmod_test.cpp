// The kmod table and the reading of the kmod box and of the dialog's pick.
#include "modules/sections/analysis/tabella_kmod.h"

#include <gtest/gtest.h>

namespace dunor::sez {
namespace {

TEST(Kmod, TabellaScelteELettura) {
    struct Caso { int riga, classe; double k; };
    for (const Caso c : {Caso{0, 1, 0.6}, Caso{2, 2, 0.8}, Caso{2, 3, 0.65}, Caso{4, 1, 1.1}, Caso{4, 3, 0.9}})
        EXPECT_DOUBLE_EQ(KmodTabella(c.riga, c.classe).value(), c.k);
    EXPECT_FALSE(KmodTabella(5, 1));
    EXPECT_FALSE(KmodTabella(0, 0));
    SceltaKmod s = ConfermaKmod(2, 2, "0,80", 0);
    EXPECT_DOUBLE_EQ(s.Kmod, 0.8);
    EXPECT_EQ(s.ClasseServizio, 2);
    EXPECT_EQ(s.ClasseDurataCarico, "Media durata");
    s = ConfermaKmod(1, 3, "0,75", 0.8);  // a typed value overrides the cell's
    EXPECT_DOUBLE_EQ(s.Kmod, 0.75);
    EXPECT_EQ(s.ClasseDurataCarico, "Lunga durata");
    s = ConfermaKmod(0, 1, "abc", 0.7);  // not a number: kmod unchanged, classes still set
    EXPECT_DOUBLE_EQ(s.Kmod, 0.7);
    EXPECT_EQ(s.ClasseServizio, 1);
    EXPECT_EQ(LeggiKmod("", 0.8), 0);
    EXPECT_DOUBLE_EQ(LeggiKmod("0.9", 0.8), 0.9);
    EXPECT_DOUBLE_EQ(LeggiKmod("x", 0.8), 0.8);
}

}  // namespace
}  // namespace dunor::sez
