// The wall's reinforcement page on the desktop: a cantilever wall run, the page shown from the
// main toolbar, every button of BarraArmature with its picture and its tool tip on one line
// within the screen, each enabled button clicked. The picture of docs/retaining_wall/.
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMessageBox>
#include <QScreen>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/tabella_moduli.h"
#include "modules/retaining_wall/reinforcement/pagina_armatura.h"
#include "modules/retaining_wall/window/muro.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;
using testing::wait_until;

TEST(DesktopArmaturaMuro, PaginaEBarraDiUnMuroAMensola) {
    std::vector<std::string> messaggi;
    const bool finito = testing::run_program_session([&](Form& main) {
        testing::ModalCloser closer([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messaggi.push_back(box->text().toStdString());
        });
        QWidget* finestra = qt_window(main);
        Menu* muri = testing::menu_item(main, "&Struttura", dunor::RigaTabellaModuli(dunor::kModuloMuro).voce_menu);
        ASSERT_NE(muri, nullptr);
        for (Menu* m : muri->items())
            if (m->Caption() == "Muro a &Mensola") qt_action(*m)->trigger();
        ASSERT_TRUE(wait_until([] { return testing::shown_form("Muro") != nullptr; }));
        pump(300);
        auto& m = dynamic_cast<dunor::Muro&>(*testing::shown_form("Muro"));
        dunor::Metodo.InsArmatureAuto = true;
        m.Esegui();
        ASSERT_TRUE(m.risultati().Riuscito) << m.risultati().Messaggio;
        ASSERT_GT(dunor::Armature.NumFerri, 0);
        auto& barra = main.control<Toolbar>("BarraStrum");
        testing::click(qt_toolbar_button(barra, 29));
        ASSERT_TRUE(wait_until([&] { return qt_widget(m.Armatura.PicArm3)->isVisible(); }, 5000));
        pump(300);

        auto& ba = m.Armatura.BarraArmature;
        ASSERT_EQ(ba.ButtonCount(), 28);
        const QRect schermo = QGuiApplication::primaryScreen()->geometry();
        int immagini = 0;
        for (int b = 1; b <= 28; ++b) {
            const ToolbarButton& tb = ba.Buttons(b);
            if (tb.Style() == tbrSeparator) continue;
            auto* w = qobject_cast<QToolButton*>(qt_toolbar_button(ba, b));
            ASSERT_NE(w, nullptr) << b;
            EXPECT_TRUE(w->isVisible()) << b;
            if (!w->icon().isNull()) ++immagini;
            EXPECT_LE(w->geometry().right(), qt_widget(ba)->width()) << b << " past the bar's end";
            QHelpEvent aiuto(QEvent::ToolTip, w->rect().center(), w->mapToGlobal(w->rect().center()));
            QApplication::sendEvent(w, &aiuto);
            pump(50);
            EXPECT_TRUE(QToolTip::isVisible()) << b;
            EXPECT_EQ(QToolTip::text().toStdString(), tb.ToolTipText()) << b;
            for (QWidget* x : QApplication::topLevelWidgets())
                if (x->inherits("QTipLabel") && x->isVisible()) {
                    EXPECT_TRUE(schermo.contains(x->geometry())) << b;
                    EXPECT_LE(x->height(), 2 * QFontMetrics(x->font()).height()) << b << " on more than one line";
                }
            QToolTip::hideText();
        }
        EXPECT_EQ(immagini, 20);
        testing::save_screenshot(finestra, "muro-armatura.png");

        // Every enabled button clicked: nothing lost, 28 says the slope check comes first.
        const int n = dunor::Armature.NumFerri;
        for (int b = 1; b <= 28; ++b) {
            if (ba.Buttons(b).Style() == tbrSeparator || !ba.Buttons(b).Enabled() || b == 5) continue;
            testing::click(qt_toolbar_button(ba, b));
            pump(80);
        }
        EXPECT_EQ(dunor::Armature.NumFerri, n);
        ASSERT_FALSE(messaggi.empty());
        EXPECT_EQ(messaggi.back(), std::string(dunor::kPendioNonVerificato));
        dunor::Modulo.DatiModificati = false;
    });
    EXPECT_TRUE(finito);
}

}  // namespace
}  // namespace platform
