#include "platform/ui/form.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/menu.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/timer.h"
#include "platform/ui/ui_state.h"

namespace platform {

namespace {

// The frame around a form's inner area (the look is the back end's; these are the headless one).
constexpr double kBorderTwips = 60;
constexpr double kCaptionTwips = 330;
constexpr double kMenuBarTwips = 300;

double twips_per_unit(int mode, bool vertical) {
    switch (mode) {
        case vbPoints: return 20;
        case vbPixels: return TwipsPerPixel;
        case vbCharacters: return vertical ? 240 : 120;
        case vbInches: return 1440;
        case vbMillimeters: return 1440 / 25.4;
        case vbCentimeters: return 1440 / 2.54;
        default: return 1;
    }
}

// Hides or unloads leave the activation to the form that was active before.
void activate_previous(Form& gone) {
    auto& s = detail::ui();
    if (MdiForm* m = gone.mdi_parent()) {
        (void)m;
    }
    if (s.active_top == &gone) {
        s.active_top = nullptr;
        for (auto it = s.history.rbegin(); it != s.history.rend(); ++it)
            if (*it != &gone && (*it)->shown()) {
                detail_activate(**it);
                break;
            }
    }
}

bool option_is_tab_stop(const Control* c) {
    auto* o = dynamic_cast<const OptionButton*>(c);
    if (!o) return true;
    if (o->Value()) return true;
    auto g = o->group();
    for (OptionButton* x : g)
        if (x->Value()) return false;
    // No option of the group is chosen: the first one in tab order stands for the group.
    const auto& order = c->form().tab_order();
    for (Control* t : order)
        if (std::find(g.begin(), g.end(), t) != g.end() && t->usable()) return t == c;
    return false;
}

bool can_tab_to(const Control* c) {
    return c->takes_focus() && c->TabStop() && c->usable() && option_is_tab_stop(c);
}

}  // namespace

// ---- Form ----

Form::Form(std::string name) : Component(this, std::move(name), -1) { visible_ = false; }

Form::Form(MdiForm& mdi_parent, std::string name) : Form(std::move(name)) {
    mdi_parent_ = &mdi_parent;
    mdi_parent.children_.push_back(this);
}

Form::~Form() {
    auto& s = detail::ui();
    for (Form* f : s.loaded)
        if (f->owner_ == this) f->owner_ = nullptr;
    detail::remove_from(s.loaded, this);
    detail::remove_from(s.history, this);
    detail::remove_from(s.modal_stack, this);
    if (s.active_top == this) s.active_top = nullptr;
    if (mdi_parent_) {
        detail::remove_from(mdi_parent_->children_, this);
        detail::remove_from(mdi_parent_->child_history_, this);
        if (mdi_parent_->active_child_ == this) mdi_parent_->active_child_ = nullptr;
    }
    if (has_view()) {
        has_view_ = false;
        backend().destroy_view(*this);
    }
}

void Form::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    changed(Prop::Caption);
}

void Form::set_outer(double l, double t, double w, double h) {
    if (w < 0 || h < 0)
        throw UiError(display_name() + ": size " + std::to_string(w) + " x " + std::to_string(h) + " is negative");
    bool resized = w != width_ || h != height_;
    if (l == left_ && t == top_ && !resized) return;
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    if (resized) {
        client_w_override_ = -1;
        client_h_override_ = -1;
    }
    changed(Prop::Geometry);
    if (resized) size_changed();
}

void Form::size_changed() {
    if (!loaded_) return;
    layout_aligned();
    if (Resize) Resize();
}

void Form::SetLeft(double v) { set_outer(v, top_, width_, height_); }
void Form::SetTop(double v) { set_outer(left_, v, width_, height_); }
void Form::SetWidth(double v) { set_outer(left_, top_, v, height_); }
void Form::SetHeight(double v) { set_outer(left_, top_, width_, v); }
void Form::Move(double left, double top) { set_outer(left, top, width_, height_); }
void Form::Move(double left, double top, double width, double height) { set_outer(left, top, width, height); }

