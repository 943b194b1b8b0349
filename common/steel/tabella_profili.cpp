#include "common/steel/tabella_profili.h"

#include <cmath>
#include <system_error>

#include "runtime/files.h"
#include "runtime/records.h"
#include "runtime/text.h"

namespace dunor {

std::optional<std::string> LeggiFileRecord(const std::filesystem::path& file, std::size_t lunghezza,
                                           std::string& errore) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        errore = MessaggioFileTabella(file.filename().string());
        return std::nullopt;
    }
    std::string byte;
    try {
        byte = rt::read_file(file);
    } catch (...) {
        errore = MessaggioFileTabella(file.filename().string());
        return std::nullopt;
    }
    if (byte.empty() || byte.size() % lunghezza != 0) {
        errore = MessaggioFileTabella(file.filename().string());
        return std::nullopt;
    }
    return byte;
}

std::string MessaggioFileTabella(const std::string& nome) {
    return "Il file " + nome + " manca o non è completo: la verifica non può essere eseguita.";
}

TabellaProfiliAcciaio LeggiProfiliAcciaio(const std::filesystem::path& file) {
    TabellaProfiliAcciaio t;
    const auto byte = LeggiFileRecord(file, kRecordProfilo, t.Errore);
    if (!byte) return t;
    for (std::size_t p = 0; p < byte->size(); p += kRecordProfilo) {
        rt::RecordReader r(std::string_view(*byte).substr(p, kRecordProfilo));
        RecordProfiloAcciaio rec;
        rec.Nome = r.text(12);
        for (double& v : rec.Valori) v = r.f64();
        // A damaged record is no profile: the whole table is refused, as a table cut short,
        // so that no list offers a size the file no longer holds.
        for (const double v : rec.Valori)
            if (!(std::isfinite(v) && v >= 0)) {
                t.Profili.clear();
                t.Errore = MessaggioRecordProfilo(file.filename().string(), p / kRecordProfilo + 1, rec.Nome);
                return t;
            }
        t.Profili.push_back(std::move(rec));
    }
    return t;
}

std::string MessaggioRecordProfilo(const std::string& file, std::size_t numero, const std::string& nome) {
    // The stored name as far as it reads: control bytes of a damaged record become blanks.
    std::string leggibile;
    for (const char c : nome) leggibile += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    return "Il file " + file + " contiene dati non validi nel record " + std::to_string(numero) + " (\"" +
           rt::trim(leggibile) + "\"): la verifica non può essere eseguita.";
}

std::vector<std::string> ElencoProfili(const TabellaProfiliAcciaio& t, char f1, char f2) {
    std::vector<std::string> nomi;
    for (const RecordProfiloAcciaio& r : t.Profili)
        if (!r.Nome.empty() && (r.Nome[0] == f1 || r.Nome[0] == f2)) nomi.push_back(r.Nome);
    return nomi;
}

const RecordProfiloAcciaio* CercaProfilo(const TabellaProfiliAcciaio& t, const std::string& nome) {
    // Twelve characters, not bytes: a name read from the table is UTF-8, and "ø" takes two.
    const std::string n = rt::fixed_width(nome, 12);
    for (const RecordProfiloAcciaio& r : t.Profili)
        if (r.Nome == n) return &r;
    return nullptr;
}

}  // namespace dunor
