// The bar editor of the inverted-beam window on PicArm6: the shared mouse and keyboard machine
// over the beam's records, the snap box, the status panels, the popups and the three palettes
// whose kinds drop on the next pointer move over the editor.
#include <cmath>
#include <initializer_list>
#include <string>

#include "common/bars/disegna_ferro.h"
#include "common/bars/menu_ferri.h"
#include "common/bars/palette.h"
#include "common/bars/seleziona_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/snap.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_vista.h"
#include "modules/inverted_beam/reinforcement/aggiorna_valori.h"
#include "modules/inverted_beam/reinforcement/da_risultati.h"
#include "modules/inverted_beam/reinforcement/eliminazione_rov.h"
#include "modules/inverted_beam/reinforcement/predisposizione_ferri.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

platform::Menu* voce_principale(const char* nome) {
    if (!Modulo.FinestraPrincipale) return nullptr;
    return dynamic_cast<platform::Menu*>(Modulo.FinestraPrincipale->find(nome));
}
template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}
bool riga_valida(const StatoArmature& a) {
    const std::string& s = Armature.TipoSelezione;
    return ((s == "Long" || s == "LabFer" || s == "LabPos") && a.FerroSel >= 1 && a.FerroSel <= a.NumFerri) ||
           (s == "Staf" && a.StaffaSel >= 1 && a.StaffaSel <= a.NumStaffe);
}

}  // namespace

void TraveRov::AvviaEditore(bool disponi) {
    if (!risultati_.Riuscito) return;
    OpzioniArmatureRov o;
    if (OpzioniModulo.AncorDiritto > 0) o.AncorDiritto = OpzioniModulo.AncorDiritto;
    if (OpzioniModulo.AncorL > 0) o.AncorL = OpzioniModulo.AncorL;
    if (OpzioniModulo.AncStaf > 0) o.AncStaf = OpzioniModulo.AncStaf;
    if (OpzioniModulo.TipoEstremi >= 1 && OpzioniModulo.TipoEstremi <= 4) o.TipoEstremi = OpzioniModulo.TipoEstremi;
    const bool nuova = disponi || TraveArmatura.n != risultati_.n || !mouse_;
    TraveArmatura = TraveRovArmatureDa(risultati_, o);
    PicArm6.set_font_size(8.25);
    TraveArmatura.AltezzaTestoPx =
        std::fabs(PicArm6.scale_y(PicArm6.text_height("Pos.0"), platform::ScaleMode::User, platform::ScaleMode::Pixels));
    TraveArmatura.LarghezzaTestoPx = [this](std::string_view s) {
        return std::fabs(PicArm6.scale_x(PicArm6.text_width(s), platform::ScaleMode::User, platform::ScaleMode::Pixels));
    };
    if (nuova) {
        PreparaTabelleRov(Armature, EditorTrave, TraveArmatura.n);
        const std::string m = PredisposizioneFerri(Armature, EditorTrave, TraveArmatura, risultati_);
        if (!m.empty()) platform::MsgBox(m, platform::vbExclamation, Caption());
    } else {
        TelaioPicArm6(TraveArmatura);
    }
    PaginaArmatura.trave_armatura = &TraveArmatura;
    Mouse.TollSelezione = 6;
    mouse_ = std::make_unique<EditorMouse>(
        Armature, EditorTrave, TraveArmatura,
        [this] {
            Mouse.XCursore = EditorTrave.XCursore;
            Mouse.YCursore = EditorTrave.YCursore;
            SelezionaFerro(PicArm6, Mouse.TollSelezione * TraveArmatura.ScalaPicArm6, 1, Armature.NumFerri, 1,
                           Armature.NumStaffe);
        },
        [this](const std::string& parola) {
            // The bar or stirrup dialog of a double click or of a dropped item.
            SetTag(parola);
            if (parola == "Long_Modifica") {
                if (Armature.TipoSelezione == "Long") Invoca_frmFerriLong(Armature.FerroSel);
            } else {
                Invoca_frmFerriStaf(Armature.NumStaffe);
            }
            SetTag("");
        });
    mouse_->messaggio = [this](const std::string& m) { platform::MsgBox(m, platform::vbOKOnly, Caption()); };
}

