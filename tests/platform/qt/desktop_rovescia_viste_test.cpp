// The inverted beam's result pages on the desktop back end: the module opened from "&Struttura",
// a beam of three spans with both cantilevers analysed and its bars laid out, the reinforcement
// page and then the four diagrams shown and pictured (docs/desktop-rovescia-armatura.png,
// docs/desktop-rovescia-diagrammi.png), every title band's text measured against its band; and a
// run from the run button, which ends on the reinforcement page drawn for the window's final size
// (docs/inverted_beam/desktop-rovescia-pagina.png), with the stirrup schedule reached by two
// clicks on the resisting picture (docs/inverted_beam/desktop-rovescia-distinta.png).
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/dunor.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_modulo.h"
#include "tests/modules/inverted_beam/diagrams/trave_rov_esempio.h"
#include "modules/inverted_beam/reinforcement/da_risultati.h"
#include "modules/inverted_beam/reinforcement/predisposizione_ferri.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "tests/support/temp_root.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::pump;
using testing::wait_until;

fs::path shots_dir() {
    const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR");
    fs::path p = d && *d ? fs::path(d) : dunor::testing::temp_root() / "screenshots";
    fs::create_directories(p);
    return p;
}

bool save(QWidget* w, const std::string& name) {
    pump(200);
    const QRect r = w->frameGeometry();
    const QPixmap pm = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    const fs::path file = shots_dir() / name;
    return !pm.isNull() && pm.save(QString::fromStdString(file.string()), "PNG") && fs::file_size(file) > 0;
}


// The title band's text fits its band: 15 pixels in, within the picture's width, and within the
// band's 18 pixels of height.
void EntraNellaBanda(PictureBox& p, const std::string& testo) {
    bool trovato = false;
    const double u = p.scale_width() / p.width_pixels();
    const std::vector<DrawOp> ops = p.ops();
    for (const auto& o : ops)
        if (const auto* t = std::get_if<TextOp>(&o); t && t->text == testo) {
            trovato = true;
            const Font prima = p.font();
            p.set_font(t->state.font);  // measured in the font it was drawn with
            const double w = p.text_width(testo) / u, h = p.text_height(testo) / u;
            p.set_font(prima);
            EXPECT_LE(15 + w, p.width_pixels() - 1) << p.Name() << ": \"" << testo << "\" " << w << " px";
            EXPECT_LE(3 + h, 18 + 1) << p.Name() << ": \"" << testo << "\" " << h << " px high";
        }
    EXPECT_TRUE(trovato) << p.Name() << ": \"" << testo << "\" not drawn";
}

// "Trave Rovescia" from the "&Struttura" menu; the window once it is shown.
dunor::TraveRov* ApriTraveRovescia(Form& main) {
    qt_action(dynamic_cast<dunor::Dunor&>(main).MNU_Struttura[6])->trigger();
    if (!wait_until([] { return testing::shown_form("TraveRov") != nullptr; })) return nullptr;
    pump(300);
    return dynamic_cast<dunor::TraveRov*>(testing::shown_form("TraveRov"));
}

