// The columns' bar editor as the user works it: the mouse and keys of the elevation PicArm5 over
// the shared machine (common/bars/editor_mouse.h, the columns' context in
// reinforcement/pilastri_editor), the snap box, the popups of a group and of a block with their
// captions, the messages on the status bar, and the sections picture PicArm1, where the storey
// under the pointer lights up and the right button offers "Modifica sezione".
#include <algorithm>
#include <initializer_list>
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
#include "modules/columns/drawings/pilastri_sezioni.h"
#include "modules/columns/window/pilastri.h"
#include "platform/ui/constants.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

// Light red and blue of the picture's palette.
constexpr int kRossoChiaro = 12;
constexpr int kBlu = 1;
// The four-arrow pointer of a drag.
constexpr int kPuntatoreSposta = 15;

bool ferro_scelto(const StatoArmature& a) {
    const std::string& s = a.TipoSelezione;
    return (s == "Long" || s == "LabFer" || s == "LabPos") && a.FerroSel >= 1 && a.FerroSel <= a.NumFerri;
}
bool blocco_scelto(const StatoArmature& a) {
    const std::string& s = a.TipoSelezione;
    return (s == "Staf" || s == "LabStaf" || s == "LabStPos") && a.StaffaSel >= 1 && a.StaffaSel <= a.NumStaffe;
}

void mostra_voci(std::initializer_list<const char*> voci, bool visibili) {
    for (const char* v : voci)
        if (platform::Menu* m = VocePopupPrincipale(v)) m->SetVisible(visibili);
}

}  // namespace

void Pilastri::collega_editor() {
    mouse_ = std::make_unique<EditorMouse>(
        Armature, editor_, PaginaArmatura.Telaio(),
        [this] {
            Mouse.XCursore = editor_.XCursore;
            Mouse.YCursore = editor_.YCursore;
            Vista.PicArmatura = &PicArm5;
            // Six pixels of the elevation.
            SelezionaFerro(PicArm5, PaginaArmatura.ScalaPixelFe() * Mouse.TollSelezione, 1, Armature.NumFerri, 1,
                           Armature.NumStaffe);
        },
        // A double click away from any vertex: "Long_Modifica" or "Staf_Modifica", which the
        // columns answer with nothing.
        [this](const std::string& parola) { Invia(parola); });
    chkSnap.SetCaption("Snap");
    chkSnap.Click = [this] { chkSnap_Click(); };
    txt_snap.KeyPress = [this](int& k) { txt_snap_KeyPress(k); };
    PicArm5.MouseDown = [this](int b, int, float x, float y) { PicArm5_MouseDown(b, x, y); };
    PicArm5.MouseMove = [this](int b, int, float x, float y) { PicArm5_MouseMove(b, x, y); };
    PicArm5.MouseUp = [this](int b, int, float x, float y) { PicArm5_MouseUp(b, x, y); };
    PicArm5.Click = [this] { PicArm5_Click(); };
    PicArm5.DblClick = [this] { PicArm5_DblClick(); };
    PicArm5.KeyDown = [this](int& k, int) { PicArm5_KeyDown(k); };
    PicArm1.MouseMove = [this](int b, int, float x, float y) { PicArm1_MouseMove(b, x, y); };
    PicArm1.MouseUp = [this](int b, int, float x, float y) { PicArm1_MouseUp(b, x, y); };
}

// ---- the snap box ------------------------------------------------------------------------------

void Pilastri::chkSnap_Click() {
    const bool on = chkSnap.Value() == platform::vbChecked;
    txt_snap.SetEnabled(on);
    txt_snap.SetBackColor(on ? BackColor() : kGrigioPilastri);
    Mouse.StatoSnap = on ? "SNAP ON" : "SNAP OFF";
    ScriviPannello(5, Mouse.StatoSnap);
    // The keys move by the box's step from now on, by 1 without it.
    if (mouse_) mouse_->impostazioni.snap = on;
}

