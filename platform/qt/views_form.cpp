// Forms (top-level windows, the MDI frame and its child windows) and menus; the choice of the
// view of each kind of component.
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "platform/qt/views_kinds.h"

namespace platform::qt_detail {

void ClientWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (resized) resized();
}

// ---- FormView ----

FormView::FormView(Impl& impl, Form& form) : View(impl, form) {
    client_ = new ClientWidget;
    client_->setAutoFillBackground(true);
    client_->setObjectName(qstr(form.Name()));
    if (form.MDIChild()) {
        auto* sub = new QMdiSubWindow;
        sub->setWidget(client_);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        if (auto* frame = impl.view_as<FormView>(*form.mdi_parent()); frame && frame->mdi_area())
            frame->mdi_area()->addSubWindow(sub);
        window_ = sub;
    } else {
        auto* win = new QMainWindow;
        win->setCentralWidget(client_);
        win->setAttribute(Qt::WA_DeleteOnClose, false);
        if (dynamic_cast<MdiForm*>(&form)) {
            area_ = new QMdiArea(client_);
            area_->setBackground(QColor(0xAB, 0xAB, 0xAB));
            area_->setFocusPolicy(Qt::NoFocus);
            // Each child keeps the state it has: the area would otherwise restore a maximised
            // child when another one comes to the front, and maximise that one.
            area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
            QObject::connect(area_, &QMdiArea::subWindowActivated, [this](QMdiSubWindow* sub) {
                auto it = impl_.windows.find(sub);
                if (!sub || it == impl_.windows.end()) return;
                Form* child = it->second;
                auto& mdi = static_cast<MdiForm&>(this->form());
                if (child->shown() && mdi.ActiveForm() != child) impl_.dispatch([child] { child->activate(); });
            });
        }
        window_ = win;
    }
    window_->setObjectName(qstr(form.Name()));
    impl.windows[window_] = &form;
    impl.mouse_targets[client_] = this;
    client_->setMouseTracking(true);
    client_->setFocusPolicy(Qt::NoFocus);
    client_->resized = [this] { client_resized(); };
}

FormView::~FormView() {
    impl_.windows.erase(window_);
    impl_.mouse_targets.erase(client_);
    if (window_) {
        disconnect_all(window_);
        window_->hide();
        window_->deleteLater();
    }
}

QMenuBar* FormView::menu_bar() const {
    auto* win = qobject_cast<QMainWindow*>(window_.data());
    return win ? win->menuBar() : nullptr;
}

void FormView::apply_geometry() {
    if (!window_) return;
    Form& f = form();
    Updating u(applying_);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window_.data())) {
        if (f.WindowState() == vbMaximized) {
            if (sub->isVisible()) sub->showMaximized();
        } else {
            sub->setGeometry(px(f.Left()), px(f.Top()), px(f.Width()), px(f.Height()));
        }
        return;
    }
    auto* win = static_cast<QMainWindow*>(window_.data());
    QMenuBar* bar = win->menuBar();
    int bar_h = bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
    if (f.WindowState() == vbNormal) {
        if (win->isVisible() && (win->windowState() & Qt::WindowMaximized)) win->showNormal();
        win->resize(px(f.client_width_twips()), px(f.client_height_twips()) + bar_h);
        win->move(px(f.Left()), px(f.Top()));
    } else if (f.WindowState() == vbMaximized && win->isVisible()) {
        fill_screen();
        if (!(win->windowState() & Qt::WindowMaximized)) win->showMaximized();
    }
}

void FormView::keep_maximised(QMdiSubWindow& sub) {
    Updating u(applying_);
    sub.showMaximized();
}

void FormView::fill_screen() {
    // A desktop without a window manager (a virtual screen) maximises nothing: the window
    // takes the screen's free area itself, and a window manager's maximising then agrees.
    QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window_->frameGeometry(), inner = window_->geometry();
    const QMargins edges(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                         frame.bottom() - inner.bottom());
    window_->setGeometry(area - edges);
}

namespace {

// How far right the visible widgets inside w reach, a toolbar's buttons rather than its
// strip, one level down.
int reach(const QWidget* w, int depth) {
    int r = 0;
    for (const QObject* o : w->children()) {
        auto* c = qobject_cast<const QWidget*>(o);
        if (!c || c->isHidden() || c->isWindow()) continue;
        const int inside = depth > 0 ? reach(c, depth - 1) : 0;
        r = std::max(r, c->x() + (inside > 0 ? inside : c->width()));
    }
    return r;
}

}  // namespace

