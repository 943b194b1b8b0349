// The slab-opening window's boxes: their frames, labels and places, the switches and what they
// enable, the lists and the material values that follow a change.
#include <algorithm>

#include "common/bars/tabelle_ferri.h"
#include "common/blocco_materiali.h"
#include "common/caselle_finestra.h"
#include "common/comandi.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/servizi_principale.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_unita.h"
#include "common/stato_opzioni.h"
#include "common/util/numeri_input.h"
#include "modules/slab_opening/analysis/foro_carichi.h"
#include "modules/slab_opening/analysis/foro_input.h"
#include "modules/slab_opening/analysis/foro_profili.h"
#include "modules/slab_opening/analysis/foro_validazione.h"
#include "modules/slab_opening/window/foro.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

// The unit kinds of the boxes: stress and load follow the unit system.
enum TipoUnita : int { kNessuna, kTensione, kCarico, kCm, kPercento };

struct Casella {
    int riquadro;  // index into the frames of crea_caselle, -1 outside the tabs
    const char* voce;
    TipoUnita unita;
};

enum Riquadro : int { kRCls, kRFe, kRDimensioni, kRPosizione, kRRigidezza, kRLarghezze, kRMateriale, kRTravi,
                      kRGeometria, kRCarichi };

constexpr Casella kCaselle[kNumCampiForo] = {
    {kRCls, "Resistenza caratteristica cubica (Rck):", kTensione},
    {kRCls, "Tensione ammissibile del cls:", kTensione},
    {kRFe, "Tensione ammissibile del ferro:", kTensione},
    {kRCls, "Tensione tangenziale da taglio minima:", kTensione},
    {kRCls, "Tensione tangenziale da taglio massima:", kTensione},
    {kRCls, "Tensione tangenziale da taglio e torsione:", kTensione},
    {kRFe, "Coefficiente di omogeneizzazione:", kNessuna},
    {kRGeometria, "Copriferro:", kCm},
    {kRDimensioni, "Luce in direzione orditura (X):", kCm},
    {kRDimensioni, "Luce in direzione ortogonale (Y):", kCm},
    {kRPosizione, "Distanza dal filo interno trave sinistra:", kCm},
    {kRPosizione, "Distanza dal filo interno trave inferiore:", kCm},
    {kRGeometria, "Luce netta in direzione X:", kCm},
    {kRGeometria, "Luce netta in direzione Y:", kCm},
    {kRGeometria, "Altezza solaio:", kCm},
    {kRGeometria, "Spessore soletta:", kCm},
    {kRGeometria, "Spessore Nervatura:", kCm},
    {kRGeometria, "Interasse travetti:", kCm},
    {kRGeometria, "Fascia piena:", kCm},
    {kRTravi, "Trave lato sinistro:", kCm},
    {kRTravi, "", kCm},
    {kRTravi, "Trave lato destro:", kCm},
    {kRTravi, "", kCm},
    {kRTravi, "Trave lato superiore:", kCm},
    {kRTravi, "", kCm},
    {kRTravi, "Trave lato inferiore:", kCm},
    {kRTravi, "", kCm},
    {kRCarichi, "Carico permanente strutturale:", kCarico},
    {kRCarichi, "Carico accidentale:", kCarico},
    {kRCls, "Resistenza di calcolo:", kTensione},
    {kRCls, "Resistenza di calcolo tangenziale:", kTensione},
    {kRCls, "Resistenza di calcolo a trazione:", kTensione},
    {kRFe, "Resistenza caratteristica di snervamento:", kTensione},
    {kRFe, "Resistenza di calcolo:", kTensione},
    {kRGeometria, "Distanza prima fascia laterizi:", kCm},
    {kRCarichi, "Carico permanente non strutturale:", kCarico},
    {kRLarghezze, "Trave Sup.:", kCm},
    {kRLarghezze, "Trave Inf.:", kCm},
    {kRLarghezze, "Trave Sin.:", kCm},
    {kRLarghezze, "Trave Des.:", kCm},
    {kRRigidezza, "", kPercento},  // the check box chkScarto stands as its label
    {kRDimensioni, "Dist.X vertice:", kCm},
    {kRDimensioni, "Dist.Y vertice:", kCm},
    {kRMateriale, "Copri-profilati // X", kCm},
    {kRMateriale, "Copri-profilati // Y", kCm},
    {kRLarghezze, "Trave Sin.:", kCm},  // the depths of the left and right ring beams, under their widths
    {kRLarghezze, "Trave Des.:", kCm},
};

