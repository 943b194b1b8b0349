#include "modules/steel_elements/window/elem_acc.h"

#include <filesystem>

#include "common/comandi.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "modules/steel_elements/analysis/elem_acc_file.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr const char* kSchede[4] = {"Disegno Nodo", " Trave Reticolare", "Saldatura", "Bullonatura"};

}  // namespace

ElemAcc::ElemAcc(platform::MdiForm& principale)
    : FinestraModulo(principale, "ElemAcc", kModuloElemAcc, {LeggiCorpoElemAcc, ScriviOpzioniElemAcc, nullptr},
                     "Il file che si sta tentando di aprire non è valido.") {
    crea_controlli();
    collega_eventi();
    collega_nodo();
    DatiIniziali();
}

platform::ComboBox& ElemAcc::ListaProfilo(int k) {
    platform::ComboBox* liste[kNumProfiliNodo] = {&cmbPilastro, &cmbTraveAnt, &cmbTraveDs, &cmbTravePost, &cmbTraveSn};
    return *liste[k >= 0 && k < kNumProfiliNodo ? k : 0];
}

void ElemAcc::crea_controlli() {
    SetCaption("Nodo acciaio");
    SSTab1.set_geometry_twips(100, 100, 14800, 8100);
    for (int t = 0; t < 4; ++t) SSTab1.SetTabCaption(t, kSchede[t]);

    crea_nodo();
    crea_traliccio();

    cmdChiudi.SetCaption("Chiudi");
    cmdChiudi.SetVisible(false);
    Command1.SetCaption("Command1");
    Command1.SetVisible(false);
    Picture1.SetVisible(false);
    HScroll1.SetVisible(false);
    VScroll1.SetVisible(false);
    RTBox.SetVisible(false);
    PicTop.SetVisible(false);
    PicLef.SetVisible(false);
}

void ElemAcc::Caricamento() {
    SetWindowState(platform::vbMaximized);
    Modulo.NumCampi = 29;
    // Only the truss tab can be chosen: the joint comes from the project data.
    SSTab1.SetTab(1);
    for (int t : {0, 2, 3}) SSTab1.SetTabEnabled(t, false);
    // No module options, no run of the main window, no left panel, no zoom.
    NascondiControlliPrincipale();
    DisattivaComandiTraliccio();
    DisattivaZoom();
}

void ElemAcc::DopoCaricamento() {
    PreparaCartelleETitolo(kModuloElemAcc);
    AggiornaUniMis();
    AvviaRighelliRelazione();
    RTBox.SetSelFontName("Verdana");
    RTBox.SetSelFontSize(10);
}

void ElemAcc::DatiIniziali() {
    dati_ = DatiElemAccIniziali();
    AggiornaValoriElemAcc(dati_);
    classe_ = ClasseDellIndice(0);
}

void ElemAcc::MostraDati() {
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    const DatiElemAcc letti = dati_;
    // The lists are filled at every opening, with or without data: a new project has its class.
    RiempiListeProfili();
    for (int tipo = 0; tipo < kNumTipiTrave; ++tipo)
        for (int i = 1; i <= kCaselleTipo[tipo]; ++i)
            Caselle(tipo)[i].SetText(letti.TestiTraliccio[kPrimaCasella[tipo] + i - 1]);
    dati_ = letti;
    classe_ = ClasseDellIndice(dati_.IndiceClasseAcciaio);
    Modulo.FormCaricato = caricato;
    // The data shown are new: a solution of the data before goes, and the sketch shows these.
    ScartaRisultatiTraliccio();
    if (relazione_ritirata_) {
        // No edit stands between these data and a report: there is none to speak of.
        relazione_ritirata_ = false;
        AggiornaStampaRelazione();
    }
    Anteprima();
    MostraNodo();
}

void ElemAcc::RiempiListeProfili() {
    cmbAcciaio.Clear();
    for (const std::string& v : VociClassiAcciaio()) cmbAcciaio.AddItem(v);
    cmbAcciaio.SetListIndex(dati_.IndiceClasseAcciaio);
    const TabellaProfiliAcciaio t =
        LeggiProfiliAcciaio(std::filesystem::path(rt::map_path(Percorsi.PercorsoProgramma)) / kFileProfiliAcciaio);
    // A table that is missing or cut short is named: the lists stay empty and the joint run
    // then refuses its profiles.
    if (!t.Errore.empty()) platform::MsgBox(t.Errore, platform::vbExclamation, Caption());
    const ListeProfiliNodo l = dunor::RiempiListeProfili(t, dati_.Profili);
    const std::array<std::string, kNumProfiliNodo> nomi = dati_.Profili;
    for (int k = 0; k < kNumProfiliNodo; ++k) {
        platform::ComboBox& c = ListaProfilo(k);
        c.Clear();
        c.AddItems(k == kCmbPilastro ? l.Pilastro : l.Travi);
        if (l.Scelta[k] >= 0) c.SetListIndex(l.Scelta[k]);
    }
    // A name the table does not hold stays the project's: the list shows none, the file keeps it.
    dati_.Profili = nomi;
}

void ElemAcc::ListaProfilo_Click(int k) {
    if (ListaProfilo(k).ListIndex() < 0) return;
    dati_.Profili[k] = ListaProfilo(k).Text();
    if (!applicando_ && Modulo.FormCaricato) {
        ScartaNodo();
        // The mirror box shows the left (front) profile.
        AbilitaFrame();
    }
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void ElemAcc::cmbAcciaio_Click() {
    classe_ = ClasseDellIndice(cmbAcciaio.ListIndex());
    dati_.IndiceClasseAcciaio = classe_.Indice;
    if (!Modulo.FormCaricato) return;
    Modulo.DatiModificati = true;
    // The report prints the class and its stresses: the one of the class before is not current.
    ScartaRisultatiTraliccio(true);
    Anteprima();
}

void ElemAcc::ScritturaDati(rt::TextFileWriter& f) {
    for (int tipo = 0; tipo < kNumTipiTrave; ++tipo)
        for (int i = 1; i <= kCaselleTipo[tipo]; ++i)
            dati_.TestiTraliccio[kPrimaCasella[tipo] + i - 1] = Caselle(tipo)[i].Text();
    AggiornaValoriElemAcc(dati_);
    DatiElemAcc scritti = dati_;
    scritti.Caselle = CaselleProgetto;
    scritti.Opzioni = OpzioniProgetto;
    ScriviCorpoElemAcc(f, scritti);
}

void ElemAcc::LeggiConfigModulo(rt::TextFileReader& f) {
    LeggiOpzioniElemAcc(f, OpzioniModulo);
    OpzioniModulo.AltQuote = 6;
}

void ElemAcc::AggiornaUniMis() {
    // The window's unit labels are fixed texts; only the program's force unit follows.
    Unita.UMForza = Unita.SistemaUniMis == "SI" ? "[daN" : "[kg";
}

void ElemAcc::Chiudi() {
    FinestraCalcolo::Chiudi();
    if (Modulo.FinestraPrincipale)
        if (auto* c = dynamic_cast<platform::Control*>(Modulo.FinestraPrincipale->find("cmdElabora")))
            c->SetEnabled(true);
}

}  // namespace dunor
