#pragma once
// The whole program on the desktop back end for one scenario: it starts as the user starts it,
// the scenario runs once the main window is up (the splash closed by a click), and the program
// is put away afterwards. A scenario that hangs is stopped and reported.
#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <string>

#include "platform/ui/ui.h"

namespace platform::testing {

// The shown form of that name, or nullptr.
Form* shown_form(const std::string& name);

// The module window `form` opened from its item `caption` of "&Struttura", once the main window
// shows; nullptr when the item is missing or the window did not come up.
Form* open_module(Form& main, const std::string& caption, const std::string& form);

// While it lives nothing is left for the program's questions when it is put away: the open
// project is taken as saved and no module as open.
struct QuietClose {
    ~QuietClose();
};

// Runs the program with the continuous beam's stand-in window registered (its real window
// with `beam_stand_in` false); `scenario` gets the main window's form once it is shown. Returns
// false when the scenario did not end in time. `on_splash`, when given, sees the splash before
// the click that closes it.
bool run_program_session(const std::function<void(Form& main)>& scenario, int timeout_ms = 120000,
                         const std::function<void(Form& splash)>& on_splash = {}, bool beam_stand_in = true);

// While it lives, every modal window that comes up (a message box, a file or print dialog, a
// modal form of the program) is closed as the user closes it (Escape, the close box), and counted.
// The enabled button of that caption in a modal window (a message box's or a form's), nullptr
// when there is none.
QAbstractButton* modal_button(QWidget* modal, const QString& caption);

class ModalCloser {
public:
    // `inspect`, when given, sees each modal window before it is closed.
    explicit ModalCloser(std::function<void(QWidget*)> inspect = {});
    ~ModalCloser();
    ModalCloser(const ModalCloser&) = delete;
    ModalCloser& operator=(const ModalCloser&) = delete;
    // From now on `answer` sees each modal window first and may do what the user does in it
    // (pick a list item, type), then returns the button the user clicks; the closer clicks it
    // once its own turn is over, so that what the click opens (another question) is answered
    // too. nullptr: the window is closed as above. A message box with only "Sì" and "No" has no
    // Escape: it must be answered.
    void set_answer(std::function<QAbstractButton*(QWidget*)> answer);
    int closed() const { return closed_; }
    // What the last closed window was ("QMessageBox: <its text>").
    const std::string& last() const { return last_; }
    // The program's own failure box ("Errore imprevisto: ...") came up this many times.
    int failures() const { return failures_; }

private:
    struct Impl;
    Impl* d_;
    int closed_ = 0;
    int failures_ = 0;
    std::string last_;
};

}  // namespace platform::testing
