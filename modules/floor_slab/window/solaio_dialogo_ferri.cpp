// The bar dialog on the slab's reinforcement face (solaio_dialogo_ferri.h).
#include "modules/floor_slab/window/solaio_dialogo_ferri.h"

#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"
#include "dialogs/frm_ferri_long.h"
#include "modules/floor_slab/reinforcement/comandi_solaio.h"
#include "modules/floor_slab/reinforcement/scambio_ferro.h"
#include "modules/floor_slab/window/pagina_armatura_solaio.h"
#include "modules/floor_slab/window/solaio.h"
#include "runtime/trap.h"

namespace dunor {

bool ApriDialogoFerroSolaio(PaginaArmaturaSolaio& pagina, int i) {
    if (!pagina.Pronta() || i < 1 || i > Armature.NumFerri) return false;
    constexpr const char* kTag = "01-I.FFL";
    StatoDialogoFerri& x = DialogoFerri;
    FrmFerriLong& dlg = frmFerriLong();
    // Each step trapped on its own, the next one going on. Only a dialog shown by this call and
    // closed with OK writes back: a failed show never passes on the last dialog's answer.
    bool mostrato = false;
    rt::run_trapped(kTag, [&](int& cl) {
        cl = 1;
        dlg.LabelPos.SetCaption(DidascaliaPosizioneSolaio(Armature, i));
        cl = 2;
        dlg.SetTag(IngressoDialogoFerroSolaio(Armature, pagina.editor(), pagina.solaio_armatura(), i, x));
    });
    rt::run_trapped(kTag, [&](int& cl) {
        cl = 3;
        dlg.Show(platform::vbModal);
        mostrato = true;
    });
    dlg.SetTag("");
    const bool ok = mostrato && dlg.ChiusoConOK();
    rt::run_trapped(kTag, [&](int& cl) {
        cl = 4;
        RitornoDialogoFerroSolaio(Armature, pagina.editor(), pagina.solaio_armatura(), i, x, ok);
    });
    rt::run_trapped(kTag, [&](int& cl) {
        cl = 5;
        pagina.RidisegnaFerri();
    });
    return ok;
}

void Solaio::Invoca_frmFerriLong(int b) { ApriDialogoFerroSolaio(armatura_, b); }

}  // namespace dunor
