// The wall window's boxes: their frames, labels and places, the frames of the method, the
// kinds' particulars, the typing rules, the corrections between boxes and the materials.
#include <algorithm>
#include <cmath>

#include "common/bars/tabelle_ferri.h"
#include "common/blocco_materiali.h"
#include "common/comandi.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_unita.h"
#include "modules/retaining_wall/analysis/muro_griglie.h"
#include "modules/retaining_wall/analysis/muro_input.h"
#include "modules/retaining_wall/window/muro.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

enum Riquadro : int {
    kRCls, kRFe, kRMuro, kRPosa, kRSperone, kRMensolaIn, kRMensolaEs, kRTerreno, kRNtc, kRAzioni,
    kRGriglia, kRMaglie, kRStrisce,
};

struct Casella {
    Riquadro riquadro;
    const char* voce;
    const char* pedice;  // the subscript of a symbol label
    const char* unita;
};

// Boxes 0 … 53: frame, label and unit label as the window's design has them.
constexpr Casella kCaselle[kNumCampiMuro] = {
    {kRCls, "Resistenza caratteristica cubica (Rck):", "", "[Kg/cm²]"},
    {kRCls, "Tensione ammissibile del cls:", "", "[Kg/cm²]"},
    {kRCls, "Tensione tangenziale da taglio minima:", "", "[Kg/cm²]"},
    {kRCls, "Tensione tangenziale da taglio massima:", "", "[Kg/cm²]"},
    {kRFe, "Tensione ammissibile del ferro:", "", "[Kg/cm²]"},
    {kRCls, "Resistenza di calcolo:", "", "[Kg/cm²]"},
    {kRCls, "Resistenza di calcolo tangenziale:", "", "[Kg/cm²]"},
    {kRMuro, "Altezza muro", "", "[cm]"},
    {kRMuro, "Spessore in testa", "", "[cm]"},
    {kRMuro, "Spessore al piede", "", "[cm]"},
    {kRMuro, "Pendenza paramento interno", "", "[%]"},
    {kRMuro, "Altezza fondazione a valle", "", "[cm]"},
    {kRMuro, "Larghezza sbalzo a monte", "", "[cm]"},
    {kRMuro, "Larghezza fondazione", "", "[cm]"},
    {kRPosa, "Profondità di posa", "", "[cm]"},
    {kRSperone, "Altezza", "", "[cm]"},
    {kRSperone, "Spessore all'incastro", "", "[cm]"},
    {kRPosa, "Peso specifico del muro", "", "[Kg/mc]"},
    {kRTerreno, "Numero strati di terreno:", "", ""},
    {kRTerreno, "Profondità  [cm]", "", ""},
    {kRTerreno, "Angolo attrito fondazione - terreno:", "", ""},
    {kRNtc, "K", "h,m", ""},
    {kRNtc, "K", "v,m", ""},
    {kRAzioni, "F", "h", "[daN]"},
    {kRAzioni, "F", "v", "[daN]"},
    {kRAzioni, "d", "h", "[cm]"},
    {kRAzioni, "d", "v", "[cm]"},
    {kRTerreno, "Numero lati profilo terreno:", "", ""},
    {kRTerreno, "Peso specifico terreno di riporto:", "", "[daN/m³]"},
    {kRMuro, "Altezza fondazione a monte", "", "[cm]"},
    {kRSperone, "Posizione", "", "[cm]"},
    {kRCls, "Resistenza di calcolo a trazione:", "", "[Kg/cm²]"},
    {kRFe, "Resistenza caratteristica di snervamento:", "", "[Kg/cm²]"},
    {kRFe, "Resistenza di calcolo:", "", "[Kg/cm²]"},
    {kRFe, "Coefficiente di omogeneizzazione:", "", ""},
    {kRFe, "Copriferro:", "", "[cm]"},
    {kRGriglia, "Ascissa ", "", "[cm]"},
    {kRGriglia, "Ordinata ", "", "[cm]"},
    {kRMaglie, "Maglia direzione X", "", "[cm]"},
    {kRMaglie, "Maglia direzione Y", "", "[cm]"},
    {kRStrisce, "Ampiezza delle strisce", "", "[cm]"},
    {kRNtc, "K", "h,s", ""},
    {kRNtc, "K", "v,s", ""},
    {kRAzioni, "M", "", "[daNm]"},
    {kRMuro, "Altezza fondazione al centro", "", "[cm]"},
    {kRSperone, "Spessore all'estremità", "", "[cm]"},
    {kRMensolaIn, "Posizione", "", "[cm]"},
    {kRMensolaIn, "Lunghezza", "", "[cm]"},
    {kRMensolaIn, "Spessore all'incastro", "", "[cm]"},
    {kRMensolaIn, "Spessore all'estremità", "", "[cm]"},
    {kRMensolaEs, "Posizione", "", "[cm]"},
    {kRMensolaEs, "Lunghezza", "", "[cm]"},
    {kRMensolaEs, "Spessore all'incastro", "", "[cm]"},
    {kRMensolaEs, "Spessore all'estremità", "", "[cm]"},
};

