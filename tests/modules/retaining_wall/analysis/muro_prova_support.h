#pragma once
// Small walls for the analysis tests: a cantilever wall 300 cm high with a vertical back face,
// one layer and level ground, every partial factor 1 unless a test sets it.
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
// The design constants of a run on d: d's concrete, steel, cover and allowable stresses, each
// that is 0 taken from the example wall (Rck 300, Fyk 4500, cover 5, 97.5 and 2600, n 15).
MaterialiCalcolo MaterialiMuro(const DatiMuro& d);

}  // namespace dunor::prova