void FormView::apply_minimum_size() {
    auto* win = qobject_cast<QMainWindow*>(window_.data());
    if (!win || !client_ || form().MDIChild()) return;
    // A window with a menu bar is never made smaller than its menus and the bars docked along
    // its top need; the status bar and the side panels may be cut.
    QMenuBar* bar = win->menuBar();
    if (!bar || bar->isHidden()) return;
    int w = bar->sizeHint().width(), h = bar->sizeHint().height();
    for (Control* c : form().children()) {
        if (!c->Visible() || c->docking() != vbAlignTop) continue;
        View* v = impl_.view(*c);
        QWidget* cw = v ? v->widget() : nullptr;
        if (!cw) continue;
        w = std::max(w, reach(cw, 1));
        h += cw->height();
    }
    const QMargins m = win->contentsMargins();
    win->setMinimumSize(w + m.left() + m.right(), h + m.top() + m.bottom() + 100);
}

void FormView::moved() {
    if (!window_ || applying_ || !window_->isVisible()) return;
    Form& f = form();
    if (!f.loaded() || f.WindowState() != vbNormal) return;
    const QPoint at = window_->pos();
    if (at.x() == px(f.Left()) && at.y() == px(f.Top())) return;
    // Only the place: the window keeps the size it has (a resize may be on its way).
    Updating u(taking_move_);
    impl_.dispatch([&] { f.Move(twips(at.x()), twips(at.y())); });
}

void FormView::client_resized() {
    if (!client_) return;
    Form& f = form();
    // A frame's windows' area follows once the frame took its new size (its docked bars laid out
    // and its own resize run, which may move the children's controls): a child resized with the
    // area lays itself out after it, as a frame's children are resized after the frame.
    struct AreaDopo {
        FormView& v;
        bool prima;
        ~AreaDopo() {
            v.holding_area_ = prima;
            if (!prima) v.lay_out_mdi_area();
        }
    } area_dopo{*this, holding_area_};
    holding_area_ = true;
    int w = client_->width(), h = client_->height();
    if (w == px(f.client_width_twips()) && h == px(f.client_height_twips())) return;
    if (!f.loaded()) return;
    auto* sub = qobject_cast<QMdiSubWindow*>(window_.data());
    // The area resizing a maximised child may drop its maximised flag and leave it filling the
    // area: it is still the maximised child the model holds, not one the user restored.
    const bool fills_area = sub && sub->mdiArea() && sub->geometry() == sub->mdiArea()->viewport()->rect();
    const bool maximised =
        f.WindowState() == vbMaximized && ((window_->windowState() & Qt::WindowMaximized) || fills_area);
    if (applying_ || !window_->isVisible() || maximised) {
        // What the window really offers inside (its frame is the desktop's; a maximised one's
        // size is the desktop's too).
        impl_.dispatch([&] { f.set_client_size_twips(twips(w), twips(h)); });
        return;
    }
    if (sub && sub->isMaximized()) {
        // The user maximised the child from its title bar: the model takes the state, so that
        // it no longer places the child by a normal window's size over the area.
        impl_.dispatch([&] {
            if (f.WindowState() != vbMaximized) f.SetWindowState(vbMaximized);
            f.set_client_size_twips(twips(w), twips(h));
        });
        return;
    }
    // The user sized the window (or restored it from maximised).
    const bool top_level = !sub;
    impl_.dispatch([&] {
        if (f.shown() && top_level) {
            // A top-level window is placed by its inner area (apply_geometry): the model's outer
            // size is the one whose inner area is the window's, so that placing it again keeps
            // it. Growing the outer size by what the inside grew would not do when the inside
            // the model knew was the desktop's (a maximised window's) rather than its own.
            f.resize(f.outer_width_for_client(twips(w)), f.outer_height_for_client(twips(h)));
        } else if (f.shown()) {
            // A child window is placed by its outer size: its frame's on the area, where the
            // desktop put it (restored from maximised, at the place and size it had before).
            f.resize(twips(sub->width()), twips(sub->height()));
            if (px(f.Left()) != sub->x() || px(f.Top()) != sub->y()) f.Move(twips(sub->x()), twips(sub->y()));
        }
        if (px(f.client_width_twips()) != w || px(f.client_height_twips()) != h)
            f.set_client_size_twips(twips(w), twips(h));
    });
}

