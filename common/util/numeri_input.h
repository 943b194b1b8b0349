#pragma once
// Number rules that more than one module's input follows: a number of a data file written under
// either decimal separator, and the allowable stresses of the allowable-stress method from Rck.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/text_file.h"

namespace dunor {

// A number of a project or settings body: the trimmed line as a number with either decimal
// separator ("2,5" and "2.5" are both 2.5 wherever they are read), else its leading number
// ("12 cm" is 12), else 0.
double NumeroEntrambiSeparatori(std::string_view riga);

// A box text as a project body holds it, for the box: trimmed, and a number of either notation
// with its separator turned into `sep`; a text with two separators, or that is no number, is kept
// as it stands, so that it reads the same at every open.
std::string TestoCasellaLetto(std::string_view riga, char sep);

// The text with every decimal separator of it ("," or ".") turned into `sep`.
std::string ConSeparatore(std::string testo, char sep);

// The allowable stresses from Rck [kg/cm²], each truncated to two decimals: the concrete stress,
// the lower and upper shear stresses, and the shear stress with torsion (from the truncated
// upper one).
std::array<double, 4> TensioniAmmissibiliDaRck(double Rck);

// The key a box takes (0: refused): Backspace and digits pass; "." and "," become the user's
// separator `sep` and are refused when the text already holds one outside the selection; every
// other key (the minus too) is refused; where the user's separator is neither, the key passes as
// typed. Enter is the window's own (the next box).
int FiltraTastoCasella(int tasto, std::string_view testo, std::string_view selezione, char sep);

// The key a box takes where the box may take a minus (`ammette_segno`): one minus, at the start
// of what the box will hold (the text less the selection); any other key as FiltraTastoCasella.
int FiltraTastoCasellaSegno(bool ammette_segno, int tasto, std::string_view testo, std::string_view selezione,
                            char sep);

// The boxes a tab's Enter cycle runs through, first to last.
struct CicloScheda {
    int primo, ultimo;
};
// The box Enter moves to from box i: the next box after it that `usabile` says can take the
// focus, wrapping from the last box of the cycle (or from a box outside it) to the first. Box i
// itself when none can.
int ProssimaCasellaCiclo(CicloScheda ciclo, int i, const std::function<bool(int)>& usabile);

// The entry of a material list whose field `campo` equals v (a Fyk, an Rck); -1 when none.
template <class Lista, class Voce>
int VoceDellaLista(const Lista& lista, double Voce::*campo, double v) {
    for (std::size_t k = 0; k < lista.size(); ++k)
        if (lista[k].*campo == v) return static_cast<int>(k);
    return -1;
}

// The key a number cell's editor takes (0: refused), the minus aside (each grid has its own rule
// for it): Backspace passes; "." and "," become "," and are refused when the text already holds
// one outside the selection; a digit passes, but for a second leading zero ("00", "-00") typed
// with the caret at most one place (two after a minus) into the text; every other key is refused.
int FiltraTastoCellaNumero(int tasto, std::string_view testo, std::string_view selezione, int caret);

// A module option line of a project or of "Dunor.cfg": its number, as NumeroEntrambiSeparatori.
double LeggiOpzione(rt::TextFileReader& f);
// The same for an option the calculations hold as a 16-bit whole number (a diameter, a spacing,
// a count). A number beyond its bounds, or beyond 16 bits, is read as it stands: the file opens
// and the option is named when a run would take it (common/util/limiti_opzioni.h); a line that
// holds no finite number raises error 6 naming the file and the option `nome`.
double LeggiOpzione16(rt::TextFileReader& f, const char* nome);
// Such a number as a whole option held as an int: to the nearest, halves to even (cut toward
// zero with `tronca`), within ±10^9.
int OpzioneIntera(double v, bool tronca = false);

}  // namespace dunor
