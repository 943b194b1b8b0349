// The result pages hung on the inverted-beam window, opened from the menu as the user opens it:
// a run of the shipped beam with both cantilevers leaves the four diagram bitmaps and the longitudinal
// section in the working folder's "\Img", sized as their pictures; the run shows the reinforcement
// page drawn (the resisting moment over the editor, the section of span 1 with no bar cut yet),
// the resisting picture's clicks reach the stirrup schedule, and a new size of the window lays
// the page out again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_percorsi.h"
#include "platform/image.h"
#include "platform/ui/menu.h"
#include "tests/modules/inverted_beam/trave_rov_prova.h"

namespace dunor::testing {
namespace {

TEST_F(FinestraTraveRov, ResultPagesSaveTheReportBitmaps) {
    apri_modulo();
    // The shipped beam with a cantilever at each end, sections as its first span's.
    for (int r : {1, 4}) {
        digita(0, r, 1, r == 1 ? "100" : "120");
        for (int c = 2; c <= 6; ++c) digita(0, r, c, cella(0, 2, c));
    }
    const int prima = w().AnalisiAvviate;
    dunor().cmdElabora.click();  // the run button of the main window's left panel
    ASSERT_EQ(w().AnalisiAvviate, prima + 1);
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    EXPECT_GT(w().risultati().LuceSbalzoSin, 0);
    EXPECT_GT(w().risultati().LuceSbalzoDes, 0);
    EXPECT_TRUE(messaggi().empty());
    const int W = static_cast<int>(w().client_width_twips() / 15), H = static_cast<int>(w().client_height_twips() / 15);
    for (const char* s : {"_Mom.bmp", "_Tag.bmp", "_Pres.bmp", "_Abb.bmp", "_SezL.bmp"}) {
        platform::Image img;
        ASSERT_TRUE(img.load_file((lavori() / "Img" / (Percorsi.NomeFileBase + s)).string())) << s;
        if (std::string(s) == "_SezL.bmp") {
            EXPECT_EQ(img.width(), 600);
            EXPECT_EQ(img.height(), 160);
        } else {
            // Half a window of an odd number of pixels rounds either way.
            EXPECT_NEAR(img.width(), W / 2.0 - 2, 0.5) << s;
            EXPECT_NEAR(img.height(), H / 2.0 - 2, 0.5) << s;
        }
    }
    EXPECT_DOUBLE_EQ(w().PaginaArmatura.Elevazione.XAppoggio1PicArm6, 180);  // 100 + 85, down to 180
    EXPECT_FALSE(w().SSTab1.Visible());
}

int Cerchi(const platform::Surface& s) {
    int n = 0;
    for (const auto& o : s.ops()) n += std::holds_alternative<platform::CircleOp>(o);
    return n;
}

bool Scritto(const platform::Surface& s, const std::string& inizio) {
    for (const auto& o : s.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&o); t && t->text.rfind(inizio, 0) == 0) return true;
    return false;
}

int LineeDiColore(const platform::Surface& s, int qb) {
    int n = 0;
    for (const auto& o : s.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&o)) n += l->color == platform::qb_color(qb);
    return n;
}

class PaginaArmaturaFinestra : public FinestraTraveRov {
protected:
    void esegui() {
        apri_modulo();
        dunor().cmdElabora.click();
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        ASSERT_GT(Armature.NumFerri, 0);
        ASSERT_GT(Armature.NumStaffe, 0);
    }
    double px(double twips) { return twips / 15; }
};

// The run ends on the reinforcement page as the toolbar's button shows it: every picture drawn,
// PicArm5 with the resisting moment on the editor's columns, PicArm1 with the section of span 1
// and no dot until a section is computed at the cursor.
TEST_F(PaginaArmaturaFinestra, RunShowsThePageDrawn) {
    esegui();
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &w().PicArm1, &w().PicArm2, &w().PicArm3, &w().PicArm4, &w().PicArm5, &w().PicArm6, &w().VScroll2})
        EXPECT_TRUE(c->Visible()) << c->Name();
    EXPECT_FALSE(w().SSTab1.Visible());
    EXPECT_EQ(dunor().BarraStrum.Buttons(29).Value(), platform::tbrPressed);
    EXPECT_EQ(dunor().BarraStrum.Buttons(29).ToolTipText(), "Chiudi Armatura");
    EXPECT_TRUE(dunor().control<platform::Menu>("MNU_Vista_Arm").Checked());
    EXPECT_FALSE(dunor().control<platform::Menu>("MNU_Vista_Diagram").Checked());
    for (int b : {30, 31}) EXPECT_FALSE(dunor().BarraStrum.Buttons(b).Enabled()) << b;

    // The resisting moment: title, design diagram (12) and resisting line (3), on the columns of
    // the editor, scaled on the larger maximum.
    const StatoPicArm5& s = w().Comandi.PicArm5;
    EXPECT_EQ(s.VistaPicArm5, 0);
    EXPECT_TRUE(Scritto(w().PicArm5, "Momento Resistente"));
    EXPECT_GT(LineeDiColore(w().PicArm5, 12), 20);
    EXPECT_GT(LineeDiColore(w().PicArm5, 3), 4);
    const TraveRovArmature& t = w().TraveArmatura;
    ASSERT_EQ(s.XAppoggiVista.size(), t.XA.size());
    for (std::size_t i = 0; i < t.XA.size(); ++i) EXPECT_NEAR(s.XAppoggiVista[i], t.XA[i], 1e-9) << i;
    const double S = s.ScaleWidth / w().PicArm5.width_pixels();
    EXPECT_NEAR(s.ScaleWidth, t.XA.back() + t.LuceSbalzoDes() - t.XA.front() + 170, 1e-6);
    EXPECT_NEAR(s.ScalaMomentoPicArm5,
                2 * 1.02 * std::max(w().risultati().MomentoMaxDiagramma, s.MomentoResistenteMax) /
                    (s.ScaleHeight - 19 * S),
                1e-9);

    // The elevation with every bar; the section of span 1 without dots.
    EXPECT_GT(w().PicArm6.ops().size(), 200u);
    EXPECT_TRUE(Scritto(w().PicArm1, "Sezione Campata 1"));
    EXPECT_EQ(Cerchi(w().PicArm1), 0);
    // The read-outs of a move over the middle of span 1: the bars it cuts, each inside the flange.
    const double x = t.XA[1] + t.L[1] / 2;
    w().LettureCursore(x, x, 1);
    ASSERT_GT(Cerchi(w().PicArm1), 2);
    const double Xc = w().PicArm1.scale_width() / 2, B = t.BaseMaggiore[1];
    for (const auto& o : w().PicArm1.ops())
        if (const auto* c = std::get_if<platform::CircleOp>(&o)) {
            EXPECT_GT(c->x, Xc - B / 2);
            EXPECT_LT(c->x, Xc + B / 2);
        }
}

