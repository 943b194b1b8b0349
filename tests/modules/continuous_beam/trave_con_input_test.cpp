#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "modules/continuous_beam/analysis/trave_con_input.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

class RegoleInput : public ::testing::Test {
protected:
    void SetUp() override { rt::set_decimal_separator(','); }
    void TearDown() override { rt::set_decimal_separator('.'); }
};

// Truncated, not rounded.
TEST_F(RegoleInput, AutomaticAllowableStressesFromRck) {
    EXPECT_EQ(TensioniAmmissibili(150), (std::array<double, 4>{60, 4, 14, 15.4}));
    EXPECT_EQ(TensioniAmmissibili(250), (std::array<double, 4>{85, 5.33, 16.85, 18.53}));
}

TEST_F(RegoleInput, SelfWeightOfTheSection) {
    EXPECT_DOUBLE_EQ(PesoProprioSezione(30, 30, 50, 50, 2500), 375);
    EXPECT_DOUBLE_EQ(PesoProprioSezione(30, 100, 5, 50, 2500), 462.5);
}

struct CasoCampate {
    const char* nome;
    const char* testo;
    std::optional<int> campate;
};

class NumeroDiCampate : public RegoleInput, public ::testing::WithParamInterface<CasoCampate> {};

TEST_P(NumeroDiCampate, FromTheBoxText) { EXPECT_EQ(CampateDaTesto(GetParam().testo), GetParam().campate); }

INSTANTIATE_TEST_SUITE_P(Casi, NumeroDiCampate,
                         ::testing::Values(CasoCampate{"zero", "0", std::nullopt}, CasoCampate{"vuoto", "", std::nullopt},
                                           CasoCampate{"non_numero", "abc", std::nullopt},
                                           CasoCampate{"mezzo", "0,5", std::nullopt}, CasoCampate{"uno", "1", 1},
                                           CasoCampate{"due_e_mezzo", "2,5", 2},
                                           CasoCampate{"tre_e_mezzo", "3,5", 4}, CasoCampate{"cinquanta", "50", 50},
                                           CasoCampate{"cinquantuno", "51", std::nullopt},
                                           CasoCampate{"un_miliardo", "1000000000", std::nullopt}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(RegoleInput, BoxesAndCells) {
    for (const char* t : {"", ",", "-"}) EXPECT_EQ(ValoreCasella(t), 0) << t;
    EXPECT_DOUBLE_EQ(ValoreCasella("2,5"), 2.5);
    // Cells use the comma whatever the user's notation.
    rt::set_decimal_separator('.');
    EXPECT_DOUBLE_EQ(ValoreCella("1,5"), 1.5);
    EXPECT_EQ(TestoCella(1.5), "1,5");
    EXPECT_EQ(NumeroCella("1,5"), 1.5);
    EXPECT_EQ(NumeroCella("abc"), std::nullopt);
    EXPECT_EQ(NumeroCella(""), std::nullopt);
}

TEST_F(RegoleInput, DistancesAndExtentsStayInsideTheSpan) {
    EXPECT_EQ(LimitaDistanza(500, 400), 400);
    EXPECT_EQ(LimitaDistanza(250, 400), 250);
    EXPECT_EQ(LimitaDistanza(-1, 400), std::nullopt);
    EXPECT_EQ(LimitaAmpiezza(300, 400, 250), 150);
    EXPECT_EQ(LimitaAmpiezza(-5, 400, 250), std::nullopt);
}

TEST_F(RegoleInput, MaterialListsSelectByValue) {
    EXPECT_EQ(VoceAcciaio(4500), 0);
    EXPECT_EQ(VoceAcciaio(2150), 4);
    EXPECT_EQ(VoceAcciaio(4400), -1);
    EXPECT_EQ(VoceCalcestruzzo(300), 4);
    EXPECT_EQ(VoceCalcestruzzo(1050), 15);
    EXPECT_EQ(VoceCalcestruzzo(320), -1);
}

}  // namespace
}  // namespace dunor
