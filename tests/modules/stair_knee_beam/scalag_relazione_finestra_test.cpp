// The limit-state report through the window as the user gets it: a run with both cantilevers and
// the fixed-end scheme, "Aggiorna Calcoli" on the reinforcement toolbar, then the report view
// opening the file it saved; the user's clipboard untouched; a new run leaving no report current.
#include <gtest/gtest.h>

#include <cmath>

#include "common/bars/tabelle_ferri.h"
#include "runtime/numbers.h"

#include "common/stato_opzioni.h"
#include "platform/ui/services.h"
#include "tests/modules/stair_knee_beam/scalag_prova.h"

namespace dunor::testing {
namespace {

class RelazioneScalaG : public FinestraScalaG {
protected:
    void esegui() {
        apri();
        OpzioniModulo.VincoliMf = true;
        scrivi(kSgLuceSbalzoSx, "100", 1);
        scrivi(kSgLuceSbalzoDx, "80", 1);
        if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
        ASSERT_TRUE(salva("Scala.v1.scg"));
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(w().Risultati.riuscito) << w().Risultati.messaggio;
        ASSERT_EQ(w().Risultati.Calcolo.MetodoCalcolo, 1);
    }
};

TEST_F(RelazioneScalaG, AggiornaCalcoliWritesTheReportTheViewOpens) {
    esegui();
    platform::Clipboard::SetText("appunti dell'utente");
    const std::size_t prima = ui.messages().size();
    w().BarraArmature_ButtonClick(27);
    ASSERT_TRUE(w().Riesame.has_value());
    const EsitoRelazione& e = w().UltimaRelazione.Esito;
    ASSERT_TRUE(e.Salvata) << (e.Messaggi.empty() ? "" : e.Messaggi[0]);
    EXPECT_EQ(Percorsi.FileRelazione, "Scala.v1.rtf");
    EXPECT_TRUE(std::filesystem::exists(lavori() / "Doc" / "Scala.v1.rtf"));
    // The report's own messages are the only ones, shown once each.
    EXPECT_EQ(ui.messages().size() - prima, e.Messaggi.size());
    EXPECT_EQ(platform::Clipboard::GetText().value_or(""), "appunti dell'utente");
    // The fixed-end scheme and both cantilevers are in it; the re-check's sections are checked.
    const std::string t = w().RTBox.Text();
    EXPECT_NE(t.find("incastro-incastro"), std::string::npos);
    EXPECT_NE(t.find("Sbalzo sx"), std::string::npos);
    EXPECT_NE(t.find("Sbalzo dx"), std::string::npos);
    EXPECT_NE(t.find("VERIFICHE"), std::string::npos);

    // The report view: the buttons of the other views released first, then "Mostra Relazione".
    for (int b : {28, 29}) dunor().BarraStrum.Buttons(b).SetValue(platform::tbrUnpressed);
    w().RTBox.SetText("");
    dunor().BarraStrum.click_button(30);
    EXPECT_TRUE(w().RTBox.Visible());
    EXPECT_EQ(dunor().Caption(), "Relazione (Scala.v1.rtf)");
    EXPECT_NE(w().RTBox.Text().find("RELAZIONE DI CALCOLO"), std::string::npos);
    EXPECT_NE(w().RTBox.Text().find("Verifica SLE - Deformabilit"), std::string::npos);
}

// The whole report with 18 stirrup blocks placed, for a solid and for a lightened landing: the
// bar list holds every block (two knee beams), chapter 5 names its landing, the sheet's steel
// total is the bill's.
TEST_F(RelazioneScalaG, EighteenBlocksAndBothLandings) {
    esegui();
    for (int j = 1; Armature.NumStaffe < 18; ++j) {
        ++Armature.NumStaffe;
        Armature.Staffe.CopiaRiga(j, Armature.NumStaffe);
        Armature.Staffe.NumPosizioneBlocco(Armature.NumStaffe) = Armature.NumStaffe;
    }
    w().BarraArmature_ButtonClick(27);
    const RelazioneSLSG& e = w().UltimaRelazione;
    ASSERT_TRUE(e.Esito.Salvata) << (e.Esito.Messaggi.empty() ? "" : e.Esito.Messaggi[0]);
    int blocchi = 0;
    for (const auto& r : e.Distinta.D) blocchi += r.Riferimento.rfind("Staffe trave ginocchio Pos.", 0) == 0;
    EXPECT_EQ(blocchi, 18);
    std::string t = w().RTBox.Text();
    EXPECT_NE(t.find("5.  PIANEROTTOLO A SOLETTA PIENA (fascia di un metro)"), std::string::npos);
    EXPECT_NE(t.find("Totali Ripartitori e Staffe"), std::string::npos);
    if (w().MisureTavola().Preparata) {
        EXPECT_NE(t.find("[kg] " + rt::number_text(std::ceil(w().MisureTavola().PesoTotaleFerri))), std::string::npos);
    }

    w().chkTipoSol.click();
    ASSERT_EQ(w().dati().SolaioAlleggerito, 1);
    dunor().BarraStrum.click_button(27);
    ASSERT_TRUE(w().Risultati.riuscito) << w().Risultati.messaggio;
    w().BarraArmature_ButtonClick(27);
    ASSERT_TRUE(w().UltimaRelazione.Esito.Salvata);
    t = w().RTBox.Text();
    EXPECT_NE(t.find("5.  PIANEROTTOLO ALLEGGERITO (per un travetto)"), std::string::npos);
    EXPECT_NE(t.find("Interasse Travetti"), std::string::npos);
    for (int b : {28, 29}) dunor().BarraStrum.Buttons(b).SetValue(platform::tbrUnpressed);
    dunor().BarraStrum.click_button(30);
    EXPECT_NE(w().RTBox.Text().find("7.  COMPUTO MATERIALI"), std::string::npos);
}

// The bill of the stair as the sheet measured it: each secondary row's cut length and count are
// the sheet's, its mass A·L·0,007845 by hand; the steel line is the sheet's total rounded up.
TEST_F(RelazioneScalaG, TheBillTakesTheSheetsMeasures) {
    esegui();
    w().BarraArmature_ButtonClick(27);
    const MisureTavolaScalaG m = w().MisureTavola();
    ASSERT_TRUE(m.Preparata);
    const RelazioneSLSG& e = w().UltimaRelazione;
    ASSERT_TRUE(e.Esito.Salvata);
    const auto& B = e.Distinta.B;
    ASSERT_EQ(B.size(), 10u);
    const auto massa = [](int fi, double L, double Q) { return std::round(M_PI * fi * fi / 400 * L * 0.007845 * Q * 100) / 100; };
    EXPECT_EQ(B[0].Lunghezza, m.LunghezzaFerriSupTestataSx);
    EXPECT_EQ(B[5].Lunghezza, m.LunghezzaFerriPareteTestataDx);
    EXPECT_EQ(B[6].Quantita, m.NumFerriPiegatiPianerottolo);
    EXPECT_EQ(B[7].Quantita, m.NumFerriInfPianerottolo);
    EXPECT_EQ(B[8].Lunghezza, m.LunghezzaFerroGradino1);
    for (const auto& r : B) EXPECT_NEAR(r.Massa, massa(r.Diametro, r.Lunghezza, r.Quantita), 1e-9) << r.Riferimento;
    EXPECT_GT(m.PesoTotaleFerri, 0);
    EXPECT_NE(w().RTBox.Text().find("[kg] " + rt::number_text(std::ceil(m.PesoTotaleFerri))), std::string::npos);
    EXPECT_GT(e.Computo.Volume, 0);
}

// A new run: the report of the bars before is no longer this run's.
TEST_F(RelazioneScalaG, ANewRunLeavesNoReportCurrent) {
    esegui();
    w().BarraArmature_ButtonClick(27);
    ASSERT_EQ(Percorsi.FileRelazione, "Scala.v1.rtf");
    dunor().BarraStrum.click_button(27);
    EXPECT_TRUE(Percorsi.FileRelazione.empty());
}

}  // namespace
}  // namespace dunor::testing
