// The bar editor of the footing windows on their two reinforcement views (PicArm5 the X bars,
// PicArm6 the Y bars): the shared mouse and keyboard machine over each view's bars, the bar
// dialog, deletion and duplication, the snap box, the status panels and the bar menu.
#include <cmath>
#include <string>

#include "common/bars/disegna_ferro.h"
#include "common/bars/editor_mouse.h"
#include "common/bars/menu_ferri.h"
#include "common/bars/palette.h"
#include "common/bars/seleziona_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/snap.h"
#include "common/stato_dialogo_ferri.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_vista.h"
#include "common/plinto/reinforcement/editor_plinto.h"
#include "common/plinto/reinforcement/eliminazione_plinto.h"
#include "common/plinto/reinforcement/scambio_ferro_plinto.h"
#include "common/plinto/finestra/finestra_plinto_editor.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

platform::Menu* voce_principale(const char* nome) {
    if (!Modulo.FinestraPrincipale) return nullptr;
    return dynamic_cast<platform::Menu*>(Modulo.FinestraPrincipale->find(nome));
}

}  // namespace

FinestraPlintoEditor::FinestraPlintoEditor(platform::MdiForm& principale, const ProfiloPlinto& profilo)
    : FinestraPlintoRisultati(principale, profilo) {
    collega_editor();
}

platform::PictureBox& FinestraPlintoEditor::PicVista(bool x) { return x ? Pagina.PicArm5 : Pagina.PicArm6; }
EditorMouse& FinestraPlintoEditor::MouseVista(bool x) { return x ? *mouse_x_ : *mouse_y_; }
EditorVistaPlinto& FinestraPlintoEditor::EditorVista(bool x) { return x ? EditorX : EditorY; }

bool FinestraPlintoEditor::EditorPronto() const { return risultati_.Riuscito && Pagina.Impaginata() && mouse_x_ && mouse_y_; }

void FinestraPlintoEditor::crea_editore() {
    EditorX.X = true;
    EditorY.X = false;
    Mouse.TollSelezione = 6;
    for (bool x : {true, false}) {
        auto m = std::make_unique<EditorMouse>(
            Armature, ContestoEditor(Armature, EditorVista(x), Pagina.Ferri()),
            [this, x] {
                const EditorVistaPlinto& e = EditorVista(x);
                const FerriPlinto& p = Pagina.Ferri();
                Mouse.XCursore = e.XCursore;
                Mouse.YCursore = e.YCursore;
                const int primo = PrimoFerroVista(e, p), ultimo = UltimoFerroVista(e, Armature, p);
                if (ultimo < primo) return;
                const double s = x ? p.Viste.UnitaPixelArmX : p.Viste.UnitaPixelArmY;
                SelezionaFerro(PicVista(x), Mouse.TollSelezione * s, primo, ultimo, 0, 0);
            },
            [this, x](const std::string& parola) {
                // A double click away from a vertex, or the dialog of a bar just dropped.
                if (parola != "Long_Modifica" || Armature.TipoSelezione != "Long") return;
                Invoca_frmFerriLong(Armature.FerroSel);
                if (CompletaNuovoX(Armature, EditorVista(x), Pagina.Ferri())) Pagina.RidisegnaFerri();
            });
        m->messaggio = [this](const std::string& t) { platform::MsgBox(t, platform::vbOKOnly, Caption()); };
        (x ? mouse_x_ : mouse_y_) = std::move(m);
    }
}

