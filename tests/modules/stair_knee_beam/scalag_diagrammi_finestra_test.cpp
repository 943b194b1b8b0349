// The diagram face as the user meets it, headless: runs by T.A. and S.L. with a lightened and a
// solid landing and the strip option, the design behind them, the three bitmaps written and read
// back, the face shown from the toolbar and read with the mouse over each picture; a bitmap
// folder that cannot be written; nothing of a run shown once the input changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "runtime/format.h"
#include "tests/modules/stair_knee_beam/scalag_prova.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

bool ha_testo(const platform::Surface& pic, const std::string& s) {
    for (const auto& op : pic.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op); t && t->text.find(s) != std::string::npos) return true;
    return false;
}

std::int32_t altezza_bmp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    char h[26] = {};
    f.read(h, 26);
    if (h[0] != 'B' || h[1] != 'M') return -1;
    std::int32_t a = 0;
    std::memcpy(&a, h + 22, 4);
    return a < 0 ? -a : a;
}

class DiagrammiScalaGFinestra : public FinestraScalaG {
protected:
    void SetUp() override {
        FinestraScalaG::SetUp();
        apri();
        scrivi(kSgLuceSbalzoSx, "100", 1);
        scrivi(kSgLuceSbalzoDx, "80", 1);
        scrivi(kSgForzaF2, "1000", 2);
        scrivi(kSgAscissaF2, "200", 2);
    }
    void esegui() { dunor().BarraStrum.click_button(27); }
    fs::path img() { return lavori() / "Img"; }
    platform::StatusBar& stato() { return dunor().control<platform::StatusBar>("StatusBar1"); }
};

