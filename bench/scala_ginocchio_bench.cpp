// One analysis of a knee-beam stair with 200 cm cantilevers and a 900 cm span: every centimetre
// of both schemes and the folding into the extremes.
#include <benchmark/benchmark.h>

#include "modules/stair_knee_beam/analysis/scalag_sollecitazioni.h"

namespace {

dunor::RisultatiScalaG risultato() {
    dunor::RisultatiScalaG r;
    dunor::ScalaGCalcolo& c = r.Calcolo;
    c.LuceSbalzoSx = c.LuceSbalzoSxCasella = 200;
    c.LuceSbalzoDx = c.LuceSbalzoDxCasella = 200;
    c.LucePianerottoloSx = 250;
    c.LuceRampa = 400;
    c.LucePianerottoloDx = 250;
    c.LuceComplessiva = 900;
    c.FiloInternoSx = c.FiloInternoDx = c.FiloEsternoSx = c.FiloEsternoDx = 20;
    c.CaricoGinocchioSx = 2200;
    c.CaricoGinocchioRampa = 3600;
    c.CaricoGinocchioDx = 2500;
    c.Azioni.ForzaF1 = 4000;
    c.AscissaF1 = 650;
    c.Azioni.ForzaF2 = 1000;
    c.AscissaF2 = -120;
    c.Azioni.MomentoM1 = 800;
    c.AscissaM1 = 300;
    c.Azioni.MomentoM2 = -500;
    c.AscissaM2 = 1000;
    return r;
}

void BM_AnalisiScalaGinocchio(benchmark::State& st) {
    dunor::RisultatiScalaG r = risultato();
    for (auto _ : st) {
        r.Schemi = dunor::CalcolaSchemiScalaG(r.Calcolo);
        dunor::CampionaScalaG(r);
        benchmark::DoNotOptimize(r.MomentoMaxPos);
    }
}
BENCHMARK(BM_AnalisiScalaGinocchio)->Unit(benchmark::kMillisecond);

}  // namespace
