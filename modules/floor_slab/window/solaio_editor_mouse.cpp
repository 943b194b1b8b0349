// The bar editor of the slab's reinforcement face as the user works it: the mouse and keys of
// PicArm6, the palette Toolbar1 in PicArm2, the snap box and the editor's scroll bar, wired to the
// shared machine (common/bars/editor_mouse.h) over the slab's records
// (../reinforcement/editor_solaio.h). Each handler traps its errors and the editor goes on.
#include <initializer_list>
#include <memory>
#include <string>

#include "common/bars/disegna_ferro.h"
#include "common/bars/editor_mouse.h"
#include "common/bars/menu_ferri.h"
#include "common/bars/palette.h"
#include "common/bars/seleziona_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/scorrimento.h"
#include "common/drawing/snap.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_vista.h"
#include "modules/floor_slab/reinforcement/editor_solaio.h"
#include "modules/floor_slab/window/pagina_armatura_solaio.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

void PaginaArmaturaSolaio::CollegaEditor() {
    chk_snap_ = dynamic_cast<platform::CheckBox*>(w_.find("chkSnap"));
    txt_snap_ = dynamic_cast<platform::TextBox*>(w_.find("Txt_Snap"));
    PicArm6.MouseMove = [this](int b, int s, float x, float y) {
        rt::run_trapped("01-PA6.MM ", [&](int& cl) { PicArm6_MouseMove(b, s, x, y, cl); });
    };
    PicArm6.MouseDown = [this](int b, int s, float x, float y) {
        rt::run_trapped("01-PA6.MD ", [&](int& cl) { PicArm6_MouseDown(b, s, x, y, cl); });
    };
    PicArm6.MouseUp = [this](int b, int s, float x, float y) {
        rt::run_trapped("01-PA6.MU ", [&](int& cl) { PicArm6_MouseUp(b, s, x, y, cl); });
    };
    PicArm6.Click = [this] {
        rt::run_trapped("01-PA6.C ", [&](int&) {
            if (!mouse_) return;
            Mouse.XCursore = e_.XCursore, Mouse.YCursore = e_.YCursore;
            mouse_->click();
        });
    };
    PicArm6.DblClick = [this] { rt::run_trapped("01-PA6.DC ", [&](int&) { PicArm6_DblClick(); }); };
    PicArm6.KeyDown = [this](int& k, int s) {
        rt::run_trapped("01-PA6.KD ", [&](int& cl) { PicArm6_KeyDown(k, s, cl); });
    };
    PicArm1.MouseMove = [](int, int, float x, float y) {
        ScriviPannello(7, rt::format_number(x, "0") + "; " + rt::format_number(y, "0"));
    };
    Toolbar1.MouseDown = [this](int, int, float x, float y) {
        const double yt = y * Toolbar1.event_unit_twips_y();
        rt::run_trapped("01-T1.MD, case: " + rt::format_number(yt, "0"),
                        [&](int&) { Toolbar1_MouseDown(x, y); });
    };
    Toolbar1.MouseUp = [this](int, int, float, float) {
        // The pointer gives the drag picture back at the release; the kind waits for the next
        // move over the editor.
        trascinamento_palette_ = false;
        platform::Screen::SetDragPicture("");
    };
    Toolbar1.MouseMove = [this](int, int, float x, float y) {
        rt::run_trapped("01-T1.MM ", [&](int& cl) {
            cl = 1;
            int premuti = 0;
            for (int b = 1; b <= Toolbar1.ButtonCount(); ++b) premuti += Toolbar1.Buttons(b).Value() == platform::tbrPressed;
            if (premuti > 1) rilascia_palette();
            cl = 2;
            ScriviPannello(7, rt::format_number(x * Toolbar1.event_unit_twips_x(), "0.0") + "; " +
                                  rt::format_number(y * Toolbar1.event_unit_twips_y(), "0.0"));
        });
    };
    Toolbar1.ButtonClick = [this](platform::ToolbarButton&) {
        rt::run_trapped("01-T1.BC ", [&](int&) {
            rilascia_palette();
            Toolbar1.SetTag("");
            w_.SetTag("");
            trascinamento_palette_ = false;
            platform::Screen::SetDragPicture("");
        });
    };
    if (chk_snap_) chk_snap_->Click = [this] { rt::run_trapped("01-CS.C ", [&](int&) { chkSnap_Click(); }); };
    if (txt_snap_)
        txt_snap_->KeyPress = [this](int& k) {
            const int tasto = k;
            rt::run_trapped("01-T.S.KP, case: " + std::to_string(tasto), [&](int&) {
                k = FiltroTastoSnap(txt_snap_->Text(), txt_snap_->SelStart(), tasto, rt::decimal_separator());
            });
        };
    VScroll6.Change = [this] {
        rt::run_trapped("01-VS6.C ", [&](int&) {
            PicArm6.set_scale_top(ScaleTopScorrimento(VScroll6.Value(), PicArm6.scale_height()));
            RidisegnaFerri();
        });
    };
    VScroll6.GotFocus = [this] {
        if (PicArm6.Visible()) PicArm6.SetFocus();
    };
}

