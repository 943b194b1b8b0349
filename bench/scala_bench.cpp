// The inclined-slab stair's analysis: cantilevers of 150 on a span of 700, two forces and two
// couples, limit states with the seismic action (the schemes every centimetre on the four
// stretches, five combinations, the extremes). Goal: under 2 ms a run.
#include <benchmark/benchmark.h>

#include "modules/stair_slab/analysis/scala_analisi.h"

namespace {

dunor::DatiScala Scala() {
    dunor::DatiScala d;
    d.LuceSbalzoSx = d.LuceSbalzoDx = 150;
    d.LucePianerottoloSx = 150, d.LuceRampa = 400, d.LucePianerottoloDx = 150;
    d.LuceComplessiva = 700;
    d.BaseTraveAppoggioSx = d.BaseTraveAppoggioDx = 30;
    d.AltezzaSolaio = 24, d.LarghezzaRampa = 120;
    d.CaricoG1Pianerottolo = 600, d.CaricoG1Rampa = 800, d.CaricoG2Pianerottolo = d.CaricoG2Rampa = 150;
    d.CaricoVariabile = 400;
    d.ForzaF1 = 500, d.AscissaF1 = -100, d.ForzaF2 = 800, d.AscissaF2 = 350;
    d.MomentoM1 = 300, d.AscissaM1 = 200, d.MomentoM2 = -400, d.AscissaM2 = 800;
    d.MetodoCalcolo = 1, d.AzioneSismica = 1, d.AccelerazioneSpettrale = 0.4;
    return d;
}

void BM_AnalizzaScala(benchmark::State& state) {
    const dunor::DatiScala d = Scala();
    const dunor::MaterialiCalcolo m;
    const dunor::OpzioniScala o;
    for (auto _ : state) {
        dunor::RisultatiScala r = dunor::AnalizzaScala(d, m, o);
        benchmark::DoNotOptimize(r.MomentoMaxPos);
    }
}
BENCHMARK(BM_AnalizzaScala)->Unit(benchmark::kMillisecond);

}  // namespace
