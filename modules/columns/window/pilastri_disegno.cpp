// The columns' construction drawing on the window's drawing picture: the recording pass with its
// fit and bitmap after "Aggiorna Calcoli", through the windows' shared sheet plumbing
// (common/drawing/finestra_tavola.h). It draws the re-checked stack with the bars as they stand
// in the frame of the reinforcement view, in units of the structure.
#include "common/stato_opzioni.h"
#include "modules/columns/window/pilastri.h"

namespace dunor {

void Pilastri::Esegui_Dis_e_Dxf() {
    if (!tavola_pronta_) return;
    OpzioniTavolaPilastri o;
    if (OpzioniModulo.AltTesto > 0) o.AltezzaTesto = OpzioniModulo.AltTesto;
    ultima_tavola_ = DisegnaTavolaPilastri(verifica_, PaginaArmatura.Telaio(), Armature, o);
}

bool Pilastri::PredisposizioneDisegni() {
    tavola_pronta_ = false;
    impronta_tavola_.clear();
    if (!risultati_.Riuscito || !verifica_.Riuscito) return false;
    tavola_finestra_.CollegaMouse([this] { return tavola_corrente(); });
    tavola_pronta_ = true;  // the pass draws only a sheet that stands
    const bool ok = tavola_finestra_.Passo();
    tavola_pronta_ = ok;
    if (ok) impronta_tavola_ = impronta();
    return ok;
}

}  // namespace dunor
