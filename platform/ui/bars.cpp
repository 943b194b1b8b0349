#include "platform/ui/bars.h"

#include <stdexcept>

#include "platform/ui/form.h"
#include "platform/ui/services.h"
#include "platform/ui/ui_state.h"

namespace platform {

namespace {

void check_align(const Control& c, int a) {
    if (a < vbAlignNone || a > vbAlignRight)
        throw UiError(c.display_name() + ": align " + std::to_string(a) + " outside 0..4");
}

void rearrange(Control& c) {
    // Docked bars take their place along the form's edges again.
    if (auto* f = dynamic_cast<Form*>(&c.parent())) f->arrange_docked();
}

}  // namespace

// ---- ButtonMenu ----

ButtonMenu::ButtonMenu(ToolbarButton& parent, int index, std::string key, std::string text)
    : parent_(&parent), index_(index), key_(std::move(key)), text_(std::move(text)) {}

void ButtonMenu::SetText(std::string t) {
    text_ = std::move(t);
    parent_->notify();
}
void ButtonMenu::SetEnabled(bool v) {
    enabled_ = v;
    parent_->notify();
}
void ButtonMenu::SetVisible(bool v) {
    visible_ = v;
    parent_->notify();
}

// ---- ToolbarButton ----

ToolbarButton::ToolbarButton(Toolbar& toolbar, int index, std::string key, std::string caption, int style)
    : toolbar_(&toolbar), index_(index), key_(std::move(key)), caption_(std::move(caption)), style_(style) {}

void ToolbarButton::notify() { toolbar_->changed(Prop::Items); }

void ToolbarButton::SetCaption(std::string c) {
    caption_ = std::move(c);
    notify();
}
void ToolbarButton::SetToolTipText(std::string t) {
    tool_tip_ = std::move(t);
    notify();
}
void ToolbarButton::SetStyle(int s) {
    if (s < tbrDefault || s > tbrDropdown)
        throw UiError(toolbar_->display_name() + " button " + std::to_string(index_) + ": style " + std::to_string(s) +
                      " outside 0..5");
    style_ = s;
    notify();
}
void ToolbarButton::SetValue(int v) {
    if (v != tbrUnpressed && v != tbrPressed)
        throw UiError(toolbar_->display_name() + " button " + std::to_string(index_) + ": value " + std::to_string(v) +
                      " is neither 0 nor 1");
    value_ = v;
    notify();
}
void ToolbarButton::SetEnabled(bool v) {
    enabled_ = v;
    notify();
}
void ToolbarButton::SetVisible(bool v) {
    visible_ = v;
    notify();
}
void ToolbarButton::SetWidth(double twips) {
    if (twips < 0)
        throw UiError(toolbar_->display_name() + " button " + std::to_string(index_) + ": width " +
                      std::to_string(twips) + " is negative");
    width_ = twips;
    notify();
}

double ToolbarButton::Left() const {
    double x = kToolbarMarginPx * TwipsPerPixel;
    for (int i = 1; i < index_; ++i) {
        const ToolbarButton& b = toolbar_->Buttons(i);
        if (!b.Visible()) continue;
        if (b.Style() == tbrSeparator) x += kToolbarSeparatorPx * TwipsPerPixel;
        else x += b.Width() + (b.Style() == tbrDropdown ? kToolbarArrowPx * TwipsPerPixel : 0);
    }
    return x;
}

ButtonMenu& ToolbarButton::ButtonMenus(int index) const {
    if (index < 1 || index > ButtonMenuCount())
        throw std::out_of_range(toolbar_->display_name() + " button " + std::to_string(index_) + ": button menu " +
                                std::to_string(index) + " outside 1.." + std::to_string(ButtonMenuCount()));
    return const_cast<ButtonMenu&>(menus_[index - 1]);
}

ButtonMenu& ToolbarButton::add_button_menu(std::string key, std::string text) {
    menus_.emplace_back(*this, ButtonMenuCount() + 1, std::move(key), std::move(text));
    notify();
    return menus_.back();
}

// ---- Toolbar ----

Toolbar::Toolbar(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {
    SetTabStop(false);
    set_geometry_twips(0, 0, 4800, 420);
}

ToolbarButton& Toolbar::Buttons(int index) const {
    if (index < 1 || index > ButtonCount())
        throw std::out_of_range(display_name() + ": button " + std::to_string(index) + " outside 1.." +
                                std::to_string(ButtonCount()));
    return const_cast<ToolbarButton&>(buttons_[index - 1]);
}

ToolbarButton& Toolbar::Buttons(std::string_view key) const {
    for (auto& b : buttons_)
        if (b.Key() == key) return const_cast<ToolbarButton&>(b);
    throw std::out_of_range(display_name() + ": no button with the key \"" + std::string(key) + "\"");
}

ToolbarButton& Toolbar::add_button(std::string key, std::string caption, int style) {
    if (style < tbrDefault || style > tbrDropdown)
        throw UiError(display_name() + ": button style " + std::to_string(style) + " outside 0..5");
    buttons_.emplace_back(*this, ButtonCount() + 1, std::move(key), std::move(caption), style);
    changed(Prop::Items);
    return buttons_.back();
}

void Toolbar::SetAlign(int align) {
    check_align(*this, align);
    align_ = align;
    changed(Prop::Geometry);
    rearrange(*this);
}

void Toolbar::check_usable(const ToolbarButton& b, const char* what) const {
    detail::require_user_access(*this, what);
    if (!b.Visible() || !b.Enabled())
        throw UiError(std::string("cannot ") + what + " button " + std::to_string(b.Index()) + " of " + display_name() +
                      ": it is " + (!b.Visible() ? "hidden" : "disabled"));
    if (b.Style() == tbrSeparator || b.Style() == tbrPlaceholder)
        throw UiError(std::string("cannot ") + what + " button " + std::to_string(b.Index()) + " of " + display_name() +
                      ": it is a " + (b.Style() == tbrSeparator ? "separator" : "placeholder"));
}

void Toolbar::click_button(int index) {
    ToolbarButton& b = Buttons(index);
    check_usable(b, "click");
    if (b.Style() == tbrCheck) {
        b.SetValue(b.Value() == tbrPressed ? tbrUnpressed : tbrPressed);
    } else if (b.Style() == tbrButtonGroup) {
        // The neighbouring group buttons are released.
        for (int i = index - 1; i >= 1 && Buttons(i).Style() == tbrButtonGroup; --i) Buttons(i).SetValue(tbrUnpressed);
        for (int i = index + 1; i <= ButtonCount() && Buttons(i).Style() == tbrButtonGroup; ++i)
            Buttons(i).SetValue(tbrUnpressed);
        b.SetValue(tbrPressed);
    }
    if (ButtonClick) ButtonClick(b);
}

void Toolbar::click_button_menu(int button, int item) {
    ToolbarButton& b = Buttons(button);
    check_usable(b, "open the menu of");
    if (b.Style() != tbrDropdown)
        throw UiError("button " + std::to_string(button) + " of " + display_name() + " has no drop-down menu");
    ButtonMenu& m = b.ButtonMenus(item);
    if (!m.Visible() || !m.Enabled())
        throw UiError("cannot choose \"" + m.Text() + "\" of button " + std::to_string(button) + " of " +
                      display_name() + ": it is " + (!m.Visible() ? "hidden" : "disabled"));
    if (ButtonDropDown) ButtonDropDown(b);
    if (ButtonMenuClick) ButtonMenuClick(m);
}

// ---- Panel ----

Panel::Panel(StatusBar& bar, int index, std::string key, std::string text, int style)
    : bar_(&bar), index_(index), key_(std::move(key)), text_(std::move(text)), style_(style) {}

void Panel::notify() { bar_->changed(Prop::Items); }

void Panel::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    notify();
}
void Panel::SetStyle(int s) {
    if (s < sbrText || s > sbrDate)
        throw UiError(bar_->display_name() + " panel " + std::to_string(index_) + ": style " + std::to_string(s) +
                      " outside 0..6");
    style_ = s;
    notify();
}
void Panel::SetWidth(double twips) {
    if (twips < 0)
        throw UiError(bar_->display_name() + " panel " + std::to_string(index_) + ": width " + std::to_string(twips) +
                      " is negative");
    width_ = twips;
    notify();
}
void Panel::SetAlignment(int a) {
    if (a < vbLeftJustify || a > vbCenter)
        throw UiError(bar_->display_name() + " panel " + std::to_string(index_) + ": alignment " + std::to_string(a) +
                      " outside 0..2");
    alignment_ = a;
    notify();
}
void Panel::SetVisible(bool v) {
    visible_ = v;
    notify();
}
void Panel::SetToolTipText(std::string t) {
    tool_tip_ = std::move(t);
    notify();
}

std::string Panel::display_text() const {
    if (style_ == sbrDate) return date_text(now());
    if (style_ == sbrTime) return time_text(now()).substr(0, 5);
    return text_;
}

// ---- StatusBar ----

StatusBar::StatusBar(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {
    SetTabStop(false);
    set_geometry_twips(0, 0, 4800, 315);
}

Panel& StatusBar::Panels(int index) const {
    if (index < 1 || index > PanelCount())
        throw std::out_of_range(display_name() + ": panel " + std::to_string(index) + " outside 1.." +
                                std::to_string(PanelCount()));
    return const_cast<Panel&>(panels_[index - 1]);
}

Panel& StatusBar::Panels(std::string_view key) const {
    for (auto& p : panels_)
        if (p.Key() == key) return const_cast<Panel&>(p);
    throw std::out_of_range(display_name() + ": no panel with the key \"" + std::string(key) + "\"");
}

Panel& StatusBar::add_panel(std::string key, std::string text, int style) {
    if (style < sbrText || style > sbrDate)
        throw UiError(display_name() + ": panel style " + std::to_string(style) + " outside 0..6");
    panels_.emplace_back(*this, PanelCount() + 1, std::move(key), std::move(text), style);
    changed(Prop::Items);
    return panels_.back();
}

void StatusBar::SetAlign(int align) {
    check_align(*this, align);
    align_ = align;
    changed(Prop::Geometry);
    rearrange(*this);
}

void StatusBar::click_panel(int index) {
    Panel& p = Panels(index);
    detail::require_user_access(*this, "click a panel of");
    if (!p.Visible()) throw UiError("cannot click panel " + std::to_string(index) + " of " + display_name() + ": it is hidden");
    if (PanelClick) PanelClick(p);
}

void StatusBar::double_click_panel(int index) {
    click_panel(index);
    if (PanelDblClick) PanelDblClick(Panels(index));
}

}  // namespace platform
