#include "platform/ui/component.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/form.h"
#include "platform/ui/ui_state.h"

namespace platform {

// ---- Component ----

Component::Component(Form* form, std::string name, int index)
    : form_(form), name_(std::move(name)), index_(index) {
    if (form_ != nullptr && form_ != static_cast<void*>(this)) form_->components_.push_back(this);
}

Component::~Component() {
    if (has_view_) backend().destroy_view(*this);
    if (form_ != nullptr && static_cast<void*>(form_) != static_cast<void*>(this)) {
        auto& v = form_->components_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

std::string Component::display_name() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Component::changed(Prop prop) {
    if (has_view_) backend().update_view(*this, prop);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    changed(Prop::Enabled);
}

void Component::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    changed(Prop::Visible);
}

void attach_view(Component& c) {
    if (!c.has_view_ && c.form().loaded()) {
        c.has_view_ = true;
        backend().create_view(c);
    }
}

// ---- Container ----

double Container::unit_twips_x() const { return outer() ? outer()->unit_twips_x() : 1.0; }
double Container::unit_twips_y() const { return outer() ? outer()->unit_twips_y() : 1.0; }
double Container::scale_origin_x() const { return 0; }
double Container::scale_origin_y() const { return 0; }

// ---- Control ----

Control::Control(Container& parent, std::string name, int index)
    : Component(&parent.container_form(), std::move(name), index), parent_(&parent) {
    parent.children_.push_back(this);
    form().tab_order_.push_back(this);
}

Control::~Control() {
    Form& f = form();
    if (f.active_control_ == this) f.active_control_ = nullptr;
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    auto& t = f.tab_order_;
    t.erase(std::remove(t.begin(), t.end(), this), t.end());
}

double Control::Left() const { return left_ / parent_->unit_twips_x() + parent_->scale_origin_x(); }
double Control::Top() const { return top_ / parent_->unit_twips_y() + parent_->scale_origin_y(); }
double Control::Width() const { return width_ / std::fabs(parent_->unit_twips_x()); }
double Control::Height() const { return height_ / std::fabs(parent_->unit_twips_y()); }

void Control::SetLeft(double v) {
    set_geometry_twips((v - parent_->scale_origin_x()) * parent_->unit_twips_x(), top_, width_, height_);
}
void Control::SetTop(double v) {
    set_geometry_twips(left_, (v - parent_->scale_origin_y()) * parent_->unit_twips_y(), width_, height_);
}
void Control::SetWidth(double v) {
    if (v < 0) throw UiError(display_name() + ": width " + std::to_string(v) + " is negative");
    set_geometry_twips(left_, top_, v * std::fabs(parent_->unit_twips_x()), height_);
}
void Control::SetHeight(double v) {
    if (v < 0) throw UiError(display_name() + ": height " + std::to_string(v) + " is negative");
    set_geometry_twips(left_, top_, width_, v * std::fabs(parent_->unit_twips_y()));
}
void Control::Move(double left, double top) {
    set_geometry_twips((left - parent_->scale_origin_x()) * parent_->unit_twips_x(),
                       (top - parent_->scale_origin_y()) * parent_->unit_twips_y(), width_, height_);
}
void Control::Move(double left, double top, double width, double height) {
    if (width < 0 || height < 0)
        throw UiError(display_name() + ": size " + std::to_string(width) + " x " + std::to_string(height) +
                      " is negative");
    set_geometry_twips((left - parent_->scale_origin_x()) * parent_->unit_twips_x(),
                       (top - parent_->scale_origin_y()) * parent_->unit_twips_y(),
                       width * std::fabs(parent_->unit_twips_x()), height * std::fabs(parent_->unit_twips_y()));
}

void Control::set_geometry_twips(double left, double top, double width, double height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed(Prop::Geometry);
    if (resized) geometry_changed();
}

void Control::set_font(const platform::Font& font) {
    if (font == font_ && font == this->font()) return;
    font_ = font;
    changed(Prop::Font);
    font_changed();
}
void Control::SetFontName(std::string name) {
    platform::Font f = font();
    f.name = std::move(name);
    set_font(f);
}
void Control::SetFontSize(float size) {
    if (!(size > 0)) throw UiError(display_name() + ": font size " + std::to_string(size) + " is not positive");
    platform::Font f = font();
    f.size = size;
    set_font(f);
}
void Control::SetFontBold(bool v) {
    platform::Font f = font();
    f.bold = v;
    set_font(f);
}
void Control::SetFontItalic(bool v) {
    platform::Font f = font();
    f.italic = v;
    set_font(f);
}
void Control::SetFontUnderline(bool v) {
    platform::Font f = font();
    f.underline = v;
    set_font(f);
}

void Control::SetForeColor(Color c) {
    if (c == fore_color_ && c == ForeColor()) return;
    fore_color_ = c;
    changed(Prop::Color);
    colors_changed();
}
void Control::SetBackColor(Color c) {
    if (c == back_color_ && c == BackColor()) return;
    back_color_ = c;
    changed(Prop::Color);
    colors_changed();
}
void Control::SetToolTipText(std::string text) {
    if (text == tool_tip_) return;
    tool_tip_ = std::move(text);
    changed(Prop::ToolTip);
}

int Control::TabIndex() const {
    const auto& t = form().tab_order_;
    return static_cast<int>(std::find(t.begin(), t.end(), this) - t.begin());
}

void Control::SetTabIndex(int index) {
    if (index < 0) throw UiError(display_name() + ": TabIndex " + std::to_string(index) + " is negative");
    auto& t = form().tab_order_;
    t.erase(std::find(t.begin(), t.end(), this));
    // As the classic forms do, an index past the end puts the control last.
    std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(index), t.size());
    t.insert(t.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Control::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    Component::SetEnabled(enabled);
    // A control that can no longer be used loses the focus; no other control takes it.
    if (!usable() && focused()) detail_move_focus(form(), nullptr);
}

void Control::SetVisible(bool visible) {
    if (visible_ == visible) return;
    Component::SetVisible(visible);
    if (!visible) {
        // Hiding a container takes the focus from whatever inside it held it.
        Control* a = form().active_control_;
        if (a && !a->usable()) detail_move_focus(form(), nullptr);
    }
}

bool Control::focused() const { return form().active_control_ == this; }

bool Control::shown() const {
    return visible_ && parent_->shows_children();
}

bool Control::usable() const {
    if (!shown() || !enabled_) return false;
    for (Container* c = parent_; c; c = c->outer())
        if (!c->enables_children()) return false;
    return true;
}

void Control::SetFocus() {
    if (!takes_focus()) throw UiError("cannot give the focus to " + display_name() + ": a " + kind() +
                                      " never takes the focus");
    if (!form().shown())
        throw UiError("cannot give the focus to " + display_name() + ": its form " + form().Name() +
                      " is not shown");
    if (!shown()) throw UiError("cannot give the focus to " + display_name() + ": it is hidden");
    if (!usable()) throw UiError("cannot give the focus to " + display_name() + ": it is disabled");
    detail_activate(form());
    detail_move_focus(form(), this);
}

double Control::event_unit_twips_x() const { return std::fabs(parent_->unit_twips_x()); }
double Control::event_unit_twips_y() const { return std::fabs(parent_->unit_twips_y()); }

void Control::copy_design(const Control& from) {
    left_ = from.left_;
    top_ = from.top_;
    width_ = from.width_;
    height_ = from.height_;
    font_ = from.font_;
    fore_color_ = from.fore_color_;
    back_color_ = from.back_color_;
    tool_tip_ = from.tool_tip_;
    tab_stop_ = from.tab_stop_;
    enabled_ = from.enabled_;
    SetTag(from.Tag());
    // A new element of a control array starts hidden, as the classic Load left it.
    visible_ = false;
}

void Control::fire_key_press(int& ascii) {
    if (KeyPress) KeyPress(ascii);
}

namespace detail {

void require_user_access(const Component& c, std::string_view action) {
    auto fail = [&](const std::string& why) {
        throw UiError("cannot " + std::string(action) + " " + c.display_name() + ": " + why);
    };
    Form& f = c.form();
    if (auto* ctl = dynamic_cast<const Control*>(&c)) {
        if (!f.shown()) fail("its form " + f.Name() + " is not shown");
        if (!ctl->shown()) fail("it is hidden");
        if (!ctl->usable()) fail("it is disabled");
    } else if (auto* form = dynamic_cast<const Form*>(&c)) {
        if (!form->shown()) fail("the form is not shown");
        if (!form->Enabled()) fail("the form is disabled");
    }
    auto& modal = ui().modal_stack;
    if (!modal.empty() && &top_level(f) != modal.back())
        fail("the modal dialog " + modal.back()->Name() + " is open");
}

}  // namespace detail

// ---- user input ----

void Control::focus() {
    detail::require_user_access(*this, "focus");
    if (!takes_focus()) throw UiError("cannot focus " + display_name() + ": a " + kind() + " never takes the focus");
    detail_activate(form());
    detail_move_focus(form(), this);
}

void Control::mouse_event(int which, int button, int shift, float x, float y, bool checked) {
    if (checked) detail::require_user_access(*this, "send the mouse to");
    // Remember the position over the form, where a popup menu opens by default.
    double ax = parent_->origin_twips_x() + left_ + (x - event_origin_x()) * event_unit_twips_x();
    double ay = parent_->origin_twips_y() + top_ + (y - event_origin_y()) * event_unit_twips_y();
    Form& f = form();
    f.mouse_x_ = static_cast<float>(ax / f.unit_twips_x() + f.scale_origin_x());
    f.mouse_y_ = static_cast<float>(ay / f.unit_twips_y() + f.scale_origin_y());
    mouse_hook(which, button, x, y);
    auto& handler = which == 0 ? MouseDown : which == 1 ? MouseMove : MouseUp;
    if (handler) handler(button, shift, x, y);
}

void Control::mouse_down(int button, int shift, float x, float y) {
    detail::require_user_access(*this, "press the mouse on");
    if (takes_focus()) {
        detail_activate(form());
        detail_move_focus(form(), this);
    }
    mouse_event(0, button, shift, x, y, false);
}
void Control::mouse_move(int button, int shift, float x, float y) { mouse_event(1, button, shift, x, y, true); }
void Control::mouse_up(int button, int shift, float x, float y) { mouse_event(2, button, shift, x, y, true); }

void Control::click() {
    click_at(static_cast<float>(width_ / 2 / event_unit_twips_x() + event_origin_x()),
             static_cast<float>(height_ / 2 / event_unit_twips_y() + event_origin_y()));
}

void Control::double_click() {
    double_click_at(static_cast<float>(width_ / 2 / event_unit_twips_x() + event_origin_x()),
                    static_cast<float>(height_ / 2 / event_unit_twips_y() + event_origin_y()));
}

void Control::click_at(float x, float y) {
    detail::require_user_access(*this, "click");
    mouse_down(vbLeftButton, 0, x, y);
    mouse_event(2, vbLeftButton, 0, x, y, false);
    if (user_clicked(x, y) && Click) Click();
}

void Control::double_click_at(float x, float y) {
    click_at(x, y);
    if (DblClick) DblClick();
    mouse_event(2, vbLeftButton, 0, x, y, false);
}

namespace {

// The key code and shift state that type a character on a plain keyboard; 0 when no key has it.
int key_for_char(char32_t c, int& shift) {
    shift = 0;
    if (c >= 'a' && c <= 'z') return vbKeyA + static_cast<int>(c - 'a');
    if (c >= 'A' && c <= 'Z') {
        shift = vbShiftMask;
        return vbKeyA + static_cast<int>(c - 'A');
    }
    if (c >= '0' && c <= '9') return vbKey0 + static_cast<int>(c - '0');
    switch (c) {
        case ' ': return vbKeySpace;
        case '.': return vbKeyPeriod;
        case ',': return vbKeyComma;
        case '-': return vbKeyMinus;
        case '\r': case '\n': return vbKeyReturn;
        case '\t': return vbKeyTab;
        case '\b': return vbKeyBack;
        case 27: return vbKeyEscape;
        default: return 0;
    }
}

}  // namespace

void Control::type(std::string_view text) {
    focus();
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = detail::next_code_point(text, pos);
        int shift = 0;
        int code = key_for_char(c, shift);
        if (c == '\n' && pos >= 2 && text[pos - 2] == '\r') continue;  // CR LF is one Enter
        int ascii = c == '\n' ? 13 : static_cast<int>(c);
        if (code == vbKeyTab) ascii = 0;
        detail::route_key(form(), form().active_control_, code, shift, ascii);
    }
}

void Control::press_key(int key_code, int shift) {
    focus();
    detail::route_key(form(), this, key_code, shift, 0);
}

}  // namespace platform
