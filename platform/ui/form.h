#pragma once
// Forms: a top-level window, an MDI frame or a child window of an MDI frame. A form is a C++
// object that lives as long as its owner keeps it; "loaded" is a state of it (Load runs its Load
// event and makes the views, Unload asks QueryUnload and Unload and takes the views away), so an
// unloaded form keeps its controls' values. Load(form) and Unload(form) are free functions, as
// the classic statements were; the members Load and Unload are the events.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/component.h"

namespace platform {

class MdiForm;
class Menu;

class Form : public Component, public Container, public InputEvents {
public:
    explicit Form(std::string name);
    Form(MdiForm& mdi_parent, std::string name);  // a child window of mdi_parent
    ~Form() override;
    const char* kind() const override { return "Form"; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    // Outer position and size in twips (screen units; an MDI child's within its frame).
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double v);
    void SetTop(double v);
    void SetWidth(double v);
    void SetHeight(double v);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);
    int WindowState() const { return window_state_; }
    void SetWindowState(int state);  // vbNormal, vbMinimized, vbMaximized
    // The inner area where controls sit, twips. The back end may report the real one.
    double client_width_twips() const;
    double client_height_twips() const;
    void set_client_size_twips(double width, double height);
    // The outer size whose inner area (by the frame, caption and menu bar drawn around it) is
    // width x height: the back end sizes a window by its inner area, and reads it back so.
    double outer_width_for_client(double width) const;
    double outer_height_for_client(double height) const;

    Color BackColor() const { return back_color_; }
    void SetBackColor(Color c);
    bool KeyPreview() const { return key_preview_; }
    void SetKeyPreview(bool v) { key_preview_ = v; }

    // The scale of the controls' positions on the form.
    int ScaleMode() const { return scale_mode_; }
    void SetScaleMode(int mode);
    double ScaleLeft() const;
    double ScaleTop() const;
    double ScaleWidth() const;
    double ScaleHeight() const;
    void SetScaleLeft(double v);
    void SetScaleTop(double v);
    void SetScaleWidth(double v);
    void SetScaleHeight(double v);
    void Scale(double x1, double y1, double x2, double y2);  // user scale (x1, y1)-(x2, y2)
    void Scale();                                            // back to twips

    bool loaded() const { return loaded_; }
    // Loads the form when needed, shows it and makes it the active form. A modal show returns
    // once the form is hidden or unloaded; modeless returns at once.
    void Show(int mode = vbModeless);
    void Hide();  // the form stays loaded
    void SetVisible(bool visible) override;  // true shows modeless, false hides
    bool shown() const { return loaded_ && visible_; }
    bool shown_modally() const { return modal_; }
    // The top-level form that was active when this one was last shown (a dialog's owner),
    // nullptr when there was none or it is no longer loaded.
    Form* owner() const;

    bool MDIChild() const { return mdi_parent_ != nullptr; }
    MdiForm* mdi_parent() const { return mdi_parent_; }
    Control* ActiveControl() const { return active_control_; }
    // Shows a popup menu at (x, y) in the form's scale, or at the mouse's last position; the
    // Click of the chosen item runs before it returns.
    void PopupMenu(Menu& menu, float x, float y);
    void PopupMenu(Menu& menu);

    // Every component of the form, in the order they were made.
    const std::vector<Component*>& Controls() const { return components_; }
    const std::vector<Menu*>& menus() const { return menus_; }  // the menu bar
    Component* find(std::string_view name, int index = -1) const;
    // The control of that name and kind, or a MissingControl naming the form and the name.
    template <class T>
    T& control(std::string_view name, int index = -1) const {
        T* t = dynamic_cast<T*>(find(name, index));
        if (!t) missing(name, index);
        return *t;
    }

    // Events.
    std::function<void()> Load;
    std::function<void()> Activate;
    std::function<void()> Deactivate;
    std::function<void()> Resize;
    std::function<void(int& Cancel, int UnloadMode)> QueryUnload;
    std::function<void(int& Cancel)> Unload;

    // User input.
    void close();                                   // the window's close box
    void resize(double width, double height);       // the user drags the frame
    void activate();                                // the user clicks into the window
    void press_key(int key_code, int shift = 0);    // to the active control, or the form itself
    void type(std::string_view text);
    void tab(int shift = 0);                        // Tab (or Shift+Tab) from the active control
    void click();
    void mouse_down(int button, int shift, float x, float y);
    void mouse_move(int button, int shift, float x, float y);
    void mouse_up(int button, int shift, float x, float y);
    // The mouse's last position over the form, in the form's scale (where a popup opens).
    float mouse_x() const { return mouse_x_; }
    float mouse_y() const { return mouse_y_; }

