#pragma once
// The plain controls: label, text box, command button, check box, option button, frame, image,
// combo box, list box and scroll bars.
//
// Setting a value from code fires what the user's action would: a text box's text fires Change
// (when it differs), a check box's value fires Click (when it differs), an option button set
// true fires Click (always, as the classic one did) and clears the other options of its group
// (the option buttons of the same container; a tab control's pages are one container), a list's
// ListIndex fires Click (when it differs), a scroll bar's value fires Change (when it differs).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.h"
#include "platform/ui/component.h"

namespace platform {

namespace detail {

// The text of a text box or of the edit part of a combo box, with its caret and selection, in
// characters.
struct EditState {
    std::string text;
    std::size_t sel_start = 0;
    std::size_t sel_length = 0;
    std::size_t length() const;
    std::string selected() const;
    void set(std::string t);
    // Each returns true when the text changed.
    bool replace_selection(std::string_view s);
    bool backspace();
    bool delete_forward();
    // Shift with Left, Right, Home or End: the selection runs from its anchor (where the caret
    // was when it began) to the caret moved to `to`. A selection made otherwise (code, the mouse,
    // Ctrl+A) has its caret at its end.
    void extend_selection_to(std::size_t to);
    std::size_t caret() const;
    std::size_t anchor() const;
    std::size_t shift_anchor = 0, shift_start = 0, shift_length = 0;
    bool shift_selection = false;

    // Undo, one step as the desktop's edit fields keep it: the text and selection before the
    // user's last edit (a run of typing is one edit; a cut or a paste is one of its own). Ctrl+Z
    // goes back to it and a second Ctrl+Z forward again; text set by code leaves nothing to undo.
    void before_user_edit(bool typing);
    void end_typing_run() { typing_run = false; }
    bool undo();  // true when the text changed
    std::string undo_text;
    std::size_t undo_start = 0, undo_length = 0;
    bool can_undo = false;
    bool typing_run = false;
};

// The items of a list or combo box, each with its number (ItemData).
struct ItemList {
    std::vector<std::string> texts;
    std::vector<long> data;
    bool sorted = false;
    int add(std::string text, int index);  // the position it took
};

}  // namespace detail

class Label : public Control {
public:
    Label(Container& parent, std::string name, int index = -1);
    const char* kind() const override { return "Label"; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    int Alignment() const { return alignment_; }
    void SetAlignment(int a);

private:
    void copy_design(const Control& from) override;
    std::string caption_;
    int alignment_ = vbLeftJustify;
};

class TextBox : public Control {
public:
    TextBox(Container& parent, std::string name, int index = -1);
    const char* kind() const override { return "TextBox"; }

    const std::string& Text() const { return edit_.text; }
    void SetText(std::string text);  // caret to the start; Change when the text differs
    int SelStart() const { return static_cast<int>(edit_.sel_start); }
    int SelLength() const { return static_cast<int>(edit_.sel_length); }
    std::string SelText() const { return edit_.selected(); }
    void SetSelStart(int start);    // past the end: the end; negative: UiError
    void SetSelLength(int length);  // past the end: to the end; negative: UiError
    void SetSelText(std::string_view text);  // replaces the selection; Change
    int MaxLength() const { return max_length_; }
    void SetMaxLength(int n);  // 0: no limit
    bool Locked() const { return locked_; }
    void SetLocked(bool v);
    bool MultiLine() const { return multi_line_; }
    void SetMultiLine(bool v) { multi_line_ = v; }
    int Alignment() const { return alignment_; }
    void SetAlignment(int a);

    std::function<void()> Change;

    bool takes_focus() const override { return true; }

    // The desktop's editing keys with Ctrl (the key codes of X cut, C copy, V paste, A select
    // all, Z undo) on the text, through the system's clipboard: true when the key is one of
    // them. A pasted text comes as typed, each character through KeyPress (so the box's own
    // filter holds for it); a single-line box takes its first line. A locked box only copies
    // and selects. The form's key route asks it only for a key no enabled menu item takes.
    bool editing_key(int key_code);

private:
    void key_char(int ascii) override;
    void key_default(int key_code, int shift) override;
    void copy_design(const Control& from) override;
    void after_edit(bool text_changed);
    detail::EditState edit_;
    int max_length_ = 0;
    bool locked_ = false;
    bool multi_line_ = false;
    int alignment_ = vbLeftJustify;
};

class CommandButton : public Control {
public:
    CommandButton(Container& parent, std::string name, int index = -1);
    const char* kind() const override { return "CommandButton"; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    // Value = true presses the button from code: Click fires.
    void SetValue(bool v);
    // The form's cancel button: Escape clicks it, wherever the focus is. One a form: setting it
    // clears it on the form's other buttons.
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v);
    bool takes_focus() const override { return true; }

private:
    void key_char(int ascii) override;
    void copy_design(const Control& from) override;
    std::string caption_;
    bool cancel_ = false;
};

class CheckBox : public Control {
public:
    CheckBox(Container& parent, std::string name, int index = -1);
    const char* kind() const override { return "CheckBox"; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    int Value() const { return value_; }
    void SetValue(int v);  // vbUnchecked, vbChecked, vbGrayed; Click when it changes
    bool takes_focus() const override { return true; }

private:
    bool user_clicked(float x, float y) override;
    void key_char(int ascii) override;
    void copy_design(const Control& from) override;
    void set_value(int v);
    std::string caption_;
    int value_ = vbUnchecked;
};

class OptionButton : public Control {
public:
    OptionButton(Container& parent, std::string name, int index = -1);
    const char* kind() const override { return "OptionButton"; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool Value() const { return value_; }
    // true clears the other options of the group and fires Click; false fires nothing.
    void SetValue(bool v);
    bool takes_focus() const override { return true; }
    // The option buttons of the same group, this one included, in the order they were made.
    std::vector<OptionButton*> group() const;

private:
    bool user_clicked(float x, float y) override;
    void copy_design(const Control& from) override;
    void choose();
    std::string caption_;
    bool value_ = false;
};

class Frame : public Control, public Container {
public:
    Frame(Container& parent, std::string name, int index = -1);
    const char* kind() const override { return "Frame"; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    Form& container_form() override { return form(); }
    Container* outer() const override { return &parent(); }
    bool shows_children() const override { return shown(); }
    bool enables_children() const override { return Enabled(); }
    double origin_twips_x() const override { return parent().origin_twips_x() + left_twips(); }
    double origin_twips_y() const override { return parent().origin_twips_y() + top_twips(); }

private:
    void copy_design(const Control& from) override;
    std::string caption_;
};

// The classic Image control (a picture without drawing; the raster class is platform::Image).
class ImageBox : public Control {
public:
    ImageBox(Container& parent, std::string name, int index = -1);
    const char* kind() const override { return "Image"; }
    const Image& Picture() const { return picture_; }
    void SetPicture(Image picture);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v);

private:
    Image picture_;
    bool stretch_ = false;
};

// What a combo box and a list box share: the items and the chosen one.
class ListControl : public Control {
public:
    bool Sorted() const { return items_.sorted; }
    void SetSorted(bool v) { items_.sorted = v; }
    void AddItem(std::string text, int index = -1);
    // Items at the end, as AddItem one after the other (a sorted list places each), with one
    // change for the view: a long list is filled in one go.
    void AddItems(std::vector<std::string> texts);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return static_cast<int>(items_.texts.size()); }
    const std::string& List(int index) const;
    void SetList(int index, std::string text);
    long ItemData(int index) const;
    void SetItemData(int index, long value);
    int NewIndex() const { return new_index_; }
    int ListIndex() const { return list_index_; }

