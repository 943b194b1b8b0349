// The design run of a column stack of 20 storeys by limit states: sizing, bars, stirrups and
// the ultimate checks about both axes of every storey with its bars at their places. Goal:
// under 50 ms a run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/pilastrata20_bench.h"
#include "common/materials/materiali.h"
#include "modules/columns/analysis/pilastri_calcolo.h"
#include "modules/columns/analysis/pilastri_input.h"

namespace {

using namespace dunor;

void BM_ProgettoPilastrata20Piani(benchmark::State& state) {
    const DatiPilastri d = bench::Pilastrata20();
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    const MaterialiCalcolo m = CalcolaMateriali(ValoriMaterialiModulo(d, base));
    const StatoPilastrata prova = ProgettoPilastrata(d, m, {});
    if (!prova.Riuscito) {
        std::fprintf(stderr, "run failed: %s\n", prova.Messaggio.c_str());
        std::abort();
    }
    for (auto _ : state) {
        StatoPilastrata s = ProgettoPilastrata(d, m, {});
        benchmark::DoNotOptimize(s);
    }
    state.counters["lato_base_piano1"] = prova.BaseSez[1];
}
BENCHMARK(BM_ProgettoPilastrata20Piani)->Unit(benchmark::kMillisecond);

}  // namespace
