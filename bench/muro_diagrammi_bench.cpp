// The wall's two diagram views as every run draws them: the example cantilever wall run once,
// then the moment and the shear and pressure views drawn on pictures of 600 × 700 pixels and
// saved as their report bitmaps.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/materials/materiali.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/drawings/diagramma_pressioni.h"
#include "platform/draw/surface.h"

namespace {

void BM_DiagrammiMuro(benchmark::State& state) {
    const dunor::DatiMuro d = dunor::DatiDemo("Muro a mensola");
    dunor::DatiMateriali dm;
    dm.Rck = 300;
    dm.Fyk = 4500;
    dm.Copriferro = 5;
    dm.CoeffOmog = 15;
    dm.SigmaCAmm = 97.5;
    dm.SigmaFeAmm = 2600;
    dm.TauC0 = 6;
    dm.TauC1 = 18;
    const dunor::RisultatiMuro r = dunor::AnalizzaMuro(d, dunor::CalcolaMateriali(dm), dunor::OpzioniMuro{});
    const auto dir = std::filesystem::temp_directory_path() / "dunor_bench_diagrammi_muro";
    std::filesystem::create_directories(dir);
    dunor::ContestoViste c;
    c.CartellaImmagini = dir.string();
    c.NomeFileBase = "bench";
    for (auto _ : state) {
        platform::Surface p1(600, 700), p2(600, 700);
        benchmark::DoNotOptimize(dunor::Vista_DiagrammaMomenti(p1, d, r, c).Scala);
        benchmark::DoNotOptimize(dunor::Vista_DiagrammaPressioni(p2, d, r, c).ScalaTagli);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DiagrammiMuro)->Unit(benchmark::kMillisecond);

}  // namespace
