#pragma once
// The run of the footing up to the soil checks: from the record as the window holds it
// (characteristic values) to the results record. The run works on its own copy
// (PlintoCalcolo), so the record is never written: the boxes, the project file and a later run
// in the other method see what the user typed.
//
// The run: geometry and weights, the copy in design values, the combinations, the resultant
// (outside the base, or N not positive, the run stops), the bearing capacity (unless box 26
// gives the allowable pressure in T.A.), the soil pressures of both directions and under both
// moments, and the values of the allowable-stress and limit-state soil checks.
#include "common/materials/stato_materiali.h"
#include "common/plinto/analysis/plinto_calcolo.h"
#include "common/plinto/analysis/plinto_dati.h"
#include "common/plinto/analysis/plinto_risultati.h"

namespace dunor {

// On failure Riuscito is false and Messaggio says why (Italian). Reads no program-wide record.
RisultatiPlinto AnalisiPlinto(const DatiPlinto& d, const MaterialiCalcolo& m, const OpzioniPlinto& o);

// The section checks' input of a run whose design completed, with the designed bars: the run's
// and the re-check's (which puts the bars as placed in it) come from this one place.
IngressoVerifichePlinto IngressoVerificheDa(const DatiPlinto& d, const RisultatiPlinto& r);

}  // namespace dunor
