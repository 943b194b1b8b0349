// The inverted beam's result pages on the desktop back end: the module opened from "&Struttura",
// a beam of three spans with both cantilevers analysed and its bars laid out, the reinforcement
// page and then the four diagrams shown and pictured (docs/desktop-rovescia-armatura.png,
// docs/desktop-rovescia-diagrammi.png), every title band's text measured against its band.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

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

TEST(DesktopRovescia, ReinforcementPageAndDiagramsPictured) {
    EXPECT_TRUE(testing::run_program_session([&](Form& main) {
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        qt_action(d.MNU_Struttura[6])->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("TraveRov") != nullptr; }));
        pump(300);
        auto& w = dynamic_cast<dunor::TraveRov&>(*testing::shown_form("TraveRov"));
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

}  // namespace
}  // namespace platform
