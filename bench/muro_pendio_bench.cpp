// The global-stability check of the example cantilever wall: the three conditions over 15 × 15
// primary and 9 × 9 secondary centres, 40 cm slices, without drawing.
#include <benchmark/benchmark.h>

#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/analysis/pendio_ricerca.h"

namespace {

void BM_VerificaPendioEsempio(benchmark::State& state) {
    dunor::DatiPendio d = dunor::DatiPendioDa(dunor::DatiDemo("Muro a mensola"));
    d.NodiH1 = d.NodiV1 = 15;
    d.GrigliaSecondaria = true;
    d.NodiH2 = d.NodiV2 = 9;
    d.AnalisiSismica = true;
    d.AmpiezzaStrisce = 40;
    for (auto _ : state) {
        dunor::RisultatiPendio r;
        const dunor::EsitoPendio e = dunor::VerificaPendio(d, r);
        if (e.Esito != dunor::EsitoPendio::Stato::Completata) state.SkipWithError(e.Messaggio.c_str());
        benchmark::DoNotOptimize(r.Condizioni[0].FsMin);
    }
}
BENCHMARK(BM_VerificaPendioEsempio)->Unit(benchmark::kMillisecond);

}  // namespace
