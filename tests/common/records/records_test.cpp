#include <gtest/gtest.h>

#include "common/records/profilo_acciaio.h"
#include "common/records/scambio_sismico.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

TEST(ScambioSismico, SlotsZeroTo37AndNoOther) {
    AzzeraStatoProgramma();
    ValoriSismici(0) = 1.0;
    ValoriSismici(37) = "x";
    EXPECT_EQ(ValoriSismici(0).numero(), 1.0);
    for (int slot : {-1, 38}) {
        try {
            ValoriSismici(slot) = 2.0;
            ADD_FAILURE() << "slot " << slot << " accepted";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.number(), rt::kSubscript) << slot;
            EXPECT_NE(e.detail().find(std::to_string(slot)), std::string::npos) << e.detail();
        }
    }
}

TEST(ScambioSismico, ValuesAsNumbersAndTexts) {
    rt::set_decimal_separator(',');
    ScambioSismico v;
    v(2) = "13,5";        // a box's text, in the user's locale
    v(21) = 0.0742;
    v(34) = "Lauria";
    EXPECT_EQ(v(2).numero(), 13.5);
    EXPECT_EQ(v(21).testo(), "0,0742");
    EXPECT_TRUE(v(7).vuoto());
    EXPECT_EQ(v(7).numero(), 0);
    EXPECT_EQ(v(7).testo(), "");
    // A name is never read as 0.
    try {
        (void)v(34).numero();
        ADD_FAILURE() << "a name read as a number";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::kTypeMismatch);
    }
    rt::set_decimal_separator('.');
}

TEST(ScambioSismico, AZeroStartAfterReset) {
    ValoriSismici(19) = 0.25;
    AzzeraStatoProgramma();
    EXPECT_TRUE(ValoriSismici(19).vuoto());
}

TEST(ProfiloAcciaio, NameIsAFifteenCharacterText) {
    ProfiloAcciaio p;
    ImpostaNomeProfilo(p, "A75/P570");
    EXPECT_EQ(NomeProfilo(p), "A75/P570");
    ImpostaNomeProfilo(p, "Un nome di famiglia lungo");
    EXPECT_EQ(NomeProfilo(p), "Un nome di fami");
    p.Nome = "  HEA  ";
    EXPECT_EQ(NomeProfilo(p), "HEA");
}

}  // namespace
}  // namespace dunor
