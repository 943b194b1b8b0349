#pragma once
// The program as the editor benches drive it: started headless in a settings folder of its own
// (removed at the end), the shipped data of data/, the OK-only messages answered, one module's
// window opened from the "Struttura" menu. A bench derives from it, does its own preparation
// and sets `errore` when the preparation fails, so that its figures refuse a failed pass.
#include <filesystem>
#include <string>

#include "common/stato_modulo.h"
#include "platform/headless/headless_backend.h"

namespace dunor {
class Dunor;
}

namespace dunor::bench {

class ProgrammaHeadless {
public:
    // cartella: the settings folder's name under the temporary folder; modulo: the item of the
    // "Struttura" menu, or -1 for none (a module the menu does not reach, opened by the bench).
    ProgrammaHeadless(const std::string& cartella, int modulo);
    ~ProgrammaHeadless();
    ProgrammaHeadless(const ProgrammaHeadless&) = delete;
    ProgrammaHeadless& operator=(const ProgrammaHeadless&) = delete;

    Dunor& dunor();
    // The module's window as W; null, with `errore` set to manca, when no window of that type opened.
    template <class W>
    W* Finestra(const char* manca) {
        W* w = errore.empty() ? dynamic_cast<W*>(Modulo.FormModulo) : nullptr;
        if (!w && errore.empty()) errore = manca;
        return w;
    }

    platform::HeadlessBackend ui;
    std::filesystem::path radice;
    std::string errore;
};

}  // namespace dunor::bench
