#pragma once
// The hazard values of the site: ag, F0 and Tc* for the nine return periods of the grid, averaged
// over the four points of the search by inverse distance (or taken from the island row), and the
// values at the return period of a limit state, with the seismic zone. ag stays in tenths of g
// (the unit of the database) in every value here.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/sismica/ricerca_sito.h"

namespace dunor {

// PeriodiRitorno: the return periods of the grid's values, in years.
inline constexpr std::array<float, kNumPeriodi> PeriodiRitorno = {30, 50, 72, 101, 140, 201, 475, 975, 2475};

// The values per return period (index 0 … 8 for periods 1 … 9), in single precision. Validi is
// false before any search and after a failed one: nothing may then be shown or computed from them.
struct ValoriSito {
    bool Validi = false;
    std::array<float, kNumPeriodi> AgMedia{};   // [g/10]
    std::array<float, kNumPeriodi> F0Media{};
    std::array<float, kNumPeriodi> TcMedia{};   // [s]
    float Ag50 = 0;                             // AgMedia at 50 years [g/10]
};

// The averaging step after a search: the island row in island mode; otherwise the weights 1/δ of
// the plain distance δ in degrees from each point to the site; a point on the site gives its own
// values (the last of several). A failed search gives values that are not valid.
ValoriSito MediaPunti(const EsitoRicerca& esito, const SitoSismico& sito);

// The texts of GridMedia, rows 1 … 9, columns ag, F0, Tc* ("0.000"); empty when not valid.
using RigheGridMedia = std::array<std::array<std::string, 3>, kNumPeriodi>;
RigheGridMedia TestiGridMedia(const ValoriSito& v);

// Use class "I" … "IV" → CU 0.7, 1.0, 1.5, 2.0; nothing for another text.
std::optional<double> CoeffUsoClasse(std::string_view classe);

// txtVitaNom read: the value VN and whether the box is to be rewritten as "50" (a value strictly
// between 10 and 50 becomes 50).
struct VitaNominaleLetta {
    double VitaNominale = 0;
    bool Riscrivi50 = false;
};
VitaNominaleLetta LeggiVitaNominale(std::string_view testo);

// VR = CU · VN, raised to 35 years when smaller.
double VitaRiferimento(double vita_nominale, double coeff_uso);

// PVR of the limit state from the first three letters of its list text ("SLV --> Pvr=10%"):
// SLO 0.81, SLD 0.63, SLV 0.10, SLC 0.05; nothing for another code.
std::optional<double> ProbabilitaSuperamento(std::string_view stato_limite);

// TR = -VR / ln(1 - PVR), rounded (halves to even) and held within 30 … 2475 years.
std::int16_t PeriodoRitornoStato(double vita_riferimento, double pvr);

// The interval i (2 … 9) of the return periods whose ends TR(i-1) ≤ TR < TR(i) bracket TR
// (975 ≤ TR ≤ 2475 gives 9).
int IntervalloPeriodo(int periodo_ritorno);

// log p = log p1 + log(p2/p1) · log(TR/TR1) / log(TR2/TR1); p1 at TR1 and p2 at TR2 exactly.
double InterpolaPeriodo(double p1, double p2, double tr1, double tr2, double tr);

// Seismic zone from ag [g/10]: ag/10 ≤ 0.05 → 4, ≤ 0.15 → 3, ≤ 0.25 → 2, above → 1.
int ZonaSismicaAg(double ag);

// The inputs of the limit state.
struct DatiStatoLimite {
    std::string StatoLimite;     // the list text; its first three letters are the code
    double VitaNominale = 50;    // VN [years]
    double CoeffUso = 1;         // CU
};

// The values at the limit state. Validi is false (and every value 0) when the site's values are
// not valid or the limit-state code is unknown.
struct ValoriStatoLimite {
    bool Validi = false;
    double VitaRiferimento = 0;      // VR [years]
    std::int16_t PeriodoRitorno = 0; // TR [years]
    double Ag = 0;                   // [g/10]
    double F0 = 0;
    double TcStar = 0;               // [s]
    int ZonaSismica = 0;             // 1 … 4
};

// ParametriStatoLimite: VR, TR, ag, F0, Tc* at TR and the zone.
ValoriStatoLimite ParametriStatoLimite(const ValoriSito& sito, const DatiStatoLimite& dati);

}  // namespace dunor
