// The checks before a run: each message, the box it focuses, the tab it shows, and the
// depth-to-span question.
#include <gtest/gtest.h>

#include <string>

#include "modules/floor_slab/analysis/solaio_validazione.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

// Three spans with both cantilevers, every box filled, every check passing.
DatiSolaio SolaioValido() {
    DatiSolaio d;
    DimensionaSolaio(d, 3);
    for (auto& t : d.TestoDati) t = "1";
    d.CoeffOmog = 15;
    d.LuceSbalzoSin = 120;
    d.AltezzaSbalzoSin = 20;
    d.LuceSbalzoDes = 100;
    d.AltezzaSbalzoDes = 20;
    d.AltezzaSolaio = 24;
    d.Copriferro = 2;
    for (int i = 1; i <= 3; ++i) {
        d.LuceCampata[i] = 450;
        d.CaricoG1[i] = 296;
    }
    for (int j = 1; j <= 4; ++j) d.BaseAppoggio[j] = 30;
    return d;
}

class Verifiche : public ::testing::Test {
protected:
    void SetUp() override { rt::set_decimal_separator(','); }
    void TearDown() override { rt::set_decimal_separator('.'); }
};

TEST_F(Verifiche, EmptyBoxesStopTheRunOnTheirTabUnlessTheirCantileverIsAbsent) {
    EXPECT_TRUE(VerificaBaseValoriSolaio(SolaioValido()).ok);
    const struct {
        const char* nome;
        std::vector<int> vuote;
        int casella, scheda;
        std::vector<int> azzerate;
        std::vector<int> zeri = {};  // boxes holding "0"
    } casi[] = {
        {"allowable-stress box", {3}, 3, 0, {}},
        {"limit-state box, hidden", {24}, -1, -1, {}},
        {"slab box", {19}, 19, 1, {}},
        {"absent left cantilever", {7, 8, 9, 10, 27}, -1, -1, {7, 8, 9, 10, 27}},
        {"absent right cantilever and a slab box", {11, 14, 28, 18}, 18, 1, {11, 14}},
        {"left cantilever without height", {8}, 8, 1, {}},
        {"right cantilever without G1", {13}, 13, 1, {}},
        // An empty box is 0 where 0 is a value: no solid band, a cantilever without variable or
        // non-structural load.
        {"no solid band", {21}, -1, -1, {}},
        {"cantilevers without Q and G2", {10, 27, 14, 28}, -1, -1, {}},
        {"absent right cantilever, no solid band", {11, 21, 28}, -1, -1, {11, 28}},
        // A cantilever of length 0 is absent as an empty one is.
        {"left cantilever of length 0", {8, 9, 10, 27}, -1, -1, {8, 9, 10, 27}, {7}},
        {"right cantilever of length 0,0 and a slab box", {12, 13, 18}, 18, 1, {12, 13}, {11}},
    };
    for (const auto& c : casi) {
        DatiSolaio d = SolaioValido();
        for (int b : c.vuote) d.TestoDati[b].clear();
        for (int b : c.zeri) d.TestoDati[b] = b == 11 ? "0,0" : "0";
        d.MetodoCalcolo = 0;
        const EsitoBaseSolaio e = VerificaBaseValoriSolaio(d);
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(e.ok, c.casella < 0);
        EXPECT_EQ(e.casella, c.casella);
        EXPECT_EQ(e.scheda, c.scheda);
        EXPECT_EQ(e.azzerate, c.azzerate);
        EXPECT_EQ(e.messaggio, "");
    }
    // Under the limit states the allowable stresses are hidden and the design values count.
    DatiSolaio d = SolaioValido();
    d.MetodoCalcolo = 1;
    d.TestoDati[3].clear();
    EXPECT_TRUE(VerificaBaseValoriSolaio(d).ok);
    d.TestoDati[24].clear();
    EXPECT_EQ(VerificaBaseValoriSolaio(d).casella, 24);
}

TEST_F(Verifiche, ASpanWithoutLengthOrSelfWeightNamesItselfOnTheSpansTab) {
    const struct {
        int campata;
        double luce, g1;
        const char* messaggio;
    } casi[] = {
        {2, 0, 296, "Luce campata 2 non assegnata.\r\rValore non ammesso!"},
        {3, -450, 296, "Luce campata 3 non assegnata.\r\rValore non ammesso!"},
        {1, 450, 0, "Peso proprio campata 1 = 0.\r\rValore non ammesso."},
    };
    for (const auto& c : casi) {
        DatiSolaio d = SolaioValido();
        d.LuceCampata[c.campata] = c.luce;
        d.CaricoG1[c.campata] = c.g1;
        const EsitoBaseSolaio e = VerificaBaseValoriSolaio(d);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.messaggio, c.messaggio);
        EXPECT_EQ(e.scheda, 2);
    }
}

