#include "modules/corner_cantilever/window/sbalzo_ang.h"

#include "common/comandi.h"
#include "common/drawing/snap.h"
#include "common/stato_mouse.h"
#include "platform/ui/constants.h"
#include "runtime/numbers.h"

namespace dunor {

SbalzoAng::SbalzoAng(platform::MdiForm& principale) : FinestraSbalzo(principale, "SbalzoAng") {
    SetCaption("Sbalzo d'angolo");
    SSTab1.set_geometry_twips(70, 100, 11800, 6900);
    const char* schede[kSchedeSbalzoAng] = {"Dati Elastici", "Sbalzo", "Solaio"};
    for (int t = 0; t < kSchedeSbalzoAng; ++t) SSTab1.SetTabCaption(t, schede[t]);
    crea_caselle();
    NascondiVisteRisultati();
    collega_eventi_comuni();
    DatiIniziali();
    PaginaArmatura.Collega();
    chkSnap.Click = [this] { chkSnap_Click(); };
    txt_snap.KeyPress = [this](int& k) { txt_snap_KeyPress(k); };
    crea_barra_armature();
    collega_editori();
}

void SbalzoAng::chkSnap_Click() {
    const bool on = chkSnap.Value() == platform::vbChecked;
    txt_snap.SetEnabled(on);
    txt_snap.SetBackColor(on ? BackColor() : platform::RGB(224, 224, 224));
    Mouse.StatoSnap = on ? "SNAP ON" : "SNAP OFF";
    ScriviPannello(5, Mouse.StatoSnap);
}

void SbalzoAng::txt_snap_KeyPress(int& KeyAscii) {
    KeyAscii = FiltroTastoSnap(txt_snap.Text(), txt_snap.SelStart(), KeyAscii, rt::decimal_separator());
}

}  // namespace dunor
