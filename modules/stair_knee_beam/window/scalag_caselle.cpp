// The stair window's boxes: their frames, captions, unit labels and places, the typing rules,
// the switches and what they enable, the material lists, the method and unit layouts.
#include <cmath>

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
#include "common/util/numeri_input.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "modules/stair_knee_beam/analysis/scalag_materiali.h"
#include "modules/stair_knee_beam/window/scalag.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

enum Riquadro : int { kRCls, kRFer, kR3, kR1, kR4, kR6, kR7, kR5, kRSolOrto, kRGin };

struct Casella {
    Riquadro riquadro;
    int voce;   // LB_Voce index (-1: the option button beside it is its caption)
    int unita;  // LB_UniMis index (-1: none)
    const char* testo_voce;
};

constexpr Casella kCaselle[kNumCampiScalaG] = {
    {kRCls, 0, 0, "Resistenza caratteristica cubica (Rck):"},
    {kRCls, 1, 1, "Tensione ammissibile del cls:"},
    {kRCls, 2, 2, "Tensione tangenziale da taglio minima:"},
    {kRCls, 3, 3, "Tensione tangenziale da taglio massima:"},
    {kRCls, 4, 4, "Tensione tangenziale da taglio e torsione:"},
    {kRFer, 5, 5, "Tensione ammissibile del ferro:"},
    {kRCls, 6, 6, "Resistenza di calcolo:"},
    {kR3, 9, 35, "Luce rampa:"},
    {kR3, 11, 36, "Luce pianerottolo Sx:"},
    {kR3, 10, 17, "Luce pianerottolo Dx:"},
    {kR3, 20, 18, "Luce sbalzo Sx:"},
    {kR3, 66, 65, "Luce sbalzo Dx:"},
    {kR3, 21, 19, "Larghezza rampa:"},
    {kR3, 23, 21, "Larghezza trombino:"},
    {kR3, 24, 22, "Larghezza pilastro Sx:"},
    {kR3, 25, 23, "Larghezza pilastro Dx:"},
    {kR3, 27, 25, "Dislivello pianerottoli (+/-):"},
    {kR3, 13, 20, "Soletta rampa:"},
    {kR3, 22, -1, "Numero dei gradini:"},
    {kR3, 28, 26, "Alzata:"},
    {kR3, 29, 27, "Pedata:"},
    {kR3, 17, 33, "Copriferro:"},
    {kR1, -1, 29, ""},
    {kR1, -1, 24, ""},
    {kR1, 14, 30, "Spessore soletta:"},
    {kR1, 16, 32, "Larghezza pignatte:"},
    {kR1, 15, 31, "Spessore travetti:"},
    {kR1, 18, 34, "Interasse travetti:"},
    {kR4, 39, 38, "Base:"},
    {kR4, 38, 37, "Altezza:"},
    {kR7, 41, 40, "Base:"},
    {kR7, 40, 39, "Altezza:"},
    {kR6, 43, 42, "Base:"},
    {kR6, 42, 41, "Altezza:"},
    {kR5, 60, 60, "Carico fisso strutturale rampa:"},
    {kR5, 37, 28, "Carico fisso strutt. pianerottolo:"},
    {kR5, 61, 61, "Carico variabile:"},
    {kR5, 12, 9, "Forza conc.1:"},
    {kR5, 30, 13, "Ascissa F1:"},
    {kR5, 32, 10, "Forza conc.2:"},
    {kR5, 31, 14, "Ascissa F2:"},
    {kR5, 34, 11, "Mom. conc.1:"},
    {kR5, 33, 15, "Ascissa M1:"},
    {kR5, 36, 12, "Mom. conc.2:"},
    {kR5, 35, 16, "Ascissa M2:"},
    {kRSolOrto, 44, 44, "Luce solaio ortogonale rampa:"},
    {kRSolOrto, 26, 46, "Carico perman. solaio:"},
    {kRSolOrto, 45, 47, "Peso trave di piano + Tompagno"},
    {kRGin, 46, 48, "G1 fisso strutt.:"},
    {kRGin, 47, 49, "Qk1 variabile:"},
    {kRGin, 48, 50, "G1 fisso strutt.:"},
    {kRGin, 50, 51, "Qk1 variabile:"},
    {kRGin, 52, 52, "G1 fisso strutt.:"},
    {kRGin, 53, 53, "Qk1 variabile:"},
    {kRCls, 54, 54, "Resistenza di calcolo tangenziale:"},
    {kRCls, 55, 55, "Resistenza di calcolo a trazione:"},
    {kRFer, 56, 56, "Resistenza caratteristica di snervamento:"},
    {kRFer, 57, 57, "Resistenza di calcolo:"},
    {kRFer, 58, 58, "Coefficiente di omogeneizzazione:"},
    {kRSolOrto, 7, 59, "Carico variabile solaio:"},
    {kR5, 62, 7, "Carico fisso non strutturale rampa:"},
    {kR5, 63, 8, "Carico fisso non strutt. pianerottolo:"},
    {kRGin, 64, 43, "G2 fisso non strutt.:"},
    {kRGin, 65, 45, "G2 fisso non strutt.:"},
    {kRGin, 67, 62, "G2 fisso non strutt.:"},
};

