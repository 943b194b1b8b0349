#include "platform/ui/controls.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/services.h"
#include "platform/ui/ui_state.h"

namespace platform {

namespace detail {

std::size_t EditState::length() const { return char_count(text); }

std::string EditState::selected() const {
    std::size_t a = byte_offset(text, sel_start);
    std::size_t b = byte_offset(text, sel_start + sel_length);
    return text.substr(a, b - a);
}

void EditState::set(std::string t) {
    text = std::move(t);
    sel_start = 0;
    sel_length = 0;
    can_undo = false;
    typing_run = false;
}

void EditState::before_user_edit(bool typing) {
    if (!(typing && typing_run)) {
        undo_text = text;
        undo_start = sel_start;
        undo_length = sel_length;
        can_undo = true;
    }
    typing_run = typing;
}

bool EditState::undo() {
    typing_run = false;
    if (!can_undo) return false;
    std::swap(text, undo_text);
    std::swap(sel_start, undo_start);
    std::swap(sel_length, undo_length);
    return text != undo_text;
}

bool EditState::replace_selection(std::string_view s) {
    std::size_t a = byte_offset(text, sel_start);
    std::size_t b = byte_offset(text, sel_start + sel_length);
    std::string before = text;
    text.replace(a, b - a, s);
    sel_start += char_count(s);
    sel_length = 0;
    return text != before;
}

bool EditState::backspace() {
    if (sel_length == 0) {
        if (sel_start == 0) return false;
        --sel_start;
        sel_length = 1;
    }
    return replace_selection("");
}

std::size_t EditState::anchor() const {
    if (shift_selection && sel_start == shift_start && sel_length == shift_length) return shift_anchor;
    return sel_start;
}

std::size_t EditState::caret() const {
    const std::size_t a = anchor();
    return a == sel_start ? sel_start + sel_length : sel_start;
}

void EditState::extend_selection_to(std::size_t to) {
    const std::size_t a = anchor();
    to = std::min(to, length());
    sel_start = std::min(a, to);
    sel_length = std::max(a, to) - sel_start;
    shift_anchor = a;
    shift_start = sel_start;
    shift_length = sel_length;
    shift_selection = true;
}

bool EditState::delete_forward() {
    if (sel_length == 0) {
        if (sel_start >= length()) return false;
        sel_length = 1;
    }
    return replace_selection("");
}

int ItemList::add(std::string text, int index) {
    int at = index;
    if (index < 0) {
        at = static_cast<int>(texts.size());
        if (sorted) {
            // Classic sorted lists compare without regard to case.
            auto lower = [](std::string s) {
                for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                return s;
            };
            std::string key = lower(text);
            at = 0;
            while (at < static_cast<int>(texts.size()) && lower(texts[at]) <= key) ++at;
        }
    }
    texts.insert(texts.begin() + at, std::move(text));
    data.insert(data.begin() + at, 0);
    return at;
}

}  // namespace detail

namespace {

// The letters of the editing keys.
constexpr int kKeyC = vbKeyA + 'C' - 'A';
constexpr int kKeyV = vbKeyA + 'V' - 'A';
constexpr int kKeyX = vbKeyA + 'X' - 'A';
constexpr int kKeyZ = vbKeyA + 'Z' - 'A';

// The characters of a pasted text as typed ones: a line break is one Enter, a single-line field
// takes the first line only.
std::vector<int> pasted_keys(const std::string& text, bool multi_line) {
    std::vector<int> keys;
    std::size_t pos = 0;
    bool after_cr = false;
    while (pos < text.size()) {
        char32_t c = detail::next_code_point(text, pos);
        if (c == U'\r' || c == U'\n') {
            if (!multi_line) break;
            if (!(c == U'\n' && after_cr)) keys.push_back(vbKeyReturn);
            after_cr = c == U'\r';
            continue;
        }
        after_cr = false;
        keys.push_back(static_cast<int>(c));
    }
    return keys;
}

void check_alignment(const Control& c, int a) {
    if (a < vbLeftJustify || a > vbCenter)
        throw UiError(c.display_name() + ": alignment " + std::to_string(a) + " outside 0..2");
}

}  // namespace

// ---- Label ----

Label::Label(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {
    SetTabStop(false);
}

void Label::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    changed(Prop::Caption);
}

void Label::SetAlignment(int a) {
    check_alignment(*this, a);
    alignment_ = a;
    changed(Prop::Caption);
}

void Label::copy_design(const Control& from) {
    Control::copy_design(from);
    auto& l = static_cast<const Label&>(from);
    caption_ = l.caption_;
    alignment_ = l.alignment_;
}

// ---- TextBox ----

TextBox::TextBox(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {
    SetBackColor(vbWindowBackground);
}

void TextBox::after_edit(bool text_changed) {
    changed(Prop::Text);
    if (text_changed && Change) Change();
}

void TextBox::SetText(std::string text) {
    if (max_length_ > 0 && detail::char_count(text) > static_cast<std::size_t>(max_length_))
        text.resize(detail::byte_offset(text, static_cast<std::size_t>(max_length_)));
    bool differs = text != edit_.text;
    edit_.set(std::move(text));
    after_edit(differs);
}

void TextBox::SetSelStart(int start) {
    if (start < 0) throw UiError(display_name() + ": SelStart " + std::to_string(start) + " is negative");
    edit_.sel_start = std::min<std::size_t>(static_cast<std::size_t>(start), edit_.length());
    edit_.sel_length = 0;
    edit_.end_typing_run();
    changed(Prop::Text);
}

void TextBox::SetSelLength(int length) {
    if (length < 0) throw UiError(display_name() + ": SelLength " + std::to_string(length) + " is negative");
    edit_.sel_length = std::min<std::size_t>(static_cast<std::size_t>(length), edit_.length() - edit_.sel_start);
    edit_.end_typing_run();
    changed(Prop::Text);
}

void TextBox::SetSelText(std::string_view text) {
    edit_.can_undo = false;
    edit_.end_typing_run();
    after_edit(edit_.replace_selection(text));
}

bool TextBox::editing_key(int key_code) {
    switch (key_code) {
        case vbKeyA:
            edit_.end_typing_run();
            edit_.sel_start = 0;
            edit_.sel_length = edit_.length();
            changed(Prop::Text);
            return true;
        case kKeyC:
            if (edit_.sel_length > 0) Clipboard::SetText(edit_.selected());
            return true;
        case kKeyX:
            if (edit_.sel_length == 0) return true;
            Clipboard::SetText(edit_.selected());
            if (locked_) return true;
            edit_.before_user_edit(false);
            after_edit(edit_.replace_selection(""));
            return true;
        case kKeyV: {
            if (locked_) return true;
            const std::optional<std::string> text = Clipboard::GetText();
            if (!text) return true;
            // The whole paste is one step of undo.
            edit_.before_user_edit(false);
            edit_.typing_run = true;
            for (int k : pasted_keys(*text, multi_line_)) {
                fire_key_press(k);
                if (k != 0) key_char(k);
            }
            edit_.end_typing_run();
            return true;
        }
        case kKeyZ:
            if (!locked_) after_edit(edit_.undo());
            return true;
        default:
            return false;
    }
}

void TextBox::SetMaxLength(int n) {
    if (n < 0) throw UiError(display_name() + ": MaxLength " + std::to_string(n) + " is negative");
    max_length_ = n;
}

void TextBox::SetLocked(bool v) {
    locked_ = v;
    changed(Prop::Other);
}

void TextBox::SetAlignment(int a) {
    check_alignment(*this, a);
    alignment_ = a;
    changed(Prop::Other);
}

void TextBox::key_char(int ascii) {
    if (locked_) return;
    if (ascii == vbKeyBack) {
        edit_.before_user_edit(true);
        after_edit(edit_.backspace());
        return;
    }
    std::string insert;
    if (ascii == vbKeyReturn) {
        if (!multi_line_) return;
        insert = "\r\n";
    } else if (ascii < 32 || ascii == 127) {
        return;
    } else {
        insert = detail::utf8(static_cast<char32_t>(ascii));
    }
    if (max_length_ > 0 && edit_.length() - edit_.sel_length + detail::char_count(insert) >
                               static_cast<std::size_t>(max_length_))
        return;
    edit_.before_user_edit(true);
    after_edit(edit_.replace_selection(insert));
}

void TextBox::key_default(int key_code, int shift) {
    if (key_code != vbKeyDelete) edit_.end_typing_run();
    const bool moves = key_code == vbKeyLeft || key_code == vbKeyRight || key_code == vbKeyHome || key_code == vbKeyEnd;
    if (moves && (shift & vbShiftMask) && !(shift & (vbCtrlMask | vbAltMask))) {
        const std::size_t caret = edit_.caret();
        edit_.extend_selection_to(key_code == vbKeyLeft    ? (caret > 0 ? caret - 1 : 0)
                                  : key_code == vbKeyRight ? caret + 1
                                  : key_code == vbKeyHome  ? 0
                                                           : edit_.length());
        changed(Prop::Text);
        return;
    }
    switch (key_code) {
        case vbKeyDelete:
            if (locked_) break;
            edit_.before_user_edit(true);
            after_edit(edit_.delete_forward());
            break;
        case vbKeyLeft:
            if (edit_.sel_length == 0 && edit_.sel_start > 0) --edit_.sel_start;
            edit_.sel_length = 0;
            changed(Prop::Text);
            break;
        case vbKeyRight:
            edit_.sel_start = std::min(edit_.sel_start + (edit_.sel_length ? edit_.sel_length : 1), edit_.length());
            edit_.sel_length = 0;
            changed(Prop::Text);
            break;
        case vbKeyHome:
            edit_.sel_start = 0;
            edit_.sel_length = 0;
            changed(Prop::Text);
            break;
        case vbKeyEnd:
            edit_.sel_start = edit_.length();
            edit_.sel_length = 0;
            changed(Prop::Text);
            break;
        default:
            break;
    }
}

void TextBox::copy_design(const Control& from) {
    Control::copy_design(from);
    auto& t = static_cast<const TextBox&>(from);
    edit_.set(t.edit_.text);
    max_length_ = t.max_length_;
    locked_ = t.locked_;
    multi_line_ = t.multi_line_;
    alignment_ = t.alignment_;
}

// ---- CommandButton ----

CommandButton::CommandButton(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index) {}

void CommandButton::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    changed(Prop::Caption);
}

void CommandButton::SetValue(bool v) {
    if (v && Click) Click();
}

void CommandButton::SetCancel(bool v) {
    if (v)
        for (Component* c : form().Controls())
            if (auto* b = dynamic_cast<CommandButton*>(c); b && b != this) b->cancel_ = false;
    cancel_ = v;
}

void CommandButton::key_char(int ascii) {
    // Space and Enter press the button that has the focus.
    if ((ascii == vbKeySpace || ascii == vbKeyReturn) && Click) Click();
}

void CommandButton::copy_design(const Control& from) {
    Control::copy_design(from);
    caption_ = static_cast<const CommandButton&>(from).caption_;
}

// ---- CheckBox ----

CheckBox::CheckBox(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {}

void CheckBox::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    changed(Prop::Caption);
}

void CheckBox::set_value(int v) {
    value_ = v;
    changed(Prop::Value);
}

void CheckBox::SetValue(int v) {
    if (v < vbUnchecked || v > vbGrayed)
        throw UiError(display_name() + ": value " + std::to_string(v) + " outside 0..2");
    if (v == value_) return;
    set_value(v);
    if (Click) Click();
}

bool CheckBox::user_clicked(float, float) {
    set_value(value_ == vbChecked ? vbUnchecked : vbChecked);
    return true;
}

void CheckBox::key_char(int ascii) {
    if (ascii != vbKeySpace) return;
    user_clicked(0, 0);
    if (Click) Click();
}

void CheckBox::copy_design(const Control& from) {
    Control::copy_design(from);
    auto& c = static_cast<const CheckBox&>(from);
    caption_ = c.caption_;
    value_ = c.value_;
}

// ---- OptionButton ----

OptionButton::OptionButton(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index) {}

void OptionButton::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    changed(Prop::Caption);
}

