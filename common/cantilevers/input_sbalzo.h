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

// The steel grades of Combo1 and the concrete classes of Combo2 of both windows.
struct AcciaioSbalzo {
    const char* testo;  // the list text
    const char* tipo;   // TipoAcciaio
    double sigma_fe;    // allowable stress of the steel box
    double Fyk;
    int num_diametri;
};
inline constexpr std::array<AcciaioSbalzo, 5> kAcciaiSbalzo = {{
    {"B450C", "B450C", 2600, 4500, 11},
    {"Fe B44k", "FeB44k", 2600, 4300, 11},
    {"Fe B38k", "FeB38k", 2200, 3750, 13},
    {"Fe B32k", "FeB32k", 1600, 3150, 13},
    {"Fe B22k", "FeB22k", 1200, 2150, 13},
}};
struct ClasseSbalzo {
    const char* testo;
    double Rck;
};
inline constexpr std::array<ClasseSbalzo, 16> kClassiSbalzo = {{
    {"C8/10", 100},  {"C12/15", 150}, {"C16/20", 200}, {"C20/25", 250}, {"C25/30", 300},  {"C28/35", 350},
    {"C32/40", 400}, {"C35/45", 450}, {"C40/50", 500}, {"C45/55", 550}, {"C50/60", 600},  {"C55/67", 670},
    {"C60/75", 750}, {"C70/85", 850}, {"C80/95", 950}, {"C90/105", 1050},
}};
// From this class on the main window warns that the concrete calls for tests.
inline constexpr int kPrimaClasseSperimentaleSbalzo = 10;
// The list entry of Fyk and of Rck; -1 when none matches (the list is left without a selection).
int VoceAcciaioSbalzo(double Fyk);
int VoceClasseSbalzo(double Rck);

// The automatic allowable stresses from Rck, each truncated to two decimals: concrete, lower and
// upper shear, shear with torsion; one not above 0 is not written (none).
std::array<std::optional<double>, 4> TensioniAutomaticheSbalzo(double Rck);

}  // namespace dunor
