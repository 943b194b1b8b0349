#pragma once
// Shear resistance of a wall section without shear reinforcement, over the shared ultimate
// shear check with no stirrups.
#include "common/materials/stato_materiali.h"

namespace dunor {

// N [kg, compression positive], width b and depth h [cm], As the stretched bars [cm²]; the
// cover is m.Copriferro. 0 for a section not deeper than the cover.
double SLU_Taglio(const MaterialiCalcolo& m, double N, double b, double h, double As);

}  // namespace dunor
