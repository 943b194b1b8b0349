// The run after the input checks: the analysis and design of the beam on its soil.
#include "modules/inverted_beam/window/trave_rov.h"

namespace dunor {

// The analysis of the checked input. The views of the run's results (diagrams, reinforcement)
// are drawn by their own pages once the analysis has left its results.
void TraveRov::EseguiCalcolo() {}

}  // namespace dunor
