// The frames the desktop shows, through the real widgets: a ten-span beam run from the main
// toolbar, a bar of the reinforcement editor dragged with the mouse, then the construction
// drawing zoomed in and out with the main toolbar's buttons. Every move of the drag repaints the
// editor, every zoom changes the drawing's scale and leaves it drawn. What a frame costs is
// measured by the benchmarks (bench/armature_trave_bench.cpp, bench/tavola_trave_bench.cpp).
#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_modulo.h"
#include "modules/continuous_beam/analysis/trave_con_file.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/text.h"
#include "runtime/text_file.h"
#include "tests/modules/continuous_beam/trave_prova.h"
#include "tests/support/temp_root.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::shown_form;
using testing::wait_until;

// Counts the paint events a widget gets.
struct ContaPaint : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++n;
        return false;
    }
};

TEST(DesktopTraveFotogrammi, DraggingABarRepaintsEachMoveAndZoomingRedrawsTheSheet) {
    int mosse = 0, zoom = 0;
    const bool ended = testing::run_program_session(
        [&](Form& main) {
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
                dunor::DatiTrave d = dunor::testing::TraveSemplice(10);
                d.InsArmatureAuto = 1;  // the run lays the bars out
                d.LuceCampata[0] = d.LuceCampata[11] = 150;
                const fs::path file = dunor::testing::temp_root() / "fotogrammi.trc";
                dunor::rt::TextFileWriter f(file);
                f.write_line("DUNOR 1.0.0");
                dunor::ScriviCorpoTrave(f, d);
                beam.SalvaConfigModulo(f);
                f.close();
                beam.LeggiProgetto(file);
                beam.MostraDati();
            }
            testing::ModalCloser closer;
            auto& barra = main.control<Toolbar>("BarraStrum");
            testing::click(qt_toolbar_button(barra, 27));  // the run
            ASSERT_TRUE(wait_until([&] { return beam.Armatura().ArmaturaPronta() && beam.PicArm6.Visible(); }, 30000))
                << beam.risultati().Messaggio;
            testing::pump(300);
            QWidget* editor = qt_widget(beam.PicArm6);
            ASSERT_NE(editor, nullptr);
            ASSERT_GE(dunor::Armature.NumFerri, 1);

            // A bar picked where a press along it takes it, then dragged move by move.
            const auto pixel = [&](double xd, double yd) {
                const PointD p = beam.PicArm6.to_pixels(xd, -yd);
                return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
            };
            const auto& fe = dunor::Armature.Ferri;
            QPoint presa;
            bool preso = false;
            for (int b = 1; b <= dunor::Armature.NumFerri && !preso; ++b)
                for (double f = 0.1; f < 0.9 && !preso; f += 0.05) {
                    presa = pixel(fe.XVertice(b, 1) + f * (fe.XVertice(b, 2) - fe.XVertice(b, 1)), fe.YVertice(b, 1));
                    testing::move(editor, presa, Qt::NoButton);
                    testing::press(editor, presa);
                    testing::pump(10);
                    preso = dunor::Armature.TipoSelezione == "Long";
                    if (!preso) {
                        testing::release(editor, presa);
                        testing::pump(10);
                    }
                }
            ASSERT_TRUE(preso) << "no press picks a bar";
            // The move and the repaint it asks for, as the desktop does it: the part of the
            // editor where the bar was and is. Each frame must have painted the editor.
            ContaPaint dipinti;
            editor->installEventFilter(&dipinti);
            for (int k = 1; k <= 12; ++k) {
                const int prima = dipinti.n;
                testing::move(editor, presa + QPoint(4 * k, k % 3), Qt::LeftButton);
                QCoreApplication::processEvents();
                QCoreApplication::processEvents();
                ++mosse;
                EXPECT_GT(dipinti.n, prima) << "move " << k << " painted nothing";
            }
            editor->removeEventFilter(&dipinti);
            EXPECT_EQ(beam.Armatura().editor_mouse()->stato(), dunor::FaseMouse::Trascina);
            testing::release(editor, presa + QPoint(48, 0));
            testing::pump(100);

            // The construction drawing after "Aggiorna Calcoli", zoomed in and out.
            testing::click(qt_toolbar_button(beam.BarraArmature, 27));
            ASSERT_TRUE(wait_until([&] { return beam.Viste().TavolaPronta(); }, 30000));
            testing::click(qt_toolbar_button(barra, 31));
            QWidget* disegno = qt_widget(beam.Picture1);
            ASSERT_TRUE(wait_until([&] { return disegno->isVisible(); }, 5000));
            testing::pump(200);
            ASSERT_FALSE(beam.Picture1.ops().empty());
            QWidget* piu = qt_toolbar_button(barra, 9);
            QWidget* meno = qt_toolbar_button(barra, 10);
            ASSERT_NE(piu, nullptr);
            ASSERT_NE(meno, nullptr);
            for (int k = 0; k < 8; ++k) {
                const double larghezza = beam.Picture1.scale_width();
                testing::click(k % 4 < 2 ? piu : meno);
                QCoreApplication::processEvents();
                disegno->repaint();
                ++zoom;
                EXPECT_NE(beam.Picture1.scale_width(), larghezza) << "the zoom " << k << " changed nothing";
            }
            EXPECT_FALSE(beam.Picture1.ops().empty());
            EXPECT_EQ(closer.failures(), 0) << closer.last();
        },
        180000, {}, false);
    ASSERT_TRUE(ended);
    EXPECT_EQ(mosse, 12);
    EXPECT_EQ(zoom, 8);
}

}  // namespace
}  // namespace platform
