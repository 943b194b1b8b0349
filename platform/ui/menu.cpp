#include "platform/ui/menu.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/form.h"
#include "platform/ui/ui_state.h"

namespace platform {

Menu::Menu(Form& form, std::string name, int index) : Component(&form, std::move(name), index) {
    form.menus_.push_back(this);
}

Menu::Menu(Menu& parent, std::string name, int index)
    : Component(&parent.form(), std::move(name), index), parent_(&parent) {
    parent.items_.push_back(this);
}

Menu::~Menu() {
    // Items that outlive this menu (their owner frees them later) must not reach back into it.
    for (Menu* item : items_) {
        item->parent_ = nullptr;
        item->orphan_ = true;
    }
    auto& v = parent_ ? parent_->items_ : form().menus_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void Menu::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    changed(Prop::Caption);
}

void Menu::SetChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    changed(Prop::Checked);
}

void Menu::SetShortcut(std::string shortcut) {
    int key = 0, shift = 0;
    if (!shortcut.empty() && !parse_shortcut(shortcut, key, shift))
        throw UiError(display_name() + ": shortcut \"" + shortcut + "\" names no key");
    shortcut_ = std::move(shortcut);
    shortcut_key_ = key;
    shortcut_shift_ = shift;
    changed(Prop::Shortcut);
}

void Menu::SetEnabled(bool enabled) { Component::SetEnabled(enabled); }
void Menu::SetVisible(bool visible) { Component::SetVisible(visible); }

bool Menu::reachable() const {
    for (const Menu* m = this; m; m = m->parent_)
        if (m->orphan_ || !m->Visible() || !m->Enabled()) return false;
    return true;
}

void Menu::click() {
    detail::require_user_access(form(), "use the menus of");
    for (const Menu* m = this; m; m = m->parent_)
        if (m->orphan_) throw UiError("cannot click the menu " + display_name() + ": its menu is gone");
    for (const Menu* m = this; m; m = m->parent_)
        if (!m->Visible() || !m->Enabled())
            throw UiError("cannot click the menu " + display_name() + ": " +
                          (m == this ? std::string("it is ") : m->display_name() + " is ") +
                          (!m->Visible() ? "hidden" : "disabled"));
    if (separator()) throw UiError("cannot click the menu " + display_name() + ": it is a separator");
    std::vector<Menu*> path;
    for (Menu* m = this; m; m = m->parent_) path.push_back(m);
    // The menus on the way open first: their Click comes before the item's.
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        if ((*it)->Click) (*it)->Click();
}

bool parse_shortcut(const std::string& text, int& key_code, int& shift) {
    key_code = 0;
    shift = 0;
    std::string part;
    std::vector<std::string> parts;
    for (char c : text) {
        if (c == '+' && !part.empty()) {
            parts.push_back(part);
            part.clear();
        } else {
            part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    if (part.empty()) return false;
    parts.push_back(part);
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        if (parts[i] == "ctrl") shift |= vbCtrlMask;
        else if (parts[i] == "shift") shift |= vbShiftMask;
        else if (parts[i] == "alt") shift |= vbAltMask;
        else return false;
    }
    const std::string& k = parts.back();
    if (k.size() == 1 && k[0] >= 'a' && k[0] <= 'z') key_code = vbKeyA + (k[0] - 'a');
    else if (k.size() == 1 && k[0] >= '0' && k[0] <= '9') key_code = vbKey0 + (k[0] - '0');
    else if (k == "del" || k == "delete") key_code = vbKeyDelete;
    else if (k == "ins" || k == "insert") key_code = vbKeyInsert;
    else if (k.size() >= 2 && k[0] == 'f') {
        int n = 0;
        for (std::size_t i = 1; i < k.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(k[i]))) return false;
            n = n * 10 + (k[i] - '0');
        }
        if (n < 1 || n > 12) return false;
        key_code = vbKeyF1 + n - 1;
    }
    return key_code != 0;
}

}  // namespace platform
