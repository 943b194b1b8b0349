// The stair window's boxes: their frames, labels and places, the typing rules, the check boxes,
// the material lists, the four switches of the main window and the load analysis that follows
// the changes.
#include <algorithm>
#include <cmath>

#include "common/bars/tabelle_ferri.h"
#include "common/caselle_finestra.h"
#include "common/comandi.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/servizi_principale.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/stair_slab/analysis/scala_input.h"
#include "modules/stair_slab/window/scala.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

enum Riquadro : int { kRCls, kRFer, kRScala, kRTravi, kRSolaio, kRCarichi };

struct Casella {
    Riquadro riquadro;
    const char* voce;
    const char* unita;
};

constexpr Casella kCaselle[kNumCampiScala] = {
    {kRCls, "Resistenza caratteristica cubica (Rck):", "[kg/cm²]"},
    {kRCls, "Tensione ammissibile del cls:", "[kg/cm²]"},
    {kRCls, "Tensione tangenziale da taglio minima:", "[kg/cm²]"},
    {kRCls, "Tensione tangenziale da taglio massima:", "[kg/cm²]"},
    {kRCls, "Tensione tangenziale da taglio e torsione:", "[kg/cm²]"},
    {kRFer, "Tensione ammissibile del ferro:", "[kg/cm²]"},
    {kRCls, "Resistenza di calcolo:", "[kg/cm²]"},
    {kRScala, "Luce rampa:", "[cm]"},
    {kRScala, "Luce pianerottolo Sx:", "[cm]"},
    {kRScala, "Luce pianerottolo Dx:", "[cm]"},
    {kRScala, "Luce sbalzo Sx:", "[cm]"},
    {kRScala, "Luce sbalzo Dx:", "[cm]"},
    {kRScala, "Larghezza rampa:", "[cm]"},
    {kRTravi, "Base trave Sx:", "[cm]"},
    {kRTravi, "Altezza trave Sx:", "[cm]"},
    {kRTravi, "Base trave Dx:", "[cm]"},
    {kRTravi, "Altezza trave Dx:", "[cm]"},
    {kRScala, "Dislivello pianerottoli (+/-):", "[cm]"},
    {kRScala, "Numero di gradini:", ""},
    {kRScala, "Alzata:", "[cm]"},
    {kRScala, "Pedata:", "[cm]"},
    {kRSolaio, "Copriferro:", "[cm]"},
    {kRSolaio, "Altezza solaio:", "[cm]"},
    {kRSolaio, "Spessore soletta:", "[cm]"},
    {kRSolaio, "Larghezza pignatte:", "[cm]"},
    {kRSolaio, "Spessore travetti:", "[cm]"},
    {kRSolaio, "Interasse travetti:", "[cm]"},
    {kRCarichi, "Carico fisso strutturale sulla rampa (G1):", "[kg/m²]"},
    {kRCarichi, "Carico fisso strutturale sul pianerottolo (G1):", "[kg/m²]"},
    {kRCarichi, "Carico accidentale (Qk1):", "[kg/m²]"},
    {kRCarichi, "Forza conc.1 non strutturale (G2):", "[kg]"},
    {kRCarichi, "Ascissa:", "[cm]"},
    {kRCarichi, "Forza conc.2 non strutturale (G2):", "[kg]"},
    {kRCarichi, "Ascissa:", "[cm]"},
    {kRCarichi, "Mom. conc.1 non strutturale (G2):", "[kgm]"},
    {kRCarichi, "Ascissa:", "[cm]"},
    {kRCarichi, "Mom. conc.2 non strutturale (G2):", "[kgm]"},
    {kRCarichi, "Ascissa:", "[cm]"},
    {kRCls, "Resistenza di calcolo tangenziale:", "[kg/cm²]"},
    {kRCls, "Resistenza di calcolo a trazione:", "[kg/cm²]"},
    {kRFer, "Resistenza caratteristica di snervamento:", "[kg/cm²]"},
    {kRFer, "Resistenza di calcolo:", "[kg/cm²]"},
    {kRFer, "Coefficiente di omogeneizzazione:", ""},
    {kRCarichi, "Carico fisso non strutturale sulla rampa (G2):", "[kg/m²]"},
    {kRCarichi, "Carico fisso non strutturale sul pianerottolo (G2):", "[kg/m²]"},
    {kRCarichi, "T₁:", "[s]"},
    {kRCarichi, "Sd,v(T₁):", "[g]"},
};