namespace {

// The outer size of `f` that holds the controls it lays out (the bars docked along its sides
// aside), within what the docked bars of its frame leave of the frame's area from (left, top);
// never below its own.
std::pair<double, double> size_holding_controls(const Form& f, double left, double top) {
    // The margin the controls leave at the left and the top, left at the right and the bottom too.
    double right = 0, bottom = 0, left_margin = -1, top_margin = -1;
    for (const Control* c : f.children()) {
        if (!c->Visible() || c->docking() != vbAlignNone) continue;
        right = std::max(right, c->left_twips() + c->width_twips());
        bottom = std::max(bottom, c->top_twips() + c->height_twips());
        left_margin = left_margin < 0 ? c->left_twips() : std::min(left_margin, c->left_twips());
        top_margin = top_margin < 0 ? c->top_twips() : std::min(top_margin, c->top_twips());
    }
    right += std::max(0.0, left_margin);
    bottom += std::max(0.0, top_margin);
    const MdiForm& p = *f.mdi_parent();
    double aw = p.client_width_twips(), ah = p.client_height_twips();
    for (const Control* c : p.children()) {
        if (!c->Visible()) continue;
        if (c->docking() == vbAlignTop || c->docking() == vbAlignBottom) ah -= c->height_twips();
        if (c->docking() == vbAlignLeft || c->docking() == vbAlignRight) aw -= c->width_twips();
    }
    double w = f.outer_width_for_client(right), h = f.outer_height_for_client(bottom);
    // A frame not yet laid out (no area) bounds nothing; a size the window gave itself stays.
    if (aw > 0) w = std::min(w, std::max(0.0, aw - left));
    if (ah > 0) h = std::min(h, std::max(0.0, ah - top));
    return {std::max(f.Width(), w), std::max(f.Height(), h)};
}

}  // namespace

void Form::SetWindowState(int state) {
    if (state < vbNormal || state > vbMaximized)
        throw UiError(display_name() + ": window state " + std::to_string(state) + " outside 0..2");
    if (state == window_state_) return;
    if (window_state_ == vbNormal && state == vbMaximized && mdi_parent_ && !shown()) {
        // A child maximised as it loads, before it was given a size of its own, would be restored
        // smaller than what its controls lay out, cutting its tabs: its normal size holds them
        // (within the frame's area), and the desktop, which restores the frame the child had
        // before it was maximised, is given it first.
        const auto [w, h] = size_holding_controls(*this, left_, top_);
        set_outer(left_, top_, w, h);
    }
    if (window_state_ == vbNormal) {
        normal_left_ = left_;
        normal_top_ = top_;
        normal_width_ = width_;
        normal_height_ = height_;
    }
    int before = window_state_;
    window_state_ = state;
    // The new place goes to the back end once, the size first: the inner area it then reports
    // (the desktop's, for a maximised window) is not cleared by a size set after it.
    const double l = left_, t = top_, w = width_, h = height_;
    if (state == vbMaximized) {
        double sw = Screen::Width(), sh = Screen::Height();
        if (mdi_parent_) {
            // A child is as high as the frame's docked toolbars and status bar leave, as on the
            // desktop: its bottom must not lie under the status bar.
            sw = mdi_parent_->client_width_twips();
            sh = mdi_parent_->client_height_twips();
            for (const Control* c : mdi_parent_->children())
                if (c->Visible() && (c->docking() == vbAlignTop || c->docking() == vbAlignBottom))
                    sh -= c->height_twips();
            sh = std::max(0.0, sh);
        }
        set_outer(0, 0, sw, sh);
    } else if (state == vbNormal) {
        set_outer(normal_left_, normal_top_, normal_width_, normal_height_);
    }
    if (left_ == l && top_ == t && width_ == w && height_ == h) changed(Prop::Geometry);
    // Minimising changes no size but the window's inner area all the same.
    if (width_ == w && height_ == h && before != state) size_changed();
}

double Form::client_width_twips() const {
    if (client_w_override_ >= 0) return client_w_override_;
    return std::max(0.0, width_ - 2 * kBorderTwips);
}

double Form::client_height_twips() const {
    if (client_h_override_ >= 0) return client_h_override_;
    double h = height_ - kCaptionTwips - kBorderTwips;
    if (!mdi_parent_ && std::any_of(menus_.begin(), menus_.end(), [](Menu* m) { return m->Visible(); }))
        h -= kMenuBarTwips;
    return std::max(0.0, h);
}

