#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>

#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/timer.h"

namespace platform {

namespace {

std::string buttons_text(const MessageBoxRequest& r) {
    std::string s;
    for (int a : r.answers()) s += (s.empty() ? "" : ", ") + answer_name(a);
    return s;
}

std::string describe(const MessageBoxRequest& r) {
    return "\"" + r.text + "\" (title \"" + r.title + "\", buttons " + buttons_text(r) + ")";
}

Menu* find_item(Menu& menu, const std::string& item) {
    for (Menu* m : menu.items()) {
        if (m->display_name() == item || m->Name() == item) return m;
        if (Menu* found = find_item(*m, item)) return found;
    }
    return nullptr;
}

}  // namespace

HeadlessBackend::HeadlessBackend() { previous_ = install_backend(this); }

HeadlessBackend::~HeadlessBackend() {
    install_backend(previous_);
    if (!failures_.empty()) {
        std::cerr << "headless back end: requests that failed during the test:\n";
        for (const auto& f : failures_) std::cerr << "  " << f << "\n";
    }
}

void HeadlessBackend::fail(const std::string& what) {
    failures_.push_back(what);
    throw ScriptError(what);
}

// ---- clock ----

void HeadlessBackend::set_now(const DateTime& t) {
    using namespace std::chrono;
    year_month_day ymd{year{t.year}, month{static_cast<unsigned>(t.month)}, day{static_cast<unsigned>(t.day)}};
    if (!ymd.ok() || t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59 ||
        t.millisecond < 0 || t.millisecond > 999)
        throw ScriptError("set_now: " + std::to_string(t.day) + "/" + std::to_string(t.month) + "/" +
                          std::to_string(t.year) + " " + std::to_string(t.hour) + ":" + std::to_string(t.minute) +
                          ":" + std::to_string(t.second) + "." + std::to_string(t.millisecond) +
                          " is not a date and time");
    wall_base_ = t;
    wall_base_ms_ = now_ms_;
}

DateTime HeadlessBackend::local_now() {
    using namespace std::chrono;
    const DateTime& b = wall_base_;
    sys_days base = year_month_day{year{b.year}, month{static_cast<unsigned>(b.month)}, day{static_cast<unsigned>(b.day)}};
    constexpr std::int64_t kDay = 86'400'000;
    std::int64_t ms = ((b.hour * 60LL + b.minute) * 60 + b.second) * 1000 + b.millisecond + (now_ms_ - wall_base_ms_);
    std::int64_t days = ms >= 0 ? ms / kDay : -((-ms + kDay - 1) / kDay);
    ms -= days * kDay;
    year_month_day ymd{base + std::chrono::days{days}};
    DateTime t;
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.hour = static_cast<int>(ms / 3'600'000);
    t.minute = static_cast<int>(ms / 60'000 % 60);
    t.second = static_cast<int>(ms / 1000 % 60);
    t.millisecond = static_cast<int>(ms % 1000);
    return t;
}

void HeadlessBackend::at(std::int64_t ms_from_now, std::function<void()> action) {
    if (ms_from_now < 0) throw ScriptError("at: " + std::to_string(ms_from_now) + " ms is in the past");
    scheduled_.push_back({now_ms_ + ms_from_now, seq_++, std::move(action)});
}

void HeadlessBackend::advance(std::int64_t ms) {
    if (ms < 0) throw ScriptError("advance: " + std::to_string(ms) + " ms would put the clock back");
    std::int64_t target = now_ms_ + ms;
    for (;;) {
        std::int64_t next = -1;
        for (const auto& s : scheduled_)
            if (next < 0 || s.due < next) next = s.due;
        std::int64_t t = next_timer_due_ms();
        if (t >= 0 && (next < 0 || t < next)) next = t;
        if (next < 0 || next > target) break;
        if (next > now_ms_) now_ms_ = next;
        // Actions due now, one at a time (an action may schedule more), then the timers.
        for (;;) {
            auto it = std::min_element(scheduled_.begin(), scheduled_.end(), [](const Scheduled& a, const Scheduled& b) {
                return a.due != b.due ? a.due < b.due : a.seq < b.seq;
            });
            if (it == scheduled_.end() || it->due > now_ms_) break;
            auto action = std::move(it->action);
            scheduled_.erase(it);
            action();
        }
        run_due_timers();
    }
    if (now_ms_ < target) now_ms_ = target;
}

void HeadlessBackend::do_events() {
    if (++do_events_calls_ > do_events_limit_)
        fail("DoEvents was called " + std::to_string(do_events_calls_) + " times: a wait that never ends? (" +
             std::to_string(now_ms_) + " ms of virtual time have passed)");
    advance(do_events_step_);
}

void HeadlessBackend::sleep_ms(int ms) {
    // The thread sleeps: the clock moves, nothing runs; what fell due runs at the next chance.
    if (ms > 0) now_ms_ += ms;
}

// ---- modal requests ----

void HeadlessBackend::on_modal(std::string form_name, std::function<void(Form&)> actions) {
    modal_scripts_[std::move(form_name)].push_back(std::move(actions));
}

void HeadlessBackend::run_modal(Form& form) {
    modal_shows_.push_back(form.Name());
    auto it = modal_scripts_.find(form.Name());
    if ((it == modal_scripts_.end() || it->second.empty()) && wait_for_timers(form)) return;
    if (it == modal_scripts_.end() || it->second.empty())
        fail("the form " + form.Name() + " was shown modally with no scripted actions (script it with on_modal(\"" +
             form.Name() + "\", ...))");
    auto actions = std::move(it->second.front());
    it->second.pop_front();
    actions(form);
    if (form.shown())
        fail("the scripted actions for the modal form " + form.Name() + " left it shown: they must hide or unload it");
}

bool HeadlessBackend::wait_for_timers(Form& form) {
    // A box that closes itself on a timer (a splash) needs no script: the user waits, and what
    // falls due meanwhile (a scripted click too) runs, one event at a time.
    constexpr std::int64_t kLongestWait = 600'000;
    const auto own_timer = [&] {
        for (Component* c : form.Controls())
            if (const auto* t = dynamic_cast<const Timer*>(c); t && t->running()) return true;
        return false;
    };
    if (!own_timer()) return false;
    const std::int64_t start = now_ms_;
    while (form.shown()) {
        std::int64_t next = next_timer_due_ms();
        if (next < 0) return false;
        for (const auto& s : scheduled_) next = std::min(next, s.due);
        if (next - start > kLongestWait) return false;
        advance(std::max<std::int64_t>(0, next - now_ms_));
    }
    return true;
}

void HeadlessBackend::answer_message(int answer) {
    message_answers_.push_back([answer](const MessageBoxRequest&) { return answer; });
}

void HeadlessBackend::answer_message(std::function<int(const MessageBoxRequest&)> answer) {
    message_answers_.push_back(std::move(answer));
}

int HeadlessBackend::message_box(const MessageBoxRequest& request) {
    messages_.push_back(request);
    if (message_answers_.empty()) {
        if (accept_ok_only_ && request.button_set() == vbOKOnly) return vbOK;
        fail("a message box came with no scripted answer: " + describe(request));
    }
    auto answer = std::move(message_answers_.front());
    message_answers_.pop_front();
    int a = answer(request);
    auto allowed = request.answers();
    if (std::find(allowed.begin(), allowed.end(), a) == allowed.end())
        fail("the scripted answer " + answer_name(a) + " is not a button of the message box " + describe(request));
    return a;
}

void HeadlessBackend::answer_file_dialog(std::string file_name) {
    file_answers_.push_back([f = std::move(file_name)](const FileDialogRequest&) { return FileDialogAnswer{false, f, 0}; });
}

void HeadlessBackend::cancel_file_dialog() {
    file_answers_.push_back([](const FileDialogRequest&) { return FileDialogAnswer{true, "", 0}; });
}

void HeadlessBackend::answer_file_dialog(std::function<FileDialogAnswer(const FileDialogRequest&)> answer) {
    file_answers_.push_back(std::move(answer));
}

FileDialogAnswer HeadlessBackend::file_dialog(const FileDialogRequest& request) {
    file_dialogs_.push_back(request);
    if (file_answers_.empty())
        fail(std::string("the ") + (request.kind == FileDialogRequest::Open ? "open" : "save") + " dialog \"" +
             request.title + "\" came with no scripted answer");
    auto answer = std::move(file_answers_.front());
    file_answers_.pop_front();
    return answer(request);
}

void HeadlessBackend::answer_print_dialog(PrintDialogAnswer answer) { print_answers_.push_back(std::move(answer)); }

void HeadlessBackend::cancel_print_dialog() {
    PrintDialogAnswer a;
    a.cancelled = true;
    print_answers_.push_back(a);
}

PrintDialogAnswer HeadlessBackend::print_dialog(const PrintDialogRequest& request) {
    print_dialogs_.push_back(request);
    if (print_answers_.empty()) fail("the print dialog came with no scripted answer");
    PrintDialogAnswer a = print_answers_.front();
    print_answers_.pop_front();
    return a;
}

void HeadlessBackend::answer_font_dialog(Font font) {
    FontDialogAnswer a;
    a.font = std::move(font);
    font_answers_.push_back(a);
}

void HeadlessBackend::cancel_font_dialog() {
    FontDialogAnswer a;
    a.cancelled = true;
    font_answers_.push_back(a);
}

FontDialogAnswer HeadlessBackend::font_dialog(const FontDialogRequest& request) {
    font_dialogs_.push_back(request);
    if (font_answers_.empty()) fail("the font dialog came with no scripted answer");
    FontDialogAnswer a = font_answers_.front();
    font_answers_.pop_front();
    return a;
}

void HeadlessBackend::answer_color_dialog(Color color) {
    ColorDialogAnswer a;
    a.color = color;
    color_answers_.push_back(a);
}

void HeadlessBackend::cancel_color_dialog() {
    ColorDialogAnswer a;
    a.cancelled = true;
    color_answers_.push_back(a);
}

ColorDialogAnswer HeadlessBackend::color_dialog(const ColorDialogRequest& request) {
    color_dialogs_.push_back(request);
    if (color_answers_.empty()) fail("the colour dialog came with no scripted answer");
    ColorDialogAnswer a = color_answers_.front();
    color_answers_.pop_front();
    return a;
}

void HeadlessBackend::choose_popup_item(std::string item) { popup_choices_.push_back(std::move(item)); }
void HeadlessBackend::dismiss_popup() { popup_choices_.push_back(std::nullopt); }

Menu* HeadlessBackend::popup_menu(Form& form, Menu& menu, float x, float y) {
    popups_.push_back(menu.display_name());
    popup_places_.push_back({form.Name(), x, y});
    if (popup_choices_.empty()) fail("the popup menu " + menu.display_name() + " came with no scripted choice");
    auto choice = popup_choices_.front();
    popup_choices_.pop_front();
    if (!choice) return nullptr;
    Menu* m = find_item(menu, *choice);
    if (!m) fail("the popup menu " + menu.display_name() + " has no item " + *choice);
    return m;
}

// ---- clipboard ----

void HeadlessBackend::hold_clipboard(std::int64_t ms) { clipboard_held_until_ = now_ms_ + ms; }

std::vector<ClipFormat> HeadlessBackend::clipboard_formats() {
    std::vector<ClipFormat> f;
    if (clipboard_.text) f.push_back(ClipFormat::Text);
    if (clipboard_.rich_text) f.push_back(ClipFormat::RichText);
    if (clipboard_.image) f.push_back(ClipFormat::Bitmap);
    return f;
}

bool HeadlessBackend::clipboard_clear() {
    if (clipboard_held()) return false;
    clipboard_ = {};
    return true;
}

bool HeadlessBackend::clipboard_put(const ClipboardContent& content) {
    if (clipboard_held()) return false;
    if (content.text) clipboard_.text = content.text;
    if (content.rich_text) clipboard_.rich_text = content.rich_text;
    if (content.image) clipboard_.image = content.image;
    return true;
}

bool HeadlessBackend::clipboard_take(ClipboardContent& out) {
    if (clipboard_held()) return false;
    out = clipboard_;
    return true;
}

// ---- shell and system ----

OpenResult HeadlessBackend::open_document(const std::string& path) {
    opened_.push_back(path);
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec) ? OpenResult::Opened : OpenResult::NotFound;
}

bool HeadlessBackend::start_program(const std::string& path, const std::vector<std::string>& args) {
    started_.push_back({path, args});
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

void HeadlessBackend::set_environment(const std::string& name, std::optional<std::string> value) {
    if (value) env_[name] = *value;
    else env_.erase(name);
}

std::optional<std::string> HeadlessBackend::environment_variable(const std::string& name) {
    auto it = env_.find(name);
    if (it == env_.end()) return std::nullopt;
    return it->second;
}

void HeadlessBackend::set_special_folder(int folder, std::optional<std::string> path) {
    if (path) special_[folder] = *path;
    else special_.erase(folder);
}

std::optional<std::string> HeadlessBackend::special_folder(int folder) {
    auto it = special_.find(folder);
    if (it == special_.end()) return std::nullopt;
    return it->second;
}

void HeadlessBackend::verify_script_used() const {
    std::string left;
    for (const auto& [name, q] : modal_scripts_)
        if (!q.empty()) left += "\n  " + std::to_string(q.size()) + " modal show(s) of " + name;
    if (!message_answers_.empty()) left += "\n  " + std::to_string(message_answers_.size()) + " message answer(s)";
    if (!file_answers_.empty()) left += "\n  " + std::to_string(file_answers_.size()) + " file dialog answer(s)";
    if (!print_answers_.empty()) left += "\n  " + std::to_string(print_answers_.size()) + " print dialog answer(s)";
    if (!font_answers_.empty()) left += "\n  " + std::to_string(font_answers_.size()) + " font dialog answer(s)";
    if (!color_answers_.empty()) left += "\n  " + std::to_string(color_answers_.size()) + " colour dialog answer(s)";
    if (!popup_choices_.empty()) left += "\n  " + std::to_string(popup_choices_.size()) + " popup choice(s)";
    for (const auto& f : failures_) left += "\n  failed: " + f;
    if (!left.empty()) throw ScriptError("the script was not used as foreseen:" + left);
}

}  // namespace platform