std::vector<OptionButton*> OptionButton::group() const {
    std::vector<OptionButton*> g;
    Container* key = &parent().option_group();
    for (Component* c : form().Controls())
        if (auto* o = dynamic_cast<OptionButton*>(c); o && &o->parent().option_group() == key) g.push_back(o);
    return g;
}

void OptionButton::choose() {
    for (OptionButton* o : group())
        if (o != this && o->value_) {
            o->value_ = false;
            o->changed(Prop::Value);
        }
    if (!value_) {
        value_ = true;
        changed(Prop::Value);
    }
}

void OptionButton::SetValue(bool v) {
    if (!v) {
        if (value_) {
            value_ = false;
            changed(Prop::Value);
        }
        return;
    }
    choose();
    if (Click) Click();
}

bool OptionButton::user_clicked(float, float) {
    choose();
    return true;
}

void OptionButton::copy_design(const Control& from) {
    Control::copy_design(from);
    caption_ = static_cast<const OptionButton&>(from).caption_;
}

// ---- Frame ----

Frame::Frame(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {
    SetTabStop(false);
}

void Frame::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    changed(Prop::Caption);
}

void Frame::copy_design(const Control& from) {
    Control::copy_design(from);
    caption_ = static_cast<const Frame&>(from).caption_;
}