double Form::outer_width_for_client(double width) const { return std::max(0.0, width) + 2 * kBorderTwips; }

double Form::outer_height_for_client(double height) const {
    double h = std::max(0.0, height) + kCaptionTwips + kBorderTwips;
    if (!mdi_parent_ && std::any_of(menus_.begin(), menus_.end(), [](Menu* m) { return m->Visible(); }))
        h += kMenuBarTwips;
    return h;
}

void Form::set_client_size_twips(double width, double height) {
    if (width == client_width_twips() && height == client_height_twips()) return;
    client_w_override_ = width;
    client_h_override_ = height;
    size_changed();
}

void Form::SetBackColor(Color c) {
    if (c == back_color_) return;
    back_color_ = c;
    changed(Prop::Color);
}

// ---- scale ----

void Form::SetScaleMode(int mode) {
    if (mode < vbUser || mode > vbCentimeters)
        throw UiError(display_name() + ": scale mode " + std::to_string(mode) + " outside 0..7");
    if (mode == vbUser) {
        // Keeps the present scale, now as a user scale.
        const double ux = unit_twips_x(), uy = unit_twips_y();
        user_left_ = ScaleLeft();
        user_top_ = ScaleTop();
        user_width_ = ScaleWidth();
        user_height_ = ScaleHeight();
        user_unit_x_ = ux;
        user_unit_y_ = uy;
    }
    scale_mode_ = mode;
    changed(Prop::Scale);
}

double Form::ScaleLeft() const { return scale_mode_ == vbUser ? user_left_ : 0; }
double Form::ScaleTop() const { return scale_mode_ == vbUser ? user_top_ : 0; }
double Form::ScaleWidth() const {
    if (scale_mode_ == vbUser) return user_width_ != 0 ? user_width_ : client_width_twips() / user_unit_x_;
    return client_width_twips() / twips_per_unit(scale_mode_, false);
}
double Form::ScaleHeight() const {
    if (scale_mode_ == vbUser) return user_height_ != 0 ? user_height_ : client_height_twips() / user_unit_y_;
    return client_height_twips() / twips_per_unit(scale_mode_, true);
}

void Form::SetScaleLeft(double v) {
    SetScaleMode(vbUser);
    user_left_ = v;
}
void Form::SetScaleTop(double v) {
    SetScaleMode(vbUser);
    user_top_ = v;
}
void Form::SetScaleWidth(double v) {
    if (v == 0) throw UiError(display_name() + ": ScaleWidth 0");
    SetScaleMode(vbUser);
    user_width_ = v;
}
void Form::SetScaleHeight(double v) {
    if (v == 0) throw UiError(display_name() + ": ScaleHeight 0");
    SetScaleMode(vbUser);
    user_height_ = v;
}

void Form::Scale(double x1, double y1, double x2, double y2) {
    if (x1 == x2 || y1 == y2)
        throw UiError(display_name() + ": Scale (" + std::to_string(x1) + ", " + std::to_string(y1) + ")-(" +
                      std::to_string(x2) + ", " + std::to_string(y2) + ") has no width or no height");
    scale_mode_ = vbUser;
    user_left_ = x1;
    user_top_ = y1;
    user_width_ = x2 - x1;
    user_height_ = y2 - y1;
    changed(Prop::Scale);
}

void Form::Scale() { SetScaleMode(vbTwips); }

double Form::unit_twips_x() const {
    if (scale_mode_ != vbUser) return twips_per_unit(scale_mode_, false);
    double w = client_width_twips();
    if (user_width_ == 0) return user_unit_x_;
    return w > 0 ? w / user_width_ : 1.0 / user_width_;
}
double Form::unit_twips_y() const {
    if (scale_mode_ != vbUser) return twips_per_unit(scale_mode_, true);
    double h = client_height_twips();
    if (user_height_ == 0) return user_unit_y_;
    return h > 0 ? h / user_height_ : 1.0 / user_height_;
}
double Form::scale_origin_x() const { return ScaleLeft(); }
double Form::scale_origin_y() const { return ScaleTop(); }