// Rows of the "Carichi" frame: the box, its "Favor." box, whether a "..." button stands beside.
struct RigaCarico {
    int casella;
    int favorevole;
};
constexpr RigaCarico kRigheCarichi[] = {
    {kSgCaricoG1Rampa, kFavG1Rampa},
    {kSgCaricoG2Rampa, kFavG2Rampa},
    {kSgCaricoG1Pianerottolo, kFavG1Pianerottolo},
    {kSgCaricoG2Pianerottolo, kFavG2Pianerottolo},
    {kSgCaricoVariabile, kFavQ},
};
constexpr RigaCarico kRigheAzioni[] = {
    {kSgForzaF1, kFavF1}, {kSgForzaF2, kFavF2}, {kSgMomentoM1, kFavM1}, {kSgMomentoM2, kFavM2}};

}  // namespace

int ScalaG::IndiceVoce(int i) { return kCaselle[i].voce; }
int ScalaG::IndiceUnita(int i) { return kCaselle[i].unita; }

void ScalaG::crea_caselle() {
    platform::Container* riquadri[] = {&frm_cls, &frm_fer, &Frame3, &Frame1, &Frame4,
                                       &Frame6, &Frame7, &Frame5, &frameSolOrto, &frameGin};
    const CaselleFinestra caselle(LB_Voce, TXT_Dati, LB_UniMis, IndiceVoce, IndiceUnita);
    for (int i = 0; i < kNumCampiScalaG; ++i)
        caselle.aggiungi(i, *riquadri[kCaselle[i].riquadro], kCaselle[i].testo_voce, nullptr);
    LB_Voce.add(8, frm_cls).SetCaption("Classe del calcestruzzo:");
    LB_Voce.add(19, frm_fer).SetCaption("Tipo di acciaio:");
    LB_Voce.add(49, frameGin).SetCaption("Sbalzo e pianerottolo di riposo (sx)");
    LB_Voce.add(51, frameGin).SetCaption("Tratto rampa");
    LB_Voce.add(59, frameGin).SetCaption("Sbalzo e pianerottolo di arrivo (dx)");
    for (int i = 0; i < kNumCampiScalaG; ++i)
        if (kCaselle[i].unita >= 0) LB_UniMis[kCaselle[i].unita].SetCaption("[cm]");
    LB_UniMis[58].SetCaption("");

    // Dati Elastici: the frames and their lists; the boxes are laid out by the method.
    PreparaRiquadriMateriali(frm_cls, frm_fer, nullptr, nullptr, Combo1, Combo2);

    // Geometria.
    Frame3.SetCaption("Geometria Scala");
    Frame3.set_geometry_twips(150, 450, 5600, 6500);
    {
        double y = 300;
        for (int i = kSgLuceRampa; i <= kSgNumGradini; ++i, y += 400) caselle.metti(i, 150, y, 3000, 3250, 1000, 900);
        caselle.metti(kSgAlzataGradino, 150, y, 800, 1000, 900, 500);
        caselle.metti(kSgPedataGradino, 2700, y, 800, 3550, 900, 500);
        y += 400;
        caselle.metti(kSgCopriferro, 150, y, 3000, 3250, 1000, 900);
    }
    Frame1.SetCaption("Pianerottolo");
    Frame1.set_geometry_twips(5900, 450, 6300, 2900);
    OpzPian.SetCaption("Altezza pianerottolo:");
    OpzPian.set_geometry_twips(150, 330, 3000, kAltEtichetta);
    caselle.metti(kSgAltezzaPianerottolo, 150, 300, 3000, 3250, 1000, 900);
    OpzSfals.SetCaption("Sfalsamento rampe:");
    OpzSfals.set_geometry_twips(150, 730, 3000, kAltEtichetta);
    caselle.metti(kSgSfalsamentoRampe, 150, 700, 3000, 3250, 1000, 900);
    chkTipoSol.SetCaption("Pianerottolo alleggerito");
    chkTipoSol.set_geometry_twips(150, 1120, 3500, kAltEtichetta);
    for (int k = 0; k < 4; ++k) caselle.metti(kSgSpessoreSoletta + k, 150, 1450 + 350 * k, 3000, 3250, 1000, 900);
    Frame4.SetCaption("Trave a ginocchio");
    Frame4.set_geometry_twips(5900, 3450, 6300, 750);
    Frame6.SetCaption("Trave di testata sinistra");
    Frame6.set_geometry_twips(5900, 4300, 6300, 1200);
    Frame7.SetCaption("Trave di testata destra");
    Frame7.set_geometry_twips(5900, 5600, 6300, 1200);
    // Each beam frame: "Base:", its unit and box, then "Altezza:", its unit and box, on one row.
    const auto riga_trave = [this](int base, int altezza) {
        for (int k = 0; k < 2; ++k) {
            const int i = k == 0 ? base : altezza;
            const double x = 150 + 3100 * k;
            LB_Voce[kCaselle[i].voce].set_geometry_twips(x, 360, 900, kAltEtichetta);
            LB_UniMis[kCaselle[i].unita].set_geometry_twips(x + 950, 360, 550, kAltEtichetta);
            TXT_Dati[i].set_geometry_twips(x + 1550, 300, 1000, kAltCasella);
        }
    };
    riga_trave(kSgBaseTraveGinocchio, kSgAltezzaTraveGinocchio);
    riga_trave(kSgBaseTraveTestataSx, kSgAltezzaTraveTestataSx);
    riga_trave(kSgBaseTraveTestataDx, kSgAltezzaTraveTestataDx);
    for (platform::CheckBox* c : {&chkPosTestSx, &chkPosTestDx}) {
        c->SetCaption("Posizione in asse pilastro");
        c->set_geometry_twips(150, 780, 3500, kAltEtichetta);
    }

    // Carichi: the stair's loads with their "Favor." boxes, the adjacent floor, the knee beam.
    Frame5.SetCaption("Azioni sulla scala");
    Frame5.set_geometry_twips(150, 450, 6900, 4900);
    Label2.SetCaption("Favor.");
    Label2.set_geometry_twips(6150, 250, 650, kAltEtichetta);
    const auto favorevole = [this](int k, double y) {
        auto& c = chkFav.add(k, Frame5);
        c.set_geometry_twips(6350, y + 20, 300, kAltEtichetta);
    };
    {
        double y = 520;
        for (const RigaCarico& r : kRigheCarichi) {
            caselle.metti(r.casella, 120, y, 3650, 3800, 1000, 900);
            favorevole(r.favorevole, y);
            y += 400;
        }
        cmdQPermRamp.set_geometry_twips(5750, 920, 400, kAltCasella);
        cmdQPermPian.set_geometry_twips(5750, 1720, 400, kAltCasella);
        for (platform::CommandButton* b : {&cmdQPermRamp, &cmdQPermPian}) {
            b->SetCaption("...");
            b->SetToolTipText("Opzioni Peso Proprio");
        }
        y += 100;
        for (const RigaCarico& r : kRigheAzioni) {
            caselle.metti(r.casella, 120, y, 1350, 1500, 1000, 650);
            caselle.metti(r.casella + 1, 3250, y, 1200, 4500, 1000, 500);
            favorevole(r.favorevole, y);
            if (r.casella == kSgForzaF1) {
                y += 330;
                Label1.SetCaption("(Confluenza della trave di piano con la trave a ginocchio)");
                Label1.set_geometry_twips(120, y, 6000, kAltEtichetta);
            }
            y += 420;
        }
    }
    chkSolOrto.SetCaption("Azioni sul solaio adiacente alla scala");
    chkSolOrto.set_geometry_twips(7350, 420, 4200, kAltEtichetta);
    frameSolOrto.set_geometry_twips(7200, 450, 5300, 1900);
    {
        double y = 350;
        for (int i : {kSgLuceSolaioOrtogonale, kSgCaricoPermSolaioOrtogonale, kSgCaricoVarSolaioOrtogonale,
                      kSgPesoTraveETompagno}) {
            caselle.metti(i, 120, y, 2850, 3000, 1000, 900);
            y += 380;
        }
    }
    frameGin.SetCaption("Azioni sulla trave a ginocchio");
    frameGin.set_geometry_twips(7200, 2450, 5300, 4500);
    {
        const int gruppi[3][4] = {{49, kSgCaricoG1GinocchioSx, kSgCaricoG2GinocchioSx, kSgCaricoQkGinocchioSx},
                                  {51, kSgCaricoG1GinocchioRampa, kSgCaricoG2GinocchioRampa, kSgCaricoQkGinocchioRampa},
                                  {59, kSgCaricoG1GinocchioDx, kSgCaricoG2GinocchioDx, kSgCaricoQkGinocchioDx}};
        double y = 280;
        for (const auto& g : gruppi) {
            LB_Voce[g[0]].set_geometry_twips(120, y, 4800, kAltEtichetta);
            y += 300;
            for (int k = 1; k < 4; ++k, y += 340) caselle.metti(g[k], 300, y, 2200, 2600, 1000, 900);
            y += 100;
        }
    }
    Lb_note.set_geometry_twips(70, 80 + 7300, 12500, 500);
}

