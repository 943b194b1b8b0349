// One user's session of the whole program on a screen of the size the parent test gave it
// (desktop_screen_sizes_test.cpp starts this on a virtual screen of its own): the main window
// fills the screen's free area with every menu and toolbar button on it; every dialog of the
// continuous beam and of the section verification is opened, found centred on the window it
// came from and wholly on the screen, and dismissed with Escape; then File > Esci is clicked and
// the save question answered "No". The program must then end by itself: the moment of the "No"
// is written to stdout ("no-clicked <steady clock ns>") for the parent to time the exit, and this
// test checks that the program's loop ended within a second of it.
//
// Screenshots (with DUNOR_SCREENSHOTS_DIR): the main window, and the screen with each dialog.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/avvio.h"
#include "app/dunor.h"
#include "common/stato_modulo.h"
#include "modules/continuous_beam/analysis/trave_con_file.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "modules/sections/window/sezioni.h"
#include "platform/qt/qt_views.h"
#include "program_session.h"
#include "qt_support.h"
#include "runtime/text_file.h"
#include "tests/modules/continuous_beam/trave_prova.h"
#include "tests/support/temp_root.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::pump;
using testing::shown_form;
using testing::wait_until;

// When the save question of File > Esci was answered "No".
std::chrono::steady_clock::time_point g_no_clicked{};

std::string screen_tag() {
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

bool shots_wanted() {
    const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR");
    return d && *d;
}

bool save_screen(const std::string& name) {
    pump(150);
    const QPixmap pm = QGuiApplication::primaryScreen()->grabWindow(0);
    const fs::path file = fs::path(testing::screenshots_dir()) / name;
    return !pm.isNull() && pm.save(QString::fromStdString(file.string()), "PNG");
}

// A menu of the bar, then its item, clicked as the mouse does.
bool click_menu_item(QMainWindow* win, const QString& top, const QString& item) {
    QMenuBar* bar = win->menuBar();
    QAction* top_action = nullptr;
    for (QAction* a : bar->actions())
        if (a->text() == top) top_action = a;
    if (!top_action || !top_action->menu()) return false;
    QMenu* menu = top_action->menu();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top_action).center());
    if (!wait_until([&] { return menu->isVisible(); }, 2000)) return false;
    pump(100);
    for (QAction* a : menu->actions())
        if (a->text().section('\t', 0, 0) == item) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return true;
        }
    menu->hide();
    return false;
}

// Every modal window that comes up: where it is against the window it came from, a picture of
// the screen, then Escape (a message box with only "Sì" and "No" has none: "No").
class Dismisser {
public:
    explicit Dismisser(QWidget* main) : main_(main) {
        timer_.setInterval(30);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }
    // The names of the windows dismissed, in order (a form's name, else "<class>: <title>").
    const std::vector<std::string>& seen() const { return seen_; }
    bool saw(const std::string& name) const { return std::find(seen_.begin(), seen_.end(), name) != seen_.end(); }
    std::vector<std::string> failures;
    // Message boxes answered "No" where they offer it (closing a module, quitting).
    bool answer_no = false;

private:
    void tick() {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible()) {
            current_ = nullptr;
            return;
        }
        if (m != current_) {
            // Looked at once it has settled where it opens.
            current_ = m;
            since_.start();
            handled_ = false;
            return;
        }
        if (since_.elapsed() < 200) return;
        if (handled_) {
            // Escape did not close it: a failure, and the user's close box.
            if (since_.elapsed() > 3000) {
                failures.push_back(name_ + ": Escape did not close it");
                if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
                else m->close();
                since_.start();
            }
            return;
        }
        handled_ = true;
        look_at(m);
        if (auto* box = qobject_cast<QMessageBox*>(m)) {
            QAbstractButton* no = testing::modal_button(box, "No");
            if (answer_no && no) {
                if (box->text().startsWith("Salvare le modifiche in:")) {
                    g_no_clicked = std::chrono::steady_clock::now();
                    std::printf("no-clicked %lld\n", static_cast<long long>(g_no_clicked.time_since_epoch().count()));
                    std::fflush(stdout);
                }
                QTest::mouseClick(no, Qt::LeftButton);
                return;
            }
            if (!box->escapeButton()) {
                if (QAbstractButton* no = testing::modal_button(box, "No")) QTest::mouseClick(no, Qt::LeftButton);
                return;
            }
        }
        QWidget* target = m->focusWidget() && m->focusWidget()->window() == m ? m->focusWidget() : m;
        QTest::keyClick(target, Qt::Key_Escape);
    }

    void look_at(QWidget* m) {
        Form* form = nullptr;
        for (Form* f : Forms())
            if (qt_window(*f) == m) form = f;
        name_ = form ? form->Name() : std::string(m->metaObject()->className()) + ": " + m->windowTitle().toStdString();
        seen_.push_back(name_);
        // The window it came from: a form's owner, a dialog's parent; here the messages all
        // come from the main window.
        QWidget* owner = nullptr;
        if (form) owner = form->owner() ? qt_window(*form->owner()) : nullptr;
        else owner = m->parentWidget() ? m->parentWidget()->window() : main_;
        const QRect area = m->screen()->availableGeometry();
        const QRect r = m->frameGeometry();
        const QRect around = owner ? owner->frameGeometry() : area;
        if (!area.contains(r)) failures.push_back(name_ + " is not wholly on the screen");
        // Centred, unless the screen's edge held it back.
        const QPoint d = r.center() - around.center();
        const bool held_x = r.left() == area.left() || r.right() == area.right();
        const bool held_y = r.top() == area.top() || r.bottom() == area.bottom();
        if ((std::abs(d.x()) > 2 && !held_x) || (std::abs(d.y()) > 2 && !held_y))
            failures.push_back(name_ + " opens off the centre of its owner by " + std::to_string(d.x()) + ", " +
                               std::to_string(d.y()) + " px");
        if (shots_wanted() && form && screen_tag() == "1280x800" && !shot_.count(name_)) {
            shot_[name_] = true;
            if (!save_screen("desktop-dialogo-" + name_ + ".png")) failures.push_back(name_ + ": no screenshot");
        }
    }

    QWidget* main_;
    QTimer timer_;
    QPointer<QWidget> current_;
    QElapsedTimer since_;
    bool handled_ = false;
    std::string name_;
    std::vector<std::string> seen_;
    std::map<std::string, bool> shot_;
};