constexpr double kPassoRiga = 380;
constexpr double kAltCasella = 300;
constexpr double kAltEtichetta = 255;

}  // namespace

void Muro::crea_caselle() {
    platform::Container* riquadri[] = {&frm_cls,      &frm_fe,       &frmMuro,     &frmPosa,   &frmSperone,
                                       &frmMensolaIn, &frmMensolaEs, &SSTab1.page(2), &frmSismaNTC, &frmAzioni,
                                       &frmGriglia,   &frmMaglie,    &frmStrisce};
    for (int i = 0; i < kNumCampiMuro; ++i) {
        const Casella& c = kCaselle[i];
        platform::Container& r = *riquadri[c.riquadro];
        LB_Voce.add(i, r).SetCaption(c.voce);
        LB_Pedice.add(i, r).SetCaption(c.pedice);
        LB_Pedice[i].SetFontSize(6.5f);
        LB_Pedice[i].SetVisible(*c.pedice != 0);
        TXT_Dati.add(i, r).SetAlignment(platform::vbRightJustify);
        LB_UniMis.add(i, r).SetCaption(c.unita);
    }
    // Half the horizontal ones, never typed.
    TXT_Dati[kMuroKvMuro].SetLocked(true);
    TXT_Dati[kMuroKvSito].SetLocked(true);
    TXT_Dati[kMuroForzaOrizzontaleTesta].SetToolTipText("Forza concentrata orizzontale");
    TXT_Dati[kMuroForzaVerticaleTesta].SetToolTipText("Forza concentrata verticale");
    TXT_Dati[kMuroMomentoTesta].SetToolTipText("Momento concentrato");
    for (int i : {25, 26, 36, 37, 38, 39, 40}) TXT_Dati[i].SetToolTipText("Distanza dallo spigolo in alto a sinistra");

    // A box in its frame: label from x, box at xb, unit after it.
    const auto metti = [this](int i, double x, double y, double larghezza_voce, double xb, double lb = 1000) {
        LB_Voce[i].set_geometry_twips(x, y + 60, larghezza_voce, kAltEtichetta);
        LB_Pedice[i].set_geometry_twips(x + 150, y + 150, 400, 200);
        TXT_Dati[i].set_geometry_twips(xb, y, lb, kAltCasella);
        LB_UniMis[i].set_geometry_twips(xb + lb + 60, y + 60, 950, kAltEtichetta);
    };

    // Materiali: the frames and their lists; the boxes are laid out by the method.
    frm_cls.SetCaption("Calcestruzzo");
    frm_fe.SetCaption("Acciaio");
    LB_Cls.SetCaption("Classe del calcestruzzo:");
    LB_Acciaio.SetCaption("Tipo di acciaio:");
    LB_CondAmb.SetCaption("Condizioni ambientali e Classi di esposizione:");
    for (platform::ComboBox* c : {&Combo1, &Combo2, &cmbCondAmbientali}) c->SetStyle(platform::vbComboDropdownList);
    for (const char* v : kVociCondAmbientali) cmbCondAmbientali.AddItem(v);

    // Geometria.
    frmMuro.SetCaption("Muro");
    frmMuro.set_geometry_twips(150, 450, 4850, 3850);
    const int muro[] = {7, 8, 9, 10, 11, 44, 29, 12, 13};
    for (int k = 0; k < 9; ++k) metti(muro[k], 150, 320 + kPassoRiga * k, 2650, 2850);
    frmPosa.set_geometry_twips(150, 4400, 4850, 1150);
    metti(kMuroProfonditaPosa, 150, 300, 2650, 2850);
    metti(kMuroPesoSpecificoMuro, 150, 300 + kPassoRiga, 2650, 2850);
    frmSperone.set_geometry_twips(5150, 450, 4950, 1950);
    chkSperone.SetCaption("Sperone in fondazione");
    chkSperone.set_geometry_twips(150, 260, 3500, 255);
    const int sperone[] = {15, 16, 45, 30};
    for (int k = 0; k < 4; ++k) metti(sperone[k], 150, 600 + 330 * k, 2600, 2800);
    frmMensolaIn.set_geometry_twips(5150, 2500, 4950, 1950);
    chkMensolaAereaIn.SetCaption("Mensola aerea intradosso");
    chkMensolaAereaIn.set_geometry_twips(150, 260, 3500, 255);
    for (int k = 0; k < 4; ++k) metti(46 + k, 150, 600 + 330 * k, 2600, 2800);
    frmMensolaEs.set_geometry_twips(5150, 4550, 4950, 1950);
    chkMensolaAereaEs.SetCaption("Mensola aerea estradosso");
    chkMensolaAereaEs.set_geometry_twips(150, 260, 3500, 255);
    for (int k = 0; k < 4; ++k) metti(50 + k, 150, 600 + 330 * k, 2600, 2800);

    // Terreno.
    metti(kMuroNumStrati, 210, 420, 2350, 2600, 600);
    metti(kMuroNumLatiProfilo, 210, 2360, 2350, 2600, 600);
    CheckFalda.SetCaption("Presenza della falda:");
    CheckFalda.set_geometry_twips(3750, 2420, 2050, 255);
    metti(kMuroProfonditaFalda, 5850, 2360, 1300, 7250, 900);
    metti(kMuroPesoSpecificoRiporto, 3750, 2760, 3450, 7250, 900);
    opt_AttritoMuro.add(0, SSTab1.page(2)).SetCaption("Fondazione gettata in opera");
    opt_AttritoMuro[0].set_geometry_twips(3750, 3160, 3400, 255);
    opt_AttritoMuro.add(1, SSTab1.page(2)).SetCaption("Fondazione prefabbricata");
    opt_AttritoMuro[1].set_geometry_twips(3750, 3440, 3400, 255);
    metti(kMuroAttritoFondazione, 3750, 3760, 3450, 7250, 900);
    chkSpintaPassiva.SetCaption("Considera spinta passiva nello scorrimento");
    chkSpintaPassiva.set_geometry_twips(210, 4440, 3900, 255);
    cmbSpintaPassiva.SetStyle(platform::vbComboDropdownList);
    cmbSpintaPassiva.set_geometry_twips(4150, 4380, 750, 315);
    LB_PercPassiva.SetCaption("[%]");
    LB_PercPassiva.set_geometry_twips(4950, 4440, 400, kAltEtichetta);
    LB_Norma.SetCaption("Normativa:");
    LB_Norma.set_geometry_twips(5750, 4440, 1100, kAltEtichetta);
    cmbNorma.SetStyle(platform::vbComboDropdownList);
    cmbNorma.set_geometry_twips(6900, 4380, 1500, 315);

    frmSismaNTC.SetCaption("Parametri sismici");
    frmSismaNTC.set_geometry_twips(210, 4800, 3350, 1850);
    LB_CoeffMuro.SetCaption("Coeff. muro:");
    LB_CoeffMuro.set_geometry_twips(150, 300, 1450, kAltEtichetta);
    LB_CoeffSito.SetCaption("Coeff. sito:");
    LB_CoeffSito.set_geometry_twips(1750, 300, 1450, kAltEtichetta);
    metti(kMuroKhMuro, 150, 620, 450, 650, 900);
    metti(kMuroKvMuro, 150, 1000, 450, 650, 900);
    metti(kMuroKhSito, 1750, 620, 450, 2250, 900);
    metti(kMuroKvSito, 1750, 1000, 450, 2250, 900);
    cmdDatiSism.SetCaption("...");
    cmdDatiSism.set_geometry_twips(150, 1400, 500, 330);
    frmSismaDM.SetCaption("Parametri sismici");
    frmSismaDM.set_geometry_twips(210, 4800, 3350, 1850);
    LB_GradoSism.SetCaption("Grado di sismicità:");
    LB_GradoSism.set_geometry_twips(150, 420, 1700, kAltEtichetta);
    cmbGradoSism.SetStyle(platform::vbComboDropdownList);
    cmbGradoSism.set_geometry_twips(1900, 360, 1250, 315);
    LB_S.set_geometry_twips(150, 860, 1700, kAltEtichetta);

    frmAzioni.SetCaption("Azioni in testa al muro");
    frmAzioni.set_geometry_twips(3700, 4800, 4050, 1850);
    metti(kMuroForzaOrizzontaleTesta, 150, 380, 400, 550, 900);
    metti(kMuroForzaVerticaleTesta, 150, 760, 400, 550, 900);
    metti(kMuroMomentoTesta, 150, 1140, 400, 550, 900);
    metti(kMuroDistanzaFo, 2200, 380, 400, 2550, 800);
    metti(kMuroDistanzaFv, 2200, 760, 400, 2550, 800);
    for (int i : {23, 24, 43}) LB_UniMis[i].SetWidth(650);
    for (int i : {25, 26}) LB_UniMis[i].SetWidth(550);

    frmNonUtilizzati.SetCaption("Non utilizzati");
    frmNonUtilizzati.set_geometry_twips(7900, 4800, 2250, 1850);
    cmdAttrito.SetCaption("...");
    cmdAttrito.set_geometry_twips(150, 330, 500, 330);
    LB_Drenate.SetCaption("Condizioni drenate:");
    LB_Drenate.set_geometry_twips(150, 820, 1950, kAltEtichetta);
    cmbCondizDrenate.SetStyle(platform::vbComboDropdownList);
    cmbCondizDrenate.set_geometry_twips(150, 1120, 900, 315);

    // The global-stability inputs, beside the tabs, until "Mostra Pendio" shows them.
    frmGriglia.SetCaption("Posizione griglia (nodo inf. dx)");
    frmGriglia.set_geometry_twips(11600, 1814, 3300, 1900);
    metti(kMuroGrigliaX, 150, 320, 1300, 1500, 900);
    metti(kMuroGrigliaY, 150, 700, 1300, 1500, 900);
    cmbNodiH1.set_geometry_twips(150, 1150, 900, 315);
    cmbNodiV1.set_geometry_twips(1500, 1150, 900, 315);
    frmMaglie.SetCaption("Ampiezza delle maglie");
    frmMaglie.set_geometry_twips(11600, 3800, 3300, 1900);
    metti(kMuroMagliaX, 150, 320, 1300, 1500, 900);
    metti(kMuroMagliaY, 150, 700, 1300, 1500, 900);
    cmbNodiH2.set_geometry_twips(150, 1150, 900, 315);
    cmbNodiV2.set_geometry_twips(1500, 1150, 900, 315);
    frmStrisce.set_geometry_twips(11600, 5800, 3300, 900);
    metti(kMuroAmpiezzaStrisce, 150, 320, 1850, 2050, 800);
    for (platform::ComboBox* c : {&cmbNodiH1, &cmbNodiV1, &cmbNodiH2, &cmbNodiV2, &cmbGradoSism, &cmbCondizDrenate})
        c->SetStyle(platform::vbComboDropdownList);
    for (platform::Frame* f : {&frmGriglia, &frmMaglie, &frmStrisce}) f->SetVisible(false);
}

