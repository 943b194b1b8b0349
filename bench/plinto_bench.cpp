// A run of the spread footing up to the soil checks: limit states, both moments, horizontal
// forces in both directions and of opposite signs, water above the foundation level, a drained
// clay read from both compressibility tables; and the no-tension plane alone, with the resultant
// beyond the kern in both directions. Goals: the run under 1 ms, the plane under 0.2 ms.
#include <benchmark/benchmark.h>

#include "modules/spread_footing/analysis/plinto_analisi.h"
#include "modules/spread_footing/analysis/plinto_pressioni.h"

namespace {

using namespace dunor;

DatiPlinto Plinto() {
    DatiPlinto d;
    d.MetodoCalcolo = 1;
    d.LarghezzaPlinto = 260;
    d.ProfonditaPlinto = 220;
    d.AltezzaPlinto = 70;
    d.AltezzaRisega = 30;
    d.AltezzaMagrone = 10;
    d.SporgenzaMagrone = 10;
    d.LarghezzaPilastro = d.ProfonditaPilastro = 40;
    d.EccentricitaX = 20;
    d.EccSinistra = 1;
    d.TipoTerreno = "Argilla";
    d.CondizioniDrenate = 1;
    d.FiTerreno = 25;
    d.CoesioneTerreno = 0.05;
    d.PesoTerreno = 1900;
    d.PesoTerrenoSaturo = 2050;
    d.ProfonditaPosa = 150;
    d.FaldaPresente = 1;
    d.ProfonditaFalda = 120;
    d.ForzaVertG1 = 60000;
    d.ForzaVertG2 = 10000;
    d.ForzaVertQ = 20000;
    d.ForzaOrizXG1 = 3000;
    d.ForzaOrizXQ = -1000;
    d.ForzaOrizYG1 = -2500;
    d.MomentoXG1 = 6000;
    d.MomentoYQ = -4000;
    return d;
}

void BM_AnalisiPlinto(benchmark::State& state) {
    const DatiPlinto d = Plinto();
    OpzioniPlinto o;
    o.CartellaProgramma = DUNOR_DATA_DIR;
    MaterialiCalcolo m;
    for (auto _ : state) {
        auto r = AnalisiPlinto(d, m, o);
        if (!r.Riuscito) state.SkipWithError(r.Messaggio.c_str());
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_AnalisiPlinto)->Unit(benchmark::kMicrosecond);

void BM_PianoSenzaTrazione(benchmark::State& state) {
    for (auto _ : state) {
        PianoPressioni p;
        std::string no;
        if (!PianoSenzaTrazione(90000, -55, 48, 280, 240, p, no)) state.SkipWithError(no.c_str());
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_PianoSenzaTrazione)->Unit(benchmark::kMicrosecond);

}  // namespace