    // Container.
    Form& container_form() override { return *this; }
    Container* outer() const override { return nullptr; }
    bool shows_children() const override { return shown(); }
    bool enables_children() const override { return enabled_; }
    double unit_twips_x() const override;
    double unit_twips_y() const override;
    double scale_origin_x() const override;
    double scale_origin_y() const override;
    double origin_twips_x() const override { return 0; }
    double origin_twips_y() const override { return 0; }

    // Lays the docked controls (Align) along the inner area's edges again.
    void arrange_docked() { layout_aligned(); }

    // The controls in tab order.
    const std::vector<Control*>& tab_order() const { return tab_order_; }

private:
    friend class Component;
    friend class Control;
    friend class Menu;
    friend class MdiForm;
    friend void Load(Form&);
    friend bool Unload(Form&);
    friend bool unload_form(Form&, int);
    friend void End();
    friend void detail_move_focus(Form&, Control*);
    friend void detail_activate(Form&);

    [[noreturn]] void missing(std::string_view name, int index) const;
    void size_changed();
    void layout_aligned();
    void set_outer(double l, double t, double w, double h);
    void make_views();
    void drop_views();
    void focus_first();
    bool run_query_unload(int mode);
    bool run_unload_event();
    void finish_unload();

    std::string caption_;
    double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    double normal_left_ = 0, normal_top_ = 0, normal_width_ = 4800, normal_height_ = 3600;
    double client_w_override_ = -1, client_h_override_ = -1;
    int window_state_ = vbNormal;
    Color back_color_ = vbButtonFace;
    bool key_preview_ = false;
    int scale_mode_ = vbTwips;
    double user_left_ = 0, user_top_ = 0, user_width_ = 1, user_height_ = 1;
    // A user scale taken from a window with no inside along an axis (its user size 0) keeps the
    // unit of the mode it was taken from [twips per unit], until a size is set.
    double user_unit_x_ = 1, user_unit_y_ = 1;
    bool loaded_ = false;
    bool modal_ = false;
    bool resized_once_ = false;
    MdiForm* mdi_parent_ = nullptr;
    Form* owner_ = nullptr;
    Control* active_control_ = nullptr;
    std::vector<Component*> components_;
    std::vector<Menu*> menus_;
    std::vector<Control*> tab_order_;
    float mouse_x_ = 0, mouse_y_ = 0;
};

class MdiForm : public Form {
public:
    explicit MdiForm(std::string name);
    ~MdiForm() override;
    const char* kind() const override { return "MDIForm"; }
    // The active child window, nullptr when none is shown.
    Form* ActiveForm() const { return active_child_; }
    const std::vector<Form*>& mdi_children() const { return children_; }

private:
    friend class Form;
    friend bool unload_form(Form&, int);
    friend void detail_activate(Form&);
    std::vector<Form*> children_;
    std::vector<Form*> child_history_;  // most recently active last
    Form* active_child_ = nullptr;
};

// The classic Load and Unload statements. Unload gives false when QueryUnload or Unload
// cancelled it (the form then stays loaded). Unloading an MDI frame unloads its children first.
void Load(Form& form);
bool Unload(Form& form);
// The classic End statement: every form still loaded goes at once, without its QueryUnload and
// Unload events, so that no form can keep the program alive (the back end's loop ends with the
// last form, as it does when every form is unloaded).
void End();

// Every loaded form, in the order they were loaded.
std::vector<Form*> Forms();

// The screen: its size, the active form and control, the application's mouse pointer.
struct Screen {
    static double Width();   // twips
    static double Height();  // twips
    static Form* ActiveForm();        // the active form; for an MDI frame, its active child
    static Control* ActiveControl();  // the active control of ActiveForm()
    static int MousePointer();
    static void SetMousePointer(int pointer);
    // The picture the pointer carries while the user drags something from a palette: the name
    // of a picture of the program's icon set ("" gives the pointer back). It lasts until set
    // again, whatever MousePointer says.
    static const std::string& DragPicture();
    static void SetDragPicture(const std::string& icon);
};

// The hourglass for the length of a scope: the default pointer comes back on every way out of
// it, an early return or an error included.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace platform
