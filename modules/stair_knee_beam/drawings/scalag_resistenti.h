#pragma once
// What the bars and stirrups placed on the knee beam resist, centimetre by centimetre from the
// left cantilever's tip to the right one's: the resisting moment of the top and the bottom bars
// (a bar past a knee counts at the distance its layer keeps from that face, on the other face
// once that distance passes half the depth), and the resisting shear of the stirrups, the side
// bars and the bars crossing the web at the knees. Plain numbers in kg·m and kg; drawing them is
// the panels' work.
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "common/service/inviluppo_resistente.h"
#include "modules/stair_knee_beam/reinforcement/scalag_leggi_ferro.h"

namespace dunor {

struct ParametriResistentiSG {
    int MetodoCalcolo = 0;         // 1 limit states, 0 allowable stresses
    double Sigma = 0;              // the steel stress of the method: SigmaFeAmm, or Fyd [kg/cm²]
    double AltezzaUtile = 0;       // d [cm]
    double TaglioParete = 0;       // the share of the shear the side bars may take (limit states)
    double TaglioSagomati = 0;     // the share the crossing bars may take (limit states)
    MaterialiCalcolo Materiali;    // of the limit-state section analysis
};

// The curves: X0 the abscissa of the first sample from the left support axis (the left tip),
// Superiore the top bars' (hogging) moment or the positive shear, Inferiore the bottom bars'
// (sagging) moment or the negative shear, magnitudes; the last sample 0 (the diagram closes on
// its axis); Massimo the largest. Under limit states each face is one section analysis of the
// bars counting there, their areas summed at their area-weighted distance from the face.
InviluppoResistente MomentoResistenteSG(const StatoArmature& a, const TelaioArmaturaSG& t,
                                        const ParametriResistentiSG& p);

// The resisting shear by the method of p. A block whose pitch is not above 0 resists nothing and
// is named in `avviso` ("Posizione N: passo staffe nullo, escluso dal taglio resistente.").
InviluppoResistente TaglioResistenteSG(const StatoArmature& a, const TelaioArmaturaSG& t,
                                       const ParametriResistentiSG& p, std::string* avviso = nullptr);

}  // namespace dunor
