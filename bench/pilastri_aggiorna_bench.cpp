// "Aggiorna Calcoli" of a column stack of 20 storeys by limit states: the re-check of every
// storey with its bars as they stand (both axes, stresses, slenderness, the detailing rules),
// then the limit-state report over it, saved. Goal: under 0,8 s.
#include <benchmark/benchmark.h>

#include "bench/pilastri_bench.h"
#include "modules/columns/reinforcement/pilastri_riesegui.h"

namespace {

using namespace dunor;

void BM_AggiornaCalcoli20Piani(benchmark::State& state) {
    bench::Pilastrata20Disposta p;
    bench::FinestraRelazione f;
    for (auto _ : state) {
        const EsitoRiesamePilastri r = RiEseguiCalcoli(p.s, Armature, p.t, p.d, p.m);
        ContestoRelazionePilastri c = p.c;
        c.Stato = &r.Stato;
        for (const auto& x : r.Rilievi) c.Rilievi.push_back(x.Testo);
        const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
        if (!e.Salvata) {
            state.SkipWithError("report not saved");
            return;
        }
        benchmark::DoNotOptimize(e.Fallimenti);
    }
}
BENCHMARK(BM_AggiornaCalcoli20Piani)->Unit(benchmark::kMillisecond);

// The re-check alone.
void BM_RiesameSolo20Piani(benchmark::State& state) {
    bench::Pilastrata20Disposta p;
    for (auto _ : state) benchmark::DoNotOptimize(RiEseguiCalcoli(p.s, Armature, p.t, p.d, p.m).Rilievi.size());
}
BENCHMARK(BM_RiesameSolo20Piani)->Unit(benchmark::kMillisecond);

}  // namespace
