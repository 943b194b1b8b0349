// The lateral cantilever window's boxes: their frames, labels and places on the three tabs, and
// the material frames as the method lays them out.
#include <initializer_list>

#include "common/stato_metodo.h"
#include "modules/lateral_cantilever/window/sbalzo_lat.h"

namespace dunor {

namespace {

enum Riquadro : int { kRCls, kRFe, kRSbalzo, kRSolaio, kRCarichi };

// A box: its frame, the index of its label LB_Voce, the label's text and the unit shown before
// the unit system relabels it.
struct Casella {
    Riquadro riquadro;
    int voce;
    const char* testo;
    const char* unita;
};

constexpr Casella kCaselle[kNumCampiSbalzoLat] = {
    {kRCls, 3, "Resistenza caratteristica cubica (Rck):", "[kg/cm²]"},
    {kRCls, 4, "Tensione ammissibile del cls:", "[kg/cm²]"},
    {kRFe, 5, "Tensione ammissibile del ferro:", "[kg/cm²]"},
    {kRCls, 6, "Tensione tangenziale da taglio minima:", "[kg/cm²]"},
    {kRCls, 7, "Tensione tangenziale da taglio massima:", "[kg/cm²]"},
    {kRCls, 8, "Tensione tangenziale da taglio e torsione:", "[kg/cm²]"},
    {kRFe, 0, "Coefficiente di omogeneizzazione:", ""},
    {kRSbalzo, 9, "Luce di calcolo:", "[cm]"},
    {kRSbalzo, 10, "Altezza sbalzo:", "[cm]"},
    {kRSolaio, 11, "Base trave di bordo:", "[cm]"},
    {kRSolaio, 12, "Altezza trave di bordo:", "[cm]"},
    {kRSolaio, 13, "Altezza solaio:", "[cm]"},
    {kRSolaio, 14, "Spessore soletta:", "[cm]"},
    {kRSolaio, 15, "Spessore nervatura:", "[cm]"},
    {kRSolaio, 16, "Interasse travetti:", "[cm]"},
    {kRSolaio, 17, "Copriferro:", "[cm]"},
    {kRSolaio, 18, "Fascia piena:", "[cm]"},
    {kRCarichi, 1, "Carico permanente di tipo strutturale:", "[kg/m²]"},
    {kRCarichi, 2, "Carico accidentale:", "[kg/m²]"},
    {kRCls, 19, "Resistenza di calcolo:", "[kg/cm²]"},
    {kRCls, 20, "Resistenza di calcolo tangenziale:", "[kg/cm²]"},
    {kRCls, 21, "Resistenza di calcolo a trazione:", "[kg/cm²]"},
    {kRFe, 22, "Resistenza caratteristica di snervamento:", "[kg/cm²]"},
    {kRFe, 23, "Resistenza di calcolo:", "[kg/cm²]"},
    {kRSbalzo, 25, "Altezza gradino:", "[cm]"},
    {kRCarichi, 26, "Carico permanente non strutturale:", "[kg/m²]"},
};
// The labels of the lists.
constexpr int kVoceAcciaio = 24, kVoceCls = 27;

int voce(int i) { return kCaselle[i].voce; }
// The step's and G2's unit labels are the 24th and the 25th, not their labels'.
int unita(int i) {
    if (i == kSlAltezzaGradino) return 24;
    if (i == kSlCaricoG2) return 25;
    return kCaselle[i].voce;
}

constexpr double kAltCasella = 300;
constexpr double kAltEtichetta = 255;

// The rows of "Carichi": G1, G2, Q, each with its "Favorevole" box.
constexpr int kRigheCarichi[3] = {kSlCaricoG1, kSlCaricoG2, kSlCaricoQ};

}  // namespace

void SbalzoLat::crea_caselle() {
    platform::Container* riquadri[] = {&frm_Cls, &frm_Fe, &Frame3, &Frame1, &Frame5};
    for (int i = 0; i < kNumCampiSbalzoLat; ++i) {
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

    // Dati elastici: the frames and their lists; the boxes are laid out by the method.
    frm_Cls.SetCaption("Calcestruzzo");
    frm_Fe.SetCaption("Acciaio");
    for (platform::ComboBox* c : {&Combo1, &Combo2}) c->SetStyle(platform::vbComboDropdownList);

    // Sbalzo: the loads with their "Favorevole" boxes and "...", then the cantilever's geometry
    // with its type.
    Frame5.SetCaption("Carichi");
    Frame5.set_geometry_twips(150, 450, 7400, 1700);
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
    Frame3.SetCaption("Geometria");
    Frame3.set_geometry_twips(150, 2250, 7400, 1900);
    const int geometria[3] = {kSlLuceSbalzo, kSlAltezzaSbalzo, kSlAltezzaGradino};
    for (int r = 0; r < 3; ++r) metti(geometria[r], 150, 300 + 380 * r, 3900, 4100, 1000, 900);
    chkTipoSol.SetCaption("Sbalzo tipo alleggerito");
    chkTipoSol.set_geometry_twips(150, 1450, 3900, kAltEtichetta);

    // Solaio adiacente: the edge beam and the floor's build-up.
    Frame1.SetCaption("Geometria");
    Frame1.set_geometry_twips(150, 450, 5600, 3400);
    for (int k = 0; k < 8; ++k) metti(kSlBaseTraveBordo + k, 150, 300 + 380 * k, 2900, 3100, 1000, 800);
}

// The material frames of the method: the list at Top 360 with its label at 430, row k with its
// box at 360 + 490 k and its labels at 430 + 490 k.
void SbalzoLat::disponi_materiali() {
    const bool sl = Metodo.MetodoCalcolo == 1;
    const auto mostra = [this](int i, bool si) {
        TXT_Dati[i].SetVisible(si);
        LB_Voce[voce(i)].SetVisible(si);
        LB_UniMis[unita(i)].SetVisible(si);
    };
    for (int i : {1, 2, 3, 4, 5}) mostra(i, !sl);
    for (int i : {19, 20, 21, 22, 23}) mostra(i, sl);
    const auto colonna = [this](std::initializer_list<int> caselle) {
        int k = 1;
        for (int i : caselle) {
            const double y = 360 + 490 * k++;
            TXT_Dati[i].set_geometry_twips(4700, y, 1100, kAltCasella);
            LB_Voce[voce(i)].set_geometry_twips(150, y + 70, 4450, kAltEtichetta);
            LB_UniMis[unita(i)].set_geometry_twips(5900, y + 70, 1000, kAltEtichetta);
        }
    };
    for (platform::ComboBox* c : {&Combo1, &Combo2}) c->set_geometry_twips(4700, 360, 1500, 315);
    LB_Voce[kVoceCls].set_geometry_twips(150, 430, 4450, kAltEtichetta);
    LB_Voce[kVoceAcciaio].set_geometry_twips(150, 430, 4450, kAltEtichetta);
    // The boxes of the other method keep a place of their own too, hidden.
    colonna({0, 19, 20, 21});
    colonna({22, 23, 6});
    if (sl) {
        frm_Cls.set_geometry_twips(150, 500, 7100, 2755);
        frm_Fe.set_geometry_twips(150, 3400, 7100, 2285);
    } else {
        frm_Cls.set_geometry_twips(150, 500, 7100, 3255);
        frm_Fe.set_geometry_twips(150, 4000, 7100, 1785);
        colonna({0, 1, 3, 4, 5});
        colonna({2, 6});
    }
}

}  // namespace dunor
