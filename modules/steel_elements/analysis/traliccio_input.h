#pragma once
// The truss boxes' input rules: a box text as a number, the keys a box takes, Enter's cycle
// over a kind's boxes, and the check of a kind's data before its solver runs.
#include <string>
#include <string_view>

#include "modules/steel_elements/analysis/elem_acc_dati.h"

namespace dunor {

// A box text as a number, with either decimal separator ("152,5" and "152.5" are both 152.5),
// else its leading number, else 0 ("", ",", "-"); a number beyond a double is an infinity of
// its sign, never an error.
double ValoreTestoTraliccio(std::string_view testo);

// The key box `casella` (1 … the kind's count) of kind `tipo` takes (0: refused): Backspace and
// digits; "." and "," as the user's separator `sep`, once; the minus only in the kind's last box
// (the node load), once. Enter is CasellaDopoInvio.
int TastoTraliccio(int tipo, int casella, int tasto, std::string_view testo, std::string_view selezione, char sep);
// The box Enter moves to from box `casella` of kind `tipo`: the next, from the last to box 1.
int CasellaDopoInvio(int tipo, int casella);
// The last box of the kind (the node load).
int UltimaCasella(int tipo);

// The number of panels a solver takes: a whole number from 1 to this.
inline constexpr int kMaxTrattiTraliccio = 200;

// The longest member and the largest node load the table of profiles can carry: a member stays
// within the slenderness of 250 only up to 250 times the table's largest radius of gyration
// (HEM 600, ix 25.55 cm: 6388 cm); the largest profile (HEM 600, 363.7 cm²) at the highest
// allowable stress (Fe 510, 2400 kg/cm²) carries 872 778 kg. A panel, a height or half the
// simple truss's span is one member; the load acts on a node.
inline constexpr double kLunghezzaMaxTraliccio = 6000;  // [cm]
inline constexpr double kCaricoMaxTraliccio = 850000;   // [kg], either sign

inline constexpr const char* kValoreNonAmmesso = "Valore del campo dati non ammesso.";
inline constexpr const char* kLunghezzaTroppoGrande = "Valore del campo dati non ammesso (max 6000 cm).";
inline constexpr const char* kLuceTroppoGrande = "Valore del campo dati non ammesso (max 12000 cm).";
inline constexpr const char* kCaricoTroppoGrande =
    "Valore del campo dati non ammesso (max 850000 kg, in valore assoluto).";
inline constexpr const char* kValoreNonPari = "Valore del campo dati deve essere pari.";

// The outcome of the check: Casella 0 when the data may be solved, else the box (1 …) that
// takes the focus and the message.
struct EsitoTraliccio {
    std::string Messaggio;
    int Casella = 0;
    bool valido() const { return Casella == 0; }
};
// The check of kind `tipo`'s values (the record's, as AggiornaValoriElemAcc left them), in order, the
// first failure wins. A count of panels must be a whole number from 1 to kMaxTrattiTraliccio
// (even for the Mohniè and English trusses); lengths and the ridge heights above 0; the shed's
// heights not both 0 and neither below 0, the English truss's initial height not below 0; no
// length or height beyond kLunghezzaMaxTraliccio (the simple truss's span beyond twice it), no
// load beyond kCaricoMaxTraliccio either way, and then no member of the figure longer than
// kLunghezzaMaxTraliccio (MessaggioAstaTroppoLunga, on the panel's box, the simple truss's span).
// The load may be 0 or negative.
EsitoTraliccio ControllaDatiTraliccio(int tipo, const DatiElemAcc& d);
std::string MessaggioAstaTroppoLunga(int asta, double lunghezza);

}  // namespace dunor
