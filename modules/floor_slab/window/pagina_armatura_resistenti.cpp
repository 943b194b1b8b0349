// The resisting diagrams over the bar editor (PicArm5) of the slab's reinforcement face: the
// moment view after a run, the click and the toolbar's drop-down that switch it to the shear
// view and back, the read-out of the mouse, and the view following the bars as they are edited.
// The views themselves are ../drawings/viste_resistenti.*; here the picture, the run and the bars
// are handed over.
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_mouse.h"
#include "modules/floor_slab/window/pagina_armatura_solaio.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

}  // namespace

void PaginaArmaturaSolaio::tooltip_pulsante6(const std::string& testo) {
    if (!testo.empty() && BarraArmature.ButtonCount() >= 6) BarraArmature.Buttons(6).SetToolTipText(testo);
}

void PaginaArmaturaSolaio::CollegaPicArm5(platform::TextBox& Txt_Snap, platform::CheckBox& chkSnap) {
    PicArm5.Click = [this] {
        const RisultatiSolaio* r = RisultatiCorrenti ? RisultatiCorrenti() : nullptr;
        if (!pronta_ || !r || !picarm5_disegnata_) return;
        platform::Screen::SetMousePointer(platform::vbHourglass);
        tooltip_pulsante6(PicArm5_Click(PicArm5, *r, s_, Armature, Contesto(), arm5_));
        platform::Screen::SetMousePointer(platform::vbDefault);
    };
    PicArm5.MouseMove = [this, &Txt_Snap, &chkSnap](int, int, float X, float Y) {
        const RisultatiSolaio* r = RisultatiCorrenti ? RisultatiCorrenti() : nullptr;
        if (!pronta_ || !r || !picarm5_disegnata_) return;
        trappa("01-PA5.MM ", [&] {
            std::string snap = Txt_Snap.Text();
            const LetturaPicArm5Solaio l =
                PicArm5_MouseMove(PicArm5, arm5_, X, Y, snap, chkSnap.Value() == platform::vbChecked, Contesto());
            if (snap != Txt_Snap.Text()) Txt_Snap.SetText(snap);
            Mouse.XCursore = l.XCursore;
            Mouse.YCursore = l.YCursore;
            ScriviPannello(7, l.BarraStato);
            PicArm5.SetToolTipText(l.ToolTip);
            platform::Screen::SetMousePointer(l.SulSolaio ? platform::vbCrosshair : platform::vbDefault);
        });
    };
}

void PaginaArmaturaSolaio::DisegnaPicArm5() {
    const RisultatiSolaio* r = RisultatiCorrenti ? RisultatiCorrenti() : nullptr;
    if (!pronta_ || !r) return;
    // The run shows the moment view: the counter says so, for the click, the read-out and the
    // redraws after an edit of the bars.
    if (arm5_.SceltaDiagrammaPicArm5 % 2 != 0) ++arm5_.SceltaDiagrammaPicArm5;
    trappa("01-VA.M ", [&] { DisegnaVistaMomento(PicArm5, *r, s_, Armature, Contesto(), arm5_); });
    picarm5_disegnata_ = true;
}

void PaginaArmaturaSolaio::MenuPicArm5(bool taglio) {
    const RisultatiSolaio* r = RisultatiCorrenti ? RisultatiCorrenti() : nullptr;
    if (!pronta_ || !r || !picarm5_disegnata_) return;
    platform::Screen::SetMousePointer(platform::vbHourglass);
    tooltip_pulsante6(PicArm5_Menu(PicArm5, *r, s_, Armature, Contesto(), arm5_, taglio));
    platform::Screen::SetMousePointer(platform::vbDefault);
}

void PaginaArmaturaSolaio::SeguiArmaturePicArm5() {
    const RisultatiSolaio* r = RisultatiCorrenti ? RisultatiCorrenti() : nullptr;
    if (!pronta_ || !r || !picarm5_disegnata_) return;
    trappa("01-VA.M ", [&] {
        // The resisting moment is computed again only when the bars changed: then the view is
        // drawn again for them.
        const long prima = arm5_.Ricalcoli;
        MomentoResistenteVista(arm5_, *r, Armature);
        if (arm5_.Ricalcoli == prima) return;
        const ContestoViste c = Contesto();
        if (arm5_.SceltaDiagrammaPicArm5 % 2 == 0)
            DisegnaVistaMomento(PicArm5, *r, s_, Armature, c, arm5_);
        else
            DisegnaVistaTaglio(PicArm5, *r, s_, c, arm5_);
    });
}

void PaginaArmaturaSolaio::RidisegnaPicArm5() {
    const RisultatiSolaio* r = RisultatiCorrenti ? RisultatiCorrenti() : nullptr;
    if (!pronta_ || !r || !picarm5_disegnata_) return;
    platform::Screen::SetMousePointer(platform::vbHourglass);
    trappa("01-VA.M ", [&] {
        const ContestoViste c = Contesto();
        if (arm5_.SceltaDiagrammaPicArm5 % 2 == 0)
            DisegnaVistaMomento(PicArm5, *r, s_, Armature, c, arm5_);
        else
            DisegnaVistaTaglio(PicArm5, *r, s_, c, arm5_);
    });
    platform::Screen::SetMousePointer(platform::vbDefault);
}

void PaginaArmaturaSolaio::SvuotaPicArm5() {
    picarm5_disegnata_ = false;
    PicArm5.set_auto_redraw(true);
    PicArm5.cls();
    PicArm5.SetToolTipText("");
}

}  // namespace dunor
