#pragma once
// What the desktop back end's tests share: the application object made before anything is
// drawn, real mouse and key input sent to the widgets, waiting for the event loop, and a "desk":
// a user who acts through one back end or the other, so that one scenario runs on both.
#include <QImage>
#include <QPoint>
#include <QWidget>

class QMdiSubWindow;

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace platform::testing {

// Serves the event loop for ms milliseconds.
void pump(int ms = 30);
// Serves the event loop until pred holds (true) or ms pass (false).
bool wait_until(const std::function<bool()>& pred, int ms = 3000);
// A real mouse action on a widget, as the window system delivers it.
void press(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {});
void release(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {});
void move(QWidget* w, QPoint at, Qt::MouseButtons held, Qt::KeyboardModifiers m = {});
void click(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {});
void double_click(QWidget* w, QPoint at);
void click(QWidget* w);  // at its centre
// Keys to the window that has the focus widget w.
void key(QWidget* w, int qt_key, Qt::KeyboardModifiers m = {}, const QString& text = {});
void type_text(QWidget* w, const QString& text);
// The whole text of a box selected from the keys, Home then Shift+End (Ctrl+A is the menu's
// "Apri..."), so that what is typed next replaces it.
void select_text(QWidget* w);
// A combo's item picked from its opened list, a tab's page by a click on its tab, on the
// widgets of the back end running now.
void pick_item(ComboBox& c, int index);
void click_tab(TabControl& tabs, int index);
// When a modal widget (a message box, a file dialog) comes up, act on it.
void when_modal(std::function<void(QWidget*)> act);

// The folder pictures for docs/ go to: $DUNOR_SCREENSHOTS_DIR when set, else one in the test's
// temporary root (made if missing).
std::string screenshots_dir();
// The widget's frame as the screen shows it, saved as PNG under that folder; false when no
// picture came out.
bool save_screenshot(QWidget* w, const std::string& name);
// How a shown widget of an MDI child lies out of what the main window's MDI area shows: empty
// when all of it shows, else the widget's and the area's rectangles on the screen.
std::string out_of_mdi_view(QWidget* w);
// The middle of a child window's maximise button, where the style draws it on its title bar.
QPoint maximise_button(QMdiSubWindow* sub);
// The main window as the screen shows it above its status bar, whose clock panel may turn its
// minute between two grabs: for comparing the window before and after a command.
QImage main_window_above_status_bar(Form& main);
// The item of a menu of the bar, by its caption or name; nullptr when there is none.
Menu* menu_item(Form& main, const std::string& top, const std::string& caption);
// The window of module i (1 … 20) opened from "&Struttura" as the user opens it (the wall: its
// cantilever kind); nullptr when it did not come.
Form* open_module(Form& main, int i);

// A user at the desk.
class Desk {
public:
    virtual ~Desk() = default;
    virtual std::string name() const = 0;
    virtual void click(Control& c) = 0;
    virtual void double_click(Control& c) = 0;
    // The control has the focus already (clicked or tabbed to).
    virtual void type(Control& c, const std::string& text) = 0;
    virtual void press_key(Control& c, int vb_key, int shift = 0) = 0;
    virtual void pick(ComboBox& c, int index) = 0;  // opens the list, picks an item
    virtual void choose_item(ListBox& list, int index) = 0;
    virtual void double_click_item(ListBox& list, int index) = 0;
    virtual void scroll_line(ScrollBar& bar, int lines) = 0;  // the arrows, one click a line
    virtual void click_menu(Menu& item) = 0;
    virtual void click_button(Toolbar& bar, int index) = 0;
    virtual void click_button_menu(Toolbar& bar, int index, int item) = 0;
    virtual void double_click_panel(StatusBar& bar, int index) = 0;
    virtual void select_tab(TabControl& tabs, int index) = 0;
    virtual void click_cell(Grid& grid, int row, int col) = 0;
    // A drag with the left button through points in twips from the control's corner.
    virtual void drag(Control& c, const std::vector<QPoint>& twips) = 0;
    virtual void close(Form& f) = 0;
    // Lets the back end show what the model changed.
    virtual void settle() {}
};

std::unique_ptr<Desk> make_desk(const std::string& name);

}  // namespace platform::testing
