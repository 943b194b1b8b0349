#pragma once
// The continuous beam's resisting envelopes (common/service/resistenti_trave.h) over the sections
// of its run.
#include "common/service/resistenti_trave.h"
#include "modules/continuous_beam/analysis/trave_con_risultati.h"

namespace dunor {

// The sections, the method, the stresses and the design constants of a run; XAppoggi are its
// XInizioCampata, the abscissas the bar editor places the bars in.
TraveResistente TraveDaRisultati(const RisultatiTrave& r, double TaglioSagomati);

}  // namespace dunor
