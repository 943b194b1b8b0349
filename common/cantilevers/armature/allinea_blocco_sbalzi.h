#pragma once
// The two alignments of a stirrup block both cantilevers' reinforcement pages offer ("Allinea al
// copriferro..." and "Allinea al filo delle travi..."): the block's four vertices set and its
// labels moved with it. Each window works out its own targets from its geometry.
#include "common/bars/tabelle_ferri.h"

namespace dunor {

// Block j's top side at level y (the member's top less the cover), its bottom side `altezza`
// below; the label moves up or down with the block.
void AllineaBloccoCopriferro(StaffeTab& s, int j, double y, double altezza);

// Block j from x1 (vertices 1 and 3) to x2 (vertices 2 and 4); both labels move by the shift of
// vertex 1.
void AllineaBloccoFilo(StaffeTab& s, int j, double x1, double x2);

}  // namespace dunor
