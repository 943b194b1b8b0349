#include "tests/dialogs/sismica/archivio_sintetico_support.h"

#include <sqlite3.h>

#include <stdexcept>
#include <vector>

namespace dunor::testing {

double lon_nodo(int, int c) { return 10.0 + 0.07 * (c - kC0); }
double lat_nodo(int r, int c) { return 45.0 - 0.05 * (r - kR0) + 0.004 * (c - kC0); }

double valore_nodo(int r, int c, int campo) {
    const int i = campo / 3 + 1, dr = r - kR0, dc = c - kC0;
    switch (campo % 3) {
        case 0: return 0.2 + 0.1 * i + 0.02 * dc + 0.01 * dr;
        case 1: return 2.4 + 0.01 * i + 0.005 * dc - 0.002 * dr;
        default: return 0.2 + 0.01 * i + 0.003 * dr + 0.001 * dc;
    }
}

double valore_isola(int n, int campo) {
    switch (campo % 3) {
        case 0: return 0.5 * n + 0.01 * campo + 0.1;
        case 1: return 2.3 + 0.1 * n + 0.001 * campo;
        default: return 0.2 + 0.05 * n + 0.001 * campo;
    }
}

namespace {

void esegui(sqlite3* db, const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::string m = err ? err : "?";
        sqlite3_free(err);
        throw std::runtime_error(sql + ": " + m);
    }
}

void inserisci(sqlite3* db, const std::string& sql, const std::vector<std::vector<double>>& righe,
               const std::vector<std::vector<std::string>>& testi = {}) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) throw std::runtime_error(sql);
    for (std::size_t k = 0; k < righe.size(); ++k) {
        sqlite3_reset(s);
        int p = 1;
        for (double v : righe[k]) sqlite3_bind_double(s, p++, v);
        if (!testi.empty())
            for (const auto& t : testi[k]) sqlite3_bind_text(s, p++, t.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) != SQLITE_DONE) throw std::runtime_error(sql);
    }
    sqlite3_finalize(s);
}

std::string colonne_valori() {
    static const int periodi[] = {30, 50, 72, 101, 140, 201, 475, 975, 2475};
    std::string t;
    for (int p : periodi) t += ", AG" + std::to_string(p) + " REAL, F0" + std::to_string(p) + " REAL, TC" + std::to_string(p) + " REAL";
    return t;
}

std::string segnaposti(int n) {
    std::string q = "?";
    for (int i = 1; i < n; ++i) q += ", ?";
    return q;
}

}  // namespace

std::filesystem::path crea_archivio_sintetico(const std::filesystem::path& cartella, Guasto g) {
    std::filesystem::create_directories(cartella);
    const auto file = cartella / "DatiSismici.db";
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("open " + file.string());
    esegui(db, "BEGIN");  // one write of the file, not one a row
    const std::string comuni = g == Guasto::TabellaRinominata ? "Comuni2" : "Comuni";
    const std::string lat = g == Guasto::ColonnaMancante ? "LATITUDINE" : "LAT";
    esegui(db, "CREATE TABLE " + comuni + " (N INTEGER, ISTAT TEXT, NOME TEXT, LON REAL, LAT REAL)");
    esegui(db, g == Guasto::ColonneScambiate
                   ? "CREATE TABLE DatiSism (K INTEGER, ID INTEGER, LAT REAL, LON REAL, R INTEGER, C INTEGER" + colonne_valori() + ")"
                   : "CREATE TABLE DatiSism (K INTEGER, ID INTEGER, LON REAL, " + lat + " REAL, R INTEGER, C INTEGER" + colonne_valori() + ")");
    esegui(db, "CREATE TABLE Isole (N INTEGER" + colonne_valori() + ")");
    inserisci(db, "INSERT INTO " + comuni + " (N, LON, LAT, ISTAT, NOME) VALUES (?, ?, ?, ?, ?)",
              {{1, 10.02, 44.99}, {2, 10.2, 44.87}, {3, 10.3, 44.8}},
              {{"099001", "Alfa"}, {"099002", "Beta"}, {"099003", "Gamma"}});
    std::vector<std::vector<double>> nodi;
    int k = 1;
    // Rows in a file order that is not the ID order: by column, then by row.
    for (int c = kC0; c < kC0 + kLato; ++c)
        for (int r = kR0; r < kR0 + kLato; ++r) {
            std::vector<double> riga = {double(k++), double(222 * r + c), lon_nodo(r, c), lat_nodo(r, c), double(r), double(c)};
            for (int j = 0; j < kValoriPeriodi; ++j) riga.push_back(valore_nodo(r, c, j));
            nodi.push_back(riga);
        }
    inserisci(db, "INSERT INTO DatiSism VALUES (" + segnaposti(33) + ")", nodi);
    std::vector<std::vector<double>> isole;
    for (int n = 1; n <= 2; ++n) {
        std::vector<double> riga = {double(n)};
        for (int j = 0; j < kValoriPeriodi; ++j) riga.push_back(valore_isola(n, j));
        isole.push_back(riga);
    }
    inserisci(db, "INSERT INTO Isole VALUES (" + segnaposti(28) + ")", isole);
    esegui(db, "COMMIT");
    sqlite3_close(db);
    return file;
}

void modifica_archivio(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("open " + file.string());
    esegui(db, sql);
    sqlite3_close(db);
}

}  // namespace dunor::testing
