// "Aggiorna Calcoli": the window hands the records and the run to the re-check and keeps what
// it returns; the checks themselves are plain functions of the reinforcement folder.
#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/risultati_modulo.h"
#include "modules/stair_knee_beam/window/scalag.h"

namespace dunor {

bool ScalaG::AggiornaCalcoli() {
    Riesame.reset();
    ImprontaTavola.clear();
    // The earlier report stood for the bars as they were: it goes until this re-check writes one.
    ScartaRelazione();
    // Checks of a run whose input has since changed would look current and are not.
    if (!Risultati.riuscito || !(dati_ == dati_calcolo_)) return false;
    Riesame = RieseguiCalcoliSG(Armature, PaginaArmatura.Telaio, Risultati, PaginaArmatura.Parametri.Materiali);
    // The sheet of the re-check, drawn once, recorded and saved as a bitmap; a bitmap or display
    // list that cannot be written is said by the pass, the checks stand.
    PredisposizioneDisegni();
    ImprontaTavola = ImprontaArmature(Armature);
    if (Risultati.Calcolo.MetodoCalcolo == 1) ScriviRelazione();
    return true;
}

}  // namespace dunor
