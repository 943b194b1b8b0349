// A whole limit-state run of the retaining wall on the example cantilever wall with water, a
// spur and both shelves: the first part, the thrusts of every combination, the combinations,
// pressures, bearing capacity, bar design, section checks and settlement. Goal: under 20 ms.
// The allowable-stress run (ten thrust calls on the stem sections and the ideal wall) beside it.
#include <benchmark/benchmark.h>

#include "common/materials/materiali.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"

namespace {

using namespace dunor;

DatiMuro Esempio(int metodo) {
    DatiMuro d = DatiDemo("Muro a mensola");
    d.MetodoCalcolo = d.Normativa = metodo;
    d.Falda = 1;
    d.Sperone = 1;
    d.LunghezzaSperone = 50;
    d.SpessoreSperoneIncastro = 40;
    d.SpessoreSperoneEstremita = 30;
    d.PosizioneSperone = 200;
    d.MensolaAereaIn = 1;
    d.PosizioneMensolaAerea = 200;
    d.LunghezzaMensolaAerea = 100;
    d.SpessoreMensolaAereaIncastro = 30;
    d.SpessoreMensolaAereaEstremita = 20;
    d.MensolaAereaEs = 1;
    d.PosizioneMensolaEs = 0;
    d.LunghezzaMensolaEs = 80;
    d.SpessoreMensolaEsIncastro = 25;
    d.SpessoreMensolaEsEstremita = 15;
    return d;
}

MaterialiCalcolo Materiali(const DatiMuro& d) {
    DatiMateriali m;
    m.Rck = d.Rck;
    m.Fyk = d.Fyk;
    m.Copriferro = d.Copriferro;
    m.CoeffOmog = d.CoeffOmog;
    m.SigmaCAmm = d.SigmaCAmm;
    m.SigmaFeAmm = d.SigmaFeAmm;
    m.TauC0 = d.TauC0;
    m.TauC1 = d.TauC1;
    return CalcolaMateriali(m);
}

void Esegui(benchmark::State& state, int metodo) {
    const DatiMuro d = Esempio(metodo);
    const MaterialiCalcolo m = Materiali(d);
    for (auto _ : state) {
        RisultatiMuro r = AnalizzaMuro(d, m, OpzioniMuro{});
        if (!r.Riuscito) {
            state.SkipWithError(r.Messaggio.c_str());
            break;
        }
        benchmark::DoNotOptimize(r);
    }
}

void BM_MuroCalcoloSL(benchmark::State& state) { Esegui(state, 1); }
BENCHMARK(BM_MuroCalcoloSL)->Unit(benchmark::kMillisecond);

void BM_MuroCalcoloTA(benchmark::State& state) { Esegui(state, 0); }
BENCHMARK(BM_MuroCalcoloTA)->Unit(benchmark::kMillisecond);

}  // namespace
