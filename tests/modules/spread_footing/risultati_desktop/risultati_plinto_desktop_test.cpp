// The footing's result screen on the desktop, through the real widgets: the default footing run
// from toolbar button 27, then the screen with its two reinforcement views, each direction's
// bars drawn in its own view under its title band (plinto-risultati*.png).
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "common/bars/tabelle_ferri.h"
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

// Pixels of a colour other than the background's, below the title band of a view.
int Disegnati(const QImage& im) {
    int n = 0;
    const QRgb fondo = im.pixel(im.width() / 2, im.height() - 2);
    for (int y = 30; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.pixel(x, y) != fondo) ++n;
    return n;
}

// A view inside the window, as the widget paints it.
bool SalvaVista(QWidget* v, const std::string& nome) {
    const std::string file = testing::screenshots_dir() + "/" + nome;
    return v->grab().save(QString::fromStdString(file), "PNG");
}

TEST(DesktopRisultatiPlinto, SchermataEArmatureDelleDueDirezioni) {
    bool fatto = false;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) { (void)qobject_cast<QMessageBox*>(w); });
        Menu* voce = testing::menu_item(main, "&Struttura", dunor::RigaTabellaModuli(dunor::kModuloPlinto).voce_menu);
        ASSERT_NE(voce, nullptr);
        qt_action(*voce)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("PlintoDir") != nullptr; }));
        pump(300);
        auto* p = dynamic_cast<dunor::Plinto*>(testing::shown_form("PlintoDir"));
        ASSERT_NE(p, nullptr);
        testing::click(qt_toolbar_button(main.control<Toolbar>("BarraStrum"), 27));
        ASSERT_TRUE(wait_until([&] { return p->risultati().Riuscito && !QApplication::activeModalWidget(); }, 10000))
            << p->risultati().Messaggio;
        pump(300);
        auto& g = p->Pagina;
        ASSERT_GT(dunor::Armature.NumFerri, g.Ferri().NumFerriDirX);
        ASSERT_GT(g.Ferri().NumFerriDirX, 0);
        QWidget* x = qt_widget(g.PicArm5);
        QWidget* y = qt_widget(g.PicArm6);
        ASSERT_NE(x, nullptr);
        ASSERT_NE(y, nullptr);
        EXPECT_TRUE(x->isVisible());
        EXPECT_TRUE(y->isVisible());
        EXPECT_FALSE(qt_widget(p->SSTab1)->isVisible());
        // Side by side under the sections, one size.
        EXPECT_EQ(x->size(), y->size());
        EXPECT_GT(y->x(), x->x() + x->width());
        // Whole in the window: the screen is laid out for the room the main window's side panel
        // leaves, which it hides (laid out wider and the panel shown again, the Y view ran off
        // the window's right edge).
        EXPECT_LE(y->x() + y->width(), y->parentWidget()->width());
        EXPECT_FALSE(qt_widget(main.control<Control>("Picture2"))->isVisible());
        for (QWidget* v : {x, y}) {
            const QImage im = v->grab().toImage();
            // The grey title band at the top left, the bars below it.
            EXPECT_EQ(im.pixel(5, 8) & 0xFFFFFFu, 0x787878u);
            EXPECT_GT(Disegnati(im), 500);
        }
        EXPECT_TRUE(testing::save_screenshot(qt_window(main), "plinto-risultati.png"));
        EXPECT_TRUE(SalvaVista(x, "plinto-risultati-armatura-x.png"));
        EXPECT_TRUE(SalvaVista(y, "plinto-risultati-armatura-y.png"));
        dunor::Modulo.DatiModificati = false;
        fatto = true;
    });
    EXPECT_TRUE(finito);
    EXPECT_TRUE(fatto);
}

}  // namespace
}  // namespace platform
