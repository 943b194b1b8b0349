// "Aggiorna Calcoli" of the stair: the checks again with the bars as placed, the run's design
// taking the results (its checks and its nine bar descriptions), then the report of the method;
// the construction drawing is not there yet.
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "modules/stair_slab/reinforcement/riesegui_calcoli_scala.h"
#include "modules/stair_slab/window/scala.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {

bool ScalaR::AggiornaCalcoli() {
    // Without a run that stands for the input there is nothing to check the bars against.
    if (!Risultati() || !ArmaturaPronta()) {
        platform::Screen::SetMousePointer(platform::vbDefault);
        platform::MsgBox(kEseguirePrimaCalcolo, platform::vbExclamation, Caption());
        return false;
    }
    platform::Screen::SetMousePointer(platform::vbHourglass);
    bool ok = false;
    rt::run_trapped("09-REC ", [&](int&) {
        RiCalcoloScala c = RiEseguiCalcoliScala(Armature, *Risultati(), materiali_analisi_, GeometriaFerri());
        if (!c.Riuscito) return;
        ApplicaRiCalcoloScala(c, risultati_->Progetto);
        ricalcolo_ = std::move(c);
        ok = true;
    });
    if (!ok) {
        ricalcolo_.reset();
        platform::Screen::SetMousePointer(platform::vbDefault);
        return false;
    }
    AttivaMenuRisultati();
    platform::MsgBox("Disegno esecutivo: funzione non ancora disponibile in questa versione.", platform::vbInformation,
                     Caption());
    ScriviRelazione(&risultati_->Progetto.Verifiche);
    DisegnaPicArm5();
    platform::Screen::SetMousePointer(platform::vbDefault);
    return true;
}

}  // namespace dunor
