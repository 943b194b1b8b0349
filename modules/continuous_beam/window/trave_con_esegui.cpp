// The run of the window: after the checks of the input, the analysis on its own copy of the
// data; a failed run shows its message and leaves no results.
#include <filesystem>
#include <string>

#include "common/comandi.h"
#include "common/impostazioni.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "modules/continuous_beam/window/trave_con_aggiorna_calcoli.h"
#include "modules/continuous_beam/window/trave_con_impostazioni.h"
#include "modules/continuous_beam/analysis/trave_con_analisi.h"
#include "platform/ui/form.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"
#include "modules/continuous_beam/drawings/diagrammi_resistenti.h"
#include "common/bars/tabelle_ferri.h"

namespace dunor {

namespace {
template <class F>
void trappa_vista(F f) {
    rt::run_trapped("02-VA.M ", [&](int&) { f(); });
}
}  // namespace

void TraveCon::EseguiModulo() {
    platform::Screen::SetMousePointer(platform::vbHourglass);
    // The results of an earlier run, and the bars and views made from them, are no longer those
    // of the input.
    risultati_ = RisultatiTrave{};
    ingresso_calcolo_.reset();
    risultati_superati_ = false;
    svuota_armatura();
    for (int i : {28, 29, 30, 31})
        if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) b->SetEnabled(false);
    Metodo.InserisciArmature = Metodo.InsArmatureAuto;
    // The program's settings as they stand now, and the project's own module options.
    ImpostazioniDelCalcolo();
    // The design strength box shows the figure this run takes (the options may have changed γs).
    mostra_resistenza_acciaio();
    // The run's records from the working settings; the working materials then take the beam's
    // values, as the boxes and the other windows read them.
    const MaterialiCalcolo materiali = MaterialiCorrenti(dati_);
    const OpzioniTrave opzioni = OpzioniCorrenti();
    AggiornaMaterialiDiLavoro(dati_);
    RisultatiTrave r = AnalizzaTrave(dati_, materiali, opzioni);
    platform::Screen::SetMousePointer(platform::vbDefault);
    for (const std::string& avviso : r.Avvisi) platform::MsgBox(avviso, platform::vbExclamation, Caption());
    if (!r.Riuscito) {
        platform::MsgBox(r.Messaggio, platform::vbExclamation, Caption());
        return;
    }
    risultati_ = std::move(r);
    // What these results stand for: the input as this run took it.
    ingresso_calcolo_ = ingresso_corrente();
    // The diagrams, the bars laid out (when the run asks for it), the reinforcement page and
    // the resisting moment over it.
    viste_.disegna_diagrammi();
    armatura_.Avvia();
    armatura_.MostraPagina();
    trappa_vista([&] {
        VistaArm_MomDopoCalcolo(PicArm5, risultati_, armatura_.trave_armatura(), Armature, viste_.contesto_viste(),
                                viste_.StatoArm5);
    });
    viste_.impronta_arm5() = ImprontaArmature(Armature);
    armatura_.AbilitaPulsantiGrafici();
    // The bars as the design laid them out: the run gives them again, nothing to save yet.
    armatura_.impronta_file() = ImprontaArmature(Armature);
    // The result views of the main window: diagrams, page, report and drawing.
    AttivaMenuRisultati();
}

}  // namespace dunor
