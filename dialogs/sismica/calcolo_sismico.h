#pragma once
// The seismic dialog's full recalculation as a plain function: the values of the dialog in a
// record, the search, the values at the limit state, the calculation of the chosen kind, and the
// texts the dialog shows for them. The window moves its controls into the record, calls
// CalcolaParametriSismici and shows the texts and the messages it returns.
#include <array>
#include <string>
#include <vector>

#include "dialogs/sismica/archivio_sismico.h"
#include "dialogs/sismica/pericolosita.h"
#include "dialogs/sismica/ricerca_sito.h"
#include "dialogs/sismica/spettri.h"

namespace dunor {

// Positions of the list cmbSpettro.
enum TipoCalcoloSismico : int {
    kOpereSostegno = 0,     // "Kh,Kv Opere di sostegno"
    kStabilitaSito = 1,     // "Kh,Kv Stabilità del sito"
    kFrontiScavo = 2,       // "Kh,Kv Fronti di scavo/Rilevati"
    kElasticoOrizz = 3,     // "Spettro Elastico comp. ORIZZ."
    kInelasticoOrizz = 4,   // "Spettro Inelastico comp. ORIZZ."
    kVerticale = 5,         // "Spettro di Progetto comp. VERT."
};
inline constexpr int kNumTipiCalcolo = 6;
extern const std::array<const char*, kNumTipiCalcolo> kVociSpettro;

inline constexpr const char* kCsiNonAdeguato = "Valore del Fattore csi non adeguato";

inline constexpr int kColonneGridRis = 11;
using RigaGridRis = std::array<std::string, kColonneGridRis>;

// What the dialog shows of a recalculation.
struct TestiDatiSismici {
    RigaGridRis Valori;     // GridRis row 1; empty cells when there are no results
    RigaGridRis Simboli;    // the symbols of the header pictures of row 0, by kind ("T_R [anni]" …)
    RigaGridRis Tooltip;    // the tooltips over row 0, by kind
    std::string Spettro;    // txtSpettro, "0.0000" (kinds 3 … 5)
    std::string PediceSpettro;  // lb_1spettro: "e,o", "d,o" or "e,v"
    std::string EtaElastico, EtaInelastico, EtaVerticale;  // lb_eta_EO, lb_eta_IO, lb_eta_PV
    std::string QElastico;  // txt_q_EO: 1/η, not less than 1
    std::string Q, Q0;      // txt_q_IO, txt_qo_IO
    std::string QVerticale; // txt_q_PV
    std::string Zona;       // lb_ZS
};

// StatoDatiSismici: the dialog's values. The inputs are set by the window; every result keeps its
// value until it is computed again.
struct StatoDatiSismici {
    // ---- Inputs
    SitoSismico Sito;                // way of input, coordinates, island
    std::string StatoLimite;         // GridDati row 0 ("SLV --> Pvr=10%" …)
    std::string CatSuolo;            // "A" … "E"
    std::string CatTopografica;      // "T1" … "T4"
    double QuotaRelativa = 0;        // h/H, 0 … 1
    double VitaNominale = 50;        // VN [years]
    std::string ClasseUso = "II";    // "I" … "IV"
    double Periodo = 0;              // T [s], 0 … 4
    std::string Csi;                 // text of txtCsi, ξ [%]
    double Q0 = 0, Q = 0;            // behaviour factors of the inelastic spectrum
    double KR = 1;                   // 1 with "Regolarità in altezza", else 0.8
    double QVerticale = 1;           // behaviour factor of the vertical spectrum
    int TipoSpettro = kOpereSostegno;
    std::string TipoMuro;            // the calling wall's kind; empty from other callers

    // ---- Results of the search and of the limit state
    EsitoRicerca Ricerca;
    ValoriSito Media;                // per return period; not valid after a failed search
    ValoriStatoLimite Limite;        // TR, ag, F0, Tc*, zone

    // ---- Results of the kind's calculation
    bool RisultatiValidi = false;    // false: no search succeeded, or the inputs give none
    AmplificazioneSito Amplificazione;          // Ss, Cc, St, TB, TC, TD, amax (horizontal)
    SpettroVerticaleSito Verticale;             // Ss = 1, St, Fv, TBv, TCv, TDv, amax, Sve
    double Eta = 0, QElastico = 0;              // η in use (at least 0.55) and 1/η
    double EtaInelastico = 0, EtaVerticale = 0; // 1/q
    double Se = 0, Sd = 0;                      // [g] at T
    CoeffSismici Muro, Pendio, Fronti;          // β, kh, kv of the three kinds

    TestiDatiSismici Testi;
};

// CalcolaParametriSismici: the full recalculation, search included. Returns the messages the
// dialog shows (OK only), in order: the failed search's, then the calculation's.
std::vector<std::string> CalcolaParametriSismici(StatoDatiSismici& s, const ArchivioSismico& archivio);
// The same after the search: from the values per return period already in `s.Media`.
std::vector<std::string> CalcolaDaValoriSito(StatoDatiSismici& s);

// The text of a behaviour factor as the dialog writes it into its box: at most three decimals
// ("1,5", "1,875", "1,818", "6").
std::string TestoFattore(double v);

// The symbols and tooltips of GridRis row 0 for a kind (header of column 0: "Periodo di ritorno").
RigaGridRis SimboliGridRis(int tipo);
RigaGridRis TooltipGridRis(int tipo);

}  // namespace dunor
