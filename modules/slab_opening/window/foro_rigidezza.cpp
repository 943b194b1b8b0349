// The stiffness table of the last run on the main window's label Lb_Rigidezza.
#include "common/stato_modulo.h"
#include "modules/slab_opening/window/foro.h"

namespace dunor {

void Foro::MostraTabellaRigidezza() {
    platform::MdiForm* principale = Modulo.FinestraPrincipale;
    if (!principale) return;
    auto* lb = dynamic_cast<platform::Label*>(principale->find("Lb_Rigidezza"));
    if (!lb) return;
    // Only the changes of a run that stands for the data in force: after a failed run, or once
    // the data changed, the label is hidden rather than showing older numbers as current.
    const RisultatiForo* r = Risultati();
    if (dati_.MostraRigid != 1 || !r || !r->RigidezzaCalcolata) {
        lb->SetVisible(false);
        return;
    }
    lb->SetFontBold(true);
    lb->set_geometry_twips(120, 7300, 3750, 1600);
    lb->SetCaption(r->TabellaRigidezza);
    lb->SetVisible(true);
}

}  // namespace dunor
