// "Aggiorna Calcoli": the checks of the last run repeated on the bars as the tables hold them,
// the result commands, and the calculation report with the bill per metre of cantilever.
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/contesto_viste.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_percorsi.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_riesegui.h"
#include "modules/lateral_cantilever/report/sbalzo_lat_computo.h"
#include "modules/lateral_cantilever/window/sbalzo_lat.h"
#include "platform/ui/services.h"

namespace dunor {

bool SbalzoLat::AggiornaCalcoli() {
    // Bars laid out for other input are not this input's: only a new run lays them again. The
    // report of that run stays, marked and refused at its printout with the window's word, as
    // every window keeps a report its data left behind.
    if (!Calcolo.Corrente() || !risultati_.Riuscito) {
        InvalidaTavola();
        platform::MsgBox(kRisultatiSuperatiSbalzo, platform::vbExclamation, Caption());
        return false;
    }
    RiverificaSbalzoLat v = RiEseguiCalcoliSbalzoLat(dati_, risultati_, Armature);
    if (!v.Risultati.Riuscito) {
        riverifica_ = RiverificaSbalzoLat{};
        RTBox.SetText("");
        Percorsi.FileRelazione.clear();
        InvalidaTavola();
        platform::MsgBox(v.Risultati.Messaggio, platform::vbExclamation, Caption());
        return false;
    }
    riverifica_ = std::move(v);
    AttivaMenuRisultati();
    computo_ = ComputoSbalzoLatDa(dati_, riverifica_.Risultati, Armature, risultati_.MaterialiProgetto.PesoSpecAcciaio);
    // The page's pictures for the report first, written here only (a redraw writes no file):
    // the report takes the plan from its file.
    const std::string immagini = PaginaArmatura.ScriviImmagini(ContestoVisteCorrente());
    if (!immagini.empty()) platform::MsgBox(immagini, platform::vbExclamation, Caption());
    PredisposizioneDisegni();
    ScriviRelazione();
    return true;
}

}  // namespace dunor
