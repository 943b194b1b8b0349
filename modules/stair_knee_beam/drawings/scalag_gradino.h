#pragma once
// The step detail "Particolare  1:20" beside section B-B: a small circle on the middle step of
// the section, a large one showing that step 2.5 times larger with the flight slab, its bar, the
// step's bars, one step stirrup with its dimensioned legs and developed length, and the step's
// longitudinal bars as dots. The step stirrups of both flights are weighed.
#include "modules/stair_knee_beam/drawings/scalag_quadro_tavola.h"
#include "platform/draw/surface.h"

namespace dunor {

struct MisureGradinoSG {
    double xs = 0, ys = 0, r1 = 0;  // small circle
    double O = 0, Q = 0, J = 0;     // large circle
    double LunghezzaStaffaGradino = 0;  // the three legs and the two hooks written
    int StaffePerGradino = 0;           // the integer part of W over the stirrups' spacing
    double Peso = 0;                    // kg: every stirrup of every step of both flights
};

MisureGradinoSG ParticolareGradinoSG(platform::Surface& target, const QuadroTavolaSG& q);

}  // namespace dunor