TEST_F(Verifiche, EachValueCheckShowsItsMessageAndFocusesItsBox) {
    EXPECT_TRUE(VerificaDatiSolaio(SolaioValido()).avvisi.empty());
    EXPECT_FALSE(VerificaDatiSolaio(SolaioValido()).domanda);
    const std::string no = ": Valore non ammesso.\r\n";
    const struct {
        const char* nome;
        void (*cambia)(DatiSolaio&);
        std::string messaggio;
        int casella, scheda;
    } casi[] = {
        {"cover", [](DatiSolaio& d) { d.Copriferro = 1.5; }, "Copriferro=1,5" + no + "Valore minimo: 2 cm", 20, 1},
        {"homogenisation", [](DatiSolaio& d) { d.CoeffOmog = 0; }, "Coeff. omogen.=0" + no + "Valore consigliato: 15", 0, 0},
        {"left cantilever length",
         [](DatiSolaio& d) {
             d.BaseAppoggio[1] = 32.5;
             d.LuceSbalzoSin = 16;
         },
         "Luce sbalzo sinistro=16" + no + "Valore minimo: 16,25 cm", 7, 1},
        {"left cantilever depth", [](DatiSolaio& d) { d.AltezzaSbalzoSin = 7.5; },
         "Altezza sbalzo sinistro=7,5" + no + "Valore minimo: 8 cm", 8, 1},
        {"right cantilever length", [](DatiSolaio& d) { d.LuceSbalzoDes = 14; },
         "Luce sbalzo destro=14" + no + "Valore minimo: 15 cm", 11, 1},
        {"right cantilever depth", [](DatiSolaio& d) { d.AltezzaSbalzoDes = 0; },
         "Altezza sbalzo destro=0" + no + "Valore minimo: 8 cm", 12, 1},
        {"slab depth", [](DatiSolaio& d) { d.AltezzaSolaio = 7; }, "Altezza solaio=7" + no + "Valore minimo: 8 cm", 16, 1},
    };
    for (const auto& c : casi) {
        DatiSolaio d = SolaioValido();
        c.cambia(d);
        const EsitoDatiSolaio e = VerificaDatiSolaio(d);
        SCOPED_TRACE(c.nome);
        ASSERT_EQ(e.avvisi.size(), 1u);
        EXPECT_EQ(e.avvisi[0].messaggio, c.messaggio);
        EXPECT_EQ(e.avvisi[0].casella, c.casella);
        EXPECT_EQ(e.avvisi[0].scheda, c.scheda);
    }
    // Half the support width passes (the check is strict); an absent cantilever is not checked.
    DatiSolaio d = SolaioValido();
    d.LuceSbalzoSin = 15;
    d.LuceSbalzoDes = 0;
    d.AltezzaSbalzoDes = 0;
    EXPECT_TRUE(VerificaDatiSolaio(d).avvisi.empty());
}

// Every refused value is told in one run, and then the run ends: the depth question, whose OK
// would go on, is not asked of data that cannot run (it was, and its OK did nothing).
TEST_F(Verifiche, SeveralMessagesInOneRunAndNoQuestionAfterThem) {
    DatiSolaio d = SolaioValido();
    d.Copriferro = 1;
    d.AltezzaSolaio = 6;
    const EsitoDatiSolaio e = VerificaDatiSolaio(d);
    ASSERT_EQ(e.avvisi.size(), 2u);
    EXPECT_EQ(e.avvisi[0].casella, 20);
    EXPECT_EQ(e.avvisi[1].casella, 16);
    EXPECT_FALSE(e.domanda);
    // Both values admitted, the slab still shallow for its spans: the question, for the first.
    d.Copriferro = 2;
    d.AltezzaSolaio = 8;
    const EsitoDatiSolaio b = VerificaDatiSolaio(d);
    EXPECT_TRUE(b.avvisi.empty());
    ASSERT_TRUE(b.domanda);
    EXPECT_EQ(b.domanda->casella, 16);
    EXPECT_EQ(b.domanda->messaggio,
              "Altezza del solaio < di 1/30 della luce della campata 1\r\n'Annulla' per rettificare il valore "
              "dell'altezza;\r\n'OK' per proseguire.");
    // A 20 cm slab over 500 and 700: 500/30 < 20 passes, 700/30 asks for span 2; 600 is just 20.
    DatiSolaio l = SolaioValido();
    l.AltezzaSolaio = 20;
    l.LuceCampata[1] = 500;
    l.LuceCampata[2] = 600;
    l.LuceCampata[3] = 700;
    const EsitoDatiSolaio q = VerificaDatiSolaio(l);
    EXPECT_TRUE(q.avvisi.empty());
    ASSERT_TRUE(q.domanda);
    EXPECT_NE(q.domanda->messaggio.find("campata 3\r\n"), std::string::npos);
}

}  // namespace
}  // namespace dunor
