#include "modules/lateral_cantilever/window/sbalzo_lat.h"

#include "common/comandi.h"
#include "common/materials/materiali.h"
#include "common/report/stato_relazione.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_file.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_validazione.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr const char* kCalcoloNonDisponibile =
    "Il calcolo dello sbalzo laterale non è ancora disponibile in questa versione.";

}  // namespace

SbalzoLat::SbalzoLat(platform::MdiForm& principale)
    : FinestraModulo(principale, "SbalzoLat", kModuloSbalzoLat, kMessaggioFileSbalzoLatNonValido) {
    crea_controlli();
    collega_eventi();
    DatiIniziali();
}

void SbalzoLat::crea_controlli() {
    SetCaption("Sbalzo Laterale");
    SSTab1.set_geometry_twips(70, 100, 11800, 6900);
    const char* schede[kSchedeSbalzoLat] = {"Dati elastici", "Sbalzo", "Solaio adiacente"};
    for (int t = 0; t < kSchedeSbalzoLat; ++t) SSTab1.SetTabCaption(t, schede[t]);
    crea_caselle();
    NascondiVisteRisultati();
}

void SbalzoLat::collega_eventi() {
    TXT_Dati.on(&platform::TextBox::Change, [this](int i) { TXT_Dati_Change(i); });
    TXT_Dati.on(&platform::TextBox::KeyPress, [this](int i, int& k) { TXT_Dati_KeyPress(i, k); });
    TXT_Dati.on(&platform::TextBox::GotFocus, [this](int i) { TXT_Dati_GotFocus(i); });
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    for (platform::CheckBox* c : {&chkFavorev_g, &chkFavorev_g2, &chkFavorev_q}) {
        c->Click = [this] { chkFavorev_Click(); };
        c->MouseMove = [c](int, int, float, float) {
            c->SetToolTipText("selezionare solo se carico favorevole alle verifiche");
        };
    }
    cmdCaricoPerm.Click = [this] { cmdCaricoPerm_Click(); };
    chkTipoSol.Click = [this] { chkTipoSol_Click(); };
    // A press on the tabs enables the file commands (a module's window is open).
    SSTab1.MouseDown = [](int, int, float, float) { AttivaMenuFile(); };
    RTBox.Change = [] { Relazione.RelazioneDaRigenerare = true; };
    RTBox.MouseUp = [this](int b, int s, float x, float y) {
        rt::run_trapped("04-RTB.MU ", [&](int&) { RTBox_MouseUp(b, s, x, y); });
    };
    Resize = [this, prima = Resize] {
        if (prima) prima();
        rt::run_trapped("04-F.R ", [&](int&) { Form_Resize(); });
    };
}

void SbalzoLat::Caricamento() {
    SetWindowState(platform::vbMaximized);
    Modulo.NumCampi = kNumCampiSbalzoLat;
    SSTab1.SetTab(0);
    DisattivaZoom();
}

void SbalzoLat::DopoCaricamento() {
    PreparaCartelleETitolo(kModuloSbalzoLat);
    // The automatic modes with the working options now in force: what they write marks nothing
    // as modified.
    Modulo.FormCaricato = false;
    if (Metodo.ModoCarichi == 1) OpzioneCarichi();
    if (Metodo.ModoTensioni == 1) OpzioneTensioni();
    AggiornaUniMis();
    AttivaCombo();
    Modulo.FormCaricato = true;
    OpzioneMetodo();
    Mouse.PassoSnap = 5;
    txt_snap.SetText("5");
    chkSnap.SetValue(platform::vbChecked);
    Mouse.StatoOrtho = "ORTHO ON";
    Mouse.TollSelezione = 6;
    Relazione.LarghRighello = 680;
    Relazione.AltRighello = 567;
    Relazione.MargineRelazione = 680;
    // The window's restored size follows the report page (the PDF page when no printer exists).
    int larghezza = 0, altezza = 0;
    if (MisuraPaginaRelazione("04-F.L ", larghezza, altezza)) {
        SetWidth(larghezza + 200);
        SetHeight(altezza + 800);
    }
    Anteprima(kAnteprimaSbalzoLatNessuna);
}

void SbalzoLat::DatiIniziali() {
    // Without a defaults block the boxes are empty and every switch is off.
    dati_ = DatiSbalzoLat{};
}

void SbalzoLat::LetturaDati(rt::TextFileReader& f) { dati_ = LeggiCorpoSbalzoLat(f, rt::decimal_separator()); }

void SbalzoLat::interruttori_dai_controlli() {
    dati_.ModoCarichi = Metodo.ModoCarichi == 1 ? 1 : 0;
    dati_.ModoTensioni = Metodo.ModoTensioni == 1 ? 1 : 0;
    dati_.MetodoCalcolo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
    dati_.SbalzoAlleggerito = chkTipoSol.Value() == platform::vbChecked ? 1 : 0;
    dati_.FavorevoleG1 = chkFavorev_g.Value() == platform::vbChecked ? 1 : 0;
    dati_.FavorevoleG2 = chkFavorev_g2.Value() == platform::vbChecked ? 1 : 0;
    dati_.FavorevoleQ = chkFavorev_q.Value() == platform::vbChecked ? 1 : 0;
}

void SbalzoLat::ScritturaDati(rt::TextFileWriter& f) {
    interruttori_dai_controlli();
    for (int i = 0; i < kNumCampiSbalzoLat; ++i) dati_.TestoDati[i] = TXT_Dati[i].Text();
    ScriviCorpoSbalzoLat(f, dati_);
}