// The material frames of the method: their tops and heights, the list and the boxes in order
// at steps of 420 twips below it.
void Muro::disponi_materiali() {
    const bool sl = Metodo.MetodoCalcolo == 1;
    const bool gravita = EMuroGravita(dati_);
    // Below the tab strip.
    constexpr double kStriscia = 360;
    constexpr double kLarghezza = 7000;
    for (int i : {1, 2, 3, 4}) {
        TXT_Dati[i].SetVisible(!sl);
        LB_Voce[i].SetVisible(!sl);
        LB_UniMis[i].SetVisible(!sl);
    }
    for (int i : {5, 6, 31, 32, 33}) {
        TXT_Dati[i].SetVisible(sl);
        LB_Voce[i].SetVisible(sl);
        LB_UniMis[i].SetVisible(sl);
    }
    const auto colonna = [this](double lista, std::initializer_list<int> caselle) {
        double y = lista + 420;
        for (int i : caselle) {
            TXT_Dati[i].set_geometry_twips(4700, y, 1100, kAltCasella);
            LB_Voce[i].set_geometry_twips(150, y + 60, 4450, kAltEtichetta);
            LB_UniMis[i].set_geometry_twips(5900, y + 60, 1000, kAltEtichetta);
            y += 420;
        }
    };
    // The boxes of the other method keep a place of their own too, hidden.
    colonna(360, {0, 1, 2, 3});
    colonna(360, {4, 34, 35});
    colonna(270, {0, 5, 6, 31});
    colonna(270, {32, 33, 34, 35});
    if (sl) {
        const double lista_cls = gravita ? 360 : 270;
        frm_cls.set_geometry_twips(150, kStriscia + (gravita ? 120 : 60), kLarghezza, gravita ? 2600 : 2430);
        Combo2.set_geometry_twips(4700, lista_cls, 1500, 315);
        LB_Cls.set_geometry_twips(150, lista_cls + 60, 4450, kAltEtichetta);
        colonna(lista_cls, {0, 5, 6, 31});
        frm_fe.set_geometry_twips(150, kStriscia + 2550, kLarghezza, 2940);
        Combo1.set_geometry_twips(4700, 270, 1500, 315);
        LB_Acciaio.set_geometry_twips(150, 330, 4450, kAltEtichetta);
        colonna(270, {32, 33, 34, 35});
        LB_CondAmb.set_geometry_twips(150, 2310, 6700, kAltEtichetta);
        cmbCondAmbientali.set_geometry_twips(150, 2520, 6700, 315);
    } else {
        frm_cls.set_geometry_twips(150, kStriscia + 240, kLarghezza, 2600);
        Combo2.set_geometry_twips(4700, 360, 1500, 315);
        LB_Cls.set_geometry_twips(150, 420, 4450, kAltEtichetta);
        colonna(360, {0, 1, 2, 3});
        frm_fe.set_geometry_twips(150, kStriscia + 3000, kLarghezza, 2300);
        Combo1.set_geometry_twips(4700, 360, 1500, 315);
        LB_Acciaio.set_geometry_twips(150, 420, 4450, kAltEtichetta);
        colonna(360, {4, 34, 35});
        // Beyond the frame's visible area at this height: not shown.
        LB_CondAmb.set_geometry_twips(150, 2310, 6700, kAltEtichetta);
        cmbCondAmbientali.set_geometry_twips(150, 2520, 6700, 315);
    }
    LB_CondAmb.SetVisible(sl);
    cmbCondAmbientali.SetVisible(sl);
    frm_fe.SetVisible(!gravita);
}

