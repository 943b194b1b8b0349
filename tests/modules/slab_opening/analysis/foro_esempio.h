#pragma once
// A slab opening as the module's defaults give it: a slab 500 × 400 × 24 (topping 4, ribs 10 at
// 50, bands 15), edge beams 30 × 50, an opening 120 × 100 at 190, 150, C25/30, B450C, n 15,
// cover 3, automatic loads and stresses, G2 150, Q 200, concrete rim beams 30 wide and 24 deep,
// flexural stiffness with a 15 %
// margin. Texts in the comma locale.
#include "modules/slab_opening/analysis/foro_dati.h"

namespace dunor::testing {

inline DatiForo ForoEsempio() {
    DatiForo d;
    d.ModoCarichi = 1;
    d.ModoTensioni = 1;
    d.RigFle = 1;
    d.Scarto = 1;
    d.TestoDati = {"300", "97,5", "2600", "6",  "18,28", "20,1",  "15",    "3",      "120",  "100",
                   "190", "150",  "500",  "400", "24",   "4",     "10",    "50",     "15",   "30",
                   "50",  "30",   "50",   "30", "50",   "30",    "50",    "296,00", "200",  "141,1",
                   "2,98", "11,94", "4500", "3913,04", "0", "150", "30",    "30",     "30",   "30",
                   "15",  "0",    "0",    "2",  "2",    "24",    "24"};
    AcquisisciParametriForo(d);
    return d;
}

}  // namespace dunor::testing
