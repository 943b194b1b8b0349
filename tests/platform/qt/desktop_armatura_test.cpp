// The continuous beam's reinforcement page on the desktop back end, through the real widgets: a
// beam read and run from the main toolbar, the page shown, a palette button pressed and dragged
// onto the editor (the pointer carries the drag picture until the release, the next move over
// the editor builds the bar and opens its dialog, which the user closes), the toolbar's plain buttons clicked, the captions
// measured, and the page pictured (docs/desktop-trave-armatura.png); then the resisting views,
// the diagrams, the construction drawing and a zoom into it, pictured too.
#include <QApplication>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QMenu>
#include <QMdiArea>
#include <QAction>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/avvio.h"
#include "app/registro_finestre.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_modulo.h"
#include "dialogs/frm_ferri_long.h"
#include "modules/continuous_beam/trave_con.h"
#include "modules/continuous_beam/trave_con_file.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/text.h"
#include "runtime/text_file.h"
#include "tests/modules/continuous_beam/trave_prova.h"
#include "tests/support/temp_root.h"
#include "text_fits_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::wait_until;

fs::path shots_dir() {
    const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR");
    fs::path p = d && *d ? fs::path(d) : dunor::testing::temp_root() / "screenshots";
    fs::create_directories(p);
    return p;
}

Form* shown_form(const std::string& name) {
    for (Form* f : Forms())
        if (f->Name() == name && f->shown()) return f;
    return nullptr;
}

