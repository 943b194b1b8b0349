#pragma once
// The tabbed dialog control: Tabs pages, one shown at a time (Tab). Controls sit on a page:
//
//     TabControl SSTab1{*this, "SSTab1", 7};
//     Grid GridTraCon{SSTab1.page(1), "GridTraCon"};
//
// Only the shown page's controls can be seen and used. Changing Tab, from code or by the user,
// fires Click with the tab shown before. The option buttons of all pages are one group, as they
// sit in one control.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/component.h"

namespace platform {

class TabControl;

class TabPage final : public Container {
public:
    TabPage(TabControl& owner, int index) : owner_(owner), index_(index) {}
    TabControl& owner() const { return owner_; }
    int index() const { return index_; }

    Form& container_form() override;
    Container* outer() const override;
    bool shows_children() const override;
    bool enables_children() const override;
    Container& option_group() override;
    double origin_twips_x() const override;
    double origin_twips_y() const override;

private:
    TabControl& owner_;
    int index_;
};

class TabControl : public Control {
public:
    TabControl(Container& parent, std::string name, int tabs = 3);
    TabControl(Container& parent, std::string name, int index, int tabs);
    const char* kind() const override { return "SSTab"; }

    int Tabs() const { return static_cast<int>(pages_.size()); }
    void SetTabs(int n);  // at least 1; a page that holds controls cannot go
    int Tab() const { return tab_; }
    void SetTab(int tab);  // Click(PreviousTab) when it changes
    const std::string& TabCaption(int tab) const;
    void SetTabCaption(int tab, std::string caption);
    bool TabEnabled(int tab) const;
    void SetTabEnabled(int tab, bool v);
    bool TabVisible(int tab) const;
    void SetTabVisible(int tab, bool v);

    TabPage& page(int tab);

    std::function<void(int PreviousTab)> Click;

    bool takes_focus() const override { return true; }

    // User input: the user clicks a tab (it must be visible and enabled).
    void select_tab(int tab);

private:
    struct PageInfo {
        std::unique_ptr<TabPage> page;
        std::string caption;
        bool enabled = true;
        bool visible = true;
    };
    void check(int tab) const;
    bool user_clicked(float, float) override { return false; }
    std::vector<PageInfo> pages_;
    int tab_ = 0;
};

}  // namespace platform