// The main window fills the screen's free area, and every menu of its bar and every button of
// its toolbars is on it.
void check_main_window(QMainWindow* win) {
    const QRect area = win->screen()->availableGeometry();
    EXPECT_EQ(win->frameGeometry(), area) << "the main window does not fill the screen";
    QMenuBar* bar = win->menuBar();
    for (QAction* a : bar->actions()) {
        if (!a->isVisible()) continue;
        const QRect g = bar->actionGeometry(a);
        EXPECT_TRUE(!g.isEmpty() && bar->rect().contains(g)) << a->text().toStdString() << " is cut off the menu bar";
    }
    for (QToolButton* b : win->findChildren<QToolButton*>()) {
        const QString n = b->objectName();
        if (!b->isVisible() || !(n.startsWith("BarraStrum_") || n.startsWith("BarraModuli_"))) continue;
        const QRect g(b->mapTo(win, QPoint(0, 0)), b->size());
        EXPECT_TRUE(win->rect().contains(g)) << n.toStdString() << " is cut off the window";
    }
}

// Opens a dialog by `open` and expects a window of that name to have come and gone.
void dialog(Dismisser& d, const std::string& name, const std::function<void()>& open) {
    const std::size_t before = d.seen().size();
    open();
    EXPECT_TRUE(wait_until([&] { return d.seen().size() > before && !QApplication::activeModalWidget(); }, 10000))
        << name << " did not open and close";
    bool found = false;
    for (std::size_t i = before; i < d.seen().size(); ++i) found = found || d.seen()[i].starts_with(name);
    EXPECT_TRUE(found) << name << " did not come up";
    pump(100);
}

void click_widget(QWidget* w) {
    ASSERT_NE(w, nullptr);
    testing::click(w);
}

