// A whole limit-state run of the retaining wall on the example cantilever wall with water, a
// spur and both shelves: the first part, the thrusts of every combination, the combinations,
// pressures, bearing capacity, bar design, section checks and settlement. Goal: under 20 ms.
// The allowable-stress run (ten thrust calls on the stem sections and the ideal wall) beside it.
#include <benchmark/benchmark.h>

#include "bench/muro_bench.h"
#include "common/materials/materiali.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"

namespace {

using namespace dunor;

void Esegui(benchmark::State& state, int metodo) {
    const DatiMuro d = bench::MuroMensolaCompleto(metodo);
    const MaterialiCalcolo m = bench::MaterialiMuroCompleto(d);
    for (auto _ : state) {
        RisultatiMuro r = AnalizzaMuro(d, m, OpzioniMuro{});
        if (!r.Riuscito) {
            state.SkipWithError(r.Messaggio.c_str());
            break;
        }
        benchmark::DoNotOptimize(r);
    }
}

void BM_MuroCalcoloSL(benchmark::State& state) { Esegui(state, 1); }
BENCHMARK(BM_MuroCalcoloSL)->Unit(benchmark::kMillisecond);

void BM_MuroCalcoloTA(benchmark::State& state) { Esegui(state, 0); }
BENCHMARK(BM_MuroCalcoloTA)->Unit(benchmark::kMillisecond);

}  // namespace
