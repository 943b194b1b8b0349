// "Aggiorna Calcoli" of the stair: the checks again with the bars as placed, the run's design
// taking the results (its checks and its nine bar descriptions), the construction sheet drawn
// from them (its totals are the report's steel and blocks), then the report of the method.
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
    // The report reads the sheet's totals: without a whole sheet it is not written, and nothing
    // of an earlier one stands for these bars.
    if (!PredisposizioneDisegni()) {
        ScartaRelazione();
        AttivaMenuRisultati();
        DisegnaPicArm5();
        platform::Screen::SetMousePointer(platform::vbDefault);
        platform::MsgBox("Disegno esecutivo non completato: la relazione non è stata scritta.", platform::vbExclamation,
                         Caption());
        return false;
    }
    AttivaMenuRisultati();
    ScriviRelazione(&risultati_->Progetto.Verifiche);
    DisegnaPicArm5();
    platform::Screen::SetMousePointer(platform::vbDefault);
    return true;
}

}  // namespace dunor