void Form::layout_aligned() {
    double l = 0, t = 0, r = client_width_twips(), b = client_height_twips();
    for (Control* c : children()) {
        if (!c->Visible()) continue;
        double w = c->width_twips(), h = c->height_twips();
        switch (c->docking()) {
            case vbAlignTop: c->set_geometry_twips(l, t, std::max(0.0, r - l), h); t += h; break;
            case vbAlignBottom: c->set_geometry_twips(l, b - h, std::max(0.0, r - l), h); b -= h; break;
            case vbAlignLeft: c->set_geometry_twips(l, t, w, std::max(0.0, b - t)); l += w; break;
            case vbAlignRight: c->set_geometry_twips(r - w, t, w, std::max(0.0, b - t)); r -= w; break;
            default: break;
        }
    }
}

// ---- life ----

void Form::make_views() {
    if (!has_view()) {
        has_view_ = true;
        backend().create_view(*this);
    }
    for (Component* c : components_)
        if (!c->has_view_) {
            c->has_view_ = true;
            backend().create_view(*c);
        }
}

void Form::drop_views() {
    for (auto it = components_.rbegin(); it != components_.rend(); ++it)
        if ((*it)->has_view_) {
            (*it)->has_view_ = false;
            backend().destroy_view(**it);
        }
    if (has_view()) {
        has_view_ = false;
        backend().destroy_view(*this);
    }
}

void Load(Form& f) {
    if (f.loaded_) return;
    if (f.mdi_parent_) platform::Load(*f.mdi_parent_);
    f.loaded_ = true;
    detail::ui().loaded.push_back(&f);
    f.make_views();
    for (Component* c : f.components_)
        if (auto* t = dynamic_cast<Timer*>(c)) t->restart();
    f.layout_aligned();
    if (f.Load) f.Load();
}

void Form::focus_first() {
    for (Control* c : tab_order_)
        if (can_tab_to(c)) {
            detail_move_focus(*this, c);
            return;
        }
}

void Form::Show(int mode) {
    if (mode != vbModeless && mode != vbModal)
        throw UiError(display_name() + ": show mode " + std::to_string(mode) + " is neither 0 nor 1");
    if (mode == vbModal && mdi_parent_)
        throw UiError("cannot show " + display_name() + " modally: it is a child window of " + mdi_parent_->Name());
    if (mode == vbModal && shown())
        throw UiError("cannot show " + display_name() + " modally: it is already shown");
    platform::Load(*this);
    if (!loaded_) return;  // its Load unloaded it
    if (mdi_parent_ && !mdi_parent_->shown()) mdi_parent_->Show();
    if (!visible_) {
        Form* active = detail::ui().active_top;
        owner_ = active && active != &detail::top_level(*this) && active->shown() ? active : nullptr;
        visible_ = true;
        changed(Prop::Visible);
    }
    if (!resized_once_) {
        resized_once_ = true;
        if (Resize) Resize();
    }
    if (!shown()) return;
    detail_activate(*this);
    if (!shown()) return;  // its Activate closed it
    if (!active_control_) focus_first();
    if (mode != vbModal) return;

    auto& s = detail::ui();
    modal_ = true;
    s.modal_stack.push_back(this);
    struct PopModal {
        Form* f;
        ~PopModal() {
            f->modal_ = false;
            detail::remove_from(detail::ui().modal_stack, f);
        }
    } pop{this};
    if (shown()) backend().run_modal(*this);
    if (shown())
        throw UiError("the back end ended the modal show of " + display_name() + " while it is still shown");
}

Form* Form::owner() const {
    const auto& loaded = detail::ui().loaded;
    return std::find(loaded.begin(), loaded.end(), owner_) != loaded.end() ? owner_ : nullptr;
}

void Form::Hide() {
    if (!visible_) return;
    visible_ = false;
    changed(Prop::Visible);
    if (mdi_parent_) {
        MdiForm& m = *mdi_parent_;
        if (m.active_child_ == this) {
            m.active_child_ = nullptr;
            for (auto it = m.child_history_.rbegin(); it != m.child_history_.rend(); ++it)
                if (*it != this && (*it)->shown()) {
                    detail_activate(**it);
                    break;
                }
        }
    } else {
        activate_previous(*this);
    }
}

