// "Aggiorna Calcoli": the checks of the last run repeated on the bars as the tables hold them,
// the result commands, and the bill per metre of cantilever in the report box.
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/contesto_viste.h"
#include "common/materials/stato_materiali.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_riesegui.h"
#include "modules/lateral_cantilever/report/sbalzo_lat_computo.h"
#include "modules/lateral_cantilever/window/sbalzo_lat.h"
#include "platform/ui/services.h"

namespace dunor {

bool SbalzoLat::AggiornaCalcoli() {
    // Bars laid out for other input are not this input's: only a new run lays them again.
    if (!Calcolo.Corrente() || !risultati_.Riuscito) {
        platform::MsgBox(kRisultatiSuperatiSbalzo, platform::vbExclamation, Caption());
        return false;
    }
    RiverificaSbalzoLat v = RiEseguiCalcoliSbalzoLat(dati_, risultati_, Armature);
    if (!v.Risultati.Riuscito) {
        riverifica_ = RiverificaSbalzoLat{};
        RTBox.SetText("");
        platform::MsgBox(v.Risultati.Messaggio, platform::vbExclamation, Caption());
        return false;
    }
    riverifica_ = std::move(v);
    AttivaMenuRisultati();
    computo_ = ComputoSbalzoLatDa(dati_, riverifica_.Risultati, Armature, risultati_.MaterialiProgetto.PesoSpecAcciaio);
    // Every report numbers its tables from 1.
    NumTabella = 0;
    RTBox.SetText("");
    CreaRTF_tabelleSbalzoLat(RTBox, computo_, NumTabella);
    // The page's pictures for the report, written here only: a redraw writes no file.
    const std::string immagini = PaginaArmatura.ScriviImmagini(ContestoVisteCorrente());
    if (!immagini.empty()) platform::MsgBox(immagini, platform::vbExclamation, Caption());
    return true;
}

}  // namespace dunor
