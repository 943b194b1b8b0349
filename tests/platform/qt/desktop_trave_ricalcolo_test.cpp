// The continuous beam on the desktop back end, through the real widgets: a beam run from the
// main toolbar, a span's length typed into its grid cell afterwards, then the diagrams' button
// and the re-check's button: each says the calculation must be run again (the message pictured
// over the window, docs/desktop-trave-ricalcolare.png) and shows nothing of the old run; the
// run's button again, and the diagrams stand for the new span.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/avvio.h"
#include "app/registro_finestre.h"
#include "common/stato_modulo.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "modules/continuous_beam/analysis/trave_con_file.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/text_file.h"
#include "tests/modules/continuous_beam/trave_prova.h"
#include "tests/support/temp_root.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::shown_form;
using testing::wait_until;

constexpr const char* kRieseguire =
    "I dati sono stati modificati dopo l'ultimo calcolo. Rieseguire i calcoli prima di procedere.";

TEST(DesktopTraveRicalcolo, AnEditedCellAfterARunAsksForTheCalculationAgain) {
    const bool ended = testing::run_program_session(
        [&](Form& main) {
            // Put away without the program's questions (the project's, the bars').
            struct Zitto {
                ~Zitto() {
                    dunor::Modulo.DatiModificati = false;
                    dunor::Modulo.ModuloAperto = false;
                }
            } zitto;
            QWidget* win = qt_window(main);
            ASSERT_TRUE(wait_until([&] { return win->isVisible(); }, 3000));
            Menu* voce = testing::menu_item(main, "&Struttura", "&Trave Continua");
            ASSERT_NE(voce, nullptr);
            qt_action(*voce)->trigger();
            ASSERT_TRUE(wait_until([] { return shown_form("TraveCon") != nullptr; }));
            auto& beam = dynamic_cast<dunor::TraveCon&>(*shown_form("TraveCon"));
            {
                dunor::DatiTrave d = dunor::testing::TraveSemplice(3);
                d.LuceCampata[0] = 150;
                const fs::path file = dunor::testing::temp_root() / "ricalcolo.trc";
                dunor::rt::TextFileWriter f(file);
                f.write_line("DUNOR 1.0.0");
                dunor::ScriviCorpoTrave(f, d);
                beam.SalvaConfigModulo(f);
                f.close();
                beam.LeggiProgetto(file);
                beam.MostraDati();
            }
            auto& barra = main.control<Toolbar>("BarraStrum");
            // Every message box is pictured over the window, then closed as the user closes it.
            std::string messaggio;
            bool fotografato = false;
            testing::ModalCloser closer([&](QWidget* m) {
                auto* box = qobject_cast<QMessageBox*>(m);
                if (!box) return;
                messaggio = box->text().toStdString();
                if (messaggio == kRieseguire && !fotografato) {
                    testing::pump(200);
                    const QRect r = win->frameGeometry();
                    const QPixmap pm = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
                    fotografato = pm.save(QString::fromStdString(testing::screenshots_dir() + "/desktop-trave-ricalcolare.png"),
                                          "PNG");
                }
            });
            testing::click(qt_toolbar_button(barra, 27));
            ASSERT_TRUE(wait_until([&] { return beam.Armatura().ArmaturaPronta() && beam.PicArm6.Visible(); }, 20000))
                << beam.risultati().Messaggio;
            testing::pump(200);

            // Back to the input tabs with the reinforcement button, span 2 typed in its cell.
            testing::click(qt_toolbar_button(barra, 29));
            ASSERT_TRUE(wait_until([&] { return qt_widget(beam.SSTab1)->isVisible(); }, 5000));
            testing::click_tab(beam.SSTab1, 1);
            testing::pump(100);
            Grid& griglia = beam.GridTraCon[0];
            double x = griglia.ColWidth(1) / 2, y = griglia.RowHeight(3) / 2;
            for (int c = 0; c < 1; ++c) x += griglia.ColWidth(c);
            for (int r = 0; r < 3; ++r) y += griglia.RowHeight(r);
            QWidget* celle = qt_widget(griglia);
            ASSERT_NE(celle, nullptr);
            if (auto* area = qobject_cast<QAbstractScrollArea*>(celle)) celle = area->viewport();
            testing::click(celle, QPoint(static_cast<int>(x / 15), static_cast<int>(y / 15)));
            testing::pump(50);
            ASSERT_EQ(griglia.Row(), 3);
            ASSERT_EQ(griglia.Col(), 1);
            testing::type_text(celle, "7");
            ASSERT_TRUE(wait_until([&] { return qt_widget(beam.txtCella[0])->isVisible(); }, 3000));
            testing::type_text(qt_widget(beam.txtCella[0]), "00");
            testing::key(qt_widget(beam.txtCella[0]), Qt::Key_Return);
            testing::pump(100);
            ASSERT_EQ(beam.GridTraCon[0].TextMatrix(3, 1), "700");

            // The diagrams' button: the message, no diagram.
            const int chiusi = closer.closed();
            testing::click(qt_toolbar_button(barra, 28));
            ASSERT_TRUE(wait_until([&] { return closer.closed() > chiusi; }, 5000)) << "no message";
            EXPECT_EQ(messaggio, kRieseguire);
            EXPECT_TRUE(fotografato);
            testing::pump(100);
            EXPECT_FALSE(qt_widget(beam.Pic2)->isVisible());
            EXPECT_TRUE(beam.Pic2.ops().empty());
            testing::click(qt_toolbar_button(barra, 28));
            testing::pump(100);

            // The reinforcement page (the message again), then "Aggiorna Calcoli" on its toolbar.
            int prima = closer.closed();
            testing::click(qt_toolbar_button(barra, 29));
            ASSERT_TRUE(wait_until([&] { return closer.closed() > prima; }, 5000));
            ASSERT_TRUE(wait_until([&] { return qt_widget(beam.PicArm6)->isVisible(); }, 5000));
            prima = closer.closed();
            testing::click(qt_toolbar_button(beam.BarraArmature, 27));
            ASSERT_TRUE(wait_until([&] { return closer.closed() > prima; }, 5000)) << "no message";
            EXPECT_EQ(messaggio, kRieseguire);
            EXPECT_FALSE(beam.Viste().TavolaPronta());
            EXPECT_FALSE(beam.Viste().risultati_verifica().Riuscito);

            // The run again: the diagrams of the 700 cm span, without a message.
            testing::click(qt_toolbar_button(barra, 29));
            testing::pump(100);
            testing::click(qt_toolbar_button(barra, 27));
            ASSERT_TRUE(wait_until([&] { return beam.Armatura().ArmaturaPronta() && beam.PicArm6.Visible(); }, 20000));
            prima = closer.closed();
            testing::click(qt_toolbar_button(barra, 28));
            ASSERT_TRUE(wait_until([&] { return qt_widget(beam.Pic2)->isVisible(); }, 5000));
            EXPECT_EQ(closer.closed(), prima);
            EXPECT_DOUBLE_EQ(beam.Viste().ImpPic2.XAppoggiVista[3] - beam.Viste().ImpPic2.XAppoggiVista[2], 700);
            EXPECT_EQ(closer.failures(), 0) << closer.last();
        },
        90000, {}, false);
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace platform
