#pragma once
// Inside the desktop back end: the view of each component and the back end's state. Included by
// platform/qt sources and by its tests only (it names Qt types).
#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/qt/qt_backend.h"
#include "platform/ui/ui.h"

class QMouseEvent;
class QKeyEvent;

namespace platform {

namespace qt_detail {

// Twips to pixels and back (15 twips a pixel).
int px(double twips);
double twips(int pixels);
QString qstr(const std::string& s);
std::string ustr(const QString& s);
// A caption with the classic access-key marks ("&File") as a label shows it: marks taken away.
QString without_access_keys(const std::string& caption);
// The font of a control as Qt draws it, at 96 pixels an inch whatever the screen says, so that
// text fits the twips the forms were laid out in.
QFont qfont(const Font& font);
// The program's symbol fonts ("Symbol", "GreekS", "SuperGreek", "UniversalMath1 BT").
bool symbol_font_name(const std::string& name);
// Text in a symbol font shows its letters as Greek ones.
QString shown_text(const Font& font, const std::string& text);
QColor qcolor(Color c);  // system colours resolved
// Cuts every signal of an object and of everything it holds.
void disconnect_all(QObject* o);

class View;

}  // namespace qt_detail

struct QtBackend::Impl : public QObject {
    explicit Impl(QtBackend& owner, std::string application_name);
    ~Impl() override;

    QtBackend& owner;
    std::string app_name;
    std::unordered_map<const Component*, std::unique_ptr<qt_detail::View>> views;
    // Widgets whose mouse input belongs to a view, and the form windows.
    std::unordered_map<const QObject*, qt_detail::View*> mouse_targets;
    std::unordered_map<const QObject*, Form*> windows;
    struct ModalLoop {
        Form* form;
        QEventLoop* loop;
    };
    std::vector<ModalLoop> modal_loops;
    // Armed, once, for the next model timer due or the next minute of a clock panel, and idle
    // when nothing waits: a program at rest sleeps. ticker_due is the monotonic time it is
    // armed for (-1: not armed).
    QTimer ticker;
    std::int64_t ticker_due = -1;
    bool in_popup = false;   // a popup menu is open: its items do not click themselves
    bool in_main_loop = false;
    int dispatch_depth = 0;
    // How many pieces of user input are being served, modal loops included (dispatch_depth is
    // set back to 0 inside a modal loop; this is not).
    int input_depth = 0;
    // Views of components unloaded while user input was being served: the widget that brought
    // the input (a menu item, a button) may still be inside its own signal, so they go once
    // that event has returned.
    std::vector<std::unique_ptr<qt_detail::View>> retired;
    void bury_retired();

    qt_detail::View* view(const Component& c) const;
    template <class V>
    V* view_as(const Component& c) const {
        return dynamic_cast<V*>(view(c));
    }
    // The widget that the children of a container sit in.
    QWidget* container_widget(Container& container) const;
    QWidget* form_client(const Form& form) const;

    // Runs one piece of user input into the model. The model refuses what no user could do
    // (UiError: the widget showed something the model does not hold), and the program's own
    // handlers may fail; neither may end the program: the failure is told and the work goes on.
    void dispatch(const std::function<void()>& input);
    // What the model changed without telling (drawing on pictures, large documents) is shown.
    void serve();
    // Arms the ticker for what waits next (a model timer, a clock panel's minute), or stops it.
    void schedule();
    void quit_modal_loops();

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool route_key(QWidget* receiver, QKeyEvent* event);
};

namespace qt_detail {

using Impl = QtBackend::Impl;

class View {
public:
    View(Impl& impl, Component& component) : impl_(impl), component_(component) {}
    virtual ~View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    Component& component() const { return component_; }
    // The outer widget (nullptr for menus, timers and dialogs).
    virtual QWidget* widget() const { return nullptr; }
    // Where the controls that sit in this one go (a tab control: the page's widget).
    virtual QWidget* children_widget(const Container& /*which*/) const { return widget(); }
    virtual void update(Prop prop) = 0;
    // Called when the back end serves events: show what changed without a notice.
    virtual void serve() {}
    // True when what the view shows follows the wall clock (a date or time panel).
    virtual bool follows_clock() const { return false; }
    // Mouse input on one of the view's widgets; true when the view took it.
    virtual bool mouse(QWidget* /*receiver*/, QMouseEvent* /*event*/) { return false; }
    // The component went while this view was serving its input: the view waits to be deleted
    // and must not look at the component again.
    bool retired() const { return retired_; }
    void retire() { retired_ = true; }

protected:
    Impl& impl_;
    Component& component_;

private:
    bool retired_ = false;
};

// Made in views.cpp: the view of any component, by its kind.
std::unique_ptr<View> make_view(Impl& impl, Component& component);

// The mouse as the model counts it.
int mouse_button(Qt::MouseButton b);
int mouse_buttons(Qt::MouseButtons b);
int shift_state(Qt::KeyboardModifiers m);
// A key as the model's key codes name it (0 when none does).
int key_code(int qt_key, Qt::KeyboardModifiers m);

}  // namespace qt_detail

// For tests: the widget that shows a component, and the action of a menu item.
QWidget* qt_widget(const Component& component);
QAction* qt_action(const Menu& menu);
QMenu* qt_menu(const Menu& menu);
// The window of a form (a QMainWindow for top-level forms, a QMdiSubWindow for MDI children).
QWidget* qt_window(const Form& form);
// The widget of a tool button or a status-bar panel.
QWidget* qt_toolbar_button(const Toolbar& bar, int index);
QWidget* qt_status_panel(const StatusBar& bar, int index);

}  // namespace platform