// The load rows of "Carichi": the box and its "Favorevole" box (-1 none).
struct RigaCarico {
    int casella;
    int favorevole;
};
constexpr RigaCarico kRigheCarichi[] = {
    {kScCaricoG1Rampa, kFavG1Rampa},         {kScCaricoG2Rampa, kFavG2Rampa},
    {kScCaricoG1Pianerottolo, kFavG1Pianerottolo}, {kScCaricoG2Pianerottolo, kFavG2Pianerottolo},
    {kScCaricoVariabile, kFavQ},             {kScForzaF1, kFavF1},
    {kScForzaF2, kFavF2},                    {kScMomentoM1, kFavM1},
    {kScMomentoM2, kFavM2},
};

}  // namespace

void ScalaR::crea_caselle() {
    platform::Container* riquadri[] = {&frm_cls, &frm_fer, &Frame3, &Frame2, &Frame1, &Frame5};
    const CaselleFinestra caselle(LB_Voce, TXT_Dati, LB_UniMis);
    for (int i = 0; i < kNumCampiScala; ++i)
        caselle.aggiungi(i, *riquadri[kCaselle[i].riquadro], kCaselle[i].voce, kCaselle[i].unita);

    // Dati Elastici: the frames and their lists; the boxes are laid out by the method.
    PreparaRiquadriMateriali(frm_cls, frm_fer, &LB_Cls, &LB_Acciaio, Combo1, Combo2);

    // Dati Geometrici.
    Frame3.SetCaption("Scala");
    Frame3.set_geometry_twips(150, 450, 5600, 4250);
    int riga = 0;
    for (int i : {7, 8, 9, 10, 11, 12, 17, 18, 19, 20}) caselle.metti(i, 150, 300 + 380 * riga++, 2900, 3100, 1000, 800);
    Frame2.SetCaption("Dimensioni travi d'appoggio");
    Frame2.set_geometry_twips(5900, 450, 5700, 1900);
    for (int k = 0; k < 4; ++k) caselle.metti(13 + k, 150, 300 + 380 * k, 2900, 3100, 1000, 800);
    Frame1.SetCaption("Solaio");
    Frame1.set_geometry_twips(5900, 2450, 5700, 3050);
    chkTipoSol.SetCaption("Solaio di tipo alleggerito");
    chkTipoSol.set_geometry_twips(150, 320, 4000, kAltEtichetta);
    for (int k = 0; k < 6; ++k) caselle.metti(21 + k, 150, 680 + 380 * k, 2900, 3100, 1000, 800);

    // Carichi: one row a load with its "Favorevole" box; the abscissae beside their actions.
    Frame5.SetCaption("Carichi fissi di tipo G1 e G2 e carichi accidentali");
    Frame5.set_geometry_twips(150, 450, 11500, 6300);
    LB_Favorevole.SetCaption("Favorevole");
    LB_Favorevole.set_geometry_twips(6700, 280, 1100, kAltEtichetta);
    riga = 0;
    for (const RigaCarico& r : kRigheCarichi) {
        const double y = 560 + 380 * riga++;
        caselle.metti(r.casella, 150, y, 4500, 4700, 1100, 850);
        auto& fav = chkFav.add(r.favorevole, Frame5);
        fav.SetCaption("");
        fav.set_geometry_twips(7050, y + 20, 300, kAltEtichetta);
        if (r.casella >= kScForzaF1 && r.casella <= kScMomentoM2)
            caselle.metti(r.casella + 1, 7700, y, 900, 8650, 1100, 600);
    }
    cmdQPermRamp.SetCaption("...");
    cmdQPermRamp.set_geometry_twips(7500, 560, 400, kAltCasella);
    cmdQPermPian.SetCaption("...");
    cmdQPermPian.set_geometry_twips(7500, 560 + 380 * 2, 400, kAltCasella);
    const double ys = 560 + 380 * riga + 120;
    chkAzioneSism.SetCaption("Presenza azione sismica");
    chkAzioneSism.set_geometry_twips(150, ys, 4000, kAltEtichetta);
    caselle.metti(kScPeriodoProprio, 150, ys + 380, 4500, 4700, 1100, 850);
    caselle.metti(kScAccelerazioneSpettrale, 150, ys + 760, 4500, 4700, 1100, 850);
    cmdTempoVibr.SetCaption("...");
    cmdTempoVibr.set_geometry_twips(6700, ys + 380, 400, kAltCasella);
    cmdDatiSism.SetCaption("...");
    cmdDatiSism.set_geometry_twips(6700, ys + 760, 400, kAltCasella);
}

