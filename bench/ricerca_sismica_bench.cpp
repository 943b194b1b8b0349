// The seismic site search on the shipped grid of 10 751 nodes: the nearest node alone, and the
// whole search (nearest node, the cell that holds the site, the averaging), which the dialog
// repeats on every input.
#include <benchmark/benchmark.h>

#include <string>

#include "dialogs/sismica/pericolosita.h"
#include "dialogs/sismica/ricerca_sito.h"

namespace {

using namespace dunor;

const ArchivioSismico& archivio() {
    static const ArchivioSismico a = ArchivioSismico::ApriDaCartella(std::string(DUNOR_DATA_DIR) + "/");
    return a;
}

void BM_NodoPiuVicino(benchmark::State& state) {
    const auto& a = archivio();
    for (auto _ : state) benchmark::DoNotOptimize(NodoPiuVicino(a.DatiSism(), 10.628, 44.800));
}
BENCHMARK(BM_NodoPiuVicino)->Unit(benchmark::kMillisecond);

void BM_Ricerca4PEMedia(benchmark::State& state) {
    const auto& a = archivio();
    const SitoSismico sito{10.628, 44.800, 0, -1};
    for (auto _ : state) {
        const EsitoRicerca e = Ricerca4P(a, sito);
        benchmark::DoNotOptimize(MediaPunti(e, sito));
    }
}
BENCHMARK(BM_Ricerca4PEMedia)->Unit(benchmark::kMillisecond);

}  // namespace