void TraveRov::AggiornaValori(const std::string& tipo, int indice) {
    trappa("06-AgV, case " + tipo,
           [&] { dunor::AggiornaValori(Armature, TraveArmatura, tipo, indice, &EditorTrave.LungEtichetta); });
}

void TraveRov::EliminaSel() {
    trappa("06-ES ", [&] {
        if (dunor::EliminaSel(Armature, EditorTrave)) PaginaArmatura.RidisegnaFerri();
    });
}

// ---- the snap box --------------------------------------------------------------------------

void TraveRov::chkSnap_Click() {
    const bool on = chkSnap.Value() == platform::vbChecked;
    txt_snap.SetEnabled(on);
    txt_snap.SetBackColor(on ? BackColor() : platform::RGB(224, 224, 224));
    Mouse.StatoSnap = on ? "SNAP ON" : "SNAP OFF";
    ScriviPannello(5, Mouse.StatoSnap);
}

void TraveRov::txt_snap_KeyPress(int& KeyAscii) {
    const int tasto = KeyAscii;
    trappa("06-T.S.KP, case " + std::to_string(tasto),
           [&] { KeyAscii = FiltroTastoSnap(txt_snap.Text(), txt_snap.SelStart(), tasto, rt::decimal_separator()); });
}

// ---- the mouse and keys of the editor ----------------------------------------------------------

void TraveRov::PicArm6_MouseMove(int Button, int /*Shift*/, float X, float Y) {
    if (!mouse_) return;
    ScriviPannello(7, rt::format_number(EditorTrave.XCursore, "0.0") + "; " +
                           rt::format_number(-EditorTrave.YCursore, "0.0"));
    Mouse.SnapAttivo = TestoPannello(5) == "SNAP ON";
    Vista.PicArmatura = &PicArm6;
    std::string testo = txt_snap.Text();
    const bool spuntato = chkSnap.Value() == platform::vbChecked;
    Mouse.PassoSnap = PassoSnapDaTesto(testo, spuntato);
    if (testo != txt_snap.Text()) txt_snap.SetText(testo);
    mouse_->impostazioni.snap = spuntato;
    mouse_->impostazioni.passo = Mouse.PassoSnap;
    mouse_->impostazioni.ortho = TestoPannello(6) == "ORTHO ON";
    mouse_->impostazioni.toll = Mouse.TollSelezione > 0 ? Mouse.TollSelezione : 6;
    // The palette's kind waiting for this move.
    mouse_->Tag = Tag();
    trascinamento_palette_ = false;
    mouse_->mouse_move(X, Y, Button == platform::vbLeftButton);
    // The cursor line on PicArm5 and the section at the cursor on PicArm1.
    LettureCursore(X, EditorTrave.XCursore, EditorTrave.CampataCorrente);
    // The dragged item as a temporary drawing over the persistent image.
    if (mouse_->stato() == FaseMouse::Trascina && riga_valida(Armature)) {
        PicArm6.set_auto_redraw(false);
        PicArm6.refresh();
        const double s6 = TraveArmatura.ScalaPicArm6;
        if (Armature.TipoSelezione == "Staf")
            DisegnaFerro(rt::trim(Armature.Staffe.TipoBlocco(Armature.StaffaSel).str()), Armature.StaffaSel, "Staf", s6);
        else
            DisegnaFerro(rt::trim(Armature.Ferri.TipoFerro(Armature.FerroSel).str()), Armature.FerroSel, "Long", s6);
    }
    rilascia_palette();
    SetTag("");
    if (!trascinamento_palette_) platform::Screen::SetDragPicture("");
}

void TraveRov::PicArm6_MouseDown(int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
    if (!mouse_) return;
    mouse_->mouse_down(Button == platform::vbLeftButton);
    if (Button == platform::vbLeftButton && !Armature.TipoSelezione.empty()) platform::Screen::SetMousePointer(15);
    abilita_pulsanti_selezione();
}

void TraveRov::PicArm6_MouseUp(int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
    if (!mouse_) return;
    platform::Screen::SetMousePointer(platform::vbDefault);
    const int prima = mouse_->ridisegni;
    mouse_->mouse_up(Button == platform::vbLeftButton);
    // The span and the abscissa the popup's and the toolbar's words work with.
    Comandi.CampataPopup = mouse_->CampataPicArm6;
    Comandi.XCursorePopup = mouse_->XCursoreRilascio;
    if (mouse_->ridisegni != prima) PaginaArmatura.RidisegnaFerri();
    if (Button == platform::vbRightButton) popup_selezione();
}

