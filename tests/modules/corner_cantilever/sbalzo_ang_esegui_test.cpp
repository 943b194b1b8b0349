// The run of the corner cantilever window, headless as a user runs it: a good run by either
// method lays the bars out, opens the reinforcement command and leaves the record, the boxes and
// the working materials as typed; a run refused or failed says why, keeps no result and leaves
// the toolbar as it was.
#include <gtest/gtest.h>

#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "platform/ui/bars.h"
#include "runtime/text.h"
#include "tests/modules/corner_cantilever/sbalzo_ang_prova.h"

namespace dunor {
namespace {

using testing::FinestraSbalzoAng;

struct StatoPulsanti {
    int valore[4];
    bool abilitato[4];
    bool operator==(const StatoPulsanti&) const = default;
};

StatoPulsanti Pulsanti() {
    StatoPulsanti s{};
    for (int i = 0; i < 4; ++i) {
        platform::ToolbarButton* b = PulsanteBarraStrum(28 + i);
        s.valore[i] = b ? static_cast<int>(b->Value()) : -1;
        s.abilitato[i] = b && b->Enabled();
    }
    return s;
}

std::string Tipo(int i) { return rt::trim(Armature.Ferri.TipoFerro(i).str()); }

TEST_F(FinestraSbalzoAng, CalcoloPerEntrambiIMetodi) {
    apri();
    for (bool sl : {false, true}) {
        SCOPED_TRACE(sl ? "S.L." : "T.A.");
        if (sl) {
            dunor().OpzSL.click();
            scheda(2);
            w().chkFavorev_g.click();
            w().chkFavorev_q.click();
        }
        const DatiSbalzoAng prima = w().dati();
        const double sigma_c = Materiali.SigmaCAmm, sigma_fe = Materiali.SigmaFeAmm;
        const std::size_t n = messaggi().size();
        w().Esegui();
        EXPECT_EQ(messaggi().size(), n);
        const RisultatiSbalzoAng& r = w().Risultati();
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        EXPECT_EQ(r.StatiLimite, sl);
        EXPECT_TRUE(w().Calcolo.Corrente());
        // Favourable G and Q by limit states: 1.0 G1, 0.8 G2, 0 Q.
        if (sl) {
            EXPECT_DOUBLE_EQ(r.CaricoQCalcolo, 0);
            EXPECT_DOUBLE_EQ(r.CaricoG1Calcolo, prima.CaricoPermStrutturale);
            EXPECT_DOUBLE_EQ(r.CaricoG2Calcolo, 0.8 * prima.CaricoPermNonStrutturale);
        } else {
            EXPECT_DOUBLE_EQ(r.CaricoTotaleCalcolo,
                             prima.CaricoPermStrutturale + prima.CaricoPermNonStrutturale + prima.CaricoAccidentale);
        }
        // The record, the boxes and the working stresses stay as typed: the design values live in
        // the results.
        EXPECT_EQ(w().dati(), prima);
        EXPECT_EQ(box(kSaCaricoAccidentale), "400");
        EXPECT_EQ(Materiali.SigmaCAmm, sigma_c);
        EXPECT_EQ(Materiali.SigmaFeAmm, sigma_fe);
        // The bars of the run in the shared tables.
        const int NS = r.NumFerriSupTrave, NI = r.NumFerriInfTrave;
        ASSERT_EQ(Armature.NumFerri, NS + NI + 5);
        EXPECT_EQ(Armature.NumStaffe, 1);
        EXPECT_EQ(Tipo(1), "dir_sup");
        EXPECT_EQ(Tipo(NS + 1), "dir_inf");
        EXPECT_EQ(Tipo(NS + NI + 5), "mol_sin");
        EXPECT_EQ(Armature.Ferri.Diametro(NS + NI + 1), r.DiametroFerriSbalzo);
        // The reinforcement command on with its button down; the report's and drawings' off.
        ASSERT_NE(PulsanteBarraStrum(29), nullptr);
        EXPECT_EQ(PulsanteBarraStrum(29)->Value(), platform::tbrPressed);
        EXPECT_TRUE(PulsanteBarraStrum(29)->Enabled());
        EXPECT_FALSE(PulsanteBarraStrum(30)->Enabled());
        EXPECT_FALSE(PulsanteBarraStrum(31)->Enabled());
        EXPECT_TRUE(dunor().control<platform::Menu>("MNU_Vista_Arm").Checked());
    }
    // A save after the limit-state run writes the loads as typed.
    ASSERT_TRUE(salva("sl.sba"));
    const auto file = righe(lavori() / "sl.sba");
    EXPECT_EQ(file[7 + kSaCaricoAccidentale], "400");
}

TEST_F(FinestraSbalzoAng, CalcoloRifiutatoOFallito) {
    apri();
    w().Esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    struct Caso {
        int casella;
        std::string testo;
        std::string messaggio;
        bool casella_a_fuoco;
    };
    for (const Caso& c : {Caso{kSaAltezzaSbalzo, "5", "L'altezza dello sbalzo deve superare il doppio del copriferro.", true},
                          Caso{kSaInterasseTravetti, "0", "L'interasse dei travetti deve essere maggiore di zero.", true},
                          Caso{kSaCaricoAccidentale, "1000000",
                               "Sezione dello sbalzo d'angolo insufficiente: aumentare l'altezza o il lato del pilastro.",
                               false}}) {
        SCOPED_TRACE(c.messaggio);
        const std::string prima = box(c.casella);
        scrivi(c.casella, c.testo);
        const StatoPulsanti pulsanti = Pulsanti();
        w().Esegui();
        ASSERT_FALSE(messaggi().empty());
        EXPECT_EQ(messaggi().back(), c.messaggio);
        EXPECT_EQ(ui.messages().back().title, w().Caption());
        EXPECT_FALSE(w().Risultati().Riuscito);
        EXPECT_FALSE(w().Calcolo.CalcoloEseguito());
        EXPECT_EQ(Armature.NumFerri, 0);
        EXPECT_EQ(Armature.NumStaffe, 0);
        EXPECT_EQ(Pulsanti(), pulsanti);
        if (c.casella_a_fuoco) {
            EXPECT_EQ(a_fuoco(), c.casella);
            EXPECT_EQ(w().SSTab1.Tab(), SchedaCasellaSbalzoAng(c.casella));
        }
        scrivi(c.casella, prima);
        // The same input runs again.
        w().Esegui();
        ASSERT_TRUE(w().Risultati().Riuscito);
        EXPECT_GT(Armature.NumFerri, 0);
    }
    // No load at all (typed: the automatic loads off).
    dunor().Op_Carichi1.click();
    for (int i : {kSaCaricoPermStrutturale, kSaCaricoAccidentale, kSaCaricoPermNonStrutturale}) scrivi(i, "0");
    w().Esegui();
    EXPECT_EQ(messaggi().back(), "Non è stato individuato alcun carico utile.");
    EXPECT_FALSE(w().Risultati().Riuscito);
}

}  // namespace
}  // namespace dunor
