// The checks of the slab opening's input before a run: empty boxes, then the table of values the
// design cannot take, each with its message, tab and box, and the questions' two answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/slab_opening/analysis/foro_validazione.h"
#include "runtime/numbers.h"
#include "tests/modules/slab_opening/analysis/foro_esempio.h"

namespace dunor {
namespace {

using testing::ForoEsempio;

class VerificaForo : public ::testing::Test {
protected:
    void SetUp() override { rt::set_decimal_separator(','); }
    void TearDown() override { rt::set_decimal_separator('.'); }
    // Runs the check answering every question with `ok`; keeps the messages shown.
    EsitoVerificaForo verifica(const DatiForo& d, bool ok = false) {
        mostrati.clear();
        schede.clear();
        return VerificaDatiForo(d, [this, ok](const std::string& t, bool domanda, int scheda) {
            mostrati.push_back(t);
            schede.push_back(scheda);
            return domanda ? ok : true;
        }, "\n");
    }
    std::vector<std::string> mostrati;
    std::vector<int> schede;
};

TEST_F(VerificaForo, EmptyBoxes) {
    DatiForo d = ForoEsempio();
    d.TestoDati[kForoFasciaPiena] = "";
    EXPECT_TRUE(VerificaBaseValoriForo(d, [](int) { return true; }).ok);
    EXPECT_EQ(d.TestoDati[kForoFasciaPiena], "0") << "an empty solid band is 0";
    d.TipoForo = 0;
    d.TestoDati[kForoDistXVertice] = "";
    d.TestoDati[kForoCaricoAccidentale] = "";
    const auto abilitata = [](int i) { return i != kForoDistXVertice && i != kForoDistYVertice; };
    const EsitoVerificaForo e = VerificaBaseValoriForo(d, abilitata);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.casella, kForoCaricoAccidentale) << "a disabled empty box does not stop it";
    EXPECT_EQ(e.scheda, kSchedaForoSolaio) << "the box's tab comes forward";
    EXPECT_EQ(e.messaggio, "Campo dati vuoto non ammesso!");
}

TEST_F(VerificaForo, TheExamplePasses) {
    EXPECT_TRUE(verifica(ForoEsempio()).ok);
    EXPECT_TRUE(mostrati.empty());
}

// Each row breaks the example in one way: the message, the tab and the box of the stop.
TEST_F(VerificaForo, TableOfStops) {
    const std::string q = "\n\nPremi:\n\t'OK' per proseguire l'elaborazione.\n\t'Annulla' per rettificare il dato";
    const struct {
        std::vector<std::pair<int, const char*>> caselle;
        int tipo;
        int personalizza;
        std::string messaggio;
        int scheda, casella;
    } casi[] = {
        {{{7, "1,5"}}, 0, 0, "Copriferro=1,5: Valore non ammesso.\nValore minimo: 2" + q, 2, 7},
        {{{6, "0"}}, 0, 0, "Coeff. omogen.=0: Valore non ammesso.\nValore consigliato: 15", 0, 6},
        {{{8, "520"}}, 0, 0, "La luce del foro eccede quella del solaio nella direzione X.\nVerificare i dati.", 1, 8},
        {{{9, "420"}}, 0, 0, "La luce del foro eccede quella del solaio nella direzione Y.\nVerificare i dati.", 1, 9},
        {{{34, "401"}}, 0, 0,
         "La distanza della prima fascia di laterizi eccede quella del solaio nella direzione Y.\nVerificare i dati.", 2,
         34},
        {{{10, "380,5"}}, 0, 0, "Foro eccedente i limiti del solaio nella direzione X.\nVerificare i dati.", 1, 10},
        {{{11, "301"}}, 0, 0, "Foro eccedente i limiti del solaio nella direzione Y.\nVerificare i dati.", 1, 11},
        {{{15, "3"}}, 0, 0, "Soletta=3: Valore non ammesso dalla normativa.\nValore minimo: 4" + q, 2, 15},
        {{{12, "600"}, {14, "19"}, {10, "100"}}, 0, 0, "Altezza del solaio < di 1/30 della luce." + q, 2, 14},
        {{{36, "0"}}, 0, 1, "Larghezza della trave superiore insufficiente.", 1, 36},
        {{{37, "-1"}}, 0, 1, "Larghezza della trave inferiore insufficiente.", 1, 37},
        {{{38, ""}}, 0, 1, "Larghezza della trave sinistra insufficiente.", 1, 38},
        {{{39, "0,0"}}, 0, 1, "Larghezza della trave destra insufficiente.", 1, 39},
        // Values that would break the run: a spacing not above the rib (the loads per strip),
        // a depth not above the topping, a vertex outside a shaped opening.
        {{{17, "0"}}, 0, 0, "L'interasse dei travetti deve superare lo spessore della nervatura.", 2, 17},
        {{{17, "10"}}, 0, 0, "L'interasse dei travetti deve superare lo spessore della nervatura.", 2, 17},
        {{{12, "100"}, {8, "50"}, {10, "10"}, {14, "4"}}, 0, 0, "L'altezza del solaio deve superare lo spessore della soletta.", 2, 14},
        {{{8, "80"}, {41, "100"}}, 1, 0, "Il vertice del foro sagomato deve cadere entro il rettangolo del foro.", 1, 41},
        {{{42, "101"}}, 4, 0, "Il vertice del foro sagomato deve cadere entro il rettangolo del foro.", 1, 42},
        {{{41, "-5"}}, 2, 0, "Il vertice del foro sagomato deve cadere entro il rettangolo del foro.", 1, 41},
    };
    for (const auto& c : casi) {
        DatiForo d = ForoEsempio();
        for (const auto& [i, t] : c.caselle) d.TestoDati[i] = t;
        d.TipoForo = c.tipo;
        d.Personalizza = c.personalizza;
        AcquisisciParametriForo(d);
        const EsitoVerificaForo e = verifica(d);
        EXPECT_FALSE(e.ok) << c.messaggio;
        EXPECT_EQ(e.messaggio, c.messaggio);
        EXPECT_EQ(e.scheda, c.scheda) << c.messaggio;
        EXPECT_EQ(e.casella, c.casella) << c.messaggio;
        ASSERT_EQ(mostrati.size(), 1u) << c.messaggio;
        EXPECT_EQ(mostrati[0], c.messaggio);
    }
}

TEST_F(VerificaForo, QuestionsGoOnWithOk) {
    DatiForo d = ForoEsempio();
    d.TestoDati[kForoCopriferro] = "1,5";
    d.TestoDati[kForoSpessoreSoletta] = "3";
    d.TestoDati[kForoLuceSolaioX] = "600";
    d.TestoDati[kForoAltezzaSolaio] = "19";
    d.TestoDati[kForoDistanzaForoX] = "100";
    AcquisisciParametriForo(d);
    EXPECT_TRUE(verifica(d, true).ok);
    ASSERT_EQ(mostrati.size(), 3u) << "cover, topping, depth: each asked, each answered OK";
    EXPECT_EQ(schede[1], kSchedaForoSolaio) << "the topping's tab comes forward whatever the answer";
    // The slab 600 with depth 20 is not asked (600 / 30 = 20).
    d.TestoDati[kForoAltezzaSolaio] = "20";
    AcquisisciParametriForo(d);
    EXPECT_TRUE(verifica(d, true).ok);
    EXPECT_EQ(mostrati.size(), 2u);
}

TEST_F(VerificaForo, FreeWidthsAndARectangleAreNotChecked) {
    DatiForo d = ForoEsempio();
    for (int i = kForoBaseTraveSup; i <= kForoBaseTraveDes; ++i) d.TestoDati[i] = "0";
    d.TestoDati[kForoDistXVertice] = "500";
    AcquisisciParametriForo(d);
    EXPECT_TRUE(verifica(d).ok) << "zero widths pass while chkPersonalizza is clear; shape 0 has no vertex";
}

}  // namespace
}  // namespace dunor
