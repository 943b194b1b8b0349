// The pictures of docs/: the splash, the main window with its whole status bar, the about box
// and every page of the options dialog, as the desktop back end shows them. They are written as
// PNG into $DUNOR_SCREENSHOTS_DIR when it is set (scripts update docs/ from there), else into
// the test's own folder; the test checks each was written and shows what it should.
#include <QApplication>
#include <QFileDialog>
#include <QTreeView>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "tests/support/temp_root.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path shots_dir() {
    const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR");
    fs::path p = d && *d ? fs::path(d) : dunor::testing::temp_root() / "screenshots";
    fs::create_directories(p);
    return p;
}

// The window as the screen shows it, its frame and what lies over it included.
bool save(QWidget* w, const std::string& name) {
    testing::pump(150);
    QRect r = w->frameGeometry();
    QPixmap pm = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    const fs::path file = shots_dir() / name;
    return !pm.isNull() && pm.save(QString::fromStdString(file.string()), "PNG") && fs::file_size(file) > 0;
}

Menu* item_named(Form& main, const std::string& top, const std::string& name) {
    for (Menu* m : main.menus())
        if (m->Caption() == top)
            for (Menu* i : m->items())
                if (i->Caption() == name || i->Name() == name) return i;
    return nullptr;
}

TEST(DesktopScreenshots, SplashMainWindowAboutBoxAndEveryOptionsPage) {
    std::set<std::string> saved;
    auto keep = [&](QWidget* w, const std::string& name) {
        if (save(w, name)) saved.insert(name);
    };
    std::string file_columns;
    auto on_modal = [&](QWidget* w) {
        if (auto* dlg = qobject_cast<QFileDialog*>(w)) {
            // The toolkit's own parts of the dialog speak Italian too.
            if (auto* view = dlg->findChild<QTreeView*>("treeView"))
                for (int c = 0; c < view->model()->columnCount(); ++c)
                    file_columns += view->model()->headerData(c, Qt::Horizontal).toString().toStdString() + "|";
            keep(w, "desktop-apri.png");
            return;
        }
        for (Form* f : Forms()) {
            if (qt_window(*f) != w) continue;
            if (f->Name() == "FormInfo") {
                // A modal box: no minimise or maximise button.
                EXPECT_TRUE(w->isModal());
                EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
                const QRect screen = QGuiApplication::primaryScreen()->geometry();
                EXPECT_NEAR(w->frameGeometry().center().x(), screen.center().x(), 20) << "the about box is centred";
                keep(w, "desktop-about.png");
            }
            if (f->Name() != "Opzioni") continue;
            if (f->Caption() == "Opzioni Generali") {
                auto& tabs = f->control<TabControl>("TabGen");
                for (int t = 0; t < tabs.Tabs(); ++t) {
                    tabs.SetTab(t);
                    keep(w, "desktop-opzioni-" + std::to_string(t + 1) + ".png");
                }
            } else {
                keep(w, "desktop-opzioni-modulo.png");
            }
        }
    };
    const bool ended = testing::run_program_session(
        [&](Form& main) {
            QWidget* win = qt_window(main);
            // The whole status bar shows: its last panel ends inside the window.
            auto& status = main.control<StatusBar>("StatusBar1");
            QWidget* last = qt_status_panel(status, status.PanelCount());
            ASSERT_NE(last, nullptr);
            EXPECT_LE(last->mapTo(win, QPoint(last->width(), 0)).x(), win->width()) << "the time panel is cut";
            // Centred on the screen.
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            EXPECT_NEAR(win->frameGeometry().center().x(), screen.center().x(), 20);
            keep(win, "desktop-main-window.png");
            testing::ModalCloser closer(on_modal);
            for (const char* item : {"&Informazioni su Dunor"}) {
                const int before = closer.closed();
                qt_action(*item_named(main, "&?", item))->trigger();
                testing::wait_until([&] { return closer.closed() > before; });
            }
            int before = closer.closed();
            qt_action(*item_named(main, "&File", "&Apri..."))->trigger();
            testing::wait_until([&] { return closer.closed() > before; });
            before = closer.closed();
            qt_action(*item_named(main, "&Opzioni", "&Unità di Misura"))->trigger();
            testing::wait_until([&] { return closer.closed() > before; });
            // The options page of a module, with the continuous beam's stand-in open.
            qt_action(*item_named(main, "&Struttura", "&Trave Continua"))->trigger();
            testing::wait_until([] { return testing::shown_form("TraveCon") != nullptr; });
            testing::pump(300);
            keep(win, "desktop-module-window.png");
            before = closer.closed();
            qt_action(*item_named(main, "&Opzioni", "MNU_Opz_Modulo"))->trigger();
            testing::wait_until([&] { return closer.closed() > before; });
        },
        120000,
        [&](Form& splash) {
            QWidget* w = qt_window(splash);
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            EXPECT_NEAR(w->frameGeometry().center().x(), screen.center().x(), 20) << "the splash is centred";
            EXPECT_NEAR(w->frameGeometry().center().y(), screen.center().y(), 20) << "the splash is centred";
            keep(w, "desktop-splash.png");
        });
    EXPECT_TRUE(ended);
    EXPECT_EQ(file_columns, "Nome|Dimensione|Tipo|Data di modifica|");
    for (const char* name : {"desktop-splash.png", "desktop-main-window.png", "desktop-about.png",
                             "desktop-opzioni-1.png", "desktop-opzioni-2.png", "desktop-opzioni-3.png",
                             "desktop-opzioni-4.png", "desktop-opzioni-5.png", "desktop-opzioni-modulo.png",
                             "desktop-module-window.png", "desktop-apri.png"})
        EXPECT_TRUE(saved.count(name)) << name << " was not written";
}

}  // namespace
}  // namespace platform
