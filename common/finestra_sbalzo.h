#pragma once
// What the corner and the lateral cantilever windows do alike, once: the load of the window, the
// project body in and out, the boxes' typing, change and focus, the "Favorevole" boxes, the
// material lists through the shared materials block, the main window's switches, the automatic
// loads, the "..." to the options, the empty-box stop of a run, the preview and the report box's
// menu. Each window derives from FinestraSbalzo<itself, its record, its rules>: it declares its
// controls (found here through the window) and lays its boxes out; its rules `R` give its box
// numbers, texts, tabs and plain functions (see the two windows' `Regole…` structs).
#include <functional>
#include <string>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/blocco_materiali.h"
#include "common/cantilevers/calcolo_sbalzo.h"
#include "common/cantilevers/input_sbalzo.h"
#include "common/comandi.h"
#include "common/controlli_per_nome.h"
#include "common/drawing/snap.h"
#include "common/finestra_calcolo.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/report/stato_relazione.h"
#include "common/servizi_principale.h"
#include "common/stairs/carichi_scala.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "platform/ui/bars.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"

namespace dunor {

// A locked input, painted light grey (224, 224, 224).
inline constexpr platform::Color kGrigioSbalzo = 14737632;

template <class F, class Dati, class R>
class FinestraSbalzo : public FinestraModulo<Dati>,
                       public ControlliPerNome,
                       public ConOpzioneMetodo,
                       public ConOpzioneTensioni,
                       public ConOpzioneCarichi,
                       public ConAnalisiCarichi,
                       public ConAnteprimaSegnata<R::kNessuna> {
public:
    using Misure = typename R::Misure;

    // The calculation-window contract, alike in both windows.
    void CosaFare() override;
    std::string DatiNonAmmessi() const override {
        return AcciaioModuloNonAmmesso(this->dati_.Fyk, this->dati_.MetodoCalcolo);
    }
    void ScritturaDati(rt::TextFileWriter& f) override;
    void AggiornaUniMis() override;
    void Esegui_Dis_e_Dxf() override {}  // no construction drawing is prepared yet
    void MostraDati() override;
    // Without a defaults block the boxes are empty and every switch is off.
    void DatiIniziali() override { this->dati_ = Dati{}; }
    void OpzioneMetodo() override;
    void OpzioneTensioni() override;
    void OpzioneCarichi() override;
    // The permanent loads G1 and G2 into their boxes from the cantilever's build-up and the
    // finishes of the working options; nothing during "Nuovo". The argument is the main
    // window's (none for these modules).
    void AnalisiCarichi(const std::string& argomento) override;
    using ConAnteprimaSegnata<R::kNessuna>::Anteprima;
    // The sketch, marking the quantity of box `casella` in light red.
    void Anteprima(int casella) override;

    // The measures of the last sketch drawn (empty while the preview is off).
    const Misure& UltimaAnteprima() const { return ultima_anteprima_; }
    int AnteprimeDisegnate = 0;
    // Whether a run's results still stand for the input: the run marks them laid out, every
    // change of the input after it marks them superseded; a new project or another one read
    // drops them.
    StatoCalcoloSbalzo Calcolo;

    // Bars edited since the run laid them out, or since they were loaded or saved, are asked
    // about ("Salvare le modifiche all'armatura?") and written to the ".arm" on Sì; also after
    // the input changed, since the edit is the user's work all the same.
    bool ChiediSalvataggioFinestra() override {
        if (!Calcolo.CalcoloEseguito()) return true;
        return armatura_ricordata_.Chiedi(*this, Armature, [this] { return f().SalvaArmatura(); });
    }
    bool ArmatureDaSalvare() const { return Calcolo.CalcoloEseguito() && armatura_ricordata_.Modificata(Armature); }

    // Fills the material lists (emptied first) and selects the entries of Fyk and Rck.
    void AttivaCombo() { blocco_materiali().AttivaCombo(VoceAcciaioSbalzo(this->dati_.Fyk), VoceClasseSbalzo(this->dati_.Rck)); }
    // The automatic allowable stresses and design strengths from Rck; nothing while Rck is empty.
    void AggiornaTensioni();

    // The events a user's action fires (public for the tests).
    void TXT_Dati_Change(int i);
    void TXT_Dati_KeyPress(int i, int& k);
    void TXT_Dati_GotFocus(int i);
    void Combo1_Click() { blocco_materiali().Combo1_Click(); }
    void Combo2_Click() { blocco_materiali().Combo2_Click(); }
    void chkFavorev_Click();
    void cmdCaricoPerm_Click();
    void RTBox_MouseUp(int Button, int Shift, float X, float Y);
    // The drawing view and its scroll bars come with the run's views; the preview follows the
    // window at once.
    void Form_Resize() { Anteprima(R::kNessuna); }
    // The snap box of the reinforcement page's strip: ticked, the step box open in the window's
    // colour and "SNAP ON" in panel 5; cleared, the box closed in light grey and "SNAP OFF".
    void chkSnap_Click();
    // The step box's key filter: digits, one decimal separator, backspace.
    void txt_snap_KeyPress(int& KeyAscii) {
        KeyAscii = FiltroTastoSnap(f().txt_snap.Text(), f().txt_snap.SelStart(), KeyAscii, rt::decimal_separator());
    }

protected:
    FinestraSbalzo(platform::MdiForm& principale, std::string nome)
        : FinestraModulo<Dati>(principale, std::move(nome), R::kModulo, {R::LeggiCorpo, R::ScriviOpzioni, R::LeggiOpzioni},
                               R::kMessaggioFileNonValido) {}

    F& f() { return static_cast<F&>(*this); }
    void Caricamento() override;
    void DopoCaricamento() override;
    // The events both windows wire alike.
    void collega_eventi_comuni();
    // Stops a run on the first empty box: the message, its tab shown, the focus on it.
    bool casella_vuota();
    // Shows `messaggio` as a warning, its box's tab and the focus on it.
    void mostra_casella(int casella, int scheda);
    void blocca(int i, bool si);
    // Writes a box the window fills itself; its change takes it into the record.
    void scrivi_casella(int i, const std::string& testo);
    void scrivi_valore(int i, double v) { scrivi_casella(i, R::TestoCasella(i, v, rt::decimal_separator())); }
    void materiali_al_programma() {
        DatiMateriali& valori = Materiali;
        valori = ValoriMaterialiModulo(this->dati_, valori);
    }
    static int spunta(const platform::CheckBox& c) { return c.Value() == platform::vbChecked ? 1 : 0; }
    static void spunta(platform::CheckBox& c, int v) { c.SetValue(v == 1 ? platform::vbChecked : platform::vbUnchecked); }
    void favorevoli_dai_controlli();
    // After a good run: the reinforcement command on with its button down ("Chiudi Armatura"),
    // the other views' buttons up and off, their menus off; the report and the drawings wait for
    // the re-check.
    void comandi_pagina_armatura();
    // The shared materials block over this window's lists, boxes and record.
    BloccoMateriali<AcciaioSbalzo, ClasseSbalzo, Dati> blocco_materiali();

    Misure ultima_anteprima_;
    // The bars as the run laid them out, or as last loaded or saved (Ricorda after each).
    ArmaturaRicordata armatura_ricordata_;
};

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::collega_eventi_comuni() {
    F& w = f();
    w.TXT_Dati.on(&platform::TextBox::Change, [this](int i) { TXT_Dati_Change(i); });
    w.TXT_Dati.on(&platform::TextBox::KeyPress, [this](int i, int& k) { TXT_Dati_KeyPress(i, k); });
    w.TXT_Dati.on(&platform::TextBox::GotFocus, [this](int i) { TXT_Dati_GotFocus(i); });
    w.Combo1.Click = [this] { Combo1_Click(); };
    w.Combo2.Click = [this] { Combo2_Click(); };
    for (platform::CheckBox* c : {&w.chkFavorev_g, &w.chkFavorev_g2, &w.chkFavorev_q}) {
        c->Click = [this] { chkFavorev_Click(); };
        c->MouseMove = [c](int, int, float, float) { c->SetToolTipText(R::kSuggerimentoFavorevole); };
    }
    w.cmdCaricoPerm.Click = [this] { cmdCaricoPerm_Click(); };
    // A press on the tabs enables the file commands (a module's window is open).
    w.SSTab1.MouseDown = [](int, int, float, float) { AttivaMenuFile(); };
    w.RTBox.Change = [] { Relazione.RelazioneDaRigenerare = true; };
    w.RTBox.MouseUp = [this](int b, int s, float x, float y) {
        rt::run_trapped(std::string(R::kEtichetta) + "-RTB.MU ", [&](int&) { RTBox_MouseUp(b, s, x, y); });
    };
    this->Resize = [this, prima = this->Resize] {
        if (prima) prima();
        rt::run_trapped(std::string(R::kEtichetta) + "-F.R ", [&](int&) { Form_Resize(); });
    };
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::Caricamento() {
    this->SetWindowState(platform::vbMaximized);
    Modulo.NumCampi = R::kNumCampi;
    f().SSTab1.SetTab(0);
    DisattivaZoom();
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::DopoCaricamento() {
    F& w = f();
    this->PreparaCartelleETitolo(R::kModulo);
    // The automatic modes with the working options now in force: what they write marks nothing
    // as modified.
    Modulo.FormCaricato = false;
    if (Metodo.ModoCarichi == 1) w.OpzioneCarichi();
    if (Metodo.ModoTensioni == 1) w.OpzioneTensioni();
    w.AggiornaUniMis();
    AttivaCombo();
    Modulo.FormCaricato = true;
    w.OpzioneMetodo();
    Mouse.PassoSnap = 5;
    w.txt_snap.SetText("5");
    w.chkSnap.SetValue(platform::vbChecked);
    Mouse.StatoOrtho = "ORTHO ON";
    Mouse.TollSelezione = 6;
    Relazione.LarghRighello = 680;
    Relazione.AltRighello = 567;
    Relazione.MargineRelazione = 680;
    // The window's restored size follows the report page (the PDF page when no printer exists).
    int larghezza = 0, altezza = 0;
    if (MisuraPaginaRelazione(std::string(R::kEtichetta) + "-F.L ", larghezza, altezza)) {
        this->SetWidth(larghezza + 200);
        this->SetHeight(altezza + 800);
    }
    Anteprima(R::kNessuna);
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::favorevoli_dai_controlli() {
    F& w = f();
    this->dati_.FavorevoleG1 = spunta(w.chkFavorev_g);
    this->dati_.FavorevoleG2 = spunta(w.chkFavorev_g2);
    this->dati_.FavorevoleQ = spunta(w.chkFavorev_q);
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::ScritturaDati(rt::TextFileWriter& file) {
    F& w = f();
    this->dati_.ModoCarichi = Metodo.ModoCarichi == 1 ? 1 : 0;
    this->dati_.ModoTensioni = Metodo.ModoTensioni == 1 ? 1 : 0;
    this->dati_.MetodoCalcolo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
    favorevoli_dai_controlli();
    w.interruttori_propri_dai_controlli();
    for (int i = 0; i < R::kNumCampi; ++i) this->dati_.TestoDati[i] = w.TXT_Dati[i].Text();
    R::ScriviCorpo(file, this->dati_);
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::MostraDati() {
    F& w = f();
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    // Another project: no run of this window stands for it.
    Calcolo.Scarta();
    const Dati letti = this->dati_;
    MostraInterruttori({0, Metodo.InsArmatureAuto ? 1 : 0, letti.ModoCarichi, letti.ModoTensioni, letti.MetodoCalcolo,
                        std::nullopt});
    // Each box as the project holds it, "0" included: only a box empty in the file is empty.
    for (int i = 0; i < R::kNumCampi; ++i) w.TXT_Dati[i].SetText(letti.TestoDati[i]);
    spunta(w.chkFavorev_g, letti.FavorevoleG1);
    spunta(w.chkFavorev_g2, letti.FavorevoleG2);
    spunta(w.chkFavorev_q, letti.FavorevoleQ);
    w.mostra_interruttori_propri(letti);
    // What the boxes' change events re-read is what was read.
    this->dati_ = letti;
    if (Metodo.ModoCarichi != 1) w.OpzioneCarichi();
    w.OpzioneTensioni();
    w.AggiornaUniMis();
    AttivaCombo();
    materiali_al_programma();
    Modulo.FormCaricato = caricato;
    if (caricato) w.OpzioneMetodo();
    else w.disponi_materiali();
    Anteprima(R::kNessuna);
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::CosaFare() {
    F& w = f();
    const std::string parola = this->Tag();
    this->SetTag("");
    if (parola == "Nuovo") {
        // The boxes' change handling and the load analysis know the word while they are emptied.
        this->SetTag(parola);
        for (int i = 0; i < R::kNumCampi; ++i) w.TXT_Dati[i].SetText("");
        this->SetTag("");
        // Then the automatic loads as a project read shows them, so that the project saved now
        // reads back as written.
        if (Metodo.ModoCarichi == 1) AnalisiCarichi("");
        Calcolo.Scarta();
        Anteprima(R::kNessuna);
    }
    // The other words come with the run's views.
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::chkSnap_Click() {
    F& w = f();
    const bool on = w.chkSnap.Value() == platform::vbChecked;
    w.txt_snap.SetEnabled(on);
    w.txt_snap.SetBackColor(on ? this->BackColor() : platform::RGB(224, 224, 224));
    Mouse.StatoSnap = on ? "SNAP ON" : "SNAP OFF";
    ScriviPannello(5, Mouse.StatoSnap);
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::comandi_pagina_armatura() {
    const auto menu_principale = [](const char* nome, bool abilita, bool spunta) {
        if (!Modulo.FinestraPrincipale) return;
        platform::Menu& m = Modulo.FinestraPrincipale->control<platform::Menu>(nome);
        if (abilita) m.SetEnabled(true);
        m.SetChecked(spunta);
    };
    menu_principale("MNU_Vista_Arm", true, true);
    if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) {
        b->SetEnabled(true);
        b->SetValue(platform::tbrPressed);
        b->SetToolTipText("Chiudi Armatura");
    }
    for (int i : {28, 30, 31})
        if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) {
            b->SetValue(platform::tbrUnpressed);
            if (i != 28) b->SetEnabled(false);
        }
    for (const char* voce : {"MNU_Vista_Diagram", "MNU_Vista_Relazione", "MNU_Vista_Disegni"})
        menu_principale(voce, false, false);
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::mostra_casella(int casella, int scheda) {
    F& w = f();
    if (w.SSTab1.Visible() && w.SSTab1.Tab() != scheda) w.SSTab1.SetTab(scheda);
    if (w.TXT_Dati[casella].usable()) w.TXT_Dati[casella].SetFocus();
}

template <class F, class Dati, class R>
bool FinestraSbalzo<F, Dati, R>::casella_vuota() {
    const auto vuota = R::VerificaBaseValori(this->dati_);
    if (!vuota) return false;
    platform::MsgBox(vuota->messaggio, platform::vbExclamation, this->Caption());
    // The empty box on show, so that the user sees what is missing.
    mostra_casella(vuota->casella, vuota->scheda);
    return true;
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::Anteprima(int casella) {
    platform::MdiForm* principale = Modulo.FinestraPrincipale;
    if (!Modulo.FormCaricato || !principale) return;
    auto* pic = dynamic_cast<platform::PictureBox*>(principale->find("Picture3"));
    if (!pic) return;
    auto* spunta_ante = dynamic_cast<platform::CheckBox*>(principale->find("CheckAnte"));
    pic->set_auto_redraw(true);
    pic->cls();
    ultima_anteprima_ = {};
    if (!spunta_ante || spunta_ante->Value() != platform::vbChecked) return;
    rt::run_trapped(std::string(R::kEtichetta) + "-An, case: " + std::to_string(casella),
                    [&](int&) { ultima_anteprima_ = R::Disegna(*pic, this->dati_, casella); });
    ++AnteprimeDisegnate;
    pic->refresh();
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::RTBox_MouseUp(int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
    if (Button != platform::vbRightButton) return;
    // The main window's text menu where there is something to copy or paste.
    if (f().RTBox.SelText().empty() && !platform::Clipboard::GetFormat(platform::vbCFRTF)) return;
    if (!Modulo.FinestraPrincipale) return;
    this->PopupMenu(Modulo.FinestraPrincipale->template control<platform::Menu>("PopUpText"));
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::blocca(int i, bool si) {
    f().TXT_Dati[i].SetLocked(si);
    f().TXT_Dati[i].SetBackColor(si ? kGrigioSbalzo : platform::vbWindowBackground);
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::scrivi_casella(int i, const std::string& testo) {
    if (f().TXT_Dati[i].Text() != testo) f().TXT_Dati[i].SetText(testo);
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::OpzioneMetodo() {
    const int metodo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
    if (Modulo.FormCaricato && metodo != this->dati_.MetodoCalcolo) Calcolo.InputCambiato();
    this->dati_.MetodoCalcolo = metodo;
    f().disponi_materiali();
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::OpzioneTensioni() {
    const bool automatiche = Metodo.ModoTensioni == 1;
    this->dati_.ModoTensioni = automatiche ? 1 : 0;
    for (int i : R::kCaselleMaterialiAutomatiche) blocca(i, automatiche);
    // Locked boxes show what Rck gives, never figures typed for another class.
    if (automatiche && Modulo.FormCaricato) AggiornaTensioni();
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::OpzioneCarichi() {
    const bool automatici = Metodo.ModoCarichi == 1;
    this->dati_.ModoCarichi = automatici ? 1 : 0;
    f().cmdCaricoPerm.SetVisible(automatici);
    if (automatici) AnalisiCarichi("");
    for (int i : {R::kCasellaG1, R::kCasellaG2}) blocca(i, automatici);
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::AnalisiCarichi(const std::string&) {
    if (this->Tag() == "Nuovo") return;
    const auto c = R::AnalisiCarichi(this->dati_, FinitureDaOpzioni(OpzioniModulo, Metodo.TipoCaricoFiniture),
                                     rt::decimal_separator());
    // Each box's change takes its load into the record (and marks a run's results superseded):
    // the bars of a run are laid out again only by the next run.
    scrivi_casella(R::kCasellaG1, c.testo_g1);
    scrivi_casella(R::kCasellaG2, c.testo_g2);
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::cmdCaricoPerm_Click() {
    Modulo.PaginaOpzioni = "Peso Proprio";
    if (ServiziPrincipale* s = Principale()) s->SceltaOpzioni(0);
    if (Metodo.ModoCarichi == 1) AnalisiCarichi("");
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::AggiornaUniMis() {
    const bool si = Unita.SistemaUniMis == "SI";
    Unita.UMForza = si ? "[daN" : "[kg";
    for (int u : R::kUnitaCarichi) f().LB_UniMis[u].SetCaption(si ? "[daN/m²]" : "[kg/m²]");
    for (int u : R::kUnitaTensioni) f().LB_UniMis[u].SetCaption(si ? "[daN/cm²]" : "[kg/cm²]");
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::chkFavorev_Click() {
    favorevoli_dai_controlli();
    if (!Modulo.FormCaricato) return;
    Modulo.DatiModificati = true;
    Calcolo.InputCambiato();
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::TXT_Dati_KeyPress(int i, int& k) {
    F& w = f();
    if (k == 13) {
        k = 0;
        const int dopo = R::ProssimaCasella(w.SSTab1.Tab(), i, [&w](int j) { return w.TXT_Dati[j].usable(); });
        if (dopo != i) w.TXT_Dati[dopo].SetFocus();
        return;
    }
    const platform::TextBox& b = w.TXT_Dati[i];
    const int tasto = k;
    k = FiltraTastoSbalzo(k, b.Text(), b.SelText(), rt::decimal_separator());
    if (tasto == '-' && k == 0) ScriviBarraStato("Valore negativo non ammesso in questa casella.");
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::TXT_Dati_GotFocus(int i) {
    F& w = f();
    w.TXT_Dati[i].SetSelStart(0);
    w.TXT_Dati[i].SetSelLength(static_cast<int>(w.TXT_Dati[i].Text().size()));
    Anteprima(i);
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::TXT_Dati_Change(int i) {
    const std::string testo = f().TXT_Dati[i].Text();
    const bool cambiato = testo != this->dati_.TestoDati[i];
    // The record follows the box at once, also while the window loads: it is always the input
    // the boxes show.
    this->dati_.TestoDati[i] = testo;
    R::ValoreCampo(this->dati_, i) = ValoreCasellaSbalzo(testo);
    if (!Modulo.FormCaricato) return;
    if (cambiato) {
        Modulo.DatiModificati = true;
        Calcolo.InputCambiato();
    }
    materiali_al_programma();
    if (i == R::kCaselleMateriali.Rck && Metodo.ModoTensioni == 1) AggiornaTensioni();
    if (R::CasellaCarichi(i) && Metodo.ModoCarichi == 1) AnalisiCarichi("");
    if (this->Tag() != "Nuovo") Anteprima(i);
}

template <class F, class Dati, class R>
BloccoMateriali<AcciaioSbalzo, ClasseSbalzo, Dati> FinestraSbalzo<F, Dati, R>::blocco_materiali() {
    F& w = f();
    return {kAcciaiSbalzo,
            kClassiSbalzo,
            kPrimaClasseSperimentaleSbalzo,
            R::kCaselleMateriali,
            this->dati_,
            w.Combo1,
            w.Combo2,
            [this](int i, double v) { scrivi_valore(i, v); },
            [this] { materiali_al_programma(); },
            R::kCaselleTensioni};
}

template <class F, class Dati, class R>
void FinestraSbalzo<F, Dati, R>::AggiornaTensioni() {
    if (this->dati_.TestoDati[R::kCaselleMateriali.Rck].empty()) return;
    blocco_materiali().scrivi_tensioni(TensioniAutomaticheSbalzo(this->dati_.Rck));
}

}  // namespace dunor
