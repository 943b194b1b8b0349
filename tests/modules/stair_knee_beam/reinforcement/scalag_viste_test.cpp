// The fixed views of the reinforcement page: the layout of the six pictures, the palette
// buttons the flight's direction leaves usable, the outline without cantilevers, the section
// with free slots, and the redraw that saves "_Arm.bmp" and sets the delete buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "modules/stair_knee_beam/drawings/scalag_viste_armatura.h"
#include "common/drawing/stato_disegno.h"
#include "platform/pending_pictures.h"
#include "runtime/text.h"
#include "scalag_armatura_prova.h"
#include "tests/common/drawing/drawing_support.h"

namespace dunor {
namespace {

std::vector<std::string> testi(const platform::Surface& s) {
    std::vector<std::string> out;
    for (const auto& op : s.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op)) out.push_back(t->text);
    return out;
}

TEST(VisteArmatura, LayoutOfTheSixPictures) {
    const PaginaArmature p = LayoutPaginaArmatureSG(1100, 770, 28, 17);
    const auto& a = p.PicArm;
    EXPECT_DOUBLE_EQ(a[1].height, 0.3 * 770 - 8);
    EXPECT_DOUBLE_EQ(a[2].top, a[1].height + 3);
    EXPECT_DOUBLE_EQ(a[2].height, 0.49 * 770);
    EXPECT_DOUBLE_EQ(a[4].height, 0.21 * 770);
    EXPECT_DOUBLE_EQ(a[5].left, 204);
    EXPECT_DOUBLE_EQ(a[5].height, 770.0 * 3 / 11 - 5);
    EXPECT_DOUBLE_EQ(a[6].top, a[5].height + 5);
    EXPECT_DOUBLE_EQ(a[6].height, 770.0 * 8 / 11);
    EXPECT_DOUBLE_EQ(a[6].width, a[5].width);  // one abscissa for a bar and its resisting step
    EXPECT_DOUBLE_EQ(p.VScroll2.top, a[5].height + 28 + 6);
    for (int i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(a[i].width, 199);
}

TEST(VisteArmatura, PaletteButtonsByTheFlightsDirection) {
    const auto su = PulsantiSagomatiSG(0), giu = PulsantiSagomatiSG(-170);
    for (int b : {3, 5, 6}) {
        EXPECT_TRUE(su[b - 1]) << b;
        EXPECT_FALSE(giu[b - 1]) << b;
    }
    for (int b : {4, 7, 8}) {
        EXPECT_FALSE(su[b - 1]) << b;
        EXPECT_TRUE(giu[b - 1]) << b;
    }
    for (int b : {1, 2, 9, 10}) EXPECT_TRUE(su[b - 1] && giu[b - 1]) << b;
    EXPECT_STREQ(kPulsantiSagomatiSG[8], "Molla sbalzo sinistro");
    EXPECT_STREQ(kTitoliPaletteSG[2], "Staffe");
}

struct Viste : drawing_test::DrawingTest {
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t = prova::telaio();
    platform::Surface vista{900, 480};
    void SetUp() override {
        DrawingTest::SetUp();
        PreparaTabelleSG(a, e);
    }
};

TEST_F(Viste, OutlineWithoutCantileversAndItsDimensions) {
    VistaArm_FerriSG(vista, t);
    EXPECT_DOUBLE_EQ(vista.scale_width(), 540 + 170);
    EXPECT_DOUBLE_EQ(t.OrigineArm[0], t.OrigineArm[1]);
    EXPECT_FLOAT_EQ(static_cast<float>(t.ScalaDisegnoArm), 710.0f / 900.0f);  // the picture's own width
    // The support numbers; the last dimension the clear span between the inner faces (no
    // cantilever dimension follows it) …
    EXPECT_EQ(testi(vista), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(rt::trim(Disegno.TestoDis), "510");
    // … and with a right cantilever of 40 its 25 beyond the column's face.
    t = prova::telaio(170, 0, 40);
    VistaArm_FerriSG(vista, t);
    EXPECT_EQ(rt::trim(Disegno.TestoDis), "25");
}

TEST_F(Viste, SectionWithFreeSlotsShowsNoDots) {
    ASSERT_EQ(PredisposizioneFerriSG(a, e, t, prova::progetto()), "");
    LiberaSezioniSG(a);
    platform::Surface sez(199, 220);
    EXPECT_GT(VistaArm_SezSG(sez, t, a, 1, false), 0);
    const auto v = testi(sez);
    EXPECT_NE(std::find(v.begin(), v.end(), "Sezione Campata "), v.end());
    EXPECT_TRUE(drawing_test::cerchi(sez.ops()).empty());
    // Two members of the bottom group cut by the section: two dots with the bar's number.
    a.Ferri.YSezioneFerro(7, 1) = 0, a.Ferri.XSezioneFerro(7, 1) = 3;
    a.Ferri.YSezioneFerro(7, 2) = 0, a.Ferri.XSezioneFerro(7, 2) = 24;
    VistaArm_SezSG(sez, t, a, 1, false);
    EXPECT_EQ(drawing_test::cerchi(sez.ops()).size(), 2u);
    const auto w = testi(sez);
    EXPECT_EQ(std::count(w.begin(), w.end(), "7"), 2);
    // A beam of depth 0: the title only.
    t.AltezzaTrave = 0;
    EXPECT_EQ(VistaArm_SezSG(sez, t, a, 0, false), 0);
    EXPECT_EQ(testi(sez), (std::vector<std::string>{"Sezione Sbalzo Sinistro"}));
}

TEST_F(Viste, RedrawSavesTheBitmapAndSetsTheDeleteButtons) {
    const std::filesystem::path img = drawing_test::settings_folder().parent_path() / "armatura_img";
    std::filesystem::create_directories(img);
    ContestoViste c;
    c.CartellaImmagini = img.string();
    c.NomeFileBase = "scala";
    EsitoRidisegnoSG r = RidisegnaFerriSG(vista, t, a, e, c);
    EXPECT_TRUE(r.salvata);
    EXPECT_TRUE(platform::write_pending_picture((img / "scala_Arm.bmp").string()));
    EXPECT_TRUE(std::filesystem::exists(img / "scala_Arm.bmp"));
    EXPECT_FALSE(r.pulsanti.selezione || r.pulsanti.staffe || r.pulsanti.longitudinali || r.pulsanti.tutto);
    ASSERT_EQ(PredisposizioneFerriSG(a, e, t, prova::progetto()), "");
    a.FerroSel = 2;  // an "app_sup"
    r = RidisegnaFerriSG(vista, t, a, e, c);
    EXPECT_TRUE(r.pulsanti.selezione && r.pulsanti.staffe && r.pulsanti.longitudinali && r.pulsanti.tutto);
    EXPECT_EQ(r.tooltip10, "Allinea orizzontalmente...");
    // A folder that cannot take the bitmap: the view is drawn all the same.
    c.CartellaImmagini = (img / "manca" / "niente").string();
    r = RidisegnaFerriSG(vista, t, a, e, c);
    EXPECT_FALSE(r.salvata);
    EXPECT_FALSE(vista.ops().empty());
}

}  // namespace
}  // namespace dunor
