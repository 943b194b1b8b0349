// The wall's bar editor as the user works it: the mouse and keys of the stem view PicArm4 and
// the foundation view PicArm5 through the shared machine (one per view, over
// ../reinforcement/editor_mouse.h), the distribution-bar view PicArm6 and the section PicArm3,
// the two shape toolbars on PicArm2, the snap box and the two scroll bars. The handlers only
// move the controls' state into the records and redraw; each traps its errors and the editor
// goes on.
#include <string>

#include "common/bars/disegna_ferro.h"
#include "common/bars/comandi_modifica.h"
#include "common/bars/editor_mouse.h"
#include "common/bars/menu_ferri.h"
#include "common/bars/palette.h"
#include "common/bars/seleziona_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/scorrimento.h"
#include "common/drawing/snap.h"
#include "common/stato_dialogo_ferri.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_vista.h"
#include "dialogs/frm_ferri_long.h"
#include "modules/retaining_wall/analysis/muro_risultati.h"
#include "modules/retaining_wall/reinforcement/comandi_modifica.h"
#include "modules/retaining_wall/reinforcement/editor_ripartitori.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "modules/retaining_wall/reinforcement/sagome.h"
#include "modules/retaining_wall/window/pagina_armatura_muro.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

bool Sagoma(const std::string& parola) {
    for (const auto& s : kSagomeFondazione)
        if (parola == s.parola) return true;
    for (const auto& s : kSagomeMensola)
        if (parola == s.parola) return true;
    return false;
}

}  // namespace

platform::PictureBox& PannelloArmaturaMuro::vista(int v) {
    switch (v) {
        case 3: return PicArm3;
        case 4: return PicArm4;
        case 5: return PicArm5;
        default: return PicArm6;
    }
}

double PannelloArmaturaMuro::rapporto(int v) {
    const platform::PictureBox& p = vista(v);
    return p.width_pixels() > 0 ? p.scale_width() / p.width_pixels() : 1.0;
}

EditorMouse* PannelloArmaturaMuro::Editor(int v) { return v == 4 ? m4_.get() : v == 5 ? m5_.get() : nullptr; }

