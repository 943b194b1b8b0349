// The slab's reinforcement views: the editor's background, the cross-section with its bars, the
// palette's title, and the whole face with the bars laid out, saved as a picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "modules/floor_slab/reinforcement/viste_armatura.h"
#include "platform/headless/headless_backend.h"
#include "platform/pending_pictures.h"
#include "platform/ui/constants.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "tests/modules/floor_slab/reinforcement/solaio_prova.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
using prova::Ferri;
using prova::Sbalzo;
using prova::Solaio;

std::vector<platform::TextOp> Testi(const platform::Surface& pic) {
    std::vector<platform::TextOp> t;
    for (const auto& op : pic.ops())
        if (const auto* x = std::get_if<platform::TextOp>(&op)) t.push_back(*x);
    return t;
}
bool HaTesto(const platform::Surface& pic, const std::string& s) {
    for (const auto& t : Testi(pic))
        if (rt::trim(t.text) == s) return true;
    return false;
}
// Whether a grey segment of the outline runs from (x1, y1) to (x2, y2) (drawing coordinates).
bool HaSegmento(const platform::Surface& pic, double x1, double y1, double x2, double y2) {
    for (const auto& op : pic.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op)) {
            const auto vicino = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
            const bool avanti = vicino(l->x1, x1) && vicino(l->y1, -y1) && vicino(l->x2, x2) && vicino(l->y2, -y2);
            const bool indietro = vicino(l->x1, x2) && vicino(l->y1, -y2) && vicino(l->x2, x1) && vicino(l->y2, -y1);
            if ((avanti || indietro) && l->color == platform::qb_color(8)) return true;
        }
    return false;
}

TEST(VisteArmatura, EditorBackgroundOfACantileverThinnerThanTheSlab) {
    platform::HeadlessBackend ui;
    platform::Surface pic(820, 438);
    SolaioArmature s = Solaio({400, 500}, {120, 16});
    VistaArm_Ferri(pic, s);
    EXPECT_DOUBLE_EQ(pic.scale_width(), 1170);
    EXPECT_DOUBLE_EQ(s.X(1), 190);
    EXPECT_DOUBLE_EQ(s.X(0), 70);
    const double p = 1170.0 / 820, yt = -70 * p;
    EXPECT_DOUBLE_EQ(s.YSolaioPicArm6, yt);
    EXPECT_DOUBLE_EQ(s.ScalaPicArm6, p);
    // The cantilever's underside flush with the slab's, its top 8 cm below the slab's top.
    EXPECT_TRUE(HaSegmento(pic, 70, yt - 24, 175, yt - 24));
    EXPECT_TRUE(HaSegmento(pic, 175, yt - 8, 70, yt - 8));
    EXPECT_TRUE(HaSegmento(pic, 70, yt - 8, 70, yt - 24));
    EXPECT_TRUE(HaSegmento(pic, 175, yt, 175, yt - 8));
    // The supports hang to their depth; the last one's outer face closes the outline.
    EXPECT_TRUE(HaSegmento(pic, 175, yt - 50, 205, yt - 50));
    EXPECT_TRUE(HaSegmento(pic, 1105, yt - 50, 1105, yt));
    EXPECT_TRUE(HaSegmento(pic, 1105, yt, 175, yt));
    for (const char* nome : {"T1", "T2", "T3"}) EXPECT_TRUE(HaTesto(pic, nome)) << nome;
}

