// The allowable-stress report through the window as the user gets it: a run by allowable stresses
// with both cantilevers, "Aggiorna Calcoli" on the reinforcement toolbar writing that method's
// report, the report view opening it; a lightened landing; then by limit states and back, each
// report holding its own method's checks only.
#include <gtest/gtest.h>

#include "common/stato_opzioni.h"
#include "modules/stair_knee_beam/report/scalag_azioni_massime.h"
#include "tests/modules/stair_knee_beam/scalag_prova.h"

namespace dunor::testing {
namespace {

class RelazioneTAScalaG : public FinestraScalaG {
protected:
    void calcola(bool ta) {
        (ta ? dunor().OpzTA : dunor().OpzSL).click();
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(w().Risultati.riuscito) << w().Risultati.messaggio;
        ASSERT_EQ(w().Risultati.Calcolo.MetodoCalcolo, ta ? 0 : 1);
        w().BarraArmature_ButtonClick(27);
        ASSERT_TRUE(w().Riesame.has_value());
    }
    // The report view on the file just saved: its text.
    std::string vista() {
        for (int b : {28, 29}) dunor().BarraStrum.Buttons(b).SetValue(platform::tbrUnpressed);
        dunor().BarraStrum.click_button(30);
        EXPECT_TRUE(w().RTBox.Visible());
        const std::string t = w().RTBox.Text();
        dunor().BarraStrum.click_button(30);
        return t;
    }
};

TEST_F(RelazioneTAScalaG, EachMethodWritesItsOwnReport) {
    apri();
    OpzioniModulo.VincoliMf = true;
    scrivi(kSgLuceSbalzoSx, "100", 1);
    scrivi(kSgLuceSbalzoDx, "80", 1);
    if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
    ASSERT_TRUE(salva("Scala.v1.scg"));

    calcola(true);
    const RelazioneTASG& e = w().UltimaRelazioneTA;
    ASSERT_TRUE(e.Esito.Salvata) << (e.Esito.Messaggi.empty() ? "" : e.Esito.Messaggi[0]);
    EXPECT_EQ(Percorsi.FileRelazione, "Scala.v1.rtf");
    // The sections the report judged are the re-check's, with the bars as placed.
    EXPECT_EQ(e.Massime.RifSezioni, RaggruppaSezioniSG(w().Riesame->Sezioni, true).RifSezioni);
    std::string t = vista();
    for (const char* s : {"(Metodo di calcolo e verifica: Tensioni Ammissibili)", "Sbalzo sx", "Sbalzo dx",
                          "5.  PIANEROTTOLO A SOLETTA PIENA (fascia di un metro)", "7.  COMPUTO MATERIALI"})
        EXPECT_NE(t.find(s), std::string::npos) << s;
    EXPECT_EQ(t.find("Verifica S.L.U."), std::string::npos);

    w().chkTipoSol.click();
    ASSERT_EQ(w().dati().SolaioAlleggerito, 1);
    calcola(true);
    ASSERT_TRUE(w().UltimaRelazioneTA.Esito.Salvata);
    t = vista();
    EXPECT_NE(t.find("5.  PIANEROTTOLO ALLEGGERITO (per un travetto)"), std::string::npos);

    // By limit states: its own report over the same file, none of the allowable stresses' lines.
    calcola(false);
    ASSERT_TRUE(w().UltimaRelazione.Esito.Salvata);
    EXPECT_EQ(Percorsi.FileRelazione, "Scala.v1.rtf");
    t = vista();
    EXPECT_NE(t.find("Verifica S.L.U."), std::string::npos);
    EXPECT_EQ(t.find("Tensioni Ammissibili"), std::string::npos);
    EXPECT_EQ(t.find("Tensione ammissibile del cls"), std::string::npos);

    // And back.
    calcola(true);
    ASSERT_TRUE(w().UltimaRelazioneTA.Esito.Salvata);
    t = vista();
    EXPECT_NE(t.find("Tensioni Ammissibili"), std::string::npos);
    EXPECT_EQ(t.find("Verifica S.L.U."), std::string::npos);
    EXPECT_EQ(t.find("comb. rara"), std::string::npos);
}

// A new run by allowable stresses leaves no report of the bars before looking current.
TEST_F(RelazioneTAScalaG, ANewRunLeavesNoReportCurrent) {
    apri();
    if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
    ASSERT_TRUE(salva("Scala.v1.scg"));
    calcola(true);
    ASSERT_EQ(Percorsi.FileRelazione, "Scala.v1.rtf");
    dunor().BarraStrum.click_button(27);
    EXPECT_TRUE(Percorsi.FileRelazione.empty());
}

}  // namespace
}  // namespace dunor::testing