void TraveRov::PicArm6_Click() {
    if (mouse_) mouse_->click();
}

void TraveRov::PicArm6_DblClick() {
    if (!mouse_) return;
    mouse_->double_click_at();
    if (mouse_->VerticeFisso > 0) evidenzia_selezione();
}

void TraveRov::PicArm6_KeyDown(int& KeyCode, int /*Shift*/) {
    if (!mouse_) return;
    const double s6 = TraveArmatura.ScalaPicArm6;
    const double fs = PicArm6.font().size;
    const double h = BarraArmature.height_twips() / 15.0 * s6;
    const double x_min = PicArm6.scale_left(), x_max = PicArm6.scale_left() + PicArm6.scale_width() - 6 * fs * s6;
    const double y_max = -PicArm6.scale_top() - h, y_min = 2 * fs * s6 - 2 * PicArm6.scale_height();
    std::string testo = txt_snap.Text();
    mouse_->impostazioni.snap = chkSnap.Value() == platform::vbChecked;
    mouse_->impostazioni.passo = PassoSnapDaTesto(testo, mouse_->impostazioni.snap);
    const bool mosso = mouse_->press_key(KeyCode, x_min, x_max, y_min, y_max);
    if (!mosso && KeyCode != kTastoCanc) KeyCode = 0;
    PaginaArmatura.RidisegnaFerri();
    PicArm6.set_auto_redraw(false);
    PicArm6.set_draw_width(1);
    evidenzia_selezione();
}

void TraveRov::evidenzia_selezione() {
    const std::string& s = Armature.TipoSelezione;
    if ((s == "Long" && Armature.FerroSel >= 1 && Armature.FerroSel <= Armature.NumFerri) ||
        (s == "Staf" && Armature.StaffaSel >= 1 && Armature.StaffaSel <= Armature.NumStaffe))
        EvidenziaVertici(PicArm6, s, TraveArmatura.ScalaPicArm6);
}

void TraveRov::abilita_pulsanti_selezione() {
    if (BarraArmature.ButtonCount() < 19) return;
    for (int b : {3, 8, 9, 10, 12, 13, 15, 16, 18, 19}) BarraArmature.Buttons(b).SetEnabled(false);
    const std::string& s = Armature.TipoSelezione;
    if (s == "Long")
        for (int b : {3, 9, 10, 12, 13, 15, 16}) BarraArmature.Buttons(b).SetEnabled(true);
    else if (s == "Staf")
        for (int b : {3, 8, 9, 15, 16, 18, 19}) BarraArmature.Buttons(b).SetEnabled(true);
}

void TraveRov::popup_selezione() {
    if (!Modulo.FinestraPrincipale) return;
    platform::Menu* menu = nullptr;
    if (Armature.TipoSelezione == "Long" && Armature.FerroSel >= 1 && Armature.FerroSel <= Armature.NumFerri) {
        NascondiPopupLong();
        const bool molla = rt::trim(Armature.Ferri.TipoFerro(Armature.FerroSel).str()).starts_with("mol_");
        if (platform::Menu* m = voce_principale("PU_Long_AllineaRampa")) m->SetVisible(false);
        if (platform::Menu* m = voce_principale("PU_Long_CentraAppog")) m->SetVisible(!molla);
        if (platform::Menu* m = voce_principale("PU_Long_AllineaAssiPil")) {
            m->SetVisible(true);
            m->SetCaption(molla ? "Allinea allo sbalzo..." : "Allinea agli assi dei pilastri...");
        }
        menu = voce_principale("PopUp_Long");
        PicArm6.set_auto_redraw(false);
    } else if (Armature.TipoSelezione == "Staf" && Armature.StaffaSel >= 1 && Armature.StaffaSel <= Armature.NumStaffe) {
        menu = voce_principale("PopUp_Staffe");
    }
    // Shown from this window, where PicArm6's events left the pointer; the main window's own
    // remembered position is wherever its last mouse event fell, usually its corner.
    if (menu) PopupMenu(*menu);
}

// ---- palettes ------------------------------------------------------------------------------

