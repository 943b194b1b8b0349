// The columns window's boxes: their frames, labels and places, the rows of the two material
// frames by method, the typing rules and Enter's order, the option buttons, the material lists
// with the automatic stresses, and the units.
#include "common/bars/tabelle_ferri.h"
#include "common/caselle_finestra.h"
#include "common/comandi.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_unita.h"
#include "modules/columns/window/pilastri.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

// Frames of the boxes.
enum Riquadro : int { kRCls, kRAcciaio, kRPilastro };

struct Casella {
    Riquadro riquadro;
    const char* voce;
};

constexpr Casella kCaselle[kNumCampiPilastri] = {
    {kRAcciaio, "Coefficiente di omogeneizzazione:"},
    {kRCls, "Resistenza caratteristica cubica (Rck):"},
    {kRCls, "Tensione ammissibile del cls:"},
    {kRAcciaio, "Tensione ammissibile del ferro:"},
    {kRCls, "Tensione tangenziale da taglio minima:"},
    {kRCls, "Tensione tangenziale da taglio massima:"},
    {kRCls, "Tensione tangenziale da taglio e torsione:"},
    {kRCls, "Riduzione tensione di calcolo:"},
    {kRPilastro, "Carico variabile al piano tipo:"},
    {kRPilastro, "Numero di piani:"},
    {kRPilastro, "Interpiano tipo:"},
    {kRPilastro, "Copriferro:"},
    {kRCls, "Resistenza di calcolo:"},
    {kRCls, "Resistenza di calcolo tangenziale:"},
    {kRCls, "Resistenza di calcolo a trazione:"},
    {kRAcciaio, "Resistenza caratteristica di snervamento:"},
    {kRAcciaio, "Resistenza di calcolo:"},
    {kRPilastro, "Carico strutturale fisso al piano tipo:"},
    {kRPilastro, "Quota primo piano:"},
    {kRPilastro, "Carico non strutturale fisso al piano tipo:"},
};

// The boxes of each method, and those whose unit is a stress or a force.
constexpr int kCaselleTA[] = {2, 3, 4, 5, 6};
constexpr int kCaselleSL[] = {12, 13, 14, 15, 16};
constexpr int kCaselleTensione[] = {1, 2, 3, 4, 5, 6, 12, 13, 14, 15, 16};
constexpr int kCaselleForza[] = {kPiCaricoVariabile, kPiCaricoStrutturale, kPiCaricoNonStrutturale};

// Rows of the frame "Pilastro" from its top, each load with its "Favorevole" box.
struct RigaPilastro {
    int casella;
    platform::CheckBox Pilastri::*favorevole;
};
constexpr RigaPilastro kRighePilastro[] = {
    {kPiNumPiani, nullptr},
    {kPiQuotaPrimoPiano, nullptr},
    {kPiInterpiano, nullptr},
    {kPiCopriferro, nullptr},
    {kPiCaricoStrutturale, &Pilastri::chkFavor_g},
    {kPiCaricoNonStrutturale, &Pilastri::chkFavor_g2},
    {kPiCaricoVariabile, &Pilastri::chkFavor_q},
};

// Places in twips: a row's labels stand 60 below its box.
constexpr double kXVoce = 150, kLVoce = 4450, kXCasella = 4700, kLCasella = 1100, kXUnita = 5900, kLUnita = 1000;
constexpr double kLarghezzaRiquadro = 7400;

}  // namespace

