// The bar dialog on the stair's reinforcement page: on the selected bar ("Long_Modifica", the
// double click) and on a bar just dropped from the palette.
#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"
#include "dialogs/frm_ferri_long.h"
#include "modules/stair_slab/reinforcement/comandi_scala.h"
#include "modules/stair_slab/reinforcement/scambio_ferro_scala.h"
#include "modules/stair_slab/window/scala.h"
#include "runtime/trap.h"

namespace dunor {

bool ScalaR::Invoca_frmFerriLong(int i) {
    if (!ArmaturaPronta() || i < 1 || i > Armature.NumFerri) return false;
    constexpr const char* kTag = "09-I.FFL";
    StatoDialogoFerri& x = DialogoFerri;
    FrmFerriLong& dlg = frmFerriLong();
    const GeometriaFerriScala g = GeometriaFerri();
    // Each step trapped on its own; only a dialog shown by this call and closed with OK writes
    // back, so a failed show never passes on the last dialog's answer.
    bool mostrato = false;
    rt::run_trapped(kTag, [&](int& cl) {
        cl = 1;
        dlg.LabelPos.SetCaption(DidascaliaPosizioneScala(Armature, i));
        cl = 2;
        dlg.SetTag(IngressoDialogoFerroScala(Armature, g, TrattoArm, i, x));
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
        RitornoDialogoFerroScala(Armature, g, TrattoArm, i, x, ok);
    });
    rt::run_trapped(kTag, [&](int& cl) {
        cl = 5;
        RidisegnaFerri();
    });
    return ok;
}

}  // namespace dunor
