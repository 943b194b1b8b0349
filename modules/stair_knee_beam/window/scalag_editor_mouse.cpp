// The knee-beam stair's bar editor as the user works it: the mouse and keys of PicArm6, the three
// palettes whose kind drops on the next move over the editor, the snap box, the popups of the
// selection and the edit words, wired to the shared machine (common/bars/editor_mouse.h) over the
// page's records (../reinforcement/scalag_editor_mouse.h). Each handler traps its errors and the
// editor goes on.
#include <cmath>
#include <initializer_list>
#include <string>

#include "common/bars/impronta_armature.h"
#include "common/bars/barra_armature.h"
#include "common/bars/menu_ferri.h"
#include "common/bars/palette.h"
#include "common/bars/seleziona_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/cursore_diagramma.h"
#include "common/drawing/snap.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_vista.h"
#include "modules/stair_knee_beam/drawings/scalag_ferro.h"
#include "modules/stair_knee_beam/reinforcement/scalag_comandi_modifica.h"
#include "modules/stair_knee_beam/reinforcement/scalag_editor_mouse.h"
#include "modules/stair_knee_beam/window/scalag.h"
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
    const std::string& s = a.TipoSelezione;
    return ((s == "Long" || s == "LabFer" || s == "LabPos") && a.FerroSel >= 1 && a.FerroSel <= a.NumFerri) ||
           (s == "Staf" && a.StaffaSel >= 1 && a.StaffaSel <= a.NumStaffe);
}

}  // namespace

void ScalaG::AvviaEditorMouse() {
    editor_mouse_.reset();
    if (!Risultati.riuscito) return;
    auto& p = PaginaArmatura;
    ImpostaEditorMouseSG(p.Editor, p.Telaio);
    if (Mouse.TollSelezione <= 0) Mouse.TollSelezione = 6;
    editor_mouse_ = std::make_unique<EditorMouse>(
        Armature, p.Editor, p.Telaio,
        [this] {
            auto& pg = PaginaArmatura;
            Mouse.XCursore = pg.Editor.XCursore;
            Mouse.YCursore = pg.Editor.YCursore;
            Vista.PicArmatura = &pg.PicArm6;
            SelezionaFerro(pg.PicArm6, Mouse.TollSelezione * pg.Telaio.ScalaDisegnoArm, 1, Armature.NumFerri, 1,
                           Armature.NumStaffe);
        },
        [this](const std::string& parola) {
            // The dialog of a double click or of a dropped item.
            platform::Screen::SetMousePointer(platform::vbDefault);
            if (parola == "uniforme" || parola == "sin_des") Invoca_frmFerriStaf(parola);
            else Invia(parola);
        });
    editor_mouse_->messaggio = [this](const std::string& m) { platform::MsgBox(m, platform::vbOKOnly, Caption()); };
    editor_mouse_->CampataPicArm6 = TrattoSelezione = 1;
    editor_mouse_->XCursoreRilascio = XSelezione = 0;
    collega_editor();
}

// ---- the snap box ------------------------------------------------------------------------------

void ScalaG::chkSnap_Click() {
    const bool on = chkSnap.Value() == platform::vbChecked;
    txt_snap.SetEnabled(on);
    txt_snap.SetBackColor(on ? BackColor() : kGrigioScalaG);
    Mouse.StatoSnap = on ? "SNAP ON" : "SNAP OFF";
    ScriviPannello(5, Mouse.StatoSnap);
}

// ---- the mouse and keys of the editor ------------------------------------------------------------

