#pragma once
// The rules of the columns window's input as plain functions: the box texts as numbers and the
// values taken from them, the storey count's whole number, the keys a box takes and where Enter
// goes, the steel and concrete lists, the automatic allowable stresses and the texts the window
// writes into its boxes.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/materials/tabella_materiali.h"
#include "modules/columns/analysis/pilastri_dati.h"

namespace dunor {

// A box text that is a number: digits with at most one decimal separator, either "," or "."
// ("2,5", "2.5", "2,"), optionally signed or with an exponent, blanks around it.
bool TestoNumericoPilastri(std::string_view testo);
// A box text as a value: a number with either separator; "", ",", "-" and a text without a
// leading number are 0.
double ValoreTestoPilastri(std::string_view testo);
// A whole number to the nearest, halves to the even one (2,5 → 2, 3,5 → 4); a value that is no
// finite number stays as it is, so that the run's validation names it.
double InteroPiuVicino(double v);

// The twenty values (and the storey count to its whole number) from ValoriDati, then
// TensioneRidotta.
void LeggiDatiMaschera(DatiPilastri& d);
// A change of box i to `testo`: its text kept, its entry of ValoriDati the text when it is a
// number, else "0", and the values read again.
void CambioCasella(DatiPilastri& d, int i, const std::string& testo);
// The concrete stress the sections are sized for: Fcd under limit states (MetodoCalcolo 1), the
// allowable stress otherwise, less the reduction: (Fcd or SigmaCAmm) × (1 − riduzione / 100).
double TensioneRidotta(const DatiPilastri& d);

// What box 9 (the storey count) shows once it holds `testo`: the whole number of its value, in
// the user's separator `sep`; none while it holds it already, is empty or is no number. While
// the user types in it (`digitando`), a separator just typed ("2," on the way to "2,7") stays.
std::optional<std::string> TestoInteroPiani(std::string_view testo, char sep, bool digitando = false);

// The key a box takes (0: refused): Backspace and digits pass; "." and "," become the user's
// separator and are refused when the text already holds one outside the selection; the minus
// deletes the character before the caret (it becomes Backspace); every other key is refused.
// Enter (13) is the window's (ProssimaCasellaPilastri).
int FiltraTastoPilastri(int tasto, std::string_view testo, std::string_view selezione, char sep);

// The tab a box stands on: 0 "Dati Elastici" (boxes 0 … 7 and 12 … 16), 1 "Dati Pilastrata"
// (8 … 11 and 17 … 19).
int SchedaCasellaPilastri(int i);
// Where Enter goes from box i on tab `scheda`: the next box by index that `disponibile` says is
// shown and enabled. On the first tab the box after 7 is 0; from 12 … 16 the order goes on to
// 17, 18, 19 of the second tab; on the second tab the box after 19 is 8. Box i itself (and its
// tab) on any other tab, or when no other box can take the focus.
struct CasellaSuScheda {
    int casella;
    int scheda;
    bool operator==(const CasellaSuScheda&) const = default;
};
CasellaSuScheda ProssimaCasellaPilastri(int scheda, int i, const std::function<bool(int)>& disponibile);

// The steel grades of Combo1 (the program's, with the count of diameters each offers; the
// allowable stress goes to box 3) and the concrete classes of Combo2 (the program's).
using AcciaioPilastri = VoceAcciaioDiametri;
inline constexpr const auto& kAcciaiPilastri = kTabellaAcciaiDiametri;
// The list entry of a grade by Fyk and of a class by Rck; -1 when none matches.
int VoceAcciaioPilastri(double Fyk);
int VoceClassePilastri(double Rck);

// The automatic allowable stresses from Rck [kg/cm²] for boxes 2, 4, 5 and 6 (σc, τc0, τc1 and
// τ with torsion, 1.1 × the τc1 written), each cut to two decimals; one not above 0 is not
// written (none).
std::array<std::optional<double>, 4> TensioniAutomatichePilastri(double Rck);
// The boxes those four values go to, in that order.
inline constexpr std::array<int, 4> kCaselleTensioniPilastri = {kPiSigmaCAmm, kPiTauC0, kPiTauC1, kPiTauTorsione};

// The text box i shows for a value the window writes, in the user's separator `sep`: boxes 12,
// 13, 14 and 16 with two decimals ("0.00"), box 15 whole ("0"), the others as the number is.
std::string TestoCasellaPilastri(int i, double v, char sep);
// A box text read from a project: trimmed, a number's separator made the user's `sep`.
std::string TestoLettoPilastri(std::string_view riga, char sep);

}  // namespace dunor
