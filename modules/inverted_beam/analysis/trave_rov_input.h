#pragma once
// The rules of the inverted beam's input as plain functions: box and cell texts as numbers, the
// number of spans a box gives, the automatic allowable stresses, the self weight of a section,
// the material lists and the load categories.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/materials/tabella_materiali.h"
#include "modules/inverted_beam/analysis/trave_rov_dati.h"

namespace dunor {

// A box text as a value: "", "," and "-" are 0; a number in the user's notation; otherwise its
// leading number (point as separator).
double ValoreCasellaRov(std::string_view testo);
// The 17 values from the box texts TestoDati; the number of spans rounded (halves to even), the
// arrays untouched.
void AcquisisciParametriRov(DatiTraveRov& d);
// The text box i shows for its value (boxes 11 and 12 with two decimals).
std::string TestoCasellaRov(int i, double v);

// The number of spans a box 0 text gives, rounded (halves to even): none when the text is not
// a count of 1 … kMaxCampateRov. An empty box, 0 and a rounding to 0 give 1 (the box never
// stays empty); a larger count is refused.
struct CampateCasella {
    int campate = 1;
    bool rifiutato = false;  // beyond the bound: the box keeps what it had
};
CampateCasella CampateDaCasellaRov(std::string_view testo);
inline const char* kMessaggioCampateRov = "Il numero di campate deve essere compreso fra 1 e 50.";

// The largest span, cantilever, section size or column width the grids and the file reader take
// [cm]: 100 m covers any foundation beam, and keeps every drawing and table sized by the beam's
// length within reach.
inline constexpr double kMaxMisuraRov = 10000;
inline bool MisuraAmmessaRov(double v) { return v >= -kMaxMisuraRov && v <= kMaxMisuraRov; }
inline const char* kMessaggioMisuraRov =
    "Valore non ammesso: luci, misure delle sezioni e larghezze dei pilastri non possono superare 10000 cm.";

// A grid cell's number: its leading number with "," or "." as separator, 0 when none.
double ValoreCellaRov(std::string_view testo);
// The text a cell shows for a value (the plain number with the user's separator).
std::string TestoCellaRov(double v);

// Automatic allowable stresses from Rck, each rounded down to two decimals: SigmaCAmm, TauC0,
// TauC1 and TauTorsione (from the rounded TauC1).
std::array<double, 4> TensioniAmmissibiliRov(double Rck);

// The self weight of a span's inverted T section (web b, flange B by Ha, total height H, in
// cm) with the unit weight in kg/m³, rounded down to one decimal [kg/m].
double PesoProprioRov(double b, double B, double Ha, double H, double peso_specifico = 2500);

// The steel grades of the list Combo1 and the concrete classes of Combo2: the program's lists (the
// steel's allowable stress goes to box 9).
using AcciaioRov = VoceAcciaioDiametri;
inline constexpr const auto& kAcciaiRov = kTabellaAcciaiDiametri;
using ClasseRov = VoceClasse;
inline constexpr const auto& kClassiRov = kTabellaClassi;
// The list entry for Fyk and for Rck; -1 when none matches.
int VoceAcciaioRov(double Fyk);
int VoceClasseRov(double Rck);
// The concrete classes from this entry on call for the warning label LB_avvisoCLS.
inline constexpr int kPrimaClasseSperimentale = kPrimaClasseDaSperimentare;

// The load categories of cmb_Codice, code 1 … 6 at index 0 … 5.
inline constexpr std::array<const char*, 6> kCategorieRov = {
    " 1   carico fisso",
    " 2   var. per abitazioni e uffici",
    " 3   var. per uffici pubblici, negozi, autorimesse",
    " 4   var. per magazzini, depositi",
    " 5   var. da vento",
    " 6   var. da neve",
};
// The note of a code cell: "Codice carico variabile pilastro 3:  2  \"CARICO VARIABILE …\"".
std::string NotaCodiceRov(int pilastro, int voce);

}  // namespace dunor