TEST(VisteArmatura, SectionShowsTheBarsPlacedInIt) {
    platform::HeadlessBackend ui;
    platform::Surface pic(199, 290);
    SolaioArmature s = Solaio({400, 500}, {120, 16});
    StatoArmature a;
    a.Ferri.Dimensiona(3, 6);
    a.NumFerri = 2;
    for (int b = 1; b <= 2; ++b) {
        a.Ferri.NumPosizione(b) = b;
        a.Ferri.TipoFerro(b) = b == 1 ? "dir_inf" : "mol_sin";
        for (int k = 0; k <= 20; ++k) a.Ferri.YSezioneFerro(b, k) = 999;
    }
    // Three bars in the group, one of them outside the section.
    a.Ferri.NumFerriGruppo(1) = 3;
    a.Ferri.XSezioneFerro(1, 1) = 20, a.Ferri.YSezioneFerro(1, 1) = -20;
    a.Ferri.XSezioneFerro(1, 3) = 26, a.Ferri.YSezioneFerro(1, 3) = -20;
    a.Ferri.NumFerriGruppo(2) = 1;
    a.Ferri.XSezioneFerro(2, 1) = 23, a.Ferri.YSezioneFerro(2, 1) = -12;
    a.FerroSel = 2;
    const auto cerchi = [&] {
        std::vector<platform::CircleOp> c;
        for (const auto& op : pic.ops())
            if (const auto* x = std::get_if<platform::CircleOp>(&op)) c.push_back(*x);
        return c;
    };
    const double p = VistaArm_Sez(pic, a, s, 1, false);
    EXPECT_DOUBLE_EQ(p, 70.0 / 199);
    EXPECT_TRUE(HaTesto(pic, "Sezione Campata 1"));
    auto c = cerchi();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].state.fill_color, platform::qb_color(4));
    EXPECT_EQ(c[2].state.fill_color, platform::qb_color(12));  // the selected bar
    EXPECT_DOUBLE_EQ(c[0].x, 35 - 25 + 2 + 20);
    // Doubled: the hairpin once more in the top layer; the cantilever's own depth, the slab's T.
    VistaArm_Sez(pic, a, s, 0, true);
    EXPECT_TRUE(HaTesto(pic, "Sezione Sbalzo Sinistro"));
    c = cerchi();
    ASSERT_EQ(c.size(), 4u);
    const double yc = -290 / 2.0 * p - 9 * p, top = yc + 16.0 / 2;
    EXPECT_NEAR(c[3].y, -(top - 2), 1e-9);
    EXPECT_EQ(VistaArm_Sez(pic, a, s, 4, false), 0);
    for (const char* numero : {"10", "20", "4"}) EXPECT_TRUE(HaTesto(pic, numero)) << numero;
}

TEST(VisteArmatura, PaletteTitle) {
    platform::HeadlessBackend ui;
    platform::Surface pic(199, 230);
    EXPECT_DOUBLE_EQ(VistaArm_Sagom(pic), 19 * 150.0 / 199);
    EXPECT_TRUE(HaTesto(pic, "Armature Longitudinali"));
}

fs::path Cartella() {
    const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR");
    fs::path p = d && *d ? fs::path(d) : dunor::testing::temp_root() / "screenshots";
    fs::create_directories(p);
    return p;
}

