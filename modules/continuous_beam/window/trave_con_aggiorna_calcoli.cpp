#include "common/risultati_modulo.h"
#include "modules/continuous_beam/window/trave_con_aggiorna_calcoli.h"

#include "common/report/stato_relazione.h"
#include "common/report/testo_relazione.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"

namespace dunor {

ContestoRelazione ContestoRelazioneTrave() {
    // The materials are the design's own (AggiornaCalcoli puts them in from the results).
    ContestoRelazione c;
    // The beam's own title while no module is chosen.
    static_cast<CorniceRelazione&>(c) = CorniceImpostazioni(Modulo.IndiceModulo > 0 ? Modulo.IndiceModulo : 2);
    return c;
}

EsitoAggiornaCalcoli AggiornaCalcoli(platform::RichTextBox& box, const RisultatiTrave& progetto,
                                     const TraveArmature& trave, StatoArmature& armature, ContestoRelazione contesto,
                                     const std::function<void(const RisultatiTrave&)>& prepara_disegni) {
    EsitoAggiornaCalcoli e;
    // The report prints the materials the design was computed with, whatever the working
    // settings hold now.
    contesto.MaterialiProgetto = progetto.MaterialiProgetto;
    e.Risultati = RiEseguiCalcoli(progetto, trave, armature);
    if (!e.Risultati.Riuscito) {
        Percorsi.FileRelazione.clear();
        e.Relazione.Messaggi.push_back(e.Risultati.Messaggio);
        return e;
    }
    if (prepara_disegni) prepara_disegni(e.Risultati);
    contesto.Risultati = &e.Risultati;
    contesto.Armature = &armature;
    e.Relazione = CreaFileRTF(box, contesto);
    RelazioneScritta(e.Relazione.FileRelazione);
    // The report settings keep what the report's tables made of the mathematical font.
    Relazione.FontMatematico = e.Relazione.Font.Matematico;
    return e;
}

}  // namespace dunor
