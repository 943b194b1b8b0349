// The columns' input rules: box texts as numbers and the storey count's whole number, the key
// filter and Enter's order of both tabs, the automatic stresses, the reduced design stress and
// the material lists.
#include <gtest/gtest.h>

#include <string>

#include "modules/columns/analysis/pilastri_input.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

class InputPilastri : public ::testing::Test {
protected:
    void SetUp() override { rt::set_decimal_separator(','); }
    void TearDown() override { rt::set_decimal_separator('.'); }
};

// A text's value, whether it counts as a number for the kept texts, and what box 9 then shows.
TEST_F(InputPilastri, TestiValoriEPianiInteri) {
    struct Caso {
        const char* testo;
        bool numerico;
        double valore;      // through ValoriDati: 0 for a text that is no number
        double piani;       // the storey count the text gives
        const char* box9;   // what box 9 shows then ("" leaves it as typed)
    } casi[] = {
        {"2,7", true, 2.7, 3, "3"},   {"2.7", true, 2.7, 3, "3"},  {"2,5", true, 2.5, 2, "2"},
        {"3,5", true, 3.5, 4, "4"},   {"12", true, 12, 12, ""},    {"03", true, 3, 3, "3"},
        {"2,", true, 2, 2, ""},       {",5", true, 0.5, 0, "0"},    {"", false, 0, 0, ""},
        {",", false, 0, 0, ""},       {"-", false, 0, 0, ""},      {"12abc", false, 0, 0, ""},
        {"1,2,3", false, 0, 0, ""},   {" 4 ", true, 4, 4, "4"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(TestoNumericoPilastri(c.testo), c.numerico) << c.testo;
        DatiPilastri d;
        CambioCasella(d, kPiNumPiani, c.testo);
        CambioCasella(d, kPiInterpiano, c.testo);
        EXPECT_EQ(d.TestoDati[kPiNumPiani], c.testo) << c.testo;
        EXPECT_EQ(d.ValoriDati[kPiNumPiani], c.numerico ? c.testo : "0") << c.testo;
        EXPECT_DOUBLE_EQ(d.Interpiano, c.valore) << c.testo;
        EXPECT_DOUBLE_EQ(d.NumPiani, c.piani) << c.testo;
        const auto intero = TestoInteroPiani(c.testo, ',', true);
        EXPECT_EQ(intero.value_or(""), c.box9) << c.testo;
    }
    // Once the box is left, a separator typed last goes too.
    EXPECT_EQ(TestoInteroPiani("2,", ',').value_or(""), "2");
    EXPECT_EQ(TestoInteroPiani("2.", ',').value_or(""), "2");
    // Halves go to the even whole number, on either side of zero.
    EXPECT_EQ(InteroPiuVicino(4.5), 4);
    EXPECT_EQ(InteroPiuVicino(-2.5), -2);
    EXPECT_EQ(InteroPiuVicino(-3.5), -4);
    EXPECT_EQ(InteroPiuVicino(1e20), 1e20);
}

// The concrete stress the sections are sized for, by its formula (fcd or σc,amm less the
// reduction), whichever method is in force.
TEST_F(InputPilastri, TensioneRidottaDiEntrambiIMetodi) {
    DatiPilastri d;
    CambioCasella(d, kPiFcd, "141,10");
    CambioCasella(d, kPiSigmaCAmm, "97,5");
    CambioCasella(d, kPiRiduzioneTensione, "20");
    d.MetodoCalcolo = 1;
    LeggiDatiMaschera(d);
    EXPECT_NEAR(d.TensioneRidotta, 141.10 * 0.80, 1e-9);  // 112.88
    d.MetodoCalcolo = 0;
    LeggiDatiMaschera(d);
    EXPECT_NEAR(d.TensioneRidotta, 97.5 * 0.80, 1e-9);  // 78.0
    CambioCasella(d, kPiRiduzioneTensione, "");
    EXPECT_NEAR(d.TensioneRidotta, 97.5, 1e-12) << "no reduction leaves the stress whole";
}

// Digits and Backspace pass; the minus deletes as Backspace; a separator becomes the user's
// and a second one is refused; anything else is refused.
TEST_F(InputPilastri, TastiDelleCaselle) {
    struct Caso {
        int tasto;
        const char* testo;
        const char* selezione;
        char sep;
        int atteso;
    } casi[] = {
        {'7', "12", "", ',', '7'},     {8, "12", "", ',', 8},        {'-', "12", "", ',', 8},
        {'.', "12", "", ',', ','},     {',', "12", "", '.', '.'},    {',', "1,2", "", ',', 0},
        {'.', "1,2", "", ',', 0},      {',', "1,2", ",2", ',', ','}, {'a', "12", "", ',', 0},
        {'E', "12", "", ',', 0},       {' ', "12", "", ',', 0},      {'+', "", "", ',', 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(FiltraTastoPilastri(c.tasto, c.testo, c.selezione, c.sep), c.atteso)
            << static_cast<char>(c.tasto) << " in \"" << c.testo << "\"";
}

// Enter walks the boxes by index on each tab: on the first the box after 7 is 0 (the hidden
// boxes of the other method passed over) and 12 … 16 go on to the second tab's 17, 18, 19; on
// the second the box after 19 is 8. On any other tab, or with nowhere to go, the focus stays.
TEST_F(InputPilastri, InvioSegueLOrdineDelleSchede) {
    const auto sl = [](int i) { return !(i >= 2 && i <= 6); };
    const auto ta = [](int i) { return !(i >= 12 && i <= 16); };
    struct Caso {
        const char* nome;
        bool limite;
        int scheda, da;
        CasellaSuScheda atteso;
    } casi[] = {
        {"S.L. 0 → 1", true, 0, 0, {1, 0}},        {"S.L. 1 → 7", true, 0, 1, {7, 0}},
        {"S.L. 7 → 0", true, 0, 7, {0, 0}},        {"S.L. 12 → 13", true, 0, 12, {13, 0}},
        {"S.L. 16 → 17", true, 0, 16, {17, 1}},    {"T.A. 1 → 2", false, 0, 1, {2, 0}},
        {"T.A. 6 → 7", false, 0, 6, {7, 0}},       {"T.A. 7 → 0", false, 0, 7, {0, 0}},
        {"2nd 11 → 17", true, 1, 11, {17, 1}},     {"2nd 17 → 18", true, 1, 17, {18, 1}},
        {"2nd 19 → 8", true, 1, 19, {8, 1}},       {"2nd 8 → 9", false, 1, 8, {9, 1}},
        {"other tab", true, 2, 3, {3, 2}},
    };
    for (const Caso& c : casi) {
        const auto disponibile = [&](int i) { return c.limite ? sl(i) : ta(i); };
        EXPECT_EQ(ProssimaCasellaPilastri(c.scheda, c.da, disponibile), c.atteso) << c.nome;
    }
    // A disabled box is passed over; with no other box the focus stays.
    EXPECT_EQ(ProssimaCasellaPilastri(1, 9, [](int i) { return i != 10 && i != 11; }), (CasellaSuScheda{17, 1}));
    EXPECT_EQ(ProssimaCasellaPilastri(1, 9, [](int i) { return i == 9; }), (CasellaSuScheda{9, 1}));
    EXPECT_EQ(ProssimaCasellaPilastri(0, 16, [](int i) { return i == 16; }), (CasellaSuScheda{16, 0}));
    for (int i : {0, 3, 7, 12, 16}) EXPECT_EQ(SchedaCasellaPilastri(i), 0) << i;
    for (int i : {8, 11, 17, 19}) EXPECT_EQ(SchedaCasellaPilastri(i), 1) << i;
}

// The automatic stresses from Rck, each cut to two decimals: σc = 60 + (Rck − 150)/4,
// τc0 = 4 + (Rck − 150)/75, τc1 = 14 + (Rck − 150)/35, τt = 1.1 τc1 as written.
TEST_F(InputPilastri, TensioniAutomatiche) {
    const auto t300 = TensioniAutomatichePilastri(300);
    ASSERT_TRUE(t300[0] && t300[1] && t300[2] && t300[3]);
    EXPECT_DOUBLE_EQ(*t300[0], 97.5);
    EXPECT_DOUBLE_EQ(*t300[1], 6.00);
    EXPECT_DOUBLE_EQ(*t300[2], 18.28);  // 18.2857…
    EXPECT_DOUBLE_EQ(*t300[3], 20.10);  // 1.1 × 18.28 = 20.108
    const auto t250 = TensioniAutomatichePilastri(250);
    EXPECT_DOUBLE_EQ(*t250[0], 85);
    EXPECT_DOUBLE_EQ(*t250[1], 5.33);    // 5.333…
    EXPECT_DOUBLE_EQ(*t250[2], 16.85);   // 16.857…
    EXPECT_DOUBLE_EQ(*t250[3], 18.53);   // 18.535
    // A stress not above 0 is not written.
    const auto basso = TensioniAutomatichePilastri(-200);
    EXPECT_FALSE(basso[0]);
    EXPECT_FALSE(basso[1]);
    EXPECT_DOUBLE_EQ(basso[2].value_or(0), 4);
    EXPECT_DOUBLE_EQ(basso[3].value_or(0), 4.4);
    EXPECT_EQ(kCaselleTensioniPilastri, (std::array<int, 4>{2, 4, 5, 6}));
}

// The lists come from the program's tables: the entry of Fyk and of Rck, none when none
// matches; the current grades offer 11 diameters, the others 13.
TEST_F(InputPilastri, ListeDeiMateriali) {
    ASSERT_EQ(VoceAcciaioPilastri(4500), 0);
    EXPECT_STREQ(kAcciaiPilastri[0].testo, "B450C");
    EXPECT_EQ(kAcciaiPilastri[0].sigma_fe, 2600);
    EXPECT_EQ(kAcciaiPilastri[0].num_diametri, 11);
    EXPECT_EQ(kAcciaiPilastri[1].num_diametri, 11);
    ASSERT_EQ(VoceAcciaioPilastri(3750), 2);
    EXPECT_STREQ(kAcciaiPilastri[2].tipo, "FeB38k");
    EXPECT_EQ(kAcciaiPilastri[2].sigma_fe, 2200);
    EXPECT_EQ(kAcciaiPilastri[2].num_diametri, 13);
    EXPECT_EQ(VoceAcciaioPilastri(4000), -1);
    EXPECT_EQ(VoceClassePilastri(300), 4);
    EXPECT_STREQ(kTabellaClassi[4].testo, "C25/30");
    EXPECT_EQ(VoceClassePilastri(1050), 15);
    EXPECT_EQ(VoceClassePilastri(275), -1);
    // Texts the window writes: the derived strengths with two decimals, Fyk whole.
    EXPECT_EQ(TestoCasellaPilastri(kPiFcd, 141.1, ','), "141,10");
    EXPECT_EQ(TestoCasellaPilastri(kPiFyd, 3913.0435, ','), "3913,04");
    EXPECT_EQ(TestoCasellaPilastri(kPiFyk, 4500, '.'), "4500");
    EXPECT_EQ(TestoCasellaPilastri(kPiSigmaCAmm, 97.5, ','), "97,5");
    EXPECT_EQ(TestoCasellaPilastri(kPiRck, 300, ','), "300");
}

}  // namespace
}  // namespace dunor
