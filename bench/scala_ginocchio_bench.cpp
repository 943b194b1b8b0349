// One analysis of a knee-beam stair with 200 cm cantilevers and a 900 cm span: every centimetre
// of both schemes and the folding into the extremes; then the same with the design that closes
// the run (bars, deflection, torsion, stirrups, the eight sections by limit states).
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "common/materials/materiali.h"
#include "modules/stair_knee_beam/analysis/scalag_dati.h"
#include "modules/stair_knee_beam/analysis/scalag_progetto.h"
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

void BM_AnalisiEProgettoScalaGinocchio(benchmark::State& st) {
    dunor::RisultatiScalaG base = risultato();
    dunor::ScalaGCalcolo& c = base.Calcolo;
    c.MetodoCalcolo = 1;
    c.ModuloElasticoCls = 3e9;
    c.InerziaTraveGinocchio = 0.4 * 0.7 * 0.7 * 0.7 / 12;
    c.SigmaFeAmm = 3913.04;
    c.Azioni.CaricoG1Rampa = 650;
    c.Azioni.CaricoG1Pianerottolo = 650;
    c.Azioni.CaricoVariabile = 600;
    dunor::DatiScalaG d;
    d.BaseTraveGinocchio = 40;
    d.AltezzaTraveGinocchio = 70;
    d.Copriferro = 3;
    d.DislivelloPianerottoli = 170;
    d.LarghezzaRampa = 120;
    d.LarghezzaTrombino = 20;
    d.SpessoreSolettaRampa = 16;
    d.PedataGradino = 30;
    d.AltezzaPianerottolo = 20;
    dunor::OpzioniProgettoScalaG o;
    dunor::DatiMateriali dm;
    dm.Rck = 300;
    dm.Fyk = 4500;
    dm.TipoAcciaio = "B450C";
    dm.Copriferro = 3;
    dm.CoeffOmog = 15;
    const dunor::MaterialiCalcolo m = dunor::CalcolaMateriali(dm);
    for (auto _ : st) {
        dunor::RisultatiScalaG r = base;
        r.Schemi = dunor::CalcolaSchemiScalaG(r.Calcolo);
        dunor::CampionaScalaG(r);
        if (!dunor::ProgettoArmatureScalaG(r, d, o, m)) throw std::runtime_error(r.messaggio);
        benchmark::DoNotOptimize(r.Progetto.SezioniGinocchio.RisultatiSL[0][0]);
    }
}
BENCHMARK(BM_AnalisiEProgettoScalaGinocchio)->Unit(benchmark::kMillisecond);

}  // namespace
