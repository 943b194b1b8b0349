#pragma once
// The input rules both cantilever windows follow, from their own box numbers and tab ranges:
// a box text as a number, a box text read from a project, the keys a box takes, where Enter
// goes, the first box a run finds empty, the steel and concrete lists and the automatic
// allowable stresses.
//
// The boxes show what the project holds: a "0" or a "0,5" read from a file is shown as it
// stands and written back so, and only a box that was empty in the file is empty (a box emptied
// because its value was 0 was written back empty and then stopped every run as an empty box).
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/materials/tabella_materiali.h"
#include "common/util/numeri_input.h"

namespace dunor {

// A box text as a value, with either decimal separator ("18,5" and "18.5" are 18.5 wherever
// the project was written); "", ",", "-" and a text without a leading number are 0.
double ValoreCasellaSbalzo(std::string_view testo);
// A box text read from a project: trimmed, a number of either notation shown with the user's
// separator `sep` ("0.5" is "0,5" under a comma, "0" stays "0"); any other text as it stands.
std::string TestoLettoSbalzo(std::string_view riga, char sep);
// The key a box takes (0: refused): Backspace and digits; "." and "," as the user's separator,
// once; the minus and every other key refused. Enter is the window's (ProssimaCasellaSbalzo).
int FiltraTastoSbalzo(int tasto, std::string_view testo, std::string_view selezione, char sep);

// The box Enter moves to from box i on the tab `scheda` shown, over the boxes `schede[scheda]`
// runs through (first to last, then round): the next one that `usabile` says can take the
// focus. From a box outside the tab's run (a box of another tab reached by the cycle), the
// search goes up towards `ultima`, the window's last box, and stops there. Box i itself when
// none can.
int ProssimaCasellaSbalzo(std::span<const CicloScheda> schede, int ultima, int scheda, int i,
                          const std::function<bool(int)>& usabile);

// The first of boxes 0 … `ultima` whose text is empty, which stops a run with "Campo dati
// vuoto non ammesso!"; none when all hold text.
std::optional<int> PrimaCasellaVuota(std::span<const std::string> testi, int ultima);
inline constexpr const char* kCampoVuotoSbalzo = "Campo dati vuoto non ammesso!";

// The steel grades of Combo1 and the concrete classes of Combo2 of both windows: the program's
// lists.
using AcciaioSbalzo = VoceAcciaioDiametri;
inline constexpr const auto& kAcciaiSbalzo = kTabellaAcciaiDiametri;
using ClasseSbalzo = VoceClasse;
inline constexpr const auto& kClassiSbalzo = kTabellaClassi;
// From this class on the main window warns that the concrete calls for tests.
inline constexpr int kPrimaClasseSperimentaleSbalzo = kPrimaClasseDaSperimentare;
// The list entry of Fyk and of Rck; -1 when none matches (the list is left without a selection).
int VoceAcciaioSbalzo(double Fyk);
int VoceClasseSbalzo(double Rck);

// The automatic allowable stresses from Rck, each truncated to two decimals: concrete, lower and
// upper shear, shear with torsion; one not above 0 is not written (none).
std::array<std::optional<double>, 4> TensioniAutomaticheSbalzo(double Rck);

}  // namespace dunor
