// The lateral cantilever window's boxes: their frames, labels and places on the three tabs, and
// the material frames as the method lays them out.
#include <initializer_list>

#include "common/stato_metodo.h"
#include "common/cantilevers/finestra/caselle_sbalzi.h"
#include "modules/lateral_cantilever/window/sbalzo_lat.h"

namespace dunor {

namespace {

enum Riquadro : int { kRCls, kRFe, kRSbalzo, kRSolaio, kRCarichi };

// A box: its frame, the index of its label LB_Voce, the label's text and the unit shown before
// the unit system relabels it.
constexpr CasellaSbalzi kCaselle[kNumCampiSbalzoLat] = {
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

constexpr double kAltEtichetta = kAltEtichettaSbalzi;

// The rows of "Carichi": G1, G2, Q, each with its "Favorevole" box.
constexpr std::array<int, 3> kRigheCarichi = {kSlCaricoG1, kSlCaricoG2, kSlCaricoQ};

}  // namespace

void SbalzoLat::crea_caselle() {
    platform::Container* riquadri[] = {&frm_Cls, &frm_Fe, &Frame3, &Frame1, &Frame5};
    const CaselleSbalzi caselle = caselle_sbalzi();
    // Dati elastici: the frames and their lists; the boxes are laid out by the method.
    CreaCaselleSbalzi(caselle, kCaselle, riquadri, materiali_sbalzi());
    const auto metti = [&caselle](int i, double x, double y, double larghezza_voce, double xb, double lb = 1000,
                                  double lu = 950) { MettiCasellaSbalzi(caselle, i, x, y, larghezza_voce, xb, lb, lu); };

    // Sbalzo: the loads with their "Favorevole" boxes and "...", then the cantilever's geometry
    // with its type.
    Frame5.SetCaption("Carichi");
    Frame5.set_geometry_twips(150, 450, 7400, 1700);
    DisponiCarichiSbalzi(caselle, {&Label1, {&chkFavorev_g, &chkFavorev_g2, &chkFavorev_q}, &cmdCaricoPerm, kRigheCarichi});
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
    DisponiMaterialiSbalzi(caselle_sbalzi(), materiali_sbalzi(), Metodo.MetodoCalcolo == 1);
}

MaterialiSbalzi SbalzoLat::materiali_sbalzi() {
    return MaterialiSbalziDi(*this, kVoceCls, kVoceAcciaio, 360, 4000, {19, 20, 21, 22, 23});
}

CaselleSbalzi SbalzoLat::caselle_sbalzi() { return {&TXT_Dati, &LB_Voce, &LB_UniMis, voce, unita}; }

}  // namespace dunor
