// The corner cantilever window's boxes: their frames, labels and places on the three tabs, and
// the material frames as the method lays them out.
#include <initializer_list>

#include "common/stato_metodo.h"
#include "common/cantilevers/finestra/caselle_sbalzi.h"
#include "modules/corner_cantilever/window/sbalzo_ang.h"

namespace dunor {

namespace {

enum Riquadro : int { kRCls, kRFe, kRSbalzo, kRTrave, kRPilastro, kRSolaio, kRCarichi };

// A box: its frame, the index of its label LB_Voce (and of its unit label, but for box 26's),
// the label's text and the unit shown before the unit system relabels it.
constexpr CasellaSbalzi kCaselle[kNumCampiSbalzoAng] = {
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


// The rows of "Carichi": G1, G2, Q, each with its "Favorevole" box.
constexpr std::array<int, 3> kRigheCarichi = {kSaCaricoPermStrutturale, kSaCaricoPermNonStrutturale, kSaCaricoAccidentale};

}  // namespace

void SbalzoAng::crea_caselle() {
    platform::Container* riquadri[] = {&frm_Cls, &frm_Fe, &Frame3, &Frame6, &Frame7, &Frame1, &Frame4};
    const CaselleSbalzi caselle = caselle_sbalzi();
    // Dati Elastici: the frames and their lists; the boxes are laid out by the method.
    CreaCaselleSbalzi(caselle, kCaselle, riquadri, materiali_sbalzi());
    const auto metti = [&caselle](int i, double x, double y, double larghezza_voce, double xb, double lb = 1000,
                                  double lu = 950) { MettiCasellaSbalzi(caselle, i, x, y, larghezza_voce, xb, lb, lu); };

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
    DisponiCarichiSbalzi(caselle, {&Label1, {&chkFavorev_g, &chkFavorev_g2, &chkFavorev_q}, &cmdCaricoPerm, kRigheCarichi});
}

// The material frames of the method: the list at Top 300 with its label at 370, row k with its
// box at 300 + 490 k and its labels at 370 + 490 k.
void SbalzoAng::disponi_materiali() {
    DisponiMaterialiSbalzi(caselle_sbalzi(), materiali_sbalzi(), Metodo.MetodoCalcolo == 1);
}

MaterialiSbalzi SbalzoAng::materiali_sbalzi() {
    return MaterialiSbalziDi(*this, kVoceCls, kVoceAcciaio, 300, 3900, {21, 22, 23, 24, 25});
}

CaselleSbalzi SbalzoAng::caselle_sbalzi() { return {&TXT_Dati, &LB_Voce, &LB_UniMis, voce, unita}; }

}  // namespace dunor
