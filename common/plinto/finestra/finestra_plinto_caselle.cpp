// The footing window's boxes: their frames, labels and places, the typing rules, the switches
// and what they enable, the material lists and the weights that follow every change.
#include <algorithm>
#include <cmath>

#include "common/caselle_finestra.h"
#include "common/comandi.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_unita.h"
#include "common/plinto/analysis/plinto_geometria.h"
#include "common/plinto/analysis/plinto_input.h"
#include "common/plinto/finestra/finestra_plinto.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

// Frames of the boxes.
enum Riquadro : int { kRCls, kRFer, kRPlinto, kRSotto, kRPilastro, kREccX, kREccY, kRTerreno, kRCarichi };

struct Casella {
    Riquadro riquadro;
    int carico;  // the load frame (kRCarichi) 0 … 5
    const char* voce;
    const char* unita;
};

constexpr Casella kCaselle[kNumCampiPlinto] = {
    {kRCls, 0, "Resistenza caratteristica cubica (Rck):", "[Kg/cm²]"},
    {kRCls, 0, "Tensione ammissibile del cls:", "[Kg/cm²]"},
    {kRCls, 0, "Tensione tangenziale da taglio minima:", "[Kg/cm²]"},
    {kRCls, 0, "Tensione tangenziale da taglio massima:", "[Kg/cm²]"},
    {kRFer, 0, "Tensione ammissibile del ferro:", "[Kg/cm²]"},
    {kRCls, 0, "Resistenza di calcolo:", "[Kg/cm²]"},
    {kRCls, 0, "Resistenza di calcolo tangenziale:", "[Kg/cm²]"},
    {kRPlinto, 0, "Altezza plinto:", "[cm]"},
    {kRPlinto, 0, "Altezza risega:", "[cm]"},
    {kRPlinto, 0, "Profondità plinto (dir. Y):", "[cm]"},
    {kRPlinto, 0, "Larghezza plinto (dir. X):", "[cm]"},
    {kRPlinto, 0, "Copriferro:", "[cm]"},
    {kRSotto, 0, "Altezza magrone:", "[cm]"},
    {kRSotto, 0, "Sporgenza magrone:", "[cm]"},
    {kRPilastro, 0, "Profondità (dir. Y):", "[cm]"},
    {kRPilastro, 0, "Larghezza (dir. X):", "[cm]"},
    {kRPilastro, 0, "Cordolo reggi cassero:", "[cm]"},
    {kREccX, 0, "In direzione X:", "[cm]"},
    {kREccY, 0, "In direzione Y:", "[cm]"},
    {kRTerreno, 0, "Profondità:", "[cm]"},
    {kRTerreno, 0, "Peso unità di volume:", "[kg/m³]"},
    {kRTerreno, 0, "Peso unità volume saturo:", "[kg/m³]"},
    {kRTerreno, 0, "Angolo di attrito interno:", "[°]"},
    {kRTerreno, 0, "Coesione:", "[kg/cm²]"},
    {kRTerreno, 0, "Modulo non drenato Eo:", "[kg/cm²]"},
    {kRTerreno, 0, "Profondità di posa:", "[cm]"},
    {kRTerreno, 0, "", "[kg/cm²]"},  // the check box CheckSigTer stands as its label
    {kRTerreno, 0, "Coeff. di sicurezza:", ""},
    {kRCarichi, 0, "Forza perm. strutturale:", "[kg]"},
    {kRCarichi, 0, "Forza variabile:", "[kg]"},
    {kRCarichi, 1, "Forza perm. strutturale:", "[kg]"},
    {kRCls, 0, "Resistenza di calcolo a trazione:", "[Kg/cm²]"},
    {kRFer, 0, "Resistenza caratteristica di snervamento:", "[Kg/cm²]"},
    {kRFer, 0, "Resistenza di calcolo:", "[Kg/cm²]"},
    {kRFer, 0, "Coefficiente di omogeneizzazione:", ""},
    {kRFer, 0, "Riduzione tensioni:", "[%]"},
    {kRCarichi, 1, "Forza variabile:", "[kg]"},
    {kRCarichi, 2, "Momento perm. strutturale:", "[kgm]"},
    {kRCarichi, 2, "Momento variabile:", "[kgm]"},
    {kRCarichi, 3, "Forza perm. strutturale:", "[kg]"},
    {kRCarichi, 3, "Forza variabile:", "[kg]"},
    {kRCarichi, 4, "Momento perm. strutturale:", "[kgm]"},
    {kRCarichi, 4, "Momento variabile:", "[kgm]"},
    {kRCarichi, 0, "Forza perm. non strutturale:", "[kg]"},
    {kRCarichi, 1, "Forza perm. non strutturale:", "[kg]"},
    {kRCarichi, 3, "Forza perm. non strutturale:", "[kg]"},
    {kRCarichi, 2, "Momento perm. non strutt.:", "[kgm]"},
    {kRCarichi, 4, "Momento perm. non strutt.:", "[kgm]"},
    {kRCarichi, 5, "Peso del plinto:", "[kg]"},
    {kRCarichi, 5, "Peso terreno sovrastante:", "[kg]"},
};

