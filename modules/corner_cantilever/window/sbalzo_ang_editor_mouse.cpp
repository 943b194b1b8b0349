// The two bar editors of the corner cantilever's reinforcement page: the slab's U-bars on PicArm5
// and the counterweight beam's bars and stirrup block on PicArm6, each the shared mouse and
// keyboard machine over its own rows; the pointer and the snap in the status bar, the section at
// the pointer after every move over the beam, the dragged item drawn over the persistent image,
// the popups fitted to the bar and put back after them.
#include <cmath>
#include <string>

#include "common/bars/disegna_ferro.h"
#include "common/bars/menu_ferri.h"
#include "common/bars/seleziona_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/cantilevers/armature/popup_blocco_sbalzi.h"
#include "common/comandi.h"
#include "common/drawing/snap.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_vista.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_sezione_cursore.h"
#include "modules/corner_cantilever/window/sbalzo_ang.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

bool riga_valida(const StatoArmature& a) {
    const std::string& s = a.TipoSelezione;
    return ((s == "Long" || s == "LabFer" || s == "LabPos") && a.FerroSel >= 1 && a.FerroSel <= a.NumFerri) ||
           ((s == "Staf" || s == "LabStaf" || s == "LabStPos") && a.StaffaSel >= 1 && a.StaffaSel <= a.NumStaffe);
}

void mostra(const char* nome, bool visibile) {
    if (platform::Menu* m = VocePopupPrincipale(nome)) m->SetVisible(visibile);
}

// Every item of popup `nome` back to the caption and visibility the main window made it with.
void RipristinaPopup(std::string_view nome) {
    for (const MenuPopup& m : MenuPopupFerri()) {
        if (nome != m.nome) continue;
        for (const VocePopup& v : m.voci)
            if (platform::Menu* voce = VocePopupPrincipale(v.nome)) {
                voce->SetCaption(v.caption);
                voce->SetVisible(v.visibile);
            }
    }
}

}  // namespace

void SbalzoAng::avvia_editori() {
    const auto macchina = [this](EditorSbalzoAng& e, platform::PictureBox& pic, bool trave) {
        return std::make_unique<EditorMouse>(
            Armature, ContestoEditorSbalzoAng(Armature, e),
            [this, &e, &pic, trave] {
                Mouse.XCursore = e.XCursore;
                Mouse.YCursore = e.YCursore;
                const RigheVistaSbalzoAng r = trave ? RigheTraveSbalzoAng(Armature) : RigheSbalzoSbalzoAng(Armature);
                const double s = trave ? telaio_.ScalaPicArm6 : telaio_.ScalaPicArm5;
                if (r.ultimo < r.primo && r.ultimo_blocco < r.primo_blocco) {
                    Armature.TipoSelezione.clear();
                    Armature.FerroSel = Armature.StaffaSel = 0;
                    return;
                }
                SelezionaFerro(pic, Mouse.TollSelezione * s, r.primo, r.ultimo, r.primo_blocco, r.ultimo_blocco);
            },
            [this](const std::string& parola) {
                SetTag(parola);
                CosaFare();
                SetTag("");
            });
    };
    stato6_ = {};
    stato6_.XA = {telaio_.XInizioTrave};
    stato6_.L = {static_cast<double>(risultati_.LunghezzaTraveContrappeso)};
    stato5_ = {};
    stato5_.XA = {-1e6};
    stato5_.L = {2e6};
    editor6_ = macchina(stato6_, PicArm6, true);
    editor5_ = macchina(stato5_, PicArm5, false);
    Mouse.TollSelezione = Mouse.TollSelezione > 0 ? Mouse.TollSelezione : 6;
}

void SbalzoAng::segui_puntatore(EditorMouse& m, platform::PictureBox& pic, float X, float Y) {
    EditorSbalzoAng& e = &m == editor6_.get() ? stato6_ : stato5_;
    ScriviPannello(7, rt::format_number(e.XCursore, "0.0") + "; " + rt::format_number(-e.YCursore, "0.0"));
    Mouse.SnapAttivo = TestoPannello(5) == "SNAP ON";
    Vista.PicArmatura = &pic;
    m.impostazioni = ImpostazioniPuntatoreFinestra(&chkSnap, &txt_snap);
    m.segui_puntatore(X, Y);
    Mouse.XCursore = e.XCursore;
    Mouse.YCursore = e.YCursore;
}

