#pragma once
// The values an inverted-beam bar or stirrup block shows, brought up to date after any change of
// its geometry: a bar's developed length and label, a block's length, stirrup count and label.
// The painter calls it before drawing an item, the editor after every move.
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"

namespace dunor {

// Row i of Ferri (a bar kind) or of Staffe (a block kind); `lunghezza`, when given, receives the
// bar's total length. Any other kind changes nothing.
void AggiornaValori(StatoArmature& a, const TraveRovArmature& t, std::string_view tipo, int i,
                    double* lunghezza = nullptr);

}  // namespace dunor
