// The stirrup dialog of the knee-beam stair window: the blocks into the exchange area, the modal
// show, and the values back, then one redraw of the editor.
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"
#include "common/bars/seleziona_ferro.h"
#include "common/stato_mouse.h"
#include "dialogs/frm_ferri_long.h"
#include "dialogs/frm_ferri_staf.h"
#include "modules/stair_knee_beam/reinforcement/scalag_scambio_ferro.h"
#include "modules/stair_knee_beam/reinforcement/scalag_scambio_staffe.h"
#include "modules/stair_knee_beam/window/scalag.h"
#include "platform/ui/services.h"
#include "runtime/text.h"

namespace dunor {

bool ScalaG::Invoca_frmFerriStaf(const std::string& parola) {
    auto& p = PaginaArmatura;
    if (!Risultati.riuscito) return false;
    InserimentoStaffeSG ins;
    if (parola == "uniforme" || parola == "sin_des") {
        ins = InserisciStaffeSG(Armature, p.Editor, p.Telaio, parola);
        if (!ins.messaggio.empty()) {
            platform::MsgBox(ins.messaggio, platform::vbOKOnly, Caption());
            return false;
        }
    } else if (parola == "Staf_Modifica") {
        ins.tratto = p.Editor.TrattoCorrente;
        ins.primo = ins.ultimo = Armature.StaffaSel;
    }
    if (ins.primo < 1 || ins.primo > Armature.NumStaffe) {
        p.PicArm6.set_auto_redraw(true);
        p.RidisegnaFerri();
        ++RidisegniFerri;
        return false;
    }
    FrmFerriStaf& dlg = frmFerriStaf();
    dlg.SetCaption("Armatura Staffe - Campata " + std::to_string(ins.tratto));
    dlg.Frm1Bloc.SetVisible(false);
    dlg.Frm3Bloc.SetVisible(false);
    IngressoStaffeSG(Armature, p.Telaio, ins, DialogoFerri);
    (ins.richiesta.empty() ? dlg.Frm1Bloc : dlg.Frm3Bloc).SetVisible(true);
    dlg.Show(platform::vbModal);
    const bool ok = dlg.ChiusoConOK();
    // Written back either way: after "Annulla" the exchange still holds the values proposed, so
    // new blocks keep them and still get their offsets and cut lengths.
    const std::string rifiuto = RitornoStaffeSG(Armature, p.Editor, p.Telaio, ins, DialogoFerri);
    if (!rifiuto.empty()) platform::MsgBox(rifiuto, platform::vbExclamation, Caption());
    p.PicArm6.set_auto_redraw(true);
    p.RidisegnaFerri();
    ++RidisegniFerri;
    return ok;
}

bool ScalaG::Invoca_frmFerriLong(int indice) {
    auto& p = PaginaArmatura;
    if (!Risultati.riuscito || indice < 1 || indice > Armature.NumFerri) return false;
    auto& f = Armature.Ferri;
    const int tratto = p.Editor.TrattoCorrente;
    FrmFerriLong& dlg = frmFerriLong();
    dlg.LabelPos.SetCaption("Posizione " + std::to_string(f.NumPosizione(indice)) + "  -  " +
                            f.DescrizioneFerro(indice).str());
    dlg.SetTag(rt::trim(f.TipoFerro(indice).str()));
    IngressoFerroSG(Armature, p.Editor, p.Telaio, indice, DialogoFerri);
    dlg.Show(platform::vbModal);
    dlg.SetTag("");
    const bool ok = dlg.ChiusoConOK();
    // After "Annulla" the area still holds what went in: the bar is rewritten with itself.
    RitornoFerroSG(Armature, p.Editor, p.Telaio, indice, tratto, DialogoFerri);
    p.PicArm6.set_auto_redraw(true);
    p.RidisegnaFerri();
    ++RidisegniFerri;
    return ok;
}

}  // namespace dunor