// The load frames and their boxes from the top (G1, G2, Q), with the "Favorevole" box of each.
constexpr const char* kTitoliCarichi[6] = {"Forze verticali",         "Forze orizzontali direzione X",
                                           "Momenti direzione X",     "Forze orizzontali direzione Y",
                                           "Momenti direzione Y",     "Peso proprio"};
struct RigaCarico {
    int casella;
    int favorevole;
};
constexpr RigaCarico kRigheCarichi[6][3] = {
    {{28, kFavFv_g}, {43, kFavFv_g2}, {29, kFavFv_q}},
    {{30, kFavFx_g}, {44, kFavFx_g2}, {36, kFavFx_q}},
    {{37, kFavMx_g}, {46, kFavMx_g2}, {38, kFavMx_q}},
    {{39, kFavFy_g}, {45, kFavFy_g2}, {40, kFavFy_q}},
    {{41, kFavMy_g}, {47, kFavMy_g2}, {42, kFavMy_q}},
    {{48, kFavPP_g}, {49, kFavPT_g2}, {-1, -1}},
};

}  // namespace

void FinestraPlinto::crea_caselle() {
    for (int f = 0; f < 6; ++f) frmCarichi.add(f, SSTab1.page(3)).SetCaption(kTitoliCarichi[f]);
    platform::Container* riquadri[] = {&frm_cls, &frm_fer, &frmPlinto, &frmSottoplinto, &frmPilastro,
                                       &frmEccX, &frmEccY, &frmTerreno, nullptr};
    const CaselleFinestra caselle(LB_Voce, TXT_Dati, LB_UniMis);
    for (int i = 0; i < kNumCampiPlinto; ++i) {
        const Casella& c = kCaselle[i];
        platform::Container& r = c.riquadro == kRCarichi ? static_cast<platform::Container&>(frmCarichi[c.carico])
                                                         : *riquadri[c.riquadro];
        caselle.aggiungi(i, r, c.voce, c.unita);
    }

    // Dati Elastici: the frames and their lists; the boxes are laid out by the method.
    PreparaRiquadriMateriali(frm_cls, frm_fer, &LB_Cls, &LB_Acciaio, Combo1, Combo2);

    // Dati Geometrici.
    frmPlinto.SetCaption("Plinto");
    frmPlinto.set_geometry_twips(150, 450, 5500, 2250);
    for (int k = 0; k < 5; ++k) caselle.metti(7 + k, 150, 300 + 380 * k, 2900, 3100, 1000, 800);
    frmSottoplinto.SetCaption("Sottoplinto");
    frmSottoplinto.set_geometry_twips(150, 2800, 5500, 1150);
    caselle.metti(kPlAltezzaMagrone, 150, 300, 2900, 3100, 1000, 800);
    caselle.metti(kPlSporgenzaMagrone, 150, 680, 2900, 3100, 1000, 800);
    frmPilastro.SetCaption("Pilastro");
    frmPilastro.set_geometry_twips(5800, 450, 5800, 1900);
    for (int k = 0; k < 3; ++k) caselle.metti(14 + k, 150, 300 + 380 * k, 2900, 3100, 1000, 800);
    ChkCordolo.SetCaption("Escludi cordolo per plinto zoppo");
    ChkCordolo.set_geometry_twips(150, 1460, 4500, kAltEtichetta);
    frmEccentricita.SetCaption("Eccentricità");
    frmEccentricita.set_geometry_twips(5800, 2450, 5800, 3500);
    frmEccX.set_geometry_twips(100, 250, 5600, 1550);
    frmEccY.set_geometry_twips(100, 1850, 5600, 1550);
    caselle.metti(kPlEccentricitaX, 100, 200, 2900, 3050, 1000, 800);
    caselle.metti(kPlEccentricitaY, 100, 200, 2900, 3050, 1000, 800);
    OpEccSinL.SetCaption("Sinistra");
    OpEccSinL.set_geometry_twips(150, 600, 1500, kAltEtichetta);
    OpEccDesL.SetCaption("Destra");
    OpEccDesL.set_geometry_twips(1800, 600, 1500, kAltEtichetta);
    ChkSporEccX.SetCaption("Escludi sporgenza magrone");
    ChkSporEccX.set_geometry_twips(150, 1000, 4500, kAltEtichetta);
    OpEccAlto.SetCaption("Alto");
    OpEccAlto.set_geometry_twips(150, 600, 1500, kAltEtichetta);
    OpEccBasso.SetCaption("Basso");
    OpEccBasso.set_geometry_twips(1800, 600, 1500, kAltEtichetta);
    ChkSporEccY.SetCaption("Escludi sporgenza magrone");
    ChkSporEccY.set_geometry_twips(150, 1000, 4500, kAltEtichetta);

    // Dati Terreno.
    frmTerreno.SetCaption("Terreno");
    frmTerreno.set_geometry_twips(150, 450, 6900, 4450);
    CheckFalda.SetCaption("Falda presente");
    CheckFalda.set_geometry_twips(150, 320, 3000, kAltEtichetta);
    caselle.metti(kPlProfonditaFalda, 450, 640, 2900, 3500);
    for (int k = 0; k < 6; ++k) caselle.metti(20 + k, 150, 1060 + 380 * k, 3200, 3500);
    CheckSigTer.SetCaption("Carico limite di esercizio");
    CheckSigTer.set_geometry_twips(150, 3400, 3300, kAltEtichetta);
    caselle.metti(kPlCaricoLimite, 150, 3340, 3200, 3500);
    LB_Voce[kPlCaricoLimite].SetVisible(false);
    caselle.metti(kPlCoeffSicurezza, 150, 3720, 3200, 3500);
    LB_TipoTerreno.SetCaption("Tipo di terreno:");
    LB_TipoTerreno.set_geometry_twips(7300, 560, 1600, kAltEtichetta);
    ComboBox1.SetStyle(platform::vbComboDropdownList);
    ComboBox1.set_geometry_twips(9000, 500, 1500, 315);
    frmCondizioni.SetCaption("Condizioni del terreno");
    frmCondizioni.set_geometry_twips(7300, 1000, 3300, 1100);
    OpDren.SetCaption("Drenate");
    OpDren.set_geometry_twips(200, 320, 2500, kAltEtichetta);
    OpNonDren.SetCaption("Non drenate");
    OpNonDren.set_geometry_twips(200, 680, 2500, kAltEtichetta);

    // Carichi: two columns of three frames; beside each box its "Favorevole" box.
    for (int f = 0; f < 6; ++f) {
        frmCarichi[f].set_geometry_twips(150 + 5800 * (f % 2), 450 + 1500 * (f / 2), 5650, 1400);
        for (int r = 0; r < 3; ++r) {
            const RigaCarico& rc = kRigheCarichi[f][r];
            if (rc.casella < 0) continue;
            const double y = 280 + 360 * r;
            caselle.metti(rc.casella, 120, y, 2450, 2600, 1100, 700);
            auto& fav = chkFav.add(rc.favorevole, frmCarichi[f]);
            fav.SetCaption("Favorevole");
            fav.set_geometry_twips(4450, y + 20, 1150, kAltEtichetta);
        }
    }
}

