// The slab's input rules: boxes and cells as numbers, the number of spans, the automatic
// stresses, the two material lists and the keys the boxes and the cell editors take.
#include <gtest/gtest.h>

#include <string>

#include "modules/floor_slab/analysis/solaio_input.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

class InputSolaio : public ::testing::Test {
protected:
    void SetUp() override { rt::set_decimal_separator(','); }
    void TearDown() override { rt::set_decimal_separator('.'); }
};

TEST_F(InputSolaio, CellsReadEitherSeparatorUnderEitherLocale) {
    for (char sep : {',', '.'}) {
        rt::set_decimal_separator(sep);
        const struct {
            const char* testo;
            double valore;
        } casi[] = {{"32,5", 32.5}, {"32.5", 32.5}, {"4,75", 4.75}, {"", 0}, {"-", 0}, {",", 0}, {"abc", 0},
                    {"12 cm", 12}, {" 7 ", 7}};
        for (const auto& c : casi) EXPECT_EQ(ValoreCellaSolaio(c.testo), c.valore) << c.testo << " under " << sep;
    }
}

TEST_F(InputSolaio, BoxesGiveTheirVariablesAndLeaveTheCountToTheWindow) {
    DatiSolaio d;
    DimensionaSolaio(d, 2);
    for (int i = 0; i < kNumCampiSolaio; ++i) d.TestoDati[i] = std::to_string(100 + i);
    d.TestoDati[kCampoFasciaPiena] = "15,5";
    d.TestoDati[kCampoCopriferro] = "-";
    d.TestoDati[kCampoCoeffOmog] = ",";
    d.TestoDati[kCampoNumCampate] = "7";
    AcquisisciParametri(d);
    EXPECT_EQ(d.CoeffOmog, 0);
    EXPECT_EQ(d.Rck, 101);
    EXPECT_EQ(d.LuceSbalzoSin, 107);
    EXPECT_EQ(d.CaricoQSbalzoDes, 114);
    EXPECT_EQ(d.AltezzaSolaio, 116);
    EXPECT_EQ(d.Copriferro, 0);
    EXPECT_EQ(d.FasciaPiena, 15.5);
    EXPECT_EQ(d.Fyd, 126);
    EXPECT_EQ(d.CaricoG2SbalzoSin, 127);
    EXPECT_EQ(d.CaricoG2SbalzoDes, 128);
    EXPECT_EQ(d.NumCampate, 2);
    EXPECT_EQ(d.LuceCampata.size(), 4u);
}

TEST_F(InputSolaio, TheNumberOfSpansIsOneToFiftyRoundedHalfToEven) {
    const struct {
        const char* testo;
        int campate;  // 0: refused
    } casi[] = {{"2,5", 2}, {"3,5", 4}, {"1", 1}, {"50", 50}, {"50,4", 50}, {"0,5", 0}, {"0", 0}, {"", 0},
                {"51", 0},  {"20000", 0}, {"40000", 0}, {",", 0}, {"-", 0}};
    for (const auto& c : casi) EXPECT_EQ(CampateDaTestoSolaio(c.testo).value_or(0), c.campate) << c.testo;
    EXPECT_EQ(MessaggioCampateSolaio(), "Il numero di campate deve essere compreso fra 1 e 50.");
}

