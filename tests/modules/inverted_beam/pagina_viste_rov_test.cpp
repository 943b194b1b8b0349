// The inverted beam's reinforcement page and result diagrams on a window of 1200 × 900 pixels,
// headless: the run's order of views, the places of the pictures, the five bitmaps for the
// report, the longitudinal section whatever the scroll, the message for bitmaps that cannot be
// written, the read-outs through the pictures' mouse moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/inverted_beam/window/pagina_armatura_rov.h"
#include "modules/inverted_beam/window/viste_risultati_rov.h"
#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/pending_pictures.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"
#include "tests/modules/inverted_beam/diagrams/corsa_rov_prova.h"
#include "tests/support/finestra_vuota.h"

namespace dunor::test {
namespace {

namespace fs = std::filesystem;

bool HaColore(const platform::Image& img, platform::Color c) {
    const std::uint32_t argb = 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    for (std::uint32_t p : img.pixels())
        if ((p | 0xFF000000u) == argb) return true;
    return false;
}

class PaginaVisteRov : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir / "Img");
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        Percorsi.PercorsoLavori = dir.string();
        Percorsi.NomeFileBase = "rov";
        w.set_client_size_twips(1200 * 15, 900 * 15);
        ui.accept_ok_only_messages(true);
        Armature.NumFerri = 0;
        Armature.NumStaffe = 0;
        pagina.Collega();
        viste.Collega();
    }
    void TearDown() override {
        rt::set_log_sink({});
        fs::remove_all(dir);
    }
    // The run's order of the views.
    void Esegui() {
        pagina.SezioneLongSalvata = false;
        viste.SettaggioVistaDiagrammi();
        viste.Vista_Momento();
        viste.Vista_Taglio();
        viste.Vista_Pressioni();
        viste.Vista_Cedimenti();
        pagina.SettaggioVistaArmature();
        pagina.VistaArm_Sez(1, false);
        pagina.VistaArm_Sagom();
        pagina.VistaArm_Par();
        pagina.VistaArm_Staf();
        pagina.VistaArm_Ferri();
        pagina.RidisegnaFerri();
        immagini.Segnala(w.Caption());
    }
    platform::Image Bitmap(const char* suffisso) {
        platform::Image img;
        EXPECT_TRUE(img.load_file((dir / "Img" / (std::string("rov") + suffisso)).string())) << suffisso;
        return img;
    }

    fs::path dir = fs::temp_directory_path() / ("rovpagina-" + std::to_string(::getpid()));
    platform::HeadlessBackend ui;
    platform::MdiForm principale{"Dunor"};
    dunor::testing::FinestraVuota w{principale, "TraveRov", 6};
    platform::PictureBox PicArm1{w, "PicArm1"}, PicArm2{w, "PicArm2"}, PicArm3{w, "PicArm3"}, PicArm4{w, "PicArm4"},
        PicArm5{w, "PicArm5"}, PicArm6{w, "PicArm6"};
    platform::PictureBox Pic1{w, "Pic1"}, Pic2{w, "Pic2"}, Pic3{w, "Pic3"}, Pic4{w, "Pic4"};
    platform::ControlArray<platform::PictureBox> Separatore{w, "Separatore", 0, 4};
    platform::VScrollBar VScroll2{w, "VScroll2"};
    platform::PictureBox SSTab1{w, "SSTab1"};
    RisultatiTraveRov r = Corsa({100, 300, 400, 300, 120});
    ImmaginiRelazioneRov immagini;
    PaginaArmaturaRov pagina{w, r, immagini,
                             ControlliArmaturaRov{PicArm1, PicArm2, PicArm3, PicArm4, PicArm5, PicArm6, Separatore,
                                                  VScroll2, SSTab1}};
    VisteRisultatiRov viste{w, r, immagini, ControlliVisteRov{Pic1, Pic2, Pic3, Pic4, SSTab1, &Separatore}};
};