void Form::SetVisible(bool visible) {
    if (visible) Show();
    else Hide();
}

bool Form::run_query_unload(int mode) {
    int cancel = 0;
    if (QueryUnload) QueryUnload(cancel, mode);
    return cancel == 0;
}

bool Form::run_unload_event() {
    int cancel = 0;
    if (Unload) Unload(cancel);
    return cancel == 0;
}

void Form::finish_unload() {
    active_control_ = nullptr;
    bool was_visible = visible_;
    visible_ = false;
    loaded_ = false;
    resized_once_ = false;
    detail::remove_from(detail::ui().loaded, this);
    drop_views();
    if (mdi_parent_) {
        MdiForm& m = *mdi_parent_;
        detail::remove_from(m.child_history_, this);
        if (m.active_child_ == this) {
            m.active_child_ = nullptr;
            if (!m.child_history_.empty()) {
                for (auto it = m.child_history_.rbegin(); it != m.child_history_.rend(); ++it)
                    if ((*it)->shown()) {
                        detail_activate(**it);
                        break;
                    }
            }
        }
    } else if (was_visible || detail::ui().active_top == this) {
        activate_previous(*this);
    }
    detail::remove_from(detail::ui().history, this);
}

bool unload_form(Form& f, int mode) {
    if (!f.loaded_) return true;
    if (auto* m = dynamic_cast<MdiForm*>(&f)) {
        if (!f.run_query_unload(mode)) return false;
        std::vector<Form*> kids;
        for (Form* c : m->children_)
            if (c->loaded_) kids.push_back(c);
        for (Form* c : kids)
            if (!c->run_query_unload(vbFormMDIForm)) return false;
        for (Form* c : kids) {
            if (!c->loaded_) continue;
            if (!c->run_unload_event()) return false;
            c->finish_unload();
        }
        if (!f.run_unload_event()) return false;
        f.finish_unload();
        return true;
    }
    if (!f.run_query_unload(mode)) return false;
    if (!f.run_unload_event()) return false;
    f.finish_unload();
    return true;
}

bool Unload(Form& form) { return unload_form(form, vbFormCode); }

void End() {
    // The child windows before their frame, the rest in the order they were loaded.
    for (int pass = 0; pass < 2; ++pass)
        for (Form* f : Forms())
            if (f->loaded_ && (pass == 1 || f->MDIChild())) f->finish_unload();
}

std::vector<Form*> Forms() { return detail::ui().loaded; }

// ---- focus and activation ----

void detail_move_focus(Form& form, Control* to) {
    Control* old = form.active_control_;
    if (old == to) return;
    form.active_control_ = to;
    if (old) {
        old->changed(Prop::Focus);
        if (old->LostFocus) old->LostFocus();
    }
    if (to && form.active_control_ == to) {
        to->changed(Prop::Focus);
        if (to->GotFocus) to->GotFocus();
    }
}

void detail_activate(Form& f) {
    if (!f.shown()) return;
    auto& s = detail::ui();
    Form& top = detail::top_level(f);
    if (s.active_top != &top && top.shown()) {
        Form* old = s.active_top;
        s.active_top = &top;
        detail::remove_from(s.history, &top);
        s.history.push_back(&top);
        if (old && old->Deactivate) old->Deactivate();
        if (top.Activate && s.active_top == &top) top.Activate();
    }
    if (MdiForm* m = f.mdi_parent_) {
        if (m->active_child_ != &f) {
            Form* old = m->active_child_;
            m->active_child_ = &f;
            detail::remove_from(m->child_history_, &f);
            m->child_history_.push_back(&f);
            if (old && old->Deactivate) old->Deactivate();
            if (f.Activate && m->active_child_ == &f) f.Activate();
        }
    }
}

// ---- lookups ----

Component* Form::find(std::string_view name, int index) const {
    for (Component* c : components_)
        if (c->Name() == name && c->Index() == index) return c;
    return nullptr;
}

void Form::missing(std::string_view name, int index) const {
    std::string what(name);
    if (index >= 0) what += "(" + std::to_string(index) + ")";
    Component* c = find(name, index);
    throw MissingControl("form " + Name() + (c ? " has " + what + " but it is a " + c->kind() + ", not the kind asked for"
                                        : " has no control " + what));
}

