#include "modules/continuous_beam/trave_con_aggiorna_calcoli.h"

#include "common/stato_percorsi.h"

namespace dunor {

EsitoAggiornaCalcoli AggiornaCalcoli(platform::RichTextBox& box, const RisultatiTrave& progetto,
                                     const TraveArmature& trave, StatoArmature& armature, ContestoRelazione contesto,
                                     const std::function<void(const RisultatiTrave&)>& prepara_disegni) {
    EsitoAggiornaCalcoli e;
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
    return e;
}

}  // namespace dunor
