// The trial-wedge earth thrust of the retaining wall on the example cantilever wall (two layers,
// water 100 cm below the top, a two-sided profile with a loaded side): one limit-state call on
// the real back face (static and seismic search), and the eleven calls of a limit-state run
// (five on the back face, six on the ideal wall). Goals: under 1 ms per call, under 15 ms for
// the eleven.
#include <benchmark/benchmark.h>

#include <tuple>

#include "modules/retaining_wall/analysis/muro_calcolo.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/analysis/spinta_cuneo.h"

namespace {

using namespace dunor;

CalcoloMuro Esempio() {
    DatiMuro d = DatiDemo("Muro a mensola");
    d.Falda = 1;
    CalcoloMuro c = CopiaCalcoloMuro(d);
    c.KhCorrente = d.KhMuro;
    c.KvCorrente = d.KvMuro;
    return c;
}

void BM_SpintaCuneo(benchmark::State& state) {
    const CalcoloMuro c = Esempio();
    for (auto _ : state) {
        RisultatoSpinta r = SpintaCuneo(c, 0, 1, 1, c.Muro.AltezzaMuro);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_SpintaCuneo)->Unit(benchmark::kMicrosecond);

void BM_SpintaCuneoCombinazioni(benchmark::State& state) {
    const CalcoloMuro c = Esempio();
    const double H = c.Muro.AltezzaMuro;
    const double X = c.Muro.PendenzaInterna * H + c.Muro.LarghezzaSbalzoMonte;
    const std::tuple<double, int, int> chiamate[] = {{0, 3, 1}, {0, 3, -1}, {0, 1, 1}, {0, 1, -1},
                                                     {0, 0, 1}, {X, 2, 1},  {X, 2, -1}, {X, 3, 1},
                                                     {X, 1, 1}, {X, 1, -1}, {X, 0, 1}};
    for (auto _ : state) {
        for (const auto& [x0, riga, segno] : chiamate) {
            RisultatoSpinta r = SpintaCuneo(c, x0, riga, segno, H);
            benchmark::DoNotOptimize(r);
        }
    }
}
BENCHMARK(BM_SpintaCuneoCombinazioni)->Unit(benchmark::kMillisecond);

}  // namespace