void Muro::abilita(platform::Control& c, bool si) {
    c.SetEnabled(si);
    c.SetBackColor(si ? platform::vbWindowBackground : kGrigioDisattivo);
}

void Muro::abilita(int i, bool si) { abilita(TXT_Dati[i], si); }

// What the kind switches off, whatever the project holds.
void Muro::per_tipo() {
    const bool gravita = EMuroGravita(dati_);
    frm_fe.SetVisible(!gravita);
    chkSperone.SetEnabled(!gravita);
    chkMensolaAereaIn.SetEnabled(!gravita);
    chkMensolaAereaEs.SetEnabled(!gravita);
    if (gravita) {
        dati_.Sperone = dati_.MensolaAereaIn = dati_.MensolaAereaEs = 0;
        chkSperone.SetValue(platform::vbUnchecked);
        chkMensolaAereaIn.SetValue(platform::vbUnchecked);
        chkMensolaAereaEs.SetValue(platform::vbUnchecked);
        for (int i : {15, 16, 30, 45}) abilita(i, false);
    }
    const bool sito = !EMuroCantina(dati_);
    abilita(kMuroKhSito, sito);
    abilita(kMuroKvSito, sito);
}

void Muro::OpzioneMetodo() {
    const int voce = Metodo.MetodoCalcolo == 1 ? 1 : 0;
    dati_.MetodoCalcolo = voce;
    if (cmbNorma.ListIndex() != voce) cmbNorma.SetListIndex(voce);
    disponi_materiali();
}