// The material frames of the method: the list at Top 300, row k at 300 + 490 k.
void ScalaR::disponi_materiali() {
    const bool sl = Metodo.MetodoCalcolo == 1;
    const auto mostra = [this](int i, bool si) {
        TXT_Dati[i].SetVisible(si);
        LB_Voce[i].SetVisible(si);
        LB_UniMis[i].SetVisible(si);
    };
    for (int i : {1, 2, 3, 4, 5}) mostra(i, !sl);
    for (int i : {6, 38, 39, 40, 41}) mostra(i, sl);
    const auto colonna = [this](std::initializer_list<int> caselle) {
        int k = 1;
        for (int i : caselle) {
            const double y = 300 + 490 * k++;
            TXT_Dati[i].set_geometry_twips(4700, y, 1100, kAltCasella);
            LB_Voce[i].set_geometry_twips(150, y + 70, 4450, kAltEtichetta);
            LB_UniMis[i].set_geometry_twips(5900, y + 70, 1000, kAltEtichetta);
        }
    };
    for (platform::ComboBox* c : {&Combo1, &Combo2}) c->set_geometry_twips(4700, 300, 1500, 315);
    LB_Cls.set_geometry_twips(150, 370, 4450, kAltEtichetta);
    LB_Acciaio.set_geometry_twips(150, 370, 4450, kAltEtichetta);
    // The boxes of the other method keep a place of their own too, hidden.
    colonna({0, 1, 2, 3, 4});
    colonna({5, 42});
    if (sl) {
        frm_cls.set_geometry_twips(150, 500, 7100, 2755);
        frm_fer.set_geometry_twips(150, 3400, 7100, 2285);
        colonna({0, 6, 38, 39});
        colonna({40, 41, 42});
    } else {
        frm_cls.set_geometry_twips(150, 500, 7100, 3255);
        frm_fer.set_geometry_twips(150, 3900, 7100, 1785);
        colonna({0, 1, 2, 3, 4});
        colonna({5, 42});
    }
}

void ScalaR::blocca(int i, bool si) {
    TXT_Dati[i].SetLocked(si);
    TXT_Dati[i].SetBackColor(si ? kGrigioScala : platform::vbWindowBackground);
}

void ScalaR::scrivi_casella(int i, const std::string& testo) {
    if (TXT_Dati[i].Text() != testo) TXT_Dati[i].SetText(testo);
}

void ScalaR::scrivi_valore(int i, double v) { scrivi_casella(i, TestoCasellaScala(i, v, rt::decimal_separator())); }

void ScalaR::abilita_sismica() {
    const bool si = Metodo.MetodoCalcolo == 1 && dati_.AzioneSismica == 1;
    for (int i : {kScPeriodoProprio, kScAccelerazioneSpettrale}) TXT_Dati[i].SetEnabled(si);
    cmdDatiSism.SetVisible(si);
    cmdDatiSism.SetEnabled(si);
    cmdTempoVibr.SetEnabled(si);
}

void ScalaR::OpzioneMetodo() {
    dati_.MetodoCalcolo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
    abilita_sismica();
    disponi_materiali();
}

void ScalaR::OpzioneTensioni() {
    const bool automatiche = Metodo.ModoTensioni == 1;
    dati_.ModoTensioni = automatiche ? 1 : 0;
    for (int i : {1, 2, 3, 4, 5, 6, 38, 39, 40, 41}) blocca(i, automatiche);
    // Locked boxes show what Rck gives, never figures typed for another class.
    if (automatiche && Modulo.FormCaricato) aggiorna_tensioni();
}

void ScalaR::OpzioneCarichi() {
    const bool automatici = Metodo.ModoCarichi == 1;
    dati_.ModoCarichi = automatici ? 1 : 0;
    cmdQPermRamp.SetVisible(automatici);
    cmdQPermPian.SetVisible(automatici);
    if (automatici) AnalisiCarichi("Ramp");
    if (automatici) AnalisiCarichi("Pian");
    for (int i : {kScCaricoG1Rampa, kScCaricoG2Rampa, kScCaricoG1Pianerottolo, kScCaricoG2Pianerottolo})
        blocca(i, automatici);
}

