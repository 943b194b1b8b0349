#pragma once
// The base of the control model: a component (anything with a name on a form: controls, menus,
// timers, common dialogs), a container (what controls sit in: form, frame, picture box, tab
// page) and a control (a component with a place, a font, colours, focus and input events).
//
// Properties and events keep the classic names (Text, Enabled, Click, KeyPress); what is our own
// (user input for tests and back ends, lookups) is snake_case. Setting a property from code
// fires the events a user's action would; the user-input calls (click, type, press_key, mouse_*)
// act as a user would and refuse what a user could not do (a hidden or disabled control, a
// window behind a modal dialog) with a UiError.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/surface.h"
#include "platform/ui/backend.h"
#include "platform/ui/constants.h"

namespace platform {

class Form;
class Control;
class Container;

void detail_move_focus(Form& form, Control* to);
namespace detail {
void route_key(Form& form, Control* target, int key_code, int shift, int ascii);
}

// A misuse of the model, in English, naming the control: a user action that no user could make,
// focus given to a hidden control, a value outside a property's range.
class UiError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A control or menu asked for by a name (or of a kind) the form does not have, naming the form
// and the name. A fault of the program, not a refused user action: unlike a UiError, the
// desktop back end does not pass over it, so a command that could not run is never taken for one
// that did.
class MissingControl : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Component {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    const std::string& Name() const { return name_; }
    int Index() const { return index_; }  // -1 when not in a control array
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);

    Form& form() const { return *form_; }
    virtual const char* kind() const = 0;  // "TextBox", for messages
    std::string display_name() const;      // "TXT_Dati(5)" or "Text1"
    bool has_view() const { return has_view_; }

protected:
    Component(Form* form, std::string name, int index);
    // Tells the back end that a property changed (when the component has a view).
    void changed(Prop prop);

    bool enabled_ = true;
    bool visible_ = true;

private:
    friend class Form;
    friend void attach_view(Component&);
    friend void detail_move_focus(Form&, Control*);
    Form* form_;
    std::string name_;
    int index_;
    std::string tag_;
    bool has_view_ = false;
};

// A component made after its form was loaded (a new element of a control array, a control made
// in code) gets its view here, once it is fully built. ControlArray::Load calls it.
void attach_view(Component& component);

// What controls sit in. Children's positions are kept in twips from the container's origin and
// read in the container's scale units; a container without a scale of its own (frame, tab page)
// uses the scale of the container it sits in.
class Container {
public:
    virtual ~Container() = default;

    virtual Form& container_form() = 0;
    virtual Container* outer() const = 0;         // the container this one sits in; nullptr for a form
    virtual bool shows_children() const = 0;      // its children can be seen
    virtual bool enables_children() const = 0;    // its children can be used
    virtual Container& option_group() { return *this; }  // option buttons inside are one group

    // Scale: a child's Left in units = left_twips / unit_twips_x() + scale_origin_x().
    virtual double unit_twips_x() const;
    virtual double unit_twips_y() const;
    virtual double scale_origin_x() const;
    virtual double scale_origin_y() const;
    // Where the children's origin lies, in twips from the form's client origin.
    virtual double origin_twips_x() const = 0;
    virtual double origin_twips_y() const = 0;

    const std::vector<Control*>& children() const { return children_; }

private:
    friend class Control;
    std::vector<Control*> children_;
};

// The events every control and form has.
struct InputEvents {
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int& KeyAscii)> KeyPress;                // set KeyAscii = 0 to refuse the key
    std::function<void(int& KeyCode, int Shift)> KeyDown;       // set KeyCode = 0 to cancel its default
    std::function<void(int& KeyCode, int Shift)> KeyUp;
    std::function<void(int Button, int Shift, float X, float Y)> MouseDown;
    std::function<void(int Button, int Shift, float X, float Y)> MouseMove;
    std::function<void(int Button, int Shift, float X, float Y)> MouseUp;
};

class Control : public Component, public InputEvents {
public:
    ~Control() override;

    Container& parent() const { return *parent_; }

