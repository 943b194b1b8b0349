// The checks before a run: every refusal and question in its order with its text, kind and
// focus, the values that would break the run, and the empty boxes.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "modules/stair_knee_beam/analysis/scalag_validazione.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

// A sound stair, typed as its boxes hold it: the defaults of the program.
DatiScalaG scala(std::initializer_list<std::pair<int, const char*>> modifiche = {}) {
    DatiScalaG d;
    const char* testi[kNumCampiScalaG] = {
        "300", "97,5", "6", "18,28", "20,1", "2600", "141,10", "300", "120", "120", "0", "0", "120", "20", "30", "30",
        "170", "16", "10", "17,00", "30,00", "3", "20,00", "-24,32", "4", "40", "10,00", "50,00", "30", "50", "30",
        "40", "30", "40", "672,3", "500,0", "400", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "375", "1025",
        "520", "1238", "480", "1025", "520", "2,98", "11,94", "4500", "3913,04", "15", "0", "0,0", "0,0", "0", "0",
        "0"};
    for (int i = 0; i < kNumCampiScalaG; ++i) d.TXT_Dati[static_cast<std::size_t>(i)] = testi[i];
    for (const auto& [i, t] : modifiche) d.TXT_Dati[static_cast<std::size_t>(i)] = t;
    LeggiDatiMaschera(d);
    return d;
}

struct Mostrato {
    std::string testo;
    TipoMessaggioScalaG tipo;
};

class VerificaScalaG : public ::testing::Test {
protected:
    void SetUp() override { rt::set_decimal_separator(','); }
    void TearDown() override { rt::set_decimal_separator('.'); }
    EsitoVerificaScalaG verifica(const DatiScalaG& d, std::deque<bool> risposte = {}) {
        mostrati.clear();
        return VerificaDatiScalaG(d, [&](const std::string& t, TipoMessaggioScalaG k) {
            mostrati.push_back({t, k});
            if (k == TipoMessaggioScalaG::Rifiuto || risposte.empty()) return false;
            const bool r = risposte.front();
            risposte.pop_front();
            return r;
        });
    }
    std::vector<Mostrato> mostrati;
};

TEST_F(VerificaScalaG, UnaScalaSanaPassa) {
    EXPECT_TRUE(verifica(scala()).ok);
    EXPECT_TRUE(mostrati.empty());
}