void ScalaR::AnalisiCarichi(const std::string& tratto) {
    if (Tag() == "Nuovo") return;
    const AnalisiCarichiScala a =
        dunor::AnalisiCarichi(dati_, tratto, OpzioniModulo, Metodo.TipoCaricoFiniture, rt::decimal_separator());
    if (!a.eseguita) return;
    (a.casella_g1 == kScCaricoG1Rampa ? carichi_rampa_ : carichi_pianerottolo_) = a;
    dati_.LarghezzaStriscia = a.carichi.B;
    scrivi_casella(a.casella_g1, a.testo_g1);
    scrivi_casella(a.casella_g2, a.testo_g2);
}

void ScalaR::carichi_se_automatici() {
    if (Metodo.ModoCarichi != 1) return;
    AnalisiCarichi("Ramp");
    AnalisiCarichi("Pian");
}

void ScalaR::cmdQPerm_Click() {
    Modulo.PaginaOpzioni = "Peso Proprio";
    if (ServiziPrincipale* s = Principale()) s->SceltaOpzioni(0);
    carichi_se_automatici();
}

void ScalaR::AggiornaUniMis() {
    const bool si = Unita.SistemaUniMis == "SI";
    Unita.UMForza = si ? "[daN" : "[kg";
    for (int i : {27, 28, 29, 43, 44}) LB_UniMis[i].SetCaption(si ? "[daN/m²]" : "[kg/m²]");
    for (int i : {0, 1, 2, 3, 4, 5, 6, 38, 39, 40, 41}) LB_UniMis[i].SetCaption(si ? "[daN/cm²]" : "[kg/cm²]");
    for (int i : {30, 32}) LB_UniMis[i].SetCaption(si ? "[daN]" : "[kg]");
    for (int i : {34, 36}) LB_UniMis[i].SetCaption(si ? "[daNm]" : "[kgm]");
}

void ScalaR::geo_gradino() {
    const GradinoScala g = GeoGradino(dati_);
    // With no steps the boxes show a plain "0".
    if (dati_.NumGradini == 0) {
        scrivi_casella(kScAlzataGradino, "0");
        scrivi_casella(kScPedataGradino, "0");
    } else {
        scrivi_valore(kScAlzataGradino, g.alzata);
        scrivi_valore(kScPedataGradino, g.pedata);
    }
    dati_.AlzataGradino = g.alzata;
    dati_.PedataGradino = g.pedata;
}

void ScalaR::geo_travetto() {
    const TravettiScala t = GeoTravetto(dati_);
    if (!t.calcolati) return;
    dati_.NumTravetti = t.numero;
    scrivi_valore(kScLarghezzaTravetto, t.larghezza);
    // The record takes the joists as the boxes show them (two decimals), so that a project read
    // back and the one typed give the same loads.
    scrivi_valore(kScInterasseTravetti, t.interasse);
}

void ScalaR::chkTipoSol_Click() {
    dati_.SolaioAlleggerito = chkTipoSol.Value() == platform::vbChecked ? 1 : 0;
    const bool si = dati_.SolaioAlleggerito == 1;
    dati_.LarghezzaStriscia = (si ? dati_.InterasseTravetti : dati_.LarghezzaRampa) / 100;
    dati_.MomentoInerzia = MomentoInerziaScala(dati_) / 100000000;
    for (int i : {23, 24, 25, 26}) blocca(i, !si);
    if (!Modulo.FormCaricato) return;
    Modulo.DatiModificati = true;
    carichi_se_automatici();
    Anteprima(kAnteprimaScalaNessuna);
}

