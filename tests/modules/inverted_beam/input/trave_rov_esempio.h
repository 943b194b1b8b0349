#pragma once
// The shipped beam of "Dunor.ini" as a record: two spans of 600 cm without cantilevers, web 40,
// flange 140 × 30, height 80, self weight 1550 kg/m, columns P1 … P3 40 cm wide carrying
// G1 50000, 100000 and 50000 kg, soil constant 2, bed projection 10, cover 4, C25/30, B450C
// (with their design strengths).
#include <string>

#include "modules/inverted_beam/analysis/trave_rov_dati.h"
#include "modules/inverted_beam/analysis/trave_rov_input.h"

namespace dunor::testing {

inline DatiTraveRov TraveRovEsempio(int n = 2) {
    DatiTraveRov d;
    DimensionaTraveRov(d, n);
    d.ModoCarichi = 1;
    d.InsArmatureAuto = 1;
    d.MetodoCalcolo = 1;
    d.TestoDati = {std::to_string(n), "2", "10", "4", "300", "97,5", "6", "18", "19,8", "2600", "141,1", "2,98",
                   "11,94", "4500", "3913,04", "15", "2"};
    AcquisisciParametriRov(d);
    for (int i = 1; i <= n; ++i) {
        d.LuceCampata[i] = 600;
        d.PesoProprio[i] = 1550;
        d.BaseAnima[i] = 40;
        d.BaseMaggiore[i] = 140;
        d.AltezzaAla[i] = 30;
        d.AltezzaTotale[i] = 80;
    }
    for (int i = 1; i <= n + 1; ++i) {
        d.NomeAppoggio[i] = "P" + std::to_string(i);
        d.LarghezzaAppoggio[i] = 40;
        d.CaricoG1Pilastro[i] = (i == 1 || i == n + 1) ? 50000 : 100000;
        d.CodiceCarico[i] = 1;
    }
    return d;
}

}  // namespace dunor::testing