TEST_F(InputSolaio, AutomaticStressesAndTheMaterialLists) {
    const auto t = TensioniAutomaticheSolaio(300);
    EXPECT_DOUBLE_EQ(t[0], 97.5);
    EXPECT_DOUBLE_EQ(t[1], 6);
    EXPECT_DOUBLE_EQ(t[2], 18.28);
    EXPECT_DOUBLE_EQ(t[3], 20.1) << "from the truncated 18.28: 20.108 cut to 20.1";
    // Computed here: Rck 250 gives 85, 5.33 (5.333…), 16.85 (16.857…), 18.53 (18.535).
    const auto u = TensioniAutomaticheSolaio(250);
    EXPECT_DOUBLE_EQ(u[0], 85);
    EXPECT_DOUBLE_EQ(u[1], 5.33);
    EXPECT_DOUBLE_EQ(u[2], 16.85);
    EXPECT_DOUBLE_EQ(u[3], 18.53);
    EXPECT_EQ(VoceAcciaioSolaio(4500), 0);
    EXPECT_STREQ(kAcciaiSolaio[0].voce, "B450C");
    EXPECT_EQ(kAcciaiSolaio[0].SigmaFeAmm, 2600);
    const int b38 = VoceAcciaioSolaio(3750);
    ASSERT_EQ(b38, 2);
    EXPECT_STREQ(kAcciaiSolaio[b38].voce, "Fe B38k");
    EXPECT_STREQ(kAcciaiSolaio[b38].TipoAcciaio, "FeB38k");
    EXPECT_EQ(kAcciaiSolaio[b38].SigmaFeAmm, 2200);
    EXPECT_EQ(VoceAcciaioSolaio(4400), -1);
    EXPECT_EQ(VoceClasseSolaio(300), 4);
    EXPECT_STREQ(kClassiSolaio[4].voce, "C25/30");
    EXPECT_STREQ(kClassiSolaio[kPrimaClasseSperimentale].voce, "C50/60");
    EXPECT_EQ(VoceClasseSolaio(1050), 15);
    EXPECT_EQ(VoceClasseSolaio(301), -1);
}

TEST_F(InputSolaio, KeysOfTheBoxes) {
    const struct {
        int tasto;
        const char* testo;
        const char* selezione;
        char sep;
        int atteso;
    } casi[] = {
        {'7', "", "", ',', '7'},     {8, "12", "", ',', 8},        {'.', "12", "", ',', ','},
        {',', "12", "", '.', '.'},   {',', "1,2", "", ',', 0},     {'.', "1,2", ",", ',', ','},
        {'-', "", "", ',', 0},       {'a', "", "", ',', 0},        {' ', "", "", ',', 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(FiltraTastoCasella(c.tasto, c.testo, c.selezione, c.sep), c.atteso)
            << static_cast<char>(c.tasto) << " on \"" << c.testo << "\"";
}

TEST_F(InputSolaio, EnterMovesToTheNextBoxOfTheTabThatTheMethodShows) {
    EXPECT_EQ(ProssimaCasellaSolaio(1, false), 2);
    EXPECT_EQ(ProssimaCasellaSolaio(6, false), 0);
    EXPECT_EQ(ProssimaCasellaSolaio(1, true), 22);
    EXPECT_EQ(ProssimaCasellaSolaio(26, true), 0);
    EXPECT_EQ(ProssimaCasellaSolaio(14, false), 15);
    EXPECT_EQ(ProssimaCasellaSolaio(21, true), 27);
    EXPECT_EQ(ProssimaCasellaSolaio(28, false), 7);
    EXPECT_EQ(SchedaCasellaSolaio(25), 0);
    EXPECT_EQ(SchedaCasellaSolaio(27), 1);
}

TEST_F(InputSolaio, KeysOfTheCellEditors) {
    const struct {
        int tasto;
        const char* testo;
        int caret;
        bool nome;
        int atteso;
    } casi[] = {
        {'5', "", 0, false, '5'},   {'.', "3", 1, false, ','},   {',', "3,2", 3, false, 0},
        {'0', "0", 1, false, 0},    {'0', "10", 2, false, '0'},  {'0', "-0", 2, false, 0},
        {'-', "", 0, false, 0},     {'b', "", 0, false, 0},      {'b', "", 0, true, 'B'},
        {'Z', "A", 1, true, 'Z'},   {'3', "A", 1, true, '3'},    {'-', "A", 1, true, 0},
        {8, "12", 2, false, 8},
    };
    for (const auto& c : casi)
        EXPECT_EQ(FiltraTastoCellaSolaio(c.tasto, c.testo, "", c.caret, c.nome), c.atteso)
            << static_cast<char>(c.tasto) << " on \"" << c.testo << "\"";
    EXPECT_TRUE(TestoCellaAmmesso("32,5", false));
    EXPECT_TRUE(TestoCellaAmmesso("32.5", false));
    EXPECT_FALSE(TestoCellaAmmesso("-5", false)) << "a pasted minus is refused as a typed one";
    EXPECT_FALSE(TestoCellaAmmesso("1,2,3", false));
    EXPECT_FALSE(TestoCellaAmmesso("abc", false));
    EXPECT_TRUE(TestoCellaAmmesso("Pilastro 3", true));
}

}  // namespace
}  // namespace dunor
