#include "modules/sections/dialogs/area_staffe.h"

#include <gtest/gtest.h>

#include "runtime/numbers.h"

namespace dunor::sez {
namespace {

TEST(AreaStaffe, ValoriDelleStaffe) {
    EXPECT_NEAR(AreaStaffa(8, 2), 1.005, 1e-3);
    SceltaStaffe s;
    s.Mostra();
    EXPECT_EQ(s.TestoArea(), "1.01 cm²");
    EXPECT_EQ(s.Conferma(), "1.01");
    s.Mostra();
    s.Scegli(3, 1);  // "10", "4"
    EXPECT_EQ(s.Conferma(), "3.14");
    s.Mostra();
    s.Scegli(0, 0);  // "5", "2"
    EXPECT_EQ(s.Conferma(), "0.39");
    rt::set_decimal_separator(',');
    EXPECT_EQ(s.TestoArea(), "0,39 cm²");
    rt::set_decimal_separator('.');
}

// The checks and reports read the last confirmed choice: reopening shows it, Annulla goes back
// to it, and a choice not confirmed never reaches them.
TEST(AreaStaffe, SceltaConfermataTenuta) {
    SceltaStaffe s;
    s.Mostra();
    s.Scegli(4, 1);  // "12", "4"
    s.Conferma();
    s.Mostra();
    EXPECT_EQ(s.IndiceDiametroMostrato(), 4);
    EXPECT_EQ(s.IndiceBracciMostrato(), 1);
    s.Scegli(0, 0);
    s.Annulla();
    EXPECT_EQ(s.IndiceDiametroMostrato(), 4);
    EXPECT_EQ(s.Diametro(), 12);
    EXPECT_EQ(s.Bracci(), 4);
}

}  // namespace
}  // namespace dunor::sez
