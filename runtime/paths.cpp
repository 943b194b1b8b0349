#include "runtime/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "runtime/errors.h"

namespace dunor::rt {

std::filesystem::path dunor_root() {
    for (const char* var : {"DUNOR_ROOT", "HOME"})
        if (const char* v = std::getenv(var); v != nullptr && *v != '\0') return v;
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr && *pw->pw_dir != '\0')
        return pw->pw_dir;
    raise(kPathNotFound, "no DUNOR_ROOT, no HOME and no home folder for the user");
}

std::filesystem::path map_path(std::string_view program_path) {
    std::string s(program_path);
    if (s.starts_with('/')) return s;
    bool rooted = false;
    if (s.size() >= 2 && s[1] == ':' && ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'))) {
        s.erase(0, 2);
        rooted = true;
    }
    for (char& c : s)
        if (c == '\\') c = '/';
    if (s.starts_with('/')) rooted = true;
    if (!rooted) return s;
    const auto first = s.find_first_not_of('/');
    return dunor_root() / (first == std::string::npos ? std::string() : s.substr(first));
}

std::filesystem::path settings_dir() { return map_path("C:\\Dunor\\"); }

}  // namespace dunor::rt
