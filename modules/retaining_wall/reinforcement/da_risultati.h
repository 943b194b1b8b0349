#pragma once
// The bar builder's record from a run of the wall: the run's copy of the wall, its derived
// angles, bar-foot points and design texts, and the module's bar options.
#include "common/stato_opzioni.h"
#include "modules/retaining_wall/analysis/muro_risultati.h"
#include "modules/retaining_wall/reinforcement/muro_armature.h"

namespace dunor {

// The pane values (scales, sizes, metrics) are the page layout's and are left as in `viste`.
ArmaturaMuro ArmaturaMuroDa(const RisultatiMuro& r, const StatoOpzioniModulo& o, ArmaturaMuro viste = {});

}  // namespace dunor
