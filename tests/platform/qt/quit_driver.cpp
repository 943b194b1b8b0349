// The whole program as app/main.cpp starts it, with a user who quits it one way: the test runs
// this in a process of its own and reads the exit code the system reports, so a crash on the
// way out is seen as the user sees it.
//
//   quit_driver <way> <module> <answer>
//     way:    menu (File > Esci clicked), shortcut (Ctrl+X), closebox (the window's close box)
//     module: 0 (no module open) or 1 (the continuous beam open, a value typed into it)
//     answer: to "Salvare le modifiche in: ...": si, no, annulla (then no at the second try)
//
// Exit code: the program's own (0), or 3 when the program did not do what the user asked
// (the question not asked, the project not saved, the program gone after "Annulla"), or 4 when
// it did not end in time. What went wrong is written to stderr.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QElapsedTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "app/avvio.h"
#include "common/stato_modulo.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_views.h"
#include "runtime/paths.h"

namespace {

using platform::Form;
using platform::Forms;

int failures = 0;
void fail(const std::string& what) {
    std::cerr << "quit_driver: " << what << "\n";
    ++failures;
}

Form* shown_form(const std::string& name) {
    for (Form* f : Forms())
        if (f->Name() == name && f->shown()) return f;
    return nullptr;
}

// Runs `act` once `ready` holds, checking every 50 ms.
void when(std::function<bool()> ready, std::function<void()> act) {
    auto* t = new QTimer;
    t->setInterval(50);
    QObject::connect(t, &QTimer::timeout, [t, ready, act] {
        if (!ready()) return;
        t->stop();
        t->deleteLater();
        act();
    });
    t->start();
}

void pump(int ms) {
    QElapsedTimer e;
    e.start();
    while (e.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Clicks a top menu and then its item, as the mouse does.
bool click_menu_item(QMainWindow* win, const QString& top, const QString& item) {
    QMenuBar* bar = win->menuBar();
    QAction* top_action = nullptr;
    for (QAction* a : bar->actions())
        if (a->text() == top) top_action = a;
    if (!top_action || !top_action->menu()) return false;
    QMenu* menu = top_action->menu();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top_action).center());
    for (int i = 0; i < 100 && !menu->isVisible(); ++i) pump(20);
    if (!menu->isVisible()) return false;
    pump(100);
    QAction* a = nullptr;
    for (QAction* x : menu->actions())
        if (x->text().section('\t', 0, 0) == item) a = x;
    if (!a) return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    return true;
}

struct Scenario {
    std::string way;
    bool module = false;
    std::string answer;
    int questions = 0;  // how many times the save question came
    bool quit_asked_twice = false;
    std::filesystem::path project;
};

Scenario s;

// Answers the save question (and the save dialog after "Sì").
void answer_question(const QString& button) {
    when([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }, [button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ++s.questions;
        if (!box->text().startsWith("Salvare le modifiche in:")) fail("unexpected box: " + box->text().toStdString());
        QAbstractButton* b = nullptr;
        for (QAbstractButton* x : box->buttons())
            if (x->text() == button) b = x;
        if (!b) {
            fail("the box has no button " + button.toStdString());
            box->reject();
            return;
        }
        QTest::mouseClick(b, Qt::LeftButton);
        if (button != "Sì") return;
        when([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; }, [] {
            // The user types the project's whole name and presses the dialog's save button.
            QPointer<QFileDialog> dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            pump(200);
            if (!dlg) return;
            auto* name = dlg->findChild<QLineEdit*>("fileNameEdit");
            auto* buttons = dlg->findChild<QDialogButtonBox*>("buttonBox");
            if (!name || !buttons) {
                fail("the save dialog has no name box or no buttons");
                dlg->reject();
                return;
            }
            name->setText(QString::fromStdString(s.project.string()));
            QPushButton* save = buttons->button(QDialogButtonBox::Save);
            if (!save) save = buttons->button(QDialogButtonBox::Open);
            if (!save) {
                fail("the save dialog has no save button");
                dlg->reject();
                return;
            }
            QTest::mouseClick(save, Qt::LeftButton);
        });
    });
}

void quit(QMainWindow* win) {
    if (s.way == "menu") {
        if (!click_menu_item(win, "&File", "&Esci")) fail("File > Esci could not be clicked");
    } else if (s.way == "shortcut") {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : win;
        QTest::keyClick(target, Qt::Key_X, Qt::ControlModifier);
    } else {
        win->close();  // the close box: the window system's close request
    }
}

void scenario() {
    Form& main = *shown_form("Dunor");
    auto* win = qobject_cast<QMainWindow*>(platform::qt_window(main));
    win->activateWindow();
    pump(200);
    if (s.module) {
        if (!click_menu_item(win, "&Struttura", "&Trave Continua")) fail("the module could not be opened");
        for (int i = 0; i < 100 && !shown_form("TraveCon"); ++i) pump(20);
        Form* modulo = shown_form("TraveCon");
        if (!modulo) {
            fail("the module did not open");
        } else {
            // The number of spans, the first of the window's data boxes. A box not found is this
            // driver's fault, told as such: an exception let out of here would end the process
            // on a signal and read as the program crashing on the way out.
            QLineEdit* box = nullptr;
            try {
                box = qobject_cast<QLineEdit*>(platform::qt_widget(modulo->control<platform::TextBox>("TXT_Dati", 0)));
            } catch (const platform::MissingControl& e) {
                fail(e.what());
            }
            if (box) {
                QTest::mouseClick(box, Qt::LeftButton);
                pump(50);
                QTest::keyClicks(box, "5");
                pump(50);
                if (!dunor::Modulo.DatiModificati) fail("typing did not mark the project as changed");
                // In the box Ctrl+X cuts its text: the user quitting by the shortcut leaves the
                // box first, with a click on the next page's tab.
                if (s.way == "shortcut") {
                    auto* schede = dynamic_cast<platform::TabControl*>(modulo->find("SSTab1"));
                    QWidget* tabs = schede ? platform::qt_widget(*schede) : nullptr;
                    auto* bar = tabs ? tabs->findChild<QTabBar*>() : nullptr;
                    if (!bar) {
                        fail("the module's tabs have no tab bar");
                    } else {
                        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(bar->currentIndex() + 1).center());
                        pump(50);
                        if (dynamic_cast<platform::TextBox*>(modulo->ActiveControl()))
                            fail("the click on the tab left the focus in a text box");
                    }
                }
            } else {
                fail("the module has no box to type into");
            }
        }
    }
    const QString first = s.answer == "si" ? "Sì" : s.answer == "no" ? "No" : "Annulla";
    if (s.module) answer_question(first);
    quit(win);
    if (s.answer == "annulla" && s.module) {
        // The user changed their mind: the program goes on, then they quit again saying no.
        when([] { return QApplication::activeModalWidget() == nullptr; }, [win] {
            pump(300);
            if (!shown_form("Dunor")) {
                fail("the program ended although the user answered Annulla");
                return;
            }
            if (!shown_form("TraveCon")) fail("the module closed although the user answered Annulla");
            s.quit_asked_twice = true;
            answer_question("No");
            quit(win);
        });
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: quit_driver menu|shortcut|closebox 0|1 si|no|annulla\n";
        return 2;
    }
    s.way = argv[1];
    s.module = std::string(argv[2]) == "1";
    s.answer = argv[3];
    platform::QtBackend ui(argc, argv);
    s.project = dunor::rt::map_path("C:\\Dunor\\Lavori\\prova.trc");
    // The splash first: a click anywhere on it closes it.
    when([] { return shown_form("frmSplash") != nullptr; }, [] {
        auto* w = qobject_cast<QMainWindow*>(platform::qt_window(*shown_form("frmSplash")));
        QWidget* inside = w->centralWidget();
        QWidget* at = inside->childAt(QPoint(20, 20));
        QWidget* target = at ? at : inside;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(inside, QPoint(20, 20)));
    });
    when([] { return shown_form("Dunor") && !shown_form("frmSplash"); }, [] { QTimer::singleShot(300, scenario); });
    QTimer::singleShot(60000, [] {
        QWidget* modal = QApplication::activeModalWidget();
        std::string forms;
        for (Form* f : Forms()) forms += " " + f->Name() + (f->shown() ? "(shown)" : "");
        std::cerr << "quit_driver: the program did not end in time; forms:" << forms << "; modal: "
                  << (modal ? modal->metaObject()->className() + (" " + modal->windowTitle().toStdString()) : "none")
                  << "\n";
        std::_Exit(4);
    });
    const int rc = dunor::avvia_programma(ui);
    const int expected_questions = s.module ? (s.answer == "annulla" ? 2 : 1) : 0;
    if (s.questions != expected_questions)
        fail("the save question came " + std::to_string(s.questions) + " times, not " +
             std::to_string(expected_questions));
    if (s.module && s.answer == "si" && !std::filesystem::exists(s.project)) fail("the project was not saved");
    if (s.answer != "si" && std::filesystem::exists(s.project)) fail("the project was saved unasked");
    if (s.module && s.answer == "annulla" && !s.quit_asked_twice) fail("the second quit did not come");
    return failures ? 3 : rc;
}
