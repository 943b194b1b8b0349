// The two bar editors of the lateral cantilever's page: the shared mouse and keyboard machine on
// the joist picture (PicArm6: the joist's bars and its block) and on the cantilever picture
// (PicArm5: the strip's bars), the snap box and ORTHO read at every move, the dragged item drawn
// over the persistent picture until the release redraws it, the plan and the section following
// the selection, and the toolbar's buttons for the item picked.
#include <cmath>
#include <string>

#include "common/bars/barra_armature.h"
#include "common/bars/disegna_ferro.h"
#include "common/bars/menu_ferri.h"
#include "common/bars/seleziona_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/snap.h"
#include "common/stato_mouse.h"
#include "common/stato_vista.h"
#include "modules/lateral_cantilever/window/sbalzo_lat.h"
#include "platform/ui/constants.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/text.h"

namespace dunor {

void SbalzoLat::avvia_editori() {
    if (Mouse.TollSelezione <= 0) Mouse.TollSelezione = 6;
    for (const bool travetto : {true, false}) {
        EditorSbalzoLat& e = travetto ? editor6_ : editor5_;
        e = EditorSbalzoLat{};
        e.travetto = travetto;
        platform::PictureBox& pic = travetto ? PicArm6 : PicArm5;
        auto m = std::make_unique<EditorMouse>(Armature, ContestoEditorSbalzoLat(Armature, e, conteggi_), [this, &e, &pic] {
            Mouse.XCursore = e.XCursore;
            Mouse.YCursore = e.YCursore;
            const RigheEditorSbalzoLat r = RigheEditorSbalzoLatDa(Armature, conteggi_, e.travetto);
            const ScaleVisteSbalzoLat& s = PaginaArmatura.ScaleFerri();
            SelezionaFerro(pic, Mouse.TollSelezione * (e.travetto ? s.ScalaPicArm6 : s.ScalaPicArm5), r.primo, r.ultimo, 1,
                           r.ultimo_blocco);
        }, [this](const std::string& parola) {
            // The bar and block dialogs are not this window's: the word runs and changes nothing.
            SetTag(parola);
            CosaFare();
            SetTag("");
        });
        m->messaggio = [this](const std::string& t) { platform::MsgBox(t, platform::vbOKOnly, Caption()); };
        (travetto ? mouse6_ : mouse5_) = std::move(m);
    }
    // The joist picture's pointer where the layout worked its section out.
    editor6_.XCursore = telaio_.XCursore;
    editor6_.YCursore = telaio_.YCursore;
}

EditorMouse* SbalzoLat::editor(bool travetto) { return (travetto ? mouse6_ : mouse5_).get(); }

void SbalzoLat::PicArm_MouseDown(bool travetto, int Button) {
    EditorMouse* m = editor(travetto);
    if (!m || !PaginaArmatura.Pronta()) return;
    // An item of the other picture is not this one's: the press picks afresh here.
    if (!DiQuestoEditore(Armature, conteggi_, travetto)) {
        Armature.TipoSelezione.clear();
        Armature.FerroSel = Armature.StaffaSel = 0;
    }
    // A drag whose release never came (the pointer taken away): its item back in the views.
    if (PaginaArmatura.SenzaElemento()) PaginaArmatura.RidisegnaFerri();
    m->mouse_down(Button == platform::vbLeftButton);
    // The block's alignment on the joist picture is to the beams' face.
    if (travetto) BarraArmature.Buttons(9).SetToolTipText("Allinea al filo delle travi");
    abilita_pulsanti_selezione();
    // The plan shows the item picked; the joist's section its bars.
    PaginaArmatura.VistaPianta();
    if (travetto) PaginaArmatura.VistaSezione();
    // The picker framed the item; the sizing pointer while it can be dragged.
    if (Button == platform::vbLeftButton && !Armature.TipoSelezione.empty()) platform::Screen::SetMousePointer(15);
}

void SbalzoLat::PicArm_MouseUp(bool travetto, int Button) {
    EditorMouse* m = editor(travetto);
    if (!m || !PaginaArmatura.Pronta()) return;
    const int prima = m->ridisegni;
    m->mouse_up(Button == platform::vbLeftButton);
    platform::Screen::SetMousePointer(platform::vbDefault);
    // The release draws both views again from the tables, the dragged item where it now lies
    // (after a double click too, when the views were drawn without it).
    if (m->ridisegni != prima || PaginaArmatura.SenzaElemento()) {
        PaginaArmatura.RidisegnaFerri();
        PaginaArmatura.VistaPianta();
        SezioneAlCursore();
    }
    if (Button == platform::vbRightButton) menu_selezione();
}

void SbalzoLat::menu_selezione() {
    const std::string_view cosa = SelezioneInUso(Armature);
    const auto applica = [](const std::vector<VocePopupSbalzoLat>& voci) {
        for (const VocePopupSbalzoLat& v : voci)
            if (platform::Menu* m = VocePopupPrincipale(v.nome)) {
                m->SetVisible(v.visibile);
                if (v.caption) m->SetCaption(v.caption);
            }
    };
    if (cosa == "Staf") {
        applica(PopupBloccoSbalzi());
        if (platform::Menu* menu = VocePopupPrincipale("PopUp_Staffe")) PopupMenu(*menu);
        applica(DopoPopupBloccoSbalzi());
        return;
    }
    if (cosa != "Long") return;
    applica(PopupFerroSbalzoLat(rt::trim(Armature.Ferri.TipoFerro(Armature.FerroSel).str())));
    if (platform::Menu* menu = VocePopupPrincipale("PopUp_Long")) PopupMenu(*menu);
    applica(DopoPopupFerroSbalzoLat());
}

void SbalzoLat::PicArm_DblClick(bool travetto) {
    EditorMouse* m = editor(travetto);
    if (!m || !PaginaArmatura.Pronta()) return;
    m->double_click_at();
    // Filled squares on the vertices under the pointer (a block's corner and its twin), drawn
    // over the persistent picture: the release after a double click does not redraw.
    EditorSbalzoLat& e = travetto ? editor6_ : editor5_;
    platform::PictureBox& pic = travetto ? PicArm6 : PicArm5;
    const ScaleVisteSbalzoLat& s = PaginaArmatura.ScaleFerri();
    const double lato = Mouse.TollSelezione * (travetto ? s.ScalaPicArm6 : s.ScalaPicArm5);
    pic.set_auto_redraw(false);
    pic.set_draw_width(1);
    for (const SegnoVerticeSbalzoLat& q :
         SegniDoppioClickSbalzoLat(Armature, RigheEditorSbalzoLatDa(Armature, conteggi_, travetto), e.XCursore, e.YCursore,
                                   Mouse.TollSelezione))
        pic.box(q.x - lato / 2, -q.y - lato / 2, q.x + lato / 2, -q.y + lato / 2, platform::qb_color(12), true);
}

void SbalzoLat::PicArm_KeyDown(bool travetto, int& KeyCode) {
    EditorMouse* m = editor(travetto);
    if (!m || !PaginaArmatura.Pronta()) return;
    platform::PictureBox& pic = travetto ? PicArm6 : PicArm5;
    const ScaleVisteSbalzoLat& s = PaginaArmatura.ScaleFerri();
    const double scala = travetto ? s.ScalaPicArm6 : s.ScalaPicArm5, fs = pic.font().size;
    const double x_min = pic.scale_left(), x_max = pic.scale_left() + pic.scale_width() - 6 * fs * scala;
    const double y_max = -pic.scale_top() - 23 * scala, y_min = 2 * fs * scala - 2 * pic.scale_height();
    m->impostazioni = ImpostazioniPuntatoreFinestra(&chkSnap, &txt_snap);
    const bool mosso = m->press_key(KeyCode, x_min, x_max, y_min, y_max);
    if (!mosso && KeyCode != kTastoCanc) KeyCode = 0;
    if (!mosso) return;
    PaginaArmatura.RidisegnaFerri();
    PaginaArmatura.VistaPianta();
    SezioneAlCursore();
    SegnaSelezione();
}

void SbalzoLat::abilita_pulsanti_selezione() {
    if (BarraArmature.ButtonCount() < 26) return;
    for (int b : {3, 5, 6, 8, 9, 10, 12, 13, 15, 16, 18, 19, 21, 22, 23, 24, 26}) BarraArmature.Buttons(b).SetEnabled(false);
    const std::string_view cosa = SelezioneInUso(Armature);
    if (cosa == "Long")
        for (int b : {10, 15, 16, 21, 26}) BarraArmature.Buttons(b).SetEnabled(true);
    else if (cosa == "Staf")
        for (int b : {8, 9, 15, 16, 18, 19}) BarraArmature.Buttons(b).SetEnabled(true);
}

void SbalzoLat::collega_editori() {
    for (const bool travetto : {true, false}) {
        platform::PictureBox& pic = travetto ? PicArm6 : PicArm5;
        pic.MouseMove = [this, travetto](int b, int, float x, float y) { PicArm_MouseMove(travetto, b, x, y); };
        pic.MouseDown = [this, travetto](int b, int, float, float) { PicArm_MouseDown(travetto, b); };
        pic.MouseUp = [this, travetto](int b, int, float, float) { PicArm_MouseUp(travetto, b); };
        pic.Click = [this, travetto] {
            if (EditorMouse* m = editor(travetto)) m->click();
        };
        pic.DblClick = [this, travetto] { PicArm_DblClick(travetto); };
        pic.KeyDown = [this, travetto](int& k, int) { PicArm_KeyDown(travetto, k); };
    }
}

}  // namespace dunor
