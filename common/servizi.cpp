#include "common/servizi.h"

#include "runtime/errors.h"
#include "common/stato_percorsi.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {
constexpr int kTentativi = 10;
constexpr int kPausaMs = 50;
}  // namespace

bool CopiaBitmapAppunti(const platform::Image* bitmap) {
    if (!bitmap) return false;
    const platform::Image copia = *bitmap;
    for (int i = 0; i < kTentativi; ++i) {
        if (platform::Clipboard::Clear() && platform::Clipboard::SetData(copia)) return true;
        platform::DoEvents();
        platform::Sleep(kPausaMs);
    }
    return false;
}

std::optional<platform::Image> LeggiBitmapAppunti() {
    if (!platform::Clipboard::GetFormat(platform::vbCFBitmap)) return std::nullopt;
    for (int i = 0; i < kTentativi; ++i) {
        if (auto immagine = platform::Clipboard::GetData()) return immagine;
        platform::DoEvents();
        platform::Sleep(kPausaMs);
    }
    return std::nullopt;
}

std::optional<platform::Image> CreaPicture(const platform::Image* bitmap) {
    if (!bitmap) return std::nullopt;
    return *bitmap;
}

void VersioneSistema(std::string& piattaforma, std::string& versione, int& build, int& major) {
    const platform::SystemVersion v = platform::system_version();
    if (!v.platform.empty()) piattaforma = v.platform;
    versione = std::to_string(v.major) + "." + std::to_string(v.minor);
    build = v.build & 0xFFFF;
    major = v.major;
}

std::string CartellaSpeciale(long cartella) {
    const auto percorso = platform::special_folder(static_cast<int>(cartella));
    if (!percorso || percorso->empty())
        rt::raise(kErroreCartellaSpeciale, "SpecialFolder: The folder path could not be detected (folder " +
                                               std::to_string(cartella) + ")");
    return *percorso;
}

bool DialogoConfermato() {
    if (!Percorsi.DialogoAnnullato) return true;
    Percorsi.DialogoAnnullato = false;
    return false;
}

}  // namespace dunor
