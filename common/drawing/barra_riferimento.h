#pragma once
// The reference bar of the result views' bitmaps (the beams' and the slab's): which round value
// it shows and how it is drawn, a vertical bar with a tick at each end, "0" beside the upper tick
// and the value with its unit beside the lower one.
#include <initializer_list>
#include <string>

#include "platform/draw/surface.h"

namespace dunor {

// The bar's value: the first of `candidati` whose bar (value ÷ scala) is not longer than half
// the depth |ya| of the axis below the top edge, or the last one when none is that short. A scale
// that is not positive (no diagram, or a mirrored one) keeps the first candidate.
double ValoreRiferimento(double scala, double ya, std::initializer_list<double> candidati);

// The bar in the picture's own coordinates (y downwards): the bar at x0 − 50 from y0 to
// y0 + lunghezza, ticks from x0 − 55 to x0 − 45 at both ends, "0" and `valore` written at x0 − 40,
// each centred vertically on its tick, in the surface's current font.
void DisegnaBarraRiferimento(platform::Surface& s, double x0, double y0, double lunghezza, const std::string& valore,
                             platform::Color colore);

}  // namespace dunor