void ScalaG::PicArm6_MouseMove(int bottone, float x, float y) {
    if (!editor_mouse_) return;
    auto& p = PaginaArmatura;
    auto& m = *editor_mouse_;
    // The stretches as the last redraw laid the frame out (a resized picture moves the origins).
    ImpostaEditorMouseSG(p.Editor, p.Telaio);
    // Panel 7 shows where the previous event left the pointer.
    ScriviPannello(7, rt::format_number(p.Editor.XCursore, "0.0") + "; " + rt::format_number(-p.Editor.YCursore, "0.0"));
    Mouse.SnapAttivo = TestoPannello(5) == "SNAP ON";
    Vista.PicArmatura = &p.PicArm6;
    std::string testo = txt_snap.Text();
    const bool spuntato = chkSnap.Value() == platform::vbChecked;
    Mouse.PassoSnap = PassoSnapDaTesto(testo, spuntato);
    if (testo != txt_snap.Text()) txt_snap.SetText(testo);
    m.impostazioni.snap = spuntato;
    m.impostazioni.passo = Mouse.PassoSnap;
    m.impostazioni.ortho = TestoPannello(6) == "ORTHO ON";
    m.impostazioni.toll = Mouse.TollSelezione > 0 ? Mouse.TollSelezione : 6;
    // The pointer and its stretch first: the section and the zone are those of the snapped point.
    m.segui_puntatore(x, y);
    // The cursor line on the panel above, which shares the editor's abscissae.
    CursoreDiagramma cursore;
    cursore.XCursore = p.Editor.XCursore;
    cursore.ScalaPicArm5 = p.Stato5.ScalaPicArm5;
    DisegnaCursoreDiagramma(p.PicArm5, cursore);
    p.PicArm5.SetToolTipText("");
    p.SezioneAl(p.Editor.XCursore);
    if (const std::string z = ZonaFerroSG(p.Telaio, p.Editor.XCursore); !z.empty() && !p.Editor.ZonaFerro.empty())
        p.Editor.ZonaFerro[0] = z;
    // The palette's kind waiting for this move, then the drag.
    m.Tag = TipoPalette;
    m.mouse_move(x, y, bottone == platform::vbLeftButton);
    if (m.trascinata() == CosaTrascinata::VerticiBlocco)
        TrattieniLatoBloccoSG(Armature, p.Editor, p.Telaio, Armature.StaffaSel, m.VerticeFisso);
    // The dragged item drawn over the lasting picture, which the release redraws whole.
    if (m.stato() == FaseMouse::Trascina && riga_valida(Armature)) {
        p.PicArm6.set_auto_redraw(false);
        p.PicArm6.refresh();
        ContestoFerroSG c;
        c.vista = &p.PicArm6;
        const bool blocco = Armature.TipoSelezione == "Staf";
        const int i = blocco ? Armature.StaffaSel : Armature.FerroSel;
        const std::string tipo =
            rt::trim(blocco ? Armature.Staffe.TipoBlocco(i).str() : Armature.Ferri.TipoFerro(i).str());
        VisualizzaFerroSG(Armature, p.Editor, p.Telaio, c, tipo, i, blocco ? "Staf" : "Long", p.Telaio.ScalaDisegnoArm);
    }
    rilascia_palette();
    TipoPalette.clear();
}

void ScalaG::PicArm6_MouseDown(int bottone) {
    if (!editor_mouse_) return;
    editor_mouse_->mouse_down(bottone == platform::vbLeftButton);
    if (bottone == platform::vbLeftButton && riga_valida(Armature)) platform::Screen::SetMousePointer(15);
    abilita_pulsanti_selezione();
}

void ScalaG::PicArm6_MouseUp(int bottone) {
    if (!editor_mouse_) return;
    platform::Screen::SetMousePointer(platform::vbDefault);
    auto& m = *editor_mouse_;
    const int prima = m.ridisegni;
    m.mouse_up(bottone == platform::vbLeftButton);
    // The stretch and abscissa the toolbar's and the popup's words work with.
    TrattoSelezione = m.CampataPicArm6;
    XSelezione = m.XCursoreRilascio;
    if (m.ridisegni != prima) PaginaArmatura.RidisegnaFerri();
    if (bottone == platform::vbRightButton) popup_selezione();
}

void ScalaG::PicArm6_Click() {
    if (editor_mouse_) editor_mouse_->click();
}

void ScalaG::PicArm6_DblClick() {
    if (!editor_mouse_ || !PaginaArmatura.Visibile()) return;
    editor_mouse_->double_click_at();
    if (editor_mouse_->VerticeFisso > 0) evidenzia_selezione();
}

