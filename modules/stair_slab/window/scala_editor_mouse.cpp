// The stair's bar editor as the user works it: the mouse and keys of PicArm6 and the palette
// Toolbar1 in PicArm2, wired to the shared machine (common/bars/editor_mouse.h) over the stair's
// records (../reinforcement/editor_scala.h). Each handler traps its errors and the editor goes on.
#include <memory>
#include <string>

#include "common/bars/disegna_ferro.h"
#include "common/bars/palette.h"
#include "common/comandi.h"
#include "common/bars/seleziona_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/snap.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_vista.h"
#include "modules/stair_slab/reinforcement/viste_armatura_scala.h"
#include "modules/stair_slab/window/scala.h"
#include "platform/ui/bars.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

namespace {
// The ortho switch as the main window's status bar shows it.
bool ortho_attivo() {
    if (!Modulo.FinestraPrincipale) return false;
    auto* b = dynamic_cast<platform::StatusBar*>(Modulo.FinestraPrincipale->find("StatusBar1"));
    return b && b->PanelCount() >= 6 && b->Panels(6).Text() == "ORTHO ON";
}
template <class F>
void trappa_mouse(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}
}  // namespace

void ScalaR::AvviaEditor() {
    ImpostaEditorScala(editor_, GeometriaFerri());
    mouse_ = std::make_unique<EditorMouse>(
        Armature, editor_, editor_.g,
        [this] {
            Mouse.XCursore = editor_.XCursore;
            Mouse.YCursore = editor_.YCursore;
            Vista.PicArmatura = &PicArm6;
            SelezionaFerro(PicArm6, Mouse.TollSelezione * VistaArm.ScalaDisegnoArm, 1, Armature.NumFerri);
        },
        [this](const std::string& parola) {
            platform::Screen::SetMousePointer(platform::vbDefault);
            invia(parola);
        });
    mouse_->messaggio = [this](const std::string& t) { platform::MsgBox(t, platform::vbExclamation, Caption()); };
}

void ScalaR::imposta_puntatore() {
    mouse_->impostazioni.snap = chkSnap.Value() == platform::vbChecked;
    // A cleared or non-positive step snaps by 1 and the box shows "0".
    std::string testo = txt_snap.Text();
    mouse_->impostazioni.passo = PassoSnapDaTesto(testo, mouse_->impostazioni.snap);
    if (testo != txt_snap.Text()) txt_snap.SetText(testo);
    Mouse.PassoSnap = mouse_->impostazioni.passo;
    mouse_->impostazioni.ortho = ortho_attivo();
    mouse_->impostazioni.toll = Mouse.TollSelezione > 0 ? Mouse.TollSelezione : 6;
}

void ScalaR::mostra_sezione(double x) {
    const RisultatiScala* r = Risultati();
    if (!r) return;
    const DatiScala& d = r->Calcolo.dati;
    StrisciaSezioneScala st;
    st.Alleggerito = d.SolaioAlleggerito == 1;
    st.LarghezzaRampa = d.LarghezzaRampa, st.LarghezzaTravetto = d.LarghezzaTravetto, st.InterasseTravetti = d.InterasseTravetti;
    SezioneArm = PosizioniSezioneCursore(Armature, editor_.g, st, XSezioneArm);
    trappa_mouse("09-VAS ", [&] {
        const auto& O = editor_.g.OrigineArm;
        const auto& L = editor_.g.LuceTratti;
        bool una = false;
        for (int t = 0; t <= 2; ++t) {
            const auto i = static_cast<std::size_t>(t);
            if (L[i] > 0 && O[i] <= x && x <= O[i] + L[i]) {
                VistaArm_SezScala(PicArm1, *r, Armature, t, SezioneArm.Molla);
                una = true;
            }
        }
        if (!una) VistaArm_SezScala(PicArm1, *r, Armature, TrattoArm, SezioneArm.Molla);
    });
}