TEST(DesktopRovescia, ReinforcementPageAndDiagramsPictured) {
    EXPECT_TRUE(testing::run_program_session([&](Form& main) {
        dunor::TraveRov* finestra = ApriTraveRovescia(main);
        ASSERT_NE(finestra, nullptr);
        auto& w = *finestra;
        // The run's results in the window as a run leaves them, and its views.
        const_cast<dunor::RisultatiTraveRov&>(w.risultati()) = dunor::CorsaTraveRovEsempio(3, 150, 120);
        ASSERT_TRUE(w.risultati().Riuscito) << w.risultati().Messaggio;
        dunor::EditorTraveRov e;
        dunor::TraveRovArmature t = dunor::TraveRovArmatureDa(w.risultati(), dunor::OpzioniArmatureRov{});
        dunor::PreparaTabelleRov(dunor::Armature, e, w.risultati().n);
        EXPECT_EQ(dunor::PredisposizioneFerri(dunor::Armature, e, t, w.risultati()), "");
        w.MostraViste();
        dunor::NascondiControlliPrincipale();  // as "Nascondi Controlli" does before a face is shown
        pump(200);
        for (Control* c : std::initializer_list<Control*>{&w.PicArm1, &w.PicArm2, &w.PicArm3, &w.PicArm4, &w.PicArm5,
                                                          &w.PicArm6, &w.VScroll2})
            c->SetVisible(true);
        w.PaginaArmatura.RidisegnaFerri();
        EXPECT_GT(dunor::Armature.NumFerri, 0);
        EntraNellaBanda(w.PicArm1, "Sezione Campata 1");
        EntraNellaBanda(w.PicArm2, "Armature Longitudinali");
        EntraNellaBanda(w.PicArm3, "Ferri di Parete");
        EntraNellaBanda(w.PicArm4, "Staffe");
        EXPECT_TRUE(save(qt_window(main), "desktop-rovescia-armatura.png"));

        for (Control* c : std::initializer_list<Control*>{&w.PicArm1, &w.PicArm2, &w.PicArm3, &w.PicArm4, &w.PicArm5,
                                                          &w.PicArm6, &w.VScroll2})
            c->SetVisible(false);
        for (PictureBox* p : {&w.Pic1, &w.Pic2, &w.Pic3, &w.Pic4}) p->SetVisible(true);
        w.VisteRisultati.MostraSeparatori();
        EntraNellaBanda(w.Pic1, "Momento [kg\xC2\xB7m]");
        EntraNellaBanda(w.Pic2, "Taglio [kg]");
        EntraNellaBanda(w.Pic3, "Pressioni sul terreno [kg/cm\xC2\xB2]");
        EntraNellaBanda(w.Pic4, "Abbassamenti [mm]");
        EXPECT_TRUE(save(qt_window(main), "desktop-rovescia-diagrammi.png"));
    }));
}

int Cerchi(const PictureBox& p) {
    int n = 0;
    for (const auto& o : p.ops()) n += std::holds_alternative<CircleOp>(o);
    return n;
}

TEST(DesktopRovescia, RunEndsOnThePageDrawnAndClicksReachTheSchedule) {
    EXPECT_TRUE(testing::run_program_session([&](Form& main) {
        dunor::TraveRov* finestra = ApriTraveRovescia(main);
        ASSERT_NE(finestra, nullptr);
        auto& w = *finestra;
        testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
        ASSERT_TRUE(wait_until([&] { return w.risultati().Riuscito && w.PicArm6.Visible(); }));
        const auto px = [](double twips) { return twips / 15; };
        // The left panel hidden, the window wider than when the run laid the page out: the page
        // follows, PicArm5 across it, the editor as wide with the scroll bar on its right edge.
        ASSERT_TRUE(wait_until([&] { return std::abs(px(w.PicArm5.width_twips()) - (px(w.client_width_twips()) - 204)) < 1; }))
            << px(w.PicArm5.width_twips()) << " in " << px(w.client_width_twips());
        pump(200);
        EXPECT_EQ(w.PicArm6.width_twips(), w.PicArm5.width_twips());
        EXPECT_NEAR(px(w.PicArm6.height_twips()), px(w.client_height_twips()) * 8 / 11, 1);
        EXPECT_NEAR(px(w.VScroll2.left_twips() + w.VScroll2.width_twips()),
                    px(w.PicArm6.left_twips() + w.PicArm6.width_twips()), 1);
        EXPECT_LE(px(w.VScroll2.width_twips()), 20);
        EXPECT_NEAR(w.Comandi.PicArm5.ScalaPicArm5, w.Comandi.PicArm5.ScaleWidth / w.PicArm5.width_pixels(), 1e-9);
        EntraNellaBanda(w.PicArm5, "Momento Resistente Ultimo (M");
        EntraNellaBanda(w.PicArm1, "Sezione Campata 1");
        EXPECT_EQ(Cerchi(w.PicArm1), 0) << "no bar cut before a section at the cursor";
        EXPECT_GT(w.PicArm6.ops().size(), 200u);
        EXPECT_TRUE(save(qt_window(main), "desktop-rovescia-pagina.png"));

        QWidget* pic5 = qt_widget(w.PicArm5);
        testing::click(pic5, QPoint(pic5->width() / 2, pic5->height() / 2));
        pump(100);
        EntraNellaBanda(w.PicArm5, "Taglio Resistente SLU (V");
        testing::click(pic5, QPoint(pic5->width() / 2, pic5->height() / 2));
        pump(100);
        EntraNellaBanda(w.PicArm5, "Distinta Staffe ");
        EXPECT_EQ(w.Comandi.PicArm5.VistaPicArm5 % 3, 2);
        EXPECT_TRUE(save(qt_window(main), "desktop-rovescia-distinta.png"));
    }));
}

}  // namespace
}  // namespace platform