void PannelloArmaturaMuro::CollegaEditor() {
    for (int v = 3; v <= 6; ++v) {
        platform::PictureBox& p = vista(v);
        const std::string n = std::to_string(v);
        p.MouseMove = [this, v, n](int b, int, float x, float y) {
            rt::run_trapped("12-PA" + n + ".MM ", [&](int&) { Vista_MouseMove(v, b, x, y); });
        };
        if (v == 3) continue;  // the section only tracks the pointer
        p.MouseDown = [this, v, n](int b, int, float x, float y) {
            rt::run_trapped("12-PA" + n + ".MD ", [&](int&) { Vista_MouseDown(v, b, x, y); });
        };
        p.MouseUp = [this, v, n](int b, int, float x, float y) {
            rt::run_trapped("12-PA" + n + ".MU ", [&](int&) { Vista_MouseUp(v, b, x, y); });
        };
        p.Click = [this, v, n] { rt::run_trapped("12-PA" + n + ".C ", [&](int&) { Vista_Click(v); }); };
        p.DblClick = [this, v, n] { rt::run_trapped("12-PA" + n + ".DC ", [&](int&) { Vista_DblClick(v); }); };
        p.KeyDown = [this, v, n](int& k, int) {
            rt::run_trapped("12-PA" + n + ".KD ", [&](int&) { Vista_KeyDown(v, k); });
        };
    }
    // The shape toolbars: their pictures are "Muro_Toolbar1_01" … by the tool tips' order.
    const auto crea = [](platform::Toolbar& t, const char* nome, std::span<const SagomaMuro> sagome) {
        int k = 0;
        for (const SagomaMuro& s : sagome) {
            auto& b = t.add_button("Muro_" + std::string(nome) + "_0" + std::to_string(++k), "", platform::tbrCheck);
            b.SetToolTipText(s.tooltip);
            b.SetTag(s.parola);
        }
    };
    crea(Toolbar1, "Toolbar1", kSagomeFondazione);
    crea(Toolbar2, "Toolbar2", kSagomeMensola);
    DisponiSagome();
    for (int t = 1; t <= 2; ++t) {
        platform::Toolbar& b = t == 1 ? Toolbar1 : Toolbar2;
        b.MouseDown = [this, t](int, int, float x, float y) {
            rt::run_trapped("12-T" + std::to_string(t) + ".MD ", [&](int&) { Toolbar_MouseDown(t, x, y); });
        };
        b.MouseUp = [](int, int, float, float) { platform::Screen::SetDragPicture(""); };
        b.MouseMove = [this, &b](int, int, float x, float y) {
            rt::run_trapped("12-T.MM ", [&](int&) {
                int premuti = 0;
                for (int k = 1; k <= b.ButtonCount(); ++k) premuti += b.Buttons(k).Value() == platform::tbrPressed;
                if (premuti > 1) rilascia_sagome();
                ScriviPannello(7, rt::format_number(x * b.event_unit_twips_x(), "0.0") + "; " +
                                      rt::format_number(y * b.event_unit_twips_y(), "0.0"));
            });
        };
        b.ButtonClick = [this, &b](platform::ToolbarButton&) {
            rt::run_trapped("12-T.BC ", [&](int&) {
                // A shape clicked without being dragged is not inserted.
                rilascia_sagome();
                b.SetTag("");
                w_.SetTag("");
                platform::Screen::SetDragPicture("");
            });
        };
    }
    HScroll2.SetMin(0), HScroll2.SetMax(100), HScroll2.SetSmallChange(5), HScroll2.SetLargeChange(20);
    VScroll5.SetMin(0), VScroll5.SetMax(100), VScroll5.SetSmallChange(5), VScroll5.SetLargeChange(20);
    HScroll2.Change = [this] {
        rt::run_trapped("12-HS2.C ", [&](int&) {
            PicArm4.set_scale_left(HScroll2.Value() / 100.0 * PicArm4.scale_width());
            Ridisegna();
        });
    };
    VScroll5.Change = [this] {
        rt::run_trapped("12-VS5.C ", [&](int&) {
            PicArm5.set_scale_top(ScaleTopScorrimento(VScroll5.Value(), PicArm5.scale_height()));
            Ridisegna();
        });
    };
    // The arrow keys keep reaching the view.
    HScroll2.GotFocus = [this] {
        if (PicArm4.Visible()) PicArm4.SetFocus();
    };
    VScroll5.GotFocus = [this] {
        if (PicArm5.Visible()) PicArm5.SetFocus();
    };
    if (auto* chk = dynamic_cast<platform::CheckBox*>(w_.find("chkSnap")))
        chk->Click = [this, chk] {
            rt::run_trapped("12-CS.C ", [&](int&) {
                const bool on = chk->Value() == platform::vbChecked;
                if (auto* txt = dynamic_cast<platform::TextBox*>(w_.find("txt_snap"))) {
                    txt->SetEnabled(on);
                    txt->SetBackColor(on ? w_.BackColor() : platform::RGB(224, 224, 224));
                }
                Mouse.StatoSnap = on ? "SNAP ON" : "SNAP OFF";
                ScriviPannello(5, Mouse.StatoSnap);
            });
        };
    if (auto* txt = dynamic_cast<platform::TextBox*>(w_.find("txt_snap")))
        txt->KeyPress = [txt](int& k) {
            const int tasto = k;
            rt::run_trapped("12-TS.KP, case: " + std::to_string(tasto), [&](int&) {
                k = FiltroTastoSnap(txt->Text(), txt->SelStart(), tasto, rt::decimal_separator());
            });
        };
}

