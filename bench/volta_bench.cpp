// The thin vault's run (checks, membrane grid, buckling, ridge, gable, tie, hangers, columns and
// shell bars; no drawings, no report) for the defaults and for a large vault whose members grow
// far, with the materials as the window computes them. The large one is 20 × 20 m, rise 4 m,
// 500 kg/m²: ridge and gable 170 deep at midspan, tie 25 × 30, columns 45 (the defaults' 45,
// 25 × 25, 30). A run that fails is never timed there: the benchmark stops with the run's message.
// The longer spans, up to the largest vault the checks accept, are timed to their end, designed
// or not: no ridge search may outlast a few milliseconds.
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

// A run timed whatever its end: the ridge's search over every depth up to its bound, which a
// span too long for the ridge walks through before "Sezione trave di colmo insufficiente".
void EseguiFino(benchmark::State& st, const DatiVolta& d) {
    const MaterialiCalcolo m = Materiali();
    for (auto _ : st) {
        RisultatiVolta r = AnalizzaVolta(d, m, OpzioniVolta{});
        benchmark::DoNotOptimize(r);
    }
    st.SetLabel(AnalizzaVolta(d, m, OpzioniVolta{}).Messaggio.substr(0, 40));
}

void BM_VoltaPredefinita(benchmark::State& st) { Esegui(st, Volta(1000, 800, 200, 300)); }
void BM_VoltaGrande(benchmark::State& st) { Esegui(st, Volta(2000, 2000, 400, 500)); }
// The shipped vault with only the larger span changed [cm], up to the largest accepted.
void BM_VoltaLuceX(benchmark::State& st) { EseguiFino(st, Volta(static_cast<double>(st.range(0)), 800, 200, 300)); }
// The largest vault the checks accept: both spans, the rise and the load at their bounds.
void BM_VoltaMassima(benchmark::State& st) { EseguiFino(st, Volta(kLuceMaxVolta, kLuceMaxVolta, kLuceMaxVolta, 300)); }

BENCHMARK(BM_VoltaPredefinita)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoltaGrande)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoltaLuceX)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoltaMassima)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
