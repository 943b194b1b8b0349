#pragma once
// The section "Sez. B-B" through the first flight: the knee beam seen beyond the cut with its
// columns cut by break lines, the cantilevers, the steps, the landings with the head beams cut
// across, the flight slab's soffit, the joists and blocks of a lightened landing and the heights.
// It counts and weighs the landing bars (at the lengths the landings strip writes on them) and the
// distribution bars.
#include <vector>

#include "modules/stair_knee_beam/drawings/scalag_quadro_tavola.h"
#include "platform/draw/surface.h"

namespace dunor {

struct ZonaTravettiSG {
    int n = 0;          // blocks
    double x1 = 0, y = 0;  // the first block's lower left corner
};

struct MisureSezioneBBSG {
    double a = 0, b = 0;   // left support axis, top of the left landing
    int NumTravetti = 0;   // joists of a lightened landing (blocks + one per zone)
    int Blocchi = 0;       // blocks in the section
    double NumLaterizi = 0;  // blocks of the two landings: Blocchi × (2W + T) / Lateriz
    std::vector<ZonaTravettiSG> Zone;
    bool FerriPianerottolo = false;  // both landing texts given: lengths and weights set
    double LunghezzaFerriInf = 0, LunghezzaFerriPiegati = 0;  // straight, bent: as the strip writes them
    int NumFerriInf = 0, NumFerriPiegati = 0;
    double LunghezzaRipartitori = 0;
    int NumRipartitori = 0;
    double Peso = 0;  // kg: landing and distribution bars
};

MisureSezioneBBSG SezioneBBTavolaSG(platform::Surface& target, const QuadroTavolaSG& q);

}  // namespace dunor
