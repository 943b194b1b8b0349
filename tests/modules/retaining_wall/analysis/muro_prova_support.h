#pragma once
// Small walls for the analysis tests: a cantilever wall 300 cm high with a vertical back face,
// one layer and level ground, every partial factor 1 unless a test sets it.
#include <vector>

#include "common/materials/stato_materiali.h"
#include "modules/retaining_wall/analysis/muro_calcolo.h"

namespace dunor::prova {

// H 300, top 30, foot 30 (vertical faces), B 300, heel 200, foundation 50 thick, founding
// depth 100; one layer γ 1800, φ 30°, δ 0; one level side of 10000 cm.
DatiMuro MuroSemplice();
// All sets 0 … 3 of both tables at 1.
void CoefficientiUnitari(DatiMuro& d);
// Resize the profile to n sides.
void Lati(DatiMuro& d, int n);
// Resize the layers to n (the last 5000 thick).
void Strati(DatiMuro& d, int n);
// The simple wall on B 320 with a heel of 150, vertical faces 40 thick (toe 130), the foundation's
// top 60 under the stem and 50 at both edges, and both shelves: the outer one 60 long, 25 thick
// at the root and 15 at the end, its top 60 below the wall top; the inner one 80 long, 30 and
// 20, its top 100 below.
DatiMuro MuroConMensole();

// A polygon's area [cm²] and centroid [cm] by the shoelace formula, whatever its orientation.
struct PuntoProva {
    double x, y;
};
struct MisuraProva {
    double a = 0, cx = 0, cy = 0;
};
MisuraProva Shoelace(const std::vector<PuntoProva>& p);

// The design constants of a run on d: d's concrete, steel, cover and allowable stresses, each
// that is 0 taken from the example wall (Rck 300, Fyk 4500, cover 5, 97.5 and 2600, n 15).
MaterialiCalcolo MaterialiMuro(const DatiMuro& d);

}  // namespace dunor::prova
