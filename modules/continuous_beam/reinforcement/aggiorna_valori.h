#pragma once
// The values a bar or stirrup block shows, brought up to date after any change of its geometry:
// a bar's developed length and label, a block's length, stirrup count and label. The painter
// calls it before drawing an item, the editor after every move.
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"

namespace dunor {

// The length an end hook adds, from its code and extents (0 for a code that draws none).
double EstensioneSin(double codice, double dx, double dy);
double EstensioneDes(double codice, double dx, double dy);

// Row i of Ferri (a bar kind) or of Staffe (a block kind). `lunghezza`, when given, receives the
// bar's total length. Any other kind changes nothing.
void AggiornaValori(StatoArmature& a, const TraveArmature& t, std::string_view tipo, int i,
                    double* lunghezza = nullptr);

}  // namespace dunor