// The shape toolbars at the buttons' own sizes (Toolbar1 two rows of 735 twips, Toolbar2 buttons
// 990, 990, 1080 and 720 twips wide), narrowed alike when the shapes panel is narrower: a press
// is read back at those sizes (scala_sagome_).
void PannelloArmaturaMuro::DisponiSagome() {
    constexpr double kLarghezza2 = 3780, kAltezza1 = 1470, kRiga = 735, kMargine = 60;
    const double disponibile = PicArm2.width_twips() - 2 * kMargine;
    scala_sagome_ = disponibile > 0 && disponibile < kLarghezza2 ? disponibile / kLarghezza2 : 1.0;
    const double k = scala_sagome_;
    Toolbar1.set_geometry_twips(kMargine, 450, 990 * k, kAltezza1 * k);
    for (int b = 1; b <= Toolbar1.ButtonCount(); ++b) Toolbar1.Buttons(b).SetWidth(990 * k);
    Toolbar2.set_geometry_twips(kMargine, 450 + kAltezza1 * k + 300, kLarghezza2 * k, kRiga * k);
    const double larghezze[] = {990, 990, 1080, 720};
    for (int b = 1; b <= Toolbar2.ButtonCount() && b <= 4; ++b) Toolbar2.Buttons(b).SetWidth(larghezze[b - 1] * k);
}

void PannelloArmaturaMuro::AvviaEditor() {
    for (EditorMuro* e : {&e4_, &e5_}) {
        e->NumFerriFondazione = &Coda.NumFerriFondazione;
        e->FerriAttesa = armatura_.FerriAttesa;
    }
    e5_.Fondazione = true;
    const auto macchina = [this](EditorMuro& e, int v) {
        auto m = std::make_unique<EditorMouse>(
            Armature, e, armatura_,
            [this, &e, v] {
                Mouse.XCursore = e.XCursore;
                Mouse.YCursore = e.YCursore;
                const FerriVista f = FerriDellaVista(Armature, e);
                if (f.ultimo >= f.primo)
                    SelezionaFerro(vista(v), Mouse.TollSelezione * rapporto(v), f.primo, f.ultimo);
            },
            [this](const std::string& parola) {
                platform::Screen::SetMousePointer(platform::vbDefault);
                if (InviaParola) InviaParola(parola);
            });
        m->messaggio = [this](const std::string& t) { platform::MsgBox(t, platform::vbOKOnly, w_.Caption()); };
        return m;
    };
    m4_ = macchina(e4_, 4);
    m5_ = macchina(e5_, 5);
}

void PannelloArmaturaMuro::imposta_puntatore(EditorMouse& m) {
    m.impostazioni = ImpostazioniPuntatoreFinestra(dynamic_cast<platform::CheckBox*>(w_.find("chkSnap")),
                                                   dynamic_cast<platform::TextBox*>(w_.find("txt_snap")));
}

// The pointer tracking every reinforcement picture starts with: the previous position in panel 7,
// the picture current for the painter, the snapped pointer.
void PannelloArmaturaMuro::traccia_puntatore(int v, float X, float Y) {
    ScriviPannello(7, rt::format_number(Mouse.XCursore, "0.0") + "; " + rt::format_number(-Mouse.YCursore, "0.0"));
    Vista.PicArmatura = &vista(v);
    EditorMouse* m = Editor(v);
    if (!m) {
        // The section and the distribution view: the same snap, without a machine of their own.
        EditorMouse* k = m4_ ? m4_.get() : nullptr;
        const bool snap = k && (imposta_puntatore(*k), k->impostazioni.snap);
        const double p = Mouse.PassoSnap > 0 ? Mouse.PassoSnap : 1;
        Mouse.XCursore = snap ? SnapValore(X, p) : X;
        Mouse.YCursore = snap ? SnapValore(-Y, p) : -Y;
        return;
    }
    imposta_puntatore(*m);
    m->segui_puntatore(X, Y);
    EditorMuro& e = v == 4 ? e4_ : e5_;
    Mouse.XCursore = e.XCursore;
    Mouse.YCursore = e.YCursore;
}

