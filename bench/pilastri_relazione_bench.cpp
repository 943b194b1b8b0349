// The limit-state report of a column stack of 20 storeys: the design run, its bars laid out,
// their labels and the storeys' ties as the view records them, then the whole report written
// into a report box, with the bar tables, signed and saved to its RTF file. Goal: under 0,5 s.
#include <benchmark/benchmark.h>

#include "bench/pilastri_bench.h"

namespace {

using namespace dunor;

void BM_RelazioneSL20Piani(benchmark::State& state) {
    bench::Pilastrata20Disposta p;
    bench::FinestraRelazione f;
    for (auto _ : state) {
        const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, p.c);
        if (!e.Salvata) {
            state.SkipWithError("report not saved");
            return;
        }
        benchmark::DoNotOptimize(e.Fallimenti);
    }
}
BENCHMARK(BM_RelazioneSL20Piani)->Unit(benchmark::kMillisecond);

}  // namespace
