#include "modules/retaining_wall/window/muro.h"

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/materials/stato_materiali.h"
#include "common/report/stato_relazione.h"
#include "common/risultati_modulo.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/analysis/muro_file.h"
#include "modules/retaining_wall/analysis/muro_griglie.h"
#include "modules/retaining_wall/analysis/muro_input.h"
#include "modules/retaining_wall/window/muro_comandi.h"
#include "platform/ui/bars.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"

namespace dunor {

Muro::Muro(platform::MdiForm& principale)
    : FinestraModulo(principale, "Muro", kModuloMuro, {nullptr, ScriviOpzioniMuro, LeggiOpzioniMuro}) {
    crea_controlli();
    collega_eventi();
    collega_griglie();
    collega_comandi();
    DatiIniziali();
    CollegaPendio(*this);
}

void Muro::crea_controlli() {
    SetCaption("Muro");
    // The tab control at 1.9 cm from the left and 3.2 cm from the top.
    SSTab1.set_geometry_twips(1077, 1814, 10300, 7000);
    const char* schede[5] = {"Materiali", "Geometria", "Terreno", "Coeff. SLU Statici", "Coeff. SLU Sismici"};
    for (int t = 0; t < 5; ++t) SSTab1.SetTabCaption(t, schede[t]);
    crea_caselle();
    NascondiVisteRisultati();
}

void Muro::collega_eventi() {
    TXT_Dati.on(&platform::TextBox::Change, [this](int i) { TXT_Dati_Change(i); });
    TXT_Dati.on(&platform::TextBox::KeyPress, [this](int i, int& k) { TXT_Dati_KeyPress(i, k); });
    TXT_Dati.on(&platform::TextBox::GotFocus, [this](int i) { TXT_Dati_GotFocus(i); });
    TXT_Dati.on(&platform::TextBox::LostFocus, [this](int i) { TXT_Dati_LostFocus(i); });
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    cmbNorma.Click = [this] { cmbNorma_Click(); };
    cmbGradoSism.Click = [this] { cmbGradoSism_Click(); };
    cmbSpintaPassiva.Click = [this] { cmbSpintaPassiva_Click(); };
    cmbCondAmbientali.Click = [this] { cmbCondAmbientali_Click(); };
    cmbCondizDrenate.Click = [this] { cmbCondizDrenate_Click(); };
    CheckFalda.Click = [this] { CheckFalda_Click(); };
    chkSperone.Click = [this] { chkSperone_Click(); };
    chkMensolaAereaIn.Click = [this] { chkMensolaAereaIn_Click(); };
    chkMensolaAereaEs.Click = [this] { chkMensolaAereaEs_Click(); };
    chkSpintaPassiva.Click = [this] { chkSpintaPassiva_Click(); };
    opt_AttritoMuro.on(&platform::OptionButton::Click, [this](int i) { opt_AttritoMuro_Click(i); });
    cmdAttrito.Click = [this] { cmdAttrito_Click(); };
    cmdAttrito.MouseMove = [this](int, int, float, float) { cmdAttrito.SetToolTipText("Adotta il valore proposto"); };
    cmdDatiSism.Click = [this] { cmdDatiSism_Click(); };
    cmd_default_stat.Click = [this] { cmd_default_stat_Click(); };
    cmd_default_sism.Click = [this] { cmd_default_sism_Click(); };
    const auto nodi = [this](platform::ComboBox& c, int& campo, int primo) {
        c.Click = [this, &c, &campo, primo] {
            if (c.ListIndex() < 0) return;
            campo = c.ListIndex() + primo;
            if (!Modulo.FormCaricato) return;
            Modulo.DatiModificati = true;
            if (&campo == &dati_.NodiH1 || &campo == &dati_.NodiV1) DatiModificati = true;
        };
    };
    nodi(cmbNodiH1, dati_.NodiH1, 1);
    nodi(cmbNodiV1, dati_.NodiV1, 1);
    nodi(cmbNodiH2, dati_.NodiH2, 2);
    nodi(cmbNodiV2, dati_.NodiV2, 2);
    SSTab1.MouseMove = [](int, int, float, float) { AttivaMenuFile(); };
}

void Muro::Caricamento() {
    SetWindowState(platform::vbMaximized);
    Modulo.NumCampi = kNumCampiMuro;
    Modulo.GrigliaPronta = false;
    SSTab1.SetTab(0);
    DisattivaZoom();
}

void Muro::DopoCaricamento() {
    PreparaCartelleETitolo(kModuloMuro);
    per_tipo();
    if (Metodo.ModoTensioni == 1) OpzioneTensioni();
    Modulo.GrigliaPronta = true;
    OpzioneMetodo();
    AvviaPuntatore(chkSnap, txt_snap, 5, true);
    AvviaRighelliRelazione();
    RTBox.SetFontName("Verdana");
    RTBox.SetFontSize(10);
    Anteprima(0);
}

void Muro::DatiIniziali() {
    const std::string tipo = dati_.TipoMuro.empty() ? std::string(kTipiMuro[1]) : dati_.TipoMuro;
    dati_ = DatiMuroIniziali(tipo);
    dati_.TestoDati[kMuroNumStrati] = "1";
    dati_.TestoDati[kMuroNumLatiProfilo] = "1";
    ImpostaBetaM(dati_);
    AggiornaStratoFondazione(dati_);
}

void Muro::LetturaDati(rt::TextFileReader& f) {
    // The kind of the file being read (its first line), else the main window's.
    std::string tipo = TipoMuroLetto();
    if (tipo.empty() && Modulo.FinestraPrincipale) tipo = Modulo.FinestraPrincipale->Tag();
    if (tipo.empty()) tipo = dati_.TipoMuro;
    dati_ = LeggiCorpoMuro(f, tipo);
}

void Muro::ScritturaDati(rt::TextFileWriter& f) {
    // The switches of the main window are the project's.
    dati_.MetodoCalcolo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
    dati_.ModoTensioni = Metodo.ModoTensioni == 1 ? 1 : 0;
    dati_.InsArmatureAuto = Metodo.InsArmatureAuto ? 1 : 0;
    dati_.FerriAttesa = Metodo.FerriAttesa ? 1 : 0;
    for (int i = 0; i < kNumCampiMuro; ++i) dati_.TestoDati[i] = TXT_Dati[i].Text();
    ScriviCorpoMuro(f, dati_);
}

void Muro::MostraDati() {
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    Modulo.GrigliaPronta = false;
    // The kind comes with the data (a project's first line): the main window holds it too.
    if (Modulo.FinestraPrincipale && !dati_.TipoMuro.empty()) Modulo.FinestraPrincipale->SetTag(dati_.TipoMuro);
    MostraInterruttori({0, dati_.InsArmatureAuto, 0, dati_.ModoTensioni, dati_.MetodoCalcolo, std::nullopt});
    Metodo.FerriAttesa = dati_.FerriAttesa == 1;
    if (Modulo.FinestraPrincipale)
        if (auto* c = dynamic_cast<platform::CheckBox*>(Modulo.FinestraPrincipale->find("chkFerriAttesa")))
            c->SetValue(dati_.FerriAttesa == 1 ? platform::vbChecked : platform::vbUnchecked);
    const DatiMuro letti = dati_;
    for (int i = 0; i < kNumCampiMuro; ++i) TXT_Dati[i].SetText(letti.TestoDati[i]);
    // What the boxes' change events re-read is what was read.
    dati_ = letti;
    NumStratiPrec = dati_.NumStrati;
    NumLatiProfiloPrec = dati_.NumLatiProfilo;
    CheckFalda.SetValue(dati_.Falda == 1 ? platform::vbChecked : platform::vbUnchecked);
    chkSperone.SetValue(dati_.Sperone == 1 ? platform::vbChecked : platform::vbUnchecked);
    chkMensolaAereaIn.SetValue(dati_.MensolaAereaIn == 1 ? platform::vbChecked : platform::vbUnchecked);
    chkMensolaAereaEs.SetValue(dati_.MensolaAereaEs == 1 ? platform::vbChecked : platform::vbUnchecked);
    chkSpintaPassiva.SetValue(dati_.SpintaPassiva == 1 ? platform::vbChecked : platform::vbUnchecked);
    // The foundation option as read; choosing it here leaves box 20 as read.
    opt_AttritoMuro[dati_.TipoFondazione == 0 ? 0 : 1].SetValue(true);
    per_tipo();
    if (Metodo.ModoTensioni == 1) OpzioneTensioni();
    AggiornaUniMis();
    AttivaCombo();
    Pendio.CaricaControlli();
    CheckFalda_Click();
    chkSperone_Click();
    chkMensolaAereaIn_Click();
    chkMensolaAereaEs_Click();
    chkSpintaPassiva_Click();
    RiempiGriglie();
    materiali_al_programma();
    // The derived boxes show the values a run would use, not those the file happens to hold.
    {
        const MaterialiCalcolo m = CalcolaMateriali(Materiali);
        if (ControllaMaterialiCalcolo(Materiali, m, dati_.MetodoCalcolo).empty()) mostra_valori_derivati(m);
    }
    Modulo.GrigliaPronta = true;
    Modulo.FormCaricato = caricato;
    DatiModificati = false;
    if (caricato) OpzioneMetodo();
    Anteprima(0);
}

void Muro::Nuovo() {
    const std::string tipo = dati_.TipoMuro;
    // The example wall, the fill's unit weight kept, the top actions 0.
    dati_ = NuovoMuro(tipo.empty() ? std::string(kTipiMuro[1]) : tipo, dati_);
    // As a project read leaves it (the dialog opens on the coefficients of retaining works): the
    // example saved now reads back as written.
    dati_.ValoriSismici(30) = 0.0;
    MostraDati();
    SSTab1.SetTab(0);
}

void Muro::Disabilita_Tasti() {
    risultati_ = RisultatiMuro{};  // an input change leaves no result that looks current
    DisegnoPronto = false;
    ScartaVisteRisultati();
    DisattivaMenuRisultati();
    if (platform::MdiForm* p = Modulo.FinestraPrincipale) {
        if (auto* c = dynamic_cast<platform::Control*>(p->find("cmdElabora"))) c->SetEnabled(true);
        if (auto* m = dynamic_cast<platform::Menu*>(p->find("MNU_Vista_Pendio"))) m->SetEnabled(false);
    }
    if (platform::ToolbarButton* b = PulsanteBarraStrum(32)) b->SetEnabled(false);
}

}  // namespace dunor
