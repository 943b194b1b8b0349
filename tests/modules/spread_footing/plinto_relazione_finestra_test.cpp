// "Aggiorna Calcoli" of the footing as a user drives it, headless: the run, a bar edited, the
// re-check and its report by either method, "Mostra Relazione", a failing check, a "\Doc" the
// report cannot be saved in.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_percorsi.h"
#include "common/plinto/reinforcement/aggiorna_valori_plinto.h"
#include "platform/ui/bars.h"
#include "runtime/text.h"
#include "tests/modules/spread_footing/plinto_prova.h"

namespace dunor {
namespace {

using testing::FinestraPlinto;

std::string Leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class RelazionePlintoFinestra : public FinestraPlinto {
protected:
    void esegui() { dunor().BarraStrum.click_button(27); }
    void segna() { segno_ = ui.messages().size(); }
    std::vector<std::string> messaggi() const {
        std::vector<std::string> v;
        for (auto i = ui.messages().begin() + static_cast<std::ptrdiff_t>(segno_); i != ui.messages().end(); ++i)
            v.push_back(i->text);
        return v;
    }
    bool abilitato(int b) {
        const platform::ToolbarButton* p = PulsanteBarraStrum(b);
        return p && p->Enabled();
    }
    // Two more bars in the first X bending record; its area [cm²].
    double due_ferri_in_piu() {
        for (int i = 1; i <= w().Pagina.Ferri().NumFerriDirX; ++i) {
            if (rt::trim(Armature.Ferri.TipoFerro(i).str()) != "dir_inf") continue;
            Armature.Ferri.NumFerriGruppo(i) += 2;
            AggiornaValoriPlinto(Armature, "dir_inf", i);
            const int d = Armature.Ferri.Diametro(i);
            return 2 * std::numbers::pi * d * d / 400;
        }
        return 0;
    }
    std::size_t segno_ = 0;
};

// Limit states: the edited bar reaches the checks and the report; a second press writes the same
// report; the input is as typed; "Mostra Relazione" shows the saved file. Then allowable stresses.
TEST_F(RelazionePlintoFinestra, AggiornaCalcoliEMostraRelazione) {
    apri();
    // A variable load ticked "Favorevole": factor 0 in the run, as typed in the report's
    // characteristic list.
    scrivi(kPlForzaVertQ, "20000", 3);
    w().chkFav[kFavFv_q].click();
    ASSERT_EQ(w().dati().Favorevole[kFavFv_q], 1);
    ASSERT_TRUE(salva("relazione.pls"));
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    ASSERT_TRUE(w().risultati().Progetto.Riuscito) << w().risultati().Progetto.Messaggio;
    ASSERT_EQ(w().risultati().Calcolo.FvD.Q, 0);
    EXPECT_FALSE(abilitato(30));
    const DatiPlinto prima = w().dati();
    const std::string g1 = box(kPlForzaVertG1);
    const double area = due_ferri_in_piu();
    ASSERT_GT(area, 0);

    segna();
    // "Aggiorna Calcoli" as the user presses it: button 28 of the reinforcement toolbar.
    w().Pagina.BarraArmature.click_button(28);
    const RiverificaPlinto& e = w().riverifica();
    ASSERT_TRUE(e.Riuscito) << e.Messaggio;
    EXPECT_NEAR(e.Somme.X.AreaFerri - w().risultati().Progetto.AreaFerriX, area, 1e-3);
    EXPECT_GT(e.Risultati.Verifiche.MomentoUltimoX, w().risultati().Verifiche.MomentoUltimoX);
    EXPECT_EQ(Percorsi.FileRelazione, "relazione.rtf");
    const std::filesystem::path rtf = lavori() / "Doc" / "relazione.rtf";
    ASSERT_TRUE(std::filesystem::exists(rtf));
    EXPECT_TRUE(abilitato(30));
    EXPECT_TRUE(abilitato(31));
    // The re-check prepares the construction sheet of the bars it checked.
    EXPECT_TRUE(w().Comandi.TavolaPronta);
    const std::string uno = Leggi(rtf);
    EXPECT_NE(uno.find("Elaborazioni eseguite secondo le norme italiane"), std::string::npos);
    EXPECT_NE(w().RTBox.Text().find("Forza verticale variabile (Qk1)\t[t] 20"), std::string::npos);
    // The plan picture of the run is in the report, not its placeholder.
    EXPECT_EQ(w().RTBox.Text().find("[Immagine non disponibile"), std::string::npos);

    w().AggiornaCalcoli();
    EXPECT_EQ(Leggi(rtf), uno);
    // Bars edited after the re-check: the sheet is not shown as theirs until the next re-check.
    due_ferri_in_piu();
    segna();
    w().Invia("Disegno");
    ASSERT_EQ(messaggi().size(), 1u);
    EXPECT_EQ(messaggi()[0], kTavolaPlintoSuperata);
    w().AggiornaCalcoli();
    EXPECT_TRUE(w().Comandi.TavolaPronta);
    segna();
    w().Invia("Disegno");
    EXPECT_TRUE(messaggi().empty()) << "the sheet of the bars now checked stands";
    const std::string dopo = Leggi(rtf);
    EXPECT_NE(dopo, uno);
    // A re-check changes no input: the record and the boxes are as typed.
    EXPECT_EQ(w().dati(), prima);
    EXPECT_EQ(box(kPlForzaVertG1), g1);
    EXPECT_EQ(box(kPlForzaVertQ), "20000");

    w().RTBox.SetText("");
    dunor().BarraStrum.click_button(30);
    EXPECT_TRUE(w().RTBox.Visible());
    EXPECT_NE(w().RTBox.Text().find("RELAZIONE DI CALCOLO"), std::string::npos);
    EXPECT_NE(w().RTBox.Text().find("Valori di calcolo per SLU"), std::string::npos);

    ai_dati();
    dunor().OpzTA.click();
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito);
    EXPECT_FALSE(w().riverifica().Riuscito);  // a new run: no re-check stands
    EXPECT_FALSE(w().Comandi.TavolaPronta);   // nor its sheet
    w().AggiornaCalcoli();
    ASSERT_TRUE(w().riverifica().Riuscito);
    EXPECT_NE(Leggi(rtf).find("Metodo di verifica: Tensioni Ammissibili"), std::string::npos);
}

// A check that fails (the soil under a large moment): the warning once, the report saved. A
// "\Doc" that cannot be written: its message, no report button, no current report.
TEST_F(RelazionePlintoFinestra, VerificaFallitaECartellaDiSolaLettura) {
    apri();
    scrivi(kPlForzaVertG1, "120000", 3);
    scrivi(kPlMomentoYG1, "50000", 3);
    ASSERT_TRUE(salva("pesante.pls"));
    esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    ASSERT_FALSE(w().risultati().VerificaSL);
    segna();
    w().AggiornaCalcoli();
    const auto m = messaggi();
    EXPECT_EQ(std::count(m.begin(), m.end(), "Una o pi\xC3\xB9 verifiche non sono soddisfatte!"), 1);
    EXPECT_TRUE(abilitato(30));

    // "\Doc" a file, not a folder: nothing can be saved in it, whoever runs the program.
    std::filesystem::remove_all(lavori() / "Doc");
    std::ofstream(lavori() / "Doc") << "x";
    segna();
    w().AggiornaCalcoli();
    EXPECT_FALSE(messaggi().empty());
    EXPECT_FALSE(abilitato(30));
    EXPECT_FALSE(abilitato(31));
    EXPECT_TRUE(Percorsi.FileRelazione.empty());
}

}  // namespace
}  // namespace dunor
