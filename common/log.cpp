#include "common/log.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/trap.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {

// Opens, appends and closes on every line, so nothing stays locked between writes. The folder
// is never created here: without it the line is lost, as the log must never fail its caller.
void aggiungi_riga(const std::filesystem::path& file, std::string_view testo) {
    try {
        std::string bytes = rt::utf8_to_cp1252(testo);
        bytes += "\r\n";
        if (std::FILE* f = std::fopen(file.c_str(), "ab")) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
    } catch (...) {
    }
}

std::filesystem::path cartella_log() {
    try {
        return rt::settings_dir();
    } catch (...) {
        return {};
    }
}

std::string due_cifre(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

}  // namespace

void ScriviLogModulo(std::string_view testo) {
    try {
        const std::filesystem::path cartella =
            Percorsi.PercorsoConfig.empty() ? cartella_log() : rt::map_path(Percorsi.PercorsoConfig);
        if (cartella.empty()) return;
        aggiungi_riga(cartella / "Dunor.log", testo);
    } catch (...) {
    }
}

std::string NomeLivelloLog(int livello) {
    switch (livello) {
        case 1: return "DEBUG";
        case 2: return "INFO";
        case 3: return "WARN";
        case 4: return "ERROR";
        default: return "";
    }
}

void ScriviLog(int livello, std::string_view testo) {
    try {
        const std::filesystem::path cartella = cartella_log();
        if (cartella.empty()) return;
        const platform::DateTime t = platform::now();
        std::string riga = std::to_string(t.year) + "-" + due_cifre(t.month) + "-" + due_cifre(t.day) + " " +
                           due_cifre(t.hour) + ":" + due_cifre(t.minute) + ":" + due_cifre(t.second) + " [" +
                           NomeLivelloLog(livello) + "] ";
        riga += testo;
        aggiungi_riga(cartella / "app.log", riga);
    } catch (...) {
    }
}

bool DiagnosticaAttiva() {
    try {
        const std::filesystem::path cartella = cartella_log();
        if (cartella.empty()) return false;
        std::error_code ec;
        return std::filesystem::exists(cartella / "debug.flag", ec) && !ec;
    } catch (...) {
        return false;
    }
}

void InizializzaLog() {
    if (DiagnosticaAttiva()) {
        Modulo.LivelloLog = 1;
        ScriviLog(2, "MODALITA DIAGNOSTICA ATTIVA");
    } else {
        Modulo.LivelloLog = 4;
    }
}

void LogInfoSistema() {
    if (!DiagnosticaAttiva()) return;
    ScriviLog(2, "==== INFO SISTEMA ====");
    ScriviLog(2, "Versione: " + Percorsi.VersioneProgramma);
    ScriviLog(2, "PC: " + platform::Environ("COMPUTERNAME"));
    ScriviLog(2, "OS: " + platform::Environ("OS"));
    ScriviLog(2, "Path: " + Percorsi.PercorsoProgramma);
}

void CollegaLogErrori() {
    rt::set_log_sink([](std::string_view righe) { ScriviLogModulo(righe); });
}

}  // namespace dunor