TEST_F(DiagrammiScalaGFinestra, ProgettoEDiagrammiPerMetodoESolaio) {
    OpzioniModulo.VincoliMf = true;
    const struct {
        bool sl, alleggerito;
    } casi[] = {{false, false}, {true, true}, {false, true}, {true, false}};
    for (const auto& k : casi) {
        SCOPED_TRACE(std::string(k.sl ? "S.L. " : "T.A. ") + (k.alleggerito ? "alleggerito" : "pieno"));
        (k.sl ? dunor().OpzSL : dunor().OpzTA).click();
        scheda(1);
        if ((w().chkTipoSol.Value() == platform::vbChecked) != k.alleggerito) w().chkTipoSol.click();
        for (const char* s : {"_CdC.bmp", "_Mom.bmp", "_Tag.bmp"}) fs::remove(img() / (Percorsi.NomeFileBase + s));
        const std::size_t n = messaggi().size();
        esegui();
        for (std::size_t i = n; i < messaggi().size(); ++i) ADD_FAILURE() << messaggi()[i];
        const RisultatiScalaG& r = w().Risultati;
        ASSERT_TRUE(r.riuscito) << r.messaggio;
        const ProgettoScalaG& p = r.Progetto;
        EXPECT_FALSE(p.TestataSx.Staffe.empty());
        EXPECT_FALSE(p.TestataDx.ArmInf.empty());
        EXPECT_FALSE(p.Ripartizione.ArmRipartizione.empty());
        EXPECT_FALSE(p.Gradino.ArmGradino.empty());
        EXPECT_FALSE(p.Pianerottolo.ArmInfPianerottolo.empty() && p.Pianerottolo.ArmPiegatiPianerottolo.empty());
        EXPECT_GE(p.Pianerottolo.AreaInfEff, p.Pianerottolo.AreaInfPianerottolo);
        if (k.sl) {
            EXPECT_GT(p.TestataSx.VRsd, p.TestataSx.Taglio);
            EXPECT_GT(p.Pianerottolo.MomentoUltimo, p.Pianerottolo.MomentoMaxPosTravetto);
            EXPECT_GT(p.Gradino.VRdGradino, 0);
        } else {
            EXPECT_GT(p.TestataSx.SigmaFCampata, 0);
            EXPECT_GT(p.Pianerottolo.SigmaF, 0);
        }
        ASSERT_TRUE(w().DiagrammiPronti());
        EXPECT_EQ(altezza_bmp(img() / (Percorsi.NomeFileBase + "_CdC.bmp")), 300);
        EXPECT_EQ(altezza_bmp(img() / (Percorsi.NomeFileBase + "_Mom.bmp")), w().Pic2.height_pixels());
        EXPECT_EQ(altezza_bmp(img() / (Percorsi.NomeFileBase + "_Tag.bmp")), w().Pic3.height_pixels());
        EXPECT_TRUE(dunor().BarraStrum.Buttons(28).Enabled());
        EXPECT_FALSE(w().Pic2.Visible());

        dunor().BarraStrum.click_button(28);
        for (platform::PictureBox* pic : {&w().Pic1, &w().Pic2, &w().Pic3}) EXPECT_TRUE(pic->Visible()) << pic->Name();
        EXPECT_FALSE(w().SSTab1.Visible());
        EXPECT_TRUE(ha_testo(w().Pic1, "Schemi di carico"));
        EXPECT_TRUE(ha_testo(w().Pic2, "Momento [kg"));
        EXPECT_TRUE(ha_testo(w().Pic3, "Taglio [kg]"));
        // The moment at mid-span under the mouse, from the left support; the status bar's x; y.
        const ImpostazioneDiagrammaScalaG& im = w().DiagrammaMomento.Imp;
        const int meta = static_cast<int>(r.Calcolo.LuceComplessiva / 2);
        const double M = r.MomentoCam[static_cast<std::size_t>(meta)];
        const float x = static_cast<float>(im.OrigineVista[1] + meta), y = static_cast<float>(M / im.Scala - im.YAsse);
        w().Pic2.mouse_move(0, 0, x, y);
        EXPECT_EQ(w().Pic2.ToolTipText().rfind("X=" + std::to_string(meta) + " [cm]  M=", 0), 0u) << w().Pic2.ToolTipText();
        EXPECT_EQ(stato().Panels(7).Text(), rt::format_number(x, "0") + "; " + rt::format_number(y, "0"));
        // The shear over the right cantilever, 30 from the right support.
        const ImpostazioneDiagrammaScalaG& it = w().DiagrammaTaglio.Imp;
        w().Pic3.mouse_move(0, 0, static_cast<float>(it.OrigineVista[2] + 30), static_cast<float>(-it.YAsse));
        EXPECT_EQ(w().Pic3.ToolTipText().rfind("X=30 [cm]  T=", 0), 0u) << w().Pic3.ToolTipText();
        w().Pic3.mouse_move(0, 0, static_cast<float>(it.OrigineVista[2] + it.LuceTratti[2] + 20), 50);
        EXPECT_EQ(w().Pic3.ToolTipText(), "");
        // The variable-load block of the hinged scheme.
        const auto& blocchi = w().SchemiCarico.Blocchi;
        ASSERT_EQ(blocchi.size(), 8u);
        const BloccoCaricoScalaG& v = blocchi[3];
        w().Pic1.mouse_move(0, 0, static_cast<float>((v.x1 + v.x2) / 2), static_cast<float>(-(v.y1 + v.y2) / 2));
        EXPECT_EQ(w().Pic1.ToolTipText(),
                  "Qk_scala = " + rt::format_number(r.Calcolo.Azioni.CaricoVariabile, "0") + " [kg/m\xC2\xB2]");
        dunor().BarraStrum.click_button(28);
        EXPECT_TRUE(w().SSTab1.Visible());
        EXPECT_FALSE(w().Pic2.Visible());
    }
    // An edit after the run: the face is refused with its message and the input stays.
    scrivi(kSgCaricoVariabile, "300", 2);
    EXPECT_FALSE(w().DiagrammiPronti());
    const std::size_t n = messaggi().size();
    dunor().BarraStrum.click_button(28);
    ASSERT_EQ(messaggi().size(), n + 1);
    EXPECT_NE(messaggi().back().find("modificati dopo l'ultimo calcolo"), std::string::npos);
    EXPECT_FALSE(w().Pic2.Visible());
    EXPECT_TRUE(w().SSTab1.Visible());
}

// A bitmap folder that cannot be written: the run stands, the diagrams are drawn, panel 4 names
// the picture the report will miss.
TEST_F(DiagrammiScalaGFinestra, CartellaImmaginiNonScrivibile) {
    fs::remove_all(img());
    std::ofstream(img()) << "un file, non una cartella";
    const std::size_t n = messaggi().size();
    esegui();
    fs::remove(img());
    fs::create_directories(img());
    EXPECT_EQ(messaggi().size(), n);
    ASSERT_TRUE(w().Risultati.riuscito) << w().Risultati.messaggio;
    ASSERT_TRUE(w().DiagrammiPronti());
    ASSERT_EQ(w().ImmaginiNonSalvate.size(), 3u);
    EXPECT_EQ(stato().Panels(4).Text(), "Immagine non salvata: " + w().ImmaginiNonSalvate.front());
    EXPECT_NE(w().ImmaginiNonSalvate.front().find("_CdC.bmp"), std::string::npos);
    dunor().BarraStrum.click_button(28);
    EXPECT_TRUE(w().Pic2.Visible());
    EXPECT_TRUE(ha_testo(w().Pic2, "Momento [kg"));
}

}  // namespace
}  // namespace dunor::testing
