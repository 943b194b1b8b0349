// The corner cantilever window's boxes: their frames, labels and places on the three tabs, and
// the material frames as the method lays them out.
#include <initializer_list>

#include "common/stato_metodo.h"
#include "modules/corner_cantilever/window/sbalzo_ang.h"

namespace dunor {

namespace {

enum Riquadro : int { kRCls, kRFe, kRSbalzo, kRTrave, kRPilastro, kRSolaio, kRCarichi };

// A box: its frame, the index of its label LB_Voce (and of its unit label, but for box 26's),
// the label's text and the unit shown before the unit system relabels it.
struct Casella {
    Riquadro riquadro;
    int voce;
    const char* testo;
    const char* unita;
};

constexpr Casella kCaselle[kNumCampiSbalzoAng] = {
    {kRCls, 3, "Resistenza caratteristica cubica (Rck):", "[kg/cm²]"},
    {kRCls, 4, "Tensione ammissibile del cls:", "[kg/cm²]"},
    {kRFe, 5, "Tensione ammissibile del ferro:", "[kg/cm²]"},
    {kRCls, 6, "Tensione tangenziale da taglio minima:", "[kg/cm²]"},
    {kRCls, 7, "Tensione tangenziale da taglio massima:", "[kg/cm²]"},
    {kRCls, 8, "Tensione tangenziale da taglio e torsione:", "[kg/cm²]"},
    {kRFe, 0, "Coefficiente di omogeneizzazione:", ""},
    {kRSbalzo, 9, "Luce:", "[cm]"},
    {kRSbalzo, 10, "Altezza:", "[cm]"},
    {kRTrave, 11, "Base sezione:", "[cm]"},
    {kRTrave, 12, "Altezza sezione:", "[cm]"},
    {kRPilastro, 13, "Base sezione:", "[cm]"},
    {kRPilastro, 14, "Altezza sezione:", "[cm]"},
    {kRSolaio, 15, "Altezza solaio:", "[cm]"},
    {kRSolaio, 16, "Spessore soletta:", "[cm]"},
    {kRSolaio, 17, "Spessore nervatura:", "[cm]"},
    {kRSolaio, 18, "Interasse travetti:", "[cm]"},
    {kRSolaio, 19, "Copriferro:", "[cm]"},
    {kRSolaio, 20, "Fascia piena:", "[cm]"},
    {kRCarichi, 1, "Carico strutturale permanente sbalzo:", "[kg/m²]"},
    {kRCarichi, 2, "Carico accidentale sbalzo:", "[kg/m²]"},
    {kRCls, 21, "Resistenza di calcolo:", "[kg/cm²]"},
    {kRCls, 22, "Resistenza di calcolo tangenziale:", "[kg/cm²]"},
    {kRCls, 23, "Resistenza di calcolo a trazione:", "[kg/cm²]"},
    {kRFe, 24, "Resistenza caratteristica di snervamento:", "[kg/cm²]"},
    {kRFe, 25, "Resistenza di calcolo:", "[kg/cm²]"},
    {kRCarichi, 28, "Carico non strutturale permanente sbalzo:", "[kg/m²]"},
};
// The labels of the lists.
constexpr int kVoceAcciaio = 26, kVoceCls = 27;

int voce(int i) { return kCaselle[i].voce; }
// Box 26's unit label is the 26th, not its label's.
int unita(int i) { return i == kSaCaricoPermNonStrutturale ? 26 : kCaselle[i].voce; }

constexpr double kAltCasella = 300;
constexpr double kAltEtichetta = 255;

// The rows of "Carichi": G1, G2, Q, each with its "Favorevole" box.
constexpr int kRigheCarichi[3] = {kSaCaricoPermStrutturale, kSaCaricoPermNonStrutturale, kSaCaricoAccidentale};

}  // namespace

void SbalzoAng::crea_caselle() {
    platform::Container* riquadri[] = {&frm_Cls, &frm_Fe, &Frame3, &Frame6, &Frame7, &Frame1, &Frame4};
    for (int i = 0; i < kNumCampiSbalzoAng; ++i) {
        const Casella& c = kCaselle[i];
        platform::Container& r = *riquadri[c.riquadro];
        LB_Voce.add(voce(i), r).SetCaption(c.testo);
        TXT_Dati.add(i, r).SetAlignment(platform::vbRightJustify);
        LB_UniMis.add(unita(i), r).SetCaption(c.unita);
    }
    LB_Voce.add(kVoceAcciaio, frm_Fe).SetCaption("Tipo di acciaio:");
    LB_Voce.add(kVoceCls, frm_Cls).SetCaption("Classe del calcestruzzo:");
    const auto metti = [this](int i, double x, double y, double larghezza_voce, double xb, double lb = 1000,
                              double lu = 950) {
        LB_Voce[voce(i)].set_geometry_twips(x, y + 60, larghezza_voce, kAltEtichetta);
        TXT_Dati[i].set_geometry_twips(xb, y, lb, kAltCasella);
        LB_UniMis[unita(i)].set_geometry_twips(xb + lb + 60, y + 60, lu, kAltEtichetta);
    };

    // Dati Elastici: the frames and their lists; the boxes are laid out by the method.
    frm_Cls.SetCaption("Calcestruzzo");
    frm_Fe.SetCaption("Acciaio");
    for (platform::ComboBox* c : {&Combo1, &Combo2}) c->SetStyle(platform::vbComboDropdownList);

    // Sbalzo: the cantilever, the edge beams, the corner column.
    const struct {
        platform::Frame* riquadro;
        const char* titolo;
        int prima;
    } sbalzo[] = {{&Frame3, "Dimensioni sbalzo", kSaLuceSbalzo},
                  {&Frame6, "Dimensioni trave di bordo", kSaBaseTraveBordo},
                  {&Frame7, "Dimensioni pilastro d'angolo", kSaBasePilastro}};
    for (int f = 0; f < 3; ++f) {
        sbalzo[f].riquadro->SetCaption(sbalzo[f].titolo);
        sbalzo[f].riquadro->set_geometry_twips(150, 450 + 1250 * f, 5600, 1150);
        for (int r = 0; r < 2; ++r) metti(sbalzo[f].prima + r, 150, 300 + 380 * r, 2900, 3100, 1000, 800);
    }

    // Solaio: the floor's build-up, then the loads with their "Favorevole" boxes and "...".
    Frame1.SetCaption("Dati geometrici");
    Frame1.set_geometry_twips(150, 450, 5600, 2650);
    for (int k = 0; k < 6; ++k) metti(kSaAltezzaSolaio + k, 150, 300 + 380 * k, 2900, 3100, 1000, 800);
    Frame4.SetCaption("Carichi");
    Frame4.set_geometry_twips(150, 3200, 7400, 1700);
    Label1.SetCaption("Favorevole");
    Label1.set_geometry_twips(5850, 260, 1100, kAltEtichetta);
    platform::CheckBox* favorevoli[3] = {&chkFavorev_g, &chkFavorev_g2, &chkFavorev_q};
    for (int r = 0; r < 3; ++r) {
        const double y = 560 + 380 * r;
        metti(kRigheCarichi[r], 150, y, 3900, 4100, 1000, 900);
        favorevoli[r]->SetCaption("");
        favorevoli[r]->set_geometry_twips(6250, y + 20, 300, kAltEtichetta);
    }
    cmdCaricoPerm.SetCaption("...");
    cmdCaricoPerm.SetToolTipText("Opzioni Peso Proprio");
    cmdCaricoPerm.set_geometry_twips(6750, 560, 450, kAltCasella);
}

// The material frames of the method: the list at Top 300 with its label at 370, row k with its
// box at 300 + 490 k and its labels at 370 + 490 k.
void SbalzoAng::disponi_materiali() {
    const bool sl = Metodo.MetodoCalcolo == 1;
    const auto mostra = [this](int i, bool si) {
        TXT_Dati[i].SetVisible(si);
        LB_Voce[voce(i)].SetVisible(si);
        LB_UniMis[unita(i)].SetVisible(si);
    };
    for (int i : {1, 2, 3, 4, 5}) mostra(i, !sl);
    for (int i : {21, 22, 23, 24, 25}) mostra(i, sl);
    const auto colonna = [this](std::initializer_list<int> caselle) {
        int k = 1;
        for (int i : caselle) {
            const double y = 300 + 490 * k++;
            TXT_Dati[i].set_geometry_twips(4700, y, 1100, kAltCasella);
            LB_Voce[voce(i)].set_geometry_twips(150, y + 70, 4450, kAltEtichetta);
            LB_UniMis[unita(i)].set_geometry_twips(5900, y + 70, 1000, kAltEtichetta);
        }
    };
    for (platform::ComboBox* c : {&Combo1, &Combo2}) c->set_geometry_twips(4700, 300, 1500, 315);
    LB_Voce[kVoceCls].set_geometry_twips(150, 370, 4450, kAltEtichetta);
    LB_Voce[kVoceAcciaio].set_geometry_twips(150, 370, 4450, kAltEtichetta);
    // The boxes of the other method keep a place of their own too, hidden.
    colonna({0, 21, 22, 23});
    colonna({24, 25, 6});
    if (sl) {
        frm_Cls.set_geometry_twips(150, 500, 7100, 2755);
        frm_Fe.set_geometry_twips(150, 3400, 7100, 2285);
        colonna({0, 21, 22, 23});
        colonna({24, 25, 6});
    } else {
        frm_Cls.set_geometry_twips(150, 500, 7100, 3255);
        frm_Fe.set_geometry_twips(150, 3900, 7100, 1785);
        colonna({0, 1, 3, 4, 5});
        colonna({2, 6});
    }
}

}  // namespace dunor
