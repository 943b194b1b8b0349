// The knee-beam stair's bar painter: one redraw of the reinforcement view with 30 bars and 20
// stirrup blocks of a laid-out stair (both cantilevers, every design string, the records copied
// up to the tables' limits), on a surface of the view's size. Goal: under 5 ms per redraw.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/stair_knee_beam/drawings/scalag_ferro.h"
#include "modules/stair_knee_beam/reinforcement/scalag_predisposizione.h"
#include "platform/draw/surface.h"

namespace dunor {
namespace {

TelaioArmaturaSG Telaio() {
    TelaioArmaturaSG t;
    t.LuceRampa = 300, t.LucePianerottoloSx = 130, t.LucePianerottoloDx = 110, t.LuceComplessiva = 540;
    t.LuceSbalzoSx = 60, t.LuceSbalzoDx = 40, t.LuceTratti = {60, 540, 40};
    t.LarghezzaPilastroSx = t.LarghezzaPilastroDx = 30, t.SporgenzaSx = 60, t.SporgenzaDx = 40;
    t.DislivelloPianerottoli = 170, t.BaseTrave = 30, t.AltezzaTrave = 50, t.Copriferro = 3;
    t.AltezzaTestoPx = 13;
    t.LarghezzaTestoPx = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
    GinocchiSG(t);
    return t;
}

void BM_RidisegnoFerri(benchmark::State& state) {
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t = Telaio();
    PreparaTabelleSG(a, e);
    ProgettoFerriSG p;
    p.ArmFerSup = "2ø14", p.ArmFerAppS = "2ø12", p.ArmFerInfAppS = "2ø12", p.ArmFerInfAppD = "2ø12";
    p.ArmFerAppD = "2ø12", p.ArmFerSag = "2ø16", p.ArmFerInf = "2ø16+1ø14", p.ArmFeParGin = "1+1ø10";
    p.ArmFerMolS = "2ø12", p.ArmFerMolD = "2ø12";
    p.StaffeGinocchio = "Staffe ø8/15\"", p.PassoStaffe = 15;
    PredisposizioneFerriSG(a, e, t, p);
    for (int i = 1; a.NumFerri < 30; ++i) {
        ++a.NumFerri;
        a.Ferri.CopiaRiga(i, a.NumFerri);
        e.CodiceFerro[static_cast<std::size_t>(a.NumFerri)] = e.CodiceFerro[static_cast<std::size_t>(i)];
    }
    for (int j = 1; a.NumStaffe < 20; ++j) {
        ++a.NumStaffe;
        a.Staffe.CopiaRiga(j, a.NumStaffe);
    }
    platform::Surface vista(820, 438);
    vista.scale(0, 0, t.LarghezzaScala, t.AltezzaScala);
    ContestoFerroSG c;
    c.vista = &vista;
    for (auto _ : state) {
        vista.cls();
        benchmark::DoNotOptimize(DisegnaFerriSG(a, e, t, c));
    }
    state.counters["linee"] = static_cast<double>(vista.ops().size());
}
BENCHMARK(BM_RidisegnoFerri)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunor
