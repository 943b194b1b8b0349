#pragma once
// The constitutive laws of the materials as the limit-state reports list them, each from its
// heading to the last figure of its last line (no line break after it: what follows is the
// report's own).
#include "common/materials/stato_materiali.h"
#include "common/report/cornice_relazione.h"

namespace dunor::relazione {

// "\tCalcestruzzo:", the σ-ε parabola-rectangle, α = 0,85, γc, εc2 and εcu.
void LegameCalcestruzzo(ScrittoreRelazione& w, const MaterialiCalcolo& m);
// "\tAcciaio:", the steel's σ-ε law, γs, εyd and εud.
void LegameAcciaio(ScrittoreRelazione& w, const MaterialiCalcolo& m);

}  // namespace dunor::relazione