constexpr double kPasso = 380;

}  // namespace

void Foro::crea_caselle() {
    platform::Container* riquadri[] = {&frm_Cls, &frm_Fe, &Frame3, &Frame6, &Frame4, &Frame5, &Frame9, &Frame2,
                                       &Frame1, &Frame7};
    const CaselleFinestra caselle(LB_Voce, TXT_Dati, LB_UniMis);
    for (int i = 0; i < kNumCampiForo; ++i) {
        const Casella& c = kCaselle[i];
        platform::Container& r = c.riquadro < 0 ? static_cast<platform::Container&>(*this) : *riquadri[c.riquadro];
        caselle.aggiungi(i, r, c.voce, c.unita == kCm ? "[cm]" : c.unita == kPercento ? "%" : "");
    }
    // This window's rows: boxes 900 wide unless said, unit labels 1000.
    const auto metti = [&caselle](int i, double x, double y, double lv, double xb, double lb = 900) {
        caselle.metti(i, x, y, lv, xb, lb, 1000);
    };

    // Dati Elastici: each frame its list, then its boxes in a column.
    PreparaRiquadriMateriali(frm_Cls, frm_Fe, &LB_Cls, &LB_Acciaio, Combo1, Combo2);
    frm_Cls.set_geometry_twips(150, 480, 7100, 3900);
    frm_Fe.set_geometry_twips(150, 4500, 7100, 2300);
    LB_Cls.set_geometry_twips(150, 420, 4450, kAltEtichetta);
    LB_Acciaio.set_geometry_twips(150, 420, 4450, kAltEtichetta);
    for (platform::ComboBox* c : {&Combo1, &Combo2}) c->set_geometry_twips(4700, 360, 1500, 315);
    {
        int k = 0;
        for (int i : {0, 1, 3, 4, 5, 29, 30, 31}) metti(i, 150, 780 + kPasso * k++, 4450, 4700, 1100);
        k = 0;
        for (int i : {2, 6, 32, 33}) metti(i, 150, 780 + kPasso * k++, 4450, 4700, 1100);
    }

    // Foro.
    Frame3.SetCaption("Dimensioni");
    Frame3.set_geometry_twips(150, 450, 5600, 1800);
    for (int k = 0; k < 2; ++k) metti(8 + k, 150, 300 + kPasso * k, 3200, 3500);
    for (int k = 0; k < 2; ++k) metti(41 + k, 150, 300 + kPasso * (2 + k), 3200, 3500);
    Frame6.SetCaption("Posizione");
    Frame6.set_geometry_twips(150, 2350, 5600, 1050);
    for (int k = 0; k < 2; ++k) metti(10 + k, 150, 300 + kPasso * k, 3200, 3500);
    Frame4.SetCaption("Rigidezza cerchiatura del foro");
    Frame4.set_geometry_twips(150, 3500, 5600, 3300);
    opt_CalcApprox.SetCaption("Calcolo approssimato (solaio equivalente)");
    opt_CalcEffettivo.SetCaption("Calcolo effettivo (solaio più travetti)");
    chkRigFle.SetCaption("Rigidezza Flessionale");
    chkRigTag.SetCaption("Rigidezza Tagliante");
    chkRigAss.SetCaption("Rigidezza Assiale");
    chkMostraRigid.SetCaption("Mostra andamento della rigidezza");
    {
        int k = 0;
        for (platform::Control* c : std::initializer_list<platform::Control*>{
                 &opt_CalcApprox, &opt_CalcEffettivo, &chkRigFle, &chkRigTag, &chkRigAss, &chkMostraRigid})
            c->set_geometry_twips(150, 300 + 340 * k++, 5000, kAltEtichetta);
    }
    chkScarto.SetCaption("Margine di variazione");
    chkScarto.set_geometry_twips(150, 2400, 3200, kAltEtichetta);
    TXT_Dati[kForoMargineVariazione].set_geometry_twips(3500, 2340, 900, kAltCasella);
    LB_UniMis[kForoMargineVariazione].set_geometry_twips(4460, 2400, 400, kAltEtichetta);
    LB_Voce[kForoMargineVariazione].SetVisible(false);
    LB_Decimali.SetCaption("Approssimazione decimali:");
    LB_Decimali.set_geometry_twips(150, 2860, 3200, kAltEtichetta);
    cmbApproxDecim.SetStyle(platform::vbComboDropdownList);
    cmbApproxDecim.set_geometry_twips(3500, 2800, 900, 315);

    Frame5.set_geometry_twips(5900, 450, 5750, 1800);
    chkPersonalizza.SetCaption("Larghezza fissa travi cerchiatura");
    chkPersonalizza.set_geometry_twips(150, 250, 5000, kAltEtichetta);
    for (int k = 0; k < 4; ++k) {
        metti(36 + k, 150 + 2800 * (k % 2), 600 + kPasso * (k / 2), 1100, 1350 + 2800 * (k % 2), 700);
        LB_Voce[36 + k].SetCaption(std::string(kCaselle[36 + k].voce) + " B");
    }
    for (int k = 0; k < 2; ++k) {
        metti(45 + k, 150 + 2800 * k, 600 + kPasso * 2, 1100, 1350 + 2800 * k, 700);
        LB_Voce[45 + k].SetCaption(std::string(kCaselle[45 + k].voce) + " H");
    }
    Frame8.SetCaption("Tipologia");
    Frame8.set_geometry_twips(5900, 2350, 5750, 1700);
    for (int t = 0; t < 5; ++t) {
        auto& o = opt_TipoForo.add(t, Frame8);
        o.set_geometry_twips(150 + 1100 * t, 1300, 300, kAltEtichetta);
        auto& p = PicTipoForo.add(t, Frame8);
        p.set_geometry_twips(100 + 1100 * t, 300, 950, 950);
    }
    Frame9.SetCaption("Materiale cerchiatura");
    Frame9.set_geometry_twips(5900, 4150, 5750, 2650);
    OpzMateriale1.SetCaption("c.a. in opera");
    OpzMateriale1.set_geometry_twips(150, 300, 2500, kAltEtichetta);
    OpzMateriale2.SetCaption("Acciaio classe");
    OpzMateriale2.set_geometry_twips(150, 680, 1800, kAltEtichetta);
    cmbClasseFe.SetStyle(platform::vbComboDropdownList);
    cmbClasseFe.set_geometry_twips(2000, 620, 1100, 315);
    chkProfilo.SetCaption("Profilo");
    chkProfilo.SetToolTipText("Imposta profili tutti uguali");
    chkProfilo.set_geometry_twips(150, 1080, 1200, kAltEtichetta);
    cmbProfilo.SetStyle(platform::vbComboDropdownList);
    cmbProfilo.set_geometry_twips(2000, 1020, 1800, 315);
    for (int k = 0; k < 2; ++k) metti(43 + k, 150, 1500 + kPasso * k, 2500, 2800, 800);

    // Solaio.
    Frame2.SetCaption("Travi perimetrali del solaio");
    Frame2.set_geometry_twips(150, 450, 5600, 2100);
    LB_Base.SetCaption("Base [cm]");
    LB_Base.set_geometry_twips(2700, 250, 1100, kAltEtichetta);
    LB_Altezza.SetCaption("Altezza [cm]");
    LB_Altezza.set_geometry_twips(4000, 250, 1300, kAltEtichetta);
    for (int k = 0; k < 4; ++k) {
        const double y = 550 + kPasso * k;
        const int b = 19 + 2 * k;
        LB_Voce[b].set_geometry_twips(150, y + 60, 2400, kAltEtichetta);
        TXT_Dati[b].set_geometry_twips(2700, y, 1000, kAltCasella);
        TXT_Dati[b + 1].set_geometry_twips(4000, y, 1000, kAltCasella);
        for (int i : {b, b + 1}) LB_UniMis[i].SetVisible(false);
        LB_Voce[b + 1].SetVisible(false);
    }
    Frame1.SetCaption("Geometria del solaio");
    Frame1.set_geometry_twips(5900, 450, 5750, 3900);
    {
        int k = 0;
        for (int i : {7, 12, 13, 14, 15, 16, 17, 18, 34}) metti(i, 150, 300 + kPasso * k++, 3300, 3600);
    }
    // The three loads, each with its favourable box under the head "Favorevole".
    Frame7.SetCaption("Carichi agenti sul solaio");
    Frame7.set_geometry_twips(150, 2650, 5600, 1750);
    LB_Favorevole.SetCaption("Favorevole");
    LB_Favorevole.set_geometry_twips(4500, 250, 1000, kAltEtichetta);
    {
        int k = 0;
        for (int i : {27, 35, 28}) metti(i, 150, 550 + kPasso * k++, 3000, 3200);
        k = 0;
        for (platform::CheckBox* c : {&chkFavorev_g, &chkFavorev_g2, &chkFavorev_q}) {
            c->SetToolTipText("selezionare se carico favorevole alle verifiche");
            c->set_geometry_twips(4900, 580 + kPasso * k++, 300, kAltEtichetta);
        }
    }
    cmdCaricoPerm.SetCaption("...");
    cmdCaricoPerm.SetToolTipText("Opzioni Peso Proprio");
    cmdCaricoPerm.set_geometry_twips(5250, 550, 300, kAltCasella);
    Frame10.SetCaption("Opzione nervatura");
    Frame10.set_geometry_twips(150, 4500, 5600, 700);
    chkDoppiaNervatura.SetCaption("Solaio a doppia nervatura");
    chkDoppiaNervatura.SetToolTipText(
        "La nervatura secondaria è considerata con le stesse caratteristiche di quella principale");
    chkDoppiaNervatura.set_geometry_twips(150, 300, 5000, kAltEtichetta);

    // Outside the tabs.
    chkVincoloLaterizi.SetCaption("Vincola dimensionamento cerchiatura ai laterizi");
    chkVincoloLaterizi.set_geometry_twips(70, 7100, 5500, kAltEtichetta);
}

