#pragma once
// What each member of a truss is, for the report's tables: lower chord, upper chord, diagonal or
// vertical, read from the figure's nodes.
#include <vector>

#include "modules/steel_elements/analysis/traliccio_geometria.h"

namespace dunor {

enum class RuoloAsta { CorrenteInferiore, CorrenteSuperiore, Diagonale, Verticale };

// The role of members 1 … NumAste (index 0 unused) of kind `tipo`'s figure: a member whose ends
// share their abscissa is a vertical; one between nodes of the top chord (above the bottom
// chord, or a support where the shed or English truss has no height) an upper chord; one along
// the bottom chord a lower chord; any other a diagonal. Empty for values no truss is built from.
std::vector<RuoloAsta> RuoliAsteTraliccio(int tipo, const ValoriTraliccio& v);

// The members of one role in ascending order.
std::vector<int> AsteDelRuolo(const std::vector<RuoloAsta>& ruoli, RuoloAsta r);

}  // namespace dunor
