#pragma once
// Loads of the two shelves cast with the stem, as characteristic values per metre of wall: the
// soil resting on the inner shelf (on the back face, under the backfill) piece by piece with its
// own weight and the moment about the shelf root; the own weight of the outer shelf (on the
// front face) and the moment at its joint with the stem, shared between shelf and stem by their
// stiffness ratio U; the underside slopes of both shelves.
//
// The shelf root is where the shelf's top meets the back face; every arm is horizontal from it,
// positive toward the free end. Units: lengths cm, weights kg per metre, arms m, moments kgm
// per metre, angles rad.
#include <array>

#include "modules/retaining_wall/analysis/muro_calcolo.h"

namespace dunor {

struct CarichiMensole {
    // Soil pieces 1 … 6 on the inner shelf (index 0 unused).
    std::array<double, 7> PesiMensolaAerea{}, BracciPesiMensolaAerea{};
    double CaricoMensolaAerea = 0;         // soil pieces plus own weight
    double MomentoCaricoMensolaAerea = 0;  // about the shelf root
    double PesoMensolaEs = 0;
    double RigidezzaRelativaMensolaEs = 0;  // U
    double MomentoNodoMensolaEs = 0;
    double AngoloMensolaAerea = 0, AngoloMensolaEs = 0;
};

// The soil pieces on the inner shelf into k.
void CalcolaPesiMensolaAerea(const CalcoloMuro& c, CarichiMensole& k);

// Both shelves, each only when present with a length; the angles whatever the shelves. False
// with an outer shelf on a stem with no top thickness (no stiffness ratio).
bool CalcolaMensole(const CalcoloMuro& c, CarichiMensole& k);

}  // namespace dunor
