// "Aggiorna Calcoli" through the window: a run lays the bars out, the re-check follows a bar the
// user moved, and an input changed after the run refuses it rather than check a stale design.
#include <gtest/gtest.h>

#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/display_list.h"
#include "common/drawing/stato_disegno.h"
#include "tests/modules/stair_knee_beam/scalag_prova.h"

namespace dunor::testing {
namespace {

class AggiornaScalaG : public FinestraScalaG {
protected:
    void esegui() {
        apri();
        scrivi(kSgLuceSbalzoSx, "100", 1);
        scrivi(kSgLuceSbalzoDx, "80", 1);
        if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
        ASSERT_TRUE(salva("aggiorna.scg"));
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(w().Risultati.riuscito) << w().Risultati.messaggio;
    }
};

TEST_F(AggiornaScalaG, TheChecksFollowAMovedBar) {
    esegui();
    ASSERT_TRUE(w().AggiornaCalcoli());
    ASSERT_TRUE(w().Riesame.has_value());
    const SezioniGinocchioScalaG prima = w().Riesame->Sezioni;
    // The section of the largest sagging moment, and the bottom bar of the span.
    const std::size_t k = 1;
    ASSERT_GT(w().Risultati.Progetto.SezioniGinocchio.Momento[k], 0);
    int b = 0;
    for (int i = 1; i <= Armature.NumFerri && b == 0; ++i)
        if (w().PaginaArmatura.Editor.CodiceFerro[static_cast<std::size_t>(i)] == "FerInf") b = i;
    ASSERT_GT(b, 0);
    const double area = AreaFerri(std::to_string(Armature.Ferri.NumFerriGruppo(b)) + "\u00F8" +
                                  std::to_string(Armature.Ferri.Diametro(b)));
    // Moved off the beam, past its right end.
    for (int v = 1; v <= Armature.Ferri.NumVertici(b); ++v) Armature.Ferri.XVertice(b, v) += 2000;
    ASSERT_TRUE(w().AggiornaCalcoli());
    const SezioniGinocchioScalaG& dopo = w().Riesame->Sezioni;
    EXPECT_NEAR(dopo.AfInf[k], prima.AfInf[k] - area, 1e-4);
    EXPECT_LT(dopo.RisultatiSL[k][kSLMomentoUltimo], prima.RisultatiSL[k][kSLMomentoUltimo]);
    // The design's strings no longer hold it: the bar is no "FerInf" where it now lies.
    EXPECT_NE(w().Riesame->Stringhe.CodiceFerro[static_cast<std::size_t>(b)], "FerInf");
}

TEST_F(AggiornaScalaG, AChangedInputOrANewRunLeavesNoChecksLookingCurrent) {
    esegui();
    ASSERT_TRUE(w().AggiornaCalcoli());
    dunor().BarraStrum.click_button(27);
    EXPECT_FALSE(w().Riesame.has_value());
    ASSERT_TRUE(w().AggiornaCalcoli());
    scrivi(kSgLuceSbalzoDx, "90", 1);
    EXPECT_FALSE(w().AggiornaCalcoli());
    EXPECT_FALSE(w().Riesame.has_value());
}

// The sheet's measures the reports read: there only while the sheet shows the bars and the run.
TEST_F(AggiornaScalaG, TheSheetMeasuresStandOnlyWithTheSheet) {
    esegui();
    EXPECT_FALSE(w().MisureTavola().Preparata);
    ASSERT_TRUE(w().AggiornaCalcoli());
    const MisureTavolaScalaG m = w().MisureTavola();
    EXPECT_TRUE(m.Preparata);
    EXPECT_DOUBLE_EQ(m.PesoTotaleFerri, w().UltimaTavola.PesoTotaleFerri);
    Armature.Ferri.XVertice(1, 1) += 10;
    EXPECT_FALSE(w().MisureTavola().Preparata);
    ASSERT_TRUE(w().AggiornaCalcoli());
    dunor().BarraStrum.click_button(27);
    EXPECT_FALSE(w().MisureTavola().Preparata);
}

// The sheet follows the re-check: drawn once and recorded, saved as a bitmap, exported to DXF
// under the project's own name, printed; refused before any re-check.
TEST_F(AggiornaScalaG, TheSheetOfTheRecheckToDxfAndPrinter) {
    esegui();
    EXPECT_FALSE(w().CreaFileDxf());
    ASSERT_TRUE(w().AggiornaCalcoli());
    EXPECT_GT(w().UltimaTavola.PesoTotaleFerri, 0);
    EXPECT_GT(LeggiDisplayList().size(), 100u);
    EXPECT_TRUE(std::filesystem::exists(lavori() / "Img" / "aggiorna.bmp"));
    ASSERT_TRUE(w().CreaFileDxf());
    const std::filesystem::path dxf = lavori() / "Doc" / "aggiorna.dxf";
    ASSERT_TRUE(std::filesystem::exists(dxf)) << Disegno.PercorsoDXF;
    const std::string testo = byte(dxf);
    EXPECT_NE(testo.find("SCALA IN C.A. CON TRAVE A GINOCCHIO"), std::string::npos);
    EXPECT_NE(testo.find("ENTITIES"), std::string::npos);
    w().StampaDisegno();
    ASSERT_FALSE(w().UltimaStampaTavola.empty());
    EXPECT_TRUE(std::filesystem::exists(w().UltimaStampaTavola)) << w().UltimaStampaTavola;
    // A bar moved after the re-check: the sheet would show it beside the old checks, refused
    // until "Aggiorna Calcoli" again.
    Armature.Ferri.XVertice(1, 1) += 10;
    EXPECT_FALSE(w().CreaFileDxf());
    ASSERT_TRUE(w().AggiornaCalcoli());
    EXPECT_TRUE(w().CreaFileDxf());
}

// A sheet whose bitmap cannot be written still stands, and the message panel names the file;
// the bitmap of the re-check before is not left to pass for this one's.
TEST_F(AggiornaScalaG, ABitmapNotWrittenIsNamedAndTheSheetStands) {
    esegui();
    ASSERT_TRUE(w().AggiornaCalcoli());
    const std::filesystem::path img = lavori() / "Img";
    ASSERT_TRUE(std::filesystem::exists(img / "aggiorna.bmp"));
    std::filesystem::remove_all(img);
    scrivi_file(img, {"non una cartella"});
    ASSERT_TRUE(w().AggiornaCalcoli());
    EXPECT_GT(w().UltimaTavola.PesoTotaleFerri, 0);
    EXPECT_EQ(dunor().StatusBar1.Panels(4).Text().rfind("Immagine non salvata: ", 0), 0u)
        << dunor().StatusBar1.Panels(4).Text();
    EXPECT_TRUE(w().CreaFileDxf());
    std::filesystem::remove(img);
    std::filesystem::create_directories(img);
}

}  // namespace
}  // namespace dunor::testing
