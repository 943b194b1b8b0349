#include "dialogs/sismica/archivio_sismico.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <string_view>

#include "platform/db/database.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"

namespace dunor {

double NodoSismico::campo(int posizione) const {
    switch (posizione) {
        case 1: return ID;
        case 2: return LON;
        case 3: return LAT;
        case 4: return R;
        case 5: return C;
        default:
            if (posizione >= 6 && posizione <= 5 + kValoriPeriodi) return Valori[posizione - 6];
            rt::raise(rt::kSubscript, "DatiSism field " + std::to_string(posizione) + " outside 1..32");
    }
}

bool NelCampo(double v, const CampoValori& c) {
    if (!std::isfinite(v)) return false;
    return (c.Escluso ? v > c.Min : v >= c.Min) && v <= c.Max;
}

namespace {

// The columns each table must have, at these positions (the program reads both ways).
const std::array<const char*, 5> kColonneComuni = {"N", "ISTAT", "NOME", "LON", "LAT"};
const std::array<const char*, 6> kColonneNodo = {"K", "ID", "LON", "LAT", "R", "C"};

std::string nome_valore(int k) {
    static constexpr std::array<int, kNumPeriodi> periodi = {30, 50, 72, 101, 140, 201, 475, 975, 2475};
    static constexpr std::array<const char*, 3> grandezze = {"AG", "F0", "TC"};
    return std::string(grandezze[k % 3]) + std::to_string(periodi[k / 3]);
}

bool stesso_nome(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The first column of `attese` missing at its position, as "Tabella.Colonna"; empty when all are there.
std::string colonna_mancante(const std::string& tabella, const std::vector<std::string>& colonne,
                             const std::vector<std::string>& attese) {
    for (std::size_t k = 0; k < attese.size(); ++k)
        if (k >= colonne.size() || !stesso_nome(colonne[k], attese[k])) return tabella + "." + attese[k];
    return {};
}

NodoSismico leggi_nodo(const platform::db::Statement& s) {
    NodoSismico n;
    n.ID = static_cast<int>(s.column_int(1));
    n.LON = s.column_double(2);
    n.LAT = s.column_double(3);
    n.R = static_cast<int>(s.column_int(4));
    n.C = static_cast<int>(s.column_int(5));
    for (int k = 0; k < kValoriPeriodi; ++k) n.Valori[k] = s.column_double(6 + k);
    return n;
}

ComuneSismico leggi_comune(const platform::db::Statement& s) {
    return {s.column_text(1), s.column_text(2), s.column_double(3), s.column_double(4)};
}

// A refused value as the message names it: "AG475 = -4,4E+125", "LON non finito".
std::string testo_rifiutato(const std::string& nome, double v) {
    return std::isfinite(v) ? nome + " = " + rt::number_text(v) : nome + " non finito";
}

// The first of the 27 values outside its range; empty when all are in.
std::string valore_rifiutato(const ValoriPeriodi& v) {
    for (int k = 0; k < kValoriPeriodi; ++k) {
        const CampoValori& campo = k % 3 == 0 ? kCampoAg : k % 3 == 1 ? kCampoF0 : kCampoTc;
        if (!NelCampo(v[k], campo)) return testo_rifiutato(nome_valore(k), v[k]);
    }
    return {};
}

std::string coordinate_rifiutate(double lon, double lat) {
    if (!NelCampo(lon, kCampoLon)) return testo_rifiutato("LON", lon);
    if (!NelCampo(lat, kCampoLat)) return testo_rifiutato("LAT", lat);
    return {};
}

}  // namespace

struct ArchivioSismico::Connessione {
    platform::db::Database db;
    platform::db::Statement per_id, per_rc, isola, comune;
};

ArchivioSismico::ArchivioSismico() = default;
ArchivioSismico::~ArchivioSismico() = default;
ArchivioSismico::ArchivioSismico(ArchivioSismico&&) noexcept = default;
ArchivioSismico& ArchivioSismico::operator=(ArchivioSismico&&) noexcept = default;

bool ArchivioSismico::aperto() const { return db_ != nullptr; }

ArchivioSismico ArchivioSismico::ApriDaCartella(const std::string& percorso_programma) {
    return Apri(rt::map_path(percorso_programma + "DatiSismici.db").string());
}

ArchivioSismico ArchivioSismico::Apri(const std::string& file) {
    ArchivioSismico a;
    auto c = std::make_unique<Connessione>();
    const auto rifiuta = [&](const std::string& cosa) {
        a.errore_ = kArchivioNonApribile + cosa;
        return std::move(a);
    };
    std::error_code ec;
    // An empty file would open as an empty database and be reported by its first missing table.
    if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) == 0 || ec ||
        !c->db.open_read_only(file))
        return rifiuta(file);

    std::vector<std::string> valori;
    for (int k = 0; k < kValoriPeriodi; ++k) valori.push_back(nome_valore(k));
    const auto attese = [&](auto&& prime, bool con_valori) {
        std::vector<std::string> v(prime.begin(), prime.end());
        if (con_valori) v.insert(v.end(), valori.begin(), valori.end());
        return v;
    };
    const std::vector<std::pair<std::string, std::vector<std::string>>> tabelle = {
        {"Comuni", attese(kColonneComuni, false)},
        {"DatiSism", attese(kColonneNodo, true)},
        {"Isole", attese(std::array<const char*, 1>{"N"}, true)}};
    for (const auto& [tabella, colonne_attese] : tabelle) {
        std::vector<std::string> colonne;
        if (!c->db.table_columns(tabella, &colonne)) return rifiuta(tabella);
        if (const std::string m = colonna_mancante(tabella, colonne, colonne_attese); !m.empty()) return rifiuta(m);
    }