void SbalzoAng::trascina(EditorMouse& m, platform::PictureBox& pic, double scala, int Button, float X, float Y) {
    segui_puntatore(m, pic, X, Y);
    m.Tag.clear();
    const bool parziale = m.trascinata() == CosaTrascinata::Vertici;
    m.mouse_move(X, Y, Button == platform::vbLeftButton);
    if (m.stato() == FaseMouse::Trascina && riga_valida(Armature)) {
        // A drag beyond a fixed vertex of a U-bar sets its length in the fan's record.
        if (parziale && &m == editor5_.get())
            LunghezzaTrascinataSbalzoAng(Armature, Armature.FerroSel, risultati_.LunghezzeFerriSbalzo);
        pic.set_auto_redraw(false);
        pic.refresh();
        const std::string& s = Armature.TipoSelezione;
        if (s == "Staf" || s == "LabStaf" || s == "LabStPos")
            DisegnaFerro(rt::trim(Armature.Staffe.TipoBlocco(Armature.StaffaSel).str()), Armature.StaffaSel, "Staf", scala);
        else
            DisegnaFerro(rt::trim(Armature.Ferri.TipoFerro(Armature.FerroSel).str()), Armature.FerroSel, "Long", scala);
    }
    SetTag("");
}

void SbalzoAng::PicArm6_MouseMove(int Button, int, float X, float Y) {
    if (!editor6_) return;
    trascina(*editor6_, PicArm6, telaio_.ScalaPicArm6, Button, X, Y);
    // The section of the beam at the pointer.
    SezioneAlCursoreSbalzoAng(Armature, stato6_.XCursore, risultati_.BaseTraveContrappeso,
                              risultati_.AltezzaInternaTrave, risultati_.RaggioFerroSezione);
    PaginaArmatura.VistaSezione();
}

void SbalzoAng::PicArm5_MouseMove(int Button, int, float X, float Y) {
    if (editor5_) trascina(*editor5_, PicArm5, telaio_.ScalaPicArm5, Button, X, Y);
}

void SbalzoAng::abilita_pulsanti_selezione(bool trave) {
    if (BarraArmature.ButtonCount() < 26) return;
    for (int b : {3, 5, 6, 8, 9, 10, 12, 13, 15, 16, 18, 19, 21, 22, 23, 24, 26}) BarraArmature.Buttons(b).SetEnabled(false);
    if (trave) BarraArmature.Buttons(9).SetToolTipText("Allinea al filo delle travi");
    if (Armature.TipoSelezione == "Long")
        for (int b : {10, 15, 16, 21, 26}) BarraArmature.Buttons(b).SetEnabled(true);
    else if (trave && Armature.TipoSelezione == "Staf")
        for (int b : {8, 9, 15, 16, 18, 19}) BarraArmature.Buttons(b).SetEnabled(true);
}

void SbalzoAng::PicArm6_MouseDown(int Button, int, float, float) {
    if (!editor6_) return;
    editor6_->mouse_down(Button == platform::vbLeftButton);
    PaginaArmatura.VistaSezione();
    PaginaArmatura.VistaPianta();
    if (Button == platform::vbLeftButton && !Armature.TipoSelezione.empty()) platform::Screen::SetMousePointer(15);
    abilita_pulsanti_selezione(true);
}

void SbalzoAng::PicArm5_MouseDown(int Button, int, float, float) {
    if (!editor5_) return;
    editor5_->mouse_down(Button == platform::vbLeftButton);
    PaginaArmatura.VistaPianta();
    if (Button == platform::vbLeftButton && !Armature.TipoSelezione.empty()) platform::Screen::SetMousePointer(15);
    abilita_pulsanti_selezione(false);
}

void SbalzoAng::PicArm6_MouseUp(int Button, int, float, float) {
    if (!editor6_) return;
    platform::Screen::SetMousePointer(platform::vbDefault);
    const int prima = editor6_->ridisegni;
    editor6_->mouse_up(Button == platform::vbLeftButton);
    if (editor6_->ridisegni != prima) PaginaArmatura.RidisegnaFerri();
    if (Button == platform::vbRightButton) popup_selezione(true);
}

void SbalzoAng::PicArm5_MouseUp(int Button, int, float, float) {
    if (!editor5_) return;
    platform::Screen::SetMousePointer(platform::vbDefault);
    const int prima = editor5_->ridisegni;
    editor5_->mouse_up(Button == platform::vbLeftButton);
    if (editor5_->ridisegni != prima) {
        PaginaArmatura.RidisegnaFerri();
        PaginaArmatura.VistaPianta();
    }
    if (Button == platform::vbRightButton) popup_selezione(false);
}

void SbalzoAng::PicArm6_Click() {
    if (editor6_) editor6_->click();
}
void SbalzoAng::PicArm5_Click() {
    if (editor5_) editor5_->click();
}

void SbalzoAng::PicArm6_DblClick() {
    if (!editor6_) return;
    editor6_->double_click_at();
    if (editor6_->VerticeFisso > 0) evidenzia_selezione();
}
void SbalzoAng::PicArm5_DblClick() {
    if (!editor5_) return;
    editor5_->double_click_at();
    if (editor5_->VerticeFisso > 0) evidenzia_selezione();
}

