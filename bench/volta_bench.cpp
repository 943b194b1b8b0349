// The thin vault's run (checks, membrane grid, buckling, ridge, gable, tie, hangers, columns and
// shell bars; no drawings, no report) for the defaults and for a large vault whose members grow
// far, with the materials as the window computes them. The large one is 20 × 20 m, rise 4 m,
// 500 kg/m²: ridge and gable 170 deep at midspan, tie 25 × 30, columns 45 (the defaults' 45,
// 25 × 25, 30). A run that fails is never timed: the benchmark stops with the run's message.
#include <benchmark/benchmark.h>

#include "common/materials/materiali.h"
#include "modules/thin_vault/analysis/volta_analisi.h"
#include "tests/modules/thin_vault/analysis/volta_prova_dati.h"

namespace {

using namespace dunor;

DatiVolta Volta(double x, double y, double f, double q) {
    DatiVolta d = prova_volta::Predefinita();
    d.LuceX = x;
    d.LuceY = y;
    d.AltezzaFalda = f;
    d.CaricoUniforme = q;
    return d;
}

MaterialiCalcolo Materiali() {
    DatiMateriali m;
    m.Rck = 250;
    m.Fyk = 4500;
    m.TipoAcciaio = "B450C";
    m.Copriferro = 3;
    m.CoeffOmog = 15;
    return CalcolaMateriali(m);
}

void Esegui(benchmark::State& st, const DatiVolta& d) {
    const MaterialiCalcolo m = Materiali();
    if (const RisultatiVolta r = AnalizzaVolta(d, m, OpzioniVolta{}); !r.Riuscito)
        return st.SkipWithError(r.Messaggio.c_str());
    for (auto _ : st) {
        RisultatiVolta r = AnalizzaVolta(d, m, OpzioniVolta{});
        benchmark::DoNotOptimize(r);
        if (!r.Riuscito) return st.SkipWithError(r.Messaggio.c_str());
    }
}

void BM_VoltaPredefinita(benchmark::State& st) { Esegui(st, Volta(1000, 800, 200, 300)); }
void BM_VoltaGrande(benchmark::State& st) { Esegui(st, Volta(2000, 2000, 400, 500)); }

BENCHMARK(BM_VoltaPredefinita)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoltaGrande)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
