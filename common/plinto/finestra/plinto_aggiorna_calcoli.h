#pragma once
// "Aggiorna Calcoli" of the footing windows: the bars as the editor holds them checked again
// (reinforcement/riesegui_plinto.h), then the report of the run's method written from that
// record. Only a saved report becomes the program's current one.
#include <functional>

#include "common/bars/tabelle_ferri.h"
#include "common/plinto/reinforcement/riesegui_plinto.h"
#include "common/plinto/report/relazione_plinto.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

struct EsitoAggiornaCalcoliPlinto {
    RiverificaPlinto Riverifica;  // Riuscito false: nothing of it is current, no report written
    EsitoRelazione Relazione;     // Messaggi also carries a failed re-check's message
};

// The report's frame from the program's working settings (units, project, heading, the title of
// module `modulo`); the window adds its switches and ruler.
ContestoRelazionePlinto ContestoRelazioneImpostazioniPlinto(int modulo);

// RiEseguiPlinto on the last run, then `prepara_disegni` (the construction sheet's pass, when
// there is one), then the report into `box`. The report's name becomes the program's
// FileRelazione when it was saved; otherwise, and when the re-check fails, FileRelazione is
// emptied so that no older report shows as current.
EsitoAggiornaCalcoliPlinto AggiornaCalcoliPlinto(platform::RichTextBox& box, const RisultatiPlinto& run,
                                                 const DatiPlinto& d, const StatoArmature& a, int NumFerriDirX,
                                                 ContestoRelazionePlinto c,
                                                 const std::function<void(const RiverificaPlinto&)>& prepara_disegni = {});

}  // namespace dunor