    bool takes_focus() const override { return true; }

protected:
    ListControl(Container& parent, std::string name, int index);
    void check(int index, const char* what) const;
    // The chosen item was removed, the list emptied, the chosen item renamed.
    virtual void chosen_removed() {}
    virtual void cleared() {}
    virtual void chosen_renamed() {}
    detail::ItemList items_;
    int list_index_ = -1;
    int new_index_ = -1;
};

inline constexpr int vbComboDropdown = 0;      // edit box and list
inline constexpr int vbComboSimple = 1;        // edit box and list always shown
inline constexpr int vbComboDropdownList = 2;  // list only: Text is one of the items

class ComboBox : public ListControl {
public:
    ComboBox(Container& parent, std::string name, int index = -1);
    const char* kind() const override { return "ComboBox"; }

    int Style() const { return style_; }
    void SetStyle(int style);
    void SetListIndex(int index);  // -1 .. ListCount-1; Click when it changes
    const std::string& Text() const { return edit_.text; }
    // With the list style the text must be an item's (the item is chosen); otherwise it becomes
    // the edit text and Change fires.
    void SetText(std::string text);
    int SelStart() const { return static_cast<int>(edit_.sel_start); }
    int SelLength() const { return static_cast<int>(edit_.sel_length); }
    void SetSelStart(int start);
    void SetSelLength(int length);

    std::function<void()> Change;
    std::function<void()> DropDown;

    // User input: pick an item from the list (Click fires even for the item already chosen).
    void choose(int index);
    void choose(std::string_view text);
    void drop_down();
    // The editing keys on the edit field, as TextBox::editing_key; a drop-down list has no edit
    // field and takes none (false).
    bool editing_key(int key_code);

private:
    void key_char(int ascii) override;
    void key_default(int key_code, int shift) override;
    void copy_design(const Control& from) override;
    void chosen_removed() override;
    void cleared() override;
    void chosen_renamed() override;
    void select(int index, bool click);
    detail::EditState edit_;
    int style_ = vbComboDropdown;
};

class ListBox : public ListControl {
public:
    ListBox(Container& parent, std::string name, int index = -1);
    const char* kind() const override { return "ListBox"; }

    void SetListIndex(int index);  // -1 .. ListCount-1; Click when it changes
    std::string Text() const;      // the chosen item's text, empty when none

    void choose(int index);
    void double_click_item(int index);

private:
    void key_default(int key_code, int shift) override;
};

class ScrollBar : public Control {
public:
    const char* kind() const override { return vertical_ ? "VScrollBar" : "HScrollBar"; }
    bool vertical() const { return vertical_; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    int SmallChange() const { return small_; }
    int LargeChange() const { return large_; }
    void SetMin(int v);  // the value is brought into the new range (Change when it moves)
    void SetMax(int v);
    void SetValue(int v);  // outside Min..Max: UiError; Change when it differs
    void SetSmallChange(int v);
    void SetLargeChange(int v);

    std::function<void()> Change;
    std::function<void()> Scroll;

    bool takes_focus() const override { return true; }

    // User input: arrows (steps of SmallChange), the track (steps of LargeChange), the thumb.
    void scroll_lines(int lines);
    void scroll_pages(int pages);
    void drag_to(int value);

protected:
    ScrollBar(Container& parent, std::string name, int index, bool vertical);

private:
    void key_default(int key_code, int shift) override;
    void copy_design(const Control& from) override;
    int clamp(long long v) const;
    void set_value(int v);
    bool vertical_;
    int min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
};

class HScrollBar : public ScrollBar {
public:
    HScrollBar(Container& parent, std::string name, int index = -1) : ScrollBar(parent, std::move(name), index, false) {}
};

class VScrollBar : public ScrollBar {
public:
    VScrollBar(Container& parent, std::string name, int index = -1) : ScrollBar(parent, std::move(name), index, true) {}
};

}  // namespace platform
