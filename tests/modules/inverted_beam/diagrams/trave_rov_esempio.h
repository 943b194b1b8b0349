#pragma once
// An inverted beam for the views' bench and desktop pictures: n spans of 450 to 600 cm and two
// cantilevers, an inverted T of 80 × 140 (web 40, flange 30) on a bed projecting 10 cm,
// limit states, columns 40 wide carrying 60 + 10 + 15 t.
#include <cstddef>

#include "modules/inverted_beam/analysis/trave_rov_analisi.h"

namespace dunor {

inline DatiTraveRov DatiTraveRovEsempio(int n, double sbalzo_sin, double sbalzo_des) {
    DatiTraveRov d;
    DimensionaTraveRov(d, n);
    d.MetodoCalcolo = 1;
    d.CostanteElastica = 2;
    d.SporgenzaSottofond = 10;
    d.Copriferro = 4;
    d.Rck = 300;
    d.Fyk = 4500;
    d.CoeffOmog = 15;
    for (int i = 0; i <= n + 1; ++i) {
        const auto k = static_cast<std::size_t>(i);
        d.LuceCampata[k] = i == 0 ? sbalzo_sin : i == n + 1 ? sbalzo_des : 450 + 50 * (i % 4);
        d.PesoProprio[k] = 1550;
        d.BaseAnima[k] = 40;
        d.BaseMaggiore[k] = 140;
        d.AltezzaAla[k] = 30;
        d.AltezzaTotale[k] = 80;
    }
    for (int j = 1; j <= n + 1; ++j) {
        const auto k = static_cast<std::size_t>(j);
        d.LarghezzaAppoggio[k] = 40;
        d.CaricoG1Pilastro[k] = 60000;
        d.CaricoG2Pilastro[k] = 10000;
        d.CaricoQPilastro[k] = 15000;
        d.CodiceCarico[k] = 2;
    }
    return d;
}

// Its run with the B450C steel and the default options.
inline RisultatiTraveRov CorsaTraveRovEsempio(int n, double sbalzo_sin, double sbalzo_des) {
    const DatiTraveRov d = DatiTraveRovEsempio(n, sbalzo_sin, sbalzo_des);
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    return AnalisiWinkler(d, MaterialiTraveRov(d, base), OpzioniTraveRov{});
}

}  // namespace dunor
