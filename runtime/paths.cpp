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
    if (s.starts_with('/')) {
        // A folder of this system joined the program's way ("/mnt/progetti" & "\Doc\a.rtf"):
        // its backslashes are separators too.
        for (char& c : s)
            if (c == '\\') c = '/';
        return s;
    }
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

std::string shown_path(std::string_view program_path) {
    if (program_path.empty()) return {};
    try {
        return map_path(program_path).string();
    } catch (const Error&) {
        return std::string(program_path);  // no root to show it under: as the program wrote it
    }
}

std::string program_path(std::string_view path) {
    namespace fs = std::filesystem;
    if (path.empty()) return {};
    fs::path real;
    fs::path root;
    try {
        real = map_path(path);
        root = dunor_root();
    } catch (const Error&) {
        return std::string(path);
    }
    if (!real.is_absolute()) return std::string(path);
    std::error_code ec;
    const fs::path r = fs::weakly_canonical(root, ec);
    if (ec) return std::string(path);
    const fs::path p = fs::weakly_canonical(real, ec);
    if (ec) return std::string(path);
    const fs::path rel = p.lexically_relative(r);
    if (rel.empty() || *rel.begin() == "..") return real.string();
    std::string s = "C:\\";
    if (rel != ".") s += rel.string();
    for (char& c : s)
        if (c == '/') c = '\\';
    while (s.size() > 3 && s.back() == '\\') s.pop_back();
    return s;
}

}  // namespace dunor::rt