// The material frames of the method: the list and the boxes at steps of 420 twips below it.
void FinestraPlinto::disponi_materiali() {
    const bool sl = Metodo.MetodoCalcolo == 1;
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
    const auto colonna = [this](std::initializer_list<int> caselle) {
        double y = 780;
        for (int i : caselle) {
            TXT_Dati[i].set_geometry_twips(4700, y, 1100, kAltCasella);
            LB_Voce[i].set_geometry_twips(150, y + 60, 4450, kAltEtichetta);
            LB_UniMis[i].set_geometry_twips(5900, y + 60, 1000, kAltEtichetta);
            y += 420;
        }
    };
    frm_cls.set_geometry_twips(150, 480, 7100, 2600);
    frm_fer.set_geometry_twips(150, 3240, 7100, sl ? 2600 : 2300);
    for (platform::ComboBox* c : {&Combo1, &Combo2}) c->set_geometry_twips(4700, 360, 1500, 315);
    LB_Cls.set_geometry_twips(150, 420, 4450, kAltEtichetta);
    LB_Acciaio.set_geometry_twips(150, 420, 4450, kAltEtichetta);
    // The boxes of the other method keep a place of their own too, hidden.
    colonna({0, 1, 2, 3});
    colonna({4, 34, 35});
    colonna({0, 5, 6, 31});
    colonna({32, 33, 34, 35});
    if (sl) {
        colonna({0, 5, 6, 31});
        colonna({32, 33, 34, 35});
    } else {
        colonna({0, 1, 2, 3});
        colonna({4, 34, 35});
    }
}

