// "Aggiorna Calcoli": the window hands the records and the run to the re-check and keeps what
// it returns; the checks themselves are plain functions of the reinforcement folder.
#include "common/bars/tabelle_ferri.h"
#include "modules/stair_knee_beam/window/scalag.h"

namespace dunor {

bool ScalaG::AggiornaCalcoli() {
    Riesame.reset();
    // Checks of a run whose input has since changed would look current and are not.
    if (!Risultati.riuscito || !(dati_ == dati_calcolo_)) return false;
    Riesame = RieseguiCalcoliSG(Armature, PaginaArmatura.Telaio, Risultati, PaginaArmatura.Parametri.Materiali);
    return true;
}

}  // namespace dunor
