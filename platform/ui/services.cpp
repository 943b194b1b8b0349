#include "platform/ui/services.h"

#include <algorithm>
#include <cstdio>

namespace platform {

int MsgBox(const std::string& prompt, int style, const std::string& title) {
    MessageBoxRequest r{prompt, title, style};
    int answer = backend().message_box(r);
    auto allowed = r.answers();
    if (std::find(allowed.begin(), allowed.end(), answer) == allowed.end())
        throw UiError("the answer " + answer_name(answer) + " to the message \"" + prompt +
                      "\" is not one of its buttons");
    return answer;
}

void DoEvents() { backend().do_events(); }
void Beep() { backend().beep(); }
void Sleep(int ms) { backend().sleep_ms(ms); }

DateTime now() { return backend().local_now(); }

float seconds_since_midnight() {
    DateTime t = now();
    return static_cast<float>(t.hour * 3600 + t.minute * 60 + t.second) + static_cast<float>(t.millisecond) / 1000.0f;
}

std::string date_text(const DateTime& t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", t.day, t.month, t.year);
    return buf;
}

std::string time_text(const DateTime& t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

bool Clipboard::Clear() { return backend().clipboard_clear(); }

bool Clipboard::SetText(const std::string& text) {
    ClipboardContent c;
    c.text = text;
    return backend().clipboard_put(c);
}

bool Clipboard::SetRichText(const std::string& rtf) {
    ClipboardContent c;
    c.rich_text = rtf;
    return backend().clipboard_put(c);
}

bool Clipboard::SetData(const Image& picture) {
    if (picture.empty()) return false;
    ClipboardContent c;
    c.image = picture;
    return backend().clipboard_put(c);
}

std::optional<std::string> Clipboard::GetText() {
    ClipboardContent c;
    if (!backend().clipboard_take(c)) return std::nullopt;
    return c.text;
}

std::optional<std::string> Clipboard::GetRichText() {
    ClipboardContent c;
    if (!backend().clipboard_take(c)) return std::nullopt;
    return c.rich_text;
}

std::optional<Image> Clipboard::GetData() {
    ClipboardContent c;
    if (!backend().clipboard_take(c)) return std::nullopt;
    return c.image;
}

bool Clipboard::GetFormat(int format) {
    ClipFormat want;
    switch (format) {
        case vbCFText: want = ClipFormat::Text; break;
        case vbCFBitmap: want = ClipFormat::Bitmap; break;
        case vbCFRTF: want = ClipFormat::RichText; break;
        default: return false;
    }
    auto f = backend().clipboard_formats();
    return std::find(f.begin(), f.end(), want) != f.end();
}

OpenResult open_document(const std::string& path) { return backend().open_document(path); }

bool start_program(const std::string& path, const std::vector<std::string>& args) {
    return backend().start_program(path, args);
}

SystemVersion system_version() { return backend().system_version(); }
std::string computer_name() { return backend().computer_name(); }
std::string Environ(const std::string& name) { return backend().environment_variable(name).value_or(""); }
char decimal_separator() { return backend().decimal_separator(); }
std::optional<std::string> special_folder(int folder) { return backend().special_folder(folder); }

}  // namespace platform

namespace platform {

Color resolve_color(Color c) {
    if (!is_system_color(c)) return c;
    switch (c & 0xFF) {
        case 0x05: return 0xFFFFFF;  // window background
        case 0x08: return 0x000000;  // window text
        case 0x0D: return 0xD77800;  // highlight
        case 0x0F: return 0xF0F0F0;  // button face
        case 0x11: return 0x6D6D6D;  // grey text
        case 0x12: return 0x000000;  // button text
        case 0x18: return 0xE1FFFF;  // tool tip background
        default: return 0xF0F0F0;
    }
}

}  // namespace platform