// The material frames of the method: the list, then rows at 490 twips below it.
void ScalaG::disponi_materiali() {
    const DisposizioneMaterialiScalaG m = DisposizioneMaterialiScalaG_(Metodo.MetodoCalcolo == 1);
    const auto mostra = [this](int i, bool si) {
        TXT_Dati[i].SetVisible(si);
        LB_Voce[kCaselle[i].voce].SetVisible(si);
        LB_UniMis[kCaselle[i].unita].SetVisible(si);
    };
    for (int i : m.nascoste) mostra(i, false);
    const auto colonna = [this, &mostra](const std::vector<int>& caselle) {
        int r = 1;
        for (int i : caselle) {
            TXT_Dati[i].set_geometry_twips(4700, 300 + 490 * r, 1100, kAltCasella);
            LB_Voce[kCaselle[i].voce].set_geometry_twips(150, 370 + 490 * r, 4450, kAltEtichetta);
            LB_UniMis[kCaselle[i].unita].set_geometry_twips(5900, 370 + 490 * r, 1000, kAltEtichetta);
            mostra(i, true);
            ++r;
        }
    };
    frm_cls.set_geometry_twips(150, 450, 7100, m.altezza_cls);
    frm_fer.set_geometry_twips(150, m.top_acciaio, 7100, m.altezza_acciaio);
    for (platform::ComboBox* c : {&Combo1, &Combo2}) c->set_geometry_twips(4700, 300, 1500, 315);
    LB_Voce[8].set_geometry_twips(150, 370, 4450, kAltEtichetta);
    LB_Voce[19].set_geometry_twips(150, 370, 4450, kAltEtichetta);
    // The boxes of the other method keep a place of their own too, hidden.
    const DisposizioneMaterialiScalaG altra = DisposizioneMaterialiScalaG_(Metodo.MetodoCalcolo != 1);
    colonna(altra.calcestruzzo);
    colonna(altra.acciaio);
    for (int i : m.nascoste) mostra(i, false);
    colonna(m.calcestruzzo);
    colonna(m.acciaio);
}

