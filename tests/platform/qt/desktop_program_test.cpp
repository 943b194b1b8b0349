// The whole program on the desktop back end: it starts, the splash gives way to the main window,
// the user opens "&Struttura" and a module; the windows, menus and status panels show what the
// model holds. Screenshots are written as PNG into $DUNOR_SCREENSHOTS_DIR when it is set (the
// pictures of docs/), else into the test's own folder.
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTextEdit>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <filesystem>

#include "app/avvio.h"
#include "app/registro_finestre.h"
#include "common/stato_modulo.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "modules/continuous_beam/analysis/trave_con_file.h"
#include "runtime/text_file.h"
#include "tests/modules/continuous_beam/trave_prova.h"
#include "platform/qt/qt_views.h"
#include "platform/ui/services.h"
#include "platform/ui/timer.h"
#include "qt_support.h"
#include "tests/support/temp_root.h"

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

bool save_shot(const QPixmap& pm, const std::string& name) {
    fs::path file = shots_dir() / name;
    return !pm.isNull() && pm.save(QString::fromStdString(file.string()), "PNG") && fs::file_size(file) > 0;
}

// The region of the screen a window covers, popup menus over it included.
QPixmap screen_shot(QWidget* w) {
    QRect r = w->frameGeometry();
    return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
}

Form* shown_form(const std::string& name) {
    for (Form* f : Forms())
        if (f->Name() == name && f->shown()) return f;
    return nullptr;
}

Menu* menu_captioned(const Form& f, const std::string& caption) {
    for (Menu* m : f.menus())
        if (m->Caption() == caption) return m;
    return nullptr;
}

