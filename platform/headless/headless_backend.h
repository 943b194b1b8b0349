#pragma once
// The headless back end: shows nothing, keeps a virtual clock, and answers every modal request
// (modal forms, message boxes, file, print and popup dialogs) from a script that the test sets up
// in advance. What was asked is recorded for the test to read back. A request that finds no
// script fails loudly: it throws a ScriptError naming the request (and records it, in case the
// code under test swallowed the exception), never waits.
//
//     HeadlessBackend ui;                          // installs itself for the test's lifetime
//     ui.answer_message(vbNo);                     // the next message box gets No
//     ui.on_modal("frmFerriLong", [](Form& f) {    // what the user does in that dialog
//         f.control<TextBox>("txtFi").type("16");
//         f.control<CommandButton>("cmdOK").click();
//     });
//     ui.advance(2000);                            // two seconds pass: timers fire
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/backend.h"

namespace platform {

// A modal request the script did not foresee, or a script that does not fit the request.
class ScriptError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class HeadlessBackend final : public Backend {
public:
    HeadlessBackend();            // installs itself
    ~HeadlessBackend() override;  // puts back the back end it replaced
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    // ---- the virtual clock (starts at 15/03/2024 10:00:00.000) ----
    void set_now(const DateTime& t);  // the wall clock reads t from this instant on
    // Time passes: scheduled actions and timers fire in time order, the clock standing at each
    // one's time while it runs.
    void advance(std::int64_t ms);
    // A user action to run when the clock reaches ms from now (during an advance, a DoEvents or
    // a modal wait).
    void at(std::int64_t ms_from_now, std::function<void()> action);
    // How far each DoEvents moves the clock (10 ms unless set), and how many DoEvents calls in
    // one test count as a wait that never ends (a ScriptError, so a test never hangs).
    void set_do_events_step(int ms) { do_events_step_ = ms; }
    void set_do_events_limit(long n) { do_events_limit_ = n; }
    long do_events_calls() const { return do_events_calls_; }

    // ---- modal forms ----
    // The next modal show of the form named form_name runs actions with it; the actions must
    // hide or unload it. Each call scripts one show.
    void on_modal(std::string form_name, std::function<void(Form&)> actions);
    const std::vector<std::string>& modal_shows() const { return modal_shows_; }

    // ---- message boxes, in the order they come ----
    void answer_message(int answer);
    void answer_message(std::function<int(const MessageBoxRequest&)> answer);
    // Messages with the OK button only get OK without a script (they are still recorded).
    void accept_ok_only_messages(bool v) { accept_ok_only_ = v; }
    const std::vector<MessageBoxRequest>& messages() const { return messages_; }

    // ---- open and save dialogs ----
    void answer_file_dialog(std::string file_name);
    void cancel_file_dialog();
    void answer_file_dialog(std::function<FileDialogAnswer(const FileDialogRequest&)> answer);
    const std::vector<FileDialogRequest>& file_dialogs() const { return file_dialogs_; }

    // ---- print dialogs ----
    void answer_print_dialog(PrintDialogAnswer answer);
    void cancel_print_dialog();
    const std::vector<PrintDialogRequest>& print_dialogs() const { return print_dialogs_; }

    // ---- font and colour choosers ----
    void answer_font_dialog(Font font);
    void cancel_font_dialog();
    const std::vector<FontDialogRequest>& font_dialogs() const { return font_dialogs_; }
    void answer_color_dialog(Color color);
    void cancel_color_dialog();
    const std::vector<ColorDialogRequest>& color_dialogs() const { return color_dialogs_; }

    // ---- popup menus: the item to choose, by its name ("PopUpText_Copia", "MNU_X(3)") ----
    void choose_popup_item(std::string item);
    void dismiss_popup();
    const std::vector<std::string>& popups() const { return popups_; }  // the menus shown
    // Where each menu opened: the window it was shown from and the point in that window's units.
    struct PopupPlace {
        std::string form;
        float x = 0, y = 0;
    };
    const std::vector<PopupPlace>& popup_places() const { return popup_places_; }

    // ---- clipboard ----
    // Another program holds the clipboard open for ms from now: opening it fails meanwhile.
    void hold_clipboard(std::int64_t ms);
    const ClipboardContent& clipboard() const { return clipboard_; }

    // ---- shell: recorded, nothing started ----
    struct ProgramStart {
        std::string path;
        std::vector<std::string> args;
    };
    const std::vector<std::string>& opened_documents() const { return opened_; }
    const std::vector<ProgramStart>& started_programs() const { return started_; }

    // ---- system (defaults: Linux 6.1, computer "HEADLESS", no environment, ',' decimal) ----
    void set_system_version(SystemVersion v) { version_ = std::move(v); }
    void set_computer_name(std::string name) { computer_ = std::move(name); }
    void set_environment(const std::string& name, std::optional<std::string> value);
    void set_decimal_separator(char c) { separator_ = c; }
    void set_special_folder(int folder, std::optional<std::string> path);
    void set_drives(std::vector<std::string> d) { drives_ = std::move(d); }