void TraveRov::rilascia_palette(int tranne) {
    for (int p = 1; p <= 3; ++p) {
        if (p == tranne) continue;
        platform::Toolbar& t = p == 1 ? Toolbar1 : p == 2 ? Toolbar2 : Toolbar3;
        for (int b = 1; b <= t.ButtonCount(); ++b) t.Buttons(b).SetValue(platform::tbrUnpressed);
        t.SetTag("");
    }
}

void TraveRov::Palette_MouseDown(int p, float X, float Y) {
    platform::Toolbar& t = p == 1 ? Toolbar1 : p == 2 ? Toolbar2 : Toolbar3;
    // The press in twips from the toolbar's corner.
    const double xt = X * t.event_unit_twips_x(), yt = Y * t.event_unit_twips_y();
    const std::string tipo = PulsantePalette(p, xt, yt);
    if (tipo.empty()) return;
    t.SetTag(tipo);
    for (int b = 1; b <= t.ButtonCount(); ++b)
        if (t.Buttons(b).Tag() == tipo) t.Buttons(b).SetValue(platform::tbrPressed);
    trascinamento_palette_ = true;
    platform::Screen::SetDragPicture(kImmagineTrascinaPalette);
    rilascia_palette(p);
    SetTag(tipo);
}

void TraveRov::Palette_ButtonClick(int /*palette*/) {
    rilascia_palette();
    SetTag("");
    trascinamento_palette_ = false;
    platform::Screen::SetDragPicture("");
}

// ---- wiring --------------------------------------------------------------------------------

void TraveRov::crea_palette() {
    CreaPulsantiPalette(Toolbar1, 1);
    CreaPulsantiPalette(Toolbar2, 2);
    CreaPulsantiPalette(Toolbar3, 3);
    chkSnap.SetCaption("Snap");
    if (txt_snap.Text().empty()) txt_snap.SetText("5");
    chkSnap_Click();
}

void TraveRov::collega_editor() {
    crea_palette();
    PicArm6.MouseMove = [this](int b, int s, float x, float y) { trappa("06-PA6.MM", [&] { PicArm6_MouseMove(b, s, x, y); }); };
    PicArm6.MouseDown = [this](int b, int s, float x, float y) { trappa("06-PA6.MD", [&] { PicArm6_MouseDown(b, s, x, y); }); };
    PicArm6.MouseUp = [this](int b, int s, float x, float y) { trappa("06-PA6.MU", [&] { PicArm6_MouseUp(b, s, x, y); }); };
    PicArm6.Click = [this] { PicArm6_Click(); };
    PicArm6.DblClick = [this] { trappa("06-PA6.DC", [&] { PicArm6_DblClick(); }); };
    PicArm6.KeyDown = [this](int& k, int s) { trappa("06-PA6.KD", [&] { PicArm6_KeyDown(k, s); }); };
    for (int p = 1; p <= 3; ++p) {
        platform::Toolbar& t = p == 1 ? Toolbar1 : p == 2 ? Toolbar2 : Toolbar3;
        const std::string n = std::to_string(p);
        t.MouseDown = [this, p, n](int, int, float x, float y) { trappa("06-T" + n + ".MD", [&] { Palette_MouseDown(p, x, y); }); };
        t.MouseUp = [this](int, int, float, float) {
            // The kind waits for the next move over the editor.
            trascinamento_palette_ = false;
            platform::Screen::SetDragPicture("");
        };
        t.MouseMove = [&t, n](int, int, float x, float y) {
            trappa("06-T" + n + ".MM", [&] {
                int premuti = 0;
                for (int b = 1; b <= t.ButtonCount(); ++b) premuti += t.Buttons(b).Value() == platform::tbrPressed;
                if (premuti > 1)
                    for (int b = 1; b <= t.ButtonCount(); ++b) t.Buttons(b).SetValue(platform::tbrUnpressed);
                ScriviPannello(7, rt::format_number(x, "0.0") + "; " + rt::format_number(y, "0.0"));
            });
        };
        t.ButtonClick = [this, p, n](platform::ToolbarButton&) { trappa("06-T" + n + ".BC", [&] { Palette_ButtonClick(p); }); };
    }
    chkSnap.Click = [this] { chkSnap_Click(); };
    txt_snap.KeyPress = [this](int& k) { txt_snap_KeyPress(k); };
}

}  // namespace dunor
