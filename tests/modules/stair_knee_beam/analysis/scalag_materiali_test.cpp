// The stair's material lists and the automatic allowable stresses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/stair_knee_beam/analysis/scalag_materiali.h"

namespace dunor {
namespace {

TEST(MaterialiScalaG, VociDelleListe) {
    EXPECT_EQ(VoceAcciaioScalaG(4500), 0);
    EXPECT_EQ(VoceAcciaioScalaG(2150), 4);
    EXPECT_EQ(VoceAcciaioScalaG(4400), -1) << "no grade";
    EXPECT_EQ(VoceClasseScalaG(300), 4);
    // From "C50/60" on the notice of the main window.
    EXPECT_EQ(VoceClasseScalaG(600), kPrimaClasseConAvvisoScalaG);
    EXPECT_EQ(VoceClasseScalaG(550), kPrimaClasseConAvvisoScalaG - 1);
    EXPECT_EQ(VoceClasseScalaG(301), -1);
    EXPECT_EQ(NumDiametriScalaG(-1), 11);
    EXPECT_EQ(NumDiametriScalaG(1), 11);
    EXPECT_EQ(NumDiametriScalaG(2), 13);
}

// σc = 60 + (Rck − 150) / 4, τc0 = 4 + (Rck − 150) / 75, τc1 = 14 + (Rck − 150) / 35, the torsion
// value 1.1 τc1, each cut to two decimals.
TEST(MaterialiScalaG, TensioniAutomatiche) {
    const auto a = TensioniAutomaticheScalaG(150);
    EXPECT_DOUBLE_EQ(a[0], 60);
    EXPECT_DOUBLE_EQ(a[1], 4);
    EXPECT_DOUBLE_EQ(a[2], 14);
    EXPECT_DOUBLE_EQ(a[3], 15.4);
    const auto b = TensioniAutomaticheScalaG(250);
    EXPECT_DOUBLE_EQ(b[0], 85);
    EXPECT_DOUBLE_EQ(b[1], 5.33);
    EXPECT_DOUBLE_EQ(b[2], 16.85);
    EXPECT_DOUBLE_EQ(b[3], 18.53);
}

TEST(MaterialiScalaG, DisposizionePerMetodo) {
    const auto sl = DisposizioneMaterialiScalaG_(true), ta = DisposizioneMaterialiScalaG_(false);
    EXPECT_EQ(sl.calcestruzzo, (std::vector<int>{0, 6, 54, 55}));
    EXPECT_EQ(sl.acciaio, (std::vector<int>{56, 57, 58}));
    EXPECT_EQ(ta.calcestruzzo, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(ta.acciaio, (std::vector<int>{5, 58}));
    EXPECT_EQ(sl.nascoste, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ta.nascoste, (std::vector<int>{6, 54, 55, 56, 57}));
    EXPECT_EQ(EtichetteUnitaScalaG_(true)[0].testo, std::string("[daN/m²]"));
    EXPECT_EQ(EtichetteUnitaScalaG_(false)[4].testo, std::string("[kgm]"));
}

}  // namespace
}  // namespace dunor
