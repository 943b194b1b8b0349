#pragma once
// The plan of the vault's sheet: the crosses of the principal membrane directions over a quarter
// of the plan, from the run's grid.
#include <vector>

#include "modules/thin_vault/analysis/volta_risultati.h"

namespace dunor {

struct SegmentoPiantaVolta {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // drawing units
};

// The cross at (cx, cy): the first direction (angle φ1) solid, the second (φ2) dashed, each
// 0.01 unit long per kg/m of its principal force (1000 kg/m: 10 units), centred on the point.
struct CroceDirezioniVolta {
    SegmentoPiantaVolta Prima, Seconda;
};
CroceDirezioniVolta DirezioniPrincipali(double cx, double cy, double phi1, double phi2, double N1, double N2);

// The 121 crosses of the run's grid on the plan centred at (Xc, Yc), 50 units to the metre, in
// the grid's order (along y within each x).
std::vector<CroceDirezioniVolta> CrociPianta(const MembranaVolta& m, double Xc, double Yc);

// The plan about (Xc, Yc) with half spans A, B and the rise H [drawing units]: the two axes
// dashed with their arrowheads and letters, the outline, the crosses, the front elevation under
// the plan and the side elevation to its right.
void DisegnaPianta(const MembranaVolta& m, double A, double B, double H, double Xc, double Yc, double AltTesto);

}  // namespace dunor
