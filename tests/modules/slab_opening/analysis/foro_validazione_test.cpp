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
        {{{17, "5"}}, 0, 0, "L'interasse dei travetti deve superare lo spessore della nervatura.", 2, 17},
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

// Fault pinned: an opening side of 0 along the joists was designed with no message (dimensions
// "35 0 40", one stirrup, no bars in two rim beams), and a depth of 10^12 cm passed to the
// design. Every size box at 0 and at −1: those the design divides by or builds on stop, naming
// the box and its minimum; those that may be 0 pass at 0.
TEST_F(VerificaForo, SizesBelowTheirMinimumOrBeyondTheirMaximumStop) {
    const struct {
        int casella;
        const char* nome;
        int minimo;  // 1: 0 stops too; 0: 0 is a size the design takes
        int scheda;
        bool fisse = false, acciaio = false;
    } casi[] = {
        {8, "Luce in direzione orditura (X)", 1, 1},
        {9, "Luce in direzione ortogonale (Y)", 1, 1},
        {10, "Distanza dal filo interno trave sinistra", 0, 1},
        {11, "Distanza dal filo interno trave inferiore", 0, 1},
        {12, "Luce netta in direzione X", 1, 2},
        {13, "Luce netta in direzione Y", 1, 2},
        {14, "Altezza solaio", 1, 2},
        {15, "Spessore soletta", 1, 2},
        {16, "Spessore nervatura", 1, 2},
        {17, "Interasse travetti", 1, 2},
        {18, "Fascia piena", 0, 2},
        {19, "Base trave lato sinistro", 0, 2},
        {20, "Altezza trave lato sinistro", 1, 2},
        {21, "Base trave lato destro", 0, 2},
        {22, "Altezza trave lato destro", 1, 2},
        {23, "Base trave lato superiore", 0, 2},
        {24, "Altezza trave lato superiore", 1, 2},
        {25, "Base trave lato inferiore", 0, 2},
        {26, "Altezza trave lato inferiore", 1, 2},
        {34, "Distanza prima fascia laterizi", 0, 2},
        {45, "Altezza trave sinistra", 1, 1, true},  // with the fixed widths on the opening's tab
        {46, "Altezza trave destra", 1, 1, true},
        {43, "Copri-profilati // X", 0, 1, false, true},
        {44, "Copri-profilati // Y", 0, 1, false, true},
    };
    for (const auto& c : casi) {
        for (const char* t : {"0", "-1"}) {
            SCOPED_TRACE(::testing::Message() << c.nome << " " << t);
            DatiForo d = ForoEsempio();
            if (c.fisse) d.Personalizza = 1;
            if (c.acciaio) d.MaterialeCA = 0, d.MaterialeAcciaio = 1, d.TensioneSnervamento = 235, d.ClasseFe = 0;
            d.TestoDati[c.casella] = t;
            AcquisisciParametriForo(d);
            const EsitoVerificaForo e = verifica(d);
            const std::string atteso =
                std::string(c.nome) + "=" + t + ": Valore non ammesso.\nValore minimo: " + std::to_string(c.minimo);
            if (std::string(t) == "0" && c.minimo == 0) {
                EXPECT_TRUE(e.ok) << e.messaggio;
                continue;
            }
            EXPECT_FALSE(e.ok);
            EXPECT_EQ(e.messaggio, atteso);
            EXPECT_EQ(e.casella, c.casella);
            EXPECT_EQ(e.scheda, c.scheda);
        }
    }
    // A side without an edge beam (width 0) has no depth to check.
    DatiForo senza = ForoEsempio();
    senza.TestoDati[kForoBaseTraveBordoSin] = "0";
    senza.TestoDati[kForoAltezzaTraveBordoSin] = "0";
    AcquisisciParametriForo(senza);
    EXPECT_TRUE(verifica(senza).ok) << (mostrati.empty() ? "" : mostrati[0]);
    // A negative cover is refused whatever the answers, and without the question of a cover
    // below 2 (it was asked first, and its OK only led to the refusal).
    DatiForo d = ForoEsempio();
    d.TestoDati[kForoCopriferro] = "-1";
    AcquisisciParametriForo(d);
    for (bool ok : {false, true}) {
        const EsitoVerificaForo e = verifica(d, ok);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(mostrati, std::vector<std::string>{"Copriferro=-1: Valore non ammesso.\nValore minimo: 0"});
        EXPECT_EQ(e.messaggio, "Copriferro=-1: Valore non ammesso.\nValore minimo: 0");
    }
    // Beyond any measure: sizes above 100 m, loads above 100 000 kg/m², typed or from a file.
    const struct {
        int casella;
        const char* testo;
        std::string messaggio;
    } oltre[] = {
        {14, "1000000000000", "Altezza solaio=1000000000000: Valore non ammesso.\nValore massimo: 10000"},
        {12, "10001", "Luce netta in direzione X=10001: Valore non ammesso.\nValore massimo: 10000"},
        {28, "1000000000", "Carico accidentale=1000000000: Valore non ammesso.\nValore massimo: 100000"},
        {28, "1000000000000", "Carico accidentale=1000000000000: Valore non ammesso.\nValore massimo: 100000"},
        {27, "1000000000", "Carico permanente strutturale=1000000000: Valore non ammesso.\nValore massimo: 100000"},
        {35, "1000000000000",
         "Carico permanente non strutturale=1000000000000: Valore non ammesso.\nValore massimo: 100000"},
    };
    for (const auto& c : oltre) {
        SCOPED_TRACE(c.testo);
        DatiForo x = ForoEsempio();
        x.TestoDati[c.casella] = c.testo;
        AcquisisciParametriForo(x);
        const EsitoVerificaForo r = verifica(x);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.messaggio, c.messaggio);
        EXPECT_EQ(r.casella, c.casella);
    }
    // At the bounds themselves the check passes.
    DatiForo limite = ForoEsempio();
    limite.TestoDati[kForoCaricoAccidentale] = "100000";
    limite.TestoDati[kForoLuceForoX] = "1";
    AcquisisciParametriForo(limite);
    EXPECT_TRUE(verifica(limite).ok) << (mostrati.empty() ? "" : mostrati[0]);
}

// Steel rim beams whose class, or whose one profile for all four, is not selected (a code naming
// no entry of the list) are not run on a value the window does not show.
TEST_F(VerificaForo, SteelWithoutItsListChoiceStops) {
    DatiForo d = ForoEsempio();
    d.MaterialeCA = 0, d.MaterialeAcciaio = 1, d.TensioneSnervamento = 235;
    d.ClasseFe = -1;
    EsitoVerificaForo e = verifica(d);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, "Selezionare la classe dell'acciaio dei profilati dall'elenco.");
    EXPECT_EQ(e.scheda, kSchedaForoForo);
    d.ClasseFe = 1;
    EXPECT_TRUE(verifica(d).ok) << "no profile needed while each beam takes the first adequate one";
    d.Profilo = 1;
    e = verifica(d);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, "Selezionare il profilo delle travi di cerchiatura dall'elenco.");
    d.ProfiloScelto = 67;
    EXPECT_TRUE(verifica(d).ok);
    // Concrete rim beams do not read the steel lists.
    d.MaterialeCA = 1, d.MaterialeAcciaio = 0, d.ClasseFe = d.ProfiloScelto = -1;
    EXPECT_TRUE(verifica(d).ok);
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