void Pilastri::crea_caselle() {
    platform::Container* riquadri[] = {&frmCls, &frmAcciaio, &frmPilastro};
    const CaselleFinestra caselle(LB_Voce, TXT_Dati, LB_UniMis);
    for (int i = 0; i < kNumCampiPilastri; ++i) caselle.aggiungi(i, *riquadri[kCaselle[i].riquadro], kCaselle[i].voce, nullptr);
    for (int i : {kPiRiduzioneTensione}) LB_UniMis[i].SetCaption("[%]");
    for (int i : {kPiInterpiano, kPiCopriferro, kPiQuotaPrimoPiano}) LB_UniMis[i].SetCaption("[cm]");

    // Dati Elastici: the frames and their lists; the boxes are laid out by the method.
    PreparaRiquadriMateriali(frmCls, frmAcciaio, &LB_Cls, &LB_Acciaio, Combo1, Combo2);
    for (platform::ComboBox* c : {&Combo1, &Combo2}) c->set_geometry_twips(kXCasella, 360, 1500, 315);
    for (platform::Label* l : {&LB_Cls, &LB_Acciaio}) l->set_geometry_twips(kXVoce, 420, kLVoce, kAltEtichetta);

    // Dati Pilastrata: the stack, then the fixed line and the variable-load rule side by side.
    frmPilastro.SetCaption("Pilastro");
    frmPilastro.set_geometry_twips(150, 480, kLarghezzaRiquadro, 3600);
    LB_Favorevole.SetCaption("Favorevole");
    LB_Favorevole.SetAlignment(platform::vbCenter);
    LB_Favorevole.set_geometry_twips(6150, 2020, 1150, kAltEtichetta);
    for (std::size_t k = 0; k < std::size(kRighePilastro); ++k) {
        const RigaPilastro& r = kRighePilastro[k];
        // The loads stand apart, under the caption of their "Favorevole" boxes.
        const double y = 360 + 420 * static_cast<double>(k) + (k >= 4 ? 240 : 0);
        LB_Voce[r.casella].set_geometry_twips(kXVoce, y + 60, kLVoce, kAltEtichetta);
        TXT_Dati[r.casella].set_geometry_twips(kXCasella, y, kLCasella, kAltCasella);
        LB_UniMis[r.casella].set_geometry_twips(kXUnita, y + 60, 700, kAltEtichetta);
        if (r.favorevole) (this->*r.favorevole).set_geometry_twips(6600, y + 20, 255, kAltEtichetta);
    }
    frmFilo.SetCaption("Filo fisso pilastrata");
    frmFilo.set_geometry_twips(150, 4200, 2500, 1550);
    const char* fili[] = {"Filo a sinistra", "Filo centrale", "Filo a destra"};
    platform::OptionButton* filo[] = {&OpFiloSin, &OpFiloCen, &OpFiloDes};
    for (int k = 0; k < 3; ++k) {
        filo[k]->SetCaption(fili[k]);
        filo[k]->set_geometry_twips(150, 300 + 300 * k, 2200, kAltEtichetta);
    }
    frmCarichiVar.SetCaption("Valutazione carichi variabili");
    frmCarichiVar.set_geometry_twips(2800, 4200, kLarghezzaRiquadro - 2650, 1550);
    const char* regole[] = {"Considera il 100% per tutti i piani", "Considera il 90% per tutti i piani",
                            "Riduzione graduale del 10% a piano (max 50%)", "Riduzione secondo NTC 2018 (3.1.4.1)"};
    platform::OptionButton* regola[] = {&OpMetodo100, &OpMetodo90, &OpMetodo10, &OpMetodoAlfan};
    for (int k = 0; k < 4; ++k) {
        regola[k]->SetCaption(regole[k]);
        regola[k]->set_geometry_twips(150, 300 + 300 * k, kLarghezzaRiquadro - 2950, kAltEtichetta);
    }
}