    c->per_id = c->db.prepare("SELECT * FROM DatiSism WHERE [ID] = ?");
    c->per_rc = c->db.prepare("SELECT * FROM DatiSism WHERE [R] = ? AND [C] = ?");
    c->isola = c->db.prepare("SELECT * FROM Isole WHERE [N] = ?");
    c->comune = c->db.prepare("SELECT * FROM Comuni WHERE [N] = ?");
    if (!c->per_id.valid() || !c->per_rc.valid() || !c->isola.valid() || !c->comune.valid())
        return rifiuta(file + " (" + c->db.error() + ")");

    // The two cursors of the dialog, read through once in table order.
    auto tutti = c->db.prepare("SELECT * FROM DatiSism ORDER BY rowid");
    while (tutti.step()) a.nodi_.push_back(leggi_nodo(tutti));
    if (!tutti.error().empty()) return rifiuta(file + " (" + tutti.error() + ")");
    auto comuni = c->db.prepare("SELECT * FROM Comuni ORDER BY rowid");
    while (comuni.step()) a.comuni_.push_back(leggi_comune(comuni));
    if (!comuni.error().empty()) return rifiuta(file + " (" + comuni.error() + ")");

    // Every value is checked once here: a value the search or the averaging cannot use (not
    // finite, beyond single precision, or absurd) would otherwise reach the results unseen.
    const auto danneggiato = [&](const std::string& dove) {
        a.nodi_.clear();
        a.comuni_.clear();
        a.errore_ = kArchivioDanneggiato + file + " (" + dove + ")";
        return std::move(a);
    };
    for (const NodoSismico& n : a.nodi_) {
        std::string v = coordinate_rifiutate(n.LON, n.LAT);
        if (v.empty()) v = valore_rifiutato(n.Valori);
        if (!v.empty()) return danneggiato("DatiSism, ID " + std::to_string(n.ID) + ": " + v);
    }
    for (const ComuneSismico& m : a.comuni_)
        if (const std::string v = coordinate_rifiutate(m.LON, m.LAT); !v.empty())
            return danneggiato("Comuni, ISTAT " + m.ISTAT + ": " + v);
    auto isole = c->db.prepare("SELECT * FROM Isole ORDER BY rowid");
    while (isole.step()) {
        const std::int64_t n = isole.column_int(0);
        ValoriPeriodi v{};
        for (int k = 0; k < kValoriPeriodi; ++k) v[k] = isole.column_double(1 + k);
        if (n < 1 || n > static_cast<std::int64_t>(kNomiIsole.size()))
            return danneggiato("Isole, N = " + std::to_string(n));
        if (const std::string r = valore_rifiutato(v); !r.empty())
            return danneggiato("Isole, N = " + std::to_string(n) + ": " + r);
    }
    if (!isole.error().empty()) return rifiuta(file + " (" + isole.error() + ")");

    // The municipalities on the islands, when the table is there (older files lack it).
    std::vector<std::string> colonne;
    if (c->db.table_columns("IsoleComuni", &colonne)) {
        if (const std::string m = colonna_mancante("IsoleComuni", colonne, {"ISTAT", "N"}); !m.empty())
            return rifiuta(m);
        std::map<std::string, int> per_istat;
        auto righe = c->db.prepare("SELECT * FROM IsoleComuni ORDER BY rowid");
        while (righe.step()) {
            const std::int64_t n = righe.column_int(1);
            if (n < 1 || n > static_cast<std::int64_t>(kNomiIsole.size()))
                return danneggiato("IsoleComuni, ISTAT " + righe.column_text(0) + ": N = " + std::to_string(n));
            per_istat[righe.column_text(0)] = static_cast<int>(n);
        }
        if (!righe.error().empty()) return rifiuta(file + " (" + righe.error() + ")");
        for (ComuneSismico& m : a.comuni_)
            if (const auto it = per_istat.find(m.ISTAT); it != per_istat.end()) m.Isola = it->second;
    }

    a.db_ = std::move(c);
    return a;
}

std::optional<NodoSismico> ArchivioSismico::NodoPerID(int id) const {
    if (!db_) return std::nullopt;
    auto& s = db_->per_id;
    s.reset();
    if (!s.bind(1, std::int64_t{id}) || !s.step()) return std::nullopt;
    return leggi_nodo(s);
}

std::optional<NodoSismico> ArchivioSismico::NodoPerRC(int r, int c) const {
    if (!db_) return std::nullopt;
    auto& s = db_->per_rc;
    s.reset();
    if (!s.bind(1, std::int64_t{r}) || !s.bind(2, std::int64_t{c}) || !s.step()) return std::nullopt;
    return leggi_nodo(s);
}

std::optional<ValoriPeriodi> ArchivioSismico::Isola(int n) const {
    if (!db_) return std::nullopt;
    auto& s = db_->isola;
    s.reset();
    if (!s.bind(1, std::int64_t{n}) || !s.step()) return std::nullopt;
    ValoriPeriodi v{};
    for (int k = 0; k < kValoriPeriodi; ++k) v[k] = s.column_double(1 + k);
    return v;
}

std::optional<ComuneSismico> ArchivioSismico::ComunePerN(int n) const {
    if (!db_) return std::nullopt;
    auto& s = db_->comune;
    s.reset();
    if (!s.bind(1, std::int64_t{n}) || !s.step()) return std::nullopt;
    return leggi_comune(s);
}

}  // namespace dunor
