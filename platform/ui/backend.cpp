#include "platform/ui/backend.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <locale>
#include <thread>

#include "platform/ui/component.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/timer.h"
#include "platform/ui/ui_state.h"

extern char** environ;

namespace platform {

std::vector<int> MessageBoxRequest::answers() const {
    switch (button_set()) {
        case vbOKCancel: return {vbOK, vbCancel};
        case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
        case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
        case vbYesNo: return {vbYes, vbNo};
        case vbRetryCancel: return {vbRetry, vbCancel};
        default: return {vbOK};
    }
}

std::string answer_name(int answer) {
    switch (answer) {
        case vbOK: return "OK";
        case vbCancel: return "Cancel";
        case vbAbort: return "Abort";
        case vbRetry: return "Retry";
        case vbIgnore: return "Ignore";
        case vbYes: return "Yes";
        case vbNo: return "No";
        default: return std::to_string(answer);
    }
}

// ---- what every back end gets from the host unless it does better ----

std::int64_t Backend::monotonic_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

DateTime Backend::local_now() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms};
}

void Backend::sleep_ms(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

namespace {

ClipboardContent& process_clipboard() {
    static ClipboardContent c;
    return c;
}

// Starts a program without a shell: argv reaches it as given.
bool spawn(const std::string& program, const std::vector<std::string>& args, bool search_path) {
    std::vector<std::string> store{program};
    store.insert(store.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : store) argv.push_back(s.data());
    argv.push_back(nullptr);
    // The program started (a calculator, a viewer) lives on its own: it gets none of our
    // standard streams, so it never holds a pipe of whoever started us.
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&streams, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = search_path ? posix_spawnp(&pid, program.c_str(), &streams, nullptr, argv.data(), environ)
                         : posix_spawn(&pid, program.c_str(), &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (rc != 0) return false;
    // Nobody waits for the program; a thread reaps it so that it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

std::string home_folder() {
    const char* h = std::getenv("HOME");
    return h && *h ? h : "/";
}

}  // namespace

std::vector<ClipFormat> Backend::clipboard_formats() {
    std::vector<ClipFormat> f;
    auto& c = process_clipboard();
    if (c.text) f.push_back(ClipFormat::Text);
    if (c.rich_text) f.push_back(ClipFormat::RichText);
    if (c.image) f.push_back(ClipFormat::Bitmap);
    return f;
}

bool Backend::clipboard_clear() {
    process_clipboard() = {};
    return true;
}

bool Backend::clipboard_put(const ClipboardContent& content) {
    auto& c = process_clipboard();
    if (content.text) c.text = content.text;
    if (content.rich_text) c.rich_text = content.rich_text;
    if (content.image) c.image = content.image;
    return true;
}

bool Backend::clipboard_take(ClipboardContent& out) {
    out = process_clipboard();
    return true;
}

OpenResult Backend::open_document(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return OpenResult::NotFound;
    return spawn("xdg-open", {path}, true) ? OpenResult::Opened : OpenResult::Failed;
}

bool Backend::start_program(const std::string& path, const std::vector<std::string>& args) {
    if (path.empty() || ::access(path.c_str(), X_OK) != 0) return false;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    return spawn(path, args, false);
}

SystemVersion Backend::system_version() {
    SystemVersion v;
    utsname u{};
    if (uname(&u) != 0) return v;
    v.platform = u.sysname;
    // "6.1.0-18-amd64": major 6, minor 1, build 0.
    int* parts[] = {&v.major, &v.minor, &v.build};
    const char* p = u.release;
    for (int* part : parts) {
        char* end = nullptr;
        long n = std::strtol(p, &end, 10);
        if (end == p) break;
        *part = static_cast<int>(n);
        if (*end != '.') break;
        p = end + 1;
    }
    return v;
}

std::string Backend::computer_name() {
    char buf[256] = {};
    if (gethostname(buf, sizeof buf - 1) != 0) return {};
    return buf;
}

std::optional<std::string> Backend::environment_variable(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    if (!v) return std::nullopt;
    return std::string(v);
}

char Backend::decimal_separator() {
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::exception&) {
        return '.';  // the user's locale is not installed: the C locale's
    }
}

std::optional<std::string> Backend::special_folder(int folder) {
    std::string home = home_folder();
    auto xdg = [&](const char* var, const char* fallback) {
        const char* v = std::getenv(var);
        return v && *v ? std::string(v) : home + fallback;
    };
    std::string path;
    switch (folder) {
        case 0: path = home + "/Desktop"; break;                       // desktop
        case 5: path = home + "/Documents"; break;                     // the user's documents
        case 26: path = xdg("XDG_CONFIG_HOME", "/.config"); break;     // application data
        case 28: path = xdg("XDG_DATA_HOME", "/.local/share"); break;  // local application data
        case 40: path = home; break;                                   // the user's profile
        default: return std::nullopt;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) return std::nullopt;
    return path;
}

std::vector<std::string> Backend::drives() { return {"/"}; }

std::unique_ptr<PrintTarget> Backend::printer_target(const std::string& printer) {
    // "pdf:" and a file: the file a print dialog chose.
    if (printer.rfind("pdf:", 0) == 0) return std::make_unique<PdfTarget>(printer.substr(4));
    return std::make_unique<PdfTarget>();
}

int Backend::screen_width_twips() { return 1920 * TwipsPerPixel; }
int Backend::screen_height_twips() { return 1080 * TwipsPerPixel; }

FontDialogAnswer Backend::font_dialog(const FontDialogRequest&) {
    throw UiError("this user interface has no font dialog");
}

ColorDialogAnswer Backend::color_dialog(const ColorDialogRequest&) {
    throw UiError("this user interface has no colour dialog");
}

// ---- the fallback: no user interface ----

namespace {

class NoInterface final : public Backend {
public:
    [[noreturn]] static void refuse(const std::string& what) {
        throw UiError("no user interface is installed to " + what);
    }
    void run_modal(Form& form) override { refuse("show " + form.Name() + " modally"); }
    int message_box(const MessageBoxRequest& r) override { refuse("show the message \"" + r.text + "\""); }
    FileDialogAnswer file_dialog(const FileDialogRequest& r) override {
        refuse(std::string("show the ") + (r.kind == FileDialogRequest::Open ? "open" : "save") + " dialog \"" +
               r.title + "\"");
    }
    PrintDialogAnswer print_dialog(const PrintDialogRequest&) override { refuse("show the print dialog"); }
    Menu* popup_menu(Form&, Menu& menu, float, float) override { refuse("show the popup menu " + menu.Name()); }
    void do_events() override { run_due_timers(); }
    void run_event_loop() override {}
};

}  // namespace

Backend& backend() {
    static NoInterface fallback;
    Backend* b = detail::ui().backend;
    return b ? *b : fallback;
}

Backend* install_backend(Backend* b) {
    Backend* old = detail::ui().backend;
    detail::ui().backend = b;
    return old;
}

}  // namespace platform
