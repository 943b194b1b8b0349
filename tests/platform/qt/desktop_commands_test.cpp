// Every command of the main window as the user gives it: each menu item triggered through its Qt
// action (what a click on it in the open menu does), each toolbar button clicked, each item of a
// drop-down button chosen; with no module and with the continuous beam open. Whatever a command
// brings up (a message, a dialog, the options or the about box) is closed as a user closes it.
// A command that crashes ends the test binary; one that throws is told as a failure here.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMainWindow>
#include <QPointer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"

namespace platform {
namespace {

using testing::pump;

// The items the walk leaves out: the ones that end the program (they have their own tests).
bool ends_the_program(const QString& caption) { return caption == "&Esci"; }

void collect_actions(QMenu* menu, const std::string& path, std::vector<std::pair<std::string, QPointer<QAction>>>& out) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        const QString caption = a->text().section('\t', 0, 0);
        const std::string here = path + " > " + caption.toStdString();
        if (a->menu()) collect_actions(a->menu(), here, out);
        else out.emplace_back(here, a);
    }
}

struct Walk {
    int triggered = 0;
    int boxes = 0;  // the messages, dialogs and boxes the commands brought up
    std::vector<std::string> failed;
};

// Gives every command once; the program must still be there after each.
void walk_commands(Form& main, Walk& walk) {
    auto* win = qobject_cast<QMainWindow*>(qt_window(main));
    ASSERT_NE(win, nullptr);
    testing::ModalCloser closer;
    auto still_there = [&](const std::string& what) {
        const int before = closer.failures();
        pump(60);
        if (!testing::shown_form("Dunor")) walk.failed.push_back(what + ": the main window is gone");
        if (closer.failures() != before) walk.failed.push_back(what + ": " + closer.last());
    };
    std::vector<std::pair<std::string, QPointer<QAction>>> actions;
    for (QAction* top : win->menuBar()->actions())
        if (top->menu() && top->isVisible()) collect_actions(top->menu(), top->text().toStdString(), actions);
    for (auto& [path, a] : actions) {
        if (!a || !a->isVisible() || !a->isEnabled() || ends_the_program(a->text().section('\t', 0, 0))) continue;
        a->trigger();
        ++walk.triggered;
        still_there(path);
    }
    // Held weakly from the start: a command may delete buttons further down the list.
    std::vector<QPointer<QToolButton>> buttons;
    for (QToolButton* b : win->findChildren<QToolButton*>()) buttons.emplace_back(b);
    for (QPointer<QToolButton>& button : buttons) {
        if (!button || !button->isVisible() || !button->isEnabled()) continue;
        const std::string name = button->objectName().toStdString();
        if (name.empty() || (name.rfind("BarraStrum_", 0) != 0 && name.rfind("BarraModuli_", 0) != 0)) continue;
        button->click();
        ++walk.triggered;
        still_there(name);
        if (!button || !button->menu()) continue;
        // A command may rebuild the button's menu (opening a module does): the items are held
        // weakly and each caption is read before its command runs.
        std::vector<QPointer<QAction>> items;
        for (QAction* item : button->menu()->actions()) items.emplace_back(item);
        for (QPointer<QAction>& item : items) {
            if (!item || !item->isVisible() || !item->isEnabled()) continue;
            const std::string caption = item->text().toStdString();
            item->trigger();
            ++walk.triggered;
            still_there(name + " > " + caption);
            if (!button || !button->menu()) break;
        }
    }
    walk.boxes = closer.closed();
}

TEST(DesktopCommands, EveryMenuItemAndToolbarButtonWorksWithoutAModule) {
    Walk walk;
    EXPECT_TRUE(testing::run_program_session([&](Form& main) { walk_commands(main, walk); }));
    EXPECT_GT(walk.triggered, 40);
    EXPECT_GT(walk.boxes, 5);
    for (const std::string& f : walk.failed) ADD_FAILURE() << f;
}

TEST(DesktopCommands, EveryMenuItemAndToolbarButtonWorksWithTheModuleOpen) {
    Walk walk;
    EXPECT_TRUE(testing::run_program_session([&](Form& main) {
        Menu* struttura = nullptr;
        for (Menu* m : main.menus())
            if (m->Caption() == "&Struttura") struttura = m;
        ASSERT_NE(struttura, nullptr);
        for (Menu* item : struttura->items())
            if (item->Caption() == "&Trave Continua") qt_action(*item)->trigger();
        ASSERT_TRUE(testing::wait_until([] { return testing::shown_form("TraveCon") != nullptr; }));
        walk_commands(main, walk);
    }));
    EXPECT_GT(walk.triggered, 40);
    EXPECT_GT(walk.boxes, 5);
    for (const std::string& f : walk.failed) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace platform