void PannelloArmaturaMuro::inserisci_sagoma(int v, float Y) {
    const std::string sagoma = w_.Tag();
    if (!Sagoma(sagoma)) return;
    EditorMuro& e = v == 4 ? e4_ : e5_;
    const EsitoSagoma s = InserisciSagomaMuro(armatura_, Coda.NumFerriFondazione, sagoma, v == 5, e.XCursore,
                                              e.YCursore, Y, kMaxFerriMuro);
    w_.SetTag("");
    if (!s.messaggio.empty()) platform::MsgBox(s.messaggio, platform::vbOKOnly, w_.Caption());
    if (s.ferro < 1) return;
    platform::Screen::SetDragPicture("");
    frmFerriLong().LabelPos.SetCaption(DidascaliaPosizione(Armature, s.ferro));
    Invoca_frmFerriLong(s.ferro);
    if (v == 5) {
        AggiornaPosizioniMuro(Armature, Coda.NumFerriFondazione);
        Ridisegna();
    }
}

void PannelloArmaturaMuro::Vista_MouseMove(int v, int Button, float X, float Y) {
    if (!m4_) return;
    traccia_puntatore(v, X, Y);
    if (v == 3) return;  // a pending shape stays pending over the section
    EditorMouse* m = Editor(v);
    if (m) {
        inserisci_sagoma(v, Y);
        m->mouse_move(X, Y, Button == platform::vbLeftButton);
        if (m->stato() == FaseMouse::Trascina) {
            // The moved bar over the stored image, not kept: the views change at the release.
            platform::PictureBox& p = vista(v);
            const int i = Armature.FerroSel;
            p.set_auto_redraw(false);
            p.refresh();
            if (i >= 1 && i <= Armature.NumFerri)
                DisegnaFerro(rt::trim(Armature.Ferri.TipoFerro(i).str()), i, "Long", rapporto(v));
        }
        rilascia_sagome();
    }
    // A pending shape lives until the first move over a bar view or the distribution view.
    w_.SetTag("");
}

void PannelloArmaturaMuro::abilita_pulsanti() {
    const auto abilita = [&](int b, bool si) {
        if (b <= BarraArmature.ButtonCount()) BarraArmature.Buttons(b).SetEnabled(si);
    };
    for (int b : kPulsantiSelezione) abilita(b, false);
    const std::string& s = Armature.TipoSelezione;
    for (int b : PulsantiAttiviSelezione(s)) abilita(b, true);
    if (s == "Long" && BarraArmature.ButtonCount() >= 10) BarraArmature.Buttons(10).SetToolTipText("Centra...");
    if (SelezioneEtichettaRipartitori(s) && BarraArmature.ButtonCount() >= 19) {
        BarraArmature.Buttons(18).SetToolTipText("Aumenta passo");
        BarraArmature.Buttons(19).SetToolTipText("Riduci passo");
    }
}

void PannelloArmaturaMuro::Vista_MouseDown(int v, int Button, float, float Y) {
    if (!m4_) return;
    if (v == 6) {
        // The four labels into the rows after the bars, where the picker reads them.
        std::array<EtichettaRipartitori, kRigheRipartitori> et;
        // A group without bars shows no label, and nothing can be picked in its place.
        constexpr double kAltrove = -1e9;
        for (std::size_t k = 0; k < et.size(); ++k) {
            const bool c = !Coda.TestiRipartitori[k].empty();
            et[k] = {Coda.TestiRipartitori[k], c ? PosizioniRipartitori[k].first : kAltrove,
                     c ? -PosizioniRipartitori[k].second : kAltrove};
        }
        if (Armature.NumFerri + kRigheRipartitori <= Armature.Ferri.Capacita()) ImpostaEtichetteRipartitori(et);
        ZonaRipartitori = ZonaRipartitoriDa(Y, PicArm6.scale_height(), armatura_.AltezzaMuro,
                                            armatura_.AltezzaFondCentro, armatura_.LunghezzaSperone, ZonaRipartitori);
        SelezionaRipartitori(PicArm6, armatura_.ScalaVistaRipartizione * Mouse.TollSelezione);
        if (RidisegnaSezione) RidisegnaSezione();
        abilita_pulsanti();
        return;
    }
    EditorMouse* m = Editor(v);
    if (!m) return;
    ZonaRipartitori = 0;
    m->mouse_down(Button == platform::vbLeftButton);
    if (RidisegnaSezione) RidisegnaSezione();
    const std::string& s = Armature.TipoSelezione;
    if (Button == platform::vbLeftButton && (s == "Long" || s == "LabFer" || s == "LabPos"))
        platform::Screen::SetMousePointer(15);
    abilita_pulsanti();
}