void FinestraPlinto::abilita(platform::Control& c, bool si) {
    c.SetEnabled(si);
    if (dynamic_cast<platform::TextBox*>(&c)) c.SetBackColor(si ? platform::vbWindowBackground : kGrigioPlinto);
}

void FinestraPlinto::abilita(int i, bool si) {
    abilita(TXT_Dati[i], si);
    // A locked box stays grey whatever its enabled state.
    if (TXT_Dati[i].Locked()) TXT_Dati[i].SetBackColor(kGrigioPlinto);
}

void FinestraPlinto::scrivi_casella(int i, const std::string& testo) {
    if (TXT_Dati[i].Text() != testo) TXT_Dati[i].SetText(testo);
}

void FinestraPlinto::scrivi_valore(int i, double v) { scrivi_casella(i, TestoCasellaPlinto(i, v, rt::decimal_separator())); }

void FinestraPlinto::OpzioneMetodo() {
    dati_.MetodoCalcolo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
    disponi_materiali();
    const bool sl = dati_.MetodoCalcolo == 1;
    abilita(kPlCoeffSicurezza, !sl);
    CheckSigTer.SetEnabled(!sl);
    AbilitaTerreno();
}

void FinestraPlinto::OpzioneTensioni() {
    const bool automatico = Metodo.ModoTensioni == 1;
    dati_.ModoTensioni = automatico ? 1 : 0;
    for (int i : {1, 2, 3, 4, 5, 6, 31, 32, 33}) {
        TXT_Dati[i].SetLocked(automatico);
        TXT_Dati[i].SetBackColor(automatico || !TXT_Dati[i].Enabled() ? kGrigioPlinto : platform::vbWindowBackground);
    }
    // Locked boxes show what Rck gives, never figures typed for another class.
    if (automatico && Modulo.FormCaricato) AggiornaMateriali();
}

void FinestraPlinto::AggiornaUniMis() {
    const bool si = Unita.SistemaUniMis == "SI";
    Unita.UMForza = si ? "[daN" : "[kg";
    Unita.UMForzaTon = si ? "[kN" : "[t";
    for (int i : {0, 1, 2, 3, 4, 5, 6, 31, 32, 33}) LB_UniMis[i].SetCaption(si ? "[daN/cm²]" : "[Kg/cm²]");
    for (int i : {20, 21}) LB_UniMis[i].SetCaption(si ? "[daN/m³]" : "[kg/m³]");
    for (int i : {23, 24, 26}) LB_UniMis[i].SetCaption(si ? "[daN/cm²]" : "[kg/cm²]");
    for (int i : {28, 29, 30, 36, 39, 40, 43, 44, 45, 48, 49}) LB_UniMis[i].SetCaption(si ? "[daN]" : "[kg]");
    for (int i : {37, 38, 41, 42, 46, 47}) LB_UniMis[i].SetCaption(si ? "[daNm]" : "[kgm]");
}

void FinestraPlinto::AbilitaTerreno() {
    const auto parametri = [this] {
        ComboBox1.SetEnabled(true);
        if (ComboBox1.Text() == "Argilla") {
            OpDren.SetEnabled(true);
            OpNonDren.SetEnabled(true);
        }
        CheckFalda.SetEnabled(true);
        abilita(kPlCaricoLimite, false);
        for (int i = 19; i <= 24; ++i) abilita(i, true);
        abilita(kPlPesoTerreno, dati_.ProfonditaFalda != 0);
        if (CheckFalda.Value() != platform::vbChecked) {
            abilita(kPlProfonditaFalda, false);
            abilita(kPlPesoTerrenoSaturo, false);
            abilita(kPlPesoTerreno, true);
        }
        abilita(kPlModuloEo, OpNonDren.Value() && OpNonDren.Enabled());
    };
    if (CheckSigTer.Value() != platform::vbChecked) {
        parametri();
    } else {
        for (platform::Control* c : std::initializer_list<platform::Control*>{&ComboBox1, &OpDren, &OpNonDren, &CheckFalda})
            c->SetEnabled(false);
        abilita(kPlCaricoLimite, true);
        for (int i = 19; i <= 24; ++i) abilita(i, false);
        // Under limit states the soil parameters always count.
        if (Metodo.MetodoCalcolo == 1) parametri();
    }
    if (profilo_.SicurezzaSpentaConCaricoDato)
        abilita(kPlCoeffSicurezza, Metodo.MetodoCalcolo != 1 && CheckSigTer.Value() != platform::vbChecked);
}