void Pilastri::txt_snap_KeyPress(int& KeyAscii) {
    KeyAscii = FiltroTastoSnap(txt_snap.Text(), txt_snap.SelStart(), KeyAscii, rt::decimal_separator());
}

CursorePianta Pilastri::leggi_puntatore(float X, float Y) {
    const bool spuntato = chkSnap.Value() == platform::vbChecked;
    // A step of 0 or of no number empties the box and rounds with 1; one below the hundredth
    // rounds with 0,01, the rounding's own unit.
    const CursorePianta c = CursorePiantaDa(X, Y, txt_snap.Text(), spuntato, editor_.XCursore, editor_.YCursore);
    ScriviPannello(7, c.Pannello7);
    Mouse.SnapAttivo = TestoPannello(5) == "SNAP ON";
    if (c.SvuotaSnap && !txt_snap.Text().empty()) txt_snap.SetText("");
    Mouse.PassoSnap = c.PassoSnap;
    mouse_->impostazioni = {spuntato, c.PassoSnap, TestoPannello(6) == "ORTHO ON",
                            Mouse.TollSelezione > 0 ? Mouse.TollSelezione : 6};
    return c;
}

// ---- the elevation -----------------------------------------------------------------------------

void Pilastri::PicArm5_MouseMove(int Button, float X, float Y) {
    if (!risultati_.Riuscito || !PicArm5.Visible()) return;
    leggi_puntatore(X, Y);
    Vista.PicArmatura = &PicArm5;
    mouse_->mouse_move(X, Y, Button == platform::vbLeftButton);
    Mouse.XCursore = editor_.XCursore;
    Mouse.YCursore = editor_.YCursore;
    // The dragged item over the persistent picture, the previous one wiped by the refresh; the
    // release draws the view again for good.
    const auto& a = Armature;
    if (mouse_->stato() == FaseMouse::Trascina && (ferro_scelto(a) || blocco_scelto(a))) {
        PicArm5.set_auto_redraw(false);
        PicArm5.refresh();
        const double s = PaginaArmatura.ScalaPixelFe();
        if (blocco_scelto(a))
            DisegnaFerro(rt::trim(a.Staffe.TipoBlocco(a.StaffaSel).str()), a.StaffaSel, "Staf", s);
        else
            DisegnaFerro(rt::trim(a.Ferri.TipoFerro(a.FerroSel).str()), a.FerroSel, "Long", s);
    }
    SetTag("");
}

void Pilastri::PicArm5_MouseDown(int Button, float /*X*/, float /*Y*/) {
    if (!risultati_.Riuscito || !PicArm5.Visible()) return;
    mouse_->mouse_down(Button == platform::vbLeftButton);
    // The dots of a selected group turn light red in its storey's section.
    PaginaArmatura.VistaSezioni();
    if (Button == platform::vbLeftButton && !Armature.TipoSelezione.empty())
        platform::Screen::SetMousePointer(kPuntatoreSposta);
    abilita_pulsanti_selezione();
}

void Pilastri::PicArm5_MouseUp(int Button, float /*X*/, float /*Y*/) {
    if (!risultati_.Riuscito || !PicArm5.Visible()) return;
    platform::Screen::SetMousePointer(platform::vbDefault);
    const int prima = mouse_->ridisegni;
    mouse_->mouse_up(Button == platform::vbLeftButton);
    if (mouse_->ridisegni != prima) PaginaArmatura.RidisegnaFerri();
    if (Button != platform::vbRightButton) return;
    if (Armature.TipoSelezione == "Long" && Armature.FerroSel > 0) popup_ferro();
    else if (Armature.TipoSelezione == "Staf" && Armature.StaffaSel > 0) popup_staffe();
}

void Pilastri::PicArm5_Click() {
    if (risultati_.Riuscito && PicArm5.Visible()) mouse_->click();
}

void Pilastri::PicArm5_DblClick() {
    if (!risultati_.Riuscito || !PicArm5.Visible()) return;
    mouse_->double_click_at();
    if (mouse_->VerticeFisso > 0) segna_vertice_fisso();
}