void SbalzoAng::tasto(EditorMouse& m, platform::PictureBox& pic, double s, int& KeyCode) {
    const double fs = pic.font().size;
    const double x_min = pic.scale_left(), x_max = pic.scale_left() + pic.scale_width() - 6 * fs * s;
    const double y_max = -pic.scale_top(), y_min = 2 * fs * s - 2 * pic.scale_height();
    m.impostazioni = ImpostazioniPuntatoreFinestra(&chkSnap, &txt_snap);
    const bool mosso = m.press_key(KeyCode, x_min, x_max, y_min, y_max);
    if (!mosso && KeyCode != kTastoCanc) KeyCode = 0;
    // Any key draws both views again from the tables, the plan with them.
    PaginaArmatura.RidisegnaFerri();
    PaginaArmatura.VistaPianta();
    PaginaArmatura.VistaSezione();
    pic.set_auto_redraw(false);
    pic.set_draw_width(1);
    evidenzia_selezione();
}

void SbalzoAng::PicArm6_KeyDown(int& KeyCode, int) {
    if (editor6_) tasto(*editor6_, PicArm6, telaio_.ScalaPicArm6, KeyCode);
}
void SbalzoAng::PicArm5_KeyDown(int& KeyCode, int) {
    if (editor5_) tasto(*editor5_, PicArm5, telaio_.ScalaPicArm5, KeyCode);
}

void SbalzoAng::popup_selezione(bool trave) {
    if (!Modulo.FinestraPrincipale) return;
    const auto& a = Armature;
    const auto didascalia = [](const char* nome, const char* testo) {
        if (platform::Menu* m = VocePopupPrincipale(nome)) m->SetCaption(testo);
    };
    if (a.TipoSelezione == "Long" && a.FerroSel >= 1 && a.FerroSel <= a.NumFerri) {
        platform::Menu* menu = VocePopupPrincipale("PopUp_Long");
        if (!menu) return;
        // Every item this menu shows is set here; after it the menu is as the main window made it.
        NascondiPopupLong();
        mostra("PU_Long_AllineaRampa", false);
        mostra("PU_Long_CentraAppog", trave);
        didascalia("PU_Long_CentraAppog", "Centra in asse...");
        mostra("PU_Long_AllineaAssiPil", !trave);
        didascalia("PU_Long_AllineaAssiPil", "Allinea a sinistra...");
        for (const char* v : {"PU_Long_separa1", "PU_Long_AumentaFi", "PU_Long_DiminuisceFi", "PU_Long_separa2",
                              "PU_Long_Elimina", "PU_Long_Copia", "PU_Long_separa5"})
            mostra(v, true);
        for (const char* v : {"PU_Long_AumentaNum", "PU_Long_DiminuisceNum", "PU_Long_Modifica", "PU_Long_separa3",
                              "PU_Long_separa4"})
            mostra(v, false);
        (trave ? PicArm6 : PicArm5).set_auto_redraw(false);
        PopupMenu(*menu);
        RipristinaPopup("PopUp_Long");
        return;
    }
    if (trave && a.TipoSelezione == "Staf" && a.StaffaSel >= 1 && a.StaffaSel <= a.NumStaffe) {
        platform::Menu* menu = VocePopupPrincipale("PopUp_Staffe");
        if (!menu) return;
        for (const VocePopupSbalzi& v : PopupBloccoSbalzi()) {
            mostra(v.nome, v.visibile);
            if (v.caption) didascalia(v.nome, v.caption);
        }
        PopupMenu(*menu);
        RipristinaPopup("PopUp_Staffe");
    }
}

void SbalzoAng::collega_editori() {
    PicArm6.MouseMove = [this](int b, int s, float x, float y) { trappa("03-PA6.MM ", [&] { PicArm6_MouseMove(b, s, x, y); }); };
    PicArm6.MouseDown = [this](int b, int s, float x, float y) { trappa("03-PA6.MD ", [&] { PicArm6_MouseDown(b, s, x, y); }); };
    PicArm6.MouseUp = [this](int b, int s, float x, float y) { trappa("03-PA6.MU ", [&] { PicArm6_MouseUp(b, s, x, y); }); };
    PicArm6.Click = [this] { PicArm6_Click(); };
    PicArm6.DblClick = [this] { trappa("03-PA6.DC ", [&] { PicArm6_DblClick(); }); };
    PicArm6.KeyDown = [this](int& k, int s) { trappa("03-PA6.KD ", [&] { PicArm6_KeyDown(k, s); }); };
    PicArm5.MouseMove = [this](int b, int s, float x, float y) { trappa("03-PA5.MM ", [&] { PicArm5_MouseMove(b, s, x, y); }); };
    PicArm5.MouseDown = [this](int b, int s, float x, float y) { trappa("03-PA5.MD ", [&] { PicArm5_MouseDown(b, s, x, y); }); };
    PicArm5.MouseUp = [this](int b, int s, float x, float y) { trappa("03-PA5.MU ", [&] { PicArm5_MouseUp(b, s, x, y); }); };
    PicArm5.Click = [this] { PicArm5_Click(); };
    PicArm5.DblClick = [this] { trappa("03-PA5.DC ", [&] { PicArm5_DblClick(); }); };
    PicArm5.KeyDown = [this](int& k, int s) { trappa("03-PA5.KD ", [&] { PicArm5_KeyDown(k, s); }); };
}

}  // namespace dunor
