// The run after the input checks: the analysis and design of the beam on its soil, from the
// data as the boxes and grids hold them, with the project's module options.
#include <filesystem>
#include <string>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/impostazioni.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/inverted_beam/analysis/trave_rov_analisi.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {

void abilita_menu(const char* nome, bool si) {
    if (!Modulo.FinestraPrincipale) return;
    if (auto* m = dynamic_cast<platform::Menu*>(Modulo.FinestraPrincipale->find(nome))) m->SetEnabled(si);
}

}  // namespace

// The views of the results (diagrams, reinforcement) are drawn by their pages from the record
// this run leaves; until they are there the run ends here, with the diagram and reinforcement
// commands enabled.
void TraveRov::EseguiCalcolo() {
    // The results of an earlier run are no longer those of the input.
    risultati_ = RisultatiTraveRov{};
    InvalidaTavola();
    for (int i : {28, 29, 30, 31})
        if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) b->SetEnabled(false);
    // The program's settings as they stand now, and the project's own module options.
    ImpostazioniDelCalcolo();
    // The settings just read may move a derived strength: the boxes show the run's.
    mostra_valori_derivati();
    const MaterialiCalcolo m = MaterialiTraveRov(dati_, Materiali);
    const OpzioniTraveRov o = OpzioniTraveRovDa(OpzioniModulo, Armature.NumDiametri, Unita.Psi1, Unita.Psi2);
    ++AnalisiAvviate;
    RisultatiTraveRov r = AnalisiWinkler(dati_, m, o);
    if (!r.Riuscito) {
        platform::Screen::SetMousePointer(platform::vbDefault);
        platform::MsgBox(r.Messaggio, platform::vbExclamation, Caption());
        return;
    }
    // A code 0 is 1 for the run; the grid shows it so.
    CorreggiCodiciCarico(dati_);
    if (Metodo.MetodoCalcolo == 1) RiempiGriglia(1);
    risultati_ = std::move(r);
    MostraViste();
    CollocaSnap();
    ImprontaFileArmatura = ImprontaArmature(Armature);
    abilita_menu("MNU_Vista_Diagram", true);
    abilita_menu("MNU_Vista_Arm", true);
    for (int i : {28, 29})
        if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) b->SetEnabled(true);
}

}  // namespace dunor