// ---- popup menus ----

void Form::PopupMenu(Menu& menu) { PopupMenu(menu, mouse_x_, mouse_y_); }

void Form::PopupMenu(Menu& menu, float x, float y) {
    if (menu.items().empty()) throw UiError("cannot show the popup menu " + menu.display_name() + ": it has no items");
    Menu* chosen = backend().popup_menu(*this, menu, x, y);
    if (!chosen) return;
    std::vector<Menu*> path;
    for (Menu* m = chosen; m && m != &menu; m = m->parent_menu()) path.push_back(m);
    if (path.empty() || path.back()->parent_menu() != &menu)
        throw UiError("the item " + chosen->display_name() + " chosen from the popup menu " + menu.display_name() +
                      " is not one of its items");
    for (Menu* m : path)
        if (!m->Visible() || !m->Enabled() || m->separator())
            throw UiError("cannot choose " + chosen->display_name() + " from the popup menu " + menu.display_name() +
                          ": " + m->display_name() + " is " + (m->separator() ? "a separator" : !m->Visible() ? "hidden" : "disabled"));
    // Submenus on the way open (their Click), then the item is chosen.
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        if ((*it)->Click) (*it)->Click();
}

// ---- user input ----

void Form::close() {
    detail::require_user_access(*this, "close");
    unload_form(*this, vbFormControlMenu);
}

void Form::resize(double width, double height) {
    detail::require_user_access(*this, "resize");
    window_state_ = vbNormal;
    set_outer(left_, top_, width, height);
}

void Form::activate() {
    detail::require_user_access(*this, "activate");
    detail_activate(*this);
}

void Form::press_key(int key_code, int shift) {
    detail::require_user_access(*this, "press a key on");
    detail_activate(*this);
    detail::route_key(*this, active_control_, key_code, shift, 0);
}

void Form::type(std::string_view text) {
    detail::require_user_access(*this, "type on");
    detail_activate(*this);
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = detail::next_code_point(text, pos);
        int ascii = c == '\n' ? 13 : static_cast<int>(c);
        int code = c == '\t' ? vbKeyTab : c == '\r' || c == '\n' ? vbKeyReturn : 0;
        if (code == vbKeyTab) ascii = 0;
        detail::route_key(*this, active_control_, code, 0, ascii);
    }
}