// The rows of the two material frames for the method: the list at 360 twips from the frame's
// top with its caption at 420, then row r with its labels at 420 + 420 r and its box 60 higher.
void Pilastri::disponi_per_metodo() {
    const bool sl = Metodo.MetodoCalcolo == 1;
    for (int i : kCaselleTA)
        for (platform::Control* c : std::initializer_list<platform::Control*>{&TXT_Dati[i], &LB_Voce[i], &LB_UniMis[i]})
            c->SetVisible(!sl);
    for (int i : kCaselleSL)
        for (platform::Control* c : std::initializer_list<platform::Control*>{&TXT_Dati[i], &LB_Voce[i], &LB_UniMis[i]})
            c->SetVisible(sl);
    const auto righe = [this](std::initializer_list<int> caselle) {
        double r = 1;
        for (int i : caselle) {
            const double y = 420 + 420 * r;
            LB_Voce[i].set_geometry_twips(kXVoce, y, kLVoce, kAltEtichetta);
            TXT_Dati[i].set_geometry_twips(kXCasella, y - 60, kLCasella, kAltCasella);
            LB_UniMis[i].set_geometry_twips(kXUnita, y, kLUnita, kAltEtichetta);
            ++r;
        }
    };
    // The boxes of the other method keep a place of their own too, hidden.
    if (sl) {
        righe({kPiRck, kPiSigmaCAmm, kPiTauC0, kPiTauC1, kPiTauTorsione, kPiRiduzioneTensione});
        righe({kPiSigmaFeAmm, kPiCoeffOmog});
    } else {
        righe({kPiRck, kPiFcd, kPiTauRd, kPiFctd, kPiRiduzioneTensione});
        righe({kPiFyk, kPiFyd, kPiCoeffOmog});
    }
    if (sl) {
        righe({kPiRck, kPiFcd, kPiTauRd, kPiFctd, kPiRiduzioneTensione});
        righe({kPiFyk, kPiFyd, kPiCoeffOmog});
        frmCls.set_geometry_twips(150, 480, kLarghezzaRiquadro, 3000);
        frmAcciaio.set_geometry_twips(150, 3600, kLarghezzaRiquadro, 2185);
    } else {
        righe({kPiRck, kPiSigmaCAmm, kPiTauC0, kPiTauC1, kPiTauTorsione, kPiRiduzioneTensione});
        righe({kPiSigmaFeAmm, kPiCoeffOmog});
        frmCls.set_geometry_twips(150, 480, kLarghezzaRiquadro, 3355);
        frmAcciaio.set_geometry_twips(150, 4000, kLarghezzaRiquadro, 1785);
    }
}

void Pilastri::OpzioneMetodo() {
    dati_.MetodoCalcolo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
    dati_.TensioneRidotta = TensioneRidotta(dati_);
    disponi_per_metodo();
}

void Pilastri::OpzioneTensioni() {
    const bool automatico = Metodo.ModoTensioni == 1;
    dati_.ModoTensioni = automatico ? 1 : 0;
    for (int i : kCaselleTensione) {
        TXT_Dati[i].SetLocked(automatico);
        TXT_Dati[i].SetBackColor(automatico ? kGrigioPilastri : platform::vbWindowBackground);
    }
    // Locked boxes show what Rck gives, never figures typed for another class; a project's own
    // figures are shown as saved.
    if (automatico && Modulo.FormCaricato) TensioniAutomatiche();
}

void Pilastri::AggiornaUniMis() {
    const bool si = Unita.SistemaUniMis == "SI";
    Unita.UMForza = si ? "[daN" : "[kg";
    for (int i : kCaselleTensione) LB_UniMis[i].SetCaption(si ? "[daN/cm²]" : "[kg/cm²]");
    for (int i : kCaselleForza) LB_UniMis[i].SetCaption(si ? "[daN]" : "[kg]");
}

void Pilastri::scrivi_casella(int i, const std::string& testo) {
    if (TXT_Dati[i].Text() != testo) TXT_Dati[i].SetText(testo);
}

void Pilastri::scrivi_valore(int i, double v) { scrivi_casella(i, TestoCasellaPilastri(i, v, rt::decimal_separator())); }

void Pilastri::intero_piani(bool digitando) {
    platform::TextBox& b = TXT_Dati[kPiNumPiani];
    if (const auto intero = TestoInteroPiani(b.Text(), rt::decimal_separator(), digitando)) {
        b.SetText(*intero);
        // The caret after the number, where the user goes on typing.
        b.SetSelStart(static_cast<int>(intero->size()));
    }
}

void Pilastri::TXT_Dati_Change(int i) {
    const std::string testo = TXT_Dati[i].Text();
    if (Modulo.FormCaricato && testo != dati_.TestoDati[i]) Modulo.DatiModificati = true;
    CambioCasella(dati_, i, testo);
    materiali_al_programma();
    if (i == kPiRck && Modulo.FormCaricato) {
        classe_di_rck();
        if (Metodo.ModoTensioni == 1) TensioniAutomatiche();
    }
    if (i == kPiNumPiani) intero_piani(TXT_Dati[i].focused());
    Anteprima(i);
}