void Muro::OpzioneTensioni() {
    const bool automatico = Metodo.ModoTensioni == 1;
    dati_.ModoTensioni = automatico ? 1 : 0;
    for (int i : {1, 2, 3, 4, 5, 6, 31, 32, 33}) {
        TXT_Dati[i].SetLocked(automatico);
        TXT_Dati[i].SetBackColor(automatico ? kGrigioDisattivo : platform::vbWindowBackground);
    }
}

void Muro::AggiornaUniMis() {
    const bool si = Unita.SistemaUniMis == "SI";
    Unita.UMForza = si ? "[daN" : "[kg";
    Unita.UMForzaMuro = si ? "[kN" : "[kg";
    const char* tensione = si ? "[daN/cm²]" : "[Kg/cm²]";
    for (int i : {0, 1, 2, 3, 4, 5, 6, 31, 32, 33}) LB_UniMis[i].SetCaption(tensione);
    LB_UniMis[kMuroMomentoTesta].SetCaption(si ? "[daNm]" : "[kgm]");
    LB_UniMis[kMuroForzaOrizzontaleTesta].SetCaption(si ? "[daN]" : "[kg]");
    LB_UniMis[kMuroForzaVerticaleTesta].SetCaption(si ? "[daN]" : "[kg]");
    LB_UniMis[kMuroPesoSpecificoRiporto].SetCaption(si ? "[daN/m³]" : "[kg/m³]");
    ImpostaGriglie();
}