void FormView::lay_out_mdi_area() {
    if (!area_ || !client_) return;
    // The windows' area is what the docked bars leave of the inside.
    QRect r = client_->rect();
    for (Control* c : form().children()) {
        if (!c->Visible() || c->docking() == vbAlignNone) continue;
        int w = px(c->width_twips()), h = px(c->height_twips());
        switch (c->docking()) {
            case vbAlignTop: r.setTop(std::max(r.top(), px(c->top_twips()) + h)); break;
            case vbAlignBottom: r.setBottom(std::min(r.bottom(), px(c->top_twips()) - 1)); break;
            case vbAlignLeft: r.setLeft(std::max(r.left(), px(c->left_twips()) + w)); break;
            case vbAlignRight: r.setRight(std::min(r.right(), px(c->left_twips()) - 1)); break;
            default: break;
        }
    }
    area_->setGeometry(r);
    area_->lower();
    // A child the model holds maximised fills the area as it now is, whatever flag the area's
    // resizing left it.
    for (QMdiSubWindow* sub : area_->subWindowList()) {
        auto it = impl_.windows.find(sub);
        if (it == impl_.windows.end() || it->second->WindowState() != vbMaximized || !sub->isVisible()) continue;
        if (auto* v = impl_.view_as<FormView>(*it->second); v && !sub->isMaximized()) v->keep_maximised(*sub);
    }
    apply_minimum_size();
}

void FormView::show_window(bool visible) {
    if (!window_) return;
    Form& f = form();
    if (!visible) {
        window_->hide();
        return;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window_.data())) {
        {
            // The sizes the child takes on its way to the state the model has (its normal one
            // first, on the way to maximised) are the desktop's doing, not the user's: they
            // change no state and no outer size of the model.
            Updating u(applying_);
            if (f.WindowState() == vbMaximized) sub->showMaximized();
            else if (f.WindowState() == vbMinimized) sub->showMinimized();
            else sub->show();
        }
        if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    } else {
        auto* win = static_cast<QMainWindow*>(window_.data());
        // A window without a caption and without menus is shown bare, as a splash is.
        bool bare = f.Caption().empty() && (!win->menuBar() || win->menuBar()->isHidden());
        if (bare != bool(win->windowFlags() & Qt::FramelessWindowHint))
            win->setWindowFlag(Qt::FramelessWindowHint, bare);
        apply_minimum_size();
        {
            Updating u(applying_);
            if (f.WindowState() == vbMaximized) {
                fill_screen();
                win->showMaximized();
            } else if (f.WindowState() == vbMinimized) {
                win->showMinimized();
            } else {
                win->show();
            }
        }
        win->raise();
        win->activateWindow();
    }
    if (!shown_once_) {
        shown_once_ = true;
        client_resized();
    }
}

void FormView::update(Prop prop) {
    if (!window_) return;
    Form& f = form();
    switch (prop) {
        case Prop::Caption: window_->setWindowTitle(qstr(f.Caption())); break;
        case Prop::Geometry:
            if (!taking_move_) apply_geometry();
            break;
        case Prop::Visible: show_window(f.Visible() && f.loaded()); break;
        case Prop::Enabled: window_->setEnabled(f.Enabled()); break;
        case Prop::Color: {
            QPalette pal = client_->palette();
            pal.setColor(QPalette::Window, is_system_color(f.BackColor()) ? QApplication::palette().color(QPalette::Window)
                                                                          : qcolor(f.BackColor()));
            client_->setPalette(pal);
            break;
        }
        case Prop::Items:
            // A menu of the bar was shown or hidden: the bar is there while one is visible.
            if (QMenuBar* bar = menu_bar()) {
                bool any = false;
                for (Menu* m : f.menus()) any = any || m->Visible();
                if (bar->isHidden() == any) {
                    bar->setVisible(any);
                    apply_geometry();
                }
            }
            break;
        case Prop::Other:
            if (!holding_area_) lay_out_mdi_area();
            break;
        default: break;
    }
}