void Foro::abilita(int i, bool si) {
    TXT_Dati[i].SetEnabled(si);
    TXT_Dati[i].SetLocked(!si);
    TXT_Dati[i].SetBackColor(si ? platform::vbWindowBackground : kGrigioForo);
}

void Foro::GestioneCampiTesto() {
    const bool fisse = dati_.MaterialeCA == 1 && dati_.Personalizza == 1;
    for (int i : {36, 37, 38, 39, 45, 46}) abilita(i, fisse);
    for (int i : {43, 44}) abilita(i, !fisse);
}

void Foro::opt_TipoForo_Click(int i) {
    dati_.TipoForo = i;
    for (int t = 0; t < 5; ++t) {
        PicTipoForo[t].SetBackColor(t == i ? kEvidenzaTipoForo : platform::vbButtonFace);
        disegna_tipo(t);
    }
    const bool vertice = i != 0;
    for (int b : {kForoDistXVertice, kForoDistYVertice}) {
        abilita(b, vertice);
        LB_Voce[b].SetEnabled(vertice);
        LB_UniMis[b].SetEnabled(vertice);
    }
    if (in_mostra_) return;
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
    Anteprima(-1);
}

// The outline of shape t on its picture: a square opening whose corner is cut at half its sides.
void Foro::disegna_tipo(int t) {
    platform::PictureBox& p = PicTipoForo[t];
    p.set_auto_redraw(true);
    p.cls();
    p.scale(-20, 120, 120, -20);
    int n = 0;
    const auto v = VerticiDelForo(t, 100, 100, 50, 50, n);
    for (int k = 0; k < n; ++k) p.line(v[k].x, v[k].y, v[(k + 1) % n].x, v[(k + 1) % n].y, 0);
    p.refresh();
}

