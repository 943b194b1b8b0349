#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/continuous_beam/analysis/trave_con_validazione.h"
#include "runtime/numbers.h"
#include "tests/modules/continuous_beam/trave_prova.h"

namespace dunor {
namespace {

using testing::TraveCompleta;
using testing::TraveSemplice;

// The questions VerificaDati asked, and the answers given in turn (true = OK).
struct Domande {
    std::vector<std::string> testi;
    std::vector<bool> risposte;
    DomandaVerifica funzione() {
        return [this](const std::string& t, bool) {
            const bool r = testi.size() < risposte.size() ? risposte[testi.size()] : true;
            testi.push_back(t);
            return r;
        };
    }
};

class Verifiche : public ::testing::Test {
protected:
    void SetUp() override { rt::set_decimal_separator(','); }
    void TearDown() override { rt::set_decimal_separator('.'); }
};

TEST_F(Verifiche, AGoodBeamPassesBoth) {
    const DatiTrave d = TraveCompleta();
    EXPECT_TRUE(VerificaBaseValori(d, true).ok);
    Domande q;
    EXPECT_TRUE(VerificaDati(d, q.funzione()).ok);
    EXPECT_TRUE(q.testi.empty());
}

// A cover of 1.5 and a homogenisation coefficient of 0 both speak, and the run ends there: the
// 1/30 question, whose OK would go on, is not asked of data the run refuses (it was, and its OK
// did nothing). A refusal later in the checks (an undefined force) keeps it unasked too.
TEST_F(Verifiche, NoSlendernessQuestionAfterARefusal) {
    const struct {
        const char* nome;
        void (*cambia)(DatiTrave&);
        std::vector<std::string> testi;
        int casella;
    } casi[] = {
        {"cover and coefficient",
         [](DatiTrave& d) {
             d.Copriferro = 1.5;
             d.CoeffOmog = 0;
         },
         {"Copriferro=1,5: Valore non ammesso.\r\nValore minimo: 2",
          "Coeff. omogen.=0: Valore non ammesso.\r\nValore consigliato: 15"},
         13},
        {"a force of 0",
         [](DatiTrave& d) {
             d.NumForzeConc[1] = 1;
             DimensionaCarichi(d);
             d.ForzaDistanza[1][1] = 100;
         },
         {"Forza Concentrata non definita.\r\n"},
         -1},
    };
    for (const auto& c : casi) {
        DatiTrave d = TraveSemplice(2, 1800);  // 50 cm deep on 18 m: below 1/30
        c.cambia(d);
        Domande q;
        q.risposte = {true, true, true, true};
        const EsitoVerifica e = VerificaDati(d, q.funzione());
        EXPECT_FALSE(e.ok) << c.nome;
        EXPECT_EQ(q.testi, c.testi) << c.nome;
        EXPECT_EQ(e.casella, c.casella) << c.nome;
    }
}

TEST_F(Verifiche, TheSlendernessWarningAsksForEverySpanAndCancelStops) {
    DatiTrave d = TraveSemplice(2, 1800);
    Domande ok;
    EXPECT_TRUE(VerificaDati(d, ok.funzione()).ok);
    EXPECT_EQ(ok.testi.size(), 2u);
    Domande annulla;
    annulla.risposte = {false};
    EXPECT_FALSE(VerificaDati(d, annulla.funzione()).ok);
    EXPECT_EQ(annulla.testi.size(), 1u);
}

TEST_F(Verifiche, LoadsOnlyOnACantileverLeaveTheSpansUnloaded) {
    DatiTrave d = TraveSemplice(1);
    d.CaricoG1[1] = 0;
    d.LuceCampata[0] = 100;
    d.CaricoG1[0] = 200;
    d.NumForzeConc[0] = 1;
    DimensionaCarichi(d);
    d.ForzaConc[0][1] = 1000;
    d.ForzaDistanza[0][1] = 100;
    Domande q;
    EXPECT_FALSE(VerificaDati(d, q.funzione()).ok);
    ASSERT_EQ(q.testi.size(), 1u);
    EXPECT_EQ(q.testi[0], "Campate tutte scariche.\r\nInserire almeno un tipo di carico.");
}

struct CasoBase {
    const char* nome;
    void (*prepara)(DatiTrave&);
    const char* messaggio;
    int scheda;
};

class VerificaBase : public Verifiche, public ::testing::WithParamInterface<CasoBase> {};

TEST_P(VerificaBase, FindsTheFirstMissingValue) {
    DatiTrave d = TraveCompleta();
    GetParam().prepara(d);
    const EsitoVerifica e = VerificaBaseValori(d, true);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, GetParam().messaggio);
    EXPECT_EQ(e.scheda, GetParam().scheda);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, VerificaBase,
    ::testing::Values(
        CasoBase{"sbalzo_senza_sezione", [](DatiTrave& d) { d.AltezzaTotale[0] = 0; },
                 "Sezione sbalzo sinistro non definita.", 1},
        CasoBase{"luce_mancante", [](DatiTrave& d) { d.LuceCampata[2] = 0; }, "Luce campata 2 non definita.", 1},
        CasoBase{"base_mancante", [](DatiTrave& d) { d.BaseMaggiore[1] = 0; }, "Base campata 1 non definita.", 1},
        // 60.3 on 60.5: the length counts as 60 (halves to even).
        CasoBase{"ampiezza_oltre_la_luce_arrotondata",
                 [](DatiTrave& d) {
                     d.LuceCampata[1] = 60.5;
                     d.CarDistrAmpiezza[1][1] = 60.3;
                 },
                 "Estensione del carico distribuito maggiore della luce.", 4},
        CasoBase{"ampiezza_nulla", [](DatiTrave& d) { d.CarDistrAmpiezza[1][2] = 0; },
                 "Estensione del carico distribuito non definita.", 4},
        // A pasted distance with an extent that fits alone: the load would end on the next span.
        CasoBase{"carico_oltre_la_fine",
                 [](DatiTrave& d) {
                     d.CarDistrDistanza[1][2] = 400;
                     d.CarDistrAmpiezza[1][2] = 250;
                 },
                 "Il carico distribuito n. 2 sulla campata 1 termina oltre la fine della campata (luce 500 cm).", 4},
        CasoBase{"forza_oltre_la_campata", [](DatiTrave& d) { d.ForzaDistanza[2][1] = 600; },
                 "La forza concentrata n. 1 sulla campata 2 è oltre la fine della campata (luce 500 cm).", 5},
        CasoBase{"forza_oltre_lo_sbalzo", [](DatiTrave& d) { d.ForzaDistanza[3][1] = 120.5; },
                 "La forza concentrata n. 1 sullo sbalzo destro è oltre la fine della campata (luce 120 cm).", 5},
        CasoBase{"coppia_a_distanza_negativa", [](DatiTrave& d) { d.CoppiaDistanza[2][1] = -1; },
                 "La coppia n. 1 sulla campata 2 è oltre la fine della campata (luce 500 cm).", 6}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Verifiche, AnEmptyBoxGivesTheFocusToIt) {
    DatiTrave d = TraveSemplice();
    d.TestoDati[5] = "";
    const EsitoVerifica e = VerificaBaseValori(d, true);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.casella, 5);
    EXPECT_EQ(e.messaggio, "");
    EXPECT_TRUE(e.valore_nullo);
}

}  // namespace
}  // namespace dunor