TEST(DesktopArmatura, ThePageThroughItsWidgets) {
    QtBackend ui;
    bool finished = false;
    QTimer poll, watchdog;
    std::function<void()> scenario;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (shown_form("Dunor") && !shown_form("frmSplash")) {
            poll.stop();
            QTimer::singleShot(300, [&] { scenario(); });
        }
    });
    poll.start(100);
    scenario = [&] {
        struct Done {
            bool& f;
            ~Done() {
                f = true;
                dunor::Modulo.DatiModificati = false;
                for (Form* x : Forms())
                    if (auto* m = dynamic_cast<MdiForm*>(x)) Unload(*m);
                for (Form* x : Forms()) Unload(*x);
                QCoreApplication::quit();
            }
        } done{finished};
        Form& main = *shown_form("Dunor");
        QWidget* win = qt_window(main);
        ASSERT_TRUE(wait_until([&] { return win->isVisible(); }, 3000));
        for (Menu* m : main.menus())
            if (m->Caption() == "&Struttura")
                for (Menu* i : m->items())
                    if (i->Caption().starts_with("&Trave Continua")) qt_action(*i)->trigger();
        ASSERT_TRUE(wait_until([] { return shown_form("TraveCon") != nullptr; }));
        auto& beam = dynamic_cast<dunor::TraveCon&>(*shown_form("TraveCon"));
        {
            dunor::DatiTrave d = dunor::testing::TraveCompleta();
            const fs::path file = dunor::testing::temp_root() / "armatura.trc";
            dunor::rt::TextFileWriter f(file);
            f.write_line("DUNOR 1.0.0");
            dunor::ScriviCorpoTrave(f, d);
            beam.SalvaConfigModulo(f);
            f.close();
            beam.LeggiProgetto(file);
            beam.MostraDati();
        }
        auto& barra = main.control<Toolbar>("BarraStrum");
        // The run from the main toolbar's button, as the user clicks it; its messages answered.
        // Every message and dialog from here on is closed as the user closes it (Escape: a bar
        // dialog so closed keeps the bar just dropped).
        testing::ModalCloser closer;
        testing::click(qt_toolbar_button(barra, 27));
        ASSERT_TRUE(wait_until([&] { return beam.ArmaturaPronta() && beam.PicArm6.Visible(); }, 20000))
            << beam.risultati().Messaggio;
        testing::pump(300);
        QWidget* editor = qt_widget(beam.PicArm6);
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
        for (Control* c : {static_cast<Control*>(&beam.PicArm1), static_cast<Control*>(&beam.PicArm2),
                           static_cast<Control*>(&beam.PicArm3), static_cast<Control*>(&beam.PicArm4),
                           static_cast<Control*>(&beam.PicArm5), static_cast<Control*>(&beam.VScroll2)})
            EXPECT_TRUE(qt_widget(*c)->isVisible()) << c->Name();
        EXPECT_FALSE(beam.PicArm6.ops().empty());

        // The palette: press on "dir_inf", the pointer carries the drag picture, the release over
        // the editor gives it back; the next move over the editor builds the bar and its dialog
        // opens (closed here with OK).
        const int prima = dunor::Armature.NumFerri;
        QWidget* dir_inf = qt_toolbar_button(beam.Toolbar1, 1);
        ASSERT_NE(dir_inf, nullptr);
        testing::press(dir_inf, dir_inf->rect().center());
        testing::pump(50);
        EXPECT_EQ(Screen::DragPicture(), "TraveCon_Trascina");
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(beam.Tag(), "dir_inf");
        testing::release(dir_inf, dir_inf->mapFromGlobal(editor->mapToGlobal(editor->rect().center())));
        testing::pump(50);
        EXPECT_EQ(Screen::DragPicture(), "");
        const int chiusi = closer.closed();
        const auto& t = beam.trave_armatura();
        const double x = (t.XA[2] + t.XA[3]) / 2, y = -(t.YOrigineArm - 60);
        const double sx = beam.PicArm6.scale_width() / beam.PicArm6.width_pixels();
        const QPoint punto(static_cast<int>((x - beam.PicArm6.scale_left()) / sx),
                           static_cast<int>((y - beam.PicArm6.scale_top()) / sx));
        testing::move(editor, punto, Qt::NoButton);
        ASSERT_TRUE(wait_until([&] { return dunor::Armature.NumFerri == prima + 1; }, 5000));
        ASSERT_TRUE(wait_until([&] { return closer.closed() > chiusi; }, 5000)) << "the bar dialog did not open";
        EXPECT_EQ(dunor::rt::trim(dunor::Armature.Ferri.TipoFerro(prima + 1).str()), "dir_inf");
        EXPECT_EQ(beam.Tag(), "");

        // The page, looked at.
        testing::pump(300);
        {
            const QRect r = win->frameGeometry();
            const QPixmap pm = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
            EXPECT_TRUE(pm.save(QString::fromStdString((shots_dir() / "desktop-trave-armatura.png").string()), "PNG"));
        }

        // Every enabled button of the reinforcement toolbar, clicked as the user clicks it
        // (the questions and dialogs they open are closed by the user).
        for (int b = 1; b <= beam.BarraArmature.ButtonCount(); ++b) {
            const ToolbarButton& tb = beam.BarraArmature.Buttons(b);
            if (tb.Style() == tbrSeparator || tb.Style() == tbrPlaceholder) continue;
            QWidget* w = qt_toolbar_button(beam.BarraArmature, b);
            ASSERT_NE(w, nullptr) << b;
            EXPECT_EQ(w->isEnabled(), tb.Enabled()) << b;
            if (b == 5 || b == 6 || b == 27) EXPECT_TRUE(tb.Enabled()) << b;
            // The questions of 22 … 24 and the dialog of 3 are the headless session's.
            if (!tb.Enabled() || b == 3 || (b >= 22 && b <= 24)) continue;
            testing::click(w);
            testing::pump(100);
        }
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        // The snap box through its widgets.
        testing::click(qt_widget(beam.chkSnap));
        testing::pump(50);
        EXPECT_EQ(beam.chkSnap.Value(), vbChecked);
        EXPECT_TRUE(qt_widget(beam.txt_snap)->isEnabled());

        // Every caption fits its control.
        EXPECT_EQ(testing::captions_that_do_not_fit(beam), std::vector<std::string>{});

        const auto barra_premuta = [&](int b) { return barra.Buttons(b).Value() == tbrPressed; };
        const auto foto = [&](const char* nome) {
            testing::pump(300);
            const QRect r = win->frameGeometry();
            const QPixmap pm = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
            EXPECT_TRUE(pm.save(QString::fromStdString((shots_dir() / nome).string()), "PNG")) << nome;
        };
        // The three resisting views from the menu of button 5, as the user chooses them.
        auto* grafici = qobject_cast<QToolButton*>(qt_toolbar_button(beam.BarraArmature, 5));
        ASSERT_NE(grafici, nullptr);
        ASSERT_NE(grafici->menu(), nullptr);
        ASSERT_EQ(grafici->menu()->actions().size(), 3);
        const char* viste[3] = {"desktop-trave-resistente-momento.png", "desktop-trave-resistente-taglio.png",
                                "desktop-trave-distinta-staffe.png"};
        const int attese[3] = {0, 1, 2};
        for (int i = 0; i < 3; ++i) {
            grafici->menu()->actions()[i]->trigger();
            testing::pump(100);
            EXPECT_EQ(beam.StatoArm5.VistaPicArm5 % 3, attese[i]) << i;
            EXPECT_FALSE(beam.PicArm5.ops().empty()) << i;
            foto(viste[i]);
        }
        // The diagrams from the main toolbar.
        testing::click(qt_toolbar_button(barra, 28));
        ASSERT_TRUE(wait_until([&] { return qt_widget(beam.Pic2)->isVisible(); }, 5000));
        EXPECT_TRUE(qt_widget(beam.Pic1)->isVisible());
        EXPECT_TRUE(qt_widget(beam.Pic3)->isVisible());
        foto("desktop-trave-diagrammi.png");
        // The construction drawing ("Aggiorna Calcoli" ran with the toolbar above) and a zoom.
        ASSERT_TRUE(beam.TavolaPronta());
        testing::click(qt_toolbar_button(barra, 31));
        ASSERT_TRUE(wait_until([&] { return qt_widget(beam.Picture1)->isVisible(); }, 5000));
        EXPECT_FALSE(beam.Picture1.ops().empty());
        foto("desktop-trave-disegno.png");
        for (int i = 0; i < 2; ++i) {
            beam.SetTag("Zoom Piu");
            beam.CosaFare();
        }
        EXPECT_FALSE(beam.Picture1.ops().empty());
        foto("desktop-trave-disegno-zoom.png");
        EXPECT_EQ(closer.failures(), 0) << closer.last();
        // The diagrams follow the window: the main window made small and large on the input
        // tabs (while a result is shown it keeps its size, and a new size asks for a new run),
        // the run, then the diagrams: each picture's widget whole inside the beam window's inner
        // area, ending at its bottom edge, and its view drawn for it.
        {
            testing::click(qt_toolbar_button(barra, 31));  // back to the input tabs
            ASSERT_TRUE(wait_until([&] { return !qt_widget(beam.Picture1)->isVisible(); }, 5000));
            QWidget* interno = qt_widget(beam.Pic3)->parentWidget();
            ASSERT_NE(interno, nullptr);
            const std::pair<QSize, const char*> misure[] = {{QSize(1024, 600), "desktop-trave-diagrammi-piccola.png"},
                                                            {QSize(1440, 960), "desktop-trave-diagrammi-grande.png"}};
            win->move(0, 0);
            for (const auto& [misura, nome] : misure) {
                win->resize(misura);
                ASSERT_TRUE(wait_until([&] { return win->size() == misura; }, 3000)) << nome;
                testing::pump(200);
                testing::click(qt_toolbar_button(barra, 27));
                ASSERT_TRUE(wait_until([&] { return beam.ArmaturaPronta() && beam.PicArm6.Visible(); }, 20000)) << nome;
                testing::click(qt_toolbar_button(barra, 28));
                ASSERT_TRUE(wait_until([&] { return qt_widget(beam.Pic2)->isVisible(); }, 5000)) << nome;
                testing::pump(200);
                EXPECT_EQ(win->size(), misura) << nome;
                // What the user sees of the beam window: the windows' area of the main window.
                QMdiArea* area = nullptr;
                for (QWidget* a = interno; a && !area; a = a->parentWidget()) area = qobject_cast<QMdiArea*>(a);
                ASSERT_NE(area, nullptr);
                QWidget* vista = area->viewport();
                for (PictureBox* p : {&beam.Pic1, &beam.Pic2, &beam.Pic3}) {
                    QWidget* w = qt_widget(*p);
                    const QRect g(w->mapTo(vista, QPoint(0, 0)), w->size());
                    EXPECT_TRUE(vista->rect().contains(g)) << nome << " " << p->Name() << ": " << g.x() << "," << g.y()
                                                           << " " << g.width() << "x" << g.height() << " in "
                                                           << vista->width() << "x" << vista->height();
                }
                // Laid out for this size: the shear picture reaches down near the bottom edge.
                QWidget* taglio = qt_widget(beam.Pic3);
                const int sotto = vista->height() - (taglio->mapTo(vista, QPoint(0, 0)).y() + taglio->height());
                EXPECT_LE(sotto, 40) << nome;
                EXPECT_NEAR(beam.Pic3.scale_height(), beam.ImpPic3.ScaleHeight, 1e-6) << nome;
                foto(nome);
                testing::click(qt_toolbar_button(barra, 28));
                ASSERT_TRUE(wait_until([&] { return !qt_widget(beam.Pic2)->isVisible(); }, 5000)) << nome;
            }
            EXPECT_EQ(closer.failures(), 0) << closer.last();
        }

        // "Aggiorna Calcoli" from the editor's toolbar, the report from the main toolbar (looked
        // at), then a bar edited through the editor's widgets: the sheet is gone (the drawing
        // button says why) and the report shows marked as not current.
        {
            testing::click(qt_toolbar_button(barra, 29));
            ASSERT_TRUE(wait_until([&] { return qt_widget(beam.PicArm6)->isVisible(); }, 5000));
            testing::click(qt_toolbar_button(beam.BarraArmature, 27));
            ASSERT_TRUE(wait_until([&] { return beam.TavolaPronta(); }, 20000));
            testing::click(qt_toolbar_button(barra, 30));
            ASSERT_TRUE(wait_until([&] { return qt_widget(beam.RTBox)->isVisible(); }, 5000));
            EXPECT_EQ(QString::fromStdString(main.Caption()).indexOf("NON AGGIORNATA"), -1);
            foto("desktop-trave-relazione.png");
            testing::click(qt_toolbar_button(barra, 30));
            testing::click(qt_toolbar_button(barra, 29));
            ASSERT_TRUE(wait_until([&] { return qt_widget(beam.PicArm6)->isVisible(); }, 5000));
            testing::pump(200);
            const auto& f = dunor::Armature.Ferri;
            const double sx = beam.PicArm6.scale_width() / beam.PicArm6.width_pixels();
            // Clicked along its first segment until a click picks it (a label may lie over it).
            const auto scelta = [] { return dunor::Armature.TipoSelezione == "Long" && dunor::Armature.FerroSel == 1; };
            const double yb = -f.YVertice(1, 1);
            for (double xb = f.XVertice(1, 1) + 2; xb < f.XVertice(1, 2) && !scelta(); xb += 4 * sx) {
                const QPoint su_barra(static_cast<int>((xb - beam.PicArm6.scale_left()) / sx),
                                      static_cast<int>((yb - beam.PicArm6.scale_top()) / sx));
                testing::move(qt_widget(beam.PicArm6), su_barra, Qt::NoButton);
                testing::click(qt_widget(beam.PicArm6), su_barra);
                testing::pump(30);
            }
            ASSERT_TRUE(scelta()) << dunor::Armature.TipoSelezione << " " << dunor::Armature.FerroSel;
            const int n1 = f.NumFerriGruppo(1);
            testing::click(qt_toolbar_button(beam.BarraArmature, 12));  // one more bar in the group
            ASSERT_TRUE(wait_until([&] { return f.NumFerriGruppo(1) == n1 + 1; }, 3000));
            EXPECT_FALSE(beam.TavolaPronta());
            EXPECT_TRUE(beam.RelazioneSuperata());
            const int chiusi = closer.closed();
            testing::click(qt_toolbar_button(barra, 31));
            ASSERT_TRUE(wait_until([&] { return closer.closed() > chiusi; }, 5000)) << "no message about the sheet";
            testing::pump(200);
            if (barra_premuta(31)) testing::click(qt_toolbar_button(barra, 31));
            const int prima = closer.closed();
            testing::click(qt_toolbar_button(barra, 30));
            ASSERT_TRUE(wait_until([&] { return qt_widget(beam.RTBox)->isVisible(); }, 5000));
            ASSERT_TRUE(wait_until([&] { return closer.closed() > prima; }, 5000)) << "no message about the report";
            EXPECT_NE(QString::fromStdString(main.Caption()).indexOf("NON AGGIORNATA"), -1);
            foto("desktop-trave-relazione-non-aggiornata.png");
            testing::click(qt_toolbar_button(barra, 30));
            EXPECT_EQ(closer.failures(), 0) << closer.last();
        }

    };
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (!finished) {
            ADD_FAILURE() << "the program did not finish in time";
            QCoreApplication::quit();
        }
    });
    watchdog.start(60000);
    dunor::avvia_programma(ui);
    EXPECT_TRUE(finished);
    dunor::RegistraFinestreDeiModuli();
}

}  // namespace
}  // namespace platform
