#pragma once
// "Aggiorna Calcoli" of the floor slab: the joist checked again with the bars as the editor holds
// them, the construction drawing prepared, then the report written with those results.
#include <functional>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/floor_slab/reinforcement/riesegui_calcoli.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"
#include "modules/floor_slab/report/solaio_relazione.h"

namespace dunor {

struct EsitoAggiornaCalcoliSolaio {
    RiverificaSolaio Riverifica;   // Riuscito false: nothing of it is current
    TotaliDisegnoSolaio Totali;    // what the drawing pass counted
    bool DisegnoPronto = false;    // the drawing pass ran to its end
    EsitoRelazione Relazione;      // Messaggi also carries a failed re-check's or drawing's
};

// The drawing's recording pass over the run and the bars as they lie: it fills the run's Totali
// (Validi only when it ran to its end).
using PreparaDisegniSolaio = std::function<void(RisultatiSolaio&, const RiverificaSolaio&)>;

// What a drawing pass that fails tells: this, the step that failed and why, then that no report
// was written (MessaggioDisegnoNonPreparato).
inline constexpr const char* kMsgDisegnoNonPreparato = "Impossibile preparare il disegno esecutivo del solaio:";
// The pass's cause: the reason of the step that failed in it, else that the pass did not end.
std::string MessaggioDisegnoNonPreparato(const std::string& causa);

// The report's context from the program's working settings: units, project, heading, module
// options and title. The caller adds the steel's text and the ruler.
ContestoRelazioneSolaio ContestoRelazioneSolaioCorrente();

// RiEseguiCalcoli on the last run `r`, then `prepara` and the report of the run's method into
// `box`. The report's file becomes the program's FileRelazione; a re-check or a drawing pass that
// fails writes no report, and a report that is not saved leaves none, so that no older report
// shows as current.
EsitoAggiornaCalcoliSolaio AggiornaCalcoliSolaio(platform::RichTextBox& box, const RisultatiSolaio& r,
                                                 const SolaioArmature& s, StatoArmature& a,
                                                 ContestoRelazioneSolaio contesto, const PreparaDisegniSolaio& prepara);

}  // namespace dunor
