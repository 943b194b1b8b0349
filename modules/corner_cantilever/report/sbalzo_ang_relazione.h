#pragma once
// The corner cantilever's calculation reports, written only by "Aggiorna Calcoli" on the bars
// as they stand: by allowable stresses (sbalzo_ang_relazione_ta.*) or by limit states
// (sbalzo_ang_relazione_sl.*), each the heading, method and static scheme, the plan picture,
// the geometry, loads and materials, the counterweight beam's and the cantilever's forces, bars
// and checks, the bill of bars, the signature, saved as "\Doc\<project>.rtf".
//
// A failed check marks its own line, and only that line, bold red; the closing message counts
// those lines. The report stands as current only when it was saved (EsitoRelazione::Salvata):
// a save that failed and a picture that is missing are told in Italian.
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/report/cornice_relazione.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_dati.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_riesegui.h"
#include "modules/corner_cantilever/report/sbalzo_ang_computo.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

struct ContestoRelazioneSbalzoAng : CorniceRelazione {
    const DatiSbalzoAng* Dati = nullptr;            // the input of the run
    const RiverificaSbalzoAng* Riverifica = nullptr;  // the checks on the bars as they stand
    const StatoArmature* Armature = nullptr;
    std::string TestoAcciaio;  // the steel list's text, for the steel mass line
};

struct RelazioneSbalzoAng {
    EsitoRelazione Esito;
    ComputoSbalzoAng Computo;
};

// The report of the run's method.
RelazioneSbalzoAng CreaFileRTF_SbalzoAng(platform::RichTextBox& box, const ContestoRelazioneSbalzoAng& c);

}  // namespace dunor
