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

}  // namespace dunor
