// The inclined-slab stair's analysis and design: cantilevers of 150 on a span of 700, two forces
// and two couples, limit states with the seismic action (the schemes every centimetre on the four
// stretches, five combinations, the extremes; then the bar strings, the deflections, the bar ends
// and the section checks). Goal: under 3 ms a run with its design.
#include <benchmark/benchmark.h>

#include "common/materials/materiali.h"
#include "modules/stair_slab/analysis/scala_analisi.h"
#include "modules/stair_slab/analysis/scala_armature.h"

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
    d.Copriferro = 2.5, d.DislivelloPianerottoli = 255;
    d.MomentoInerzia = 0.24 * 0.24 * 0.24 / 12;
    return d;
}

dunor::MaterialiCalcolo Materiali() {
    dunor::DatiMateriali m;
    m.Rck = 300, m.Fyk = 4500, m.TipoAcciaio = "B450C", m.Copriferro = 2.5, m.CoeffOmog = 15;
    m.WLim1 = 0.4, m.WLim2 = 0.3;  // the crack widths of the "Ordinarie" exposure
    return dunor::CalcolaMateriali(m);
}

void BM_AnalizzaScala(benchmark::State& state) {
    const dunor::DatiScala d = Scala();
    const dunor::MaterialiCalcolo m = Materiali();
    const dunor::OpzioniScala o;
    for (auto _ : state) {
        dunor::RisultatiScala r = dunor::AnalizzaScala(d, m, o);
        benchmark::DoNotOptimize(r.Progetto.Verifiche.MomentoUltimoPos);
    }
}
BENCHMARK(BM_AnalizzaScala)->Unit(benchmark::kMillisecond);

// The design alone, on the diagrams of one run.
void BM_ProgettaArmatureScala(benchmark::State& state) {
    const dunor::MaterialiCalcolo m = Materiali();
    const dunor::RisultatiScala base = dunor::AnalizzaScala(Scala(), m, dunor::OpzioniScala{});
    if (!base.Riuscito) state.SkipWithError(base.Messaggio.c_str());
    for (auto _ : state) {
        dunor::RisultatiScala r = base;
        std::string messaggio;
        benchmark::DoNotOptimize(dunor::ProgettaArmature(r, m, messaggio));
    }
}
BENCHMARK(BM_ProgettaArmatureScala)->Unit(benchmark::kMillisecond);

// The same stair 20 deep: the bars of the lever arm fail a check of their section, and
// the design adds bars (and goes on to the next diameter) until every check passes.
void BM_ProgettaArmatureScalaSottile(benchmark::State& state) {
    const dunor::MaterialiCalcolo m = Materiali();
    dunor::DatiScala d = Scala();
    d.AltezzaSolaio = 20, d.MomentoInerzia = 0.20 * 0.20 * 0.20 / 12;
    const dunor::RisultatiScala base = dunor::AnalizzaScala(d, m, dunor::OpzioniScala{});
    if (!base.Riuscito) state.SkipWithError(base.Messaggio.c_str());
    for (auto _ : state) {
        dunor::RisultatiScala r = base;
        std::string messaggio;
        benchmark::DoNotOptimize(dunor::ProgettaArmature(r, m, messaggio));
    }
    state.SetLabel(base.Progetto.ArmFerInf + " + " + base.Progetto.ArmFerSag);
}
BENCHMARK(BM_ProgettaArmatureScalaSottile)->Unit(benchmark::kMillisecond);

}  // namespace