bool FinestraPlintoEditor::Invoca_frmFerriLong(int Indice) {
    if (Indice < 1 || Indice > Armature.NumFerri || !DialogoFerro) return false;
    auto& f = Armature.Ferri;
    IngressoFerroPlinto(Armature, Indice, DialogoFerri);
    bool ok = DialogoFerro("Posizione " + std::to_string(f.NumPosizione(Indice)) + "  -  " +
                               f.DescrizioneFerro(Indice).str(),
                           rt::trim(f.TipoFerro(Indice).str()));
    if (ok) {
        // A count the footing's width cannot hold at the chosen diameter keeps the bar as it was;
        // a bar just dropped on the X view is one of its bars though not yet among them.
        const FerriPlinto& p = Pagina.Ferri();
        const bool x = Indice <= p.NumFerriDirX || (EditorX.NuovoX && Indice == Armature.NumFerri);
        const std::string m = ConteggioFuoriMisuraPlinto(p, x, DialogoFerri.FeDlg_NumFer,
                                                         static_cast<int>(DialogoFerri.FeDlg_Fi));
        if (!m.empty()) {
            platform::MsgBox(m, platform::vbOKOnly, Caption());
            ok = false;
        }
    }
    // After "Annulla" the bar keeps its record (a bar just dropped too).
    RitornoDialogoFerroPlinto(Armature, Indice, DialogoFerri, ok);
    Pagina.AggiornaValori(rt::trim(f.TipoFerro(Indice).str()), Indice);
    Pagina.RidisegnaFerri();
    return ok;
}

void FinestraPlintoEditor::EliminaSel() {
    trappa("07-ES ", [&] {
        if (EliminaSelPlinto(Armature, Pagina.Ferri())) Pagina.RidisegnaFerri();
    });
}

void FinestraPlintoEditor::DuplicaSel() {
    trappa("07-DS ", [&] {
        if (Armature.FerroSel < 1) return;
        const std::string m = DuplicaSelPlinto(Armature, Pagina.Ferri());
        if (!m.empty()) {
            platform::MsgBox(m, platform::vbOKOnly, Caption());
            return;
        }
        Pagina.RidisegnaFerri();
    });
}

// ---- the snap box --------------------------------------------------------------------------

void FinestraPlintoEditor::chkSnap_Click() {
    const bool on = chkSnap.Value() == platform::vbChecked;
    txt_snap.SetEnabled(on);
    txt_snap.SetBackColor(on ? platform::vbWindowBackground : platform::RGB(224, 224, 224));
    Mouse.StatoSnap = on ? "SNAP ON" : "SNAP OFF";
    ScriviPannello(5, Mouse.StatoSnap);
}

void FinestraPlintoEditor::txt_snap_KeyPress(int& KeyAscii) {
    const int tasto = KeyAscii;
    trappa("07-T.S.KP, case " + std::to_string(tasto),
           [&] { KeyAscii = FiltroTastoSnap(txt_snap.Text(), txt_snap.SelStart(), tasto, rt::decimal_separator()); });
}

// ---- the pointer and the keys over the two views -------------------------------------------

void FinestraPlintoEditor::PicArm_MouseMove(bool x, int Button, int /*Shift*/, float X, float Y) {
    if (!EditorPronto()) return;
    EditorVistaPlinto& e = EditorVista(x);
    EditorMouse& m = MouseVista(x);
    ScriviPannello(7, rt::format_number(e.XCursore, "0.0") + "; " + rt::format_number(-e.YCursore, "0.0"));
    Mouse.SnapAttivo = TestoPannello(5) == "SNAP ON";
    platform::PictureBox& pic = PicVista(x);
    Vista.PicArmatura = &pic;
    std::string testo = txt_snap.Text();
    const bool spuntato = chkSnap.Value() == platform::vbChecked;
    Mouse.PassoSnap = PassoSnapDaTesto(testo, spuntato);
    if (testo != txt_snap.Text()) txt_snap.SetText(testo);
    m.impostazioni.snap = spuntato;
    m.impostazioni.passo = Mouse.PassoSnap;
    m.impostazioni.ortho = TestoPannello(6) == "ORTHO ON";
    m.impostazioni.toll = Mouse.TollSelezione > 0 ? Mouse.TollSelezione : 6;
    // The palette's kind waiting for this move; the layout of this run gives the footing's faces.
    EstensioneVista(e, Pagina.Ferri());
    m.Tag = Comandi.TipoTrascinato;
    Comandi.TipoTrascinato.clear();
    m.mouse_move(X, Y, Button == platform::vbLeftButton);
    // The dragged bar or label as a temporary drawing over the persistent image.
    const std::string& s = Armature.TipoSelezione;
    if (m.stato() == FaseMouse::Trascina && (s == "Long" || s == "LabFer" || s == "LabPos") && Armature.FerroSel >= 1 &&
        Armature.FerroSel <= Armature.NumFerri) {
        pic.set_auto_redraw(false);
        pic.refresh();
        const FerriPlinto& p = Pagina.Ferri();
        DisegnaFerro(rt::trim(Armature.Ferri.TipoFerro(Armature.FerroSel).str()), Armature.FerroSel, "Long",
                     x ? p.Viste.UnitaPixelArmX : p.Viste.UnitaPixelArmY);
        pic.refresh();
    }
    // Both views release the palette: a kind left pressed would wait for a drop the user no
    // longer means.
    for (int b = 1; b <= Pagina.Toolbar1.ButtonCount(); ++b) Pagina.Toolbar1.Buttons(b).SetValue(platform::tbrUnpressed);
}

