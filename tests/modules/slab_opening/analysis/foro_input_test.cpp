// The slab opening's input rules: stiffness and material strings, the lists, the Enter order,
// the limits of a box change, the block width and the automatic stresses.
#include <gtest/gtest.h>

#include <string>

#include "modules/slab_opening/analysis/foro_input.h"
#include "runtime/numbers.h"
#include "tests/modules/slab_opening/analysis/foro_esempio.h"

namespace dunor {
namespace {

using testing::ForoEsempio;

class InputForo : public ::testing::Test {
protected:
    void SetUp() override { rt::set_decimal_separator(','); }
    void TearDown() override { rt::set_decimal_separator('.'); }
};

TEST_F(InputForo, StiffnessStrings) {
    const struct {
        int fle, tag, ass, mostra;
        const char* stringa;
    } casi[] = {{0, 0, 0, 0, "0"}, {0, 0, 0, 1, "0"}, {1, 0, 1, 1, "134"}, {1, 1, 1, 0, "123"}, {0, 1, 0, 1, "24"}};
    for (const auto& c : casi) {
        DatiForo d;
        d.RigFle = c.fle, d.RigTag = c.tag, d.RigAss = c.ass, d.MostraRigid = c.mostra;
        EXPECT_EQ(StringaRigidezzeForo(d), c.stringa);
        DatiForo r;
        ApplicaStringaRigidezzeForo(r, c.stringa);
        EXPECT_EQ(r.RigFle, c.fle) << c.stringa;
        EXPECT_EQ(r.RigTag, c.tag) << c.stringa;
        EXPECT_EQ(r.RigAss, c.ass) << c.stringa;
        EXPECT_EQ(r.MostraRigid, std::string(c.stringa) == "0" ? 0 : c.mostra) << c.stringa;
    }
    // "0" clears the three stiffness boxes and keeps the trend's; a digit missing keeps its box.
    DatiForo r;
    r.RigTag = 1;
    r.MostraRigid = 1;
    ApplicaStringaRigidezzeForo(r, "0");
    EXPECT_EQ(r.RigTag, 0);
    EXPECT_EQ(r.MostraRigid, 1);
    r.RigAss = 1;
    ApplicaStringaRigidezzeForo(r, "1");
    EXPECT_EQ(r.RigAss, 1);
    EXPECT_EQ(r.RigFle, 1);
}

TEST_F(InputForo, MaterialCodes) {
    DatiForo d;
    EXPECT_EQ(CodiceMaterialeForo(d), "1000") << "concrete, both lists empty";
    d.MaterialeCA = 0, d.MaterialeAcciaio = 1, d.Profilo = 1, d.ClasseFe = 2, d.ProfiloScelto = 67;
    EXPECT_EQ(CodiceMaterialeForo(d), "21368") << "steel S355, one profile, the 68th";
    const struct {
        const char* codice;
        int ca, acciaio, profilo, classe, scelto;
        double fy;
    } casi[] = {{"21368", 0, 1, 1, 2, 67, 355}, {"1000", 1, 0, 0, -1, -1, 0}, {"", 1, 0, 0, -1, -1, 0},
                {"abcd", 1, 0, 0, -1, -1, 0},   {"2", 0, 1, 0, -1, -1, 0},   {"2015", 0, 1, 0, 0, 4, 235},
                {"2091", 0, 1, 0, -1, 0, 0},   {"21375", 0, 1, 1, 2, 74, 355},
                // Pins a position past the 75 profiles kept as a selection the list cannot show.
                {"21376", 0, 1, 1, 2, -1, 355}};
    for (const auto& c : casi) {
        DatiForo r;
        ApplicaCodiceMaterialeForo(r, c.codice);
        EXPECT_EQ(r.MaterialeCA, c.ca) << c.codice;
        EXPECT_EQ(r.MaterialeAcciaio, c.acciaio) << c.codice;
        EXPECT_EQ(r.Profilo, c.profilo) << c.codice;
        EXPECT_EQ(r.ClasseFe, c.classe) << c.codice;
        EXPECT_EQ(r.ProfiloScelto, c.scelto) << c.codice;
        EXPECT_EQ(r.TensioneSnervamento, c.fy) << c.codice;
    }
}

TEST_F(InputForo, ListEntries) {
    EXPECT_EQ(VoceAcciaioForo(4500), 0);
    EXPECT_EQ(VoceAcciaioForo(2150), 4);
    EXPECT_EQ(VoceAcciaioForo(4400), -1) << "Fyk 4400 selects no grade";
    EXPECT_EQ(VoceClasseClsForo(670), 11);
    EXPECT_STREQ(kClassiClsForo[11].testo, "C55/67");
    EXPECT_GE(VoceClasseClsForo(670), kPrimaClasseClsSperimentale) << "C55/67 has the notice";
    EXPECT_LT(VoceClasseClsForo(550), kPrimaClasseClsSperimentale);
    EXPECT_EQ(VoceClasseClsForo(310), -1);
    EXPECT_EQ(VoceClasseFeForo(355), 2);
    EXPECT_EQ(VoceClasseFeForo(300), -1);
}

TEST_F(InputForo, EnterMovesWithinTheTabInFront) {
    const auto tutte = [](int) { return true; };
    const struct {
        int da, scheda, a;
    } casi[] = {{6, 0, 0}, {2, 0, 3}, {11, 1, 8}, {9, 1, 10}, {46, 2, 12}, {17, 2, 18}};
    for (const auto& c : casi) EXPECT_EQ(ProssimaCasellaForo(c.da, c.scheda, tutte), c.a) << c.da;
    // Disabled boxes are passed; a count that runs past the last box leaves the focus.
    EXPECT_EQ(ProssimaCasellaForo(40, 1, [](int j) { return j != 41 && j != 42; }), 43);
    EXPECT_EQ(ProssimaCasellaForo(33, 0, [](int j) { return j <= 33; }), -1);
}

// The limits of a box change, in the example (slab 500 × 400, opening 120 × 100 at 190, 150,
// edge beams 30 wide).
TEST_F(InputForo, LimitsOfABoxChange) {
    DatiForo d = ForoEsempio();
    d.TestoDati[kForoDistanzaForoX] = "100";
    d.TestoDati[kForoBaseTraveBordoDes] = "25";
    AcquisisciParametriForo(d);
    const struct {
        int casella;
        double limite;
    } limiti[] = {{8, 400}, {9, 250}, {10, 380}, {11, 300}, {18, 37.5}, {34, 30},  {36, 180},
                  {37, 180}, {38, 130}, {39, 305}, {41, 120}, {42, 100}};
    for (const auto& l : limiti) EXPECT_DOUBLE_EQ(LimiteCasellaForo(d, l.casella).value(), l.limite) << l.casella;
    EXPECT_FALSE(LimiteCasellaForo(d, kForoRck));

    // Typed under a comma locale, the decimals count: 37,9 is above 37,5, 400,5 above 400
    // (the point-only reading saw 37 and 400 and let both stay).
    const struct {
        int casella;
        const char* testo;
        const char* dopo;
        bool messaggio;
    } casi[] = {{18, "40", "37,5", false},   {18, "37,9", "37,5", false}, {18, "37,5", "37,5", false},
                {8, "600", "400", true},     {8, "400,5", "400", true},   {8, "400", "400", false},
                {9, "260", "250", true},     {41, "130", "120", false},   {18, "37.9", "37,5", false}};
    for (const auto& c : casi) {
        DatiForo e = d;
        e.TestoDati[c.casella] = c.testo;
        AcquisisciParametriForo(e);
        const EsitoLimiteForo r = ApplicaLimiteForo(e, c.casella);
        EXPECT_EQ(e.TestoDati[c.casella], c.dopo) << c.testo;
        EXPECT_EQ(r.sostituito, std::string(c.testo) != c.dopo) << c.testo;
        EXPECT_EQ(!r.messaggio.empty(), c.messaggio) << c.testo;
        if (r.sostituito) {
            EXPECT_EQ(e.v(c.casella), ValoreCasellaForo(c.dopo)) << c.testo;
        }
    }
    DatiForo e = d;
    e.TestoDati[kForoLuceForoX] = "600";
    EXPECT_EQ(ApplicaLimiteForo(e, kForoLuceForoX, "\n").messaggio,
              "Per aumentare la luce del foro lungo X,\nincrementare la luce del solaio in direzione X\noppure\n"
              "diminuire la distanza dal filo interno della trave sinistra.\n");
    EXPECT_FALSE(ApplicaLimiteForo(e, kForoLuceForoX).sostituito) << "the replaced text is within its limit";
}

// The texts the loaded values are shown with: the shear stresses and design strengths with one or
// two decimals, the steel strengths with none, the rest as plain numbers.
TEST_F(InputForo, TextsOfLoadedValues) {
    const struct {
        int casella;
        double v;
        const char* testo;
    } casi[] = {{kForoTauC0, 4, "4,0"},          {kForoTauC1, 18.28, "18,28"}, {kForoFctd, 11.945, "11,95"},
                {kForoFyd, 3913.04, "3913"},     {kForoFyk, 4500, "4500"},     {kForoSigmaCAmm, 97.5, "97,5"},
                {kForoLuceForoX, 120, "120"}};
    for (const auto& c : casi) EXPECT_EQ(TestoCasellaForo(c.casella, c.v), c.testo) << c.casella;
}

TEST_F(InputForo, BlockWidth) {
    DatiForo d = ForoEsempio();
    d.TestoDati[kForoInterasseTravetti] = "60";
    d.TestoDati[kForoSpessoreNervatura] = "12";
    AcquisisciParametriForo(d);
    d.VincoloLaterizi = 1;
    AggiornaLarghezzaLaterizioForo(d);
    EXPECT_EQ(d.LarghezzaLaterizio, 48);
    d.VincoloLaterizi = 0;
    AggiornaLarghezzaLaterizioForo(d);
    EXPECT_EQ(d.LarghezzaLaterizio, 40);
}

// Boxes 1, 3, 4, 5 from Rck (comma locale): 60 + (Rck − 150)/4, 4 + (Rck − 150)/75,
// 14 + (Rck − 150)/35 and 1,1 times the last, each truncated to the cent.
TEST_F(InputForo, AutomaticStresses) {
    const struct {
        const char* rck;
        const char* b1;
        const char* b3;
        const char* b4;
        const char* b5;
    } casi[] = {{"250", "85", "5,33", "16,85", "18,53"},
                {"150", "60", "4", "14", "15,4"},
                {"100", "47,5", "3,33", "12,57", "13,82"},
                {"0", "22,5", "2", "9,71", "10,68"}};
    for (const auto& c : casi) {
        DatiForo d = ForoEsempio();
        d.TestoDati[kForoRck] = c.rck;
        AcquisisciParametriForo(d);
        AggiornaTensioniForo(d);
        EXPECT_EQ(d.TestoDati[kForoSigmaCAmm], c.b1) << c.rck;
        EXPECT_EQ(d.TestoDati[kForoTauC0], c.b3) << c.rck;
        EXPECT_EQ(d.TestoDati[kForoTauC1], c.b4) << c.rck;
        EXPECT_EQ(d.TestoDati[kForoTauTorsione], c.b5) << c.rck;
    }
    // A negative result keeps its box; an empty Rck changes nothing.
    DatiForo d = ForoEsempio();
    d.TestoDati[kForoRck] = "-1000";
    AcquisisciParametriForo(d);
    AggiornaTensioniForo(d);
    EXPECT_EQ(d.TestoDati[kForoSigmaCAmm], "97,5");
    d.TestoDati[kForoRck] = "";
    d.TestoDati[kForoTauC0] = "7";
    AggiornaTensioniForo(d);
    EXPECT_EQ(d.TestoDati[kForoTauC0], "7");
}

}  // namespace
}  // namespace dunor
