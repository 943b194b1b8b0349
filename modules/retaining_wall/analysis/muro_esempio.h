#pragma once
// The example wall of each kind ("Nuovo", and the blocks of default data shipped in
// "Dunor.ini").
#include <string>

#include "modules/retaining_wall/analysis/muro_dati.h"

namespace dunor {

// The example data of the kind `tipo` (one of kTipiMuro): a 600 cm cantilever (300 cm for the
// gravity wall) on two layers under a two-sided profile, the default partial coefficients and
// the example site values; the box texts are those of the values.
DatiMuro DatiDemo(const std::string& tipo);

}  // namespace dunor
