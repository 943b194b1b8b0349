#include "program_session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "app/avvio.h"
#include "app/registro_finestre.h"
#include "common/stato_modulo.h"
#include "platform/qt/qt_views.h"
#include "qt_support.h"
#include "test_window.h"

namespace platform::testing {

Form* shown_form(const std::string& name) {
    for (Form* f : Forms())
        if (f->Name() == name && f->shown()) return f;
    return nullptr;
}

Form* open_module(Form& main, const std::string& caption, const std::string& form) {
    QWidget* win = qt_window(main);
    if (!wait_until([&] { return win->isVisible(); }, 3000)) return nullptr;
    Menu* voce = menu_item(main, "&Struttura", caption);
    if (!voce) return nullptr;
    qt_action(*voce)->trigger();
    if (!wait_until([&] { return shown_form(form) != nullptr; })) return nullptr;
    return shown_form(form);
}

QuietClose::~QuietClose() {
    dunor::Modulo.DatiModificati = false;
    dunor::Modulo.ModuloAperto = false;
}

bool run_program_session(const std::function<void(Form& main)>& scenario, int timeout_ms,
                         const std::function<void(Form& splash)>& on_splash, bool beam_stand_in) {
    QtBackend ui;
    if (beam_stand_in)
        dunor::RegistraFinestra(2, [](MdiForm& principale) { return std::make_unique<FinestraProva>(principale); });
    bool finished = false, timed_out = false;
    QTimer splash, poll, watchdog;
    splash.setInterval(50);
    QObject::connect(&splash, &QTimer::timeout, [&] {
        Form* s = shown_form("frmSplash");
        if (!s) return;
        splash.stop();
        if (on_splash) {
            pump(100);
            on_splash(*s);
        }
        // A click anywhere on the splash closes it.
        auto* w = qobject_cast<QMainWindow*>(qt_window(*s));
        QWidget* inside = w->centralWidget();
        QWidget* at = inside->childAt(QPoint(20, 20));
        QWidget* target = at ? at : inside;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(inside, QPoint(20, 20)));
    });
    splash.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!shown_form("Dunor") || shown_form("frmSplash")) return;
        poll.stop();
        QTimer::singleShot(200, [&] {
            struct Done {
                bool& f;
                ~Done() {
                    f = true;
                    // Bars a scenario edited and left unsaved are no part of what it checks:
                    // the program's close asks about them, and the session answers "No".
                    ModalCloser closer;
                    closer.set_answer([](QWidget* m) -> QAbstractButton* {
                        auto* box = qobject_cast<QMessageBox*>(m);
                        if (box && box->text() == QString::fromUtf8("Salvare le modifiche all'armatura?"))
                            return modal_button(m, "No");
                        return nullptr;
                    });
                    for (Form* x : Forms())
                        if (auto* m = dynamic_cast<MdiForm*>(x)) Unload(*m);
                    for (Form* x : Forms()) Unload(*x);
                    QCoreApplication::quit();
                }
            } done{finished};
            Form* main = shown_form("Dunor");
            if (!main) return;
            QWidget* win = qt_window(*main);
            wait_until([&] { return win->isVisible() && win->isActiveWindow(); }, 3000);
            pump(200);
            scenario(*main);
        });
    });
    poll.start(50);
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (finished) return;
        timed_out = true;
        while (QWidget* m = QApplication::activeModalWidget()) {
            if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
            else m->close();
            QCoreApplication::processEvents();
            if (QApplication::activeModalWidget() == m) break;
        }
        QCoreApplication::quit();
    });
    watchdog.start(timeout_ms);
    dunor::avvia_programma(ui);
    dunor::RegistraFinestreDeiModuli();
    return finished && !timed_out;
}

struct ModalCloser::Impl {
    QTimer timer;
    std::function<void(QWidget*)> inspect;
    std::function<QAbstractButton*(QWidget*)> answer;
    bool click_pending = false;
};

QAbstractButton* modal_button(QWidget* modal, const QString& caption) {
    if (!modal) return nullptr;
    QList<QAbstractButton*> buttons;
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        buttons = box->buttons();
    else
        buttons = modal->findChildren<QAbstractButton*>();
    for (QAbstractButton* b : buttons)
        if (b->text() == caption && b->isVisible() && b->isEnabled()) return b;
    return nullptr;
}

void ModalCloser::set_answer(std::function<QAbstractButton*(QWidget*)> answer) { d_->answer = std::move(answer); }

ModalCloser::ModalCloser(std::function<void(QWidget*)> inspect) : d_(new Impl) {
    d_->inspect = std::move(inspect);
    d_->timer.setInterval(30);
    QObject::connect(&d_->timer, &QTimer::timeout, [this] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible() || d_->click_pending) return;
        ++closed_;
        if (d_->inspect) d_->inspect(m);
        if (auto* box = qobject_cast<QMessageBox*>(m)) {
            last_ = "QMessageBox: " + box->text().toStdString();
            if (box->text().startsWith("Errore imprevisto")) ++failures_;
        } else {
            last_ = std::string(m->metaObject()->className()) + ": " + m->windowTitle().toStdString();
        }
        if (d_->answer) {
            if (QAbstractButton* b = d_->answer(m)) {
                // Clicked after this turn of the timer: a timer does not fire again while its own
                // handler runs, so a question the click opens would wait for nobody.
                d_->click_pending = true;
                QPointer<QAbstractButton> target(b);
                QTimer::singleShot(0, [this, target] {
                    d_->click_pending = false;
                    if (target) QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
                });
                return;
            }
        }
        if (auto* box = qobject_cast<QMessageBox*>(m)) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (auto* dlg = qobject_cast<QDialog*>(m)) {
            dlg->reject();
        } else {
            // A modal form of the program: its close box.
            last_ = "form: " + m->windowTitle().toStdString();
            m->close();
        }
    });
    d_->timer.start();
}

ModalCloser::~ModalCloser() { delete d_; }

}  // namespace platform::testing