void ScalaR::popup_ferro() {
    if (!Modulo.FinestraPrincipale) return;
    const auto voce = [](const char* nome) { return dynamic_cast<platform::Menu*>(Modulo.FinestraPrincipale->find(nome)); };
    const std::string tipo = rt::trim(Armature.Ferri.TipoFerro(Armature.FerroSel).str());
    if (platform::Menu* m = voce("PU_Long_CentraAppog")) m->SetVisible(false);
    if (platform::Menu* m = voce("PU_Long_AllineaAssiPil")) {
        m->SetVisible(true);
        m->SetCaption("Allinea verticalmente...");
    }
    if (platform::Menu* m = voce("PU_Long_AllineaRampa")) {
        m->SetVisible(true);
        m->SetCaption(tipo.starts_with("mol_") || tipo.starts_with("app_") ? "Allinea orizzontalmente..." : "Allinea alla rampa...");
    }
    if (platform::Menu* m = voce("PopUp_Long")) Modulo.FinestraPrincipale->PopupMenu(*m);
}

void ScalaR::ferro_trascinato() {
    const RisultatiScala* r = Risultati();
    const int i = Armature.FerroSel;
    if (!r) return;
    // The stored picture wiped of the last move's bar, the dragged bar drawn over it, not kept:
    // the whole view is drawn again (and saved) at the release.
    PicArm6.set_auto_redraw(false);
    PicArm6.refresh();
    if (i < 1 || i > Armature.NumFerri) return;
    trappa_mouse("09-PA6.MM.DF ", [&] {
        Vista.PicArmatura = &PicArm6;
        const double D = r->Calcolo.dati.DislivelloPianerottoli;
        Vista.YRifDis = D < 0 ? VistaArm.YOrigine + D : VistaArm.YOrigine;
        DisegnaFerro(rt::trim(Armature.Ferri.TipoFerro(i).str()), i, "Long", VistaArm.ScalaDisegnoArm, r->Progetto.AngoloRampa);
    });
}

