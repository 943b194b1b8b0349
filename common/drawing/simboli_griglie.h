#pragma once
// The small pictures of the symbols in grid headers (the seismic dialog's, the retaining
// wall's). A symbol is written as the grid names it: "_" starts the subscript and a trailing "*" is a superscript star
// ("T_c* [s]": T, subscript c, star); what follows the first blank (the unit, or "= 30") goes on
// the same line when the cell is wide enough, else on a second line, centred. The fonts shrink
// until the picture fits the cell.
#include <string_view>

#include "platform/image.h"

namespace dunor {

// Black symbol on a transparent ground, no larger than the cell (twips, 15 a pixel) less one
// pixel each side.
platform::Image ImmagineSimbolo(std::string_view simbolo, double larghezza_twips, double altezza_twips);

}  // namespace dunor