void FinestraPlintoEditor::PicArm_MouseDown(bool x, int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
    if (!EditorPronto()) return;
    MouseVista(x).mouse_down(Button == platform::vbLeftButton);
    // The sections show the bars as they stand, the picked one's view first.
    for (bool v : {x, !x}) {
        auto& vista = v ? Pagina.Vista_SezioneXX : Pagina.Vista_SezioneYY;
        if (vista) trappa("07-SEZ", [&] { vista(); });
    }
    if (Button == platform::vbLeftButton && !Armature.TipoSelezione.empty()) platform::Screen::SetMousePointer(15);
    abilita_pulsanti_selezione();
}

void FinestraPlintoEditor::PicArm_MouseUp(bool x, int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
    if (!EditorPronto()) return;
    platform::Screen::SetMousePointer(platform::vbDefault);
    EditorMouse& m = MouseVista(x);
    const int prima = m.ridisegni;
    m.mouse_up(Button == platform::vbLeftButton);
    if (m.ridisegni != prima) Pagina.RidisegnaFerri();
    if (Button == platform::vbRightButton) menu_ferro();
}

void FinestraPlintoEditor::PicArm_Click(bool x) {
    if (EditorPronto()) MouseVista(x).click();
}

void FinestraPlintoEditor::PicArm_DblClick(bool x) {
    if (!EditorPronto()) return;
    EditorMouse& m = MouseVista(x);
    m.double_click_at();
    if (m.VerticeFisso > 0 && Armature.TipoSelezione == "Long") {
        const FerriPlinto& p = Pagina.Ferri();
        EvidenziaVertici(PicVista(x), "Long", x ? p.Viste.UnitaPixelArmX : p.Viste.UnitaPixelArmY);
    }
}

void FinestraPlintoEditor::PicArm_KeyDown(bool x, int& KeyCode, int /*Shift*/) {
    if (!EditorPronto()) return;
    platform::PictureBox& pic = PicVista(x);
    const FerriPlinto& p = Pagina.Ferri();
    const double S = x ? p.Viste.UnitaPixelArmX : p.Viste.UnitaPixelArmY;
    const double F = pic.font().size;
    const double x_min = pic.scale_left(), x_max = pic.scale_left() + pic.scale_width() - 6 * F * S;
    const platform::VScrollBar& scorrimento = x ? Pagina.VScroll5 : Pagina.VScroll6;
    // Down to the bottom of the scroll range, which reaches the lowest record.
    const double y_max = -pic.scale_top(),
                 y_min = 2 * F * S - pic.scale_height() * (1 + std::max(100, scorrimento.Max()) / 100.0);
    EditorMouse& m = MouseVista(x);
    std::string testo = txt_snap.Text();
    m.impostazioni.snap = chkSnap.Value() == platform::vbChecked;
    m.impostazioni.passo = PassoSnapDaTesto(testo, m.impostazioni.snap);
    const bool mosso = m.press_key(KeyCode, x_min, x_max, y_min, y_max);
    if (!mosso && KeyCode != kTastoCanc) KeyCode = 0;
    if (KeyCode == kTastoCanc && mosso) {
        abilita_pulsanti_selezione();
        return;  // EliminaSel redrew
    }
    Pagina.RidisegnaFerri();
    const std::string& s = Armature.TipoSelezione;
    if (s == "Long" && Armature.FerroSel >= 1 && Armature.FerroSel <= Armature.NumFerri) {
        pic.set_auto_redraw(false);
        EvidenziaVertici(pic, s, S);
    }
}

