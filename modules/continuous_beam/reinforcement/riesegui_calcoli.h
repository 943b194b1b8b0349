#pragma once
// The re-check of a continuous beam with its bars and stirrup blocks as the editor holds them
// ("Aggiorna Calcoli"): which bars cross every whole centimetre of the beam, the bar texts,
// areas and stirrup spacings rebuilt from them, and the design's ultimate, shear and service
// checks (or allowable stresses) run again on the critical sections with those bars.
//
// Abscissas: the per-centimetre tables are indexed by the editor's abscissa (that of the bar
// records); the analysis places its spans at XInizioCampata, DeltaAscisse(t) to the left. Every
// rule stated from a span start goes through that offset, and the tables keep it
// (SezioniVerifica.DeltaAscisse) for the report, which reads them at the analysis' abscissas.
#include <string>
#include <vector>

#include "common/bars/attraversamenti.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"
#include "modules/continuous_beam/analysis/trave_con_risultati.h"

namespace dunor {

// The re-check. `progetto` is the last successful run (its analysis results are kept as they
// are), `trave` the beam as the editor lays it out (XA, XI, spans and supports in cm), and
// `armature` the bar tables: the bars are read, never changed; its SezioniVerifica tables are
// filled (AltezzaUtileX is left alone).
//
// Returns a copy of the run's record with the re-check's texts, areas, spacings and checks in
// it, Riuscito true; or, when it cannot check (no successful run, a beam that does not match the
// run, a trapped step, logged under "02-REC"), a record with Riuscito false and only the Italian
// message, the tables emptied.
RisultatiTrave RiEseguiCalcoli(const RisultatiTrave& progetto, const TraveArmature& trave, StatoArmature& armature);

}  // namespace dunor
