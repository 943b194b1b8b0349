// "Aggiorna Calcoli" through the window: a run lays the bars out, the re-check follows a bar the
// user moved, and an input changed after the run refuses it rather than check a stale design.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/barra_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/display_list.h"
#include "common/drawing/finestra_tavola.h"
#include "common/drawing/stato_disegno.h"
#include "tests/common/bars/etichette_prova.h"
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

// A re-check whose sheet cannot be made (its display list cannot be written) once recorded the
// bars' fingerprint and wrote the report all the same: "Disegno" showed the half-drawn sheet and
// the report read its measures. Now the toolbar's "Aggiorna Calcoli" says so, once, and leaves no
// sheet, bitmap or report of the bars before looking current.
TEST_F(AggiornaScalaG, ASheetNotMadeLeavesNoSheetBitmapNorReport) {
    esegui();
    const auto aggiorna = [this] {
        for (int i = 1; i <= 28; ++i)
            if (EffettoPulsanteBarra(i, "").azione == AzioneBarra::AggiornaCalcoli) return w().BarraArmature_ButtonClick(i);
        ADD_FAILURE() << "no \"Aggiorna Calcoli\" button";
    };
    aggiorna();
    ASSERT_TRUE(w().TavolaCorrente());
    const std::filesystem::path bmp = lavori() / "Img" / "aggiorna.bmp";
    ASSERT_FALSE(Percorsi.FileRelazione.empty());
    const std::filesystem::path relazione = lavori() / "Doc" / Percorsi.FileRelazione;
    ASSERT_TRUE(std::filesystem::exists(bmp));
    ASSERT_TRUE(std::filesystem::exists(relazione));
    const std::filesystem::path lista = percorso_data_dis();
    std::filesystem::remove(lista);
    std::filesystem::create_directories(lista / "occupato");  // a folder where the list's file goes
    Armature.Ferri.XVertice(1, 1) += 1;
    const std::size_t m = messaggi().size();
    aggiorna();
    EXPECT_TRUE(w().Riesame.has_value());  // the checks of the bars as they are stand
    EXPECT_FALSE(w().TavolaCorrente());
    EXPECT_FALSE(w().MisureTavola().Preparata);
    EXPECT_FALSE(std::filesystem::exists(bmp));
    EXPECT_FALSE(std::filesystem::exists(relazione));
    EXPECT_TRUE(Percorsi.FileRelazione.empty());
    EXPECT_TRUE(w().RTBox.Text().empty());
    const std::vector<std::string> tutti = messaggi();
    const std::vector<std::string> nuovi(tutti.begin() + static_cast<std::ptrdiff_t>(m), tutti.end());
    ASSERT_FALSE(nuovi.empty());
    EXPECT_EQ(nuovi.back(), "Disegno esecutivo non completato: la relazione non è stata scritta.");
    for (const std::string& t : nuovi) EXPECT_EQ(t.find("eseguire prima il calcolo"), std::string::npos) << t;
    // "Disegno" and "DXF" refuse: there is no sheet, not an outdated one.
    for (const char* parola : {"Disegno", "DXF"}) {
        SCOPED_TRACE(parola);
        w().Invia(parola);
        EXPECT_EQ(messaggi().back(), kTavolaNonDisponibile);
        EXPECT_FALSE(w().Picture1.Visible());
    }
    std::filesystem::remove_all(lista);
    // With the list's place free again the sheet and the report come back.
    aggiorna();
    EXPECT_TRUE(w().TavolaCorrente());
    EXPECT_TRUE(std::filesystem::exists(bmp));
    EXPECT_FALSE(Percorsi.FileRelazione.empty());
}

// The editor's labels on the worked stair with both cantilevers, after the run and after
// "Aggiorna Calcoli" (whose sheet paints the bars again): none over another text, on the title
// band or on a bar line, each printed once.
TEST_F(AggiornaScalaG, TheEditorsLabelsClearAndPrintedOnce) {
    esegui();
    w().Invia("Mostra Armatura");
    ASSERT_TRUE(w().PaginaArmatura.Visibile());
    for (const bool aggiornata : {false, true}) {
        SCOPED_TRACE(aggiornata ? "Aggiorna Calcoli" : "run");
        if (aggiornata) { ASSERT_TRUE(w().AggiornaCalcoli()); }
        platform::Surface& pic = w().PaginaArmatura.PicArm6;
        std::vector<SegmentoFoglio> barre;
        for (int i = 1; i <= Armature.NumFerri; ++i)
            for (int k = 1; k < Armature.Ferri.NumVertici(i); ++k)
                barre.push_back({Armature.Ferri.XVertice(i, k), Armature.Ferri.YVertice(i, k),
                                 Armature.Ferri.XVertice(i, k + 1), Armature.Ferri.YVertice(i, k + 1), false});
        EXPECT_GT(etichette_test::NumeroEtichette(etichette_test::TestiVista(pic)), 3);
        const std::vector<std::string> d = etichette_test::DifettiVista(pic, barre);
        EXPECT_TRUE(d.empty()) << etichette_test::Elenco(d);
        if (const char* dir = etichette_test::CartellaFoto())
            pic.save_png((std::filesystem::path(dir) / (aggiornata ? "scalag-editor-aggiornata.png" : "scalag-editor.png")).string());
    }
}

}  // namespace
}  // namespace dunor::testing