void ScalaG::PicArm6_KeyDown(int& tasto) {
    if (!editor_mouse_) return;
    auto& p = PaginaArmatura;
    auto& pic = p.PicArm6;
    const double s6 = p.Telaio.ScalaDisegnoArm, fs = pic.font().size;
    const double h = BarraArmature.height_twips() / 15.0 * s6;
    // The view's edges in drawing units (y upwards), less room for the labels.
    const double x_min = pic.scale_left(), x_max = pic.scale_left() + pic.scale_width() - 6 * fs * s6;
    const double y_max = -pic.scale_top() - h, y_min = 2 * fs * s6 - 2 * pic.scale_height();
    std::string testo = txt_snap.Text();
    editor_mouse_->impostazioni.snap = chkSnap.Value() == platform::vbChecked;
    editor_mouse_->impostazioni.passo = PassoSnapDaTesto(testo, editor_mouse_->impostazioni.snap);
    const bool mosso = editor_mouse_->press_key(tasto, x_min, x_max, y_min, y_max);
    if (!mosso && tasto != kTastoCanc) tasto = 0;
    p.RidisegnaFerri();
    pic.set_auto_redraw(false);
    pic.set_draw_width(1);
    evidenzia_selezione();
    abilita_pulsanti_selezione();
}

void ScalaG::evidenzia_selezione() {
    const std::string& s = Armature.TipoSelezione;
    if ((s == "Long" && Armature.FerroSel >= 1 && Armature.FerroSel <= Armature.NumFerri) ||
        (s == "Staf" && Armature.StaffaSel >= 1 && Armature.StaffaSel <= Armature.NumStaffe))
        EvidenziaVertici(PaginaArmatura.PicArm6, s, PaginaArmatura.Telaio.ScalaDisegnoArm);
}

void ScalaG::abilita_pulsanti_selezione() {
    if (BarraArmature.ButtonCount() < 19) return;
    for (int b : {3, 8, 9, 10, 12, 13, 15, 16, 18, 19}) BarraArmature.Buttons(b).SetEnabled(false);
    const std::string_view s = SelezioneInUso(Armature);
    if (s == "Long")
        for (int b : {3, 9, 10, 12, 13, 15, 16}) BarraArmature.Buttons(b).SetEnabled(true);
    else if (s == "Staf")
        for (int b : {3, 8, 9, 15, 16, 18, 19}) BarraArmature.Buttons(b).SetEnabled(true);
}

void ScalaG::popup_selezione() {
    if (!Modulo.FinestraPrincipale) return;
    platform::Menu* menu = nullptr;
    const std::string& s = Armature.TipoSelezione;
    if (s == "Long" && Armature.FerroSel >= 1 && Armature.FerroSel <= Armature.NumFerri) {
        // The items the stair answers; the ones it has no word for stay out of sight.
        for (const char* v : {"PU_Long_AumentaFi", "PU_Long_DiminuisceFi", "PU_Long_AumentaNum", "PU_Long_DiminuisceNum",
                              "PU_Long_Elimina", "PU_Long_Modifica", "PU_Long_separa1", "PU_Long_separa2",
                              "PU_Long_separa3", "PU_Long_separa4", "PU_Long_separa5"})
            if (platform::Menu* m = voce_principale(v)) m->SetVisible(true);
        for (const char* v : {"PU_Long_CentraAppog", "PU_Long_Copia", "PU_Long_Ridistribuisci", "PU_Long_separa6",
                              "PU_Long_AumentaPasso", "PU_Long_RiduciPasso"})
            if (platform::Menu* m = voce_principale(v)) m->SetVisible(false);
        const std::string k = rt::trim(Armature.Ferri.TipoFerro(Armature.FerroSel).str());
        if (platform::Menu* m = voce_principale("PU_Long_AllineaRampa")) {
            m->SetVisible(true);
            m->SetCaption(k.starts_with("app_") || k.starts_with("mol_") ? "Allinea orizzontalmente..."
                                                                          : "Allinea alla rampa...");
        }
        if (platform::Menu* m = voce_principale("PU_Long_AllineaAssiPil")) {
            m->SetVisible(true);
            m->SetCaption("Allinea verticalmente...");
        }
        menu = voce_principale("PopUp_Long");
    } else if (s == "Staf" && Armature.StaffaSel >= 1 && Armature.StaffaSel <= Armature.NumStaffe) {
        if (platform::Menu* m = voce_principale("PU_Staf_Duplica")) m->SetVisible(false);
        menu = voce_principale("PopUp_Staffe");
    }
    if (menu) Modulo.FinestraPrincipale->PopupMenu(*menu);
}