void FinestraPlintoEditor::abilita_pulsanti_selezione() {
    platform::Toolbar& t = Pagina.BarraArmature;
    for (int b : {3, 5, 6, 8, 9, 10, 12, 13, 15, 16, 18, 19, 21, 22, 23, 24, 26})
        if (b <= t.ButtonCount()) t.Buttons(b).SetEnabled(false);
    if (Armature.TipoSelezione != "Long" || Armature.FerroSel < 1) return;
    for (int b : {3, 10, 12, 13, 15, 16, 21, 26})
        if (b <= t.ButtonCount()) t.Buttons(b).SetEnabled(true);
    if (10 <= t.ButtonCount()) t.Buttons(10).SetToolTipText("Centra...");
}

void FinestraPlintoEditor::disattiva_tasti_selezione() {
    platform::Toolbar& t = Pagina.BarraArmature;
    for (int b : {21, 26})
        if (b <= t.ButtonCount()) t.Buttons(b).SetEnabled(false);
}

// The bar menu on a bar (not one of its labels): the items the footing's words serve.
void FinestraPlintoEditor::menu_ferro() {
    if (!Modulo.FinestraPrincipale) return;
    if (Armature.TipoSelezione != "Long" || Armature.FerroSel < 1 || Armature.FerroSel > Armature.NumFerri) return;
    NascondiPopupLong();
    if (platform::Menu* m = voce_principale("PU_Long_AllineaAssiPil")) m->SetVisible(false);
    if (platform::Menu* m = voce_principale("PU_Long_CentraAppog")) m->SetCaption("Centra...");
    for (const char* nome : {"PU_Long_CentraAppog", "PU_Long_AumentaFi", "PU_Long_DiminuisceFi", "PU_Long_AumentaNum",
                             "PU_Long_DiminuisceNum", "PU_Long_Elimina", "PU_Long_Copia", "PU_Long_Modifica",
                             "PU_Long_separa1", "PU_Long_separa2", "PU_Long_separa3", "PU_Long_separa4",
                             "PU_Long_separa5"})
        if (platform::Menu* m = voce_principale(nome)) m->SetVisible(true);
    // Shown from this window, where PicArm6's events left the pointer; the main window's own
    // remembered position is wherever its last mouse event fell, usually its corner.
    if (platform::Menu* menu = voce_principale("PopUp_Long")) PopupMenu(*menu);
}

void FinestraPlintoEditor::collega_editor() {
    crea_editore();
    crea_barra_armature();
    crea_palette();
    if (txt_snap.Text().empty()) txt_snap.SetText("5");
    chkSnap.SetCaption("Snap");
    chkSnap_Click();
    chkSnap.Click = [this] { chkSnap_Click(); };
    txt_snap.KeyPress = [this](int& k) { txt_snap_KeyPress(k); };
    for (bool x : {true, false}) {
        platform::PictureBox& pic = PicVista(x);
        const std::string n = x ? "07-PA5" : "07-PA6";
        pic.MouseMove = [this, x, n](int b, int s, float X, float Y) { trappa(n + ".MM", [&] { PicArm_MouseMove(x, b, s, X, Y); }); };
        pic.MouseDown = [this, x, n](int b, int s, float X, float Y) { trappa(n + ".MD", [&] { PicArm_MouseDown(x, b, s, X, Y); }); };
        pic.MouseUp = [this, x, n](int b, int s, float X, float Y) { trappa(n + ".MU", [&] { PicArm_MouseUp(x, b, s, X, Y); }); };
        pic.Click = [this, x] { PicArm_Click(x); };
        pic.DblClick = [this, x, n] { trappa(n + ".DC", [&] { PicArm_DblClick(x); }); };
        pic.KeyDown = [this, x, n](int& k, int s) { trappa(n + ".KD", [&] { PicArm_KeyDown(x, k, s); }); };
    }
    VisteComandiPlinto& v = Comandi.Viste;
    v.EliminaSel = [this] { EliminaSel(); };
    v.DuplicaSel = [this] { DuplicaSel(); };
    v.Invoca_frmFerriLong = [this](int i) { Invoca_frmFerriLong(i); };
    v.DisattivaTastiSelezione = [this] { disattiva_tasti_selezione(); };
}

}  // namespace dunor