void ScalaG::abilita(int i, bool si) {
    TXT_Dati[i].SetEnabled(si);
    TXT_Dati[i].SetBackColor(si && !TXT_Dati[i].Locked() ? platform::vbWindowBackground : kGrigioScalaG);
}

void ScalaG::blocca(int i, bool si) {
    TXT_Dati[i].SetLocked(si);
    TXT_Dati[i].SetBackColor(si || !TXT_Dati[i].Enabled() ? kGrigioScalaG : platform::vbWindowBackground);
}

void ScalaG::scrivi_casella(int i, const std::string& testo) {
    if (TXT_Dati[i].Text() != testo) TXT_Dati[i].SetText(testo);
}

void ScalaG::mostra_caselle(const std::vector<int>& caselle) {
    for (int i : caselle) scrivi_casella(i, dati_.TXT_Dati[static_cast<std::size_t>(i)]);
}

void ScalaG::OpzioneMetodo() {
    dati_.MetodoCalcolo = Metodo.MetodoCalcolo == 1 ? 1 : 0;
    disponi_materiali();
}

void ScalaG::OpzioneTensioni() {
    const bool automatico = Metodo.ModoTensioni == 1;
    dati_.ModoTensioni = automatico ? 1 : 0;
    for (int i : {1, 2, 3, 4, 5, 6, 54, 55, 56, 57}) blocca(i, automatico);
}

