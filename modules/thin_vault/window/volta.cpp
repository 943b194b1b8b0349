#include "modules/thin_vault/window/volta.h"

#include "common/comandi.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/report/stato_relazione.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "modules/thin_vault/analysis/volta_file.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr const char* kSchede[3] = {"Dati Elastici", "Dati Geometrici", "Carichi"};

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

}  // namespace

Volta4f::Volta4f(platform::MdiForm& principale)
    : FinestraModulo(principale, "Volta4f", kModuloVolta, {LeggiCorpoVolta, ScriviOpzioniVolta, LeggiOpzioniVolta},
                     kMessaggioFileVoltaNonValido) {
    crea_controlli();
    collega_eventi();
    tavola_finestra_.ImpostaOrigine([this](double larghezza, double altezza) {
        const OrigineTavolaVolta o = OrigineDellaTavolaVolta(larghezza, altezza, dati_.LuceX, dati_.LuceY);
        return std::pair{o.x, o.y};
    });
    DatiIniziali();
}

void Volta4f::crea_controlli() {
    SetCaption("Volta a falde di paraboloide iperbolico");
    SSTab1.set_geometry_twips(70, 100, 6400, 4600);
    for (int t = 0; t < 3; ++t) SSTab1.SetTabCaption(t, kSchede[t]);
    crea_caselle();
    NascondiVisteRisultati();
}

void Volta4f::collega_eventi() {
    TXT_Dati.on(&platform::TextBox::Change, [this](int i) { trappa("18-T.D.C ", [&] { TXT_Dati_Change(i); }); });
    TXT_Dati.on(&platform::TextBox::KeyPress,
                [this](int i, int& k) { trappa("18-T.D.KP ", [&] { TXT_Dati_KeyPress(i, k); }); });
    TXT_Dati.on(&platform::TextBox::GotFocus, [this](int i) { trappa("18-T.D.GF ", [&] { TXT_Dati_GotFocus(i); }); });
    Combo1.Click = [this] { trappa("18-C1.C ", [&] { Combo1_Click(); }); };
    SSTab1.Click = [](int) { AttivaMenuFile(); };
    RTBox.Change = [] { Relazione.RelazioneDaRigenerare = true; };
    RTBox.MouseUp = [this](int b, int, float, float) {
        // The main window's text menu where there is something to copy or paste.
        if (b != platform::vbRightButton || !Modulo.FinestraPrincipale) return;
        if (RTBox.SelText().empty() && !platform::Clipboard::GetFormat(platform::vbCFRTF)) return;
        PopupMenu(Modulo.FinestraPrincipale->control<platform::Menu>("PopUpText"));
    };
    Resize = [this] { Form_Resize(); };
    // A word left in the tag is looked at again when the window comes to the front.
    Activate = [this, prima = Activate] {
        if (prima) prima();
        CosaFare();
    };
}

void Volta4f::Caricamento() {
    SetWindowState(platform::vbMaximized);
    Modulo.NumCampi = kNumCampiVolta;
    SSTab1.SetTab(0);
    DisattivaZoom();
}

void Volta4f::DopoCaricamento() {
    PreparaCartelleETitolo(kModuloVolta);
    AvviaRighelliRelazione();
    RTBox.SetFontName("Verdana");
    RTBox.SetFontSize(10);
    // The window's restored size follows the report page (the PDF page when no printer exists).
    int larghezza = 0, altezza = 0;
    if (MisuraPaginaRelazione("18-F.L ", larghezza, altezza) && larghezza > 0 && altezza > 0) {
        SetWidth(larghezza + 200);
        SetHeight(altezza + 800);
    }
    Anteprima();
}

void Volta4f::DatiIniziali() {
    // Without a defaults block the boxes are empty: no number is invented for the user.
    dati_ = DatiVolta{};
}

void Volta4f::ScritturaDati(rt::TextFileWriter& f) {
    dati_.ModoTensioni = Metodo.ModoTensioni == 1 ? 1 : 0;
    for (int i = 0; i < kNumCampiVolta; ++i) dati_.TestoDati[static_cast<std::size_t>(i)] = TXT_Dati[i].Text();
    LeggiDatiMaschera(dati_);
    ScriviCorpoVolta(f, dati_);
}

void Volta4f::MostraDati() {
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    const DatiVolta letti = dati_;
    // The vault is verified by allowable stresses only: the method shown is always "T.A.".
    MostraInterruttori({Metodo.AnalisiTutteCdC ? 1 : 0, Metodo.InsArmatureAuto ? 1 : 0, Metodo.ModoCarichi,
                        letti.ModoTensioni, 0, std::nullopt});
    for (int i = 0; i < kNumCampiVolta; ++i) TXT_Dati[i].SetText(letti.TestoDati[static_cast<std::size_t>(i)]);
    dati_ = letti;
    LeggiDatiMaschera(dati_);
    OpzioneTensioni();
    AggiornaUniMis();
    AttivaCombo();
    Modulo.FormCaricato = caricato;
    Anteprima();
}

void Volta4f::OpzioneMetodo() {
    if (Metodo.MetodoCalcolo != 1) return;
    platform::MsgBox(kMetodoSLNonDisponibile, platform::vbOKOnly, Caption());
    Metodo.MetodoCalcolo = 0;
    if (platform::MdiForm* p = Modulo.FinestraPrincipale)
        if (auto* ta = dynamic_cast<platform::OptionButton*>(p->find("OpzTA"))) ta->SetValue(true);
}

void Volta4f::Form_Resize() {
    if (Picture1.Visible()) {
        HScroll1.Move(Picture1.Left(), Picture1.Top() + Picture1.Height() - HScroll1.Height(),
                      Picture1.Width() - VScroll1.Width(), HScroll1.Height());
        VScroll1.Move(Picture1.Left() + Picture1.Width() - VScroll1.Width(), Picture1.Top(), VScroll1.Width(),
                      Picture1.Height() - HScroll1.Height());
    }
    Anteprima();
}

void Volta4f::Anteprima(int casella) {
    platform::MdiForm* principale = Modulo.FinestraPrincipale;
    if (!Modulo.FormCaricato || !principale) return;
    auto* pic = dynamic_cast<platform::PictureBox*>(principale->find("Picture3"));
    if (!pic) return;
    auto* spunta = dynamic_cast<platform::CheckBox*>(principale->find("CheckAnte"));
    pic->set_auto_redraw(true);
    pic->cls();
    ultima_anteprima_ = {};
    if (!spunta || spunta->Value() != platform::vbChecked) return;
    ultima_anteprima_ = DisegnaAnteprimaVolta(*pic, dati_, casella);
    pic->refresh();
}

}  // namespace dunor
