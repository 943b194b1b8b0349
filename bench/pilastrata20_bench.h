#pragma once
// The columns' benches' 20 storeys by limit states, as its boxes are typed: 400 cm at level 1
// and 320 above, on each floor the loads of some 25 m² of a residential building (G1 12500,
// G2 6000, Q 5000 kg: 500, 240 and 200 kg/m²), the variable load reduced as the code allows.
#include "modules/columns/analysis/pilastri_dati.h"
#include "modules/columns/analysis/pilastri_input.h"

namespace dunor::bench {

inline DatiPilastri Pilastrata20() {
    DatiPilastri d;
    d.MetodoCalcolo = 1;
    d.FiloFisso = kFiloSinistra;
    d.MetodoCarichiVar = kCarichiVarAlfan;
    const char* testi[kNumCampiPilastri] = {"15", "300", "97.5", "2600", "6", "18.28", "20.1", "0", "5000", "20",
                                            "320", "4", "141.1", "2.98", "11.94", "4500", "3913.04", "12500",
                                            "400", "6000"};
    for (int i = 0; i < kNumCampiPilastri; ++i) CambioCasella(d, i, testi[i]);
    d.ClasseCls = "C25/30";
    d.TipoAcciaio = "B450C";
    return d;
}

}  // namespace dunor::bench
