// The stair's design and diagram face as a user meets them, headless: runs by S.L. and T.A.,
// solid and lightened, rising and descending, the design on each; the three bitmaps; the face
// shown from the toolbar and read with the mouse; nothing of a run shown once the input changed;
// a design that cannot reinforce leaving no result.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/stato_percorsi.h"
#include "tests/modules/stair_slab/scala_finestra_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

bool HaTesto(const platform::Surface& pic, const std::string& s) {
    for (const auto& op : pic.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op); t && t->text.find(s) != std::string::npos) return true;
    return false;
}

class DiagrammiScalaFinestra : public testing::FinestraScala {
protected:
    void SetUp() override {
        FinestraScala::SetUp();
        apri();
        scrivi(kScAltezzaSolaio, "20", 1);
    }
    void esegui() { dunor().BarraStrum.click_button(27); }
    fs::path img() { return lavori() / "Img"; }
};

TEST_F(DiagrammiScalaFinestra, ProgettoEDiagrammiPerOgniMetodoETipo) {
    struct Caso {
        bool sl, alleggerito;
        const char* dislivello;
    } casi[] = {{true, false, "170"}, {true, true, "-170"}, {false, false, "-170"}, {false, true, "170"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.sl ? "S.L. " : "T.A. ") + (c.alleggerito ? "alleggerito " : "pieno ") + c.dislivello);
        torna_ai_dati();
        (c.sl ? dunor().OpzSL : dunor().OpzTA).click();
        scheda(1);
        if ((w().chkTipoSol.Value() == platform::vbChecked) != c.alleggerito) w().chkTipoSol.click();
        scrivi(kScDislivelloPianerottoli, c.dislivello, 1);
        for (const char* s : {"_CdC.bmp", "_Mom.bmp", "_Tag.bmp"}) fs::remove(img() / (Percorsi.NomeFileBase + s));
        const std::size_t n = messaggi().size();
        esegui();
        for (std::size_t i = n; i < messaggi().size(); ++i) ADD_FAILURE() << messaggi()[i];
        const RisultatiScala* r = w().Risultati();
        ASSERT_NE(r, nullptr);
        const ProgettoScala& p = r->Progetto;
        EXPECT_FALSE(p.ArmFerInf.empty());
        EXPECT_FALSE(p.ArmFerSag.empty());
        EXPECT_FALSE(p.ArmFerSup.empty());
        EXPECT_FALSE(p.ArmRipartizione.empty());
        EXPECT_GT(AreaFerri(p.ArmFerInf) + AreaFerri(p.ArmFerSag), p.AreaRichiesta);
        EXPECT_EQ(p.AngoloRampa < 0, c.dislivello[0] == '-');
        EXPECT_GT(p.FrecciaRara, 0);
        if (c.sl) {
            EXPECT_GT(p.Verifiche.MomentoUltimoPos, p.Verifiche.MomentoPos);
            EXPECT_GT(p.Verifiche.TaglioResistenteCls, 0);
        } else {
            EXPECT_GT(p.Verifiche.SigmaFePos, 0);
        }
        ASSERT_TRUE(w().DiagrammiPronti());
        for (const char* s : {"_CdC.bmp", "_Mom.bmp", "_Tag.bmp"})
            EXPECT_TRUE(fs::exists(img() / (Percorsi.NomeFileBase + s))) << s;
        EXPECT_TRUE(dunor().BarraStrum.Buttons(28).Enabled());
        EXPECT_FALSE(w().Pic2.Visible());

        // The face from the toolbar, then back to the input.
        dunor().BarraStrum.click_button(28);
        for (platform::PictureBox* pic : {&w().Pic1, &w().Pic2, &w().Pic3}) EXPECT_TRUE(pic->Visible()) << pic->Name();
        EXPECT_FALSE(w().SSTab1.Visible());
        EXPECT_TRUE(w().Separatore[1].Visible());
        EXPECT_TRUE(HaTesto(w().Pic1, "Schemi di carico"));
        EXPECT_TRUE(HaTesto(w().Pic2, "Momento [kg"));
        EXPECT_TRUE(HaTesto(w().Pic3, "Taglio [kg]"));
        // Each curve inside its panel, under the header band, and read against its scale bar.
        for (platform::PictureBox* pic : {&w().Pic2, &w().Pic3}) {
            const double k = pic->scale_height() / pic->height_pixels();
            double alto = 1e300, basso = -1e300;
            for (const auto& op : pic->ops())
                if (const auto* l = std::get_if<platform::LineOp>(&op); l && l->color == platform::qb_color(12))
                    alto = std::min({alto, l->y1, l->y2}), basso = std::max({basso, l->y1, l->y2});
            EXPECT_GE(alto, 19 * k) << pic->Name();
            EXPECT_LE(basso, pic->scale_height() + 1e-9) << pic->Name() << ": " << (basso - pic->scale_height()) / k
                                                         << " px below the panel";
            EXPECT_TRUE(HaTesto(*pic, pic == &w().Pic2 ? " kg\xC2\xB7m" : "0 kg")) << pic->Name() << " has no scale";
        }
        // The moment at mid-span read under the mouse, from the left support.
        const ImpostazioneDiagrammaScala& im = w().ImpPic2;
        const int meta = static_cast<int>(r->Calcolo.dati.LuceComplessiva / 2);
        const double M = r->Momento[TrattoScala::Cam][meta];
        w().Pic2.mouse_move(0, 0, static_cast<float>(im.OrigineVista[1] + meta),
                            static_cast<float>(M / im.Scala - im.YAsse));
        const std::string tip = w().Pic2.ToolTipText();
        EXPECT_EQ(tip.rfind("X=" + std::to_string(meta) + " [cm]  M=", 0), 0u) << tip;
        // Beyond the right tip: no value.
        w().Pic3.mouse_move(0, 0, static_cast<float>(im.OrigineVista[2] + im.LuceTratti[2] + 20), 50);
        EXPECT_EQ(w().Pic3.ToolTipText(), "");
        dunor().BarraStrum.click_button(28);
        EXPECT_TRUE(w().SSTab1.Visible());
        EXPECT_FALSE(w().Pic2.Visible());
    }
    // An edit after the run: the face is refused with its message and the input stays.
    scrivi(kScCaricoVariabile, "300", 2);
    EXPECT_FALSE(w().DiagrammiPronti());
    const std::size_t n = messaggi().size();
    dunor().BarraStrum.click_button(28);
    ASSERT_EQ(messaggi().size(), n + 1);
    EXPECT_NE(messaggi().back().find("modificati dopo l'ultimo calcolo"), std::string::npos);
    EXPECT_FALSE(w().Pic2.Visible());
    EXPECT_TRUE(w().SSTab1.Visible());
}

