#include "platform/ui/tab_control.h"

#include <stdexcept>

#include "platform/ui/form.h"
#include "platform/ui/ui_state.h"

namespace platform {

Form& TabPage::container_form() { return owner_.form(); }
Container* TabPage::outer() const { return &owner_.parent(); }
bool TabPage::shows_children() const { return owner_.shown() && owner_.Tab() == index_; }
bool TabPage::enables_children() const { return owner_.Enabled() && owner_.TabEnabled(index_); }
Container& TabPage::option_group() { return owner_.page(0); }
double TabPage::origin_twips_x() const { return owner_.parent().origin_twips_x() + owner_.left_twips(); }
double TabPage::origin_twips_y() const { return owner_.parent().origin_twips_y() + owner_.top_twips(); }

TabControl::TabControl(Container& parent, std::string name, int tabs) : TabControl(parent, std::move(name), -1, tabs) {}

TabControl::TabControl(Container& parent, std::string name, int index, int tabs)
    : Control(parent, std::move(name), index) {
    if (tabs < 1) throw UiError(display_name() + ": " + std::to_string(tabs) + " tabs, at least 1 is needed");
    SetTabs(tabs);
}

void TabControl::check(int tab) const {
    if (tab < 0 || tab >= Tabs())
        throw std::out_of_range(display_name() + ": tab " + std::to_string(tab) + " outside 0.." + std::to_string(Tabs() - 1));
}

void TabControl::SetTabs(int n) {
    if (n < 1) throw UiError(display_name() + ": " + std::to_string(n) + " tabs, at least 1 is needed");
    for (int i = n; i < Tabs(); ++i)
        if (!pages_[i].page->children().empty())
            throw UiError(display_name() + ": tab " + std::to_string(i) + " holds controls and cannot be removed");
    while (Tabs() > n) pages_.pop_back();
    while (Tabs() < n) {
        PageInfo p;
        p.page = std::make_unique<TabPage>(*this, Tabs());
        p.caption = "Tab " + std::to_string(Tabs());
        pages_.push_back(std::move(p));
    }
    if (tab_ >= n) tab_ = n - 1;
    changed(Prop::Items);
}

void TabControl::SetTab(int tab) {
    check(tab);
    if (tab == tab_) return;
    int previous = tab_;
    tab_ = tab;
    changed(Prop::Value);
    // The focus cannot stay on a page that is no longer shown.
    Control* a = form().ActiveControl();
    if (a && !a->usable()) detail_move_focus(form(), this->usable() ? this : nullptr);
    if (Click) Click(previous);
}

const std::string& TabControl::TabCaption(int tab) const {
    check(tab);
    return pages_[tab].caption;
}

void TabControl::SetTabCaption(int tab, std::string caption) {
    check(tab);
    pages_[tab].caption = std::move(caption);
    changed(Prop::Items);
}

bool TabControl::TabEnabled(int tab) const {
    check(tab);
    return pages_[tab].enabled;
}

void TabControl::SetTabEnabled(int tab, bool v) {
    check(tab);
    pages_[tab].enabled = v;
    changed(Prop::Items);
}

bool TabControl::TabVisible(int tab) const {
    check(tab);
    return pages_[tab].visible;
}

void TabControl::SetTabVisible(int tab, bool v) {
    check(tab);
    pages_[tab].visible = v;
    changed(Prop::Items);
}

TabPage& TabControl::page(int tab) {
    check(tab);
    return *pages_[tab].page;
}

void TabControl::select_tab(int tab) {
    detail::require_user_access(*this, "select a tab of");
    check(tab);
    if (!pages_[tab].visible || !pages_[tab].enabled)
        throw UiError("cannot select tab " + std::to_string(tab) + " of " + display_name() + ": it is " +
                      (!pages_[tab].visible ? "hidden" : "disabled"));
    focus();
    SetTab(tab);
}

}  // namespace platform
