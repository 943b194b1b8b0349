#include "modules/steel_buckling/analysis/tabelle_acciaio.h"

#include <system_error>

#include "runtime/files.h"
#include "runtime/records.h"
#include "runtime/text.h"

namespace dunor {

namespace {

// The whole file, or nothing when it is missing or not a whole number of records.
std::optional<std::string> leggi_record(const std::filesystem::path& file, std::size_t lunghezza, std::string& errore) {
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

// Twelve characters, not bytes: a name read from the table is UTF-8, and "ø" takes two.
std::string dodici(const std::string& nome) { return rt::fixed_width(nome, 12); }

}  // namespace

std::string MessaggioFileTabella(const std::string& nome) {
    return "Il file " + nome + " manca o non è completo: la verifica non può essere eseguita.";
}

TabellaProfiliAcciaio LeggiProfiliAcciaio(const std::filesystem::path& file) {
    TabellaProfiliAcciaio t;
    const auto byte = leggi_record(file, kRecordProfilo, t.Errore);
    if (!byte) return t;
    for (std::size_t p = 0; p < byte->size(); p += kRecordProfilo) {
        rt::RecordReader r(std::string_view(*byte).substr(p, kRecordProfilo));
        RecordProfiloAcciaio rec;
        rec.Nome = r.text(12);
        for (double& v : rec.Valori) v = r.f64();
        t.Profili.push_back(std::move(rec));
    }
    return t;
}

std::vector<std::string> ElencoProfili(const TabellaProfiliAcciaio& t, char f1, char f2) {
    std::vector<std::string> nomi;
    for (const RecordProfiloAcciaio& r : t.Profili)
        if (!r.Nome.empty() && (r.Nome[0] == f1 || r.Nome[0] == f2)) nomi.push_back(r.Nome);
    return nomi;
}

ProfiloElemento ElementoDaRecord(const RecordProfiloAcciaio& r) {
    const auto& v = r.Valori;
    ProfiloElemento e;
    e.Nome = r.Nome;
    e.Altezza = v[kValH];
    e.Base = v[kValB];
    e.SpessoreAnima = v[kValTw];
    e.SpessoreAla = v[kValTf];
    e.Area = v[kValArea];
    e.DistBaricentroX = v[kValXG];
    e.DistBaricentroY = v[kValYG];
    e.InerziaX = v[kValIx];
    e.InerziaY = v[kValIy];
    e.RaggioX = v[kValIx_r];
    e.RaggioY = v[kValIy_r];
    e.RaggioMin = v[kValIMin];
    e.DistBaricentroV = v[kValVG];
    e.InerziaPrinc1 = v[kValI1];
    e.InerziaPrinc2 = v[kValI2];
    return e;
}

const RecordProfiloAcciaio* CercaProfilo(const TabellaProfiliAcciaio& t, const std::string& nome) {
    const std::string n = dodici(nome);
    for (const RecordProfiloAcciaio& r : t.Profili)
        if (r.Nome == n) return &r;
    return nullptr;
}

std::optional<double> CercaOmega(const std::filesystem::path& file, char curva, int chiave, std::string& errore) {
    const auto byte = leggi_record(file, kRecordOmega, errore);
    if (!byte) return std::nullopt;
    std::optional<double> omega;
    for (std::size_t p = 0; p < byte->size(); p += kRecordOmega) {
        rt::RecordReader r(std::string_view(*byte).substr(p, kRecordOmega));
        const std::string lettera = r.text(1);
        const int lambda = r.i16();
        const float w = r.f32();
        if (!lettera.empty() && lettera[0] == curva && lambda == chiave) omega = w;
    }
    return omega;
}

std::vector<RigaCrit> LeggiCrit(const std::filesystem::path& file, std::string& errore) {
    std::vector<RigaCrit> righe;
    const auto byte = leggi_record(file, kRecordCrit, errore);
    if (!byte) return righe;
    for (std::size_t p = 0; p < byte->size(); p += kRecordCrit) {
        rt::RecordReader r(std::string_view(*byte).substr(p, kRecordCrit));
        RigaCrit c;
        for (float& x : c.Chi) x = r.f32();
        c.LambdaRel = r.f32();
        righe.push_back(c);
    }
    return righe;
}

}  // namespace dunor
