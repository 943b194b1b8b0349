// Which report the wall window writes, and when, as the user gets there: a gravity wall's after
// its slope check, every kind's after "Aggiorna Calcoli", limit states or allowable stresses by
// the method; what "Mostra Relazione" finds before any report.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/report/stato_relazione.h"
#include "common/stato_metodo.h"
#include "common/stato_percorsi.h"
#include "modules/retaining_wall/window/muro_relazione.h"
#include "tests/modules/retaining_wall/muro_prova.h"
#include "tests/support/immagini_relazione.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

class RelazioneFinestraMuro : public FinestraMuro {};

TEST_F(RelazioneFinestraMuro, AggiornaCalcoliWritesTheReportOfTheMethod) {
    apri(3);
    ASSERT_TRUE(salva("cantina.mur"));
    Metodo.InsArmatureAuto = true;
    w().Esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    ASSERT_EQ(w().dati().MetodoCalcolo, 1);

    w().Armatura.Clic(28);
    ASSERT_TRUE(w().RisultatiVerifica.Riuscito);
    EXPECT_EQ(Percorsi.FileRelazione, "cantina.rtf");
    EXPECT_TRUE(fs::exists(lavori() / "Doc" / "cantina.rtf"));
    // Every picture of the report reads on paper: at least 150 dots per inch at its printed size,
    // the shipped tables and laws too.
    EXPECT_EQ(immagini_rade(lavori() / "Doc" / "cantina.rtf", 150), "");
    const std::string t = w().RTBox.Text();
    EXPECT_NE(t.find("OPERA DI SOSTEGNO - MURO DI CANTINA"), std::string::npos);
    EXPECT_NE(t.find("\t6.  Metodo di calcolo e verifica"), std::string::npos);
    EXPECT_NE(t.find("vincolo in testa"), std::string::npos);
    // The shipped law pictures were found in the program folder.
    EXPECT_EQ(t.find("Immagine non disponibile: Tab-diag"), std::string::npos);

    // "Mostra Relazione" loads the saved report into the box, unedited.
    const std::size_t prima = ui.messages().size();
    dunor().MNU_Vista_Relazione.click();
    for (std::size_t i = prima; i < ui.messages().size(); ++i) ADD_FAILURE() << ui.messages()[i].text;
    EXPECT_TRUE(w().RTBox.Visible());
    EXPECT_NE(w().RTBox.Text().find("OPERA DI SOSTEGNO - MURO DI CANTINA"), std::string::npos);
    EXPECT_FALSE(Relazione.RelazioneDaRigenerare);

    // What the bar tables list besides the bar table: the section view's counts, the diameters
    // of the re-check's texts, the ties the sheet drew.
    const FerriTabelleMuro ft = FerriTabelleMuroCorrenti(w(), w().RisultatiVerifica);
    EXPECT_EQ(ft.Fondazione.Numero, w().Armatura.RipartitoriContati.Fond);
    EXPECT_GT(ft.Fondazione.Numero, 0);
    ASSERT_FALSE(ft.Fondazione.Diametro.empty());
    EXPECT_NE(w().RisultatiVerifica.TestoRipartitoriFond.find("\xC3\xB8" + ft.Fondazione.Diametro + "/"), std::string::npos);
    EXPECT_GT(ft.NumLegature, 0);
    EXPECT_GT(ft.LunghezzaLegature, 0);
    EXPECT_EQ(ft.Armature, &Armature);

    // By allowable stresses the limit-state report is not written: the allowable-stress one is,
    // whole, in its place.
    Metodo.MetodoCalcolo = 0;
    w().OpzioneMetodo();
    w().Esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    w().Armatura.Clic(28);
    ASSERT_TRUE(w().RisultatiVerifica.Riuscito);
    EXPECT_EQ(Percorsi.FileRelazione, "cantina.rtf");
    const std::string ta = w().RTBox.Text();
    EXPECT_EQ(ta.find("OPERA DI SOSTEGNO"), std::string::npos);
    EXPECT_NE(ta.find("con il metodo delle Tensioni Ammissibili."), std::string::npos);
    EXPECT_NE(ta.find("4.  COMPUTO MATERIALI"), std::string::npos);
}

TEST_F(RelazioneFinestraMuro, GravityWallReportFollowsItsSlopeCheck) {
    apri(1);
    ASSERT_TRUE(salva("gravita.mur"));
    // Before any report "Mostra Relazione" asks for the slope check, not for "Aggiorna Calcoli".
    EXPECT_NE(w().AvvisoRelazioneAssente().find("verifica del pendio"), std::string::npos);
    w().Esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    EXPECT_EQ(Percorsi.FileRelazione, "");
    w().Pendio.Mostra(true);
    w().Pendio.cmdVerPendio.click();
    ASSERT_TRUE(w().RisultatiStabilita.PendioVerificato);
    EXPECT_EQ(Percorsi.FileRelazione, "gravita.rtf");
    EXPECT_TRUE(fs::exists(lavori() / "Doc" / "gravita.rtf"));
    const std::string t = w().RTBox.Text();
    EXPECT_NE(t.find("OPERA DI SOSTEGNO - MURO A GRAVIT\xC3\x80"), std::string::npos);
    EXPECT_NE(t.find("Resistenza a compressione per cls non armato"), std::string::npos);
    EXPECT_EQ(t.find("Acciaio tipo"), std::string::npos);
}

TEST_F(RelazioneFinestraMuro, SlopeCheckOfACantileverWallWritesNoReport) {
    apri(2);
    EXPECT_NE(w().AvvisoRelazioneAssente().find("Aggiorna Calcoli"), std::string::npos);
    w().Esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    w().Pendio.Mostra(true);
    w().Pendio.cmdVerPendio.click();
    ASSERT_TRUE(w().RisultatiStabilita.PendioVerificato);
    EXPECT_EQ(Percorsi.FileRelazione, "");
    EXPECT_EQ(w().RTBox.Text().find("RELAZIONE DI CALCOLO"), std::string::npos);
}

}  // namespace
}  // namespace dunor::testing