void ScalaR::chkAzioneSism_Click() {
    dati_.AzioneSismica = chkAzioneSism.Value() == platform::vbChecked ? 1 : 0;
    abilita_sismica();
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void ScalaR::chkFav_Click(int k) {
    dati_.Favorevole[k] = chkFav[k].Value() == platform::vbChecked ? 1 : 0;
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void ScalaR::TXT_Dati_KeyPress(int i, int& k) {
    if (k == 13) {
        k = 0;
        const int dopo = ProssimaCasellaScala(SSTab1.Tab(), i, [this](int j) { return TXT_Dati[j].usable(); });
        if (dopo != i) TXT_Dati[dopo].SetFocus();
        return;
    }
    const platform::TextBox& b = TXT_Dati[i];
    const int tasto = k;
    k = FiltraTastoScala(i, k, b.Text(), b.SelText(), rt::decimal_separator());
    if (tasto == '-' && k == 0 && !AmmetteSegnoScala(i))
        ScriviBarraStato("Valore negativo non ammesso in questa casella.");
}

void ScalaR::TXT_Dati_GotFocus(int i) {
    TXT_Dati[i].SetSelStart(0);
    TXT_Dati[i].SetSelLength(static_cast<int>(TXT_Dati[i].Text().size()));
    Anteprima(i);
}

void ScalaR::TXT_Dati_LostFocus(int i) {
    if (!Modulo.FormCaricato || !CasellaAscissa(i)) return;
    if (auto x = AscissaLimitata(dati_, ValoreCampoScala(dati_, i))) scrivi_valore(i, *x);
}

void ScalaR::TXT_Dati_Change(int i) {
    const std::string testo = TXT_Dati[i].Text();
    if (Modulo.FormCaricato && testo != dati_.TestoDati[i]) Modulo.DatiModificati = true;
    dati_.TestoDati[i] = testo;
    ValoreCampoScala(dati_, i) = ValoreCasellaScala(testo);
    dati_.MomentoInerzia = MomentoInerziaScala(dati_) / 100000000;
    if (!Modulo.FormCaricato) return;
    switch (i) {
        case kScRck:
            if (Metodo.ModoTensioni == 1) aggiorna_tensioni();
            break;
        case kScLuceRampa:
            geo_gradino();
            GeoLuce(dati_);
            carichi_se_automatici();
            break;
        case kScLucePianerottoloSx: case kScLucePianerottoloDx: case kScLuceSbalzoSx: case kScLuceSbalzoDx:
            GeoLuce(dati_);
            break;
        case kScLarghezzaRampa:
            geo_travetto();
            if (dati_.SolaioAlleggerito != 1) dati_.LarghezzaStriscia = dati_.LarghezzaRampa / 100;
            carichi_se_automatici();
            break;
        case kScDislivelloPianerottoli: case kScNumGradini:
            geo_gradino();
            carichi_se_automatici();
            break;
        case kScAltezzaSolaio: case kScSpessoreSoletta: case kScLarghezzaTravetto: case kScInterasseTravetti:
            carichi_se_automatici();
            break;
        case kScLarghezzaPignatte: geo_travetto(); break;
        case kScAccelerazioneSpettrale: dati_.SitoDaDatiSismici = false; break;
        default: break;
    }
    materiali_al_programma();
    if (Tag() != "Nuovo") Anteprima(i);
}

void ScalaR::materiali_al_programma() {
    Materiali.Rck = dati_.Rck;
    Materiali.Fyk = dati_.Fyk;
    Materiali.Copriferro = dati_.Copriferro;
    Materiali.CoeffOmog = dati_.CoeffOmog;
    Materiali.SigmaCAmm = dati_.SigmaCAmm;
    Materiali.SigmaFeAmm = dati_.SigmaFeAmm;
    Materiali.TauC0 = dati_.TauC0;
    Materiali.TauC1 = dati_.TauC1;
}

BloccoMaterialiProgramma<DatiScala> ScalaR::blocco_materiali() {
    return BloccoMaterialiDelProgramma({kScSigmaCAmm, kScSigmaFeAmm, kScRck, kScFcd, kScTauRd, kScFctd, kScFyk, kScFyd},
                                       dati_,
                                       Combo1,
                                       Combo2,
                                       [this](int i, double v) { scrivi_valore(i, v); },
                                       [this] { materiali_al_programma(); });
}

void ScalaR::aggiorna_tensioni() {
    // Nothing while Rck is empty.
    if (dati_.TestoDati[kScRck].empty()) return;
    blocco_materiali().scrivi_tensioni(TensioniAmmissibiliScala(dati_.Rck));
}

void ScalaR::AttivaCombo() { blocco_materiali().AttivaCombo(VoceAcciaioScala(dati_.Fyk), VoceClasseScala(dati_.Rck)); }

void ScalaR::Combo1_Click() { blocco_materiali().Combo1_Click(); }

void ScalaR::Combo2_Click() { blocco_materiali().Combo2_Click(); }

}  // namespace dunor
