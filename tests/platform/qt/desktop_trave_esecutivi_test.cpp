// The continuous beam on the desktop back end, through the real widgets: after a run, the sheet's
// button before "Aggiorna Calcoli" says the sheet is not ready, and once its message is closed the
// user is where they were (the bars' page, then the input tabs), the sheet's button raised. The
// window after the message: docs/desktop-trave-esecutivi-rifiutati.png.
#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <gtest/gtest.h>

#include <string>

#include "common/drawing/finestra_tavola.h"
#include "common/stato_modulo.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::wait_until;

bool premuto(const Toolbar& barra, int i) {
    const auto* b = qobject_cast<const QAbstractButton*>(qt_toolbar_button(barra, i));
    return b && b->isChecked();
}

TEST(DesktopTraveEsecutivi, TheSheetNotReadyLeavesTheUserWhereTheyWere) {
    const bool ended = testing::run_program_session(
        [&](Form& main) {
            const testing::QuietClose zitto;
            Form* trave = testing::open_module(main, "&Trave Continua", "TraveCon");
            ASSERT_NE(trave, nullptr);
            auto& beam = dynamic_cast<dunor::TraveCon&>(*trave);
            QWidget* win = qt_window(main);
            main.control<CheckBox>("Check_InsArmature").SetValue(vbChecked);
            auto& barra = main.control<Toolbar>("BarraStrum");
            std::string messaggio;
            testing::ModalCloser closer([&](QWidget* m) {
                if (auto* box = qobject_cast<QMessageBox*>(m)) messaggio = box->text().toStdString();
            });
            testing::click(qt_toolbar_button(barra, 27));
            ASSERT_TRUE(wait_until([&] { return beam.Armatura().ArmaturaPronta() && beam.PicArm6.Visible(); }, 20000))
                << beam.risultati().Messaggio;
            testing::pump(200);
            ASSERT_TRUE(premuto(barra, 29));

            // From the bars' page, then from the input tabs.
            for (const bool dati : {false, true}) {
                SCOPED_TRACE(dati ? "input tabs" : "bars' page");
                if (dati) {
                    testing::click(qt_toolbar_button(barra, 29));
                    ASSERT_TRUE(wait_until([&] { return qt_widget(beam.SSTab1)->isVisible(); }, 5000));
                    testing::pump(100);
                }
                QWidget* pagina = dati ? qt_widget(beam.SSTab1) : qt_widget(beam.PicArm6);
                const int chiusi = closer.closed();
                messaggio.clear();
                testing::click(qt_toolbar_button(barra, 31));
                ASSERT_TRUE(wait_until([&] { return closer.closed() > chiusi; }, 5000)) << "no message";
                EXPECT_EQ(messaggio, dunor::kTavolaNonDisponibile);
                testing::pump(200);
                EXPECT_TRUE(pagina->isVisible());
                EXPECT_FALSE(qt_widget(beam.Picture1)->isVisible());
                EXPECT_FALSE(premuto(barra, 31));
                EXPECT_EQ(premuto(barra, 29), !dati);
                EXPECT_EQ(barra.Buttons(31).ToolTipText(), "Mostra Esecutivi");
                if (!dati) {
                    EXPECT_TRUE(qt_widget(beam.PicArm1)->isVisible());
                    const QRect r = win->frameGeometry();
                    const QPixmap pm =
                        QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
                    EXPECT_TRUE(pm.save(
                        QString::fromStdString(testing::screenshots_dir() + "/desktop-trave-esecutivi-rifiutati.png"),
                        "PNG"));
                }
            }
        },
        90000, {}, false);
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace platform
