#pragma once
// The third part of the wall's limit-state report: the global-stability chapter (not for a
// basement wall), then "Verifiche di resistenza SLU" with the soil pressures and the actions on
// the foundation overhangs, and the section checks of the wall's kind. The last writer of the
// chain follows; an error anywhere here ends the report the chain's way (nothing saved, the
// earlier report no longer current, "Relazione non completata: …").
#include "common/report/tabella_rtf.h"
#include "modules/retaining_wall/analysis/pendio_risultati.h"
#include "modules/retaining_wall/report/relazione_sl.h"
#include "modules/retaining_wall/report/relazione_verifiche_ca.h"

namespace dunor {

// The slope check's results and the distribution-bar verdicts come from the writer's context
// (Pendio, not read for a basement wall; Ripartitori, not read for a gravity wall).
void CreaFileRTF_SL2(ScrittoreRelazioneMuro& w);

// "Pressioni sul terreno e sollecitazioni mensole in fondazione", columns 3, 5 and 7.
TableCells TabellaPressioniTerreno(const ScrittoreRelazioneMuro& w);

}  // namespace dunor