bool FormView::mouse(QWidget* receiver, QMouseEvent* e) {
    Form& f = form();
    QPoint p = receiver == client_ ? e->position().toPoint() : receiver->mapTo(client_, e->position().toPoint());
    float x = static_cast<float>(twips(p.x()) / f.unit_twips_x() + f.scale_origin_x());
    float y = static_cast<float>(twips(p.y()) / f.unit_twips_y() + f.scale_origin_y());
    int shift = shift_state(e->modifiers());
    switch (e->type()) {
        case QEvent::MouseButtonPress: {
            int b = mouse_button(e->button());
            after_double_ = false;
            if (b) impl_.dispatch([&] { f.mouse_down(b, shift, x, y); });
            return true;
        }
        case QEvent::MouseMove: {
            int b = mouse_buttons(e->buttons());
            impl_.dispatch([&] {
                if (f.shown() && f.Enabled()) f.mouse_move(b, shift, x, y);
            });
            return true;
        }
        case QEvent::MouseButtonRelease: {
            int b = mouse_button(e->button());
            bool click = b == vbLeftButton && client_->rect().contains(p) && !after_double_;
            after_double_ = false;
            if (b)
                impl_.dispatch([&] {
                    if (!f.shown()) return;
                    f.mouse_up(b, shift, x, y);
                    if (click && f.shown() && f.Click) f.Click();
                });
            return true;
        }
        case QEvent::MouseButtonDblClick:
            after_double_ = true;
            if (e->button() == Qt::LeftButton)
                impl_.dispatch([&] {
                    if (f.DblClick) f.DblClick();
                });
            return true;
        default: return false;
    }
}

void FormView::serve() {}

// ---- MenuView ----

namespace {

QString menu_text(const Menu& m) {
    QString t = qstr(m.Caption());
    if (!m.Shortcut().empty()) t += '\t' + qstr(m.Shortcut());
    return t;
}

}  // namespace

MenuView::MenuView(Impl& impl, Menu& menu) : View(impl, menu) {
    if (!menu.parent_menu()) {
        top_ = true;
        auto* fv = impl.view_as<FormView>(menu.form());
        QWidget* owner = fv ? fv->widget() : nullptr;
        menu_ = new QMenu(owner);
        action_ = menu_->menuAction();
        // The menus of an MDI child are its popups; the bar belongs to the frame.
        if (fv && !menu.form().MDIChild()) {
            QMenuBar* bar = fv->menu_bar();
            QAction* before = nullptr;
            const auto& all = menu.form().menus();
            auto it = std::find(all.begin(), all.end(), &menu);
            for (++it; it != all.end() && !before; ++it)
                if (auto* next = impl.view_as<MenuView>(**it)) before = next->action();
            bar->insertMenu(before, menu_);
        }
    } else {
        auto* parent = impl.view_as<MenuView>(*menu.parent_menu());
        QMenu* pm = parent ? parent->submenu() : nullptr;
        action_ = new QAction(pm);
        if (pm) {
            QAction* before = nullptr;
            const auto& all = menu.parent_menu()->items();
            auto it = std::find(all.begin(), all.end(), &menu);
            for (++it; it != all.end() && !before; ++it)
                if (auto* next = impl.view_as<MenuView>(**it)) before = next->action();
            pm->insertAction(before, action_);
        }
        QObject::connect(action_, &QAction::triggered, [this] {
            if (impl_.in_popup) return;
            Menu& m = this->menu();
            impl_.dispatch([&m] { m.click(); });
            if (action_ && !retired()) update(Prop::Checked);
        });
    }
    action_->setObjectName(qstr(menu.display_name()));
}

MenuView::~MenuView() {
    disconnect_all(action_);
    disconnect_all(menu_);
    if (top_) {
        if (menu_) menu_->deleteLater();
    } else {
        if (menu_) menu_->deleteLater();
        if (action_) action_->deleteLater();
    }
}

QMenu* MenuView::submenu() {
    if (!menu_ && action_) {
        menu_ = new QMenu(qobject_cast<QWidget*>(action_->parent()));
        menu_->setTitle(action_->text());
        action_->setMenu(menu_);
    }
    return menu_;
}

void MenuView::update(Prop prop) {
    if (!action_) return;
    Menu& m = menu();
    switch (prop) {
        case Prop::Caption:
        case Prop::Shortcut:
            if (top_) {
                menu_->setTitle(qstr(m.Caption()));
            } else {
                action_->setSeparator(m.separator());
                // A separator with a text would show it as a heading.
                action_->setText(m.separator() ? QString() : menu_text(m));
                if (menu_) menu_->setTitle(qstr(m.Caption()));
            }
            break;
        case Prop::Checked:
            action_->setCheckable(m.Checked());
            action_->setChecked(m.Checked());
            break;
        case Prop::Enabled: action_->setEnabled(m.Enabled()); break;
        case Prop::Visible:
            action_->setVisible(m.Visible());
            if (top_)
                if (View* f = impl_.view(m.form())) f->update(Prop::Items);
            break;
        default: break;
    }
}