void Foro::OpzMateriale_Click() {
    if (in_mostra_) return;
    ApplicaMateriale(true);
}

void Foro::ApplicaMateriale(bool prima_voce) {
    const bool acciaio = OpzMateriale2.Value();
    dati_.MaterialeCA = acciaio ? 0 : 1;
    dati_.MaterialeAcciaio = acciaio ? 1 : 0;
    for (platform::Control* c : std::initializer_list<platform::Control*>{&cmbClasseFe, &chkProfilo})
        c->SetEnabled(acciaio);
    cmbProfilo.SetEnabled(acciaio && chkProfilo.Value() == platform::vbChecked);
    chkPersonalizza.SetEnabled(!acciaio);
    GestioneCampiTesto();
    // The user's choice of steel offers the first class and profile; a project shown keeps its
    // lists as its code left them, without a selection where it names none.
    if (acciaio && prima_voce) {
        if (cmbClasseFe.ListIndex() < 0 && cmbClasseFe.ListCount() > 0) cmbClasseFe.SetListIndex(0);
        if (cmbProfilo.ListIndex() < 0 && cmbProfilo.ListCount() > 0) cmbProfilo.SetListIndex(0);
    }
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void Foro::chkProfilo_Click() {
    // The list names the one profile of all four rim beams: it is open only while that holds.
    cmbProfilo.SetEnabled(OpzMateriale2.Value() && chkProfilo.Value() == platform::vbChecked);
    Interruttori_Click();
}

void Foro::Interruttori_Click() {
    if (in_mostra_) return;
    const int laterizi_prima = dati_.VincoloLaterizi;
    interruttori_dai_controlli();
    // The block width follows the spacing only when the box is clicked.
    if (dati_.VincoloLaterizi != laterizi_prima) AggiornaLarghezzaLaterizioForo(dati_);
    abilita(kForoMargineVariazione, dati_.Scarto == 1);
    GestioneCampiTesto();
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
    MostraTabellaRigidezza();
}

void Foro::TXT_Dati_GotFocus(int i) {
    TXT_Dati[i].SetSelStart(0);
    TXT_Dati[i].SetSelLength(static_cast<int>(TXT_Dati[i].Text().size()));
    Anteprima(i);
}

void Foro::TXT_Dati_Change(int i) {
    const std::string testo = TXT_Dati[i].Text();
    if (Modulo.FormCaricato && testo != dati_.TestoDati[i]) Modulo.DatiModificati = true;
    dati_.TestoDati[i] = testo;
    dati_.Valori[i] = ValoreCasellaForo(testo);
    if (!Modulo.FormCaricato) return;
    MostraTabellaRigidezza();
    const EsitoLimiteForo e = ApplicaLimiteForo(dati_, i);
    if (e.sostituito) {
        TXT_Dati[i].SetText(dati_.TestoDati[i]);
        if (!e.messaggio.empty()) platform::MsgBox(e.messaggio, platform::vbExclamation, Caption());
        return;  // its own change goes on with the limited text
    }
    if (i == kForoRck && Metodo.ModoTensioni == 1) {
        AggiornaTensioniForo(dati_);
        for (int b : {1, 3, 4, 5})
            if (TXT_Dati[b].Text() != dati_.TestoDati[b]) TXT_Dati[b].SetText(dati_.TestoDati[b]);
    }
    // The slab section gives the permanent loads while they are automatic.
    if (i >= kForoAltezzaSolaio && i <= kForoInterasseTravetti && Metodo.ModoCarichi == 1) AnalisiCarichi();
    materiali_al_programma();
    Anteprima(i);
}

void Foro::TXT_Dati_KeyPress(int i, int& k) {
    if (k != 13) {
        // The comma passes as the point does: refused, "1,5" typed on an Italian keyboard would
        // silently read 15.
        k = FiltraTastoCasella(k, TXT_Dati[i].Text(), TXT_Dati[i].SelText(), rt::decimal_separator());
        return;
    }
    k = 0;
    const int dopo = ProssimaCasellaForo(i, SSTab1.Tab(), [this](int j) { return TXT_Dati[j].usable(); });
    if (dopo < 0) return;
    const int scheda = SchedaCasellaForo(dopo);
    if (scheda >= 0 && SSTab1.Tab() != scheda) SSTab1.SetTab(scheda);
    TXT_Dati[dopo].SetFocus();
}

void Foro::cmdCaricoPerm_Click() {
    Modulo.PaginaOpzioni = "Peso Proprio";
    if (ServiziPrincipale* s = Principale()) s->SceltaOpzioni(0);
    if (Metodo.ModoCarichi == 1) AnalisiCarichi();
}

void Foro::OpzioneCarichi() {
    const bool automatico = Metodo.ModoCarichi == 1;
    dati_.ModoCarichi = automatico ? 1 : 0;
    cmdCaricoPerm.SetVisible(automatico);
    for (int i : {kForoCaricoPermStrutturale, kForoCaricoPermNonStrutturale}) {
        TXT_Dati[i].SetLocked(automatico);
        TXT_Dati[i].SetBackColor(automatico ? kGrigioForo : platform::vbWindowBackground);
    }
    // Also while a project is shown: automatic loads never show figures of another section.
    if (automatico) AnalisiCarichi();
}

void Foro::AnalisiCarichi(const std::string&) {
    // The new-project command is emptying the boxes.
    if (Tag() == "Nuovo") return;
    const StatoOpzioniModulo& o = OpzioniModulo;
    FinitureForo fin;
    fin.massetto = o.Massetto;
    fin.intonaco = o.Intonaco;
    fin.pavimento = o.Pavimento;
    fin.tramezzi = o.Tramezzi;
    fin.spess_massetto = o.SpessMassetto;
    fin.ps_massetto = o.PSMassetto;
    fin.spess_intonaco = o.SpessIntonaco;
    fin.ps_intonaco = o.PSIntonaco;
    fin.spess_pavimento = o.SpessPavimento;
    fin.ps_pavimento = o.PSPavimento;
    fin.inc_tramezzi = o.IncTramezzi;
    fin.tipo_carico_finiture = Metodo.TipoCaricoFiniture;
    AnalisiCarichiForo(dati_, Materiali.PesoSpecCls, fin);
    for (int i : {kForoCaricoPermStrutturale, kForoCaricoPermNonStrutturale})
        if (TXT_Dati[i].Text() != dati_.TestoDati[i]) TXT_Dati[i].SetText(dati_.TestoDati[i]);
}

void Foro::AggiornaUniMis() {
    const bool si = Unita.SistemaUniMis == "SI";
    // The force unit the report and the views print.
    Unita.UMForza = si ? "[daN" : "[kg";
    for (int i = 0; i < kNumCampiForo; ++i) {
        if (kCaselle[i].unita == kTensione) LB_UniMis[i].SetCaption(si ? "[daN/cm²]" : "[kg/cm²]");
        if (kCaselle[i].unita == kCarico) LB_UniMis[i].SetCaption(si ? "[daN/m²]" : "[kg/m²]");
    }
}

void Foro::OpzioneMetodo() {
    dati_.MetodoCalcolo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
    const bool sl = dati_.MetodoCalcolo == 1;
    for (int i : {1, 2, 3, 4, 5})
        for (platform::Control* c : std::initializer_list<platform::Control*>{&TXT_Dati[i], &LB_Voce[i], &LB_UniMis[i]})
            c->SetVisible(!sl);
    for (int i : {29, 30, 31, 32, 33})
        for (platform::Control* c : std::initializer_list<platform::Control*>{&TXT_Dati[i], &LB_Voce[i], &LB_UniMis[i]})
            c->SetVisible(sl);
}

void Foro::OpzioneTensioni() {
    const bool automatico = Metodo.ModoTensioni == 1;
    dati_.ModoTensioni = automatico ? 1 : 0;
    for (int i : {1, 3, 4, 5, 29, 30, 31}) {
        TXT_Dati[i].SetLocked(automatico);
        TXT_Dati[i].SetBackColor(automatico ? kGrigioForo : platform::vbWindowBackground);
    }
}

void Foro::materiali_al_programma() {
    Materiali.Rck = dati_.v(kForoRck);
    Materiali.Fyk = dati_.v(kForoFyk);
    Materiali.Copriferro = dati_.v(kForoCopriferro);
    Materiali.CoeffOmog = dati_.v(kForoCoeffOmog);
    Materiali.SigmaCAmm = dati_.v(kForoSigmaCAmm);
    Materiali.SigmaFeAmm = dati_.v(kForoSigmaFeAmm);
    Materiali.TauC0 = dati_.v(kForoTauC0);
    Materiali.TauC1 = dati_.v(kForoTauC1);
}

void Foro::AttivaCombo() {
    // Emptied first: a second call leaves each entry once.
    for (platform::ComboBox* c : {&Combo1, &Combo2, &cmbClasseFe, &cmbProfilo, &cmbApproxDecim}) c->Clear();
    for (const AcciaioForo& a : kAcciaiForo) Combo1.AddItem(a.testo);
    for (const ClasseClsForo& c : kClassiClsForo) Combo2.AddItem(c.testo);
    for (const ClasseFeForo& c : kClassiFeForo) cmbClasseFe.AddItem(c.testo);
    for (const char* d : kDecimaliForo) cmbApproxDecim.AddItem(d);
    for (int p = 1; p <= kNumProfiliForo; ++p) cmbProfilo.AddItem(std::string(NomeProfiloForo(p)));
    Combo1.SetListIndex(VoceAcciaioForo(dati_.v(kForoFyk)));
    Combo2.SetListIndex(VoceClasseClsForo(dati_.v(kForoRck)));
    cmbClasseFe.SetListIndex(dati_.ClasseFe);
    cmbProfilo.SetListIndex(dati_.ProfiloScelto < cmbProfilo.ListCount() ? dati_.ProfiloScelto : -1);
    dati_.ApproxDecimali = 0;
    cmbApproxDecim.SetListIndex(0);
}

void Foro::Combo1_Click() {
    const int v = Combo1.ListIndex();
    if (v < 0 || v >= static_cast<int>(kAcciaiForo.size())) return;
    const AcciaioForo& a = kAcciaiForo[v];
    Materiali.TipoAcciaio = a.tipo;
    CaricaDiametri(a.num_diametri);
    // Shown from a project, the entry only names the grade: the boxes keep what was stored.
    if (!Modulo.FormCaricato) return;
    TXT_Dati[kForoSigmaFeAmm].SetText(TestoCasellaForo(kForoSigmaFeAmm, a.sigma_fe));
    TXT_Dati[kForoFyk].SetText(TestoCasellaForo(kForoFyk, a.Fyk));
    materiali_al_programma();
    CalcolaMateriali();
    TXT_Dati[kForoFyd].SetText(TestoCasellaForo(kForoFyd, Materiali.Fyd));
}

void Foro::Combo2_Click() {
    const int v = Combo2.ListIndex();
    if (v >= 0 && v < static_cast<int>(kClassiClsForo.size())) {
        Materiali.ClasseCls = kClassiClsForo[v].testo;
        if (Modulo.FormCaricato) TXT_Dati[kForoRck].SetText(TestoCasellaForo(kForoRck, kClassiClsForo[v].Rck));
    }
    MostraAvvisoClasseSperimentale(v >= kPrimaClasseClsSperimentale);
}

}  // namespace dunor