// The reinforcement face of a three-span slab with both cantilevers after the layout: every bar
// drawn, the section of span 1 and the palette, saved together as one picture.
TEST(VisteArmatura, ReinforcementFaceWithTheLaidOutBars) {
    platform::HeadlessBackend ui;
    AzzeraStatoProgramma();
    Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";  // the stroke font of the dimensions
    platform::Form f("Solaio");
    platform::PictureBox PicArm1(f, "PicArm1"), PicArm2(f, "PicArm2"), PicArm6(f, "PicArm6");
    PicArm1.set_geometry_twips(0, 0, 199 * 15, 300 * 15);
    PicArm2.set_geometry_twips(0, 305 * 15, 199 * 15, 230 * 15);
    PicArm6.set_geometry_twips(204 * 15, 0, 820 * 15, 540 * 15);
    SolaioArmature s = Solaio({420, 500, 380}, {150, 20}, {110, 24});
    auto& P = s.Progetto;
    for (int i = 1; i <= 3; ++i) {
        P.ArmPiegata[i] = Ferri(1, 12);
        P.XInizioPiegato[i] = s.Luce(i) / 400, P.XFinePiegato[i] = 3 * s.Luce(i) / 400;
        P.ArmInferiore[i] = Ferri(1, 10);
        P.AncorInfSin[i] = P.AncorInfDes[i] = 40;
    }
    P.LPiegataSin = {0, 0.75, 0.65, 0.7, 0};
    P.LPiegataDes = {0, 0.7, 0.6, 0.55, 0};
    P.ArmSuperiore[2] = Ferri(1, 10);
    P.LArmSupSin[2] = 0.9, P.LArmSupDes[2] = 0.8;
    P.Cavallotti = {"", Ferri(1, 10), Ferri(1, 10) + "+" + Ferri(1, 14), Ferri(2, 10), Ferri(1, 10)};
    P.LCavallottoSin = {0, 0.5, 0.45, 0.55, 0.55};
    P.LCavallottoDes = {0, 0.84, 0.45, 0.5, 0.37};
    P.ArmSbalzoSin = Ferri(2, 10), P.LArmSbalzoSin = 1.1;
    P.ArmSbalzoDes = Ferri(1, 10), P.LArmSbalzoDes = 0.9;
    Armature = {};
    EditorSolaio e;
    const int n = PredisposizioneFerri(Armature, e, s);
    EXPECT_EQ(n, 14);
    MisureTestoPicArm6(s, PicArm6);
    EXPECT_GT(s.AltezzaTestoPx, 5);
    EXPECT_TRUE(RidisegnaFerri(PicArm6, s, e, (dunor::testing::temp_root() / "_Arm.bmp").string()));
    // Written for its reader.
    EXPECT_TRUE(platform::write_pending_picture((dunor::testing::temp_root() / "_Arm.bmp").string()));
    EXPECT_TRUE(fs::exists(dunor::testing::temp_root() / "_Arm.bmp"));
    for (int i = 1; i <= n; ++i) EXPECT_TRUE(HaTesto(PicArm6, rt::trim(Armature.Ferri.TestoFerro(i).str()))) << i;
    // The cross-section of span 1 with the bars that run there, as the editor places them.
    auto& fe = Armature.Ferri;
    for (int b = 1; b <= n; ++b) {
        for (int k = 0; k <= 20; ++k) fe.YSezioneFerro(b, k) = 999;
        const std::string t = rt::trim(fe.TipoFerro(b).str());
        const bool in1 = fe.XVertice(b, 1) < s.X(1) + 210 && fe.XVertice(b, fe.NumVertici(b)) > s.X(1) + 210;
        if (!in1) continue;
        const bool sopra = t == "dir_sup" || t == "mol_sin";
        for (int k = 1; k <= fe.NumFerriGruppo(b); ++k) {
            fe.XSezioneFerro(b, k) = 14 + 3 * k + (sopra ? 0 : 4 * (b % 2));
            fe.YSezioneFerro(b, k) = sopra ? 0 : -20;
        }
    }
    Armature.FerroSel = 1;
    VistaArm_Sez(PicArm1, Armature, s, 1, false);
    VistaArm_Sagom(PicArm2);
    // One picture of the face.
    platform::Surface faccia(204 + 820, 540);
    faccia.set_scale_mode(platform::ScaleMode::Pixels);
    faccia.set_auto_redraw(true);
    faccia.set_back_color(platform::RGB(212, 208, 200));
    faccia.paint_picture(PicArm1.render(), 0, 0, PicArm1.width_pixels(), PicArm1.height_pixels());
    faccia.paint_picture(PicArm2.render(), 0, 305, PicArm2.width_pixels(), PicArm2.height_pixels());
    faccia.paint_picture(PicArm6.image(), 204, 0, PicArm6.width_pixels(), PicArm6.height_pixels());
    std::string errore;
    EXPECT_TRUE(faccia.save_png((Cartella() / "solaio-armature.png").string(), &errore)) << errore;
}

}  // namespace
}  // namespace dunor
