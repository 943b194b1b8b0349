// "Aggiorna Calcoli" of the columns window driven as a user drives it: a run of 6 storeys by
// limit states and by allowable stresses, button 28, the report saved in "\Doc" and shown by the
// report view; bars edited after the run checked again, the rules broken in one message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <cmath>
#include <vector>

#include "common/drawing/finestra_tavola.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "runtime/numbers.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/columns/pilastri_prova.h"
#include "tests/support/immagini_relazione.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

class RelazioneFinestraPilastri : public FinestraPilastri {
protected:
    void SetUp() override {
        FinestraPilastri::SetUp();
        apri();
    }
    void esegui_sei_piani(bool sl) {
        (sl ? dunor().OpzSL : dunor().OpzTA).click();
        scrivi_pilastrata();
        ASSERT_TRUE(salva("torre.v2.pil"));
        esegui();
        ASSERT_TRUE(w().Risultati().Riuscito);
        ASSERT_TRUE(w().PicArm5.Visible());
    }
};

TEST_F(RelazioneFinestraPilastri, AggiornaCalcoliScriveEMostraLaRelazione) {
    for (bool sl : {true, false}) {
        SCOPED_TRACE(sl ? "S.L." : "T.A.");
        esegui_sei_piani(sl);
        ASSERT_EQ(w().dati().MetodoCalcolo, sl ? 1 : 0);
        const std::size_t n = messaggi().size();
        w().BarraArmature.click_button(28);
        const EsitoRelazione& e = w().UltimaRelazione();
        ASSERT_TRUE(e.Salvata) << (e.Messaggi.empty() ? "" : e.Messaggi[0]);
        EXPECT_EQ(Percorsi.FileRelazione, "torre.v2.rtf");
        const fs::path file = lavori() / "Doc" / "torre.v2.rtf";
        ASSERT_TRUE(fs::exists(file));
        const std::string rtf = leggi(file);
        EXPECT_NE(rtf.find(sl ? "Verifiche allo SLU" : "Tensioni Ammissibili."), std::string::npos);
        EXPECT_NE(rtf.find("Totali per diametro"), std::string::npos);
        // The construction drawing recorded first: its picture is the report's, nothing missing.
        EXPECT_EQ(messaggi().size(), n) << messaggi().back();
        EXPECT_TRUE(fs::exists(lavori() / "Img" / "torre.v2.bmp"));
        // Every picture reads on paper: at least 150 dots per inch at its printed size, the
        // stack's (the tallest) within the A4 text's width. They came as the screen's bitmaps, 96.
        const std::vector<ImmagineRelazione> immagini = immagini_relazione(rtf);
        ASSERT_FALSE(immagini.empty());
        long gw = 0, gh = 0;
        for (const ImmagineRelazione& i : immagini) {
            EXPECT_GE(i.punti_per_pollice(), 150.0) << i.punti_x << " x " << i.punti_y << " dots over "
                                                    << i.twips_x << " x " << i.twips_y << " twips";
            if (i.twips_y > gh) gw = i.twips_x, gh = i.twips_y;
        }
        EXPECT_LE(gw, 11906 - 2 * 1134);
        if (sl) {
            platform::Image foto;
            ASSERT_TRUE(foto.load_file((lavori() / "Img" / "torre.v2.bmp").string()));
            foto.save_png((drawing_test::cartella_immagini() / "pilastri-relazione-immagine.png").string());
        }
        EXPECT_FALSE(w().RelazioneNonAggiornata());
        // The sheet is current: "DXF" writes the project's drawing.
        fs::remove(lavori() / "Doc" / "torre.v2.dxf");
        w().SetTag("DXF");
        w().CosaFare();
        EXPECT_TRUE(fs::exists(lavori() / "Doc" / "torre.v2.dxf"));
        ASSERT_EQ(messaggi().size(), n + 1);
        EXPECT_EQ(messaggi().back().rfind("Creazione del file completata.", 0), 0u) << messaggi().back();
        // The report view shows the file.
        dunor().BarraStrum.click_button(30);
        EXPECT_TRUE(w().RTBox.Visible());
        EXPECT_NE(w().RTBox.Text().find("PILASTRI IN C.A."), std::string::npos);
        dunor().BarraStrum.click_button(30);
        // Bars edited since: the sheet is no longer current and says why.
        Armature.Ferri.NumFerriGruppo(1) += 2;
        w().SetTag("DXF");
        w().CosaFare();
        ASSERT_EQ(messaggi().size(), n + 2);
        EXPECT_EQ(messaggi().back(), kTavolaSuperata);
        alla_maschera();
    }
}