void scenario(Form& main_form) {
    auto& d = dynamic_cast<dunor::Dunor&>(main_form);
    auto* win = qobject_cast<QMainWindow*>(qt_window(main_form));
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(wait_until([&] { return win->isVisible() && win->isActiveWindow(); }, 3000));
    pump(300);
    check_main_window(win);
    if (shots_wanted()) {
        EXPECT_TRUE(testing::save_screenshot(win, "desktop-finestra-" + screen_tag() + ".png"));
    }
    Dismisser dismisser(win);
    auto trigger = [](Menu& m) { qt_action(m)->trigger(); };

    // The continuous beam: a project read and run, its bar dialogs; the options, the about
    // box, the open and save dialogs.
    trigger(d.MNU_Struttura[2]);
    ASSERT_TRUE(wait_until([] { return shown_form("TraveCon") != nullptr; }));
    auto& beam = dynamic_cast<dunor::TraveCon&>(*shown_form("TraveCon"));
    {
        dunor::DatiTrave dati = dunor::testing::TraveCompleta();
        dati.InsArmatureAuto = 1;  // the run lays the bars out
        const fs::path file = dunor::testing::temp_root() / "schermo.trc";
        dunor::rt::TextFileWriter f(file);
        f.write_line("DUNOR 1.0.0");
        dunor::ScriviCorpoTrave(f, dati);
        beam.SalvaConfigModulo(f);
        f.close();
        beam.LeggiProgetto(file);
        beam.MostraDati();
    }
    dialog(dismisser, "Opzioni", [&] { trigger(d.MNU_Opz_Modulo); });
    dialog(dismisser, "Opzioni", [&] { trigger(d.MNU_Opzioni_UniMis); });
    dialog(dismisser, "FormInfo", [&] { trigger(d.MNU_Aiuto_Info); });
    dialog(dismisser, "QFileDialog", [&] { trigger(d.MNU_File_Apri); });
    dialog(dismisser, "QFileDialog", [&] { trigger(d.MNU_File_SalvaCome); });
    click_widget(qt_toolbar_button(d.BarraStrum, 27));
    ASSERT_TRUE(wait_until([&] { return beam.Armatura().ArmaturaPronta() && beam.PicArm6.Visible(); }, 20000))
        << "the beam's reinforcement page did not come";
    pump(300);
    ASSERT_GE(dunor::Armature.NumFerri, 1);
    dialog(dismisser, "frmFerriLong", [&] { beam.Armatura().Invoca_frmFerriLong(1); });
    if (dunor::Armature.NumStaffe >= 1)
        dialog(dismisser, "frmFerriStaf", [&] { beam.Armatura().Invoca_frmFerriStaf("", 1); });
    else
        ADD_FAILURE() << "the beam has no stirrups for their dialog";
    // Closed without saving, whatever it asks.
    dismisser.answer_no = true;
    trigger(d.MNU_File_ChiudiMod);
    ASSERT_TRUE(wait_until([] { return !shown_form("TraveCon") && !QApplication::activeModalWidget(); }, 5000))
        << "the beam did not close";
    dismisser.answer_no = false;
    pump(200);

    // The section verification: the standard shapes, the bars, the coordinates, the stirrups'
    // area, kmod, the M-N domain, a profile from the catalogue, the open dialog.
    trigger(d.MNU_Struttura[19]);
    ASSERT_TRUE(wait_until([] { return shown_form("Sezioni") != nullptr; })) << "the section window did not open";
    pump(300);
    auto& w = dynamic_cast<dunor::Sezioni&>(*shown_form("Sezioni"));
    dialog(dismisser, "frmSezTipo", [&] { trigger(d.MNU_SezTipo); });
    EXPECT_TRUE(w.frmSezTipo().loaded()) << "Sezione Tipo only hides";
    dialog(dismisser, "frmSezTipo", [&] { trigger(d.MNU_SezTipo); });
    dialog(dismisser, "frmFerriSez", [&] { trigger(d.MNU_Modifica_Armatura); });
    dialog(dismisser, "frmCoord", [&] { trigger(d.MNU_Modifica_coordVert); });
    trigger(d.MNU_Verif_TA_FlesTag);
    w.SSTab2.SetTab(0);
    pump(100);
    if (w.cmdAreaStaf.usable()) dialog(dismisser, "frmAreaStaf", [&] { click_widget(qt_widget(w.cmdAreaStaf)); });
    else ADD_FAILURE() << "the stirrups' area button is not usable";
    for (QAbstractButton* b : qt_window(w)->findChildren<QAbstractButton*>())
        if (b->objectName() == "Option2") testing::click(b);
    pump(100);
    trigger(d.MNU_Verif_SLU_Dominio);
    pump(50);
    dialog(dismisser, "Dominio", [&] { click_widget(qt_widget(main_form.control<CommandButton>("cmdElabora"))); });
    // A steel profile from the catalogue's menus: its first family's first size.
    w.SSTab2.SetTab(0);
    w.cmbMateriale.choose(1);
    Menu* profile = nullptr;
    for (Menu* family : d.MNU_Sezioni.items())
        if (!profile && family->Enabled() && !family->items().empty()) profile = family;
    while (profile && !profile->items().empty()) profile = profile->items().front();
    ASSERT_NE(profile, nullptr);
    trigger(*profile);
    pump(200);
    w.SSTab2.SetTab(0);
    w.cmbMateriale.choose(2);  // timber
    w.SSTab2.SetTab(3);
    pump(100);
    dialog(dismisser, "frmKmod", [&] { click_widget(qt_widget(w.cmd_Kmod)); });
    // The open dialog, past the question about the changes made so far.
    dismisser.answer_no = true;
    dialog(dismisser, "QFileDialog", [&] { trigger(d.MNU_File_Apri); });
    dismisser.answer_no = false;
    w.SSTab2.SetTab(0);
    pump(100);
    // A number typed: the project is changed, so that quitting asks.
    QWidget* box = qt_widget(w.TXT_Dati[12]);
    testing::click(box);
    testing::type_text(box, "5");
    pump(100);
    EXPECT_TRUE(dunor::Modulo.DatiModificati);

    for (const std::string& f : dismisser.failures) ADD_FAILURE() << f;
    dismisser.failures.clear();
    dismisser.answer_no = true;
    // The question comes and is answered inside the click; the program ends after it.
    EXPECT_TRUE(click_menu_item(win, "&File", "&Esci"));
    for (const std::string& f : dismisser.failures) ADD_FAILURE() << f;
}