void Form::tab(int shift) {
    detail::require_user_access(*this, "tab on");
    const auto& order = tab_order_;
    if (order.empty()) return;
    int n = static_cast<int>(order.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (order[i] == active_control_) at = i;
    int step = (shift & vbShiftMask) ? -1 : 1;
    if (at < 0) at = step > 0 ? -1 : n;
    for (int k = 1; k <= n; ++k) {
        int i = ((at + step * k) % n + n) % n;
        if (can_tab_to(order[i])) {
            detail_move_focus(*this, order[i]);
            return;
        }
    }
}

void Form::click() {
    detail::require_user_access(*this, "click");
    float x = static_cast<float>(ScaleLeft() + ScaleWidth() / 2), y = static_cast<float>(ScaleTop() + ScaleHeight() / 2);
    mouse_down(vbLeftButton, 0, x, y);
    mouse_up(vbLeftButton, 0, x, y);
    if (Click) Click();
}

void Form::mouse_down(int button, int shift, float x, float y) {
    detail::require_user_access(*this, "press the mouse on");
    detail_activate(*this);
    mouse_x_ = x;
    mouse_y_ = y;
    if (MouseDown) MouseDown(button, shift, x, y);
}
void Form::mouse_move(int button, int shift, float x, float y) {
    detail::require_user_access(*this, "move the mouse on");
    mouse_x_ = x;
    mouse_y_ = y;
    if (MouseMove) MouseMove(button, shift, x, y);
}
void Form::mouse_up(int button, int shift, float x, float y) {
    detail::require_user_access(*this, "release the mouse on");
    mouse_x_ = x;
    mouse_y_ = y;
    if (MouseUp) MouseUp(button, shift, x, y);
}

// ---- MdiForm ----

MdiForm::MdiForm(std::string name) : Form(std::move(name)) {}

MdiForm::~MdiForm() {
    for (Form* c : children_) c->mdi_parent_ = nullptr;
}

// ---- Screen ----

double Screen::Width() { return backend().screen_width_twips(); }
double Screen::Height() { return backend().screen_height_twips(); }

Form* Screen::ActiveForm() {
    Form* f = detail::ui().active_top;
    if (auto* m = dynamic_cast<MdiForm*>(f); m && m->ActiveForm()) return m->ActiveForm();
    return f;
}

Control* Screen::ActiveControl() {
    Form* f = ActiveForm();
    return f ? f->ActiveControl() : nullptr;
}

int Screen::MousePointer() { return detail::ui().mouse_pointer; }

void Screen::SetMousePointer(int pointer) {
    detail::ui().mouse_pointer = pointer;
    backend().set_mouse_pointer(pointer);
}

BusyPointer::BusyPointer() { Screen::SetMousePointer(vbHourglass); }
BusyPointer::~BusyPointer() { Screen::SetMousePointer(vbDefault); }

const std::string& Screen::DragPicture() { return detail::ui().drag_picture; }

void Screen::SetDragPicture(const std::string& icon) {
    if (detail::ui().drag_picture == icon) return;
    detail::ui().drag_picture = icon;
    backend().set_drag_picture(icon);
}

// ---- keys ----

namespace detail {

namespace {

Menu* find_shortcut(const std::vector<Menu*>& menus, int code, int shift) {
    for (Menu* m : menus) {
        if (m->shortcut_key() == code && m->shortcut_shift() == (shift & 7) && m->reachable()) return m;
        if (Menu* found = find_shortcut(m->items(), code, shift)) return found;
    }
    return nullptr;
}

// The character a key types, 0 for a key without one.
int char_for_key(int code, int shift) {
    bool sh = shift & vbShiftMask, ctrl = shift & vbCtrlMask;
    if (shift & vbAltMask) return 0;
    if (code >= vbKeyA && code < vbKeyA + 26) {
        if (ctrl) return code - vbKeyA + 1;
        return sh ? code : code + 32;
    }
    if (ctrl) return 0;
    if (code >= vbKey0 && code <= vbKey0 + 9) return sh ? 0 : code;
    if (code >= vbKeyNumpad0 && code <= vbKeyNumpad0 + 9) return '0' + code - vbKeyNumpad0;
    switch (code) {
        case vbKeyBack: return 8;
        case vbKeyReturn: return 13;
        case vbKeyEscape: return 27;
        case vbKeySpace: return 32;
        case vbKeyPeriod: return sh ? 0 : '.';
        case vbKeyComma: return sh ? 0 : ',';
        case vbKeyMinus: return sh ? 0 : '-';
        case vbKeyDecimal: return '.';
        case vbKeySubtract: return '-';
        case vbKeyAdd: return '+';
        case vbKeyMultiply: return '*';
        case vbKeyDivide: return '/';
        default: return 0;
    }
}

}  // namespace

namespace {

// The grid whose cells `target` edits (the grid itself when it has editors), shown and usable.
Grid* cell_grid(Form& form, Control* target) {
    if (!target) return nullptr;
    if (auto* g = dynamic_cast<Grid*>(target)) return g->has_cell_editors() ? g : nullptr;
    for (Component* c : form.Controls())
        if (auto* g = dynamic_cast<Grid*>(c); g && g->has_cell_editor(*target) && g->usable()) return g;
    return nullptr;
}

}  // namespace

void route_key(Form& form, Control* target, int key_code, int shift, int ascii) {
    // Escape is the form's cancel button, whichever control has the focus.
    if (key_code == vbKeyEscape && (shift & (vbShiftMask | vbCtrlMask | vbAltMask)) == 0 && (ascii == 0 || ascii == 27))
        for (Component* c : form.Controls())
            if (auto* b = dynamic_cast<CommandButton*>(c); b && b->Cancel() && b->usable()) {
                if (b->Click) b->Click();
                return;
            }
    // An enabled menu item's shortcut is the menu's, wherever the caret is, as the program's
    // accelerators always were ("&Apri..." Ctrl+A, "&Esci" Ctrl+X).
    if (key_code != 0 && ascii == 0) {
        std::vector<Menu*> menus = form.menus();
        if (form.mdi_parent()) menus.insert(menus.end(), form.mdi_parent()->menus().begin(), form.mdi_parent()->menus().end());
        if (Menu* m = find_shortcut(menus, key_code, shift)) {
            if (m->Click) m->Click();
            return;
        }
    }
    // The editing keys no menu item takes (Ctrl+X, C, V, A, Z) act on the text of a text box or
    // a combo's edit field.
    if (key_code != 0 && ascii == 0 && (shift & vbCtrlMask) && !(shift & (vbAltMask | vbShiftMask))) {
        if (auto* box = dynamic_cast<TextBox*>(target); box && box->editing_key(key_code)) return;
        if (auto* combo = dynamic_cast<ComboBox*>(target); combo && combo->editing_key(key_code)) return;
    }
    if (auto* rt = dynamic_cast<RichTextBox*>(target);
        rt && key_code == vbKeyTab && !(shift & (vbCtrlMask | vbAltMask)) && ascii == 0) {
        // A rich-text box's KeyDown may take the Tab (KeyCode = 0, as a report box that writes
        // a tab); otherwise it moves the focus as everywhere else.
        int code = key_code;
        if (form.KeyPreview() && form.KeyDown) form.KeyDown(code, shift);
        if (code != 0 && rt->KeyDown) rt->KeyDown(code, shift);
        if (code != 0) form.tab(shift);
        return;
    }
    if (key_code == vbKeyTab && !(shift & (vbCtrlMask | vbAltMask)) && ascii == 0) {
        // In a grid with editors Tab moves between the cells, and leaves past the last one.
        if (Grid* g = cell_grid(form, target)) {
            if (!g->tab_cell(shift)) form.tab(shift);
            return;
        }
    }
    if (key_code == vbKeyTab && !(shift & (vbCtrlMask | vbAltMask))) {
        // Tab moves the focus; no control sees it.
        bool multiline_box = false;
        if (auto* t = dynamic_cast<TextBox*>(target)) multiline_box = t->MultiLine();
        if (!multiline_box) {
            form.tab(shift);
            return;
        }
        ascii = 9;
    }
    InputEvents& own = target ? static_cast<InputEvents&>(*target) : static_cast<InputEvents&>(form);
    bool preview = target && form.KeyPreview();
    int code = key_code;
    if (code != 0) {
        if (preview && form.KeyDown) form.KeyDown(code, shift);
        if (code != 0 && own.KeyDown) own.KeyDown(code, shift);
    }
    bool cancelled = key_code != 0 && code == 0;
    int ch = ascii != 0 ? ascii : char_for_key(key_code, shift);
    if (ch != 0) {
        if (preview && form.KeyPress) form.KeyPress(ch);
        if (ch != 0) {
            if (target) {
                const int typed = ch;
                target->fire_key_press(ch);
                // A printable character a cell's editor took or refused: its grid is told.
                if (typed >= 32 && typed != 127)
                    if (Grid* g = cell_grid(form, target); g && g != target && g->CellEditorKey) g->CellEditorKey(typed, ch);
            } else if (form.KeyPress) {
                form.KeyPress(ch);
            }
        }
        if (ch != 0 && target) target->key_char(ch);
    } else if (!cancelled && target) {
        // Left and Right on a cell's editor go to the cell beside, unless the text is being edited.
        Grid* g = (key_code == vbKeyLeft || key_code == vbKeyRight) && !(shift & (vbShiftMask | vbCtrlMask | vbAltMask))
                      ? cell_grid(form, target)
                      : nullptr;
        if (g && g != target && !(dynamic_cast<TextBox*>(target) && g->editing_text()))
            g->step_cell(key_code);
        else
            target->key_default(key_code, shift);
    }
    if (key_code != 0) {
        int up = key_code;
        if (preview && form.KeyUp) form.KeyUp(up, shift);
        if (up != 0 && target && target->KeyUp) target->KeyUp(up, shift);
        else if (up != 0 && !target && form.KeyUp) form.KeyUp(up, shift);
    }
}

}  // namespace detail

}  // namespace platform
