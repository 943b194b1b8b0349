#pragma once
// The desktop back end of the control model: real windows through Qt Widgets. Every control of
// a loaded form gets one widget at the control's own place and size (15 twips a pixel), its
// properties are mirrored onto the widget, and what the user does with the mouse and the keys
// goes back into the model through the same user-input calls that the headless back end's tests
// make (click_at, mouse_down, route of a key, choose, select_tab, click_button ...), so the
// events come in the same order and with the same arguments.
//
// No Qt type appears here: the program's start-up code makes one of these and installs it.
//
//     int main(int argc, char** argv) {
//         platform::QtBackend ui(argc, argv);   // before anything is drawn or measured
//         ... show the first form ...
//         ui.run_event_loop();
//     }
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/print_target.h"
#include "platform/ui/backend.h"

namespace platform {

class QtBackend final : public Backend {
public:
    // Makes the application object (unless one exists already) and installs itself; the one it
    // replaced comes back when it goes. `application_name` titles message boxes without a title.
    QtBackend(int& argc, char** argv, std::string application_name = "Dunor");
    QtBackend();
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    // Views.
    void create_view(Component& component) override;
    void update_view(Component& component, Prop prop) override;
    void destroy_view(Component& component) override;

    // Modal requests, each a real dialog.
    void run_modal(Form& form) override;
    int message_box(const MessageBoxRequest& request) override;
    FileDialogAnswer file_dialog(const FileDialogRequest& request) override;
    PrintDialogAnswer print_dialog(const PrintDialogRequest& request) override;
    FontDialogAnswer font_dialog(const FontDialogRequest& request) override;
    ColorDialogAnswer color_dialog(const ColorDialogRequest& request) override;
    Menu* popup_menu(Form& form, Menu& menu, float x, float y) override;
    void do_events() override;
    void timers_changed() override;
    void run_event_loop() override;
    void beep() override;
    void set_mouse_pointer(int pointer) override;
    void set_drag_picture(const std::string& icon) override;

    // The desktop's clipboard, shared with the other programs.
    std::vector<ClipFormat> clipboard_formats() override;
    bool clipboard_clear() override;
    bool clipboard_put(const ClipboardContent& content) override;
    bool clipboard_take(ClipboardContent& out) override;

    int screen_width_twips() override;
    int screen_height_twips() override;

    // Where a document goes that is printed on the printer the print dialog chose (its
    // PrintDialogAnswer::printer; empty for the default printer, a "pdf:" name for a PDF file
    // chosen in the dialog).
    std::unique_ptr<PrintTarget> printer_target(const std::string& printer) override;

    struct Impl;
    Impl& impl() { return *d_; }

private:
    std::unique_ptr<Impl> d_;
    Backend* previous_ = nullptr;
};

// True when a desktop can be shown here: a display to open, or a Qt platform set explicitly.
bool desktop_available();

}  // namespace platform
