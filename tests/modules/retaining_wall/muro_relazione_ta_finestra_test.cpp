// The allowable-stress report as the user gets it, headless: the example walls from the wall
// menu by "T.A.", run, the slope check (a gravity wall's report) and "Aggiorna Calcoli" (every
// kind's), the saved report read back from its PDF with the wall's and the slope's pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/stato_metodo.h"
#include "common/stato_percorsi.h"
#include "tests/modules/retaining_wall/muro_prova.h"
#include "tests/modules/retaining_wall/relazione_pdf.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;
namespace pdf = dunor::test::pdf;

class RelazioneTAFinestra : public FinestraMuro {
protected:
    // The kind's example by allowable stresses, saved as `nome`, run and its slope checked.
    void calcola(int tipo, const std::string& nome) {
        apri(tipo);
        dunor().OpzTA.SetValue(true);
        ASSERT_EQ(Metodo.MetodoCalcolo, 0);
        Metodo.InsArmatureAuto = true;
        ASSERT_TRUE(salva(nome));
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        w().Pendio.Mostra(true);
        w().Pendio.cmdVerPendio.click();
        ASSERT_TRUE(w().RisultatiStabilita.PendioVerificato);
    }
    fs::path doc(const std::string& f) { return lavori() / "Doc" / f; }
};

TEST_F(RelazioneTAFinestra, GravityWallReportFollowsTheSlopeCheck) {
    calcola(1, "gravita.mur");
    ASSERT_EQ(Percorsi.FileRelazione, "gravita.rtf");
    ASSERT_TRUE(fs::exists(doc("gravita.rtf")));
    const std::string t = w().RTBox.Text();
    pdf::InOrdine(t, {"Codice di calcolo:", "MURO A GRAVIT\xC3\x80", "1.  DATI DI PROGETTO", "2.  SOLLECITAZIONI",
                      "Stabilit\xC3\xA0 globale in condizioni statiche", "3.  VERIFICA DI RESISTENZA DELLA PARETE",
                      "Sezione mensola a quota H/3", "4.  COMPUTO MATERIALI", "Calcestruzzo classe"});
    EXPECT_EQ(t.find("Armatura tesa"), std::string::npos);
    EXPECT_EQ(t.find("Acciaio tipo"), std::string::npos);
    EXPECT_EQ(t.find("[Immagine non disponibile"), std::string::npos);
    const pdf::LetturaPdf l = pdf::LeggiPdf(doc("gravita.rtf"), lavori(), "muro-relazione-ta-gravita");
    EXPECT_GE(l.Immagini, 2);
    pdf::InOrdine(l.Testo, {"1. DATI DI PROGETTO", "2. SOLLECITAZIONI", "3. VERIFICA DI RESISTENZA DELLA PARETE",
                            "4. COMPUTO MATERIALI"});
}

TEST_F(RelazioneTAFinestra, CantileverWallReportFollowsTheRecheckWithItsBillOfMaterials) {
    calcola(2, "mensola.mur");
    // The slope check writes no report of a reinforced wall.
    EXPECT_FALSE(fs::exists(doc("mensola.rtf")));
    w().Armatura.Clic(28);
    ASSERT_TRUE(w().RisultatiVerifica.Riuscito);
    ASSERT_EQ(Percorsi.FileRelazione, "mensola.rtf");
    const std::string t = w().RTBox.Text();
    pdf::InOrdine(t, {"MURO A MENSOLA", "1.  DATI DI PROGETTO", "2.  SOLLECITAZIONI", "Sollecitazioni sbalzo a valle",
                      "3.  ARMATURE E VERIFICHE DI RESISTENZA", "Sezione d'incastro mensola a valle",
                      "4.  COMPUTO MATERIALI", " - Armature principali e secondarie", "Acciaio tipo "});
    // The re-check's bars are the report's: the foot's straight bars in its tension line.
    EXPECT_NE(t.find("Armatura tesa\t[cm\xC2\xB2] "), std::string::npos);
    const pdf::LetturaPdf l = pdf::LeggiPdf(doc("mensola.rtf"), lavori(), "muro-relazione-ta-mensola");
    EXPECT_GE(l.Immagini, 2);
    pdf::InOrdine(l.Testo, {"1. DATI DI PROGETTO", "2. SOLLECITAZIONI", "3. ARMATURE E VERIFICHE DI RESISTENZA",
                            "4. COMPUTO MATERIALI", "Acciaio tipo"});
}

}  // namespace
}  // namespace dunor::testing