void Pilastri::PicArm5_KeyDown(int& KeyCode) {
    if (!risultati_.Riuscito || !PicArm5.Visible()) return;
    if (KeyCode == kTastoCanc) {
        // The word of "Elimina ferro" and "Elimina gruppo staffe": what it leaves and says is
        // the popup's.
        const std::string_view s = SelezioneInUso(Armature);
        if (!s.empty()) parola_ferri(std::string(s) + "_Elimina");
    } else {
        // The picture's edges in drawing units (y upwards) from its scale, which the scroll bar
        // moves; the room of the labels kept at the right and at the bottom.
        const double c = PicArm5.font().size * PaginaArmatura.ScalaPixelFe();
        const double sl = PicArm5.scale_left(), st = PicArm5.scale_top();
        mouse_->press_key(KeyCode, sl, sl + PicArm5.scale_width() - 6 * c, -st - 2 * PicArm5.scale_height() + 2 * c, -st);
    }
    PaginaArmatura.RidisegnaFerri();
    evidenzia_selezione();
}

void Pilastri::abilita_pulsanti_selezione() {
    if (BarraArmature.ButtonCount() < 26) return;
    for (int b : {3, 5, 6, 8, 9, 10, 12, 13, 15, 16, 18, 19, 21, 22, 23, 24, 26}) BarraArmature.Buttons(b).SetEnabled(false);
    const std::string_view s = SelezioneInUso(Armature);
    if (s == "Long")
        for (int b : {9, 12, 13, 15, 16, 21, 26}) BarraArmature.Buttons(b).SetEnabled(true);
    else if (s == "Staf")
        for (int b : {3, 8, 9, 15, 16, 18, 19, 21, 26}) BarraArmature.Buttons(b).SetEnabled(true);
}

void Pilastri::segna_vertice_fisso() {
    const auto& a = Armature;
    const int k = mouse_->VerticeFisso;
    const double h = Mouse.TollSelezione * PaginaArmatura.ScalaPixelFe() / 2;
    PicArm5.set_auto_redraw(false);
    PicArm5.set_draw_width(1);
    PicArm5.set_fill_style(platform::FillStyle::Transparent);
    const auto quadrato = [&](double x, double y) {
        PicArm5.box(x - h, -y - h, x + h, -y + h, platform::qb_color(kRossoChiaro));
    };
    if (blocco_scelto(a) && k >= 1 && k <= 4) {
        const auto& s = a.Staffe;
        const int j = a.StaffaSel;
        quadrato(s.XVerticeBlocco(j, k), s.YVerticeBlocco(j, k));
        // The vertex on the other leg at the same height.
        quadrato(s.XVerticeBlocco(j, k <= 2 ? 3 : 1), s.YVerticeBlocco(j, k));
    } else if (ferro_scelto(a) && k >= 1 && k <= a.Ferri.NumVertici(a.FerroSel)) {
        quadrato(a.Ferri.XVertice(a.FerroSel, k), a.Ferri.YVertice(a.FerroSel, k));
    }
}

void Pilastri::popup_ferro() {
    platform::Menu* menu = VocePopupPrincipale("PopUp_Long");
    if (!menu) return;
    // The items the columns answer, whatever another window left of them.
    mostra_voci({"PU_Long_AllineaRampa", "PU_Long_CentraAppog", "PU_Long_Modifica", "PU_Long_separa4",
                 "PU_Long_Ridistribuisci", "PU_Long_separa6", "PU_Long_AumentaPasso", "PU_Long_RiduciPasso"},
                false);
    mostra_voci({"PU_Long_AllineaAssiPil", "PU_Long_separa1", "PU_Long_AumentaFi", "PU_Long_DiminuisceFi",
                 "PU_Long_separa2", "PU_Long_AumentaNum", "PU_Long_DiminuisceNum", "PU_Long_separa3", "PU_Long_Elimina",
                 "PU_Long_Copia", "PU_Long_separa5"},
                true);
    if (platform::Menu* m = VocePopupPrincipale("PU_Long_AllineaAssiPil")) m->SetCaption("Allinea alla base...");
    // Shown from this window, where the elevation's events left the pointer.
    PopupMenu(*menu);
    mostra_voci({"PU_Long_AumentaNum", "PU_Long_DiminuisceNum", "PU_Long_Modifica", "PU_Long_separa4"}, true);
    mostra_voci({"PU_Long_Copia"}, false);
}