void ScalaG::OpzioneCarichi() {
    dati_.ModoCarichi = Metodo.ModoCarichi == 1 ? 1 : 0;
    if (dati_.ModoCarichi == 1) {
        cmdQPermRamp.SetVisible(true);
        AnalisiCarichi("Ramp");
        blocca(kSgCaricoG1Rampa, true);
        blocca(kSgCaricoG2Rampa, true);
        cmdQPermPian.SetVisible(true);
        AnalisiCarichi("Pian");
        blocca(kSgCaricoG1Pianerottolo, true);
        blocca(kSgCaricoG2Pianerottolo, true);
        chkSolOrto.SetEnabled(true);
        frameSolOrto.SetEnabled(true);
        if (dati_.AzioniSolaioAdiacente != 1) return;
        AnalisiCarichi("Forza");
        blocca(kSgForzaF1, true);
        blocca(kSgAscissaF1, true);
        return;
    }
    cmdQPermRamp.SetVisible(false);
    cmdQPermPian.SetVisible(false);
    for (int i : {kSgCaricoG1Rampa, kSgCaricoG2Rampa, kSgCaricoG1Pianerottolo, kSgCaricoG2Pianerottolo, kSgForzaF1,
                  kSgAscissaF1})
        blocca(i, false);
    chkSolOrto.SetEnabled(false);
    frameSolOrto.SetEnabled(false);
}

void ScalaG::AggiornaUniMis() {
    const bool si = Unita.SistemaUniMis == "SI";
    Unita.UMForza = si ? "[daN" : "[kg";
    for (const EtichetteUnitaScalaG& e : EtichetteUnitaScalaG_(si))
        for (int u : e.indici) LB_UniMis[u].SetCaption(e.testo);
}

void ScalaG::materiali_al_programma() { MaterialiDelModulo(dati_); }

void ScalaG::CalcolaTensioniAmm() {
    if (TXT_Dati[kSgRck].Text().empty()) return;
    const std::array<double, 4> t = TensioniAutomaticheScalaG(dati_.Rck);
    for (int k = 0; k < 4; ++k)
        if (t[static_cast<std::size_t>(k)] > 0) scrivi_casella(kSgSigmaCAmm + k, rt::number_text(t[static_cast<std::size_t>(k)]));
    materiali_al_programma();
    CalcolaMateriali();
    scrivi_casella(kSgFcd, rt::format_number(Materiali.Fcd, "0.00"));
    scrivi_casella(kSgTauRd, rt::format_number(Materiali.TauRd, "0.00"));
    scrivi_casella(kSgFctd, rt::format_number(Materiali.Fctd, "0.00"));
}

