#pragma once
// The construction sheet's ground: the profile behind the wall (at most 100 cm from the back
// top corner), the ground line in front at the depth of the base, and the soil hatching (bands
// of short 45° strokes under the ground surface, down the toe edge when the ground lies below
// its top, under each profile side). Plain segments in the sheet's centimetres, in drawing
// order; colour 4, DXF "     8".
#include <vector>

#include "modules/retaining_wall/drawings/esecutivo.h"

namespace dunor {

// The pattern's size and its derived lengths.
inline constexpr double kPassoTratteggioMuro = 10;

// One hatching run from (x0, y0): u along (ux, uy), v across it into the soil along (vx, vy),
// both unit vectors; strokes beyond u = L shortened to it; repetitions every √2·s while
// K ≤ L and K ≤ limite. `fermata_dal_limite` tells whether `limite`, not L, ended the run.
// `passo` is the pattern's size s (the sheet's 10 cm; the wall-and-soil picture's 10 pixels).
struct CorsaTratteggio {
    std::vector<SegmentoMuro> tratti;
    int ripetizioni = 0;
    bool fermata_dal_limite = false;
};
CorsaTratteggio TratteggioCorsa(double x0, double y0, double ux, double uy, double vx, double vy, double L,
                                double limite = 1e300, double passo = kPassoTratteggioMuro);

struct TerrenoEsecutivo {
    std::vector<SegmentoMuro> profilo;  // the sides behind the wall, the last one cut at x_ti + 100
    SegmentoMuro valle;                 // the ground line in front
    std::vector<CorsaTratteggio> corse; // front ground, toe edge (when F ≤ l), each profile side
};

// A flat toe top (f = l) with the ground in front below it meets the toe edge at height F; a
// ground below the toe edge's top always ends on that edge, never left of the wall.
TerrenoEsecutivo TerrenoEsecutivoMuro(const DatiMuro& d);

}  // namespace dunor
