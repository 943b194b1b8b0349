// The run command (toolbar button 27, cmdElabora): the shared run of the footing windows
// (common/plinto/finestra/finestra_plinto_esegui.cpp); a good run lays out the result screen
// and the bars and shows the reinforcement screen.
#include <string>

#include "common/bars/impronta_armature.h"
#include "modules/spread_footing/window/plinto.h"

namespace dunor {

void Plinto::Esegui() {
    // Nor an earlier construction sheet or re-check: they belong to the bars of that run.
    Comandi.TavolaPronta = false;
    riverifica_ = RiverificaPlinto{};
    if (!CalcolaPlinto()) return;

    // The result screen and the bars of this run.
    ImpaginaRisultati();
    // The bars of the run are those a close compares with.
    ImprontaFileArmatura = ImprontaArmature(Armature);

    AttivaRisultati();
}

}  // namespace dunor