// Clicks on PicArm5 go shear, stirrup schedule, moment; the schedule records the block of
// every span, and over it the pointer shows no value.
TEST_F(PaginaArmaturaFinestra, ResistingPictureCyclesThroughTheSchedule) {
    esegui();
    const StatoPicArm5& s = w().Comandi.PicArm5;
    const std::vector<double> colonne = s.XAppoggiVista;
    ASSERT_EQ(colonne.size(), static_cast<std::size_t>(w().risultati().n + 2));
    w().PicArm5.Click();
    EXPECT_TRUE(Scritto(w().PicArm5, "Taglio Resistente"));
    w().PicArm5.Click();
    EXPECT_TRUE(Scritto(w().PicArm5, "Distinta Staffe"));
    EXPECT_EQ(w().BarraArmature.Buttons(6).ToolTipText(), "Aggiorna Distinta Staffe");
    EXPECT_GT(LineeDiColore(w().PicArm5, 4), 8);  // the stirrup sketches
    EXPECT_EQ(s.XAppoggiVista, colonne);
    const auto& blocchi = w().risultati().BloccoStaffeCampata;
    ASSERT_GE(blocchi.size(), static_cast<std::size_t>(w().risultati().n + 1));
    for (int i = 1; i <= w().risultati().n; ++i) EXPECT_GT(blocchi[static_cast<std::size_t>(i)], 0) << i;
    w().PicArm5.MouseMove(0, 0, colonne[1] + 50, 100);
    EXPECT_EQ(w().PicArm5.ToolTipText(), "");
    w().PicArm5.Click();
    EXPECT_TRUE(Scritto(w().PicArm5, "Momento Resistente"));
}

// A new inner size of the window while the page is shown lays it out again and draws it for that
// size: PicArm5 across the width, the editor 8/11 of the height with the scroll bar beside it; a
// new size while the input tabs are shown leaves them, and the page is laid out when shown again.
TEST_F(PaginaArmaturaFinestra, NewWindowSizeLaysThePageOutAgain) {
    esegui();
    const auto guarda = [&](double SW, double SH) {
        EXPECT_NEAR(px(w().PicArm5.width_twips()), SW - 204, 1) << SW;
        // The editor as wide as the view above it, so that both stand on one abscissa.
        EXPECT_NEAR(px(w().PicArm6.width_twips()), SW - 204, 1) << SW;
        EXPECT_EQ(w().PicArm6.width_twips(), w().PicArm5.width_twips());
        EXPECT_NEAR(px(w().PicArm6.height_twips()), SH * 8 / 11, 1) << SH;
        EXPECT_NEAR(px(w().VScroll2.width_twips()), 17, 1e-9);
        EXPECT_NEAR(px(w().VScroll2.left_twips()), 199 + (SW - 204) - 17 + 5, 1) << SW;
        const StatoPicArm5& s = w().Comandi.PicArm5;
        EXPECT_NEAR(s.ScalaPicArm5, s.ScaleWidth / w().PicArm5.width_pixels(), 1e-12);
        EXPECT_TRUE(Scritto(w().PicArm5, "Momento Resistente"));
        EXPECT_NEAR(w().TraveArmatura.AltezzaScala, w().PicArm6.scale_height(), 1e-9);
        // The outline at the bar layout's vertical origin (its nominal width), whatever the
        // editor's width: the laid-out and the saved bars keep their place under it.
        EXPECT_NEAR(w().TraveArmatura.YOriginePicArm6, -60 * w().TraveArmatura.LarghezzaScala / kLarghezzaPicArm6Rov,
                    1e-9) << SW;
        EXPECT_GT(w().PicArm6.ops().size(), 200u);
    };
    w().set_client_size_twips(1400 * 15, 1000 * 15);
    guarda(1400, 1000);
    EXPECT_FALSE(w().SSTab1.Visible());

    dunor().BarraStrum.click_button(29);  // the page closed: the input tabs again
    ASSERT_TRUE(w().SSTab1.Visible());
    w().set_client_size_twips(1300 * 15, 950 * 15);
    EXPECT_TRUE(w().SSTab1.Visible());
    EXPECT_FALSE(w().PicArm6.Visible());
    dunor().BarraStrum.click_button(29);
    ASSERT_TRUE(w().PicArm6.Visible());
    guarda(1300, 950);
}

}  // namespace
}  // namespace dunor::testing
