// The right-hand panel of the section window: the numeric boxes with their key filter and
// hints, the material combos, the steel-stability and timber inputs, the display switches.
#include <cmath>

#include "common/comandi.h"
#include "common/outlines/disegno_sezione_tipo.h"
#include "common/materials/stato_materiali.h"
#include "common/records/stato_sezione.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "modules/sections/materials/materiali_sezione.h"
#include "modules/sections/window/pannello_acciaio.h"
#include "modules/sections/window/sezioni.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"

namespace dunor {

namespace {

struct Casella {
    const char* voce;
    const char* unita;
};
// Caption and unit of TXT_Dati(0) … (38); the stress, force and moment units follow the unit
// system (AggiornaUniMis).
constexpr Casella kCaselle[sez::kNumCampi] = {
    {"", "[Kg/cm²]"},             {"", "[Kg/cm²]"},              {"", "[Kg/cm²]"},
    {"", "[Kg/cm²]"},             {"", "[Kg/cm²]"},              {"", "[Kg/cm²]"},
    {"Coeff. di omogeneizzazione:", ""}, {"dist", "[cm]"},       {"amm", "[Kg/cm²]"},
    {"amm", "[Kg/cm²]"},          {"Momento Y:", "[Kgm]"},       {"Momento Z:", "[Kgm]"},
    {"Sforzo Normale:", "[Kg]"},  {"Taglio:", "[kg]"},           {"t amm", "[Kg/cm²]"},
    {"c amm", "[Kg/cm²]"},        {"f amm", "[Kg/cm²]"},         {"amm", "[Kg/cm²]"},
    {"Mom. Torcente:", "[kgm]"},  {"Area Staffe:", "[cm²]"},     {"Passo Staffe:", "[cm]"},
    {"fck", "[Kg/cm²]"},          {"fcd", "[Kg/cm²]"},           {"fbd", "[Kg/cm²]"},
    {"fyk", "[Kg/cm²]"},          {"fyd", "[Kg/cm²]"},           {"fyk", "[Kg/cm²]"},
    {"ftk", "[Kg/cm²]"},          {"fm,k", "[Kg/cm²]"},          {"fc,90,k", "[Kg/cm²]"},
    {"fv,k", "[Kg/cm²]"},         {"E0,m", "[Kg/cm²]"},          {"Luce asta:", "[cm]"},
    {"Luce sbalzo:", "[cm]"},     {"Larghezza appoggio:", "[cm]"}, {"Inclinazione trave:", "[°]"},
    {"Carico perman. G1:", "[kg/m]"}, {"Carico perman. G2:", "[kg/m]"}, {"Carico variabile Qk:", "[kg/m]"},
};

// The symbol picture Image1(k) drawn before the caption of box i (Rck, σc, σf, τc0, τc1, τt; σ
// and τ of structural steel; σ and τ of timber): the caption holds the rest of the name.
struct ImmagineCasella {
    int casella, immagine;
};
constexpr ImmagineCasella kImmaginiCaselle[] = {{0, 0}, {1, 1},  {2, 2},   {3, 3},   {4, 4},   {5, 5},
                                                {8, 9}, {9, 10}, {14, 11}, {15, 12}, {16, 13}, {17, 14}};
constexpr double kLarghezzaImmagine = 480;  // 32 pixels [twips]

// The boxes of each page, in the order Enter visits them.
const std::vector<int>& caselle_pagina(int pagina) {
    static const std::vector<int> k[4] = {{10, 11, 12, 13, 18, 19, 20},
                                          {0, 6, 1, 2, 3, 4, 5, 21, 22, 23, 24, 25},
                                          {7, 8, 9, 26, 27},
                                          {14, 15, 16, 17, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38}};
    return k[pagina < 0 || pagina > 3 ? 0 : pagina];
}

const char* kSuggerimenti[18] = {"Resistenza caratteristica cubica del calcestruzzo.",
                                 "Tensione normale ammissibile del calcestruzzo.",
                                 "Tensione normale ammissibile dell'acciaio.",
                                 "Tensione tangenziale minima ammissibile del calcestruzzo.",
                                 "Tensione tangenziale massima ammissibile del calcestruzzo.",
                                 "Tensione tangenziale ammissibile per sezioni solecitate a taglio e torsione.",
                                 "Coefficiente di omogeneizzazione.",
                                 nullptr,
                                 "Tensione normale ammissibile per acciaio laminato a caldo.",
                                 "Tensione tangenziale ammissibile per acciaio laminato a caldo.",
                                 // the boxes say "Momento Y:" and "Momento Z:": their hints name the same axes
                                 "Momento My positivo tende le fibre inferiori.",
                                 "Momento Mz positivo tende le fibre di destra.",
                                 "Sforzo Normale positivo di compressione, negativo di trazione.",
                                 nullptr,
                                 "Tensione ammissibile a trazione assiale (lungo le fibre).",
                                 "Tensione ammissibile a compressione assiale (lungo le fibre).",
                                 "Tensione ammissibile a flessione.",
                                 "Tensione ammissibile a taglio."};

std::string numero(double v) { return rt::format_number(v, "0.##"); }

// A steel-stability box: its number with either separator; a text that is no number keeps the
// field as it was, an empty one gives 0.
double numero_stabilita(const std::string& testo, double prima) {
    const std::string t = rt::trim(testo);
    if (t.empty()) return 0;
    if (auto v = rt::try_number(t, ',')) return *v;
    if (auto v = rt::try_number(t, '.')) return *v;
    return prima;
}

void filtro_stabilita(platform::TextBox& t, int& k, bool segno) { sez::FiltroVirgola(t.Text(), k, segno); }

std::vector<platform::Image> immagini(const char* prefisso, int n) {
    std::vector<platform::Image> v;
    for (int i = 1; i <= n; ++i) {
        platform::Image im;
        const std::string nome = Percorsi.PercorsoProgramma + "icons/" + prefisso + rt::format_number(i, "00") + ".png";
        if (!im.load_file(rt::map_path(nome).string())) im = platform::Image(20, 20);
        v.push_back(std::move(im));
    }
    return v;
}

}  // namespace

// A box of the panel in p at the height top: its symbol, its caption, the box and its unit.
void Sezioni::RigaCasella(platform::Container& p, int i, double top, double sx, double lv) {
    double lx = sx;
    for (const ImmagineCasella& ic : kImmaginiCaselle)
        if (ic.casella == i) {
            auto& im = Image1.add(ic.immagine, p);
            platform::Image figura;
            const std::string nome =
                Percorsi.PercorsoProgramma + "icons/Sezioni_Image1_" + rt::format_number(ic.immagine, "00") + ".png";
            if (!figura.load_file(rt::map_path(nome).string())) figura = platform::Image(32, 18);
            im.SetPicture(std::move(figura));
            im.set_geometry_twips(sx, top + 15, kLarghezzaImmagine, 270);
            lx = sx + kLarghezzaImmagine + 60;
        }
    auto& l = LB_Casella.add(i, p);
    l.SetCaption(kCaselle[i].voce);
    l.set_geometry_twips(lx, top + 40, std::max(0.0, lv - (lx - sx)), 255);
    auto& t = TXT_Dati.add(i, p);
    t.SetAlignment(platform::vbRightJustify);
    t.set_geometry_twips(sx + lv + 60, top, 900, 300);
    auto& u = LB_UniMis.add(i, p);
    u.SetCaption(kCaselle[i].unita);
    u.set_geometry_twips(sx + lv + 1020, top + 40, 1100, 255);
}

void Sezioni::crea_pannello() {
    Picture3.set_geometry_twips(0, 0, kLarghezzaPannelloPubblica, 9600);
    Option1.SetCaption("T.A.");
    Option1.set_geometry_twips(120, 60, 900, 300);
    Option2.SetCaption("S.L.");
    Option2.set_geometry_twips(1100, 60, 900, 300);
    SSTab2.set_geometry_twips(60, 420, 4440, 6300);
    const char* schede[4] = {"Azioni", "Cls / c.a.", "Acciaio", "Legno"};
    for (int t = 0; t < 4; ++t) SSTab2.SetTabCaption(t, schede[t]);
    CreaPaginaAzioni();
    CreaPaginaCls();
    CreaPaginaAcciaio();
    CreaPaginaInstabilita();
    CreaPaginaFori();
    CreaPaginaIrrigidenti();
    CreaPagineLegno();
    CreaRiquadroVisualizza();

    cmbCoeff_Kc.set_images(immagini("Sezioni_Kc_", 8));
    frmSezTipo().cmbSez.set_images(sez::ImmaginiSezioniTipo());
}

// The page "Azioni": the material, the actions and their combination.
void Sezioni::CreaPaginaAzioni() {
    platform::TabPage& az = SSTab2.page(0);
    lbMateriale.SetCaption("Materiale:");
    lbMateriale.set_geometry_twips(120, 520, 1300, 255);
    cmbMateriale.set_geometry_twips(1500, 480, 2000, 315);
    cmbMateriale.SetStyle(platform::vbComboDropdownList);
    frmAzioni.SetCaption("Azioni");
    frmAzioni.set_geometry_twips(120, 900, 4200, 3900);
    auto& l8 = LB_Voce.add(8, frmAzioni);
    l8.SetCaption("Valori caratteristici (comb. rara)");
    l8.set_geometry_twips(120, 260, 3900, 255);
    const int azioni[7] = {10, 11, 12, 13, 18, 19, 20};
    for (int k = 0; k < 7; ++k) RigaCasella(frmAzioni, azioni[k], 600 + 400 * k, 120, 1500);
    cmdAreaStaf.SetCaption("...");
    cmdAreaStaf.set_geometry_twips(3720, 600 + 400 * 5, 380, 300);
    for (int i = 0; i < 2; ++i) {
        auto& o = Opz_comb_car.add(i, frmAzioni);
        o.SetCaption(i == 0 ? "comb. rara" : "comb. q.perm.");
        o.set_geometry_twips(120 + 2000 * i, 3460, 1900, 300);
        o.SetVisible(false);
    }
    chkBloccaArm.SetCaption("Blocca posizione armature");
    chkBloccaArm.set_geometry_twips(120, 4950, 4000, 300);
    (void)az;
}

// The page "Cls / c.a.": classes and stresses of concrete and bars.
void Sezioni::CreaPaginaCls() {
    lbCls.SetCaption("Classe cls:");
    lbCls.set_geometry_twips(120, 520, 1300, 255);
    cmbCls.set_geometry_twips(1500, 480, 1500, 315);
    cmbCls.SetStyle(platform::vbComboDropdownList);
    lbFerro.SetCaption("Acciaio:");
    lbFerro.set_geometry_twips(120, 920, 1300, 255);
    cmbFerro.set_geometry_twips(1500, 880, 1500, 315);
    cmbFerro.SetStyle(platform::vbComboDropdownList);
    RigaCasella(SSTab2.page(1), 0, 1300);
    RigaCasella(SSTab2.page(1), 6, 1700);
    chkTensioni.SetCaption("Modo tensioni Automatico");
    chkTensioni.set_geometry_twips(120, 2100, 4000, 300);
    frm_TensioniTA.SetCaption("Tensioni ammissibili");
    frm_TensioniTA.set_geometry_twips(120, 2500, 4200, 2400);
    for (int i = 1; i <= 5; ++i) RigaCasella(frm_TensioniTA, i, 280 + 400 * (i - 1));
    frm_TensioniSLU.SetCaption("Valori di calcolo");
    frm_TensioniSLU.set_geometry_twips(120, 2500, 4200, 2400);
    for (int i = 21; i <= 25; ++i) RigaCasella(frm_TensioniSLU, i, 280 + 400 * (i - 21));
}

// The page "Acciaio" and its page "Profilo": the steel grades by method.
void Sezioni::CreaPaginaAcciaio() {
    SSTab1.set_geometry_twips(60, 420, 4300, 5760);
    const char* pag_acciaio[4] = {"Profilo", "Instabilità", "Fori", "Irrigidenti"};
    for (int t = 0; t < 4; ++t) SSTab1.SetTabCaption(t, pag_acciaio[t]);
    chkDoppioProfilo.SetCaption("Raddoppia profilo");
    chkDoppioProfilo.set_geometry_twips(120, 480, 2000, 300);
    chkDoppioProfilo.SetVisible(false);
    cmbAccostaProf.set_geometry_twips(2200, 460, 1950, 315);
    cmbAccostaProf.SetStyle(platform::vbComboDropdownList);
    cmbAccostaProf.SetVisible(false);
    RigaCasella(SSTab1.page(0), 7, 860, 120, 800);
    auto& l10 = LB_Voce.add(10, SSTab1.page(0));
    l10.SetCaption("dist [cm]");
    l10.SetVisible(false);
    LB_Casella[7].SetVisible(false);
    TXT_Dati[7].SetVisible(false);
    LB_UniMis[7].SetVisible(false);
    frmAccTA.SetCaption("Acciaio (T.A.)");
    frmAccTA.set_geometry_twips(120, 1260, 4050, 1700);
    cmbAccTA.set_geometry_twips(120, 300, 1500, 315);
    cmbAccTA.SetStyle(platform::vbComboDropdownList);
    RigaCasella(frmAccTA, 8, 760, 120, 1300);
    RigaCasella(frmAccTA, 9, 1160, 120, 1300);
    frmAccSL.SetCaption("Acciaio (S.L.)");
    frmAccSL.set_geometry_twips(120, 1260, 4050, 4300);
    fraLaminati.set_geometry_twips(120, 260, 3800, 640);
    fraProfilo.set_geometry_twips(120, 920, 3800, 640);
    fraSpessore.set_geometry_twips(120, 1580, 3800, 640);
    const char* lam[2] = {"Laminati a caldo", "Formati a freddo"};
    const char* prof[2] = {"Sezione aperta", "Sezione cava"};
    const char* spes[2] = {"t <= 40 mm", "40 < t <= 80 mm"};
    for (int i = 0; i < 2; ++i) {
        opzLaminati.add(i, fraLaminati).SetCaption(lam[i]);
        opzLaminati[i].set_geometry_twips(120 + 1850 * i, 240, 1800, 300);
        opzProfilo.add(i, fraProfilo).SetCaption(prof[i]);
        opzProfilo[i].set_geometry_twips(120 + 1850 * i, 240, 1800, 300);
        opzSpessore.add(i, fraSpessore).SetCaption(spes[i]);
        opzSpessore[i].set_geometry_twips(120 + 1850 * i, 240, 1800, 300);
    }
    auto& l9 = LB_Voce.add(9, frmAccSL);
    l9.SetCaption("Grado acciaio (sezione aperta):");
    l9.set_geometry_twips(120, 2300, 3800, 255);
    cmbAccSL.set_geometry_twips(120, 2600, 3800, 315);
    cmbAccSL.SetStyle(platform::vbComboDropdownList);
    RigaCasella(frmAccSL, 26, 3050, 120, 1300);
    RigaCasella(frmAccSL, 27, 3450, 120, 1300);
}

// The steel page "Instabilità": the buckling lengths, kc, the end moments and the αm factors.
void Sezioni::CreaPaginaInstabilita() {
    platform::TabPage& ins = SSTab1.page(1);
    lbLoy.SetCaption("Lunghezza libera y-y (Loy)  [cm]");
    lbLoy.set_geometry_twips(120, 520, 2900, 255);
    txtLoy.set_geometry_twips(3100, 480, 900, 300);
    lbLoz.SetCaption("Lunghezza libera z-z (Loz)  [cm]");
    lbLoz.set_geometry_twips(120, 900, 2900, 255);
    txtLoz.set_geometry_twips(3100, 860, 900, 300);
    cmbCoeff_Kc.set_geometry_twips(120, 1300, 1900, 700);
    lbKc.SetCaption("Kc");
    lbKc.set_geometry_twips(2200, 1340, 400, 255);
    txtFattoreKc.set_geometry_twips(2700, 1300, 900, 300);
    Lb_Msxdx.SetCaption("|Msx| > |Mdx| ");
    Lb_Msxdx.set_geometry_twips(120, 2150, 1600, 255);
    lbMsx.SetCaption("M sx ");
    lbMsx.set_geometry_twips(120, 2540, 700, 255);
    txtMsx.set_geometry_twips(850, 2500, 900, 300);
    lbMdx.SetCaption("M dx ");
    lbMdx.set_geometry_twips(1900, 2540, 700, 255);
    txtMdx.set_geometry_twips(2650, 2500, 900, 300);
    LB_psi.set_geometry_twips(2700, 1700, 1300, 255);
    lbFattoriAlfam.SetCaption("Fattori correttivi del mom. flettente");
    lbFattoriAlfam.set_geometry_twips(120, 3000, 4000, 255);
    cmdFattoriAlfam.SetCaption("...");
    cmdFattoriAlfam.set_geometry_twips(120, 3330, 500, 300);
    cmdFattoriAlfam.SetToolTipText("Fattori alfa");
    {
        // αm,y, αm,z and αm,LT: uniform moment (the safe side) until the dialog gives them.
        const char* nomi[3] = {"αm,y", "αm,z", "αm,LT"};
        platform::Label* valori[3] = {&Lb_alfa_my, &Lb_alfa_mz, &Lb_alfa_mLT};
        for (int i = 0; i < 3; ++i) {
            const double x = 720 + 1200 * i;
            lbAlfam[i].SetCaption(nomi[i]);
            lbAlfam[i].set_geometry_twips(x, 3370, 560, 255);
            valori[i]->SetCaption(rt::format_number(1.0, "0.000"));
            valori[i]->set_geometry_twips(x + 570, 3370, 600, 255);
        }
    }
    (void)ins;
}

// The steel page "Fori".
void Sezioni::CreaPaginaFori() {
    chkGiuntoBull.SetCaption("presenza di fori nella sezione");
    chkGiuntoBull.set_geometry_twips(120, 480, 4000, 300);
    lbNumFori.SetCaption("Numero fori");
    lbNumFori.set_geometry_twips(120, 920, 2700, 255);
    txtNumFori.set_geometry_twips(2900, 880, 900, 300);
    lbFiFori.SetCaption("Diametro fori            [mm]");
    lbFiFori.set_geometry_twips(120, 1320, 2700, 255);
    txtFiFori.set_geometry_twips(2900, 1280, 900, 300);
}

// The steel page "Irrigidenti".
void Sezioni::CreaPaginaIrrigidenti() {
    // "Irrigidenti": each caption on its own line, its box under it.
    chkMontantiAppog.SetCaption("Presenza montanti d'appoggio");
    chkMontantiAppog.set_geometry_twips(120, 460, 4000, 300);
    struct Voce {
        platform::Label* l;
        platform::TextBox* t;
        const char* c;
    };
    const Voce irrig[5] = {{&lbLuceTrave, &txtLuceTrave, "Luce della trave  [cm]"},
                           {&lbDistMontanti, &txtDistMontanti, "Distanza tra le coppie di montanti d'appoggio  [cm]"},
                           {&lbSpessIrrigTrasv, &txtSpessIrrigTrasv, "Spessore di un irrigiditore  [cm]"},
                           {&lbDistTraIrrig, &txtDistTraIrrig, "Distanza tra due irrigiditori trasversali  [cm]"},
                           {&lbMInerziaIrrig, &txtMInerziaIrrig, "Momento d'inerzia degli irrigiditori  [cm4]"}};
    const double tops[5] = {800, 1400, 2000, 2900, 4200};
    for (int k = 0; k < 5; ++k) {
        irrig[k].l->SetCaption(irrig[k].c);
        irrig[k].l->set_geometry_twips(120, tops[k], 4100, 255);
        irrig[k].t->set_geometry_twips(300, tops[k] + 270, 900, 300);
    }
    chkIrrigTrasv.SetCaption("Presenza irrigiditori intermedi");
    chkIrrigTrasv.set_geometry_twips(120, 2600, 4000, 300);
    chkIrrigiditoriLong.SetCaption("Presenza irrigiditori longitudinali");
    chkIrrigiditoriLong.set_geometry_twips(120, 3500, 4000, 300);
    for (int i = 0; i < 2; ++i) {
        auto& o = opzIrrigiditoriLong.add(i, SSTab1.page(3));
        o.SetCaption(i == 0 ? "Uno o due" : "Più di due");
        o.set_geometry_twips(300 + 1700 * i, 3850, 1600, 300);
    }
    cmdMInerziaIrrig.SetCaption("...");
    cmdMInerziaIrrig.set_geometry_twips(1300, 4470, 500, 300);
}

// The page "Legno" and its pages: characteristics, fire, buckling.
void Sezioni::CreaPagineLegno() {
    frm_TensioniLegnoTA.SetCaption("Legno (T.A.)");
    frm_TensioniLegnoTA.set_geometry_twips(120, 480, 4200, 2700);
    cmbLegnoTA.set_geometry_twips(120, 300, 1900, 315);
    cmbLegnoTA.SetStyle(platform::vbComboDropdownList);
    cmbCategoria.set_geometry_twips(2200, 300, 900, 315);
    cmbCategoria.SetStyle(platform::vbComboDropdownList);
    for (int i = 14; i <= 17; ++i) RigaCasella(frm_TensioniLegnoTA, i, 760 + 400 * (i - 14), 120, 1300);
    SSTab3.set_geometry_twips(60, 420, 4300, 5350);
    const char* pag_legno[3] = {"Caratteristiche", "Fuoco", "Instabilità"};
    for (int t = 0; t < 3; ++t) SSTab3.SetTabCaption(t, pag_legno[t]);
    cmbLegnoSL.set_geometry_twips(120, 440, 4000, 315);
    cmbLegnoSL.SetStyle(platform::vbComboDropdownList);
    for (int i = 28; i <= 31; ++i) RigaCasella(SSTab3.page(0), i, 820 + 320 * (i - 28), 120, 1300);
    cmbQualita.set_geometry_twips(120, 2140, 2600, 315);
    cmbQualita.SetStyle(platform::vbComboDropdownList);
    cmbQacc.set_geometry_twips(120, 2500, 2600, 315);
    cmbQacc.SetStyle(platform::vbComboDropdownList);
    for (int i = 32; i <= 38; ++i) RigaCasella(SSTab3.page(0), i, 2880 + 320 * (i - 32), 120, 1700);
    chkLsba.SetCaption("Check1");
    chkLsba.set_geometry_twips(3200, 3240, 900, 300);
    lbResFuoco.SetCaption("Resistenza al fuoco:");
    lbResFuoco.set_geometry_twips(120, 520, 1800, 255);
    cmbResFuoco.set_geometry_twips(2000, 480, 1000, 315);
    cmbResFuoco.SetStyle(platform::vbComboDropdownList);
    // Faces 0 and 2 burn into the height, 1 and 3 into the width (the report's "sup/des/inf/sin").
    const char* lati[4] = {"Lato superiore", "Lato destro", "Lato inferiore", "Lato sinistro"};
    for (int i = 0; i < 4; ++i) {
        auto& c = chkLatoFuoco.add(i, SSTab3.page(1));
        c.SetCaption(lati[i]);
        c.set_geometry_twips(120, 960 + 360 * i, 2500, 300);
    }
    // Below the faces: β, d_char, d_ef and k_fi, each value beside its symbol and unit.
    const char* unita_fuoco[4] = {"β [mm/min]:", "d char [mm]:", "d ef [mm]:", "k fi:"};
    for (int i = 0; i < 4; ++i) {
        auto& u = lbUniFuoco.add(i, SSTab3.page(1));
        u.SetCaption(unita_fuoco[i]);
        u.set_geometry_twips(120, 2580 + 360 * i, 1800, 255);
        auto& l = Label1.add(i, SSTab3.page(1));
        l.SetCaption("");
        l.set_geometry_twips(2000, 2580 + 360 * i, 1000, 255);
    }
    fraVincoliXY.SetCaption("Piano X-Y");
    fraVincoliXY.set_geometry_twips(120, 460, 4000, 1600);
    fraVincoliXZ.SetCaption("Piano X-Z");
    fraVincoliXZ.set_geometry_twips(120, 2160, 4000, 1600);
    const char* vincoli[4] = {"app.- app.", "inc.- libero", "inc.- inc.", "inc.- app."};
    for (int i = 0; i < 4; ++i) {
        opzVincoli_xy.add(i, fraVincoliXY).SetCaption(vincoli[i]);
        opzVincoli_xy[i].set_geometry_twips(120 + 1900 * (i % 2), 300 + 500 * (i / 2), 1800, 300);
        opzVincoli_xz.add(i, fraVincoliXZ).SetCaption(vincoli[i]);
        opzVincoli_xz[i].set_geometry_twips(120 + 1900 * (i % 2), 300 + 500 * (i / 2), 1800, 300);
    }
    lbKmod.SetCaption("Coeff. Kmod:");
    lbKmod.set_geometry_twips(120, 5860, 1300, 255);
    txtKmod.set_geometry_twips(1500, 5820, 900, 300);
    cmd_Kmod.SetCaption("...");
    cmd_Kmod.set_geometry_twips(2500, 5820, 500, 300);
}

// The frame "Visualizza" and the switches below the pages.
void Sezioni::CreaRiquadroVisualizza() {
    Frame2.SetCaption("Visualizza");
    Frame2.set_geometry_twips(60, 6800, 4440, 2200);
    chkCoord.SetCaption("Coordinate dei vertici");
    chkLato.SetCaption("Lunghezza dei lati se ");
    chkGriglia.SetCaption("Griglia");
    chkEllisse.SetCaption("Assi princ. ed ellisse centrale d'inerzia");
    chkNocciolo.SetCaption("Nocciolo centrale d'inerzia");
    chkSigma.SetCaption("Diagramma delle tensioni");
    chkAzioniFlet.SetCaption("Azioni flettenti");
    platform::CheckBox* vis[7] = {&chkCoord, &chkLato, &chkGriglia, &chkEllisse, &chkNocciolo, &chkSigma, &chkAzioniFlet};
    for (int i = 0; i < 7; ++i) vis[i]->set_geometry_twips(120, 250 + 270 * i, i == 1 ? 2300 : 4200, 270);
    txtLati.set_geometry_twips(2450, 510, 700, 270);
    lbCm.SetCaption("cm");
    lbCm.set_geometry_twips(3200, 530, 500, 255);
    chkParziale.SetCaption("Sezione parzializzata");
    chkParziale.set_geometry_twips(120, 9060, 2400, 300);
    chkSnap.SetCaption("Snap");
    chkSnap.set_geometry_twips(120, 9360, 900, 300);
    txtSnap.set_geometry_twips(1050, 9360, 600, 300);
    chkOrtho.SetCaption("Ortho");
    chkOrtho.set_geometry_twips(1900, 9360, 1000, 300);
}

void Sezioni::collega_pannello() {
    TXT_Dati.on(&platform::TextBox::Change, [this](int i) { TXT_Dati_Change(i); });
    TXT_Dati.on(&platform::TextBox::KeyPress, [this](int i, int& k) { TXT_Dati_KeyPress(i, k); });
    TXT_Dati.on(&platform::TextBox::GotFocus, [this](int i) {
        TXT_Dati[i].SetSelStart(0);
        TXT_Dati[i].SetSelLength(static_cast<int>(TXT_Dati[i].Text().size()));
    });
    TXT_Dati.on(&platform::TextBox::MouseMove, [](int i, int, int, float, float) {
        if (i < 18 && kSuggerimenti[i]) ScriviBarraStato(kSuggerimenti[i]);
    });
    // The symbol beside a box gives the box's hint.
    Image1.on(&platform::ImageBox::MouseMove, [](int k, int, int, float, float) {
        for (const ImmagineCasella& ic : kImmaginiCaselle)
            if (ic.immagine == k && kSuggerimenti[ic.casella]) ScriviBarraStato(kSuggerimenti[ic.casella]);
    });
    Option1.Click = [this] {
        if (Modulo.FormCaricato) SetOpzioneTA();
    };
    Option2.Click = [this] {
        if (Modulo.FormCaricato) SetOpzioneSL();
    };
    Opz_comb_car.on(&platform::OptionButton::Click, [this](int i) {
        for (int k = 0; k < 2; ++k) {
            Opz_comb_car[k].SetForeColor(platform::qb_color(0));
            Opz_comb_car[k].SetFontBold(false);
        }
        if (Opz_comb_car[i].Value()) {
            CombCarichi = i;
            Opz_comb_car[i].SetForeColor(platform::qb_color(4));
            Opz_comb_car[i].SetFontBold(true);
        }
    });
    chkTensioni.Click = [this] {
        dati_.ModoTensioniSez = chkTensioni.Value() == platform::vbChecked ? 1 : 0;
        OpzioneTensioni();
        if (!Modulo.FormCaricato) return;
        if (dati_.ModoTensioniSez == 1) TensioniCls();
        cmbFerro_Click();
    };
    cmbMateriale.Click = [this] { cmbMateriale_Click(); };
    cmbCls.Click = [this] { cmbCls_Click(); };
    cmbFerro.Click = [this] { cmbFerro_Click(); };
    cmbAccTA.Click = [this] { cmbAccTA_Click(); };
    cmbAccSL.Click = [this] { cmbAccSL_Click(); };
    opzLaminati.on(&platform::OptionButton::Click, [this](int i) {
        dati_.TipoLaminazione = i;
        for (int k = 0; k < 2; ++k) {
            opzProfilo[k].SetEnabled(i == 0);
            opzSpessore[k].SetEnabled(i == 0);
        }
        RiempiComboAcciaio();
    });
    opzProfilo.on(&platform::OptionButton::Click, [this](int i) {
        dati_.ProfiloCavo = i;
        RiempiComboAcciaio();
    });
    opzSpessore.on(&platform::OptionButton::Click, [this](int i) {
        dati_.ClasseSpessore = i;
        RiempiComboAcciaio();
    });
    cmbLegnoTA.Click = [this] {
        dati_.IndiceLegnoTA = std::max(0, cmbLegnoTA.ListIndex());
        TensioniLegno();
    };
    cmbCategoria.Click = [this] {
        dati_.IndiceCategoria = std::max(0, cmbCategoria.ListIndex());
        TensioniLegno();
    };
    cmbLegnoSL.Click = [this] { cmbLegnoSL_Click(); };
    cmbQualita.Click = [this] { dati_.ControlloQualita = std::max(0, cmbQualita.ListIndex()); };
    cmbQacc.Click = [this] { dati_.CategoriaQacc = std::max(0, cmbQacc.ListIndex()); };
    cmbResFuoco.Click = [this] {
        dati_.ResFuoco = std::max(0, cmbResFuoco.ListIndex());
        if (Modulo.FormCaricato) GeoTorsione();
    };
    cmbCoeff_Kc.Click = [this] { cmbCoeff_Kc_Click(); };
    txtMsx.Change = [this] { txtMsx_Change(); };
    txtMdx.Change = [this] { txtMsx_Change(); };
    txtMsx.KeyPress = [this](int& k) { filtro_stabilita(txtMsx, k, true); };
    txtMdx.KeyPress = [this](int& k) { filtro_stabilita(txtMdx, k, true); };
    txtFattoreKc.Change = [this] { FattoreKc = numero_stabilita(txtFattoreKc.Text(), FattoreKc); };
    struct Campo {
        platform::TextBox* t;
        double* v;
    };
    for (Campo c : {Campo{&txtLoy, &Loy}, Campo{&txtLoz, &Loz}, Campo{&txtLuceTrave, &LuceTrave},
                    Campo{&txtDistMontanti, &DistMontanti}, Campo{&txtDistTraIrrig, &DistTraIrrig},
                    Campo{&txtSpessIrrigTrasv, &SpessIrrigTrasv}, Campo{&txtMInerziaIrrig, &MInerziaIrrig}}) {
        c.t->Change = [c] { *c.v = numero_stabilita(c.t->Text(), *c.v); };
        c.t->KeyPress = [c](int& k) { filtro_stabilita(*c.t, k, false); };
        c.t->GotFocus = [c] {
            c.t->SetSelStart(0);
            c.t->SetSelLength(static_cast<int>(c.t->Text().size()));
        };
    }
    for (platform::TextBox* t : {&txtNumFori, &txtFiFori, &txtFattoreKc, &txtKmod})
        t->KeyPress = [t](int& k) { filtro_stabilita(*t, k, false); };
    txtKmod.Change = [this] { SezioneVerifica.Kmod = sez::NumeroVirgola(txtKmod.Text()); };
    auto valore = [](const platform::CheckBox& c) { return c.Value() == platform::vbChecked ? 1 : 0; };
    chkGiuntoBull.Click = [this, valore] {
        dati_.PresenzaFori = valore(chkGiuntoBull);
        txtNumFori.SetEnabled(dati_.PresenzaFori == 1);
        txtFiFori.SetEnabled(dati_.PresenzaFori == 1);
    };
    chkIrrigTrasv.Click = [this, valore] {
        dati_.IrrigiditoriTrasv = valore(chkIrrigTrasv);
        colore_casella(txtDistTraIrrig, dati_.IrrigiditoriTrasv == 1);
    };
    chkIrrigiditoriLong.Click = [this] { chkIrrigiditoriLong_Click(); };
    opzIrrigiditoriLong.on(&platform::OptionButton::Click, [this](int i) { dati_.NumIrrigiditoriLong = i; });
    chkMontantiAppog.Click = [this] { MontantiAppoggio(); };
    chkLatoFuoco.on(&platform::CheckBox::Click, [this, valore](int i) {
        dati_.LatoFuoco[static_cast<std::size_t>(i)] = valore(chkLatoFuoco[i]);
        if (DatiCaricati == 1) GeoTorsione();
    });
    opzVincoli_xy.on(&platform::OptionButton::Click, [this](int i) { dati_.VincoliXY = i; });
    opzVincoli_xz.on(&platform::OptionButton::Click, [this](int i) { dati_.VincoliXZ = i; });
    cmdFattoriAlfam.Click = [this] { cmdFattoriAlfam_Click(); };
    cmdMInerziaIrrig.Click = [this] { cmdMInerziaIrrig_Click(); };
    cmd_Kmod.Click = [this] { MostraKmod(); };
    cmdAreaStaf.Click = [this] { frmAreaStaf().Show(platform::vbModal); };
    // Ticked: two profiles at the mode and distance chosen; cleared: the single profile again.
    chkDoppioProfilo.Click = [this] {
        if (Modulo.FormCaricato) ProfilatoDoppio();
    };
    cmbAccostaProf.Click = [this] {
        if (Modulo.FormCaricato && Tag().empty() && chkDoppioProfilo.Value() == platform::vbChecked) ProfilatoDoppio();
    };
    // Display switches.
    chkCoord.Click = [this, valore] {
        dati_.CoordinateVertici = valore(chkCoord);
        if (Modulo.FormCaricato && attivato_) DisegnoSez();
    };
    chkLato.Click = [this, valore] {
        dati_.LunghezzaLati = valore(chkLato);
        if (Modulo.FormCaricato && attivato_) DisegnoSez();
    };
    chkGriglia.Click = [this, valore] {
        dati_.GrigliaAttiva = valore(chkGriglia);
        if (Modulo.FormCaricato && attivato_) DisegnoSez();
    };
    chkEllisse.Click = [this, valore] { dati_.EllisseInerzia = valore(chkEllisse); };
    chkNocciolo.Click = [this, valore] { dati_.NoccioloCentrale = valore(chkNocciolo); };
    chkSigma.Click = [this, valore] {
        dati_.DiagrammaTensioni = valore(chkSigma);
        SezioneVerifica.DiagrammaTensioni = dati_.DiagrammaTensioni;
    };
    chkAzioniFlet.Click = [this, valore] { dati_.AzioniFlettenti = valore(chkAzioniFlet); };
    chkParziale.Click = [this, valore] {
        dati_.Parziale = valore(chkParziale);
        SezioneVerifica.Parziale = dati_.Parziale;
    };
    chkLsba.Click = [this, valore] { dati_.PresenzaSbalzo = valore(chkLsba); };
    chkBloccaArm.Click = [this, valore] {
        dati_.BloccaArmature = valore(chkBloccaArm);
        FerroBloccatoSup_.assign(FerroBloccatoSup_.size(), dati_.BloccaArmature == 1);
        FerroBloccatoInf_.assign(FerroBloccatoInf_.size(), dati_.BloccaArmature == 1);
    };
    txtLati.KeyPress = [this](int& k) { sez::FiltroVirgola(txtLati.Text(), k); };
    txtLati.GotFocus = [this] {
        txtLati.SetSelStart(0);
        txtLati.SetSelLength(static_cast<int>(txtLati.Text().size()));
    };
    txtLati.Change = [this] {
        const std::string t = rt::trim(txtLati.Text());
        if (t.empty())
            dati_.SogliaLati = 0;
        else if (auto v = rt::try_number(t, ','))
            dati_.SogliaLati = *v;
    };
    txtSnap.KeyPress = [this](int& k) { sez::FiltroVirgola(txtSnap.Text(), k); };
}

// ---- the boxes ----

void Sezioni::TXT_Dati_Change(int i) {
    if (!Modulo.FormCaricato) return;
    DatiSezioneModificati(true);
    ControllaDati();
    switch (i) {
    case 0:
        // The typed allowable stresses stay in manual mode; the design values follow the class
        // in both modes.
        if (dati_.ModoTensioniSez == 1) TensioniCls();
        AggiornaValoriProgetto();
        break;
    case 6: case 10: case 11: case 12: case 13: TolleranzaAsseNeutro = 0.001; break;
    case 7:
        if (Tag().empty()) ProfilatoDoppio();
        break;
    case 19: case 20: break;
    case 28: case 29: case 30: case 31: {
        legno_.FmK = dati_.ValoriDati[28];
        legno_.Fc90K = dati_.ValoriDati[29];
        legno_.FvK = dati_.ValoriDati[30];
        legno_.E0Medio = dati_.ValoriDati[31];
        break;
    }
    default: break;
    }
}

void Sezioni::TXT_Dati_KeyPress(int i, int& k) {
    if (k == 13) {
        k = 0;
        // Enter: the next box of the page that can take the focus, wrapping.
        const std::vector<int>& c = caselle_pagina(SSTab2.Tab());
        const auto it = std::find(c.begin(), c.end(), i);
        if (it == c.end()) return;
        const std::size_t da = static_cast<std::size_t>(it - c.begin());
        for (std::size_t s = 1; s < c.size(); ++s) {
            const int j = c[(da + s) % c.size()];
            if (TXT_Dati.exists(j) && TXT_Dati[j].usable() && !TXT_Dati[j].Locked()) {
                TXT_Dati[j].SetFocus();
                return;
            }
        }
        return;
    }
    if (k == 8 || (k >= '0' && k <= '9')) return;
    if (k == '-') {
        if (i == 13) k = 0;
        return;
    }
    if (k == '.' || k == ',') {
        const char sep = rt::decimal_separator();
        k = TXT_Dati[i].Text().find(sep) == std::string::npos ? sep : 0;
        return;
    }
    k = 0;
}

void Sezioni::AggiornaUniMis() {
    const bool si = Unita.SistemaUniMis == "SI";
    const std::string tensione = si ? "[daN/cm²]" : "[kg/cm²]";
    const std::string forza = si ? "[daN]" : "[kg]";
    const std::string momento = si ? "[daN·m]" : "[kg·m]";
    Unita.UMForza = si ? "[daN" : "  [kg";
    for (int i : {0, 1, 2, 3, 4, 5, 8, 9, 14, 15, 16, 17, 21, 22, 23, 24, 25}) LB_UniMis[i].SetCaption(tensione);
    for (int i : {12, 13}) LB_UniMis[i].SetCaption(forza);
    for (int i : {10, 11, 18}) LB_UniMis[i].SetCaption(momento);
}

void Sezioni::OpzioneTensioni() {
    const bool automatico = dati_.ModoTensioniSez == 1;
    for (int i : {1, 2, 3, 4, 5, 21, 22, 23, 24, 25}) {
        TXT_Dati[i].SetLocked(automatico);
        TXT_Dati[i].SetBackColor(automatico ? 0xE0E0E0 : platform::qb_color(15));
    }
}

// ---- materials ----

void Sezioni::AttivaCombo() {
    auto& m = Materiali;
    cmbFerro.Clear();
    for (const auto& a : sez::kAcciaiCA) cmbFerro.AddItem(std::string(a.voce));
    const auto fe = sez::IndiceAcciaioCA(m.Fyk == 0 ? std::optional<double>() : std::optional<double>(m.Fyk));
    cmbFerro.SetListIndex(fe ? *fe : -1);
    if (!fe) cmbFerro_Click();
    cmbCls.Clear();
    for (const auto& c : sez::kClassiCls) cmbCls.AddItem(std::string(c.nome));
    const auto cl = sez::IndiceClasseCls(m.Rck);
    cmbCls.SetListIndex(cl ? *cl : -1);
    if (!cl) AggiornaValoriProgetto();
    cmbMateriale.Clear();
    int im = 0;
    for (std::size_t i = 0; i < sez::kMateriali.size(); ++i) {
        cmbMateriale.AddItem(std::string(sez::kMateriali[i].nome));
        if (sez::kMateriali[i].nome == dati_.Materiale) im = static_cast<int>(i);
    }
    EscludiFerriCls = dati_.EscludiFerri;
    cmbMateriale.SetListIndex(-1);
    cmbMateriale.SetListIndex(im);
    cmbAccTA.Clear();
    for (const auto& a : sez::kAcciaiTA) cmbAccTA.AddItem(std::string(a.nome));
    cmbAccTA.SetListIndex(sez::IndiceValido(dati_.IndiceAccTA, sez::kAcciaiTA.size()));
    RiempiComboAcciaio();
    cmbLegnoTA.Clear();
    for (auto t : sez::kLegniTA) cmbLegnoTA.AddItem(std::string(t));
    cmbLegnoTA.SetListIndex(sez::IndiceValido(dati_.IndiceLegnoTA, sez::kLegniTA.size()));
    cmbLegnoSL.Clear();
    for (int i = 0; i < sez::kNumClassiLegno; ++i) cmbLegnoSL.AddItem(std::string(sez::NomeClasseLegno(i)));
    cmbLegnoSL.SetListIndex(sez::IndiceValido(dati_.TipoLegnoSL, sez::kNumClassiLegno));
    cmbQualita.Clear();
    for (auto t : sez::kQualita) cmbQualita.AddItem(std::string(t));
    cmbQualita.SetListIndex(sez::IndiceValido(dati_.ControlloQualita, sez::kQualita.size()));
    cmbResFuoco.Clear();
    for (auto t : sez::kResFuoco) cmbResFuoco.AddItem(std::string(t));
    cmbResFuoco.SetListIndex(sez::IndiceValido(dati_.ResFuoco, sez::kResFuoco.size()));
    cmbQacc.Clear();
    for (auto t : sez::kCategorieQacc) cmbQacc.AddItem(std::string(t));
    cmbQacc.SetListIndex(sez::IndiceValido(dati_.CategoriaQacc, sez::kCategorieQacc.size()));
    cmbCategoria.Clear();
    for (auto t : sez::kCategorieLegno) cmbCategoria.AddItem(std::string(t));
    cmbCategoria.SetListIndex(sez::IndiceValido(dati_.IndiceCategoria, sez::kCategorieLegno.size()));
    cmbAccostaProf.Clear();
    for (auto t : sez::kAccostaProf) cmbAccostaProf.AddItem(std::string(t));
    if (cmbCoeff_Kc.ComboItemCount() == 0)
        for (int i = 1; i <= 8; ++i) cmbCoeff_Kc.add_item("", "", i);
}

void Sezioni::cmbMateriale_Click() {
    const int i = cmbMateriale.ListIndex();
    if (i < 0) return;
    if (dati_.Materiale == "Calcestruzzo") EscludiFerriCls = dati_.EscludiFerri;
    dati_.Materiale = std::string(sez::kMateriali[static_cast<std::size_t>(i)].nome);
    SezioneVerifica.PesoSpecMateriale = sez::kMateriali[static_cast<std::size_t>(i)].peso_specifico;
    if (i == 0) {
        dati_.EscludiFerri = EscludiFerriCls;
        SezioneVerifica.EscludiFerri = EscludiFerriCls;
    }
    if (Option2.Value() && dati_.Materiale == "Calcestruzzo") chkSigma.SetCaption("Diagramma delle deformazioni");
    GestioneControlli();
}

void Sezioni::cmbCls_Click() {
    const int i = cmbCls.ListIndex();
    if (i >= 0) {
        const auto& c = sez::kClassiCls[static_cast<std::size_t>(i)];
        Materiali.ClasseCls = std::string(c.nome);
        const bool caricato = Modulo.FormCaricato;
        TXT_Dati[0].SetText(numero(c.Rck));
        ControllaDati();
        if (!caricato || dati_.ModoTensioniSez == 1) {
            // At load the box change is inert: the automatic stresses are written here.
            if (dati_.ModoTensioniSez == 1) TensioniCls();
        }
    }
    AggiornaValoriProgetto();
}

void Sezioni::cmbFerro_Click() {
    const int i = cmbFerro.ListIndex();
    if (dati_.ModoTensioniSez == 1 && i >= 0) {
        const auto& a = sez::kAcciaiCA[static_cast<std::size_t>(i)];
        Materiali.TipoAcciaio = std::string(a.TipoAcciaio);
        TXT_Dati[2].SetText(numero(a.sigma_amm));
        Materiali.Fyk = a.Fyk;
        ControllaDati();
        Materiali.Fyk = a.Fyk;
    }
    AggiornaValoriProgetto();
}

void Sezioni::AggiornaValoriProgetto() {
    // CalcolaMateriali on the current class and grade: the coefficients the user set in the
    // options stay.
    const double fyk = Materiali.Fyk;
    ControllaDati();
    if (fyk != 0) Materiali.Fyk = fyk;
    const std::array<double, 5> v = sez::AggiornaValoriProgetto();
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    for (int k = 0; k < 5; ++k) TXT_Dati[21 + k].SetText(rt::format_number(v[static_cast<std::size_t>(k)], "0.0"));
    Modulo.FormCaricato = caricato;
    ControllaDati();
    Materiali.Fyk = v[3];
}

void Sezioni::TensioniCls() {
    if (TXT_Dati[0].Text().empty()) return;
    const sez::TensioniCls t = sez::TensioniAmmissibiliCls(Materiali.Rck);
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    if (t.SigmaCAmm) TXT_Dati[1].SetText(numero(*t.SigmaCAmm));
    if (t.TauC0) TXT_Dati[3].SetText(numero(*t.TauC0));
    if (t.TauC1) TXT_Dati[4].SetText(numero(*t.TauC1));
    if (t.TauTorsione) TXT_Dati[5].SetText(numero(*t.TauTorsione));
    Modulo.FormCaricato = caricato;
    ControllaDati();
}

void Sezioni::cmbAccTA_Click() {
    const int i = cmbAccTA.ListIndex();
    if (i < 0) return;
    const auto& a = sez::kAcciaiTA[static_cast<std::size_t>(i)];
    dati_.IndiceAccTA = i;
    ClasseAcciaio = std::string(a.nome);
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    TXT_Dati[8].SetText(numero(a.sigma_amm));
    TXT_Dati[9].SetText(rt::format_number(sez::TauAmmAcciaio(a.sigma_amm), "0.0"));
    Modulo.FormCaricato = caricato;
    ControllaDati();
}

void Sezioni::RiempiComboAcciaio() {
    const sez::ListaAcciaiSL l = sez::AcciaiSL(dati_.TipoLaminazione, dati_.ProfiloCavo, dati_.ClasseSpessore);
    LB_Voce[9].SetCaption(std::string(l.didascalia));
    const int indice = dati_.IndiceAccSL;
    cmbAccSL.Clear();
    for (const auto& g : l.voci) cmbAccSL.AddItem(std::string(g.voce));
    cmbAccSL.SetListIndex(sez::IndiceValido(indice, l.voci.size()));
    cmbAccSL_Click();
}

void Sezioni::cmbAccSL_Click() {
    const int i = cmbAccSL.ListIndex();
    if (i < 0) return;
    const sez::ListaAcciaiSL l = sez::AcciaiSL(dati_.TipoLaminazione, dati_.ProfiloCavo, dati_.ClasseSpessore);
    dati_.IndiceAccSL = i;
    ClasseAcciaio = cmbAccSL.List(i);
    const sez::Resistenze r = sez::ResistenzeAcciaioSL(l, i, dati_.TipoLaminazione, dati_.ClasseSpessore);
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    TXT_Dati[26].SetText(numero(r.Fyk));
    TXT_Dati[27].SetText(numero(r.Ftk));
    Modulo.FormCaricato = caricato;
    ControllaDati();
}

void Sezioni::TensioniLegno() {
    const int k = cmbLegnoTA.ListIndex(), c = cmbCategoria.ListIndex();
    if (k < 0 || c < 0) return;
    const auto t = sez::TensioniLegnoTA(sez::kLegniTA[static_cast<std::size_t>(k)], sez::kCategorieLegno[static_cast<std::size_t>(c)]);
    if (!t) return;
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    TXT_Dati[14].SetText(numero(t->SigmaTAmmLegno));
    TXT_Dati[15].SetText(numero(t->SigmaCAmmLegno));
    TXT_Dati[16].SetText(numero(t->SigmaFAmmLegno));
    TXT_Dati[17].SetText(numero(t->TauAmmLegno));
    Modulo.FormCaricato = caricato;
    ControllaDati();
}

void Sezioni::cmbLegnoSL_Click() {
    const int i = cmbLegnoSL.ListIndex();
    if (i < 0) return;
    dati_.TipoLegnoSL = i;
    legno_ = sez::ClasseLegno(i, cmbLegnoSL.List(i), legno_);
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    TXT_Dati[28].SetText(numero(legno_.FmK));
    TXT_Dati[29].SetText(numero(legno_.Fc90K));
    TXT_Dati[30].SetText(numero(legno_.FvK));
    TXT_Dati[31].SetText(numero(legno_.E0Medio));
    Modulo.FormCaricato = caricato;
    ControllaDati();
    // β and k_fi go with the class: the fire values on the page follow it.
    if (Modulo.FormCaricato) GeoTorsione();
}

// ---- steel stability ----

void Sezioni::cmbCoeff_Kc_Click() {
    const int voce = cmbCoeff_Kc.SelectedItem();
    if (voce >= 1 && voce <= 8) dati_.IndiceKc = voce;
    LB_psi.SetVisible(false);
    Lb_Msxdx.SetVisible(false);
    if (voce == 1) {
        LB_psi.SetVisible(true);
        LB_psi.SetCaption("ψ = 1");
    }
    if (voce == 2) {
        txtMsx.SetEnabled(true);
        txtMdx.SetEnabled(true);
        Lb_Msxdx.SetVisible(true);
        LB_psi.SetVisible(true);
        LB_psi.SetCaption("ψ =");
        txtMsx_Change();
    } else if (const auto kc = sez::FattoreKcVoce(voce)) {
        FattoreKc = *kc;
    }
    txtFattoreKc.SetText(rt::format_number(FattoreKc, "0.00"));
}

void Sezioni::txtMsx_Change() {
    auto num = [](const std::string& t) { return t.empty() ? 0.0 : rt::typed_number(t); };
    Msx = num(txtMsx.Text());
    Mdx = num(txtMdx.Text());
    if (dati_.IndiceKc != 2) return;
    const sez::MomentiEstremita m = sez::CalcolaKcLineare(Msx, Mdx, dati_.ValoriDati[10], dati_.ValoriDati[11]);
    if (m.msx_riempito) {
        txtMsx.SetText(rt::format_number(m.Msx, "0"));  // runs this again
        return;
    }
    if (m.mdx_azzerato) {
        txtMdx.SetText("0");
        return;
    }
    Msx = m.Msx;
    Mdx = m.Mdx;
    RapportoMomenti = m.RapportoMomenti;
    LB_psi.SetCaption("ψ = " + rt::format_number(RapportoMomenti, "0.00"));
    FattoreKc = m.FattoreKc;
    txtFattoreKc.SetText(rt::format_number(FattoreKc, "0.00"));
}

void Sezioni::chkIrrigiditoriLong_Click() {
    dati_.IrrigiditoriLong = chkIrrigiditoriLong.Value() == platform::vbChecked ? 1 : 0;
    const bool si = dati_.IrrigiditoriLong == 1 && chkIrrigiditoriLong.Enabled();
    colore_casella(txtMInerziaIrrig, si);
    cmdMInerziaIrrig.SetEnabled(si);
    opzIrrigiditoriLong[0].SetEnabled(si);
    opzIrrigiditoriLong[1].SetEnabled(si);
}

void Sezioni::MontantiAppoggio() {
    dati_.MontantiAppoggio = chkMontantiAppog.Value() == platform::vbChecked ? 1 : 0;
    const bool si = dati_.MontantiAppoggio == 1;
    for (platform::TextBox* t : {&txtLuceTrave, &txtDistMontanti, &txtSpessIrrigTrasv}) colore_casella(*t, si);
    chkIrrigTrasv.SetEnabled(si);
    chkIrrigiditoriLong.SetEnabled(si);
    colore_casella(txtDistTraIrrig, si && dati_.IrrigiditoriTrasv == 1);
    chkIrrigiditoriLong_Click();
}

}  // namespace dunor

