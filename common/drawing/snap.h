#pragma once
// The editor's snap: the step typed in its box, the rounding of the pointer to that step and the
// keys the box accepts.
#include <string>
#include <string_view>

namespace dunor {

// v on the nearest multiple of `passo`, worked in hundredths; halves go up (towards +∞).
double SnapValore(double v, double passo);

// The step of the snap box: 1 when the box is not ticked; when it is ticked, the number in the
// text (its leading number when the text is not one), or 1 with the text put back to "0" when
// that number is 0 or less.
double PassoSnapDaTesto(std::string& testo, bool spuntato);

// The key typed into the snap box at caret `posizione`: the character to insert (the decimal
// separator for a point or a comma, 8 for backspace), or 0 when refused.
int FiltroTastoSnap(std::string_view testo, int posizione, int tasto, char separatore);

// The pointer over a plan picture (picture units, y downward): what status panel 7 shows (the
// position the previous move left, y upward), where the pointer goes (y upward, rounded to the
// step while the snap box is ticked), the step, and whether the snap box is to be emptied (a
// step of 0 or of no number, which rounds with 1). A step below 0,01 rounds with
// `passo_sotto_centesimo`: 0,01, the rounding's unit, unless the window says otherwise (the
// corner cantilever's plan takes 1); the box keeps what was typed.
struct CursorePianta {
    std::string Pannello7;
    double XCursore = 0, YCursore = 0, PassoSnap = 1;
    bool SvuotaSnap = false;
};
CursorePianta CursorePiantaDa(double X, double Y, std::string_view testo_snap, bool spuntato, double XPrima,
                              double YPrima, double passo_sotto_centesimo = 0.01);

}  // namespace dunor