void PaginaArmaturaSolaio::AvviaEditor() {
    mouse_ = std::make_unique<EditorMouse>(
        Armature, e_, s_,
        [this] {
            Mouse.XCursore = e_.XCursore;
            Mouse.YCursore = e_.YCursore;
            SelezionaFerro(PicArm6, Mouse.TollSelezione * s_.ScalaPicArm6, 1, Armature.NumFerri);
        },
        [this](const std::string& parola) {
            platform::Screen::SetMousePointer(platform::vbDefault);
            w_.SetTag(parola);
            w_.CosaFare();
        });
    mouse_->messaggio = [this](const std::string& m) { platform::MsgBox(m, platform::vbOKOnly, w_.Caption()); };
}

void PaginaArmaturaSolaio::imposta_puntatore_editor() {
    mouse_->impostazioni = ImpostazioniPuntatoreFinestra(chk_snap_, txt_snap_);
}

void PaginaArmaturaSolaio::PicArm6_MouseMove(int Button, int, float X, float Y, int& cl) {
    if (!pronta_ || !mouse_) return;
    cl = 1;
    ScriviPannello(7, rt::format_number(e_.XCursore, "0.0") + "; " + rt::format_number(-e_.YCursore, "0.0"));
    cl = 2;
    Mouse.SnapAttivo = TestoPannello(5) == "SNAP ON";
    Vista.PicArmatura = &PicArm6;
    imposta_puntatore_editor();
    cl = 3;
    mouse_->segui_puntatore(X, Y);
    Mouse.XCursore = e_.XCursore;
    Mouse.YCursore = e_.YCursore;
    cl = 4;
    CursorePicArm5Solaio(PicArm5, e_.XCursore);
    PicArm5.SetToolTipText("");
    cl = 5;
    SezionePuntatore(e_.XCursore, X);
    cl = 6;
    // The palette's kind waiting for this move, then the drag.
    mouse_->Tag = w_.Tag();
    trascinamento_palette_ = false;
    mouse_->mouse_move(X, Y, Button == platform::vbLeftButton);
    cl = 7;
    if (mouse_->stato() == FaseMouse::Trascina) {
        const int i = Armature.FerroSel;
        PicArm6.set_auto_redraw(false);
        PicArm6.refresh();
        if (i >= 1 && i <= Armature.NumFerri)
            DisegnaFerro(rt::trim(Armature.Ferri.TipoFerro(i).str()), i, "Long", s_.ScalaPicArm6);
    }
    cl = 8;
    rilascia_palette();
    w_.SetTag("");
    platform::Screen::SetDragPicture("");
}

void PaginaArmaturaSolaio::PicArm6_MouseDown(int Button, int, float, float, int& cl) {
    if (!pronta_ || !mouse_) return;
    cl = 1;
    RidisegnaFerri();
    cl = 2;
    mouse_->mouse_down(Button == platform::vbLeftButton);
    const std::string& s = Armature.TipoSelezione;
    cl = 3;
    if (Button == platform::vbLeftButton && (s == "Long" || s == "LabFer" || s == "LabPos"))
        platform::Screen::SetMousePointer(15);
    cl = 4;
    const auto abilita = [&](int b, bool si) {
        if (b <= BarraArmature.ButtonCount()) BarraArmature.Buttons(b).SetEnabled(si);
    };
    for (int b : {3, 8, 9, 10, 12, 13, 15, 16, 18, 19}) abilita(b, false);
    if (s == "Long")
        for (int b : {3, 9, 10, 12, 13, 15, 16}) abilita(b, true);
}

void PaginaArmaturaSolaio::PicArm6_MouseUp(int Button, int, float, float, int& cl) {
    if (!pronta_ || !mouse_) return;
    cl = 1;
    platform::Screen::SetMousePointer(platform::vbDefault);
    cl = 2;
    const int prima = mouse_->ridisegni;
    mouse_->mouse_up(Button == platform::vbLeftButton);
    e_.XRilascioPicArm6 = mouse_->XCursoreRilascio;
    CampataRilascio = mouse_->CampataPicArm6;
    cl = 3;
    if (mouse_->ridisegni != prima) RidisegnaFerri();
    cl = 4;
    if (Button == platform::vbRightButton && Armature.TipoSelezione == "Long" && Armature.FerroSel > 0) popup_ferro();
}

