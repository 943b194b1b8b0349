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
        EXPECT_TRUE(testing::save_screenshot(finestra, "muro-esecutivo-finestra.png"));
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

}  // namespace
}  // namespace platform
