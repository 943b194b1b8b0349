// Button 27 of the reinforcement toolbar as a user meets it: a three-span slab with both
// cantilevers run by each method, a bar moved, the re-check, the drawing and the report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/finestra_tavola.h"
#include "common/report/cornice_relazione.h"
#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "platform/draw/surface.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "modules/floor_slab/window/solaio_aggiorna_calcoli.h"
#include "tests/modules/floor_slab/solaio_tre_campate.h"
#include "tests/support/immagini_relazione.h"

namespace dunor::testing {
namespace {

class AggiornaCalcoliSolaioTest : public SolaioTreCampate {};

TEST_F(AggiornaCalcoliSolaioTest, AMovedBarIsCheckedDrawnAndReported) {
    ui.answer_file_dialog(progetto().string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    // The run lays the bars out.
    if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
    for (bool sl : {false, true}) {
        const std::string caso = sl ? "S.L." : "T.A.";
        (sl ? dunor().OpzSL : dunor().OpzTA).SetValue(true);
        pulsante_27();
        ASSERT_NE(w().Risultati(), nullptr) << caso;
        // The run leaves the report and the drawing off.
        EXPECT_FALSE(dunor().BarraStrum.Buttons(30).Enabled()) << caso;
        // A bottom bar of span 2 shortened by the user.
        int mossa = 0;
        for (int b = 1; b <= Armature.NumFerri && !mossa; ++b)
            if (rt::trim(Armature.Ferri.TipoFerro(b).str()) == "dir_inf") mossa = b;
        ASSERT_GT(mossa, 0) << caso;
        Armature.Ferri.XVertice(mossa, 2) -= 50;
        ASSERT_TRUE(platform::Clipboard::SetText("testo dell'utente"));
        const std::size_t prima = messaggi().size();
        Percorsi.FileRelazione = "vecchia.rtf";
        w().AggiornaCalcoli();
        // Failed checks may be reported; every picture of the report is there (the run's views
        // saved them), so none is named as missing. Nothing else is said.
        for (const auto& m : messaggi_da(prima)) EXPECT_EQ(m, "Una o più verifiche non sono soddisfatte!") << caso;
        EXPECT_TRUE(w().DisegnoPronto) << caso;
        EXPECT_EQ(Percorsi.FileRelazione, "solaio3.rtf") << caso;
        EXPECT_TRUE(std::filesystem::exists(lavori() / "Doc" / "solaio3.rtf")) << caso;
        // Every picture reads on paper: at least 150 dots per inch at its printed size.
        EXPECT_EQ(immagini_rade(lavori() / "Doc" / "solaio3.rtf", 150), "") << caso;
        EXPECT_TRUE(dunor().BarraStrum.Buttons(30).Enabled()) << caso;
        EXPECT_TRUE(dunor().BarraStrum.Buttons(31).Enabled()) << caso;
        // The user's clipboard is as it was.
        EXPECT_EQ(platform::Clipboard::GetText().value_or(""), "testo dell'utente") << caso;
        // The report opens from button 30.
        w().RTBox.SetText("");
        dunor().BarraStrum.click_button(30);
        EXPECT_NE(w().RTBox.Text().find("RELAZIONE DI CALCOLO"), std::string::npos) << caso;
        EXPECT_NE(w().RTBox.Text().find(sl ? "Stati Limite" : "Tensioni Ammissibili."), std::string::npos) << caso;
        dunor().BarraStrum.click_button(30);
        torna_ai_dati();
    }
}

// The sheet's bars stand at the heights of the editor's picture of reference, not at the
// editor's: a DXF or a print made while the editor shows leaves its picture as it was.
TEST_F(AggiornaCalcoliSolaioTest, AnExportFromTheBarFaceLeavesTheEditorAsItWas) {
    dunor().resize(1600 * 15, 1200 * 15);
    w().set_client_size_twips(1600 * 15, 1200 * 15);
    if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
    pulsante_27();
    ASSERT_NE(w().Risultati(), nullptr);
    w().AggiornaCalcoli();
    ASSERT_TRUE(w().DisegnoPronto);
    ASSERT_TRUE(w().PicArm6.Visible());
    const auto testi = [&] {
        std::vector<std::string> v;
        for (const platform::DrawOp& op : w().PicArm6.ops())
            if (const auto* t = std::get_if<platform::TextOp>(&op))
                v.push_back(t->text + " " + rt::number_text(t->x) + " " + rt::number_text(t->y));
        return v;
    };
    const std::vector<std::string> editor = testi();
    ASSERT_FALSE(editor.empty());
    invia("DXF");
    EXPECT_EQ(testi(), editor);
    invia("Stampa Disegno");
    EXPECT_EQ(testi(), editor);
}

// After "Aggiorna Calcoli", a bar edited in the editor: the drawing goes (its commands say why),
// the report view shows the report marked as not current and it is not printed; a new "Aggiorna
// Calcoli" makes both current again.
TEST_F(AggiornaCalcoliSolaioTest, AnEditedBarLeavesNoDrawingOrReportLookingCurrent) {
    ui.answer_file_dialog(progetto().string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
    pulsante_27();
    ASSERT_NE(w().Risultati(), nullptr);
    w().AggiornaCalcoli();
    ASSERT_TRUE(w().DisegnoPronto);
    ASSERT_FALSE(w().RelazioneNonAggiornata());
    // A bar of the editor lengthened, drawn again as every edit is.
    Armature.Ferri.NumFerriGruppo(1) += 1;
    w().armatura().RidisegnaFerri();
    EXPECT_FALSE(w().DisegnoPronto);
    EXPECT_TRUE(w().RelazioneNonAggiornata());
    std::size_t prima = messaggi().size();
    invia("Disegno");
    invia("DXF");
    EXPECT_EQ(messaggi_da(prima), std::vector<std::string>(2, "Le armature sono state modificate dopo l'ultimo "
                                                              "\"Aggiorna Calcoli\": eseguire \"Aggiorna Calcoli\" per "
                                                              "aggiornare il disegno esecutivo e la relazione."));
    // The report opens readable, marked as not current.
    prima = messaggi().size();
    dunor().BarraStrum.click_button(30);
    EXPECT_NE(w().RTBox.Text().find("RELAZIONE DI CALCOLO"), std::string::npos);
    EXPECT_NE(dunor().Caption().find(" - NON AGGIORNATA"), std::string::npos) << dunor().Caption();
    EXPECT_NE(w().RTBox.BackColor(), platform::vbWhite);
    ASSERT_EQ(messaggi_da(prima).size(), 1u);
    EXPECT_TRUE(messaggi_da(prima)[0].starts_with("La relazione non è aggiornata")) << messaggi_da(prima)[0];
    EXPECT_EQ(w().AvvisoRelazioneNonAggiornata(),
              "La relazione non è aggiornata: eseguire \"Aggiorna Calcoli\" prima di stamparla.");
    dunor().BarraStrum.click_button(30);
    torna_ai_dati();
    // "Aggiorna Calcoli" again: the drawing and the report stand for the bars once more.
    dunor().BarraStrum.click_button(29);
    w().AggiornaCalcoli();
    EXPECT_TRUE(w().DisegnoPronto);
    EXPECT_FALSE(w().RelazioneNonAggiornata());
    prima = messaggi().size();
    dunor().BarraStrum.click_button(30);
    EXPECT_EQ(dunor().Caption().find("NON AGGIORNATA"), std::string::npos) << dunor().Caption();
    EXPECT_EQ(w().RTBox.BackColor(), platform::vbWhite);
    for (const auto& m : messaggi_da(prima)) EXPECT_FALSE(m.starts_with("La relazione non")) << m;
    dunor().BarraStrum.click_button(30);
}

// The method and the load-pattern switches changed after a run and its "Aggiorna Calcoli": the
// results stop being current as after an edit of the input (the result commands refuse, the
// drawing goes, the report is marked), and a new run makes them current.
TEST_F(AggiornaCalcoliSolaioTest, ASwitchChangedAfterARunLeavesNoResultsLookingCurrent) {
    ui.answer_file_dialog(progetto().string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
    const std::string superati = "I dati sono stati modificati dopo l'ultimo calcolo. Rieseguire i calcoli prima di procedere.";
    struct Caso {
        const char* nome;
        std::function<void()> cambia;
    };
    const Caso casi[] = {
        {"metodo", [&] { (Metodo.MetodoCalcolo == 1 ? dunor().OpzTA : dunor().OpzSL).SetValue(true); }},
        {"metodo di nuovo", [&] { (Metodo.MetodoCalcolo == 1 ? dunor().OpzTA : dunor().OpzSL).SetValue(true); }},
        {"condizioni di carico", [&] { dunor().Check_CdC.click(); }},
        {"condizioni di carico, casella della finestra", [&] { w().Check_CdC.click(); }},
    };
    for (const Caso& c : casi) {
        pulsante_27();
        ASSERT_NE(w().Risultati(), nullptr) << c.nome;
        w().AggiornaCalcoli();
        ASSERT_TRUE(w().DisegnoPronto) << c.nome;
        torna_ai_dati();
        c.cambia();
        EXPECT_EQ(w().Risultati(), nullptr) << c.nome;
        EXPECT_FALSE(w().DisegnoPronto) << c.nome;
        EXPECT_FALSE(w().DiagrammiPronti()) << c.nome;
        EXPECT_FALSE(dunor().BarraStrum.Buttons(28).Enabled()) << c.nome;
        EXPECT_TRUE(w().RelazioneNonAggiornata()) << c.nome;
        EXPECT_EQ(w().AvvisoRelazioneNonAggiornata(), superati) << c.nome;
        const std::size_t prima = messaggi().size();
        invia("Mostra Diagrammi");
        invia("Disegno");
        EXPECT_EQ(messaggi_da(prima), std::vector<std::string>(2, superati)) << c.nome;
    }
    // A new run stands for the switches as they are.
    pulsante_27();
    EXPECT_NE(w().Risultati(), nullptr);
    EXPECT_TRUE(dunor().BarraStrum.Buttons(28).Enabled());
}

// An option a run does not use but the drawing or the report does, out of what they can take
// (set after the run, past any check of the run's): the pass that fails says which step and why,
// never blames another, and leaves no drawing or report looking current.
TEST_F(AggiornaCalcoliSolaioTest, AStepThatFailsSaysWhyAndLeavesNothingCurrent) {
    ui.answer_file_dialog(progetto().string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
    struct Caso {
        const char* nome;
        std::function<void()> opzione;
        bool disegno;         // the drawing stands
        std::string inizio;   // how the message starts
        std::string opzione_nominata;
    };
    const Caso casi[] = {
        {"pignatte di profondità 0", [] { OpzioniModulo.Lateriz = 0; }, false, kMsgDisegnoNonPreparato,
         "\"Dimensione profondità delle pignatte.\""},
        {"divisioni per campata -1", [] { OpzioniModulo.NumSezCampata = -1; }, true,
         relazione::kRelazioneNonCompletata, "\"Numero di divisioni da elaborare per ciascuna campata.\""},
    };
    for (const Caso& c : casi) {
        const StatoOpzioniModulo prima_opzioni = OpzioniModulo;
        pulsante_27();
        ASSERT_NE(w().Risultati(), nullptr) << c.nome;
        c.opzione();
        std::filesystem::remove(lavori() / "Doc" / "solaio3.rtf");
        std::ofstream(lavori() / "Doc" / "solaio3.rtf") << "relazione di prima";
        Percorsi.FileRelazione = "solaio3.rtf";
        const std::size_t prima = messaggi().size();
        w().AggiornaCalcoli();
        const auto detti = messaggi_da(prima);
        ASSERT_FALSE(detti.empty()) << c.nome;
        EXPECT_TRUE(detti[0].starts_with(c.inizio)) << c.nome << ": " << detti[0];
        EXPECT_NE(detti[0].find(c.opzione_nominata), std::string::npos) << c.nome << ": " << detti[0];
        EXPECT_EQ(w().DisegnoPronto, c.disegno) << c.nome;
        // No report of this pass, and the earlier one does not pass for it: a report cut short
        // is not saved over it, and the earlier file goes.
        EXPECT_EQ(Percorsi.FileRelazione, "") << c.nome;
        if (c.disegno) EXPECT_FALSE(std::filesystem::exists(lavori() / "Doc" / "solaio3.rtf")) << c.nome;
        if (!c.disegno) {
            // The drawing's commands give the cause of the failed pass, not "Aggiorna Calcoli" to run.
            const std::size_t k = messaggi().size();
            invia("DXF");
            invia("Disegno");
            const auto rifiuti = messaggi_da(k);
            ASSERT_EQ(rifiuti.size(), 2u) << c.nome;
            for (const auto& m : rifiuti) {
                EXPECT_TRUE(m.starts_with(kTavolaFallita)) << c.nome << ": " << m;
                EXPECT_NE(m.find(c.opzione_nominata), std::string::npos) << c.nome << ": " << m;
            }
            EXPECT_FALSE(std::filesystem::exists(lavori() / "Doc" / "solaio3.dxf")) << c.nome;
        }
        // The option put right, the same pass goes through.
        OpzioniModulo = prima_opzioni;
        torna_ai_dati();
        pulsante_27();
        w().AggiornaCalcoli();
        EXPECT_TRUE(w().DisegnoPronto) << c.nome;
        EXPECT_EQ(Percorsi.FileRelazione, "solaio3.rtf") << c.nome;
        torna_ai_dati();
    }
}

}  // namespace
}  // namespace dunor::testing