    int beeps() const { return beeps_; }
    int mouse_pointer() const { return mouse_pointer_; }
    // The drag picture the pointer shows now ("" none).
    const std::string& drag_picture() const { return drag_picture_; }
    std::size_t live_views() const { return live_views_; }

    // Throws a ScriptError listing what the script foresaw and nothing asked for, and any
    // request that failed on the way.
    void verify_script_used() const;
    const std::vector<std::string>& failures() const { return failures_; }

    // ---- Backend ----
    void create_view(Component&) override { ++live_views_; }
    void destroy_view(Component&) override { --live_views_; }
    void run_modal(Form& form) override;
    int message_box(const MessageBoxRequest& request) override;
    FileDialogAnswer file_dialog(const FileDialogRequest& request) override;
    PrintDialogAnswer print_dialog(const PrintDialogRequest& request) override;
    FontDialogAnswer font_dialog(const FontDialogRequest& request) override;
    ColorDialogAnswer color_dialog(const ColorDialogRequest& request) override;
    Menu* popup_menu(Form& form, Menu& menu, float x, float y) override;
    void do_events() override;
    void run_event_loop() override {}
    void beep() override { ++beeps_; }
    void set_mouse_pointer(int pointer) override { mouse_pointer_ = pointer; }
    void set_drag_picture(const std::string& icon) override { drag_picture_ = icon; }
    std::int64_t monotonic_ms() override { return now_ms_; }
    DateTime local_now() override;
    void sleep_ms(int ms) override;
    std::vector<ClipFormat> clipboard_formats() override;
    bool clipboard_clear() override;
    bool clipboard_put(const ClipboardContent& content) override;
    bool clipboard_take(ClipboardContent& out) override;
    OpenResult open_document(const std::string& path) override;
    bool start_program(const std::string& path, const std::vector<std::string>& args) override;
    SystemVersion system_version() override { return version_; }
    std::string computer_name() override { return computer_; }
    std::optional<std::string> environment_variable(const std::string& name) override;
    char decimal_separator() override { return separator_; }
    std::optional<std::string> special_folder(int folder) override;
    std::vector<std::string> drives() override { return drives_; }

private:
    [[noreturn]] void fail(const std::string& what);
    // A modal form without a script that has a timer of its own running: the clock moves on to
    // each thing due until the form closes (true), or for at most ten minutes (false).
    bool wait_for_timers(Form& form);
    bool clipboard_held() const { return now_ms_ < clipboard_held_until_; }

    Backend* previous_ = nullptr;

    std::int64_t now_ms_ = 0;
    DateTime wall_base_{2024, 3, 15, 10, 0, 0, 0};
    std::int64_t wall_base_ms_ = 0;
    struct Scheduled {
        std::int64_t due;
        long seq;
        std::function<void()> action;
    };
    std::vector<Scheduled> scheduled_;
    long seq_ = 0;
    int do_events_step_ = 10;
    long do_events_limit_ = 1'000'000;
    long do_events_calls_ = 0;

    std::map<std::string, std::deque<std::function<void(Form&)>>> modal_scripts_;
    std::vector<std::string> modal_shows_;
    std::deque<std::function<int(const MessageBoxRequest&)>> message_answers_;
    bool accept_ok_only_ = false;
    std::vector<MessageBoxRequest> messages_;
    std::deque<std::function<FileDialogAnswer(const FileDialogRequest&)>> file_answers_;
    std::vector<FileDialogRequest> file_dialogs_;
    std::deque<PrintDialogAnswer> print_answers_;
    std::vector<PrintDialogRequest> print_dialogs_;
    std::deque<FontDialogAnswer> font_answers_;
    std::vector<FontDialogRequest> font_dialogs_;
    std::deque<ColorDialogAnswer> color_answers_;
    std::vector<ColorDialogRequest> color_dialogs_;
    std::deque<std::optional<std::string>> popup_choices_;
    std::vector<std::string> popups_;
    std::vector<PopupPlace> popup_places_;

    ClipboardContent clipboard_;
    std::int64_t clipboard_held_until_ = 0;
    std::vector<std::string> opened_;
    std::vector<ProgramStart> started_;

    SystemVersion version_{"Linux", 6, 1, 0};
    std::string computer_ = "HEADLESS";
    std::map<std::string, std::string> env_;
    char separator_ = ',';
    std::map<int, std::string> special_;
    std::vector<std::string> drives_{"/"};

    int beeps_ = 0;
    int mouse_pointer_ = 0;
    std::string drag_picture_;
    std::size_t live_views_ = 0;
    std::vector<std::string> failures_;
};

}  // namespace platform
