#pragma once
// A project file as its lines (each ended by CR LF, as the program writes them) and back, for
// tests that change one line of a saved project.
#include <string>
#include <vector>

namespace dunor::testing {

inline std::vector<std::string> RigheProgetto(const std::string& b) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < b.size();) {
        const std::size_t j = b.find("\r\n", i);
        r.push_back(b.substr(i, j - i));
        if (j == std::string::npos) break;
        i = j + 2;
    }
    return r;
}

inline std::string BytesProgetto(const std::vector<std::string>& righe) {
    std::string b;
    for (const std::string& r : righe) b += r + "\r\n";
    return b;
}

}  // namespace dunor::testing
