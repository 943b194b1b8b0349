#include "modules/inverted_beam/window/trave_rov_aggiorna_calcoli.h"

#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"

namespace dunor {

ContestoRelazioneRov ContestoRelazioneTraveRov() {
    ContestoRelazioneRov c;
    static_cast<CorniceRelazione&>(c) = CorniceImpostazioni(6);
    return c;
}

EsitoAggiornaCalcoliRov AggiornaCalcoliRov(platform::RichTextBox& box, const RisultatiTraveRov& progetto,
                                           const TraveRovArmature& trave, StatoArmature& armature,
                                           ContestoRelazioneRov contesto,
                                           const std::function<bool(const RisultatiTraveRov&)>& prepara_disegni) {
    EsitoAggiornaCalcoliRov e;
    e.Risultati = RiEseguiCalcoli(progetto, trave, armature);
    if (!e.Risultati.Riuscito) {
        Percorsi.FileRelazione.clear();
        e.Relazione.Messaggi.push_back(e.Risultati.Messaggio);
        return e;
    }
    armature.PesoTotaleFerri = 0;
    if (prepara_disegni) e.Tavola = prepara_disegni(e.Risultati);
    // The report reads the sizes in metres.
    RisultatiTraveRov inMetri = e.Risultati;
    TrasformaInMetri(inMetri.Trave);
    contesto.Risultati = &inMetri;
    contesto.Verifiche = &inMetri.Verifiche;
    contesto.Armature = &armature;
    contesto.PesoTotaleFerri = armature.PesoTotaleFerri;
    e.Relazione = CreaFileRTF(box, contesto);
    Percorsi.FileRelazione = e.Relazione.FileRelazione;
    return e;
}

}  // namespace dunor
