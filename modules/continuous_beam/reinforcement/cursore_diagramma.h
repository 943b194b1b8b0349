#pragma once
// The continuous beam's cursor on its resisting diagram: the shared drawing
// (common/drawing/cursore_diagramma.h) with the concrete's shear of the span under the pointer.
#include "common/drawing/cursore_diagramma.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"

namespace dunor {

// The shear the concrete of span `campata` takes at a shear stress `tau`: 0.9 × d × b × τ
// (d the effective depth, b the web width, cm; τ kg/cm²), kg. 0 for a span the beam has not.
double TaglioCalcestruzzo(const TraveArmature& t, int campata, double tau);

}  // namespace dunor
