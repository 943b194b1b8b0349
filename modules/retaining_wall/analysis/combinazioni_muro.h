#pragma once
// The limit-state stages of the wall's run on the results record: the combinations of both
// families over the wall's trial-wedge thrust, the bearing capacity of every foundation
// combination, the settlement under the service load. They read what the first part of the run
// left in the record (working copy, geometry, design base friction, heel surcharge, passive
// thrusts) and write the record's fields of the same names.
#include "modules/retaining_wall/analysis/muro_risultati.h"

namespace dunor {

// False, with r.Messaggio, when a thrust call fails: the run stops.
bool CombinazioniMuro(RisultatiMuro& r);
// After CombinazioniMuro; the design angles of each combination as the bearing check takes
// them. Its messages go to r.CapacitaPortante.Messaggi.
void CapacitaPortanteMuro(RisultatiMuro& r);
// Under NormaleBaseSLE; last step of the run.
void CedimentoMuro(RisultatiMuro& r);

}  // namespace dunor