void ScalaG::AttivaCombo() {
    // Emptied first: a second call leaves each entry once.
    Combo1.Clear();
    Combo2.Clear();
    for (const AcciaioScalaG& a : kAcciaiScalaG) Combo1.AddItem(a.testo);
    for (const ClasseScalaG& c : kClassiScalaG) Combo2.AddItem(c.testo);
    Combo1.SetListIndex(VoceAcciaioScalaG(dati_.Fyk));
    Combo2.SetListIndex(VoceClasseScalaG(dati_.Rck));
}

void ScalaG::Combo1_Click() {
    const int v = Combo1.ListIndex();
    if (v >= 0 && v < static_cast<int>(kAcciaiScalaG.size())) {
        Materiali.TipoAcciaio = kAcciaiScalaG[v].tipo;
        // Shown from a project, the entry only names the grade: the boxes keep what was stored.
        if (Modulo.FormCaricato) {
            scrivi_casella(kSgSigmaFeAmm, kAcciaiScalaG[v].sigma_fe);
            dati_.Fyk = kAcciaiScalaG[v].Fyk;
        }
    }
    CaricaDiametri(NumDiametriScalaG(v));
    if (!Modulo.FormCaricato) return;
    materiali_al_programma();
    CalcolaMateriali();
    scrivi_casella(kSgFyk, rt::format_number(Materiali.Fyk, "0"));
    scrivi_casella(kSgFyd, rt::format_number(Materiali.Fyd, "0.00"));
}

void ScalaG::Combo2_Click() {
    const int v = Combo2.ListIndex();
    if (v >= 0 && v < static_cast<int>(kClassiScalaG.size())) {
        Materiali.ClasseCls = kClassiScalaG[v].testo;
        if (Modulo.FormCaricato) scrivi_casella(kSgRck, rt::number_text(kClassiScalaG[v].Rck));
    }
    MostraAvvisoClasseSperimentale(v >= kPrimaClasseConAvvisoScalaG);
    if (!Modulo.FormCaricato) return;
    materiali_al_programma();
    CalcolaMateriali();
    scrivi_casella(kSgFyk, rt::format_number(Materiali.Fyk, "0"));
    scrivi_casella(kSgFyd, rt::format_number(Materiali.Fyd, "0.00"));
}