// ---- the view of each kind ----

std::unique_ptr<View> make_view(Impl& impl, Component& c) {
    if (auto* f = dynamic_cast<Form*>(&c)) return std::make_unique<FormView>(impl, *f);
    if (auto* m = dynamic_cast<Menu*>(&c)) return std::make_unique<MenuView>(impl, *m);
    if (auto* x = dynamic_cast<Label*>(&c)) return std::make_unique<LabelView>(impl, *x);
    if (auto* x = dynamic_cast<TextBox*>(&c)) return std::make_unique<TextBoxView>(impl, *x);
    if (auto* x = dynamic_cast<CommandButton*>(&c)) return std::make_unique<ButtonView>(impl, *x, new QPushButton);
    if (auto* x = dynamic_cast<CheckBox*>(&c)) return std::make_unique<ButtonView>(impl, *x, new WrappingButton<QCheckBox>);
    if (auto* x = dynamic_cast<OptionButton*>(&c)) {
        auto* r = new WrappingButton<QRadioButton>;
        r->setAutoExclusive(false);  // the model clears the other options of the group
        return std::make_unique<ButtonView>(impl, *x, r);
    }
    if (auto* x = dynamic_cast<Frame*>(&c)) return std::make_unique<FrameView>(impl, *x);
    if (auto* x = dynamic_cast<ImageBox*>(&c)) return std::make_unique<ImageView>(impl, *x);
    if (auto* x = dynamic_cast<ComboBox*>(&c)) return std::make_unique<ComboView>(impl, *x);
    if (auto* x = dynamic_cast<ListBox*>(&c)) return std::make_unique<ListView>(impl, *x);
    if (auto* x = dynamic_cast<ScrollBar*>(&c)) return std::make_unique<ScrollView>(impl, *x);
    if (auto* x = dynamic_cast<TabControl*>(&c)) return std::make_unique<TabView>(impl, *x);
    if (auto* x = dynamic_cast<PictureBox*>(&c)) return std::make_unique<PictureView>(impl, *x);
    if (auto* x = dynamic_cast<Grid*>(&c)) return std::make_unique<GridView>(impl, *x);
    if (auto* x = dynamic_cast<RichTextBox*>(&c)) return std::make_unique<RichTextView>(impl, *x);
    if (auto* x = dynamic_cast<Toolbar*>(&c)) return std::make_unique<ToolbarView>(impl, *x);
    if (auto* x = dynamic_cast<StatusBar*>(&c)) return std::make_unique<StatusView>(impl, *x);
    if (auto* x = dynamic_cast<DriveList*>(&c)) return std::make_unique<DriveView>(impl, *x);
    if (auto* x = dynamic_cast<DirList*>(&c)) return std::make_unique<DirView>(impl, *x);
    if (auto* x = dynamic_cast<ImageCombo*>(&c)) return std::make_unique<ImageComboView>(impl, *x);
    return nullptr;  // timers and common dialogs show nothing
}

}  // namespace platform::qt_detail

namespace platform {

using namespace qt_detail;

namespace {
QtBackend::Impl* impl_of() {
    auto* b = dynamic_cast<QtBackend*>(&backend());
    return b ? &b->impl() : nullptr;
}
}  // namespace

QAction* qt_action(const Menu& menu) {
    auto* d = impl_of();
    auto* v = d ? d->view_as<MenuView>(menu) : nullptr;
    return v ? v->action() : nullptr;
}

QMenu* qt_menu(const Menu& menu) {
    auto* d = impl_of();
    auto* v = d ? d->view_as<MenuView>(menu) : nullptr;
    return v ? v->submenu() : nullptr;
}

QWidget* qt_window(const Form& form) {
    auto* d = impl_of();
    View* v = d ? d->view(form) : nullptr;
    return v ? v->widget() : nullptr;
}

QWidget* qt_toolbar_button(const Toolbar& bar, int index) {
    auto* d = impl_of();
    auto* v = d ? d->view_as<ToolbarView>(bar) : nullptr;
    return v ? v->button(index) : nullptr;
}

QWidget* qt_status_panel(const StatusBar& bar, int index) {
    auto* d = impl_of();
    auto* v = d ? d->view_as<StatusView>(bar) : nullptr;
    return v ? v->panel(index) : nullptr;
}

}  // namespace platform
