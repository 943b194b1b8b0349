#pragma once
// The inclined-slab stair the stair's benches share: the shipped stair lightened (blocks 40 on a
// top slab of 4, H 20), cantilevers 100 and 80, two forces and two couples, the seismic action,
// by limit states, and its materials.
#include <cstddef>

#include "common/materials/materiali.h"
#include "modules/stair_slab/analysis/scala_input.h"

namespace dunor::bench {

inline DatiScala ScalaAlleggeritaSismica() {
    DatiScala d;
    const char* testi[kNumCampiScala] = {"300", "97,5", "6", "18,28", "20,1", "2600", "141,10", "300", "120", "120",
                                         "100", "80", "120", "30", "40", "30", "40", "170", "10", "17,00", "30,00",
                                         "2,5", "20", "4", "40", "13,33", "53,33", "672,3", "400,0", "400", "500",
                                         "120", "300", "-40", "200", "200", "-150", "430", "2,98", "11,94", "4500",
                                         "3913,04", "15", "185,7", "147,0", "0,3", "0,25"};
    for (int i = 0; i < kNumCampiScala; ++i) d.TestoDati[static_cast<std::size_t>(i)] = testi[i];
    ConvertiDati(d);
    GeoLuce(d);
    d.SolaioAlleggerito = 1;
    d.MetodoCalcolo = 1;
    d.AzioneSismica = 1;
    d.ClasseCls = "C25/30";
    d.TipoAcciaio = "B450C";
    return d;
}

inline MaterialiCalcolo MaterialiScala() {
    DatiMateriali dm;
    dm.Rck = 300, dm.Fyk = 4500, dm.TipoAcciaio = "B450C", dm.Copriferro = 2.5, dm.CoeffOmog = 15;
    dm.WLim1 = 0.4, dm.WLim2 = 0.3;  // the crack widths of the "Ordinarie" exposure
    return CalcolaMateriali(dm);
}

}  // namespace dunor::bench