void ScalaG::OpzPian_Click() {
    dati_.OpzioneSfalsamento = 0;
    blocca(kSgAltezzaPianerottolo, false);
    blocca(kSgSfalsamentoRampe, true);
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void ScalaG::OpzSfals_Click() {
    dati_.OpzioneSfalsamento = 1;
    blocca(kSgAltezzaPianerottolo, true);
    blocca(kSgSfalsamentoRampe, false);
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void ScalaG::chkTipoSol_Click() {
    dati_.SolaioAlleggerito = chkTipoSol.Value();
    const bool si = chkTipoSol.Value() == platform::vbChecked;
    for (int i : {kSgSpessoreSoletta, kSgLarghezzaTravetto, kSgInterasseTravetti}) abilita(i, si);
    if (Modulo.FormCaricato) {
        Modulo.DatiModificati = true;
        if (Metodo.ModoCarichi == 1) {
            AnalisiCarichi("Ramp");
            AnalisiCarichi("Pian");
        }
    }
    Anteprima(-1);
}

void ScalaG::chkSolOrto_Click() {
    dati_.AzioniSolaioAdiacente = chkSolOrto.Value();
    const bool si = chkSolOrto.Value() == platform::vbChecked;
    for (int i : {kSgLuceSolaioOrtogonale, kSgCaricoPermSolaioOrtogonale, kSgCaricoVarSolaioOrtogonale}) abilita(i, si);
    TXT_Dati[kSgPesoTraveETompagno].SetEnabled(si);
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
    if (si) {
        if (Metodo.ModoCarichi == 1 && Modulo.FormCaricato) {
            AnalisiCarichi("Forza");
            blocca(kSgForzaF1, true);
            blocca(kSgAscissaF1, true);
        }
        return;
    }
    blocca(kSgForzaF1, false);
    blocca(kSgAscissaF1, false);
    if (Modulo.FormCaricato) {
        AnalisiCarichi("");
        if (Metodo.ModoCarichi == 1) AnalisiCarichi("Forza");
    }
}

void ScalaG::chkPosTest_Click() {
    dati_.PosizioneTestataSx = chkPosTestSx.Value();
    dati_.PosizioneTestataDx = chkPosTestDx.Value();
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
    Anteprima(-1);
}

void ScalaG::chkFav_Click(int k) {
    dati_.Favorevole[static_cast<std::size_t>(k)] = chkFav[k].Value();
    if (Modulo.FormCaricato) Modulo.DatiModificati = true;
}

void ScalaG::cmdQPerm_Click() {
    Modulo.PaginaOpzioni = "Peso Proprio";
    if (ServiziPrincipale* s = Principale()) s->SceltaOpzioni(0);
    if (Metodo.ModoCarichi == 1) {
        AnalisiCarichi("Ramp");
        AnalisiCarichi("Pian");
    }
}

void ScalaG::abilita_posizioni() {
    chkPosTestSx.SetEnabled(dati_.LuceSbalzoSx > dati_.LarghezzaPilastroSx / 2);
    chkPosTestDx.SetEnabled(dati_.LuceSbalzoDx > dati_.LarghezzaPilastroDx / 2);
}

void ScalaG::TXT_Dati_KeyPress(int i, int& k) {
    if (k == 13) {
        k = 0;
        const int dopo = ProssimaCasellaScalaG(SSTab1.Tab(), i, [this](int j) { return TXT_Dati[j].usable(); });
        if (dopo != i) TXT_Dati[dopo].SetFocus();
        return;
    }
    if (k == '-') {
        // A minus only where a negative value means something; elsewhere it deletes as Backspace.
        if (!AmmetteSegnoScalaG(i)) k = 8;
        return;
    }
    const platform::TextBox& b = TXT_Dati[i];
    k = FiltraTastoCasella(k, b.Text(), b.SelText(), rt::decimal_separator());
}

void ScalaG::TXT_Dati_GotFocus(int i) {
    if (i == kSgLuceRampa || i == kSgCaricoG1Rampa || i == kSgCaricoVariabile || i == kSgCaricoG2Rampa) blocca(i, false);
    TXT_Dati[i].SetSelStart(0);
    TXT_Dati[i].SetSelLength(static_cast<int>(TXT_Dati[i].Text().size()));
    Anteprima(i);
}

// An abscissa beyond the beam's ends is brought back to the end once its box is left.
void ScalaG::TXT_Dati_LostFocus(int i) {
    if (i != kSgAscissaF1 && i != kSgAscissaF2 && i != kSgAscissaM1 && i != kSgAscissaM2) return;
    double v = ValoreCasellaScalaG(TXT_Dati[i].Text());
    if (v < -dati_.LuceSbalzoSx) scrivi_casella(i, rt::number_text(-dati_.LuceSbalzoSx));
    v = ValoreCasellaScalaG(TXT_Dati[i].Text());
    if (v > dati_.LuceSbalzoDx + dati_.LuceComplessiva)
        scrivi_casella(i, rt::number_text(dati_.LuceSbalzoDx + dati_.LuceComplessiva));
}

void ScalaG::geo_gradino() {
    GeoGradino(dati_);
    mostra_caselle({kSgAlzataGradino, kSgPedataGradino});
}

void ScalaG::geo_pianerottolo() {
    GeoPianerottolo(dati_, geometria_.AngoloRampa);
    mostra_caselle({dati_.OpzioneSfalsamento == 0 ? kSgSfalsamentoRampe : kSgAltezzaPianerottolo});
}

void ScalaG::geo_travetto() {
    GeoTravetto(dati_);
    mostra_caselle({kSgLarghezzaPignatte});
}

void ScalaG::aggiorna_geometria() { geometria_ = CalcolaGeometriaScalaG(dati_); }

void ScalaG::TXT_Dati_Change(int i) {
    // A box written by this handling runs its own change at once: it only takes its text in (and
    // what it moves), the preview is drawn once, by the change the user made.
    struct Livello {
        int& n;
        explicit Livello(int& v) : n(++v) {}
        ~Livello() { --n; }
    } livello{profondita_cambio_};
    const std::string testo = TXT_Dati[i].Text();
    if (Modulo.FormCaricato && testo != dati_.TXT_Dati[static_cast<std::size_t>(i)]) Modulo.DatiModificati = true;
    dati_.TXT_Dati[static_cast<std::size_t>(i)] = testo;
    LeggiDatiMaschera(dati_);
    // "Nuovo" empties every box: the boxes worked out from others are not written back meanwhile.
    if (Tag() == "Nuovo") return;
    // The angle and the rest of the geometry follow every change, preview or not.
    aggiorna_geometria();
    const bool automatici = Metodo.ModoCarichi == 1;
    switch (i) {
        case kSgRck:
            if (Metodo.ModoTensioni == 1 && Modulo.FormCaricato) CalcolaTensioniAmm();
            break;
        case kSgLuceRampa:
            geo_gradino();
            aggiorna_geometria();
            geo_pianerottolo();
            if (automatici) {
                AnalisiCarichi("Ramp");
                AnalisiCarichi("Pian");
                AnalisiCarichi("Forza");
            }
            break;
        case kSgLucePianerottoloSx:
            if (automatici) AnalisiCarichi("Forza");
            break;
        case kSgLuceSbalzoSx:
        case kSgLuceSbalzoDx:
        case kSgLarghezzaPilastroSx:
        case kSgLarghezzaPilastroDx:
            abilita_posizioni();
            break;
        case kSgDislivelloPianerottoli:
        case kSgNumGradini:
            geo_gradino();
            aggiorna_geometria();
            geo_pianerottolo();
            if (automatici) {
                AnalisiCarichi("Ramp");
                AnalisiCarichi("Pian");
            }
            break;
        case kSgSpessoreSolettaRampa:
        case kSgSfalsamentoRampe:
        case kSgAltezzaPianerottolo:
            // The flight's weight reads its slab, the landing's its depth; the derived one of
            // depth and offset moves with either.
            geo_pianerottolo();
            if (automatici) {
                AnalisiCarichi("Ramp");
                AnalisiCarichi("Pian");
            }
            break;
        case kSgSpessoreSoletta:
        case kSgLarghezzaTravetto:
        case kSgInterasseTravetti:
            geo_travetto();
            if (automatici) {
                AnalisiCarichi("Ramp");
                AnalisiCarichi("Pian");
            }
            break;
        case kSgLarghezzaRampa:
        case kSgLarghezzaTrombino:
            // The strip and the landing's share carried by the knee beam change with them.
            if (automatici) {
                AnalisiCarichi("Ramp");
                AnalisiCarichi("Pian");
            } else {
                AnalisiCarichi("");
            }
            break;
        case kSgBaseTraveGinocchio:
        case kSgAltezzaTraveGinocchio:
        case kSgLuceSolaioOrtogonale:
        case kSgCaricoPermSolaioOrtogonale:
        case kSgCaricoVarSolaioOrtogonale:
            if (automatici) AnalisiCarichi("Forza");
            else AnalisiCarichi("");
            break;
        case kSgCaricoG1Rampa:
        case kSgCaricoG1Pianerottolo:
        case kSgCaricoVariabile:
        case kSgCaricoG2Rampa:
        case kSgCaricoG2Pianerottolo:
        case kSgBaseTraveTestataSx:
        case kSgAltezzaTraveTestataSx:
        case kSgBaseTraveTestataDx:
        case kSgAltezzaTraveTestataDx:
            AnalisiCarichi("");
            break;
        default:
            break;
    }
    if (profondita_cambio_ == 1 && !in_analisi_) Anteprima(i);
}

}  // namespace dunor