void Muro::AttivaCombo() {
    // Filled once; a stored value outside its list selects nothing.
    if (Combo1.ListCount() == 0) {
        for (const VoceAcciaio& a : kTabellaAcciai) Combo1.AddItem(a.testo);
        for (const VoceClasse& c : kTabellaClassi) Combo2.AddItem(c.testo);
        for (const char* v : kVociNormativa) cmbNorma.AddItem(v);
        for (const char* v : kVociGradoSism) cmbGradoSism.AddItem(v);
        for (int k = 1; k <= 10; ++k) cmbSpintaPassiva.AddItem(std::to_string(5 * k));
        for (int k = 1; k <= 15; ++k) {
            cmbNodiH1.AddItem(std::to_string(k));
            cmbNodiV1.AddItem(std::to_string(k));
        }
        for (int k = 2; k <= 9; ++k) {
            cmbNodiH2.AddItem(std::to_string(k));
            cmbNodiV2.AddItem(std::to_string(k));
        }
        for (const char* v : kVociCondizDrenate) cmbCondizDrenate.AddItem(v);
    }
    const auto scegli = [](platform::ComboBox& c, int voce) {
        c.SetListIndex(voce >= 0 && voce < c.ListCount() ? voce : -1);
    };
    scegli(Combo1, VoceAcciaioDaFyk(dati_.Fyk));
    scegli(Combo2, VoceClasseDaRck(dati_.Rck));
    scegli(cmbNorma, dati_.Normativa);
    scegli(cmbGradoSism, dati_.IndiceGradoSism);
    scegli(cmbSpintaPassiva, dati_.IndiceSpintaPassiva);
    scegli(cmbNodiH1, dati_.NodiH1 - 1);
    scegli(cmbNodiV1, dati_.NodiV1 - 1);
    scegli(cmbNodiH2, dati_.NodiH2 - 2);
    scegli(cmbNodiV2, dati_.NodiV2 - 2);
    scegli(cmbCondizDrenate, dati_.CondizDrenate);
    scegli(cmbCondAmbientali, dati_.IndiceCondAmbientali);
}