void SbalzoLat::SalvaConfigModulo(rt::TextFileWriter& f) {
    ScriviOpzioniSbalzoLat(f, OpzioniModulo, Metodo.TipoCaricoFiniture);
}

void SbalzoLat::LeggiConfigModulo(rt::TextFileReader& f) {
    LeggiOpzioniSbalzoLat(f, OpzioniModulo, Metodo.TipoCaricoFiniture);
}

void SbalzoLat::MostraDati() {
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    // Another project: no run of this window stands for it.
    Calcolo.Scarta();
    const DatiSbalzoLat letti = dati_;
    MostraInterruttori({0, Metodo.InsArmatureAuto ? 1 : 0, letti.ModoCarichi, letti.ModoTensioni, letti.MetodoCalcolo,
                        std::nullopt});
    // Each box as the project holds it, "0" included: only a box empty in the file is empty.
    for (int i = 0; i < kNumCampiSbalzoLat; ++i) TXT_Dati[i].SetText(letti.TestoDati[i]);
    const auto spunta = [](platform::CheckBox& c, int v) { c.SetValue(v == 1 ? platform::vbChecked : platform::vbUnchecked); };
    spunta(chkFavorev_g, letti.FavorevoleG1);
    spunta(chkFavorev_g2, letti.FavorevoleG2);
    spunta(chkFavorev_q, letti.FavorevoleQ);
    spunta(chkTipoSol, letti.SbalzoAlleggerito);
    // What the boxes' change events re-read is what was read.
    dati_ = letti;
    if (Metodo.ModoCarichi != 1) OpzioneCarichi();
    OpzioneTensioni();
    AggiornaUniMis();
    AttivaCombo();
    materiali_al_programma();
    Modulo.FormCaricato = caricato;
    if (caricato) OpzioneMetodo();
    else disponi_materiali();
    Anteprima(kAnteprimaSbalzoLatNessuna);
}

void SbalzoLat::CosaFare() {
    const std::string parola = Tag();
    SetTag("");
    if (parola == "Nuovo") {
        // The boxes' change handling and the load analysis know the word while they are emptied.
        SetTag(parola);
        for (int i = 0; i < kNumCampiSbalzoLat; ++i) TXT_Dati[i].SetText("");
        SetTag("");
        Calcolo.Scarta();
        Anteprima(kAnteprimaSbalzoLatNessuna);
    }
    // The other words come with the run's views.
}

void SbalzoLat::Esegui() {
    // The plausibility first: a finding that stops the run has said so itself.
    if (!verifica_dati()) return;
    if (const auto vuota = VerificaBaseValoriSbalzoLat(dati_)) {
        platform::MsgBox(vuota->messaggio, platform::vbExclamation, Caption());
        // The empty box on show, so that the user sees what is missing.
        if (SSTab1.Visible() && SSTab1.Tab() != vuota->scheda) SSTab1.SetTab(vuota->scheda);
        if (TXT_Dati[vuota->casella].usable()) TXT_Dati[vuota->casella].SetFocus();
        return;
    }
    platform::MsgBox(kCalcoloNonDisponibile, platform::vbInformation, Caption());
}

bool SbalzoLat::verifica_dati() {
    bool procedi = true;
    for (const AvvisoSbalzoLat& a : VerificaDatiSbalzoLat(dati_, rt::decimal_separator())) {
        if (a.domanda) {
            const int r = platform::MsgBox(a.messaggio, platform::vbYesNo + platform::vbExclamation +
                                                            platform::vbDefaultButton2, Caption());
            if (r == platform::vbYes) continue;
        } else {
            platform::MsgBox(a.messaggio, platform::vbExclamation, Caption());
        }
        procedi = false;
        // The box in question on show and in focus (the step's on the "Sbalzo" tab).
        if (SSTab1.Visible() && SSTab1.Tab() != a.scheda) SSTab1.SetTab(a.scheda);
        if (TXT_Dati[a.casella].usable()) TXT_Dati[a.casella].SetFocus();
    }
    return procedi;
}

void SbalzoLat::Anteprima(int casella) {
    platform::MdiForm* principale = Modulo.FinestraPrincipale;
    if (!Modulo.FormCaricato || !principale) return;
    auto* pic = dynamic_cast<platform::PictureBox*>(principale->find("Picture3"));
    if (!pic) return;
    auto* spunta = dynamic_cast<platform::CheckBox*>(principale->find("CheckAnte"));
    pic->set_auto_redraw(true);
    pic->cls();
    ultima_anteprima_ = {};
    if (!spunta || spunta->Value() != platform::vbChecked) return;
    rt::run_trapped("04-An, case: " + std::to_string(casella),
                    [&](int&) { ultima_anteprima_ = DisegnaAnteprimaSbalzoLat(*pic, dati_, casella); });
    ++AnteprimeDisegnate;
    pic->refresh();
}

void SbalzoLat::Form_Resize() {
    // The drawing view and its scroll bars come with the run's views; the preview follows the
    // window at once.
    Anteprima(kAnteprimaSbalzoLatNessuna);
}

void SbalzoLat::RTBox_MouseUp(int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
    if (Button != platform::vbRightButton) return;
    // The main window's text menu where there is something to copy or paste.
    if (RTBox.SelText().empty() && !platform::Clipboard::GetFormat(platform::vbCFRTF)) return;
    if (!Modulo.FinestraPrincipale) return;
    PopupMenu(Modulo.FinestraPrincipale->control<platform::Menu>("PopUpText"));
}

}  // namespace dunor
