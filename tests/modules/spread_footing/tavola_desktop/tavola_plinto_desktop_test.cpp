// The footing's construction sheet on the desktop, through the real widgets: the shipped footing
// run from toolbar button 27, the sheet prepared and shown by "Disegno" in the drawing view,
// fitted to its extents; the view pictured (plinto-tavola.png) with the sheet's strokes on it;
// Ctrl+K on the sheet opens "Salva Come" as the File menu does.
#include <QApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "modules/spread_footing/window/plinto.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

TEST(DesktopTavolaPlinto, IlDisegnoEsecutivoNellaVista) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer;
        Menu* voce = testing::menu_item(main, "&Struttura", dunor::RigaTabellaModuli(dunor::kModuloPlinto).voce_menu);
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("PlintoDir") != nullptr; }));
        pump(300);
        auto* p = dynamic_cast<dunor::Plinto*>(testing::shown_form("PlintoDir"));
        ASSERT_NE(p, nullptr);
        testing::click(qt_toolbar_button(main.control<Toolbar>("BarraStrum"), 27));
        ASSERT_TRUE(wait_until([&] { return p->risultati().Riuscito; }, 10000)) << p->risultati().Messaggio;
        pump(200);
        ASSERT_TRUE(p->PredisposizioneDisegni());
        p->Invia("Nascondi Controlli");
        p->Invia("Disegno");
        pump(300);
        QWidget* vista = qt_widget(p->Picture1);
        ASSERT_NE(vista, nullptr);
        ASSERT_TRUE(vista->isVisible());
        EXPECT_EQ(testing::out_of_mdi_view(qt_widget(p->Picture1)), "");  // the sheet shows whole
        // The sheet fills the view: strokes in its left, middle and right thirds.
        const QImage img = vista->grab().toImage();
        const QRgb fondo = img.pixel(1, 1);
        int terzi[3] = {0, 0, 0};
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2)
                if (img.pixel(x, y) != fondo) ++terzi[std::min(2, 3 * x / img.width())];
        for (int t : terzi) EXPECT_GT(t, 100);
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "plinto-tavola.png"));
        // On the sheet the File menu's keys are the menu's: Ctrl+K is "Salva Come".
        testing::click(vista);
        pump(100);
        const int chiusi = closer.closed();
        testing::key(QApplication::focusWidget() ? QApplication::focusWidget() : vista, Qt::Key_K, Qt::ControlModifier);
        ASSERT_TRUE(wait_until([&] { return closer.closed() > chiusi; }, 5000)) << "no dialog";
        EXPECT_NE(closer.last().find("Salva file come"), std::string::npos) << closer.last();
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
