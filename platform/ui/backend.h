#pragma once
// The back-end interface: what the control model asks of whatever shows it. The desktop back end
// builds a widget per control and runs real dialogs; the headless back end (platform/headless/)
// records instead and answers every modal request from a script set up by the test. The model
// calls only this interface, so the system's code never changes from one back end to the other.
//
// A back end is installed with install_backend(); without one the model runs on a fallback that
// shows nothing, reads the real clock and the real system, and refuses every modal request.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/print_target.h"
#include "platform/image.h"

namespace platform {

class Component;
class Form;
class Menu;

// What changed on a component, for update_view. The back end reads the new value through the
// component's own typed accessors.
enum class Prop {
    Caption,    // caption or text of a label, button, frame, menu, form
    Text,       // editable text and its selection
    Enabled,
    Visible,
    Geometry,   // position and size
    Font,
    Color,
    ToolTip,
    Value,      // check, option, scroll value; pressed state; selected tab or item
    Items,      // list items, tabs, toolbar buttons, status panels, combo items
    Cells,      // grid rows, columns, cells, current cell
    Checked,
    Shortcut,
    Picture,
    Scale,
    Content,    // what a picture box drew or a rich-text box holds
    Focus,      // the control got or lost the focus
    Other,
};

// A message box as the system asked for it. style = button set + icon + default button.
struct MessageBoxRequest {
    std::string text;
    std::string title;  // empty: the back end shows the application's name
    int style = 0;
    int button_set() const { return style & 0x7; }
    int icon() const { return style & 0x70; }
    int default_button() const { return (style >> 8) & 0x3; }  // 0 first, 1 second, 2 third
    std::vector<int> answers() const;                           // vbOK ... in the order shown
};

// "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"; the number itself for anything else.
std::string answer_name(int answer);

struct FileFilter {
    std::string description;  // "Trave continua (*.TRC)"
    std::string pattern;      // "*.trc"
    bool operator==(const FileFilter&) const = default;
};

struct FileDialogRequest {
    enum Kind { Open, Save };
    Kind kind = Open;
    std::string title;
    std::vector<FileFilter> filters;
    int filter_index = 1;  // 1-based, as the classic dialog counts
    std::string initial_dir;
    std::string file_name;
    std::string default_ext;
    int flags = 0;
};

struct FileDialogAnswer {
    bool cancelled = false;
    std::string file_name;  // the chosen file, with its folder
    int filter_index = 0;   // 0 keeps the index of the request
};

struct PrintDialogRequest {
    int flags = 0;  // cdlPD* flags as the system set them
    int copies = 1;
    int from_page = 0;
    int to_page = 0;
    std::string printer;  // the printer chosen last time, empty for the default
    std::string file_name;  // the PDF file proposed for printing to a file (this system's path), or empty
};

struct PrintDialogAnswer {
    bool cancelled = false;
    int copies = 1;
    bool selection = false;  // the user chose to print the selection only
    std::string printer;
};

// The font chooser: preset with a font, it gives the chosen name, size, bold, italic, underline.
struct FontDialogRequest {
    Font font;
    int flags = 0;  // cdlCF* flags as the system set them
};

struct FontDialogAnswer {
    bool cancelled = false;
    Font font;
};

// The colour chooser: preset with a colour (0x00BBGGRR), it gives the chosen one.
struct ColorDialogRequest {
    Color color = 0;
    int flags = 0;
};

struct ColorDialogAnswer {
    bool cancelled = false;
    Color color = 0;
};

// A local date and time of day.
struct DateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    bool operator==(const DateTime&) const = default;
};

struct SystemVersion {
    std::string platform;  // "Linux" here; the system's code decides what to make of it
    int major = 0;
    int minor = 0;
    int build = 0;
};

enum class ClipFormat { Text, RichText, Bitmap };

struct ClipboardContent {
    std::optional<std::string> text;
    std::optional<std::string> rich_text;
    std::optional<Image> image;
};

enum class OpenResult { Opened, NotFound, Failed };

class Backend {
public:
    virtual ~Backend() = default;

    // Views. create_view comes when a form loads (form first, then its components in order) or
    // when a component is added to a loaded form; destroy_view when it unloads (components first).
    virtual void create_view(Component&) {}
    virtual void update_view(Component&, Prop) {}
    virtual void destroy_view(Component&) {}

    // Modal requests. run_modal returns once the form is no longer shown (hidden or unloaded).
    virtual void run_modal(Form& form) = 0;
    virtual int message_box(const MessageBoxRequest& request) = 0;
    virtual FileDialogAnswer file_dialog(const FileDialogRequest& request) = 0;
    virtual PrintDialogAnswer print_dialog(const PrintDialogRequest& request) = 0;
    // The font and colour choosers; a back end that has none refuses them with a UiError.
    virtual FontDialogAnswer font_dialog(const FontDialogRequest& request);
    virtual ColorDialogAnswer color_dialog(const ColorDialogRequest& request);
    // The chosen item (a descendant of menu that the user clicked), or nullptr when dismissed.
    virtual Menu* popup_menu(Form& form, Menu& menu, float x, float y) = 0;
    // Serve pending user-interface events (timers included) once, then return.
    virtual void do_events() = 0;
    // The program's main loop: returns when no form is left loaded.
    virtual void run_event_loop() = 0;
    virtual void beep() {}
    virtual void set_mouse_pointer(int /*pointer*/) {}
    // The pointer shows the picture `icon` of the icon set ("": the pointer as before).
    virtual void set_drag_picture(const std::string& /*icon*/) {}
    // Where a document printed on the printer the print dialog chose goes (its
    // PrintDialogAnswer::printer; empty for the default one). The default writes PDF files (for
    // "pdf:" and a file, that file); the desktop back end gives the real printer.
    virtual std::unique_ptr<PrintTarget> printer_target(const std::string& printer);

    // Clock. monotonic_ms never goes back (timers run on it); local_now is the wall clock.
    virtual std::int64_t monotonic_ms();
    // A timer was started, stopped or set again: a back end that sleeps until the next one is
    // due (next_timer_due_ms) wakes at the new time.
    virtual void timers_changed() {}
    virtual DateTime local_now();
    virtual void sleep_ms(int ms);

    // Clipboard. The clipboard is shared with other programs: put, take and clear give false
    // while another program holds it open. formats() does not need to open it.
    virtual std::vector<ClipFormat> clipboard_formats();
    virtual bool clipboard_clear();
    virtual bool clipboard_put(const ClipboardContent& content);  // adds or replaces the formats given
    virtual bool clipboard_take(ClipboardContent& out);

    // Shell: open a document with the desktop's opener; start a program with arguments (no shell
    // involved: the arguments reach the program as they are).
    virtual OpenResult open_document(const std::string& path);
    virtual bool start_program(const std::string& path, const std::vector<std::string>& args);

    // System.
    virtual SystemVersion system_version();
    virtual std::string computer_name();
    virtual std::optional<std::string> environment_variable(const std::string& name);
    virtual char decimal_separator();
    virtual std::optional<std::string> special_folder(int folder);
    virtual std::vector<std::string> drives();
    virtual int screen_width_twips();
    virtual int screen_height_twips();
};

// The installed back end (the fallback when none is).
Backend& backend();
// Installs a back end (nullptr puts the fallback back) and returns the one it replaces.
Backend* install_backend(Backend* backend);

}  // namespace platform
