#pragma once
// The toolbar (push, check, group and drop-down buttons, each drop-down with its button menus)
// and the status bar with its panels. Buttons, button menus and panels count from 1, as the
// classic collections did. Setting a button's Value from code fires nothing; a user's click on a
// check button toggles it first, then ButtonClick comes.
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/component.h"

namespace platform {

inline constexpr int tbrDefault = 0;
inline constexpr int tbrCheck = 1;
inline constexpr int tbrButtonGroup = 2;
inline constexpr int tbrSeparator = 3;
inline constexpr int tbrPlaceholder = 4;
inline constexpr int tbrDropdown = 5;
inline constexpr int tbrUnpressed = 0;
inline constexpr int tbrPressed = 1;

inline constexpr int sbrText = 0;
inline constexpr int sbrCaps = 1;
inline constexpr int sbrNum = 2;
inline constexpr int sbrIns = 3;
inline constexpr int sbrScrl = 4;
inline constexpr int sbrTime = 5;
inline constexpr int sbrDate = 6;

class Toolbar;
class ToolbarButton;

class ButtonMenu {
public:
    ButtonMenu(ToolbarButton& parent, int index, std::string key, std::string text);
    int Index() const { return index_; }
    const std::string& Key() const { return key_; }
    const std::string& Text() const { return text_; }
    void SetText(std::string t);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    ToolbarButton& Parent() const { return *parent_; }

private:
    ToolbarButton* parent_;
    int index_;
    std::string key_, text_, tag_;
    bool enabled_ = true, visible_ = true;
};

// The desktop's row of toolbar buttons [px]: the margin before the first, a separator's width
// and the arrow a drop-down button adds.
inline constexpr int kToolbarMarginPx = 2;
inline constexpr int kToolbarSeparatorPx = 8;
inline constexpr int kToolbarArrowPx = 12;

class ToolbarButton {
public:
    ToolbarButton(Toolbar& toolbar, int index, std::string key, std::string caption, int style);
    int Index() const { return index_; }
    const std::string& Key() const { return key_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string c);
    const std::string& ToolTipText() const { return tool_tip_; }
    void SetToolTipText(std::string t);
    int Style() const { return style_; }
    void SetStyle(int s);
    int Value() const { return value_; }
    void SetValue(int v);  // tbrUnpressed or tbrPressed; no event
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    double Width() const { return width_; }  // twips; a placeholder's is its own
    void SetWidth(double twips);
    // Its left edge [twips] in a bar of one row of picture buttons, as the desktop lays the row
    // out (kToolbarMarginPx in, a separator kToolbarSeparatorPx wide, a drop-down's arrow
    // kToolbarArrowPx past its width, hidden buttons taking no room): where the controls of a
    // placeholder go.
    double Left() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    Toolbar& toolbar() const { return *toolbar_; }

    ButtonMenu& ButtonMenus(int index) const;  // 1-based
    int ButtonMenuCount() const { return static_cast<int>(menus_.size()); }
    ButtonMenu& add_button_menu(std::string key, std::string text);

private:
    friend class ButtonMenu;
    void notify();
    Toolbar* toolbar_;
    int index_;
    std::string key_, caption_, tool_tip_, tag_;
    int style_;
    int value_ = tbrUnpressed;
    bool enabled_ = true, visible_ = true;
    double width_ = 345;
    std::deque<ButtonMenu> menus_;
};

class Toolbar : public Control {
public:
    Toolbar(Container& parent, std::string name, int index = -1);
    const char* kind() const override { return "Toolbar"; }

    ToolbarButton& Buttons(int index) const;  // 1-based
    ToolbarButton& Buttons(std::string_view key) const;
    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    // The classic Buttons.Add: the next button.
    ToolbarButton& add_button(std::string key = "", std::string caption = "", int style = tbrDefault);
    int Align() const { return align_; }
    void SetAlign(int align);
    int docking() const override { return align_; }

    std::function<void(ToolbarButton& Button)> ButtonClick;
    std::function<void(ToolbarButton& Button)> ButtonDropDown;
    std::function<void(ButtonMenu& ButtonMenu)> ButtonMenuClick;

    // User input: a click on a button; the choice of an item of a drop-down button's menu.
    void click_button(int index);
    void click_button_menu(int button, int item);

private:
    friend class ToolbarButton;
    void check_usable(const ToolbarButton& b, const char* what) const;
    std::deque<ToolbarButton> buttons_;
    int align_ = vbAlignNone;
};

class StatusBar;

class Panel {
public:
    Panel(StatusBar& bar, int index, std::string key, std::string text, int style);
    int Index() const { return index_; }
    const std::string& Key() const { return key_; }
    const std::string& Text() const { return text_; }
    void SetText(std::string t);
    int Style() const { return style_; }
    void SetStyle(int s);
    double Width() const { return width_; }
    void SetWidth(double twips);
    int Alignment() const { return alignment_; }
    void SetAlignment(int a);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    const std::string& ToolTipText() const { return tool_tip_; }
    void SetToolTipText(std::string t);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    // What the panel shows: its text, or the date or the time for those styles.
    std::string display_text() const;

private:
    void notify();
    StatusBar* bar_;
    int index_;
    std::string key_, text_, tool_tip_, tag_;
    int style_;
    double width_ = 1440;
    int alignment_ = vbLeftJustify;
    bool visible_ = true;
};

class StatusBar : public Control {
public:
    StatusBar(Container& parent, std::string name, int index = -1);
    const char* kind() const override { return "StatusBar"; }

    Panel& Panels(int index) const;  // 1-based
    Panel& Panels(std::string_view key) const;
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    Panel& add_panel(std::string key = "", std::string text = "", int style = sbrText);
    int Align() const { return align_; }
    void SetAlign(int align);
    int docking() const override { return align_; }

    std::function<void(Panel& Panel)> PanelClick;
    std::function<void(Panel& Panel)> PanelDblClick;

    void click_panel(int index);
    void double_click_panel(int index);

private:
    friend class Panel;
    std::deque<Panel> panels_;
    int align_ = vbAlignBottom;
};

}  // namespace platform