void Pilastri::popup_staffe() {
    platform::Menu* menu = VocePopupPrincipale("PopUp_Staffe");
    if (!menu) return;
    if (platform::Menu* m = VocePopupPrincipale("PU_Staf_AllineaFiloPil")) m->SetCaption("Allinea al filo delle travi...");
    mostra_voci({"PU_Staf_Modifica", "PU_Staf_separa5"}, false);
    mostra_voci({"PU_Staf_AllineaCopriFe", "PU_Staf_AllineaFiloPil", "PU_Staf_separa1", "PU_Staf_AumentaFi",
                 "PU_Staf_DiminuisceFi", "PU_Staf_separa2", "PU_Staf_AumentaPasso", "PU_Staf_RiduciPasso",
                 "PU_Staf_separa3", "PU_Staf_Elimina", "PU_Staf_Duplica", "PU_Staf_separa4", "PU_Staf_VisPos"},
                true);
    PopupMenu(*menu);
    mostra_voci({"PU_Staf_Modifica", "PU_Staf_Elimina", "PU_Staf_separa5"}, true);
    mostra_voci({"PU_Staf_VisPos", "PU_Staf_Duplica"}, false);
    // "Visualizza posizione staffa" switched the blocks' labels.
    PaginaArmatura.RidisegnaFerri();
}

// ---- the sections picture ----------------------------------------------------------------------

void Pilastri::contorna_sezioni(int acceso) {
    PicArm1.set_auto_redraw(false);
    PicArm1.refresh();
    PicArm1.set_draw_width(1);
    PicArm1.set_fill_style(platform::FillStyle::Transparent);
    const SezioniPilastri& z = PaginaArmatura.Sezioni();
    const int n = std::min(risultati_.NumPiani, static_cast<int>(z.YSezioneLiv.size()) - 1);
    for (int i = n; i >= 1; --i) {
        const RiquadroSezionePilastri r = RiquadroSezione(z, risultati_, i);
        PicArm1.box(r.x1, -r.y1, r.x2, -r.y2, platform::qb_color(i == acceso ? kRossoChiaro : kBlu));
    }
}

void Pilastri::PicArm1_MouseMove(int /*Button*/, float X, float Y) {
    if (!risultati_.Riuscito || !PicArm1.Visible()) return;
    const CursorePianta c = leggi_puntatore(X, Y);
    editor_.XCursore = Mouse.XCursore = c.XCursore;
    editor_.YCursore = Mouse.YCursore = c.YCursore;
    piano_acceso_ = PianoSezioneAlPunto(PaginaArmatura.Sezioni(), risultati_, X, -Y);
    contorna_sezioni(piano_acceso_);
}

void Pilastri::PicArm1_MouseUp(int Button, float X, float Y) {
    if (!risultati_.Riuscito || !PicArm1.Visible()) return;
    editor_.XCursore = Mouse.XCursore = X;
    editor_.YCursore = Mouse.YCursore = -Y;
    Armature.TipoSelezione.clear();
    piano_acceso_ = PianoSezioneAlPunto(PaginaArmatura.Sezioni(), risultati_, X, -Y);
    contorna_sezioni(piano_acceso_);
    if (piano_acceso_ < 1) return;
    Armature.TipoSelezione = "Sez" + std::to_string(piano_acceso_);
    // "Modifica sezione" sends "ModificaSez" for this storey.
    if (Button == platform::vbRightButton)
        if (platform::Menu* menu = VocePopupPrincipale("PopUp_Sez")) PopupMenu(*menu);
}

}  // namespace dunor
