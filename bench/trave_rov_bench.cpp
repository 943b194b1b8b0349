// Analysis and design of an inverted beam of 50 spans with both cantilevers and a couple at
// every column, limit states: the closed-form solution (51 columns, two end terms) at the report
// and design sections, then bars, stirrups, side bars and extents. Time per iteration is one
// whole run (goal: below 50 ms). Measured on the shared eight-core machine: about 14 ms (Release).
#include <benchmark/benchmark.h>

#include <cstddef>

#include "modules/inverted_beam/analysis/trave_rov_analisi.h"

namespace {

using namespace dunor;

DatiTraveRov TraveCinquantaCampate() {
    DatiTraveRov d;
    const int n = 50;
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
        d.LuceCampata[k] = (i == 0 || i == n + 1) ? 150 : 450 + 50 * (i % 4);
        d.PesoProprio[k] = 1550;
        d.BaseAnima[k] = 40;
        d.BaseMaggiore[k] = 140;
        d.AltezzaAla[k] = 30;
        d.AltezzaTotale[k] = 80;
    }
    for (int j = 1; j <= n + 1; ++j) {
        const auto k = static_cast<std::size_t>(j);
        d.LarghezzaAppoggio[k] = 40;
        d.CaricoG1Pilastro[k] = 60000 + 1000 * (j % 7);
        d.CaricoG2Pilastro[k] = 10000;
        d.CaricoQPilastro[k] = 15000;
        d.CodiceCarico[k] = 2;
        d.MomentoPilastro[k] = (j % 2 ? 1 : -1) * 8000.0;
    }
    return d;
}

void BM_AnalisiWinkler50Campate(benchmark::State& state) {
    const DatiTraveRov d = TraveCinquantaCampate();
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    const MaterialiCalcolo m = MaterialiTraveRov(d, base);
    OpzioniTraveRov o;
    o.NumSezCampata = 10;
    for (auto _ : state) {
        RisultatiTraveRov r = AnalisiWinkler(d, m, o);
        if (!r.Riuscito) state.SkipWithError(r.Messaggio.c_str());
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_AnalisiWinkler50Campate)->Unit(benchmark::kMillisecond);

}  // namespace