// Bars edited after the run are checked again as they stand: the report stands for them; the
// rules two storeys break come in one message, listed in the report too.
TEST_F(RelazioneFinestraPilastri, ArmatureModificateVerificateDiNuovo) {
    esegui_sei_piani(true);
    w().BarraArmature.click_button(28);
    ASSERT_TRUE(w().UltimaRelazione().Salvata);
    const int prima = w().Verifica().NumFerriLiv[2];
    Armature.Ferri.NumFerriGruppo(2) += 2;
    EXPECT_TRUE(w().RelazioneNonAggiornata());
    // The central blocks of storeys 2 and 3 shrunk below their mid-heights.
    const TelaioPilastri& t = w().PaginaArmatura.Telaio();
    for (int piano : {2, 3}) {
        const double meta = t.Piede[static_cast<std::size_t>(piano)] + t.Altezza(piano) / 2;
        for (int j = 1; j <= Armature.NumStaffe; ++j)
            if (Armature.Staffe.YVerticeBlocco(j, 1) < meta && Armature.Staffe.YVerticeBlocco(j, 2) > meta)
                Armature.Staffe.YVerticeBlocco(j, 2) = meta - 1;
    }
    const std::size_t n = messaggi().size();
    w().BarraArmature.click_button(28);
    ASSERT_TRUE(w().UltimaRelazione().Salvata);
    EXPECT_FALSE(w().RelazioneNonAggiornata());
    EXPECT_EQ(w().Verifica().NumFerriLiv[2], prima + 2);
    EXPECT_EQ(w().Verifica().StringaStaffe[2], "");
    // The findings' message; the construction drawing's picture is there.
    ASSERT_EQ(messaggi().size(), n + 1);
    const std::string rilievi = messaggi()[n];
    EXPECT_NE(rilievi.find("Staffe assenti al livello 2\xC2\xB0 (zona centrale)."), std::string::npos) << rilievi;
    EXPECT_NE(rilievi.find("Staffe assenti al livello 3\xC2\xB0 (zona centrale)."), std::string::npos) << rilievi;
    const std::string rtf = leggi(lavori() / "Doc" / "torre.v2.rtf");
    EXPECT_NE(rtf.find("Staffe assenti al livello 3"), std::string::npos);
    // A "Doc" folder that is gone: "DXF" says so once and writes nothing.
    fs::remove_all(lavori() / "Doc");
    const std::size_t m = messaggi().size();
    w().SetTag("DXF");
    w().CosaFare();
    ASSERT_EQ(messaggi().size(), m + 1);
    EXPECT_EQ(messaggi().back().rfind("Percorso del file non valido.", 0), 0u) << messaggi().back();
    EXPECT_FALSE(fs::exists(lavori() / "Doc" / "torre.v2.dxf"));
}

