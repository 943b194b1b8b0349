#pragma once
// "Aggiorna Calcoli" of the wall: the section checks again with the bars as the editor holds
// them, then the construction drawing prepared again with those results.
#include <functional>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/retaining_wall/reinforcement/riesegui_calcoli.h"

namespace dunor {

struct EsitoAggiornaCalcoliMuro {
    RisultatiMuro Risultati;       // the re-check's record; Riuscito false: nothing of it is current
    EsitoRiverificaMuro Riverifica;
    bool Disegno = false;          // the drawing was prepared
    std::string Messaggio;         // why it failed
};

// The re-check on the last run `progetto`, whose distribution texts the caller has set to the
// editor's (refused without a good run or before the slope check), then `prepara_disegni` on its
// record. A failure prepares nothing and empties the program's
// FileRelazione, so that no older report shows as current.
EsitoAggiornaCalcoliMuro AggiornaCalcoliMuro(const RisultatiMuro& progetto, bool pendio_verificato,
                                             const StatoArmature& armature,
                                             const MaterialiCalcolo& m, const FessureMuro& precedenti,
                                             const std::function<bool(const RisultatiMuro&)>& prepara_disegni = {});

}  // namespace dunor