TEST(DesktopProgram, StartsShowsTheMainWindowAndOpensAModule) {
    QtBackend ui;

    bool splash_seen = false, finished = false;
    // The splash first: caught while it waits its two seconds.
    // Timers of the test's own, gone with it.
    QTimer splash_shot, watchdog;
    splash_shot.setSingleShot(true);
    QObject::connect(&splash_shot, &QTimer::timeout, [&] {
        if (Form* s = shown_form("frmSplash")) {
            splash_seen = true;
            EXPECT_TRUE(save_shot(qt_window(*s)->grab(), "splash.png"));
        }
    });
    splash_shot.start(400);
    // The user acts once the main window is up and the splash's wait is over (acting inside the
    // wait would hold it up).
    QTimer poll;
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
                for (Form* x : Forms())
                    if (auto* m = dynamic_cast<MdiForm*>(x)) Unload(*m);
                for (Form* x : Forms()) Unload(*x);
                QCoreApplication::quit();
            }
        } done{finished};
        Form& main = *shown_form("Dunor");
        QWidget* win = qt_window(main);
        ASSERT_NE(win, nullptr);
        ASSERT_TRUE(wait_until([&] { return win->isVisible() && win->isActiveWindow(); }, 3000));
        testing::pump(300);
        EXPECT_EQ(win->windowTitle().toStdString(), main.Caption());
        EXPECT_TRUE(save_shot(screen_shot(win), "main-window.png"));

        // The menu bar shows the model's visible menus, in order.
        auto* bar = win->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        std::vector<std::string> shown, model;
        for (QAction* a : bar->actions())
            if (a->isVisible()) shown.push_back(a->text().toStdString());
        for (Menu* m : main.menus())
            if (m->Visible()) model.push_back(m->Caption());
        EXPECT_EQ(shown, model);

        // The status bar's panels show the model's texts ("DUNOR " and the version in panel 2).
        auto& status = main.control<StatusBar>("StatusBar1");
        for (int i = 1; i <= status.PanelCount(); ++i) {
            auto* panel = qobject_cast<QLabel*>(qt_status_panel(status, i));
            ASSERT_NE(panel, nullptr) << "panel " << i;
            if (status.Panels(i).Visible()) {
                // A date or time panel follows the clock on the back end's next tick: across a
                // minute it may be one tick behind the model.
                const int stile = status.Panels(i).Style();
                for (int k = 0; k < 50 && (stile == sbrTime || stile == sbrDate) &&
                                panel->text().toStdString() != status.Panels(i).display_text();
                     ++k) {
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
                EXPECT_EQ(panel->text().toStdString(), status.Panels(i).display_text()) << "panel " << i;
            }
        }
        EXPECT_EQ(status.Panels(2).Text().rfind("DUNOR ", 0), 0u);

        // At rest the program sleeps: no timer of its own runs, and the back end wakes only
        // when the clock panels' minute turns.
        EXPECT_EQ(next_timer_due_ms(), -1);
        const QTimer& ticker = ui.impl().ticker;
        ASSERT_TRUE(ticker.isActive());
        const int minuto = 60000 - QTime::currentTime().msecsSinceStartOfDay() % 60000;
        EXPECT_NEAR(ticker.remainingTime(), minuto, 200);

        // The user opens "&Struttura": its items are the model's, the hidden modules left out.
        Menu* struttura = menu_captioned(main, "&Struttura");
        ASSERT_NE(struttura, nullptr);
        QMenu* qm = qt_menu(*struttura);
        testing::click(bar, bar->actionGeometry(qm->menuAction()).center());
        ASSERT_TRUE(wait_until([&] { return qm->isVisible(); })) << "the menu did not open";
        testing::pump(200);
        std::vector<std::string> items, model_items;
        for (QAction* a : qm->actions())
            if (a->isVisible()) items.push_back(a->text().section('\t', 0, 0).toStdString());
        for (Menu* m : struttura->items())
            if (m->Visible()) model_items.push_back(m->Caption());
        EXPECT_EQ(items, model_items);
        EXPECT_TRUE(save_shot(screen_shot(win), "struttura-menu.png"));

        // It chooses the continuous beam: the window comes up inside the frame.
        QAction* trave = nullptr;
        for (QAction* a : qm->actions())
            if (a->text().startsWith("&Trave Continua")) trave = a;
        ASSERT_NE(trave, nullptr);
        testing::click(qm, qm->actionGeometry(trave).center());
        ASSERT_TRUE(wait_until([] { return shown_form("TraveCon") != nullptr; })) << "the module did not open";
        testing::pump(300);
        Form& modulo = *shown_form("TraveCon");
        QWidget* sub = qt_window(modulo);
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(sub->isVisible());
        EXPECT_TRUE(win->isAncestorOf(sub)) << "the module's window sits inside the main window";
        EXPECT_EQ(status.Panels(3).Text(), "TRAVE CONTINUA");
        EXPECT_EQ(qobject_cast<QLabel*>(qt_status_panel(status, 3))->text().toStdString(), "TRAVE CONTINUA");
        EXPECT_TRUE(trave->isChecked());
        EXPECT_TRUE(save_shot(screen_shot(win), "module-window.png"));

        // The continuous beam with both cantilevers and every kind of load: each tab, and the
        // preview marking the extent of a distributed load.
        auto& beam = dynamic_cast<dunor::TraveCon&>(modulo);
        EXPECT_TRUE(qt_window(beam)->isMaximized() || sub->isVisible());
        {
            dunor::DatiTrave d = dunor::testing::TraveCompleta();
            const fs::path file = dunor::testing::temp_root() / "completa.trc";
            dunor::rt::TextFileWriter f(file);
            f.write_line("DUNOR 1.0.0");
            dunor::ScriviCorpoTrave(f, d);
            beam.SalvaConfigModulo(f);
            f.close();
            beam.LeggiProgetto(file);
            beam.MostraDati();
        }
        auto& ante = main.control<CheckBox>("CheckAnte");
        ante.SetValue(vbChecked);
        const char* schede[7] = {"trave-dati-elastici.png", "trave-campate.png",   "trave-appoggi.png",
                                 "trave-tipo-carichi.png",  "trave-distribuiti.png", "trave-concentrati.png",
                                 "trave-coppie.png"};
        for (int t = 0; t < 7; ++t) {
            ASSERT_TRUE(beam.SSTab1.TabEnabled(t)) << schede[t];
            beam.SSTab1.SetTab(t);
            testing::pump(200);
            EXPECT_TRUE(save_shot(screen_shot(win), schede[t]));
        }
        beam.SSTab1.SetTab(4);
        beam.GridTraCon[3].click_cell(2, 4);
        testing::pump(200);
        EXPECT_FALSE(main.control<PictureBox>("Picture3").ops().empty());
        EXPECT_TRUE(save_shot(qt_window(main)->grab(), "trave-anteprima.png"));
        EXPECT_TRUE(save_shot(screen_shot(win), "trave-anteprima-finestra.png"));
        // The same preview at a size to look at.
        {
            Surface grande(960, 720);
            grande.set_back_color(vbWhite);
            dunor::DisegnaAnteprima(grande, beam.dati(), {beam.ScalaCarichiG, beam.ScalaCarichiQ},
                                    dunor::SegnoAnteprima{3, 4, 1, 1});
            EXPECT_TRUE(grande.save_png((shots_dir() / "trave-anteprima-grande.png").string()));
        }
        // The report box: the right button over a selection opens the main window's text menu,
        // whose "Copia" copies it.
        {
            beam.RTBox.Move(0, 0, 6000, 3000);
            beam.RTBox.SetVisible(true);
            beam.RTBox.SetText("Momento massimo positivo");
            beam.RTBox.SetSelStart(0);
            beam.RTBox.SetSelLength(7);
            testing::pump(200);
            QMenu* pm = qt_menu(main.control<Menu>("PopUpText"));
            bool vista = false;
            QTimer::singleShot(400, [&] {
                vista = pm && pm->isVisible();
                if (!vista) return;
                EXPECT_TRUE(save_shot(screen_shot(win), "trave-relazione-menu-testo.png"));
                testing::click(pm, pm->actionGeometry(qt_action(main.control<Menu>("PopUpText_Copia"))).center());
            });
            QWidget* vp = qobject_cast<QTextEdit*>(qt_widget(beam.RTBox))->viewport();
            testing::click(vp, QPoint(30, 12), Qt::RightButton);
            testing::pump(300);
            EXPECT_TRUE(vista) << "no text menu on the report box";
            EXPECT_NE(Clipboard::GetRichText().value_or("").find("Momento"), std::string::npos);
            beam.RTBox.SetText("");
            beam.RTBox.SetVisible(false);
        }
        dunor::Modulo.DatiModificati = false;

        // The options the layout offers: the "&Opzioni" menu over the open module.
        if (Menu* opzioni = menu_captioned(main, "&Opzioni")) {
            QMenu* om = qt_menu(*opzioni);
            testing::click(bar, bar->actionGeometry(om->menuAction()).center());
            if (wait_until([&] { return om->isVisible(); })) {
                testing::pump(200);
                EXPECT_TRUE(save_shot(screen_shot(win), "opzioni-menu.png"));
                om->hide();
            }
        }
    };
    // Nothing may hang the test run.
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (!finished) {
            std::string state;
            for (Form* f : Forms()) state += " " + f->Name() + (f->shown() ? "(shown)" : "(hidden)");
            QWidget* modal = QApplication::activeModalWidget();
            ADD_FAILURE() << "the program did not finish in time; forms:" << state << "; modal widget: "
                          << (modal ? modal->metaObject()->className() + std::string(" ") + modal->windowTitle().toStdString() : "none");
            QCoreApplication::quit();
        }
    });
    watchdog.start(60000);
    dunor::avvia_programma(ui);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(splash_seen) << "the splash was not shown";
    EXPECT_TRUE(fs::exists(shots_dir() / "main-window.png"));
    dunor::RegistraFinestreDeiModuli();
}

}  // namespace
}  // namespace platform
