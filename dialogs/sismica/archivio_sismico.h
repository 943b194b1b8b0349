#pragma once
// The seismic hazard database as the site dialog reads it: the file "DatiSismici.db" of the
// program folder, opened read only, with its three tables
//   Comuni   (N, ISTAT, NOME, LON, LAT)            one row per municipality, in list order
//   DatiSism (K, ID, LON, LAT, R, C, 27 values)    one row per node of the hazard grid
//   Isole    (N, 27 values)                        one row per island, N = 1 … 20
// and, when present, IsoleComuni (ISTAT, N): the municipalities whose seat lies on one of the
// islands outside the grid, with the island's N; where the 27 values are ag [g/10], F0 and Tc* [s] for each of the nine return periods.
// DatiSism, Comuni, Isole and IsoleComuni are read whole, in table order, once per opening, and
// every value checked against the ranges of the national grid; single nodes and the island rows
// are then read through prepared statements with the number as a parameter.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/records/scambio_sismico.h"

namespace dunor {

inline constexpr int kNumPeriodi = 9;
inline constexpr int kValoriPeriodi = 3 * kNumPeriodi;  // ag, F0, Tc* for each return period

// The 27 values of a node or an island: ag, F0, Tc* of period 1, then of period 2 …
using ValoriPeriodi = std::array<double, kValoriPeriodi>;

// One row of DatiSism: fields 1 … 32 of its table position (field 0, K, is not kept).
struct NodoSismico {
    int ID = 0;
    double LON = 0, LAT = 0;
    int R = 0, C = 0;
    ValoriPeriodi Valori{};

    // The field at table position 1 … 32 as a number; error 9 outside.
    double campo(int posizione) const;
    double ag(int periodo) const { return Valori[3 * (periodo - 1)]; }      // periodo 1 … 9
    double f0(int periodo) const { return Valori[3 * (periodo - 1) + 1]; }
    double tc(int periodo) const { return Valori[3 * (periodo - 1) + 2]; }
};

// One row of Comuni; its list position k (from 0) is the row whose N is k + 1.
struct ComuneSismico {
    std::string ISTAT;  // shown unchanged ("028001")
    std::string NOME;
    double LON = 0, LAT = 0;
    int Isola = 0;  // N of the island of its seat (IsoleComuni), 0 when the grid covers it
};

// The message of a database that cannot be opened or lacks a table or column; followed by the
// file or by the missing name.
inline constexpr const char* kArchivioNonApribile = "Impossibile aprire l'archivio dei dati sismici: ";
// The message of a database whose values are not those of a hazard grid (not finite, or outside
// the ranges below); followed by the file and, in brackets, the first value refused.
inline constexpr const char* kArchivioDanneggiato = "L'archivio dei dati sismici è danneggiato: ";

// The ranges every value of the database must lie in: the box of the national grid and of the
// islands outside it, with a margin; ag up to 1 g, F0 and Tc* well beyond the grid's own spread
// (ag 0.09 … 6.25 g/10, F0 2.2 … 3.27, Tc* 0.1 … 0.6 s).
struct CampoValori {
    double Min, Max;  // Min excluded when Escluso, Max included
    bool Escluso;
};
inline constexpr CampoValori kCampoLon{6.0, 19.0, false}, kCampoLat{35.0, 48.0, false};
inline constexpr CampoValori kCampoAg{0.0, 10.0, true}, kCampoF0{1.0, 5.0, false}, kCampoTc{0.0, 1.0, true};
// Whether v is a finite number within the range.
bool NelCampo(double v, const CampoValori& c);
// A coordinate typed into the dialog: inside the box above (and finite).
inline bool LongitudineAmmessa(double v) { return NelCampo(v, kCampoLon); }
inline bool LatitudineAmmessa(double v) { return NelCampo(v, kCampoLat); }

class ArchivioSismico {
public:
    // Opens the database file and checks its tables and columns; loads DatiSism and Comuni.
    // On failure the archive is closed and errore() holds the message (kArchivioNonApribile and
    // the file or the missing table or column).
    static ArchivioSismico Apri(const std::string& file);
    // The file "DatiSismici.db" of the program folder (as the program writes it, "…\").
    static ArchivioSismico ApriDaCartella(const std::string& percorso_programma);

    ArchivioSismico();
    ~ArchivioSismico();
    ArchivioSismico(ArchivioSismico&&) noexcept;
    ArchivioSismico& operator=(ArchivioSismico&&) noexcept;

    bool aperto() const;
    const std::string& errore() const { return errore_; }

    // RsDatiSism and RsComuni: every row, in table order.
    const std::vector<NodoSismico>& DatiSism() const { return nodi_; }
    const std::vector<ComuneSismico>& Comuni() const { return comuni_; }

    // "SELECT * FROM DatiSism WHERE [ID] = ?"; nothing when no row matches or the archive is shut.
    std::optional<NodoSismico> NodoPerID(int id) const;
    // "SELECT * FROM DatiSism WHERE [R] = ? AND [C] = ?".
    std::optional<NodoSismico> NodoPerRC(int r, int c) const;
    // "SELECT * FROM Isole WHERE [N] = ?", n = list position + 1.
    std::optional<ValoriPeriodi> Isola(int n) const;
    // "SELECT * FROM Comuni WHERE [N] = ?", n = list position + 1.
    std::optional<ComuneSismico> ComunePerN(int n) const;

private:
    struct Connessione;
    std::unique_ptr<Connessione> db_;
    std::string errore_;
    std::vector<NodoSismico> nodi_;
    std::vector<ComuneSismico> comuni_;
};

// The twenty islands of the list are kNomiIsole of the exchange record, in its order (list
// position + 1 is the row's N).

}  // namespace dunor
