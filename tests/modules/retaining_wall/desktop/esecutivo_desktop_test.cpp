// The wall's construction sheet and slope view on the desktop through the real widgets: a gravity
// wall's run, the drawings button showing the fitted sheet, a zoom; then the slope button with
// the picture and its commands' row above it. The pictures are those of docs/retaining_wall/.
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "app/dunor.h"
#include "modules/retaining_wall/window/muro.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

TEST(DesktopEsecutivoMuro, TavolaZoomEVistaPendioDallaBarra) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        qt_action(d.MNU_Struttura_muro[1])->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Muro") != nullptr; }));
        pump(300);
        auto& w = dynamic_cast<dunor::Muro&>(*testing::shown_form("Muro"));
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return w.DisegnoPronto; }, 20000)) << w.risultati().Messaggio;
        QWidget* finestra = qt_window(main);

        testing::click(qt_toolbar_button(barra, 31));  // the drawings
        ASSERT_TRUE(wait_until([&] { return qt_widget(w.Picture1)->isVisible(); }, 5000));
        EXPECT_FALSE(qt_widget(w.SSTab1)->isVisible());
        pump(200);
        EXPECT_TRUE(testing::save_screenshot(finestra, "muro-esecutivo-finestra.png"));        EXPECT_EQ(testing::out_of_mdi_view(qt_widget(w.Picture1)), "");  // the sheet shows whole

        w.SetTag("Zoom Piu");
        w.CosaFare();
        pump(200);
        EXPECT_TRUE(testing::save_screenshot(finestra, "muro-esecutivo-zoom.png"));
        testing::click(qt_toolbar_button(barra, 31));  // closed again
        pump(200);

        testing::click(qt_toolbar_button(barra, 32));  // the slope view
        ASSERT_TRUE(wait_until([&] { return qt_widget(w.Pendio.picStab)->isVisible(); }, 5000));
        EXPECT_TRUE(qt_widget(w.Pendio.frCtrlPendio)->isVisible());
        const QRect comandi = qt_widget(w.Pendio.frCtrlPendio)->geometry();
        const QRect figura = qt_widget(w.Pendio.picStab)->geometry();
        EXPECT_FALSE(comandi.intersects(figura));
        pump(200);
        EXPECT_TRUE(testing::save_screenshot(finestra, "muro-pendio-finestra.png"));
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

// A cantilever's and a basement wall's sheet with their bars, distribution dots, ties and
// callouts, fitted, then a zoom window on the toe.
void TavolaConFerri(int tipo, const std::string& nome) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        auto& d = dynamic_cast<dunor::Dunor&>(main);
        qt_action(d.MNU_Struttura_muro[tipo])->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Muro") != nullptr; }));
        pump(300);
        auto& w = dynamic_cast<dunor::Muro&>(*testing::shown_form("Muro"));
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return w.DisegnoPronto; }, 20000)) << w.risultati().Messaggio;
        EXPECT_GT(w.NumLegature, 0);
        QWidget* finestra = qt_window(main);
        testing::click(qt_toolbar_button(barra, 31));  // the drawings
        ASSERT_TRUE(wait_until([&] { return qt_widget(w.Picture1)->isVisible(); }, 5000));
        pump(200);
        EXPECT_TRUE(testing::save_screenshot(finestra, "muro-esecutivo-" + nome + "-finestra.png"));
        // A zoom window over the toe and the foot of the stem, dragged on the picture.
        w.SetTag("Zoom Finestra");
        w.CosaFare();
        const double larghezza = w.Picture1.scale_width();
        w.Picture1.MouseDown(1, 0, -40, -160);
        w.Picture1.MouseMove(1, 0, 260, 30);
        w.Picture1.MouseUp(1, 0, 260, 30);
        pump(200);
        EXPECT_LT(w.Picture1.scale_width(), larghezza / 2);
        EXPECT_TRUE(testing::save_screenshot(finestra, "muro-esecutivo-" + nome + "-zoom.png"));
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

TEST(DesktopEsecutivoMuro, TavolaDelMuroAMensola) { TavolaConFerri(2, "mensola"); }
TEST(DesktopEsecutivoMuro, TavolaDelMuroDiCantina) { TavolaConFerri(3, "cantina"); }

}  // namespace
}  // namespace platform
