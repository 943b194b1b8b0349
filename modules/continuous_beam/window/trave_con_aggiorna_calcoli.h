#pragma once
// "Aggiorna Calcoli": the beam verified again with the bars and stirrups as the editor holds
// them, then the calculation report written with those results.
#include <functional>
#include <string>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/reinforcement/riesegui_calcoli.h"
#include "modules/continuous_beam/report/trave_con_relazione.h"

namespace dunor {

struct EsitoAggiornaCalcoli {
    RisultatiTrave Risultati;  // the re-check's record; Riuscito false: nothing of it is current
    EsitoRelazione Relazione;  // the report written with it; Messaggi also carries a failed re-check's
};

// The report's context from the program's working settings: the materials, the units, the
// project's folder and names, the heading and the module's title. The caller adds the options,
// the steel's text and the ruler.
ContestoRelazione ContestoRelazioneTrave();

// Runs RiEseguiCalcoli on the last run `progetto`, then `prepara_disegni` (the construction
// drawing's pass, whose bar schedule sums PesoTotaleFerri; may be empty) and the report of the
// run's method into `box`, with `contesto`'s options and the re-check's results. The report's
// file becomes the program's FileRelazione; a re-check that fails writes no report and a report
// that is not saved leaves none, so that no older report shows as current.
EsitoAggiornaCalcoli AggiornaCalcoli(platform::RichTextBox& box, const RisultatiTrave& progetto,
                                     const TraveArmature& trave, StatoArmature& armature, ContestoRelazione contesto,
                                     const std::function<void(const RisultatiTrave&)>& prepara_disegni = {});

}  // namespace dunor
