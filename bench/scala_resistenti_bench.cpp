// The inclined-slab stair's resisting moment: 30 bars over a stair of 1000 cm (cantilevers of
// 100, landings of 200, a flight of 400) by the limit states, each abscissa's faces analysed on
// the summed bars; and the resisting panel redrawn with it. Goal: under 5 ms each.
#include <benchmark/benchmark.h>

#include "common/bars/righe_ferri.h"
#include "common/materials/materiali.h"
#include "modules/stair_slab/analysis/scala_analisi.h"
#include "modules/stair_slab/analysis/scala_resistenti.h"
#include "modules/stair_slab/drawings/viste_resistenti_scala.h"
#include "platform/draw/surface.h"

namespace {

dunor::MaterialiCalcolo Materiali() {
    dunor::DatiMateriali m;
    m.Rck = 300, m.Fyk = 4500, m.TipoAcciaio = "B450C", m.Copriferro = 2.5, m.CoeffOmog = 15;
    return dunor::CalcolaMateriali(m);
}

struct Caso {
    dunor::RisultatiScala r;
    dunor::ScalaResistente s;
    dunor::StatoArmature a;
};

Caso Prepara() {
    Caso c;
    dunor::DatiScala d;
    d.LuceSbalzoSx = d.LuceSbalzoDx = 100;
    d.LucePianerottoloSx = d.LucePianerottoloDx = 200, d.LuceRampa = 400, d.LuceComplessiva = 800;
    d.BaseTraveAppoggioSx = d.BaseTraveAppoggioDx = 30;
    d.AltezzaSolaio = 20, d.LarghezzaRampa = 120, d.Copriferro = 2.5, d.DislivelloPianerottoli = 255;
    d.CaricoG1Pianerottolo = d.CaricoG1Rampa = 600, d.CaricoG2Pianerottolo = d.CaricoG2Rampa = 150;
    d.CaricoVariabile = 400, d.MetodoCalcolo = 1;
    d.MomentoInerzia = 0.2 * 0.2 * 0.2 / 12;
    const dunor::MaterialiCalcolo m = Materiali();
    c.r = dunor::AnalizzaScala(d, m, dunor::OpzioniScala{});
    c.s = dunor::ScalaResistenteDa(c.r, m, 185);
    c.a.Ferri.Dimensiona(30, 6);
    const char* tipi[] = {"app_sup", "app_inf", "sup_pos", "inf_pos", "pie_pos", "mol_sin", "mol_des"};
    for (int i = 1; i <= 30; ++i) {
        c.a.NumFerri = i;
        const char* t = tipi[i % 7];
        c.a.Ferri.TipoFerro(i) = t;
        c.a.Ferri.NumFerriGruppo(i) = 2 + i % 4;
        c.a.Ferri.Diametro(i) = 10 + 2 * (i % 4);
        const double x0 = 88 + 20 * (i % 5), x1 = 400 + 15 * (i % 7), x2 = 700 + 20 * (i % 4), x3 = 1080;
        dunor::VerticiFerro(c.a.Ferri, i, {{x0, 0}, {x1, 0}, {x2, 255}, {x3, 255}});
    }
    return c;
}

void BM_MomentoResistenteScala(benchmark::State& state) {
    const Caso c = Prepara();
    for (auto _ : state) {
        dunor::InviluppoResistente inv = dunor::MomentoResistenteScala(c.s, c.a);
        benchmark::DoNotOptimize(inv.Massimo);
    }
}
BENCHMARK(BM_MomentoResistenteScala)->Unit(benchmark::kMillisecond);

void BM_PannelloResistenteScala(benchmark::State& state) {
    const Caso c = Prepara();
    platform::Surface pic(1100, 300);
    const dunor::ContestoViste ctx;
    for (auto _ : state) {
        const dunor::InviluppoResistente inv = dunor::MomentoResistenteScala(c.s, c.a);
        dunor::ImpostazionePicArm5Scala d = dunor::VistaArm_MomScala(pic, c.r, inv, ctx);
        benchmark::DoNotOptimize(d.Scala);
    }
}
BENCHMARK(BM_PannelloResistenteScala)->Unit(benchmark::kMillisecond);

}  // namespace