// The refusals, each alone in a sound stair: its text, its box and the tab of the box.
TEST_F(VerificaScalaG, Rifiuti) {
    DatiScalaG con_solaio = scala({{kSgLuceSolaioOrtogonale, "0"}, {kSgCaricoPermSolaioOrtogonale, "520"}});
    con_solaio.AzioniSolaioAdiacente = 1;
    DatiScalaG senza_carico = scala({{kSgLuceSolaioOrtogonale, "450"}, {kSgCaricoPermSolaioOrtogonale, "0"}});
    senza_carico.AzioniSolaioAdiacente = 1;
    struct Caso {
        DatiScalaG d;
        const char* testo;
        int casella;
        int scheda;
    };
    const Caso casi[] = {
        {scala({{kSgCopriferro, "1,5"}}), "Copriferro=1,5: Valore non ammesso.\r\nValore minimo: 2", 21, 1},
        {scala({{kSgCoeffOmog, "0"}}), "Coeff. omogen.=0: Valore non ammesso.\r\nValore consigliato: 15", 58, 0},
        {scala({{kSgAltezzaPianerottolo, "7"}}), "Altezza solaio=7: Valore non ammesso.\r\nValore minimo: 8", 22, 1},
        {scala({{kSgLuceRampa, "-5"}}), "Luce Rampa = -5\r\nValore negativo non ammesso.", 7, 1},
        {scala({{kSgLuceSbalzoDx, "-1"}}), "Luce sbalzo destro = -1\r\nValore negativo non ammesso.", 11, 1},
        {scala({{kSgLarghezzaTrombino, "-2"}}), "Larghezza Tromba = -2\r\nValore negativo non ammesso.", 13, 1},
        {scala({{kSgLarghezzaPilastroDx, "-30"}, {kSgBaseTraveTestataDx, "90"}}),
         "Larghezza appoggio destro = -30\r\nValore negativo non ammesso.", 15, 1},
        {scala({{kSgDislivelloPianerottoli, "0"}}), "Dislivello nullo.\r\nValore non ammesso.", 16, 1},
        {scala({{kSgNumGradini, "1"}}), "Calcolo non eseguibile.\r\nAumentare il numero dei gradini.", 18, 1},
        {scala({{kSgAscissaF1, "541"}}), "Ascissa Forza 1 esterna alle dimensioni della scala.\r\n", 38, 2},
        {scala({{kSgAscissaM2, "-0,5"}}), "Ascissa Momento 2 esterna alle dimensioni della scala.\r\n", 44, 2},
        {con_solaio, "Luce solaio ortogonale alla scala = 0\r\nValore non ammesso.", 45, 2},
        {senza_carico, "Carico fisso solaio ortogonale alla scala = 0\r\nValore non ammesso.", 46, 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const EsitoVerificaScalaG e = verifica(c.d);
        EXPECT_FALSE(e.ok);
        ASSERT_EQ(mostrati.size(), 1u);
        EXPECT_EQ(mostrati[0].testo, c.testo);
        EXPECT_EQ(mostrati[0].tipo, TipoMessaggioScalaG::Rifiuto);
        EXPECT_EQ(e.casella, c.casella);
        EXPECT_EQ(e.scheda, c.scheda);
    }
}

// Fault pinned: a flight of length 0 (α = π/2, the flight's G1 about 6.5e18 kg/m²), a knee beam
// 30 × 6 with cover 3 (a torsion tube of area 0) and a cantilever on a column of width 0 passed
// every check. Each is refused on its box of the "Geometria" tab.
TEST_F(VerificaScalaG, ValoriCheRomperebberoIlCalcoloRifiutati) {
    struct Caso {
        DatiScalaG d;
        const char* testo;
        int casella;
    };
    const Caso casi[] = {
        {scala({{kSgLuceRampa, "0"}}), "Luce Rampa = 0\r\nValore non ammesso.", 7},
        {scala({{kSgAltezzaTraveGinocchio, "6"}}), "Sezione trave a ginocchio troppo piccola per il copriferro.", 29},
        {scala({{kSgBaseTraveGinocchio, "6"}}), "Sezione trave a ginocchio troppo piccola per il copriferro.", 28},
        {scala({{kSgBaseTraveTestataSx, "5"}}), "Sezione trave di testata sinistra troppo piccola per il copriferro.", 32},
        {scala({{kSgAltezzaTraveTestataDx, "6"}}), "Sezione trave di testata destra troppo piccola per il copriferro.", 31},
        {scala({{kSgLarghezzaPilastroSx, "0"}, {kSgLuceSbalzoSx, "50"}}), "Larghezza appoggio sinistro = 0\r\nValore non ammesso.", 14},
        {scala({{kSgLarghezzaPilastroDx, "0"}, {kSgLuceSbalzoDx, "50"}}), "Larghezza appoggio destro = 0\r\nValore non ammesso.", 15},
        // A step 3 + 2.49 − 3 = 2.49 deep under a cover of 3 (Δ 40 in 16 risers of 2.5).
        {scala({{kSgSpessoreSolettaRampa, "3"}, {kSgDislivelloPianerottoli, "40"}, {kSgNumGradini, "16"},
                {kSgAlzataGradino, "2,5"}}),
         "Sezione del gradino troppo piccola per il copriferro.", 17},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const EsitoVerificaScalaG e = verifica(c.d);
        EXPECT_FALSE(e.ok);
        ASSERT_EQ(mostrati.size(), 1u);
        EXPECT_EQ(mostrati[0].testo, c.testo);
        EXPECT_EQ(e.casella, c.casella);
        EXPECT_EQ(e.scheda, 1);
    }
    // Fault pinned: a lightened landing whose topping is thicker than the landing (30 in 20) or
    // whose joists are wider than their spacing (60 at 50) went to the run, with ribs or blocks
    // of negative size weighing less than nothing (G1 116.4 kg/m² for both at a depth of 8).
    const auto alleggerito = [](std::initializer_list<std::pair<int, const char*>> m) {
        DatiScalaG d = scala(m);
        d.SolaioAlleggerito = 1;
        return d;
    };
    const Caso solaio[] = {
        {alleggerito({{kSgSpessoreSoletta, "30"}}),
         "Spessore soletta pianerottoli (30 cm) superiore all'altezza del solaio (20 cm). Valore non ammesso.", 24},
        {alleggerito({{kSgLarghezzaTravetto, "60"}}),
         "Larghezza travetto (60 cm) superiore all'interasse (50 cm). Valore non ammesso.", 26},
    };
    for (const Caso& c : solaio) {
        SCOPED_TRACE(c.testo);
        const EsitoVerificaScalaG e = verifica(c.d, {true, true, true, true, true, true});
        EXPECT_FALSE(e.ok);
        ASSERT_FALSE(mostrati.empty());
        EXPECT_EQ(mostrati.back().testo, c.testo);
        EXPECT_EQ(mostrati.back().tipo, TipoMessaggioScalaG::Rifiuto);
        EXPECT_EQ(e.casella, c.casella);
    }
    // A topping as thick as the landing and a joist as wide as its spacing (no blocks) pass.
    EXPECT_TRUE(verifica(alleggerito({{kSgSpessoreSoletta, "20"}, {kSgLarghezzaTravetto, "50"}}),
                         {true, true, true, true, true, true})
                    .ok);
    // A column of width 0 without a cantilever and a beam just deeper than twice the cover pass;
    // a flight without slab is refused on its box, even where the risers would give the step a
    // depth.
    EXPECT_TRUE(verifica(scala({{kSgLarghezzaPilastroSx, "0"}, {kSgAltezzaTraveGinocchio, "6,5"}})).ok);
    const EsitoVerificaScalaG senza_soletta = verifica(scala({{kSgSpessoreSolettaRampa, "0"}}));
    EXPECT_FALSE(senza_soletta.ok);
    EXPECT_EQ(senza_soletta.casella, kSgSpessoreSolettaRampa);
}

// The questions: No (or Cancel) stops on the box, Yes (or OK) goes on; the cases that ask
// nothing.
TEST_F(VerificaScalaG, Domande) {
    // (240 + 20 + 30) / 30 = 9.67: a depth of 10 passes, 9 asks with OK and Cancel.
    EXPECT_TRUE(verifica(scala({{kSgAltezzaPianerottolo, "10"}})).ok);
    EXPECT_TRUE(mostrati.empty());
    for (bool risposta : {false, true}) {
        const EsitoVerificaScalaG e = verifica(scala({{kSgAltezzaPianerottolo, "9"}}), {risposta});
        ASSERT_EQ(mostrati.size(), 1u);
        EXPECT_EQ(mostrati[0].tipo, TipoMessaggioScalaG::OkAnnulla);
        EXPECT_EQ(mostrati[0].testo, "Altezza del pianerottolo < di 1/30 della luce \r\n'Annulla' per rettificare il "
                                     "valore dell'altezza;\r\n'OK' per proseguire.");
        EXPECT_EQ(e.ok, risposta);
        EXPECT_EQ(e.casella, risposta ? -1 : 22);
    }
    // A lightened landing with a topping of 3: "Procedere comunque?"; then a spacing of 50 is
    // more than 15 × 3.
    DatiScalaG alleggerito = scala({{kSgSpessoreSoletta, "3"}});
    alleggerito.SolaioAlleggerito = 1;
    EsitoVerificaScalaG e = verifica(alleggerito, {false});
    ASSERT_EQ(mostrati.size(), 1u);
    EXPECT_EQ(mostrati[0].testo, "Spessore soletta pianerottoli = 3 cm. Valore non ammesso.\r\nProcedere comunque?");
    EXPECT_EQ(mostrati[0].tipo, TipoMessaggioScalaG::SiNo);
    EXPECT_EQ(e.casella, 24);
    e = verifica(alleggerito, {true, false});
    ASSERT_EQ(mostrati.size(), 2u);
    EXPECT_EQ(mostrati[1].testo,
              "Interasse (50 cm) superiore a 15 volte lo spessore soletta. Valore non ammesso.\r\nProcedere comunque?");
    EXPECT_EQ(e.casella, 27);
    EXPECT_TRUE(verifica(alleggerito, {true, true}).ok);
    // A question is never asked of a stair the checks refuse: a shallow landing with a negative
    // flight, or a lightened one with a thin topping and an abscissa off the stair, is told its
    // refusal alone (the question came first, and its OK or Sì only led to the refusal).
    DatiScalaG bassa = scala({{kSgAltezzaPianerottolo, "9"}, {kSgLuceRampa, "-10"}});
    DatiScalaG sottile = scala({{kSgSpessoreSoletta, "3"}, {kSgAscissaF1, "5000"}});
    sottile.SolaioAlleggerito = 1;
    for (const DatiScalaG* r : {&bassa, &sottile}) {
        EXPECT_FALSE(verifica(*r, {true, true, true}).ok);
        ASSERT_EQ(mostrati.size(), 1u);
        EXPECT_EQ(mostrati[0].tipo, TipoMessaggioScalaG::Rifiuto) << mostrati[0].testo;
    }
    // A solid landing asks nothing of its joists; two steps, the abscissae at both ends and a
    // variable load of 0 on the adjacent floor pass.
    DatiScalaG d = scala({{kSgInterasseTravetti, "100"}, {kSgNumGradini, "2"}, {kSgAscissaF1, "540"},
                          {kSgAscissaF2, "0"}, {kSgLuceSolaioOrtogonale, "450"},
                          {kSgCaricoPermSolaioOrtogonale, "520"}, {kSgCaricoVarSolaioOrtogonale, "0"}});
    d.AzioniSolaioAdiacente = 1;
    EXPECT_TRUE(verifica(d).ok);
    EXPECT_TRUE(mostrati.empty());
}

TEST_F(VerificaScalaG, CampiVuoti) {
    const EsitoVerificaScalaG e = ControllaCampiVuotiScalaG(scala({{kSgLuceRampa, ""}}));
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.casella, 7);
    EXPECT_EQ(e.scheda, 1);
    // Box 33 and the load boxes are not examined; the joists only for a lightened landing.
    EXPECT_TRUE(ControllaCampiVuotiScalaG(scala({{33, ""}, {34, ""}, {kSgSpessoreSoletta, ""}})).ok);
    DatiScalaG d = scala({{kSgSpessoreSoletta, ""}});
    d.SolaioAlleggerito = 1;
    EXPECT_EQ(ControllaCampiVuotiScalaG(d).casella, kSgSpessoreSoletta);
}

}  // namespace
}  // namespace dunor
