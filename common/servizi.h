#pragma once
// Clipboard and system services: a bitmap put on the clipboard and taken from it (the clipboard
// is shared with other programs, so each is tried ten times 50 ms apart, the user interface
// running meanwhile), the system's version, the path of a special folder, and whether the last
// file dialog was confirmed.
#include <optional>
#include <string>

#include "platform/image.h"

namespace dunor {

// True when a copy of the bitmap is on the clipboard; false for no bitmap or after ten failures.
bool CopiaBitmapAppunti(const platform::Image* bitmap);
// A copy of the clipboard's bitmap; nothing at once when it holds none, or after ten failures.
std::optional<platform::Image> LeggiBitmapAppunti();
// A picture made from a bitmap, nothing for no bitmap.
std::optional<platform::Image> CreaPicture(const platform::Image* bitmap);
// piattaforma := "Windows 95" or "Windows NT" for those families, this system's own name (from
// the system) otherwise; versione := major "." minor; build := the low 16 bits of the build.
void VersioneSistema(std::string& piattaforma, std::string& versione, int& build, int& major);
// The path of the special folder with that number; error 513 when the system has none.
std::string CartellaSpeciale(long cartella);
inline constexpr int kErroreCartellaSpeciale = 513;
// True unless the last file dialog was cancelled; when it was, clears DialogoAnnullato.
bool DialogoConfermato();

}  // namespace dunor