void Muro::TXT_Dati_KeyPress(int i, int& k) {
    NumStratiPrec = dati_.NumStrati;
    NumLatiProfiloPrec = dati_.NumLatiProfilo;
    if (k == 13) {
        k = 0;
        const int dopo = ProssimaCasellaMuro(SSTab1.Tab(), Metodo.MetodoCalcolo == 1, i,
                                             [this](int j) { return TXT_Dati[j].usable(); });
        if (dopo != i) TXT_Dati[dopo].SetFocus();
        return;
    }
    const platform::TextBox& b = TXT_Dati[i];
    k = FiltraTastoMuro(i, k, b.Text(), b.SelText(), rt::decimal_separator());
}

void Muro::TXT_Dati_LostFocus(int i) {
    if (!Modulo.FormCaricato) return;
    for (const CorrezioneMuro& c : CorrezioniMuro(dati_, i, dati_.TestoDati))
        if (c.casella == i) scrivi_casella(i, c.testo);
}

void Muro::TXT_Dati_GotFocus(int i) {
    TXT_Dati[i].SetSelStart(0);
    TXT_Dati[i].SetSelLength(static_cast<int>(TXT_Dati[i].Text().size()));
    if (dati_.AltezzaMuro > 0) Anteprima(i);
}

void Muro::TXT_Dati_Change(int i) {
    const std::string testo = TXT_Dati[i].Text();
    const bool numerico = rt::try_number(testo).has_value();
    if (i >= kMuroGrigliaX && i <= kMuroAmpiezzaStrisce)
        DatiModificati = false;
    else if (numerico && ValoreCasellaMuro(testo) != ValoreCampoMuro(dati_, i))
        DatiModificati = true;
    if (Modulo.FormCaricato && testo != dati_.TestoDati[i]) Modulo.DatiModificati = true;
    dati_.TestoDati[i] = testo;
    const double v = ValoreCasellaMuro(testo);
    if (CampoInteroMuro(i)) {
        // A count is the whole part of the box; the arrays follow it at once once loaded. A box
        // emptied (or at 0) while it is being typed keeps the rows until a count is typed or
        // the box is left.
        const int n = static_cast<int>(std::clamp(std::trunc(v), 0.0, 1e6));
        if (!Modulo.FormCaricato) {
            ImpostaCampoMuro(dati_, i, n);
            return;
        }
        if (n == 0 && TXT_Dati[i].focused()) return;
        ImpostaCampoMuro(dati_, i, std::max(n, 1));
    } else {
        ImpostaCampoMuro(dati_, i, v);
    }
    if (!Modulo.FormCaricato) return;

    if (i == kMuroRck && Metodo.ModoTensioni == 1) CalcolaTensioniAmm();
    for (const CorrezioneMuro& c : CorrezioniMuro(dati_, i, dati_.TestoDati)) {
        if (c.casella == i) {
            // A box corrects itself once it is left: corrected at every key, a value could only
            // be typed digit by digit from the right.
            if (TXT_Dati[i].focused()) continue;
            TXT_Dati[i].SetText(c.testo);
            return;  // its own change goes on with the corrected text
        }
        TXT_Dati[c.casella].SetText(c.testo);
    }
    if (i == kMuroNumStrati || i == kMuroNumLatiProfilo) ridimensiona(i);
    // The vertical coefficients are half the horizontal ones (a project read back halves them).
    if (i == kMuroKhMuro) scrivi_casella(kMuroKvMuro, rt::number_text(dati_.KhMuro / 2));
    if (i == kMuroKhSito) scrivi_casella(kMuroKvSito, rt::number_text(dati_.KhSito / 2));
    dati_.PendenzaInterna = dati_.PendenzaParamento / 100;
    if (dati_.AltezzaMuro > 0)
        dati_.PendenzaEsterna =
            (dati_.SpessorePiede - dati_.SpessoreTesta - dati_.PendenzaInterna * dati_.AltezzaMuro) / dati_.AltezzaMuro;
    if (i == kMuroAltezzaMuro || i == kMuroAltezzaFondValle) AggiornaStratoFondazione(dati_);
    materiali_al_programma();
    Anteprima(i);
    if (DatiModificati) Disabilita_Tasti();
}

