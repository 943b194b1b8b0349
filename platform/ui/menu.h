#pragma once
// Menus: the items of a form's menu bar, their submenus, and popup menus (a menu shown with
// Form::PopupMenu, usually kept hidden in the menu bar). A menu whose caption is "-" is a
// separator. Clicking an item as a user fires the Click of every menu on the way to it (the
// menus opening), then its own; a shortcut fires only the item's Click.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/component.h"

namespace platform {

class Menu : public Component {
public:
    Menu(Form& form, std::string name, int index = -1);    // a menu of the menu bar
    Menu(Menu& parent, std::string name, int index = -1);  // an item of parent
    ~Menu() override;
    const char* kind() const override { return "Menu"; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    // "Ctrl+N", "Ctrl+Shift+F5", "F2", "Del"; empty for none. A text that names no key gives a
    // UiError.
    const std::string& Shortcut() const { return shortcut_; }
    void SetShortcut(std::string shortcut);
    void SetEnabled(bool enabled) override;
    void SetVisible(bool visible) override;

    Menu* parent_menu() const { return parent_; }  // null for a bar menu, or once its menu is gone
    const std::vector<Menu*>& items() const { return items_; }
    bool separator() const { return caption_ == "-"; }
    // Visible and enabled, and so is every menu above it.
    bool reachable() const;
    // The key code and shift mask of the shortcut; key 0 when none.
    int shortcut_key() const { return shortcut_key_; }
    int shortcut_shift() const { return shortcut_shift_; }

    std::function<void()> Click;

    // User input: opens the menus on the way and chooses this item.
    void click();

private:
    template <class T>
    friend class ControlArray;
    void copy_design(const Menu& from) {
        caption_ = from.caption_;
        enabled_ = from.enabled_;
        visible_ = from.visible_;
    }
    Menu* parent_ = nullptr;
    bool orphan_ = false;  // its menu was freed first: no longer reachable
    std::vector<Menu*> items_;
    std::string caption_;
    std::string shortcut_;
    int shortcut_key_ = 0;
    int shortcut_shift_ = 0;
    bool checked_ = false;
};

// Parses a shortcut text into a key code and a shift mask; false when it names no key.
bool parse_shortcut(const std::string& text, int& key_code, int& shift);

}  // namespace platform