    // Position and size in the container's scale units.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double v);
    void SetTop(double v);
    void SetWidth(double v);
    void SetHeight(double v);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);
    // The same in twips from the container's origin.
    double left_twips() const { return left_; }
    double top_twips() const { return top_; }
    double width_twips() const { return width_; }
    double height_twips() const { return height_; }
    void set_geometry_twips(double left, double top, double width, double height);

    virtual const platform::Font& font() const { return font_; }
    void set_font(const platform::Font& font);
    const std::string& FontName() const { return font().name; }
    float FontSize() const { return static_cast<float>(font().size); }
    bool FontBold() const { return font().bold; }
    bool FontItalic() const { return font().italic; }
    bool FontUnderline() const { return font().underline; }
    void SetFontName(std::string name);
    void SetFontSize(float size);
    void SetFontBold(bool v);
    void SetFontItalic(bool v);
    void SetFontUnderline(bool v);

    virtual Color ForeColor() const { return fore_color_; }
    virtual Color BackColor() const { return back_color_; }
    void SetForeColor(Color c);
    void SetBackColor(Color c);
    const std::string& ToolTipText() const { return tool_tip_; }
    void SetToolTipText(std::string text);

    int TabIndex() const;
    void SetTabIndex(int index);
    bool TabStop() const { return tab_stop_; }
    void SetTabStop(bool v) { tab_stop_ = v; }

    void SetEnabled(bool enabled) override;
    void SetVisible(bool visible) override;

    // Gives the control the focus; a hidden or disabled control, or one that never takes the
    // focus (a label), gives a UiError as the classic control raised its error.
    void SetFocus();
    bool focused() const;
    bool shown() const;   // visible itself, in every container and on a shown form
    bool usable() const;  // shown and enabled all the way up
    virtual bool takes_focus() const { return false; }
    // The edge of its form the control is docked to (vbAlignTop ...); vbAlignNone for most.
    virtual int docking() const { return vbAlignNone; }

    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    // User input, as a user gives it (tests and back ends). Coordinates in the control's event
    // units: its own scale for a picture box, the container's scale (from the control's corner)
    // for the others.
    virtual void click();
    virtual void double_click();
    // The same at a point of the control, in its event units.
    void click_at(float x, float y);
    void double_click_at(float x, float y);
    void mouse_down(int button, int shift, float x, float y);
    void mouse_move(int button, int shift, float x, float y);
    void mouse_up(int button, int shift, float x, float y);
    // Focus by the user (click or tab), then every character as KeyDown, KeyPress, KeyUp.
    void type(std::string_view text);
    // One key, with the focus given to this control first.
    void press_key(int key_code, int shift = 0);
    void focus();

    // The twips of one event unit across and down (mouse coordinates).
    virtual double event_unit_twips_x() const;
    virtual double event_unit_twips_y() const;
    virtual double event_origin_x() const { return 0; }
    virtual double event_origin_y() const { return 0; }

protected:
    Control(Container& parent, std::string name, int index);

    // A character that KeyPress let through (KeyAscii not 0).
    virtual void key_char(int /*ascii*/) {}
    // A key without a character (arrows, Delete...) that KeyDown did not cancel.
    virtual void key_default(int /*key_code*/, int /*shift*/) {}
    // What a left click changes before Click fires (a check box toggles). Returns false when the
    // click fires no Click (an option button already chosen still fires; a grid picks a cell).
    virtual bool user_clicked(float /*x*/, float /*y*/) { return true; }
    virtual void geometry_changed() {}
    virtual void font_changed() {}
    virtual void colors_changed() {}
    // The values as set through the control (a picture box keeps its own on its surface).
    const platform::Font& stored_font() const { return font_; }
    Color stored_fore_color() const { return fore_color_; }
    Color stored_back_color() const { return back_color_; }
    // Sees every mouse event before its handler (which: 0 down, 1 move, 2 up).
    virtual void mouse_hook(int /*which*/, int /*button*/, float /*x*/, float /*y*/) {}
    // Copies the design-time properties of the first element of a control array into a new one.
    virtual void copy_design(const Control& from);
    template <class T>
    friend class ControlArray;
    friend class Form;
    friend void detail::route_key(Form&, Control*, int, int, int);

    void fire_key_press(int& ascii);

private:
    void mouse_event(int which, int button, int shift, float x, float y, bool checked);

    Container* parent_;
    double left_ = 0, top_ = 0, width_ = 1215, height_ = 495;
    platform::Font font_;
    Color fore_color_ = vbWindowText;
    Color back_color_ = vbButtonFace;
    std::string tool_tip_;
    bool tab_stop_ = true;
};

namespace detail {
// Throws a UiError when a user could not act on c now (hidden, disabled, behind a modal dialog).
void require_user_access(const Component& c, std::string_view action);
}  // namespace detail

}  // namespace platform
