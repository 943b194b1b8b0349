// The columns' reinforcement for a stack of 20 storeys after a run: the automatic layout of the
// bar groups and stirrup blocks, and the full redraw of the view (elevation with every bar and
// block, the 20 sections with their dots and ties, both bitmaps). Goal: under 100 ms each,
// headless.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/pilastri_finestra_bench.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "modules/columns/reinforcement/pilastri_predisposizione.h"
#include "modules/columns/window/pilastri.h"

namespace {

using namespace dunor;

struct Pilastrata20 : bench::PilastrataFinestra20 {
    Pilastrata20() : PilastrataFinestra20("dunor-bench-pilastri") {}
};

void BM_PredisposizionePilastri20(benchmark::State& state) {
    Pilastrata20 p;
    if (!p.errore.empty()) return state.SkipWithError(p.errore.c_str());
    const MisureTestoPilastri m = MisureElevazionePilastri();
    OpzioniFerriPilastri o;
    o.AncorDiritto = 60;
    o.AncorL = 15;
    o.AncStaf = 10;
    for (auto _ : state) {
        PredisposizioneFerriPilastri(p.w->Risultati(), p.w->dati(), p.w->PaginaArmatura.Telaio(), o, m);
        benchmark::DoNotOptimize(Armature.NumStaffe);
    }
    if (Armature.NumFerri != 20 || Armature.NumStaffe < 40) state.SkipWithError("not a group and its blocks a storey");
}
BENCHMARK(BM_PredisposizionePilastri20)->Unit(benchmark::kMillisecond);

void BM_RidisegnaFerriPilastri20(benchmark::State& state) {
    Pilastrata20 p;
    if (!p.errore.empty()) return state.SkipWithError(p.errore.c_str());
    for (auto _ : state) {
        p.w->PaginaArmatura.RidisegnaFerri();
        benchmark::DoNotOptimize(p.w->PicArm5.ops().size());
    }
}
BENCHMARK(BM_RidisegnaFerriPilastri20)->Unit(benchmark::kMillisecond);

}  // namespace
