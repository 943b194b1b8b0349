// The reinforcement page of both beams on the desktop, through the real widgets: each beam run
// from the main window's button and its page shown; the bar editor is as wide as the resisting
// view above it, across the window's width, and every support stands at the same screen abscissa
// in both. Pictured as docs/desktop-pagina-armatura-continua.png and
// docs/inverted_beam/desktop-pagina-armatura-rovescia.png.
//
// Pins the editor of a fixed 820 pixels under a view as wide as the window: in a window of 1600
// pixels support 2 stood at x ≈ 926 above and ≈ 629 below.
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_modulo.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

// The screen abscissa of x in a picture's own scale.
int schermo(PictureBox& pic, double x) {
    const PointD p = pic.to_pixels(x, pic.scale_top());
    return qt_widget(pic)->mapToGlobal(QPoint(static_cast<int>(std::lround(p.x)), 0)).x();
}

// The page as it stands: the editor and the view above it of one width and one left edge, the
// width of the window's inner part less the left column; each support of the view over the same
// support of the editor, to a pixel.
void stessa_ascissa(Form& w, PictureBox& PicArm5, PictureBox& PicArm6, const std::vector<double>& x5,
                    const std::vector<double>& x6, const char* quando) {
    QWidget* p5 = qt_widget(PicArm5);
    QWidget* p6 = qt_widget(PicArm6);
    ASSERT_TRUE(p5 && p6 && p5->isVisible() && p6->isVisible()) << quando;
    EXPECT_EQ(p6->width(), p5->width()) << quando;
    EXPECT_EQ(p6->mapToGlobal(QPoint(0, 0)).x(), p5->mapToGlobal(QPoint(0, 0)).x()) << quando;
    EXPECT_NEAR(p6->width(), w.client_width_twips() / 15 - 204, 1.5) << quando;
    ASSERT_EQ(x5.size(), x6.size()) << quando;
    ASSERT_GE(x5.size(), 3u) << quando;
    for (std::size_t k = 1; k < x5.size(); ++k)
        EXPECT_NEAR(schermo(PicArm5, x5[k]), schermo(PicArm6, x6[k]), 1) << quando << ": support " << k;
}

TEST(DesktopPaginaArmatura, ContinuousBeamEditorUnderItsResistingView) {
    EXPECT_TRUE(testing::run_program_session(
        [&](Form& main) {
            Menu* voce = testing::menu_item(main, "&Struttura", "&Trave Continua");
            ASSERT_NE(voce, nullptr);
            qt_action(*voce)->trigger();
            ASSERT_TRUE(wait_until([] { return testing::shown_form("TraveCon") != nullptr; }));
            pump(300);
            auto& beam = dynamic_cast<dunor::TraveCon&>(*testing::shown_form("TraveCon"));
            testing::ModalCloser closer;
            testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
            ASSERT_TRUE(wait_until([&] { return beam.Armatura().ArmaturaPronta() && beam.PicArm6.Visible(); }, 20000))
                << beam.risultati().Messaggio;
            pump(300);
            const dunor::TraveArmature& t = beam.Armatura().trave_armatura();
            stessa_ascissa(beam, beam.PicArm5, beam.PicArm6, beam.Viste().StatoArm5.XAppoggiVista, t.XA, "after the run");
            // The outline where the bar layout (and a saved ".arm") puts it, however wide.
            const double sw = t.LunghezzaTotale() + t.LuceSbalzoSin() + t.LuceSbalzoDes() + 170;
            EXPECT_DOUBLE_EQ(t.YOrigineArm, -60 * sw / dunor::kLarghezzaPicArm6);
            EXPECT_TRUE(testing::save_screenshot(qt_window(main), "desktop-pagina-armatura-continua.png"));
            dunor::Modulo.DatiModificati = false;
        },
        120000, {}, false));
}

TEST(DesktopPaginaArmatura, InvertedBeamEditorUnderItsResistingViewAtEverySize) {
    EXPECT_TRUE(testing::run_program_session([&](Form& main) {
        Menu* voce = testing::menu_item(main, "&Struttura", "Trave &Rovescia");
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("TraveRov") != nullptr; }));
        pump(300);
        auto& w = dynamic_cast<dunor::TraveRov&>(*testing::shown_form("TraveRov"));
        testing::ModalCloser closer;
        testing::click(qt_widget(main.control<CommandButton>("cmdElabora")));
        ASSERT_TRUE(wait_until([&] { return w.risultati().Riuscito && w.PicArm6.Visible(); }, 20000))
            << w.risultati().Messaggio;
        pump(300);
        stessa_ascissa(w, w.PicArm5, w.PicArm6, w.Comandi.PicArm5.XAppoggiVista, w.TraveArmatura.XA, "after the run");
        // The outline where the bar layout (and a saved ".arm") puts it, however wide.
        EXPECT_DOUBLE_EQ(w.TraveArmatura.YOriginePicArm6,
                         -60 * w.TraveArmatura.LarghezzaScala / dunor::kLarghezzaPicArm6Rov);
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "desktop-pagina-armatura-rovescia.png"));
        // A narrower window: the page is laid out again for it, still on one abscissa.
        QWidget* finestra = qt_window(main);
        const int larghezza = finestra->width();
        finestra->showNormal();
        finestra->resize(larghezza - 300, finestra->height());
        ASSERT_TRUE(wait_until([&] { return std::abs(qt_widget(w.PicArm6)->width() -
                                                     (w.client_width_twips() / 15 - 204)) <= 1; }, 5000));
        pump(300);
        stessa_ascissa(w, w.PicArm5, w.PicArm6, w.Comandi.PicArm5.XAppoggiVista, w.TraveArmatura.XA, "narrower");
        dunor::Modulo.DatiModificati = false;
    }));
}

}  // namespace
}  // namespace platform
