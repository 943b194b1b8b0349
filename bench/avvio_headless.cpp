#include "bench/avvio_headless.h"

#include <cstdlib>
#include <exception>

#include "app/avvio.h"
#include "app/dunor.h"
#include "common/stato.h"

namespace dunor::bench {

ProgrammaHeadless::ProgrammaHeadless(const std::string& cartella, int modulo) {
    namespace fs = std::filesystem;
    radice = fs::temp_directory_path() / cartella;
    fs::remove_all(radice);
    fs::create_directories(radice);
    ::setenv("DUNOR_ROOT", radice.c_str(), 1);
    AzzeraStatoProgramma();
    ImpostaCartellaProgramma(DUNOR_DATA_DIR);
    ui.accept_ok_only_messages(true);
    try {
        Main();
        if (modulo >= 0) dunor().MNU_Struttura[modulo].click();
    } catch (const std::exception& e) {
        errore = std::string("the program did not start: ") + e.what();
    }
}

ProgrammaHeadless::~ProgrammaHeadless() {
    // The bench's edits are never saved: no question at the end of the run.
    Modulo.DatiModificati = false;
    TerminaProgramma();
    AzzeraStatoProgramma();
    std::error_code ec;
    std::filesystem::remove_all(radice, ec);
}

Dunor& ProgrammaHeadless::dunor() { return *programma().dunor; }

}  // namespace dunor::bench