void PaginaArmaturaSolaio::popup_ferro() {
    if (!Modulo.FinestraPrincipale) return;
    const bool molla = rt::trim(Armature.Ferri.TipoFerro(Armature.FerroSel).str()).starts_with("mol_");
    if (platform::Menu* m = VocePopupPrincipale("PU_Long_AllineaRampa")) m->SetVisible(false);
    if (platform::Menu* m = VocePopupPrincipale("PU_Long_CentraAppog")) m->SetVisible(!molla);
    if (platform::Menu* m = VocePopupPrincipale("PU_Long_AllineaAssiPil")) {
        m->SetVisible(true);
        m->SetCaption(molla ? "Allinea allo sbalzo..." : "Allinea agli assi dei pilastri...");
    }
    // Shown from this window, where PicArm6's events left the pointer; the main window's own
    // remembered position is wherever its last mouse event fell, usually its corner.
    if (platform::Menu* menu = VocePopupPrincipale("PopUp_Long")) w_.PopupMenu(*menu);
}

void PaginaArmaturaSolaio::PicArm6_DblClick() {
    if (!pronta_ || !mouse_) return;
    Mouse.XCursore = e_.XCursore, Mouse.YCursore = e_.YCursore;
    mouse_->double_click_at();
    if (mouse_->VerticeFisso > 0) evidenzia_perno(true);
}

void PaginaArmaturaSolaio::evidenzia_perno(bool pieno) {
    const int i = Armature.FerroSel, k = mouse_ ? mouse_->VerticeFisso : 0;
    if (Armature.TipoSelezione.empty() || i < 1 || i > Armature.NumFerri || k < 1 || k > Armature.Ferri.NumVertici(i))
        return;
    const double m = Mouse.TollSelezione * s_.ScalaPicArm6 / 2;
    const double x = Armature.Ferri.XVertice(i, k), y = -Armature.Ferri.YVertice(i, k);
    PicArm6.set_auto_redraw(false);
    PicArm6.set_draw_width(1);
    if (pieno) {
        PicArm6.set_fill_style(platform::FillStyle::Solid);
        PicArm6.set_fill_color(platform::qb_color(12));
    }
    PicArm6.box(x - m, y - m, x + m, y + m, platform::qb_color(12));
    PicArm6.set_fill_style(platform::FillStyle::Transparent);
}

void PaginaArmaturaSolaio::PicArm6_KeyDown(int& KeyCode, int, int& cl) {
    if (!pronta_ || !mouse_) return;
    cl = 1;
    const LimitiTasti l = LimitiTastiEditor(PicArm6.scale_left(), PicArm6.scale_top(), PicArm6.scale_width(),
                                            PicArm6.scale_height(), PicArm6.font().size, s_.ScalaPicArm6,
                                            BarraArmature.height_twips() / 15.0);
    cl = 2;
    imposta_puntatore_editor();
    mouse_->press_key(KeyCode, l.x_min, l.x_max, l.y_min, l.y_max);
    cl = 3;
    RidisegnaFerri();
    PicArm6.set_draw_width(1);
    evidenzia_perno(false);
}

void PaginaArmaturaSolaio::rilascia_palette() {
    for (int b = 1; b <= Toolbar1.ButtonCount(); ++b) Toolbar1.Buttons(b).SetValue(platform::tbrUnpressed);
}

void PaginaArmaturaSolaio::Toolbar1_MouseDown(float X, float Y) {
    const double xt = X * Toolbar1.event_unit_twips_x(), yt = Y * Toolbar1.event_unit_twips_y();
    const std::string tipo = PulsantePalette(1, xt, yt);
    if (tipo.empty()) return;
    Toolbar1.SetTag(tipo);
    for (int b = 1; b <= Toolbar1.ButtonCount(); ++b)
        Toolbar1.Buttons(b).SetValue(Toolbar1.Buttons(b).Tag() == tipo ? platform::tbrPressed : platform::tbrUnpressed);
    trascinamento_palette_ = true;
    platform::Screen::SetDragPicture(kImmagineTrascinaPalette);
    w_.SetTag(tipo);
}

void PaginaArmaturaSolaio::PosizionaSnap() {
    constexpr double kLarghezzaSnap = 1500;  // twips
    const double x = PicArm6.width_twips() - 2 * kLarghezzaSnap;
    if (chk_snap_) chk_snap_->set_geometry_twips(x, 60, 750, 300);
    if (txt_snap_) txt_snap_->set_geometry_twips(x + 780, 45, 600, 315);
}

void PaginaArmaturaSolaio::chkSnap_Click() {
    if (!chk_snap_) return;
    const bool on = chk_snap_->Value() == platform::vbChecked;
    if (txt_snap_) {
        txt_snap_->SetEnabled(on);
        txt_snap_->SetBackColor(on ? w_.BackColor() : platform::RGB(224, 224, 224));
    }
    Mouse.StatoSnap = on ? "SNAP ON" : "SNAP OFF";
    ScriviPannello(5, Mouse.StatoSnap);
}

}  // namespace dunor