// The user's edits, "Aggiorna Calcoli" after each: the central block of storey 2 deleted by
// button 21 (the storey reported without stirrups, "—" in the report); storey 3's section
// changed through "ModificaSez" (its concrete and its weight in the re-check and the report).
TEST_F(RelazioneFinestraPilastri, OgniModificaNellaRelazione) {
    esegui_sei_piani(true);
    const TelaioPilastri& t = w().PaginaArmatura.Telaio();
    const double meta = t.Piede[2] + t.Altezza(2) / 2;
    int j = 0;
    for (int k = 1; k <= Armature.NumStaffe; ++k)
        if (Armature.Staffe.YVerticeBlocco(k, 1) < meta && Armature.Staffe.YVerticeBlocco(k, 2) > meta) j = k;
    ASSERT_GT(j, 0);
    Armature.TipoSelezione = "Staf";
    Armature.StaffaSel = j;
    w().BarraArmature.Buttons(21).SetEnabled(true);
    const int blocchi = Armature.NumStaffe;
    w().BarraArmature.click_button(21);
    ASSERT_EQ(Armature.NumStaffe, blocchi - 1);
    w().BarraArmature.click_button(28);
    ASSERT_TRUE(w().UltimaRelazione().Salvata);
    EXPECT_EQ(w().Verifica().StringaStaffe[2], "");
    ASSERT_FALSE(w().Rilievi().empty());
    EXPECT_EQ(w().Rilievi().front().Testo, "Staffe assenti al livello 2\xC2\xB0 (zona centrale).");
    std::string rtf = leggi(lavori() / "Doc" / "torre.v2.rtf");
    EXPECT_NE(rtf.find("Staffe assenti al livello 2"), std::string::npos);
    EXPECT_NE(rtf.find("\\u8212"), std::string::npos) << "the dash of a storey without stirrups";

    const double B = w().Risultati().BaseSez[3] + 10, A = w().Risultati().AltezzaSez[3];
    w().DialogoSezione = [&](double& base, double& altezza) {
        base = B;
        altezza = A;
        return true;
    };
    Armature.TipoSelezione = "Sez3";
    invia("ModificaSez");
    ASSERT_EQ(w().Risultati().BaseSez[3], B);
    w().BarraArmature.click_button(28);
    ASSERT_TRUE(w().UltimaRelazione().Salvata);
    EXPECT_EQ(w().Verifica().AreaCls[3], A * B);
    EXPECT_EQ(w().Verifica().PesoPilastro[3], std::trunc(2500.0 * 320 * A * B / 1e6));
    rtf = leggi(lavori() / "Doc" / "torre.v2.rtf");
    EXPECT_NE(rtf.find(rt::number_text(A) + "x" + rt::number_text(B)), std::string::npos);
}

// The ".arm" of a stack of 6 storeys loaded over a run of 3 with other sections: the groups
// that fall outside the stack count for none, every storey is checked with what lies in it, the
// findings come, every number of the re-check is finite and the report is written.
TEST_F(RelazioneFinestraPilastri, ArmaturaDiUnAltraPilastrata) {
    esegui_sei_piani(true);
    w().BarraArmature.click_button(2);
    ASSERT_TRUE(fs::exists(lavori() / "torre.v2.arm"));
    alla_maschera();
    scrivi(kPiNumPiani, "3");
    scrivi(kPiCaricoStrutturale, "60000");
    esegui();
    ASSERT_TRUE(w().Risultati().Riuscito);
    ASSERT_EQ(Armature.NumFerri, 3);
    w().BarraArmature.click_button(1);
    ASSERT_EQ(Armature.NumFerri, 6) << "the six storeys' groups loaded";
    const std::size_t n = messaggi().size();
    w().BarraArmature.click_button(28);
    const StatoPilastrata& v = w().Verifica();
    ASSERT_EQ(v.NumPiani, 3);
    for (int i = 1; i <= 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        for (double x : {v.SforzoNormale[k], v.Momento[k], v.AreaArmatura[k], v.SigmaCRara[k], v.SigmaCQP[k],
                         v.GradoSicurezzaLiv[k], v.MomentoUltimoLiv[k]})
            EXPECT_TRUE(std::isfinite(x)) << i;
    }
    EXPECT_FALSE(w().Rilievi().empty());
    EXPECT_GE(messaggi().size(), n + 1);
    EXPECT_TRUE(w().UltimaRelazione().Salvata);
}

}  // namespace
}  // namespace dunor::testing