void PannelloArmaturaMuro::Vista_MouseUp(int v, int Button, float X, float Y) {
    if (!m4_) return;
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (v == 6) {
        EditorMouse* m = m4_.get();
        const bool doppio = m->DopoDoppioClic;
        m->DopoDoppioClic = false;
        if (!doppio && Button == platform::vbLeftButton) Ridisegna();
        if (Button == platform::vbRightButton && SelezioneEtichettaRipartitori(Armature.TipoSelezione))
            popup(v, X, Y, true);
        return;
    }
    EditorMouse* m = Editor(v);
    if (!m) return;
    const int prima = m->ridisegni;
    m->mouse_up(Button == platform::vbLeftButton);
    if (m->ridisegni != prima) Ridisegna();
    if (Button == platform::vbRightButton && Armature.TipoSelezione == "Long" && Armature.FerroSel > 0)
        popup(v, X, Y, false);
}

void PannelloArmaturaMuro::popup(int v, float X, float Y, bool ripartitori) {
    if (!Modulo.FinestraPrincipale) return;
    for (const VocePopupMuro& voce : ripartitori ? PopupRipartitoriMuro() : PopupFerroMuro())
        if (platform::Menu* m = VocePopupPrincipale(voce.nome)) {
            m->SetVisible(voce.visibile);
            if (voce.caption) m->SetCaption(voce.caption);
        }
    platform::Menu* menu = VocePopupPrincipale("PopUp_Long");
    if (!menu) return;
    // At the pointer: the view's point in the wall window's units.
    const platform::PictureBox& p = vista(v);
    if (p.scale_width() == 0 || p.scale_height() == 0) {
        Modulo.FinestraPrincipale->PopupMenu(*menu);
        return;
    }
    const double tx = p.left_twips() + (X - p.scale_left()) / p.scale_width() * p.width_twips();
    const double ty = p.top_twips() + (Y - p.scale_top()) / p.scale_height() * p.height_twips();
    w_.PopupMenu(*menu, static_cast<float>(tx / w_.unit_twips_x() + w_.scale_origin_x()),
                 static_cast<float>(ty / w_.unit_twips_y() + w_.scale_origin_y()));
}

void PannelloArmaturaMuro::Vista_Click(int v) {
    if (EditorMouse* m = Editor(v)) m->click();
}

void PannelloArmaturaMuro::Vista_DblClick(int v) {
    if (!m4_) return;
    if (v == 6) {
        // Nothing is marked and no dialog opens; the release that follows skips its redraw.
        m4_->DopoDoppioClic = true;
        m4_->VerticeFisso = 0;
        return;
    }
    EditorMouse* m = Editor(v);
    if (!m) return;
    m->double_click_at();
    if (m->VerticeFisso > 0) evidenzia_perno(v);
}

// The marked vertex as a filled light-red square, not kept in the stored image.
void PannelloArmaturaMuro::evidenzia_perno(int v) {
    EditorMouse* m = Editor(v);
    const int i = Armature.FerroSel, k = m ? m->VerticeFisso : 0;
    if (i < 1 || i > Armature.NumFerri || k < 1 || k > Armature.Ferri.NumVertici(i)) return;
    platform::PictureBox& p = vista(v);
    const double h = Mouse.TollSelezione * rapporto(v) / 2;
    const double x = Armature.Ferri.XVertice(i, k), y = -Armature.Ferri.YVertice(i, k);
    p.set_auto_redraw(false);
    p.set_draw_width(1);
    p.set_fill_style(platform::FillStyle::Solid);
    p.set_fill_color(platform::qb_color(12));
    p.box(x - h, y - h, x + h, y + h, platform::qb_color(12));
    p.set_fill_style(platform::FillStyle::Transparent);
}