// ---- ImageBox ----

ImageBox::ImageBox(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {
    SetTabStop(false);
}

void ImageBox::SetPicture(Image picture) {
    picture_ = std::move(picture);
    changed(Prop::Picture);
}

void ImageBox::SetStretch(bool v) {
    stretch_ = v;
    changed(Prop::Picture);
}

// ---- ListControl ----

ListControl::ListControl(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {
    SetBackColor(vbWindowBackground);
}

void ListControl::check(int index, const char* what) const {
    if (index < 0 || index >= ListCount())
        throw std::out_of_range(display_name() + ": " + what + " " + std::to_string(index) + " outside 0.." +
                                std::to_string(ListCount() - 1));
}

void ListControl::AddItem(std::string text, int index) {
    if (index < -1 || index > ListCount())
        throw std::out_of_range(display_name() + ": AddItem index " + std::to_string(index) + " outside 0.." +
                                std::to_string(ListCount()));
    new_index_ = items_.add(std::move(text), index);
    if (list_index_ >= new_index_) ++list_index_;
    changed(Prop::Items);
}

void ListControl::AddItems(std::vector<std::string> texts) {
    if (texts.empty()) return;
    for (std::string& t : texts) {
        new_index_ = items_.add(std::move(t), -1);
        if (list_index_ >= new_index_) ++list_index_;
    }
    changed(Prop::Items);
}

void ListControl::RemoveItem(int index) {
    check(index, "RemoveItem index");
    items_.texts.erase(items_.texts.begin() + index);
    items_.data.erase(items_.data.begin() + index);
    if (list_index_ == index) {
        list_index_ = -1;
        chosen_removed();
    } else if (list_index_ > index) {
        --list_index_;
    }
    changed(Prop::Items);
}

void ListControl::Clear() {
    items_.texts.clear();
    items_.data.clear();
    list_index_ = -1;
    new_index_ = -1;
    cleared();
    changed(Prop::Items);
}

const std::string& ListControl::List(int index) const {
    check(index, "item");
    return items_.texts[index];
}

void ListControl::SetList(int index, std::string text) {
    check(index, "item");
    items_.texts[index] = std::move(text);
    if (index == list_index_) chosen_renamed();
    changed(Prop::Items);
}

long ListControl::ItemData(int index) const {
    check(index, "item");
    return items_.data[index];
}

void ListControl::SetItemData(int index, long value) {
    check(index, "item");
    items_.data[index] = value;
}

// ---- ComboBox ----

ComboBox::ComboBox(Container& parent, std::string name, int index) : ListControl(parent, std::move(name), index) {}

void ComboBox::chosen_removed() {
    if (style_ == vbComboDropdownList) edit_.set("");
}

void ComboBox::cleared() { edit_.set(""); }

void ComboBox::chosen_renamed() { edit_.set(items_.texts[list_index_]); }

void ComboBox::SetStyle(int style) {
    if (style < vbComboDropdown || style > vbComboDropdownList)
        throw UiError(display_name() + ": style " + std::to_string(style) + " outside 0..2");
    style_ = style;
    changed(Prop::Other);
}

void ComboBox::select(int index, bool click) {
    list_index_ = index;
    edit_.set(index >= 0 ? items_.texts[index] : std::string());
    changed(Prop::Value);
    if (click && Click) Click();
}

void ComboBox::SetListIndex(int index) {
    if (index != -1) check(index, "ListIndex");
    if (index == list_index_) return;
    select(index, true);
}

void ComboBox::SetText(std::string text) {
    auto it = std::find(items_.texts.begin(), items_.texts.end(), text);
    int match = it == items_.texts.end() ? -1 : static_cast<int>(it - items_.texts.begin());
    if (style_ == vbComboDropdownList) {
        if (match < 0)
            throw UiError(display_name() + ": \"" + text + "\" is not an item of the list, and the text of a " +
                          "drop-down list can only be one");
        SetListIndex(match);
        return;
    }
    bool differs = text != edit_.text;
    list_index_ = match;
    edit_.set(std::move(text));
    changed(Prop::Text);
    if (differs && Change) Change();
}

void ComboBox::SetSelStart(int start) {
    if (start < 0) throw UiError(display_name() + ": SelStart " + std::to_string(start) + " is negative");
    edit_.sel_start = std::min<std::size_t>(static_cast<std::size_t>(start), edit_.length());
    edit_.sel_length = 0;
    edit_.end_typing_run();
    changed(Prop::Text);
}

void ComboBox::SetSelLength(int length) {
    if (length < 0) throw UiError(display_name() + ": SelLength " + std::to_string(length) + " is negative");
    edit_.sel_length = std::min<std::size_t>(static_cast<std::size_t>(length), edit_.length() - edit_.sel_start);
    edit_.end_typing_run();
    changed(Prop::Text);
}

bool ComboBox::editing_key(int key_code) {
    if (style_ == vbComboDropdownList) return false;
    auto edited = [this](bool text_changed) {
        changed(Prop::Text);
        if (!text_changed) return;
        auto it = std::find(items_.texts.begin(), items_.texts.end(), edit_.text);
        list_index_ = it == items_.texts.end() ? -1 : static_cast<int>(it - items_.texts.begin());
        if (Change) Change();
    };
    switch (key_code) {
        case vbKeyA:
            edit_.end_typing_run();
            edit_.sel_start = 0;
            edit_.sel_length = edit_.length();
            changed(Prop::Text);
            return true;
        case kKeyC:
            if (edit_.sel_length > 0) Clipboard::SetText(edit_.selected());
            return true;
        case kKeyX:
            if (edit_.sel_length == 0) return true;
            Clipboard::SetText(edit_.selected());
            edit_.before_user_edit(false);
            edited(edit_.replace_selection(""));
            return true;
        case kKeyV: {
            const std::optional<std::string> text = Clipboard::GetText();
            if (!text) return true;
            edit_.before_user_edit(false);
            edit_.typing_run = true;
            for (int k : pasted_keys(*text, false)) {
                fire_key_press(k);
                if (k != 0) key_char(k);
            }
            edit_.end_typing_run();
            return true;
        }
        case kKeyZ:
            edited(edit_.undo());
            return true;
        default:
            return false;
    }
}

void ComboBox::choose(int index) {
    detail::require_user_access(*this, "choose an item of");
    check(index, "item");
    focus();
    select(index, true);
}

void ComboBox::choose(std::string_view text) {
    auto it = std::find(items_.texts.begin(), items_.texts.end(), text);
    if (it == items_.texts.end())
        throw UiError("cannot choose \"" + std::string(text) + "\" in " + display_name() + ": no such item");
    choose(static_cast<int>(it - items_.texts.begin()));
}

void ComboBox::drop_down() {
    detail::require_user_access(*this, "drop down");
    focus();
    if (DropDown) DropDown();
}

void ComboBox::key_char(int ascii) {
    if (style_ == vbComboDropdownList) {
        // A letter picks the next item that begins with it.
        if (ascii < 32 || items_.texts.empty()) return;
        auto low = [](int c) { return c < 128 ? std::tolower(c) : c; };
        int n = ListCount();
        for (int k = 1; k <= n; ++k) {
            int i = (list_index_ + k) % n;
            if (!items_.texts[i].empty() && low(static_cast<unsigned char>(items_.texts[i][0])) == low(ascii)) {
                select(i, true);
                return;
            }
        }
        return;
    }
    bool text_changed = false;
    if (ascii == vbKeyBack) {
        edit_.before_user_edit(true);
        text_changed = edit_.backspace();
    } else if (ascii >= 32 && ascii != 127) {
        edit_.before_user_edit(true);
        text_changed = edit_.replace_selection(detail::utf8(static_cast<char32_t>(ascii)));
    } else {
        return;
    }
    changed(Prop::Text);
    if (text_changed) {
        list_index_ = -1;
        if (Change) Change();
    }
}

void ComboBox::key_default(int key_code, int /*shift*/) {
    if (items_.texts.empty()) return;
    if (key_code == vbKeyDown && list_index_ + 1 < ListCount()) select(list_index_ + 1, true);
    if (key_code == vbKeyUp && list_index_ > 0) select(list_index_ - 1, true);
}

void ComboBox::copy_design(const Control& from) {
    Control::copy_design(from);
    auto& c = static_cast<const ComboBox&>(from);
    style_ = c.style_;
    items_ = c.items_;
    new_index_ = c.new_index_;
    edit_.set(c.edit_.text);
    list_index_ = c.list_index_;
}

// ---- ListBox ----

ListBox::ListBox(Container& parent, std::string name, int index) : ListControl(parent, std::move(name), index) {}

void ListBox::SetListIndex(int index) {
    if (index != -1) check(index, "ListIndex");
    if (index == list_index_) return;
    list_index_ = index;
    changed(Prop::Value);
    if (Click) Click();
}

std::string ListBox::Text() const { return list_index_ >= 0 ? items_.texts[list_index_] : std::string(); }

void ListBox::choose(int index) {
    detail::require_user_access(*this, "choose an item of");
    check(index, "item");
    focus();
    list_index_ = index;
    changed(Prop::Value);
    if (Click) Click();
}

void ListBox::double_click_item(int index) {
    choose(index);
    if (DblClick) DblClick();
}

void ListBox::key_default(int key_code, int /*shift*/) {
    if (key_code == vbKeyDown && list_index_ + 1 < ListCount()) SetListIndex(list_index_ + 1);
    if (key_code == vbKeyUp && list_index_ > 0) SetListIndex(list_index_ - 1);
}

// ---- ScrollBar ----

ScrollBar::ScrollBar(Container& parent, std::string name, int index, bool vertical)
    : Control(parent, std::move(name), index), vertical_(vertical) {}

int ScrollBar::clamp(long long v) const {
    long long lo = std::min(min_, max_), hi = std::max(min_, max_);
    return static_cast<int>(std::clamp(v, lo, hi));
}

void ScrollBar::set_value(int v) {
    if (v == value_) return;
    value_ = v;
    changed(Prop::Value);
    if (Change) Change();
}

void ScrollBar::SetValue(int v) {
    if (clamp(v) != v)
        throw UiError(display_name() + ": value " + std::to_string(v) + " outside " + std::to_string(min_) + ".." +
                      std::to_string(max_));
    set_value(v);
}

void ScrollBar::SetMin(int v) {
    min_ = v;
    changed(Prop::Value);
    set_value(clamp(value_));
}

void ScrollBar::SetMax(int v) {
    max_ = v;
    changed(Prop::Value);
    set_value(clamp(value_));
}

void ScrollBar::SetSmallChange(int v) {
    if (v < 1) throw UiError(display_name() + ": SmallChange " + std::to_string(v) + " is below 1");
    small_ = v;
}

void ScrollBar::SetLargeChange(int v) {
    if (v < 1) throw UiError(display_name() + ": LargeChange " + std::to_string(v) + " is below 1");
    large_ = v;
}

void ScrollBar::scroll_lines(int lines) {
    detail::require_user_access(*this, "scroll");
    int dir = max_ >= min_ ? 1 : -1;
    set_value(clamp(static_cast<long long>(value_) + static_cast<long long>(lines) * small_ * dir));
}

void ScrollBar::scroll_pages(int pages) {
    detail::require_user_access(*this, "scroll");
    int dir = max_ >= min_ ? 1 : -1;
    set_value(clamp(static_cast<long long>(value_) + static_cast<long long>(pages) * large_ * dir));
}

void ScrollBar::drag_to(int value) {
    detail::require_user_access(*this, "drag the thumb of");
    int v = clamp(value);
    if (v != value_) {
        value_ = v;
        changed(Prop::Value);
        if (Scroll) Scroll();
        if (Change) Change();
    }
}

void ScrollBar::key_default(int key_code, int /*shift*/) {
    int dir = max_ >= min_ ? 1 : -1;
    switch (key_code) {
        case vbKeyRight: case vbKeyDown: set_value(clamp(static_cast<long long>(value_) + small_ * dir)); break;
        case vbKeyLeft: case vbKeyUp: set_value(clamp(static_cast<long long>(value_) - small_ * dir)); break;
        case vbKeyPageDown: set_value(clamp(static_cast<long long>(value_) + large_ * dir)); break;
        case vbKeyPageUp: set_value(clamp(static_cast<long long>(value_) - large_ * dir)); break;
        case vbKeyHome: set_value(min_); break;
        case vbKeyEnd: set_value(max_); break;
        default: break;
    }
}

void ScrollBar::copy_design(const Control& from) {
    Control::copy_design(from);
    auto& s = static_cast<const ScrollBar&>(from);
    min_ = s.min_;
    max_ = s.max_;
    value_ = s.value_;
    small_ = s.small_;
    large_ = s.large_;
}

}  // namespace platform