TEST(ScreenSession, EveryDialogCentredAndDismissedThenQuitEndsTheProgram) {
    // DUNOR_PROGRAM_DIR, the program's data folder, comes from the test that starts the session.
    QtBackend ui;
    QTimer splash, poll;
    splash.setInterval(50);
    QObject::connect(&splash, &QTimer::timeout, [&] {
        Form* s = shown_form("frmSplash");
        if (!s) return;
        splash.stop();
        auto* w = qobject_cast<QMainWindow*>(qt_window(*s));
        QWidget* inside = w->centralWidget();
        QWidget* at = inside->childAt(QPoint(20, 20));
        QWidget* target = at ? at : inside;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(inside, QPoint(20, 20)));
    });
    splash.start();
    bool quit_asked = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!shown_form("Dunor") || shown_form("frmSplash")) return;
        poll.stop();
        QTimer::singleShot(200, [&] {
            Form* main = shown_form("Dunor");
            if (!main) return;
            scenario(*main);
            quit_asked = true;
            if (g_no_clicked.time_since_epoch().count() != 0) return;
            // The session stopped short of quitting (a failure told above): put away, so that
            // the failure is reported now rather than as a hang.
            QTimer::singleShot(500, [] {
                while (QWidget* m = QApplication::activeModalWidget()) {
                    if (auto* dlg = qobject_cast<QDialog*>(m)) dlg->reject();
                    else m->hide();
                    QCoreApplication::processEvents();
                    if (QApplication::activeModalWidget() == m) break;
                }
                dunor::Modulo.DatiModificati = false;
                End();
            });
        });
    });
    poll.start(50);
    // A session that hangs ends here, told as such; a program that is still there 5 s after
    // the "No" too.
    QTimer quit_watch;
    QObject::connect(&quit_watch, &QTimer::timeout, [] {
        if (g_no_clicked.time_since_epoch().count() == 0 ||
            std::chrono::steady_clock::now() - g_no_clicked < std::chrono::seconds(5))
            return;
        std::string forms;
        for (Form* f : Forms()) forms += " " + f->Name() + (f->shown() ? "(shown)" : "(hidden)");
        std::fprintf(stderr, "screen_session: the program went on after Esci; forms loaded:%s\n", forms.c_str());
        std::_Exit(5);
    });
    quit_watch.start(200);
    QTimer::singleShot(200000, [] {
        std::string forms;
        for (Form* f : Forms()) forms += " " + f->Name() + (f->shown() ? "(shown)" : "(hidden)");
        std::fprintf(stderr, "screen_session: the program did not end; forms loaded:%s\n", forms.c_str());
        std::_Exit(4);
    });
    dunor::avvia_programma(ui);
    const auto ended = std::chrono::steady_clock::now();
    EXPECT_TRUE(quit_asked) << "the session did not end its scenario";
    ASSERT_NE(g_no_clicked.time_since_epoch().count(), 0) << "File > Esci did not ask to save";
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(ended - g_no_clicked).count(), 1000)
        << "the program's loop went on after the last window";
    EXPECT_TRUE(Forms().empty());
    std::printf("loop-ended %lld\n", static_cast<long long>(ended.time_since_epoch().count()));
}

}  // namespace
}  // namespace platform
