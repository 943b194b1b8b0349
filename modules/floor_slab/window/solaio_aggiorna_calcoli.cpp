// Button 27 of the reinforcement toolbar: the re-check with the bars as they lie, the drawing and
// the report.
#include "modules/floor_slab/window/solaio.h"

namespace dunor {

void Solaio::AggiornaCalcoli() { non_disponibile("Aggiorna Calcoli"); }

}  // namespace dunor