void FinestraPlinto::ComboBox1_Click() {
    const std::string t = ComboBox1.Text();
    dati_.TipoTerreno = t;
    if (t == "Sabbia") {
        OpDren.SetEnabled(false);
        OpNonDren.SetEnabled(false);
        dati_.OpDrenAbilitato = dati_.OpNonDrenAbilitato = 0;
        abilita(kPlModuloEo, false);
    } else if (t == "Argilla") {
        OpDren.SetEnabled(true);
        OpNonDren.SetEnabled(true);
        dati_.OpDrenAbilitato = dati_.OpNonDrenAbilitato = 1;
        abilita(kPlModuloEo, OpNonDren.Value());
    } else {
        return;
    }
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void FinestraPlinto::OpDren_Click() {
    dati_.CondizioniDrenate = 1;
    abilita(kPlModuloEo, false);
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void FinestraPlinto::OpNonDren_Click() {
    dati_.CondizioniDrenate = 0;
    abilita(kPlModuloEo, true);
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void FinestraPlinto::CheckFalda_Click() {
    if (CheckFalda.Value() != platform::vbChecked) {
        abilita(kPlProfonditaFalda, false);
        abilita(kPlPesoTerrenoSaturo, false);
        abilita(kPlPesoTerreno, true);
    } else {
        abilita(kPlProfonditaFalda, true);
        abilita(kPlPesoTerrenoSaturo, true);
        abilita(kPlPesoTerreno, dati_.ProfonditaFalda != 0);
    }
    dati_.FaldaPresente = CheckFalda.Value();
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void FinestraPlinto::CheckSigTer_Click() {
    AbilitaTerreno();
    dati_.CaricoLimiteEsercizio = CheckSigTer.Value();
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void FinestraPlinto::OpEcc_Click() {
    dati_.EccSinistra = OpEccSinL.Value() ? 1 : 0;
    dati_.EccAlto = OpEccAlto.Value() ? 1 : 0;
    if (!Modulo.FormCaricato) return;
    Modulo.DatiModificati = true;
    aggiorna_pesi();
    Anteprima(kAnteprimaPlintoNessuna);
}

void FinestraPlinto::Esclusioni_Click() {
    dati_.EscludiSporgenzaX = ChkSporEccX.Value();
    dati_.EscludiSporgenzaY = ChkSporEccY.Value();
    dati_.EscludiCordolo = ChkCordolo.Value();
    if (!Modulo.FormCaricato) return;
    Modulo.DatiModificati = true;
    // The excluded projection or kerb changes the footing's weight and the soil's.
    aggiorna_pesi();
    Anteprima(kAnteprimaPlintoNessuna);
}

void FinestraPlinto::chkFav_Click(int k) {
    dati_.Favorevole[k] = chkFav[k].Value();
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void FinestraPlinto::TXT_Dati_KeyPress(int i, int& k) {
    if (k == 13) {
        k = 0;
        const int dopo = ProssimaCasellaPlinto(SSTab1.Tab(), Metodo.MetodoCalcolo == 1, i,
                                               [this](int j) { return TXT_Dati[j].usable(); });
        if (dopo != i) TXT_Dati[dopo].SetFocus();
        return;
    }
    const platform::TextBox& b = TXT_Dati[i];
    const int tasto = k;
    k = FiltraTastoPlinto(i, k, b.Text(), b.SelText(), rt::decimal_separator());
    if (tasto == '-' && k == 0 && !AmmetteSegnoPlinto(i))
        ScriviBarraStato("Valore negativo non ammesso in questa casella.");
}

void FinestraPlinto::TXT_Dati_GotFocus(int i) {
    TXT_Dati[i].SetSelStart(0);
    TXT_Dati[i].SetSelLength(static_cast<int>(TXT_Dati[i].Text().size()));
    Anteprima(i);
}

// A box that limits another (the footing's sides and height, the column's) corrects that one
// once it is left: corrected at every key, typing a side digit by digit would wipe the offset.
void FinestraPlinto::TXT_Dati_LostFocus(int i) {
    if (!Modulo.FormCaricato) return;
    if (i == kPlLarghezzaPlinto || i == kPlLarghezzaPilastro)
        if (auto e = EccentricitaLimitata(dati_, kPlEccentricitaX)) scrivi_valore(kPlEccentricitaX, *e);
    if (i == kPlProfonditaPlinto || i == kPlProfonditaPilastro)
        if (auto e = EccentricitaLimitata(dati_, kPlEccentricitaY)) scrivi_valore(kPlEccentricitaY, *e);
    if (i == kPlAltezzaPlinto)
        if (auto r = RisegaLimitata(dati_)) scrivi_valore(kPlAltezzaRisega, *r);
}

void FinestraPlinto::TXT_Dati_Change(int i) {
    const std::string testo = TXT_Dati[i].Text();
    if (Modulo.FormCaricato && testo != dati_.TestoDati[i]) Modulo.DatiModificati = true;
    dati_.TestoDati[i] = testo;
    ValoreCampoPlinto(dati_, i) = ValoreCasellaPlinto(testo);
    if (!Modulo.FormCaricato) return;
    // The box being typed in keeps its text: only a value beyond its limit is replaced.
    if (i == kPlEccentricitaX || i == kPlEccentricitaY)
        if (auto e = EccentricitaLimitata(dati_, i)) {
            scrivi_valore(i, *e);
            return;  // its own change goes on with the limited text
        }
    if (i == kPlAltezzaRisega)
        if (auto r = RisegaLimitata(dati_)) {
            scrivi_valore(i, *r);
            return;
        }
    if (i == kPlRck && Metodo.ModoTensioni == 1) AggiornaMateriali();
    abilita_dipendenti();
    materiali_al_programma();
    aggiorna_pesi();
    Anteprima(i);
}

void FinestraPlinto::abilita_dipendenti() {
    if (CheckFalda.Value() == platform::vbChecked && TXT_Dati[kPlProfonditaFalda].Enabled())
        abilita(kPlPesoTerreno, dati_.ProfonditaFalda != 0);
    if (CheckFalda.Value() != platform::vbChecked && CheckSigTer.Value() != platform::vbChecked)
        abilita(kPlPesoTerreno, true);
    const bool ex = dati_.EccentricitaX != 0, ey = dati_.EccentricitaY != 0;
    for (platform::Control* c : std::initializer_list<platform::Control*>{&OpEccSinL, &OpEccDesL, &ChkSporEccX})
        c->SetEnabled(ex);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&OpEccAlto, &OpEccBasso, &ChkSporEccY})
        c->SetEnabled(ey);
}

void FinestraPlinto::aggiorna_pesi() {
    if (in_pesi_) return;
    in_pesi_ = true;
    const GeometriaDelPlinto g = GeometriaPlinto(dati_);
    scrivi_valore(kPlPesoPlinto, g.PesoPlinto);
    scrivi_valore(kPlPesoTerrenoSovrastante, g.PesoTerrenoSovrastante);
    in_pesi_ = false;
}

void FinestraPlinto::materiali_al_programma() { MaterialiDelModulo(dati_); }

BloccoMaterialiProgramma<DatiPlinto> FinestraPlinto::blocco_materiali() {
    return BloccoMaterialiDelProgramma({kPlSigmaCAmm, kPlSigmaFeAmm, kPlRck, kPlFcd, kPlTauRd, kPlFctd, kPlFyk, kPlFyd},
                                       dati_,
                                       Combo1,
                                       Combo2,
                                       [this](int i, double v) { scrivi_valore(i, v); },
                                       [this] { materiali_al_programma(); });
}

void FinestraPlinto::AggiornaMateriali() { blocco_materiali().scrivi_tensioni(TensioniAutomatichePlinto(dati_.Rck)); }

void FinestraPlinto::AttivaCombo() {
    blocco_materiali().AttivaCombo(VoceAcciaioPlinto(dati_.Fyk), VoceClassePlinto(dati_.Rck));
}

void FinestraPlinto::Combo1_Click() { blocco_materiali().Combo1_Click(); }

void FinestraPlinto::Combo2_Click() { blocco_materiali().Combo2_Click(); }

}  // namespace dunor
