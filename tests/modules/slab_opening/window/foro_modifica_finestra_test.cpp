// The run, the editing words and the re-check of the slab-opening window, headless as a user:
// the run ends with every block under the cover, the words on a bar and on a block change their
// rows, the re-check of the run's own bars gives the run's results and one of edited bars the
// new ones; a failed run leaves no re-check and no result command.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/dunor.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_percorsi.h"
#include "platform/ui/bars.h"
#include "platform/ui/constants.h"
#include "runtime/paths.h"
#include "tests/modules/slab_opening/window/foro_finestra_prova.h"

namespace dunor {
namespace {

class ModificaForo : public FinestraForo {
protected:
    void esegui() {
        elabora();
        ASSERT_NE(w().Risultati(), nullptr) << (ui.messages().empty() ? "" : ui.messages().back().text);
    }
};

// Sized and fixed, T.A. and S.L., concrete: the blocks aligned, the re-check of the unedited
// bars equal to the run; steel: the re-check of the run's profiles equal to the run.
TEST_F(ModificaForo, RiverificaDelCalcoloIdentica) {
    for (const bool slu : {false, true})
        for (const bool fisse : {false, true}) {
            SCOPED_TRACE(::testing::Message() << (slu ? "S.L." : "T.A.") << (fisse ? " fixed" : " sized"));
            torna_ai_dati();
            (slu ? dunor().OpzSL : dunor().OpzTA).click();
            w().chkPersonalizza.SetValue(fisse ? platform::vbChecked : platform::vbUnchecked);
            esegui();
            const TelaioFerriForo& t = w().TelaioFerri();
            const double c = w().dati().v(kForoCopriferro);
            ASSERT_EQ(Armature.NumStaffe, 4);
            for (int j = 1; j <= 4; ++j) {
                const double oy = j % 2 == 1 ? t.OrigineYFeTraOriz : t.OrigineYFeTraVert;
                EXPECT_DOUBLE_EQ(Armature.Staffe.YVerticeBlocco(j, 1), oy - c) << j;
            }
            EXPECT_EQ(Armature.StaffaSel, 0);
            const RisultatiForo prima = *w().Risultati();
            ASSERT_TRUE(w().AggiornaCalcoli()) << ui.messages().back().text;
            EXPECT_TRUE(*w().Risultati() == prima);
            // The re-check offers the report and drawings of what it checked.
            EXPECT_TRUE(dunor().MNU_Vista_Relazione.Enabled());
        }
    torna_ai_dati();
    w().SSTab1.SetTab(kSchedaForoForo);
    w().OpzMateriale2.click();
    esegui();
    // A new run: the last re-check's report and drawings are not this run's.
    EXPECT_FALSE(dunor().MNU_Vista_Relazione.Enabled());
    EXPECT_FALSE(dunor().BarraStrum.Buttons(30).Enabled());
    const RisultatiForo prima = *w().Risultati();
    ASSERT_TRUE(w().AggiornaCalcoli());
    EXPECT_TRUE(*w().Risultati() == prima);
    // The words have no bars to work on with steel rim beams.
    Armature.FerroSel = 1;
    w().Invia("Long_AumentaFi");
    EXPECT_EQ(Armature.NumFerri, 0);
}

// The words from the window on a bar of the upper beam and on its block; the re-check then reads
// them: the top bar thicker, the stirrups closer.
TEST_F(ModificaForo, ParoleERiverifica) {
    dunor().OpzSL.click();
    esegui();
    const RisultatiForo prima = *w().Risultati();
    w().Comandi.Profili.PicArmCorrente = 5;
    Armature.FerroSel = 1;
    const int fi = Armature.Ferri.Diametro(1);
    w().Invia("Long_AumentaFi");
    EXPECT_EQ(Armature.Ferri.Diametro(1), fi + 2);
    EXPECT_EQ(w().Tag(), "");
    w().Invia("Long_Modifica");
    EXPECT_EQ(w().DidascaliaPosizione, "Posizione 1  -  " + Armature.Ferri.DescrizioneFerro(1).str());
    Armature.StaffaSel = 1;
    const double passo = Armature.Staffe.PasBloc(1);
    w().Invia("Staf_DiminuiscePasso");
    EXPECT_EQ(Armature.Staffe.PasBloc(1), std::max(passo - 1, OpzioniModulo.PassoMinStaf));
    ASSERT_TRUE(w().AggiornaCalcoli());
    const RisultatiForo& dopo = *w().Risultati();
    EXPECT_NE(dopo.Sup.DescrFerriSup, prima.Sup.DescrFerriSup);
    EXPECT_EQ(dopo.Sup.PassoStaffe, Armature.Staffe.PasBloc(1));
    EXPECT_NE(dopo.Sup.VRsd, prima.Sup.VRsd);
    EXPECT_TRUE(dopo.Inf == prima.Inf) << "the other beams as they were";
    // Rows that are no longer the beams' (a bottom bar among the top ones): the message, the
    // results of the last check kept.
    Armature.Ferri.TipoFerro(1) = "dir_inf";
    const RisultatiForo tenuti = *w().Risultati();
    EXPECT_FALSE(w().AggiornaCalcoli());
    EXPECT_EQ(ui.messages().back().icon(), platform::vbExclamation);
    EXPECT_TRUE(*w().Risultati() == tenuti);
}

// Pins the re-check ending without a report: it writes the report of the bars it checked into
// the box and "\\Doc", which "Mostra Relazione" then shows; a failed re-check, a new run or an
// edit of the data leave no report that looks current.
TEST_F(ModificaForo, RiverificaConRelazione) {
    dunor().OpzSL.click();
    esegui();
    const auto file = [] { return rt::map_path(Percorsi.PercorsoLavori + "\\Doc\\" + Percorsi.FileRelazione); };
    Armature.FerroSel = 1;
    w().Comandi.Profili.PicArmCorrente = 5;
    w().Invia("Long_AumentaFi");
    ASSERT_TRUE(w().AggiornaCalcoli());
    ASSERT_FALSE(Percorsi.FileRelazione.empty());
    ASSERT_TRUE(std::filesystem::exists(file()));
    const std::filesystem::path percorso = file();
    EXPECT_EQ(contenuto(percorso).rfind("{\\rtf", 0), 0u);
    // The re-checked bars are those the report prints.
    const std::string descr = w().Risultati()->Sup.DescrFerriSup;
    EXPECT_NE(w().RTBox.Text().find("2.  SOLLECITAZIONI E ARMATURE"), std::string::npos);
    EXPECT_NE(w().RTBox.Text().find(descr), std::string::npos) << descr;
    EXPECT_FALSE(w().RelazioneNonAggiornata());
    ASSERT_TRUE(dunor().BarraStrum.Buttons(30).Enabled());
    dunor().BarraStrum.click_button(30);
    EXPECT_TRUE(w().RTBox.Visible());
    EXPECT_NE(w().RTBox.Text().find(descr), std::string::npos);
    EXPECT_EQ(dunor().Caption(), "Relazione (" + Percorsi.FileRelazione + ")");
    dunor().BarraStrum.click_button(30);
    // Rows that are no longer the beams': the re-check fails and takes the report off offer.
    Armature.Ferri.TipoFerro(1) = "dir_inf";
    EXPECT_FALSE(w().AggiornaCalcoli());
    EXPECT_TRUE(Percorsi.FileRelazione.empty());
    EXPECT_EQ(w().RTBox.Text(), "");
    EXPECT_FALSE(dunor().BarraStrum.Buttons(30).Enabled());
    EXPECT_FALSE(dunor().MNU_Vista_Relazione.Enabled());
    EXPECT_TRUE(w().RelazioneNonAggiornata());
    // The file stays as written; it is only no longer the program's current report.
    EXPECT_TRUE(std::filesystem::exists(percorso));
    // Good again, then the data edited: the report is not the data's.
    Armature.Ferri.TipoFerro(1) = "dir_sup";
    ASSERT_TRUE(w().AggiornaCalcoli());
    EXPECT_FALSE(w().RelazioneNonAggiornata());
    scrivi(kForoCaricoAccidentale, "201");
    EXPECT_TRUE(w().RelazioneNonAggiornata());
    // A new run (its question about the edited bars answered No): the report of the last
    // re-check goes with it.
    ui.answer_message(platform::vbNo);
    esegui();
    EXPECT_TRUE(Percorsi.FileRelazione.empty());
    EXPECT_TRUE(w().RelazioneNonAggiornata());
}

// Pins a failed run leaving the earlier run's views and commands in place: after it the re-check
// has nothing to check and buttons 28 and 29 are off.
TEST_F(ModificaForo, RunFallitoSenzaRiverifica) {
    esegui();
    torna_ai_dati();
    scrivi(kForoLuceSolaioX, "100");  // the opening no longer fits the slab
    elabora();
    EXPECT_EQ(w().Risultati(), nullptr);
    EXPECT_FALSE(w().AggiornaCalcoli());
    for (int i : {28, 29}) EXPECT_FALSE(dunor().BarraStrum.Buttons(i).Enabled()) << i;
    EXPECT_FALSE(dunor().MNU_Vista_Arm.Enabled());
    Armature.FerroSel = 1;
    const int fi = Armature.Ferri.Diametro(1);
    w().Invia("Long_AumentaFi");
    EXPECT_EQ(Armature.Ferri.Diametro(1), fi) << "no word edits the bars of a run that is no longer current";
}

// No stiffness kind ticked: only that message, even with an empty box, and no run.
TEST_F(ModificaForo, NessunTipoDiRigidezza) {
    for (platform::CheckBox* c : {&w().chkRigFle, &w().chkRigTag, &w().chkRigAss}) c->SetValue(platform::vbUnchecked);
    scrivi(kForoCoeffOmog, "");
    const std::size_t prima = ui.messages().size();
    elabora();
    ASSERT_EQ(ui.messages().size(), prima + 1);
    EXPECT_EQ(ui.messages().back().text, std::string(kMessaggioTipoRigidezza));
    EXPECT_EQ(ui.messages().back().icon(), platform::vbExclamation);
    EXPECT_EQ(w().Risultati(), nullptr);
    w().chkRigAss.SetValue(platform::vbChecked);
    elabora();
    EXPECT_EQ(ui.messages().back().text, "Campo dati vuoto non ammesso!");
}

// No load after a good run: the plain notice, and nothing of the earlier run stays on offer.
TEST_F(ModificaForo, NessunCaricoDopoUnCalcolo) {
    esegui();
    torna_ai_dati();
    dunor().Op_Carichi1.click();  // manual loads
    for (int i : {kForoCaricoPermStrutturale, kForoCaricoPermNonStrutturale, kForoCaricoAccidentale}) scrivi(i, "0");
    elabora();
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back().text, std::string(kNessunCaricoForo));
    EXPECT_EQ(ui.messages().back().icon(), 0);
    EXPECT_EQ(w().Risultati(), nullptr);
    EXPECT_FALSE(w().AggiornaCalcoli());
    for (int i : {28, 29, 30, 31}) EXPECT_FALSE(dunor().BarraStrum.Buttons(i).Enabled()) << i;
    EXPECT_EQ(Armature.NumFerri, 0);
}

// The remedies of a sized run that gave up: turning the joists only for X strictly longer.
TEST(MessaggioForo, InvertireLOrditura) {
    const std::string base =
        "Dimensionamento degli elementi non accettabile.\r\nInterventi possibili:\r\n\r\n"
        "- Aumentare l'altezza del solaio\r\n\r\n- Diminuire la luce del solaio\r\n\r\n";
    EXPECT_EQ(MessaggioNonAccettabileForo(500, 400), base + "- Invertire l'orditura del solaio\r\n\r\n");
    EXPECT_EQ(MessaggioNonAccettabileForo(400, 400), base);
    EXPECT_EQ(MessaggioNonAccettabileForo(400, 500), base);
}

}  // namespace
}  // namespace dunor