void ScalaR::collega_editor() {
    PicArm6.MouseMove = [this](int b, int, float x, float y) {
        trappa_mouse("09-PA6.MM ", [&] {
            if (!ArmaturaPronta() || !mouse_) return;
            // The position of the previous move, as it was snapped.
            ScriviPannello(7, rt::format_number(editor_.XCursore, "0.0") + "; " + rt::format_number(-editor_.YCursore, "0.0"));
            imposta_puntatore();
            mouse_->segui_puntatore(x, y);
            Mouse.XCursore = editor_.XCursore;
            Mouse.YCursore = editor_.YCursore;
            trappa_mouse("09-PA6.MM.C ", [&] {
                CursorePicArm5Scala(PicArm5, editor_.XCursore);
                PicArm5.SetToolTipText("");
            });
            XSezioneArm = editor_.XCursore;
            mostra_sezione(x);
            if (const auto z = ZonaFerroScala(editor_.g, editor_.XCursore)) ZonaCursore = *z;
            // The palette's kind waiting for this move, then the drag.
            mouse_->Tag = Toolbar1.Tag();
            Toolbar1.SetTag("");
            for (int b = 1; b <= Toolbar1.ButtonCount(); ++b) Toolbar1.Buttons(b).SetValue(platform::tbrUnpressed);
            const int prima = Armature.NumFerri;
            mouse_->mouse_move(x, y, b == platform::vbLeftButton);
            if (Armature.NumFerri != prima)
                RidisegnaFerri();
            else if (mouse_->stato() == FaseMouse::Trascina)
                ferro_trascinato();
        });
    };
    PicArm6.MouseDown = [this](int b, int, float x, float y) {
        trappa_mouse("09-PA6.MD ", [&] {
            if (!ArmaturaPronta() || !mouse_) return;
            // The press picks at its own point: no move need come before it (a dialog just
            // closed over the view, a pointer that has not moved since the page was drawn).
            imposta_puntatore();
            mouse_->segui_puntatore(x, y);
            mouse_->mouse_down(b == platform::vbLeftButton);
            const std::string& sel = Armature.TipoSelezione;
            if (b == platform::vbLeftButton && (sel == "Long" || sel == "LabFer" || sel == "LabPos"))
                platform::Screen::SetMousePointer(15);
            // The bar words only while a bar is selected.
            for (int k : {3, 8, 9, 10, 12, 13, 15, 16, 18, 19})
                if (k <= BarraArmature.ButtonCount()) BarraArmature.Buttons(k).SetEnabled(false);
            if (sel == "Long")
                for (int k : {3, 9, 10, 12, 13, 15, 16})
                    if (k <= BarraArmature.ButtonCount()) BarraArmature.Buttons(k).SetEnabled(true);
        });
    };
    PicArm6.MouseUp = [this](int b, int, float x, float y) {
        trappa_mouse("09-PA6.MU ", [&] {
            if (!ArmaturaPronta() || !mouse_) return;
            // The release point ends a drag where the pointer is, and gives the stretch.
            imposta_puntatore();
            if (mouse_->stato() == FaseMouse::Trascina)
                mouse_->mouse_move(x, y, true);
            else
                mouse_->segui_puntatore(x, y);
            mouse_->mouse_up(b == platform::vbLeftButton);
            TrattoArm = editor_.TrattoCorrente;
            platform::Screen::SetMousePointer(platform::vbDefault);
            RidisegnaFerri();
            if (b == platform::vbRightButton && Armature.TipoSelezione == "Long" && Armature.FerroSel > 0) popup_ferro();
        });
    };
    PicArm6.Click = [this] {
        trappa_mouse("09-PA6.C ", [&] {
            if (ArmaturaPronta() && mouse_) mouse_->click();
        });
    };
    PicArm6.DblClick = [this] {
        trappa_mouse("09-PA6.DC ", [&] {
            if (ArmaturaPronta() && mouse_) mouse_->double_click_at();
        });
    };
    PicArm6.KeyDown = [this](int& k, int) {
        trappa_mouse("09-PA6.KD ", [&] {
            if (!ArmaturaPronta() || !mouse_) return;
            const LimitiTastiScala l = LimitiTastiEditorScala(PicArm6.scale_left(), PicArm6.scale_top(), PicArm6.scale_width(),
                                                              PicArm6.scale_height(), PicArm6.font().size, VistaArm.ScalaDisegnoArm,
                                                              BarraArmature.height_twips() / 15.0);
            imposta_puntatore();
            if (mouse_->press_key(k, l.x_min, l.x_max, l.y_min, l.y_max)) RidisegnaFerri();
        });
    };
    chkSnap.Click = [this] {
        trappa_mouse("09-CS.C ", [&] {
            const bool on = chkSnap.Value() == platform::vbChecked;
            txt_snap.SetEnabled(on);
            txt_snap.SetBackColor(on ? BackColor() : platform::RGB(224, 224, 224));
            Mouse.StatoSnap = on ? "SNAP ON" : "SNAP OFF";
            ScriviPannello(5, Mouse.StatoSnap);
        });
    };
    txt_snap.KeyPress = [this](int& k) {
        const int tasto = k;
        trappa_mouse("09-T.S.KP, case: " + std::to_string(tasto), [&] {
            k = FiltroTastoSnap(txt_snap.Text(), txt_snap.SelStart(), tasto, rt::decimal_separator());
        });
    };
    Toolbar1.MouseDown = [this](int, int, float x, float y) {
        trappa_mouse("09-T1.MD ", [&] {
            const std::string tipo = PulsantePalette(4, x * Toolbar1.event_unit_twips_x(), y * Toolbar1.event_unit_twips_y());
            if (tipo.empty()) return;
            // A button the flight's direction disables gives no kind to drop.
            for (int b = 1; b <= Toolbar1.ButtonCount(); ++b)
                if (Toolbar1.Buttons(b).Tag() == tipo && !Toolbar1.Buttons(b).Enabled()) return;
            Toolbar1.SetTag(tipo);
            for (int b = 1; b <= Toolbar1.ButtonCount(); ++b)
                Toolbar1.Buttons(b).SetValue(Toolbar1.Buttons(b).Tag() == tipo ? platform::tbrPressed : platform::tbrUnpressed);
        });
    };
}

}  // namespace dunor
