#pragma once
// Soil bearing-capacity group of the program-wide state: the effective footing and the soil
// the spread footing sets before the bearing check, and the factors the soil routines
// (common/soil/fattori_terreno.h) leave for it. Angles in degrees; lengths, forces and
// cohesion in any consistent units.
#include "common/stato.h"

namespace dunor {

struct StatoTerreno {
    // Inputs.
    double BEfficace = 0;         // effective width B'
    double LEfficace = 0;         // effective length L'
    double FiTerreno = 0;         // friction angle of the foundation soil [degrees]
    double CoesioneTerreno = 0;   // cohesion c

    // Bearing-capacity factors, single precision as the footing combines them.
    float Nq = 0, Nc = 0, Ngamma = 0;
    // Shape factors.
    double Sq = 0, Sc = 0, Sgamma = 0;
    // Load-inclination factors.
    double Iq = 0, Ic = 0, Igamma = 0;
};

inline StatoTerreno Terreno;
inline const bool registrato_Terreno = registra_azzeramento([] { Terreno = {}; });

}  // namespace dunor