void PannelloArmaturaMuro::Vista_KeyDown(int v, int& KeyCode) {
    if (!m4_) return;
    EditorMouse* m = Editor(v);
    if (!m) {
        // A distribution label is not moved and Delete deletes nothing there.
        Ridisegna();
        return;
    }
    platform::PictureBox& p = vista(v);
    const LimitiTastiMuro l = LimitiTastiVistaMuro(p.scale_left(), p.scale_top(), p.scale_width(), p.scale_height(),
                                                   p.font().size, rapporto(v));
    imposta_puntatore(*m);
    const bool cancella = KeyCode == kTastoCanc;
    m->press_key(KeyCode, l.x_min, l.x_max, l.y_min, l.y_max);
    Ridisegna();
    if (!cancella && Armature.TipoSelezione == "Long") EvidenziaVertici(p, "Long", rapporto(v));
}

bool PannelloArmaturaMuro::EliminaSel() {
    const bool fatto = EliminaSelMuro(Armature, Coda.NumFerriFondazione);
    Ridisegna();
    return fatto;
}

bool PannelloArmaturaMuro::DuplicaSel() {
    const EsitoDuplicaMuro e = DuplicaSelMuro(Armature, Coda.NumFerriFondazione, kMaxFerriMuro);
    if (e == EsitoDuplicaMuro::TabellaPiena)
        platform::MsgBox(std::string(kFerriEsauriti), platform::vbOKOnly, w_.Caption());
    Ridisegna();
    return e == EsitoDuplicaMuro::Duplicato;
}

void PannelloArmaturaMuro::AggiornaValori(const std::string& tipo, int i) {
    // While the painter draws on the sheet's own picture the table is the sheet's copy, each bar
    // about its first vertex to a millionth of a cm: its lengths and labels stay the editor's, as
    // they were brought up to date before the copy was made.
    if (Vista.PicArmatura == &PicArmTavola) return;
    AggiornaValoriMuro(Armature, tipo, i, armatura_.FerriAttesa);
}

bool PannelloArmaturaMuro::Invoca_frmFerriLong(int i) {
    if (i < 1 || i > Armature.NumFerri) return false;
    FrmFerriLong& dlg = frmFerriLong();
    bool mostrato = false;
    rt::run_trapped("12-I.FFL", [&](int&) {
        dlg.SetTag(IngressoDialogoFerroMuro(Armature, i, DialogoFerri));
        dlg.Show(platform::vbModal);
        mostrato = true;
    });
    dlg.SetTag("");
    // Only a dialog shown by this call and closed with OK writes back; the texts are recomputed
    // either way.
    const bool ok = mostrato && dlg.ChiusoConOK();
    RitornoDialogoFerroMuro(Armature, i, DialogoFerri, ok, armatura_.FerriAttesa);
    Ridisegna();
    return ok;
}

void PannelloArmaturaMuro::rilascia_sagome() {
    for (platform::Toolbar* t : {&Toolbar1, &Toolbar2})
        for (int b = 1; b <= t->ButtonCount(); ++b) t->Buttons(b).SetValue(platform::tbrUnpressed);
}

void PannelloArmaturaMuro::Toolbar_MouseDown(int toolbar, float X, float Y) {
    platform::Toolbar& t = toolbar == 1 ? Toolbar1 : Toolbar2;
    const double k = scala_sagome_ > 0 ? scala_sagome_ : 1.0;
    const int b = PulsanteSagoma(toolbar, X * t.event_unit_twips_x() / k, Y * t.event_unit_twips_y() / k);
    if (b < 1 || b > t.ButtonCount()) return;
    const std::string parola = t.Buttons(b).Tag();
    t.SetTag(parola);
    for (int k = 1; k <= t.ButtonCount(); ++k)
        t.Buttons(k).SetValue(k == b ? platform::tbrPressed : platform::tbrUnpressed);
    platform::Screen::SetDragPicture(kImmagineTrascinaPalette);
    w_.SetTag(parola);
}

}  // namespace dunor