// ---- the edit words ------------------------------------------------------------------------------

bool ScalaG::ComandoFerri(const std::string& parola) {
    if (!Risultati.riuscito) return false;
    auto& p = PaginaArmatura;
    ContestoComandiSG c;
    c.TrattoCorrente = p.Editor.TrattoCorrente;
    c.TrattoSelezione = TrattoSelezione;
    c.XSelezione = XSelezione;
    if (Risultati.Progetto.Opzioni.NumDiametri > 0) c.NumDiametri = Risultati.Progetto.Opzioni.NumDiametri;
    if (OpzioniModulo.PassoMinStaf > 0) c.PassoMinStaf = OpzioniModulo.PassoMinStaf;
    bool nota = true;
    trappa("10-CF, case " + parola, [&] {
        switch (EseguiComandoSG(Armature, p.Editor, p.Telaio, c, parola)) {
            case EsitoComandoSG::Ignota: nota = false; break;
            case EsitoComandoSG::Nessuna: break;
            case EsitoComandoSG::Modificata: p.RidisegnaFerri(); break;
            case EsitoComandoSG::Elimina: EliminaSel(); break;
            case EsitoComandoSG::Dialogo:
                if (parola == "Long_Modifica") Invoca_frmFerriLong(Armature.FerroSel);
                else Invoca_frmFerriStaf("Staf_Modifica");
                break;
        }
    });
    if (nota) platform::Screen::SetMousePointer(platform::vbDefault);
    return nota;
}

void ScalaG::EliminaSel() {
    trappa("10-ES ", [&] {
        if (EliminaSelezioneSG(Armature, PaginaArmatura.Editor)) PaginaArmatura.RidisegnaFerri();
    });
}

// ---- palettes ------------------------------------------------------------------------------------

void ScalaG::rilascia_palette(int tranne) {
    auto& p = PaginaArmatura;
    for (int k = 1; k <= 3; ++k) {
        if (k == tranne) continue;
        platform::Toolbar& t = k == 1 ? p.Toolbar1 : k == 2 ? p.Toolbar2 : p.Toolbar3;
        for (int b = 1; b <= t.ButtonCount(); ++b) t.Buttons(b).SetValue(platform::tbrUnpressed);
        t.SetTag("");
    }
}

void ScalaG::Palette_MouseDown(int palette, float x, float y) {
    auto& p = PaginaArmatura;
    platform::Toolbar& t = palette == 1 ? p.Toolbar1 : palette == 2 ? p.Toolbar2 : p.Toolbar3;
    // The press in twips from the toolbar's corner; Toolbar1 holds the stair's ten kinds.
    const double xt = x * t.event_unit_twips_x(), yt = y * t.event_unit_twips_y();
    const std::string tipo = PulsantePalette(palette == 1 ? 4 : palette == 2 ? 2 : 5, xt, yt);
    if (tipo.empty()) return;
    t.SetTag(tipo);
    for (int b = 1; b <= t.ButtonCount(); ++b) {
        if (t.Buttons(b).Tag() != tipo) continue;
        // A kind the flight's direction does not take stays where it is.
        if (palette == 1 && !t.Buttons(b).Enabled()) return;
        t.Buttons(b).SetValue(platform::tbrPressed);
    }
    platform::Screen::SetDragPicture(kImmagineTrascinaPalette);
    rilascia_palette(palette);
    TipoPalette = tipo;
}

void ScalaG::Palette_ButtonClick() {
    rilascia_palette();
    TipoPalette.clear();
    platform::Screen::SetDragPicture("");
}

// ---- wiring --------------------------------------------------------------------------------------