namespace dunor {

// ---- the palette of the four shapes and the scroll bars of the two views -------------------

void FinestraPlintoEditor::crea_palette() {
    platform::Toolbar& t = Pagina.Toolbar1;
    if (t.ButtonCount() > 0) return;
    for (const char* tipo : {"pie_med", "pie_inf", "dir_inf", "sta_pli"}) {
        auto& b = t.add_button("", DescrizionePalettePlinto(tipo), platform::tbrCheck);
        b.SetToolTipText(DescrizionePalettePlinto(tipo));
        b.SetTag(tipo);
        // One to a row: the four rows share the palette's height, the bands of a press.
        b.SetWidth(3300);
    }
    t.set_geometry_twips(0, 0, 3300, kAltezzaPalettePlinto);
    t.MouseDown = [this](int, int, float X, float Y) { trappa("07-T1.MD", [&] { Palette_MouseDown(X, Y); }); };
    t.MouseUp = [](int, int, float, float) { platform::Screen::SetDragPicture(""); };
    t.MouseMove = [&t](int, int, float x, float y) {
        trappa("07-T1.MM", [&] {
            int premuti = 0;
            for (int b = 1; b <= t.ButtonCount(); ++b) premuti += t.Buttons(b).Value() == platform::tbrPressed;
            if (premuti > 1)
                for (int b = 1; b <= t.ButtonCount(); ++b) t.Buttons(b).SetValue(platform::tbrUnpressed);
            ScriviPannello(7, rt::format_number(x, "0.0") + "; " + rt::format_number(y, "0.0"));
        });
    };
    t.ButtonClick = [this](platform::ToolbarButton&) { trappa("07-T1.BC", [&] { Palette_ButtonClick(); }); };

    for (bool x : {true, false}) {
        platform::VScrollBar& s = x ? Pagina.VScroll5 : Pagina.VScroll6;
        s.SetMin(0);
        s.SetMax(100);
        s.Change = [this, x] { trappa("07-VS.C", [&] { Scorri(x); }); };
        s.GotFocus = [this, x] {
            platform::PictureBox& p = PicVista(x);
            if (p.Visible()) p.SetFocus();
        };
    }
}

void FinestraPlintoEditor::Palette_MouseDown(float X, float Y) {
    platform::Toolbar& t = Pagina.Toolbar1;
    const std::string tipo = PulsantePalettePlinto(Y * t.event_unit_twips_y());
    (void)X;
    if (tipo.empty()) return;
    t.SetTag(tipo);
    for (int b = 1; b <= t.ButtonCount(); ++b)
        t.Buttons(b).SetValue(t.Buttons(b).Tag() == tipo ? platform::tbrPressed : platform::tbrUnpressed);
    platform::Screen::SetDragPicture(kImmagineTrascinaPalette);
    // The kind waits for the first pointer move over a view; it never goes through the tag.
    Comandi.TipoTrascinato = tipo;
}

void FinestraPlintoEditor::Palette_ButtonClick() {
    platform::Toolbar& t = Pagina.Toolbar1;
    for (int b = 1; b <= t.ButtonCount(); ++b) t.Buttons(b).SetValue(platform::tbrUnpressed);
    t.SetTag("");
    Comandi.TipoTrascinato.clear();
    platform::Screen::SetDragPicture("");
}

void FinestraPlintoEditor::Scorri(bool x) {
    if (!EditorPronto()) return;
    platform::PictureBox& p = PicVista(x);
    const platform::VScrollBar& s = x ? Pagina.VScroll5 : Pagina.VScroll6;
    p.set_scale_top(s.Value() / 100.0 * p.scale_height());
    Pagina.RidisegnaFerri();
}

}  // namespace dunor
