#pragma once
// The services around the controls: message boxes, the yield to the user interface, the clock,
// the clipboard, the shell and the system. Each goes through the installed back end, so that a
// headless test scripts and reads them back.
#include <optional>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/ui/backend.h"
#include "platform/ui/component.h"
#include "platform/ui/constants.h"

namespace platform {

// The classic MsgBox: style = button set + icon + default button (vbYesNo + vbQuestion);
// returns the answer (vbYes ...). An empty title shows the application's name.
int MsgBox(const std::string& prompt, int style = vbOKOnly, const std::string& title = "");

// Lets pending user-interface events run (timers, clicks), then returns.
void DoEvents();
void Beep();
// Waits ms milliseconds without serving the user interface.
void Sleep(int ms);

// The clock: the local date and time, the classic Timer (seconds since midnight, with the
// milliseconds), and the date and time as the Italian short formats write them.
DateTime now();
float seconds_since_midnight();
std::string date_text(const DateTime& t);  // "15/03/2024"
std::string time_text(const DateTime& t);  // "09:05:07"

// The clipboard, shared with other programs: every call that opens it gives false (or nothing)
// while another program holds it, so a caller can try again. Set* adds or replaces one format
// and keeps the others; Clear empties all of them.
inline constexpr int vbCFText = 1;
inline constexpr int vbCFBitmap = 2;
inline constexpr int vbCFRTF = -16639;
struct Clipboard {
    static bool Clear();
    static bool SetText(const std::string& text);
    static bool SetRichText(const std::string& rtf);
    static bool SetData(const Image& picture);
    static std::optional<std::string> GetText();
    static std::optional<std::string> GetRichText();
    static std::optional<Image> GetData();
    // Whether the clipboard holds a format (vbCFText, vbCFBitmap, vbCFRTF); needs no opening.
    static bool GetFormat(int format);
};

// The shell: opens a document with the desktop's opener (NotFound when there is no such file);
// starts a program that exists, with its arguments passed as they are (false when it does not
// exist or cannot start).
OpenResult open_document(const std::string& path);
bool start_program(const std::string& path, const std::vector<std::string>& args = {});

// The system.
inline constexpr int ssfDESKTOP = 0;
inline constexpr int ssfPERSONAL = 5;  // the user's documents
inline constexpr int ssfAPPDATA = 26;
inline constexpr int ssfLOCALAPPDATA = 28;
inline constexpr int ssfPROFILE = 40;
SystemVersion system_version();
std::string computer_name();
// The value of an environment variable; empty when it is not set.
std::string Environ(const std::string& name);
char decimal_separator();
// The path of a special folder; nothing when the system has none for that number.
std::optional<std::string> special_folder(int folder);

}  // namespace platform
