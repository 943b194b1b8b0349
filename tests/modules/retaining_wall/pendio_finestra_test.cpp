// The global-stability check in the wall window as the user runs it, headless: the example walls
// from the wall menu, the seismic run with the secondary grid and its progress in the status
// bar, the bitmaps of the "Img" folder read back, the gravity wall's menus, the grid controls
// saved with the project.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/comandi.h"
#include "platform/image.h"
#include "tests/modules/retaining_wall/muro_prova.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

class PendioFinestra : public FinestraMuro {
protected:
    PannelloPendio& p() { return w().Pendio; }
    fs::path img(const std::string& suffisso) { return lavori() / "Img" / (Percorsi.NomeFileBase + suffisso); }
    bool letta(const std::string& suffisso) {
        platform::Image i;
        return i.load_file(img(suffisso).string()) && i.width() > 100;
    }
};

TEST_F(PendioFinestra, MensolaSismicaConGrigliaSecondaria) {
    apri(2);
    ASSERT_TRUE(salva("pendio.mur"));
    // What "Mostra Pendio" shows.
    p().Mostra(true);
    for (platform::Frame* f : {&w().frmGriglia, &w().frmMaglie, &w().frmStrisce}) f->SetVisible(true);
    p().chkAnalisiSism.click();
    p().chkNodi2.click();
    EXPECT_EQ(w().dati().AnalisiSismica, 1);
    EXPECT_EQ(w().dati().GrigliaSecondaria, 1);
    EXPECT_TRUE(w().cmbNodiH2.Enabled());
    // The progress while the run is under way.
    std::string progresso;
    ui.at(10, [&] { progresso = TestoPannello(4); });
    p().cmdVerPendio.click();
    EXPECT_EQ(progresso.rfind("Verifica pendio: condizione 1 di 3, nodo ", 0), 0u) << progresso;
    EXPECT_EQ(TestoPannello(4), "");
    const RisultatiPendio& r = w().RisultatiStabilita;
    ASSERT_TRUE(r.PendioVerificato);
    for (const auto& c : r.Condizioni) {
        ASSERT_TRUE(c.Calcolata);
        EXPECT_TRUE(c.Secondaria);
        EXPECT_GT(c.FsMin, 0.5);
        EXPECT_LT(c.FsMin, 10);
    }
    EXPECT_LT(r.Condizioni[1].FsMin, r.Condizioni[0].FsMin);
    for (const char* s : {"_Sism(-)_Pendio.bmp", "_Sism(+)_Pendio.bmp", "_Stat_Pendio.bmp"}) EXPECT_TRUE(letta(s)) << s;
    EXPECT_TRUE(p().cmbVistaGlob.Enabled());
    EXPECT_TRUE(w().SSTab1.Enabled());
    // The controls go with the project.
    w().cmbNodiH1.choose("5");
    EXPECT_TRUE(w().DatiModificati);
    ASSERT_TRUE(salva("pendio.mur"));
    ASSERT_TRUE(riapri("pendio.mur"));
    EXPECT_EQ(w().dati().NodiH1, 5);
    EXPECT_EQ(w().dati().GrigliaSecondaria, 1);
    EXPECT_EQ(w().dati().AnalisiSismica, 1);
    EXPECT_EQ(w().Pendio.chkNodi2.Value(), platform::vbChecked);
    EXPECT_EQ(w().Pendio.chkAnalisiSism.Value(), platform::vbChecked);
    EXPECT_EQ(w().cmbNodiH1.Text(), "5");
}

TEST_F(PendioFinestra, GravitaMenuDopoLaVerifica) {
    apri(1);
    ASSERT_TRUE(salva("gravita.mur"));
    p().Mostra(true);
    p().cmdVerPendio.click();
    EXPECT_TRUE(w().RisultatiStabilita.PendioVerificato);
    EXPECT_TRUE(letta("_Stat_Pendio.bmp"));
    EXPECT_FALSE(dunor().MNU_Vista_Arm.Enabled());
    EXPECT_FALSE(PulsanteBarraStrum(29)->Enabled());
    EXPECT_FALSE(p().cmbVistaGlob.Enabled());
}

}  // namespace
}  // namespace dunor::testing