TEST_F(PaginaVisteRov, RunDrawsThePagesAndSavesTheFiveBitmaps) {
    Esegui();
    EXPECT_TRUE(ui.messages().empty());
    // The pictures where the layout puts them.
    EXPECT_DOUBLE_EQ(Pic2.top_twips(), 452 * 15);
    EXPECT_DOUBLE_EQ(Pic3.left_twips(), 602 * 15);
    EXPECT_EQ(Pic4.width_pixels(), 598);
    EXPECT_EQ(Pic4.height_pixels(), 448);
    EXPECT_DOUBLE_EQ(PicArm5.left_twips(), 204 * 15);
    EXPECT_EQ(PicArm6.width_pixels(), PicArm5.width_pixels()) << "the editor as wide as the view above it";
    EXPECT_FALSE(SSTab1.Visible());
    for (const char* s : {"_Mom.bmp", "_Tag.bmp", "_Pres.bmp", "_Abb.bmp"}) {
        const platform::Image img = Bitmap(s);
        EXPECT_EQ(img.width(), 598) << s;
        EXPECT_EQ(img.height(), 448) << s;
        EXPECT_TRUE(HaColore(img, platform::qb_color(12))) << s;
        EXPECT_EQ(img.pixel(300, 10), img.pixel(300, 30)) << s;  // no header band
    }
    const platform::Image sezl = Bitmap("_SezL.bmp");
    EXPECT_EQ(sezl.width(), 600);
    EXPECT_EQ(sezl.height(), 160);
    EXPECT_TRUE(platform::write_pending_picture((dir / "Img" / "rov_Arm.bmp").string()));
    EXPECT_TRUE(fs::exists(dir / "Img" / "rov_Arm.bmp"));
    // What the run's elevation left for the bar editor: column 1 at 100 + 85 → 180.
    EXPECT_DOUBLE_EQ(pagina.Elevazione.XAppoggio1PicArm6, 180);

    // Scrolled, a new run saves the same longitudinal section; an edit rewrites only "_Arm.bmp".
    VScroll2.SetValue(50);
    EXPECT_GT(PicArm6.scale_top(), 0);
    fs::remove(dir / "Img" / "rov_SezL.bmp");
    pagina.RidisegnaFerri();
    EXPECT_FALSE(fs::exists(dir / "Img" / "rov_SezL.bmp"));
    Esegui();
    EXPECT_TRUE(Bitmap("_SezL.bmp") == sezl);
}

TEST_F(PaginaVisteRov, BitmapsThatCannotBeWrittenAreToldOnce) {
    fs::remove_all(dir / "Img");
    std::string log;
    rt::set_log_sink([&](std::string_view t) { log += t; });
    Esegui();
    ASSERT_EQ(ui.messages().size(), 1u);
    const std::string m = ui.messages()[0].text;
    for (const char* s : {"rov_Mom.bmp", "rov_Tag.bmp", "rov_Pres.bmp", "rov_Abb.bmp", "rov_SezL.bmp", "rov_Arm.bmp"})
        EXPECT_NE(m.find(s), std::string::npos) << s;
    EXPECT_GT(Pic1.ops().size(), 40u);  // the views drawn all the same
    EXPECT_TRUE(immagini.NonScritte.empty());
}

TEST_F(PaginaVisteRov, MouseMoveReadsOutAndSetsTheSpan) {
    rt::set_decimal_separator(',');
    Esegui();
    const ImpostazioneDiagrammaRov& d = viste.Impostazione[1];
    const double x = d.XAppoggiVista[2] + 250, y = -d.YAsse + 98.5 / d.Scala;
    Pic1.MouseMove(0, 0, static_cast<float>(x), static_cast<float>(y));
    EXPECT_EQ(viste.CampataCorrente, 2);
    EXPECT_EQ(Pic1.ToolTipText().substr(0, 16), "X=250 [cm]  M=98");
    // The other three pictures get a dotted vertical on the screen only.
    int punteggiate = 0;
    for (const auto& o : Pic3.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&o))
            punteggiate += l->state.draw_style == platform::DrawStyle::Dot && !l->state.persistent ? 1 : 0;
    EXPECT_EQ(punteggiate, 1);
    // In the margin: no tooltip, the span kept.
    Pic2.MouseMove(0, 0, 30, static_cast<float>(y));
    EXPECT_EQ(Pic2.ToolTipText(), "");
    EXPECT_EQ(viste.CampataCorrente, 2);
    // A click redraws the view, the read-out lines gone.
    Pic3.Click();
    for (const auto& o : Pic3.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&o)) {
            EXPECT_TRUE(l->state.persistent);
        }
    rt::set_decimal_separator('.');
}

}  // namespace
}  // namespace dunor::test
