// The result pages of the inverted-beam window after a good run, in the run's order: the four
// diagrams with their bitmaps, then the reinforcement page (section of span 1, palette bands,
// the resisting moment over the editor, the elevation with the longitudinal-section bitmap),
// and the page shown as the toolbar's reinforcement button shows it.
#include <initializer_list>

#include "common/comandi.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "modules/inverted_beam/drawings/diagrammi_resistenti_rov.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "platform/ui/menu.h"

namespace dunor {

namespace {

void spunta(const char* nome, bool si) {
    if (!Modulo.FinestraPrincipale) return;
    if (auto* m = dynamic_cast<platform::Menu*>(Modulo.FinestraPrincipale->find(nome))) m->SetChecked(si);
}

}  // namespace

void TraveRov::MostraViste() {
    if (!risultati_.Riuscito) return;
    PaginaArmatura.SezioneLongSalvata = false;
    // A new run starts the resisting picture on the moment, scaled on this run's maxima only.
    Comandi.PicArm5 = StatoPicArm5{};
    Comandi.VistaArm_DistintaStaf = [this] {
        VistaArm_DistintaPicArm5(PicArm5, TraveArmatura, Armature, Comandi.PicArm5, risultati_.NumBracciStaffe,
                                 risultati_.BloccoStaffeCampata);
    };
    PaginaArmatura.RidisegnaPicArm5 = [this] { disegna_grafici(); };
    VisteRisultati.SettaggioVistaDiagrammi();
    VisteRisultati.Vista_Momento();
    VisteRisultati.Vista_Taglio();
    VisteRisultati.Vista_Pressioni();
    VisteRisultati.Vista_Cedimenti();
    AvviaEditore(Metodo.InserisciArmature);
    PaginaArmatura.LiberaSezioni();
    PaginaArmatura.SettaggioVistaArmature();
    PaginaArmatura.VistaArm_Sez(1, false);
    PaginaArmatura.VistaArm_Sagom();
    PaginaArmatura.VistaArm_Par();
    PaginaArmatura.VistaArm_Staf();
    disegna_grafici();
    PaginaArmatura.VistaArm_Ferri();
    // The page shown: the reinforcement button down, the other views closed.
    Cls();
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
    ImmaginiRelazione.Segnala(Caption());
}

}  // namespace dunor
