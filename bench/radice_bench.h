#pragma once
// A bench's own DUNOR_ROOT (settings folder with the display list), removed at the end, and the
// program folder of data/. One object per bench program.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/stato_percorsi.h"
#include "runtime/paths.h"

namespace dunor::bench {

struct Radice {
    std::filesystem::path dir;
    Radice() {
        std::string t = (std::filesystem::temp_directory_path() / "dunor-bench-XXXXXX").string();
        dir = ::mkdtemp(t.data());
        ::setenv("DUNOR_ROOT", dir.c_str(), 1);
        std::filesystem::create_directories(rt::settings_dir());
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
    }
    ~Radice() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

}  // namespace dunor::bench
