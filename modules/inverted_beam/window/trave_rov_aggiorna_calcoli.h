#pragma once
// "Aggiorna Calcoli" of the inverted beam: the beam verified again with the bars and stirrups as
// the editor holds them, the construction sheet recorded with those results, then the report of
// the run's method written from them (sizes in metres while it writes, centimetres again after).
#include <functional>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/inverted_beam/reinforcement/riesegui_calcoli.h"
#include "modules/inverted_beam/report/trave_rov_relazione.h"

namespace dunor {

struct EsitoAggiornaCalcoliRov {
    RisultatiTraveRov Risultati;  // the re-check's record; Riuscito false: nothing of it is current
    bool Tavola = false;          // the sheet was recorded
    EsitoRelazione Relazione;     // the report written; Messaggi also carries a failed re-check's
};

// The report's context from the program's working settings: its frame (materials, units, the
// project's folder and names, the heading, the module's title). The caller adds the steel's text.
ContestoRelazioneRov ContestoRelazioneTraveRov();

// RiEseguiCalcoli on the last run `progetto`, then `prepara_disegni` (the sheet's pass: answers
// whether the sheet was recorded; it sums PesoTotaleFerri, which the report prints), then the
// report of the run's method into `box`. The report's file becomes the program's FileRelazione.
// A re-check that fails runs no sheet and writes no report (FileRelazione emptied, so that no
// older report shows as current); its message is the first of Relazione.Messaggi.
EsitoAggiornaCalcoliRov AggiornaCalcoliRov(platform::RichTextBox& box, const RisultatiTraveRov& progetto,
                                           const TraveRovArmature& trave, StatoArmature& armature,
                                           ContestoRelazioneRov contesto,
                                           const std::function<bool(const RisultatiTraveRov&)>& prepara_disegni = {});

}  // namespace dunor
