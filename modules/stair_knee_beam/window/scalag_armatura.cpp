// The knee-beam stair window's command words of the reinforcement page.
#include "common/bars/barra_armature.h"
#include "common/comandi.h"
#include "common/stato_modulo.h"
#include "modules/stair_knee_beam/window/scalag.h"
#include "platform/ui/bars.h"
#include "platform/ui/menu.h"

namespace dunor {

void ScalaG::MostraArmaturaDopoCalcolo() {
    // The reinforcement page reachable: button 29 and its menu item usable after a good run.
    const bool si = Risultati.riuscito;
    if (BarraArmature.ButtonCount() == 0) {
        CreaBarraArmature(BarraArmature, {"Momento Resistente", "Taglio Resistente", "Distinta Staffe"});
        BarraArmature.ButtonClick = [this](platform::ToolbarButton& b) { BarraArmature_ButtonClick(b.Index()); };
    }
    // Across the editor's top edge, so that all 28 entries show.
    if (PaginaArmatura.PicArm6.width_twips() > 0)
        BarraArmature.set_geometry_twips(0, 0, PaginaArmatura.PicArm6.width_twips(), 420);
    // The mouse editor over the run's records; the selection's buttons wait for a selection.
    AvviaEditorMouse();
    abilita_pulsanti_selezione();
    BarraArmature.SetVisible(PaginaArmatura.Visibile());
    if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) b->SetEnabled(si);
    if (!Modulo.FinestraPrincipale) return;
    if (auto* m = dynamic_cast<platform::Menu*>(Modulo.FinestraPrincipale->find("MNU_Vista_Arm"))) m->SetEnabled(si);
}

bool ScalaG::ComandoArmatura(const std::string& parola) {
    if (parola == "Nascondi Controlli") {
        NascondiControlliPrincipale();
        for (platform::Control* c : std::initializer_list<platform::Control*>{&SSTab1, &Picture1, &HScroll1, &VScroll1,
                                                                               &RTBox, &PicTop, &PicLef})
            c->SetVisible(false);
        PaginaArmatura.Nascondi();
        BarraArmature.SetVisible(false);
        return true;
    }
    if (parola == "Mostra Armatura") {
        BarraArmature.SetVisible(PaginaArmatura.Mostra());
        // The snap box again over the toolbar, which its show raised.
        for (platform::Control* c : std::initializer_list<platform::Control*>{&chkSnap, &txt_snap}) {
            c->SetVisible(false);
            c->SetVisible(editor_mouse_ != nullptr);
        }
        return true;
    }
    if (parola == "Chiudi Armatura") {
        PaginaArmatura.Nascondi();
        BarraArmature.SetVisible(false);
        return true;
    }
    return false;
}

}  // namespace dunor
