#pragma once
// Which report the wall writes, and when: a gravity wall's at the end of its slope check (it has
// no bars to re-check), every kind's after "Aggiorna Calcoli"; limit states or allowable stresses
// by the wall's method. Each report has one entry point here; the window takes the outcome.
#include "common/materials/stato_materiali.h"
#include "common/report/cornice_relazione.h"
#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/analysis/muro_risultati.h"
#include "modules/retaining_wall/report/relazione_sl.h"
#include "modules/retaining_wall/report/tabelle_ferri.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

class Muro;

// What brings the report about.
enum class OccasioneRelazioneMuro {
    VerificaPendio,   // the slope check has ended
    AggiornaCalcoli,  // the re-check with the edited bars has ended
};

// Whether `occasione` writes the report of a wall like `d`: the slope check only for a gravity
// wall, "Aggiorna Calcoli" for every kind.
bool RelazioneDopo(OccasioneRelazioneMuro occasione, const DatiMuro& d);

// The report's frame from the program's settings (units, project, heading) with the wall's data,
// the results it reports and the materials they were computed with.
ContestoRelazioneMuro ContestoRelazioneMuroCorrente(const DatiMuro& d, const RisultatiMuro& r,
                                                    const MaterialiCalcolo& m);

// The limit-state report ("S.L."): the chain of relazione_sl.cpp, saved at its end.
EsitoRelazione RelazioneStatiLimiteMuro(platform::RichTextBox& box, const ContestoRelazioneMuro& c);
// The allowable-stress report ("T.A.").
EsitoRelazione RelazioneTensioniAmmissibiliMuro(platform::RichTextBox& box, const ContestoRelazioneMuro& c);

// The report of the wall's method (MetodoCalcolo 1 limit states, else allowable stresses). The
// program's FileRelazione is the saved report's, or empty when none was saved, so that no older
// file opens as current.
EsitoRelazione RelazioneMetodoMuro(platform::RichTextBox& box, const ContestoRelazioneMuro& c);

// What the report's bar tables list besides the bar table, as the window holds it: the
// distribution-bar counts of the section view, their diameters from `r`'s texts (the re-check's),
// the ties the construction sheet drew and their diameter of the options.
FerriTabelleMuro FerriTabelleMuroCorrenti(const Muro& finestra, const RisultatiMuro& r);

// The window's side: the box and its rulers laid out, the report of `r` written into the box
// with the ruler line, the edited flag cleared, the outcome shown with the window's caption.
EsitoRelazione ScriviRelazioneMuro(Muro& finestra, const RisultatiMuro& r);

// After a slope check: a gravity wall's report of the run, when the check ended; a check that
// did not end leaves no report current.
void RelazioneDopoPendioMuro(Muro& finestra, bool completata);

// What "Mostra Relazione" says before any report: a gravity wall's comes from the slope check.
std::string AvvisoRelazioneAssenteMuro(const DatiMuro& d);

}  // namespace dunor