void Pilastri::TXT_Dati_KeyPress(int i, int& k) {
    if (k == 13) {
        k = 0;
        const CasellaSuScheda dopo = ProssimaCasellaPilastri(SSTab1.Tab(), i, [this](int j) {
            return TXT_Dati[j].Visible() && TXT_Dati[j].Enabled();
        });
        if (dopo.casella == i) return;
        if (dopo.scheda != SSTab1.Tab()) SSTab1.SetTab(dopo.scheda);
        if (TXT_Dati[dopo.casella].usable()) TXT_Dati[dopo.casella].SetFocus();
        return;
    }
    const platform::TextBox& b = TXT_Dati[i];
    k = FiltraTastoPilastri(k, b.Text(), b.SelText(), rt::decimal_separator());
}

void Pilastri::TXT_Dati_GotFocus(int i) {
    TXT_Dati[i].SetSelStart(0);
    TXT_Dati[i].SetSelLength(static_cast<int>(TXT_Dati[i].Text().size()));
    Anteprima(i);
}

// A storey count left with its separator typed ("2,") shows its whole number once it is left.
void Pilastri::TXT_Dati_LostFocus(int i) {
    if (i == kPiNumPiani) intero_piani(false);
}

void Pilastri::OpFilo_Click() {
    dati_.FiloFisso = OpFiloCen.Value() ? kFiloCentrale : OpFiloDes.Value() ? kFiloDestra : kFiloSinistra;
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void Pilastri::OpCarichiVar_Click() {
    opzioni_dai_controlli();
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void Pilastri::chkFavor_Click() {
    opzioni_dai_controlli();
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void Pilastri::materiali_al_programma() { MaterialiDelModulo(dati_); }

BloccoMaterialiProgramma<DatiPilastri> Pilastri::blocco_materiali() {
    return BloccoMaterialiDelProgramma({kPiSigmaCAmm, kPiSigmaFeAmm, kPiRck, kPiFcd, kPiTauRd, kPiFctd, kPiFyk, kPiFyd},
                                       dati_,
                                       Combo1,
                                       Combo2,
                                       [this](int i, double v) { scrivi_valore(i, v); },
                                       [this] { materiali_al_programma(); });
}

void Pilastri::TensioniAutomatiche() {
    // Nothing while Rck is empty.
    if (dati_.TestoDati[kPiRck].empty()) return;
    // The four stresses are not in consecutive boxes: each into its own, then the block's
    // derived concrete boxes.
    const auto tensioni = TensioniAutomatichePilastri(dati_.Rck);
    for (std::size_t k = 0; k < tensioni.size(); ++k)
        if (tensioni[k]) scrivi_valore(kCaselleTensioniPilastri[k], *tensioni[k]);
    blocco_materiali().scrivi_tensioni({});
}

void Pilastri::AttivaCombo() {
    const int classe = VoceClassePilastri(dati_.Rck);
    blocco_materiali().AttivaCombo(VoceAcciaioPilastri(dati_.Fyk), classe);
    if (classe < 0) {
        // An Rck of no class: no class is named, nor warned about.
        dati_.ClasseCls.clear();
        Materiali.ClasseCls.clear();
        MostraAvvisoClasseSperimentale(false);
    }
}

// An Rck typed names its class, or none: the list shows it without writing any box.
void Pilastri::classe_di_rck() {
    const int classe = VoceClassePilastri(dati_.Rck);
    if (Combo2.ListIndex() == classe) return;
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    Combo2.SetListIndex(classe);
    Modulo.FormCaricato = caricato;
    if (classe < 0) {
        dati_.ClasseCls.clear();
        Materiali.ClasseCls.clear();
        MostraAvvisoClasseSperimentale(false);
    }
}

void Pilastri::Combo1_Click() { blocco_materiali().Combo1_Click(); }

void Pilastri::Combo2_Click() { blocco_materiali().Combo2_Click(); }

}  // namespace dunor