// A design that cannot reinforce: its message, no result, the result commands off and no panel
// of an earlier run left to show.
// A bitmap folder that cannot be written: the run stands, the diagrams are drawn, panel 4 names
// the picture the report will miss.
TEST_F(DiagrammiScalaFinestra, CartellaImmaginiNonScrivibile) {
    fs::remove_all(img());
    std::ofstream(img()) << "un file, non una cartella";
    const std::size_t n = messaggi().size();
    esegui();
    fs::remove(img());
    fs::create_directories(img());
    EXPECT_EQ(messaggi().size(), n);
    ASSERT_NE(w().Risultati(), nullptr);
    ASSERT_TRUE(w().DiagrammiPronti());
    ASSERT_EQ(w().ImmaginiNonSalvate.size(), 3u);
    EXPECT_EQ(dunor().StatusBar1.Panels(4).Text(), "Immagine non salvata: " + w().ImmaginiNonSalvate.front());
    EXPECT_NE(w().ImmaginiNonSalvate.front().find("_CdC.bmp"), std::string::npos);
    EXPECT_NE(w().ImmaginiNonSalvate.back().find("_Tag.bmp"), std::string::npos);
    // The next run into a folder that can be written clears the notice's list.
    torna_ai_dati();
    esegui();
    EXPECT_TRUE(w().ImmaginiNonSalvate.empty());
}

TEST_F(DiagrammiScalaFinestra, DiametriInsufficientiNessunRisultato) {
    esegui();
    ASSERT_NE(w().Risultati(), nullptr);
    ASSERT_TRUE(w().DiagrammiPronti());
    scheda(1);
    if (w().chkTipoSol.Value() != platform::vbChecked) w().chkTipoSol.click();
    scrivi(kScAltezzaSolaio, "16", 1);
    scrivi(kScLuceRampa, "600", 1);
    scrivi(kScNumGradini, "20", 1);
    scrivi(kScCaricoVariabile, "1500", 2);
    const std::size_t n = messaggi().size();
    // The slender slab's question is answered OK.
    ui.answer_message(platform::vbOK);
    esegui();
    ASSERT_GT(messaggi().size(), n);
    EXPECT_NE(messaggi().back().find("Diametri del ferro insufficienti."), std::string::npos) << messaggi().back();
    EXPECT_EQ(w().Risultati(), nullptr);
    EXPECT_FALSE(w().DiagrammiPronti());
    EXPECT_FALSE(dunor().BarraStrum.Buttons(28).Enabled());
}

}  // namespace
}  // namespace dunor