// Writes a box the window fills itself (its change records it in the record).
void Muro::scrivi_casella(int i, const std::string& testo) {
    if (TXT_Dati[i].Text() != testo) TXT_Dati[i].SetText(testo);
}

void Muro::materiali_al_programma() { MaterialiDelModulo(dati_); }

void Muro::CalcolaTensioniAmm() {
    const std::array<double, 3> t = dunor::CalcolaTensioniAmm(dati_.Rck);
    for (int k = 0; k < 3; ++k)
        if (t[k] > 0) scrivi_casella(kMuroSigmaCAmm + k, rt::number_text(t[k]));
    materiali_al_programma();
    CalcolaMateriali();
    scrivi_casella(kMuroFcd, rt::format_number(Materiali.Fcd, "0.00"));
    scrivi_casella(kMuroTauRd, rt::format_number(Materiali.TauRd, "0.00"));
    scrivi_casella(kMuroFctd, rt::format_number(Materiali.Fctd, "0.00"));
}

void Muro::mostra_valori_derivati(const MaterialiCalcolo& m) {
    const struct {
        int casella;
        double valore;
    } derivati[] = {{kMuroFcd, m.Fcd}, {kMuroTauRd, m.TauRd}, {kMuroFctd, m.Fctd}, {kMuroFyd, m.Fyd}};
    for (const auto& x : derivati) scrivi_casella(x.casella, rt::format_number(x.valore, "0.00"));
}

void Muro::scrivi_acciaio_derivato() {
    const double Fyk = Materiali.Fyk, Fyd = Materiali.Fyd;
    scrivi_casella(kMuroFyk, rt::format_number(Fyk, "0"));
    scrivi_casella(kMuroFyd, rt::format_number(Fyd, "0.00"));
}

void Muro::Combo1_Click() {
    const int v = Combo1.ListIndex();
    if (v < 0 || v >= static_cast<int>(kTabellaAcciai.size())) return;
    const VoceAcciaio& a = kTabellaAcciai[v];
    Materiali.TipoAcciaio = a.tipo;
    dati_.TipoAcciaio = a.tipo;
    scrivi_casella(kMuroSigmaFeAmm, rt::number_text(a.sigma_fe));
    dati_.Fyk = a.Fyk;
    materiali_al_programma();
    CalcolaMateriali();
    scrivi_acciaio_derivato();
    CaricaDiametri(NumDiametriMuro(v));
}

void Muro::Combo2_Click() {
    const int v = Combo2.ListIndex();
    if (v >= 0 && v < static_cast<int>(kTabellaClassi.size())) {
        Materiali.ClasseCls = kTabellaClassi[v].testo;
        dati_.ClasseCls = kTabellaClassi[v].testo;
        scrivi_casella(kMuroRck, rt::number_text(kTabellaClassi[v].Rck));
    }
    MostraAvvisoClasseSperimentale(v >= kPrimaClasseDaSperimentare);
    materiali_al_programma();
    CalcolaMateriali();
    scrivi_acciaio_derivato();
}

}  // namespace dunor
