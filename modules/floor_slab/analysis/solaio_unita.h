#pragma once
// The slab's lengths between the centimetres of the input and the metres of the analysis:
// depth, topping, rib, joist spacing, cantilever depths and every span length 0 … n + 1 (the
// cantilever lengths, the cover, the solid band and the support sizes stay in cm). Each does
// nothing when the copy is already in that unit, so the pair can never leave it half converted.
#include "modules/floor_slab/analysis/solaio_calcolo.h"

namespace dunor {

void TrasformaInMetri(SolaioCalcolo& s);
void TrasformaInCentimetri(SolaioCalcolo& s);

}  // namespace dunor