namespace dunor {

sez::FrmIrrigidenti& Sezioni::frmIrrigidenti() {
    if (!frm_irrigidenti_) {
        frm_irrigidenti_ = std::make_unique<sez::FrmIrrigidenti>();
        sez::FrmIrrigidenti& f = *frm_irrigidenti_;
        f.SpessoreAnima = [this] { return static_cast<double>(dati_.Profilato.SpessoreAnima); };
        f.Fyk = [this] { return dati_.ValoriDati[26]; };
        f.ImpostaOpzione = [this](int i) { opzIrrigiditoriLong[i].SetValue(true); };
        f.ScriviIsl = [this](const std::string& isl) { txtMInerziaIrrig.SetText(isl); };
    }
    return *frm_irrigidenti_;
}

sez::FrmFattoriAlfa& Sezioni::frmFattoriAlfa() {
    if (!frm_fattori_alfa_) {
        frm_fattori_alfa_ = std::make_unique<sez::FrmFattoriAlfa>();
        frm_fattori_alfa_->Collega(Lb_alfa_my, Lb_alfa_mz, Lb_alfa_mLT);
    }
    return *frm_fattori_alfa_;
}

void Sezioni::cmdMInerziaIrrig_Click() {
    frmIrrigidenti().Show(platform::vbModal);
    txtMInerziaIrrig.SetText(rt::format_number(MInerziaIrrig, "0.0"));
    if (txtMInerziaIrrig.usable()) txtMInerziaIrrig.SetFocus();
}

void Sezioni::cmdFattoriAlfam_Click() {
    frmFattoriAlfa().Apri();
    AlfaMy = sez::NumeroVirgola(Lb_alfa_my.Caption());
    AlfaMz = sez::NumeroVirgola(Lb_alfa_mz.Caption());
    AlfaMLT = sez::NumeroVirgola(Lb_alfa_mLT.Caption());
}

}  // namespace dunor
