// The bar and stirrup dialogs of the inverted-beam window: the record and the beam's stretch
// into the exchange area, the modal show, and the values back after OK.
#include <string>

#include "common/bars/scambio_staffe.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"
#include "dialogs/frm_ferri_long.h"
#include "dialogs/frm_ferri_staf.h"
#include "modules/inverted_beam/reinforcement/scambio_ferro_rov.h"
#include "modules/inverted_beam/reinforcement/scambio_staffe_rov.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "platform/ui/services.h"
#include "runtime/text.h"

namespace dunor {

bool TraveRov::Invoca_frmFerriLong(int Indice) {
    if (Indice < 1 || Indice > Armature.NumFerri) return false;
    auto& f = Armature.Ferri;
    const int c = EditorTrave.CampataCorrente;
    FrmFerriLong& dlg = frmFerriLong();
    dlg.LabelPos.SetCaption("Posizione " + std::to_string(f.NumPosizione(Indice)) + "  -  " +
                            f.DescrizioneFerro(Indice).str());
    dlg.SetTag(rt::trim(f.TipoFerro(Indice).str()));
    IngressoFerro(Armature, EditorTrave, TraveArmatura, Indice, c, DialogoFerri);
    dlg.Show(platform::vbModal);
    dlg.SetTag("");
    const bool ok = dlg.ChiusoConOK();
    // After "Annulla" the bar keeps its record (a bar just dropped too); its label follows it.
    RitornoDialogoFerro(Armature, TraveArmatura, Indice, c, DialogoFerri, ok);
    if (Armature.FerroSel >= 1 && Armature.FerroSel <= Armature.NumFerri && Armature.FerroSel != Indice)
        AggiornaValori(rt::trim(f.TipoFerro(Armature.FerroSel).str()), Armature.FerroSel);
    PaginaArmatura.RidisegnaFerri();
    return ok;
}

bool TraveRov::Invoca_frmFerriStaf(int /*Indice*/) {
    const std::string parola = Tag();
    const int c = EditorTrave.CampataCorrente;
    const int nuovi = BlocchiRichiesta(parola);
    // The new blocks of an arrangement are the last rows (the drop added them); an edit is the
    // selected block's.
    const std::string richiesta = nuovi > 0 ? parola : std::string();
    const int primo = nuovi > 0 ? Armature.NumStaffe - nuovi + 1 : Armature.StaffaSel;
    if ((nuovi == 0 && parola != "Staf_Modifica") || primo < 1 || primo > Armature.NumStaffe) {
        PicArm6.set_auto_redraw(true);
        PaginaArmatura.RidisegnaFerri();
        return false;
    }
    FrmFerriStaf& dlg = frmFerriStaf();
    dlg.SetCaption("Armatura Staffe - Campata " + std::to_string(c));
    dlg.Frm1Bloc.SetVisible(false);
    dlg.Frm3Bloc.SetVisible(false);
    IngressoStaffe(Armature, TraveArmatura, richiesta, primo, c, DialogoFerri);
    (richiesta.empty() ? dlg.Frm1Bloc : dlg.Frm3Bloc).SetVisible(true);
    dlg.Show(platform::vbModal);
    const bool ok = dlg.ChiusoConOK();
    // After "Annulla" an edited block keeps its values and new blocks those of their
    // arrangement; the cut lengths are worked out either way.
    if (ok)
        RitornoStaffe(Armature, TraveArmatura, richiesta, primo, c, DialogoFerri);
    else
        TagliStaffe(Armature, TraveArmatura, primo, richiesta.empty() ? primo : Armature.NumStaffe, c);
    PicArm6.set_auto_redraw(true);
    PaginaArmatura.RidisegnaFerri();
    return ok;
}

}  // namespace dunor