void ScalaG::collega_editor() {
    auto& p = PaginaArmatura;
    chkSnap.SetCaption("Snap");
    chkSnap.SetVisible(true);
    txt_snap.SetVisible(true);
    if (txt_snap.Text().empty()) txt_snap.SetText("5");
    if (BarraArmature.ButtonCount() >= 26) {
        const double snap = BarraArmature.Buttons(26).Left();
        chkSnap.set_geometry_twips(snap, 60, 750, 300);
        txt_snap.set_geometry_twips(snap + 780, 45, 600, 315);
    }
    // Every redraw: the delete buttons the tables leave usable and button 10's tooltip.
    p.DopoRidisegno = [this] {
        if (ImprontaInAttesa) {
            ImprontaFileArmatura = ImprontaArmature(Armature);
            ImprontaInAttesa = false;
        }
        const EsitoRidisegnoSG& r = PaginaArmatura.UltimoRidisegno;
        if (BarraArmature.ButtonCount() < 24) return;
        BarraArmature.Buttons(10).SetToolTipText(r.tooltip10);
        BarraArmature.Buttons(21).SetEnabled(r.pulsanti.selezione);
        BarraArmature.Buttons(22).SetEnabled(r.pulsanti.staffe);
        BarraArmature.Buttons(23).SetEnabled(r.pulsanti.longitudinali);
        BarraArmature.Buttons(24).SetEnabled(r.pulsanti.tutto);
    };
    chkSnap.Click = [this] { trappa("10-CS.C ", [&] { chkSnap_Click(); }); };
    txt_snap.KeyPress = [this](int& k) {
        const int tasto = k;
        trappa("10-TS.KP, case " + std::to_string(tasto),
               [&] { k = FiltroTastoSnap(txt_snap.Text(), txt_snap.SelStart(), tasto, rt::decimal_separator()); });
    };
    p.PicArm6.MouseMove = [this](int b, int, float x, float y) { trappa("10-PA6.MM ", [&] { PicArm6_MouseMove(b, x, y); }); };
    p.PicArm6.MouseDown = [this](int b, int, float, float) { trappa("10-PA6.MD ", [&] { PicArm6_MouseDown(b); }); };
    p.PicArm6.MouseUp = [this](int b, int, float, float) { trappa("10-PA6.MU ", [&] { PicArm6_MouseUp(b); }); };
    p.PicArm6.Click = [this] { trappa("10-PA6.C ", [&] { PicArm6_Click(); }); };
    p.PicArm6.DblClick = [this] { trappa("10-PA6.DC ", [&] { PicArm6_DblClick(); }); };
    p.PicArm6.KeyDown = [this](int& k, int) { trappa("10-PA6.KD ", [&] { PicArm6_KeyDown(k); }); };
    for (int k = 1; k <= 3; ++k) {
        platform::Toolbar& t = k == 1 ? p.Toolbar1 : k == 2 ? p.Toolbar2 : p.Toolbar3;
        const std::string n = std::to_string(k);
        t.MouseDown = [this, k, n](int, int, float x, float y) { trappa("10-T" + n + ".MD ", [&] { Palette_MouseDown(k, x, y); }); };
        // The kind waits for the next move over the editor.
        t.MouseUp = [](int, int, float, float) { platform::Screen::SetDragPicture(""); };
        t.MouseMove = [&t, n](int, int, float x, float y) {
            trappa("10-T" + n + ".MM ", [&] {
                int premuti = 0;
                for (int b = 1; b <= t.ButtonCount(); ++b) premuti += t.Buttons(b).Value() == platform::tbrPressed;
                if (premuti > 1)
                    for (int b = 1; b <= t.ButtonCount(); ++b) t.Buttons(b).SetValue(platform::tbrUnpressed);
                ScriviPannello(7, rt::format_number(x, "0.0") + "; " + rt::format_number(y, "0.0"));
            });
        };
        t.ButtonClick = [this, n](platform::ToolbarButton&) { trappa("10-T" + n + ".BC ", [&] { Palette_ButtonClick(); }); };
    }
}

}  // namespace dunor
