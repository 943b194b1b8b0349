// The run command (toolbar button 27, cmdElabora): the shared run of the footing windows
// (common/plinto/finestra/finestra_plinto_esegui.cpp); a good run lays out the result screen
// and the bars and shows the reinforcement screen.
#include <string>

#include "common/bars/impronta_armature.h"
#include "common/comandi.h"
#include "common/finestra_calcolo.h"
#include "common/risultati_modulo.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "modules/spread_footing/window/plinto.h"
#include "platform/ui/bars.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {

void abilita_menu(const char* nome) {
    if (Modulo.FinestraPrincipale) Modulo.FinestraPrincipale->control<platform::Menu>(nome).SetEnabled(true);
}
void spunta(const char* nome, bool si) {
    if (Modulo.FinestraPrincipale) Modulo.FinestraPrincipale->control<platform::Menu>(nome).SetChecked(si);
}

}  // namespace

void Plinto::Esegui() {
    // Nor an earlier construction sheet or re-check: they belong to the bars of that run.
    Comandi.TavolaPronta = false;
    riverifica_ = RiverificaPlinto{};
    if (!CalcolaPlinto()) return;

    // The result screen and the bars of this run; the bars the user edited since the last run
    // are replaced.
    Metodo.InserisciArmature = true;
    OpzioniFerriPlinto of;
    of.TipoEstremi = OpzioniModulo.TipoEstremi;
    of.AncorL = OpzioniModulo.AncorL;
    of.AncStaf = OpzioniModulo.AncStaf;
    const OpzioniPlinto o = OpzioniCalcolo();
    of.FiMinPrinc = o.FiMinPrinc;
    of.FiMinStaf = o.FiMinStaf;
    Pagina.MostraRisultati(dati_, risultati_, of, Metodo.InserisciArmature);
    // The bars of the run are those a close compares with.
    ImprontaFileArmatura = ImprontaArmature(Armature);

    // The result commands of this run: diagrams and reinforcement; the report and the sheet
    // wait for the re-check.
    abilita_menu("MNU_Vista_Diagram");
    abilita_menu("MNU_Vista_Arm");
    for (int i : {28, 29})
        if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) b->SetEnabled(true);
    // The reinforcement screen shown with its button down and the other views closed, so that
    // the next click on 29 closes it.
    if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) b->SetValue(platform::tbrPressed);
    Invia("Nascondi Controlli");
    for (int i : {28, 30, 31})
        if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) {
            b->SetValue(platform::tbrUnpressed);
            if (i != 28) b->SetEnabled(false);
        }
    for (const char* voce : {"MNU_Vista_Diagram", "MNU_Vista_Relazione", "MNU_Vista_Disegni"}) spunta(voce, false);
    spunta("MNU_Vista_Arm", true);
    if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) b->SetToolTipText("Chiudi Armatura");
    Invia("Mostra Armatura");
}

}  // namespace dunor
