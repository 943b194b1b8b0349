// The knee-beam stair's resisting moment and shear of 30 bars and 20 stirrup blocks over a beam
// of 900 cm with its cantilevers (left 120, span 700, right 80), one value a centimetre, by
// allowable stresses and by limit states (one section analysis per face and distinct area).
// Goal: under 30 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "modules/stair_knee_beam/drawings/scalag_resistenti.h"
#include "modules/stair_knee_beam/reinforcement/scalag_predisposizione.h"

namespace dunor {
namespace {

struct Scala {
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t;
    ParametriResistentiSG p;
    Scala() {
        t.LuceRampa = 400, t.LucePianerottoloSx = 160, t.LucePianerottoloDx = 140, t.LuceComplessiva = 700;
        t.LuceSbalzoSx = 120, t.LuceSbalzoDx = 80, t.LuceTratti = {120, 700, 80};
        t.LarghezzaPilastroSx = t.LarghezzaPilastroDx = 30, t.SporgenzaSx = 120, t.SporgenzaDx = 80;
        t.DislivelloPianerottoli = 200, t.BaseTrave = 30, t.AltezzaTrave = 50, t.Copriferro = 3;
        t.AltezzaTestoPx = 13;
        t.LarghezzaTestoPx = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
        GinocchiSG(t);
        PreparaTabelleSG(a, e);
        ProgettoFerriSG d;
        d.ArmFerSup = "2ø14", d.ArmFerAppS = "2ø12", d.ArmFerInfAppS = "2ø12", d.ArmFerInfAppD = "2ø12";
        d.ArmFerAppD = "2ø12", d.ArmFerSag = "2ø16", d.ArmFerInf = "2ø16+1ø14", d.ArmFeParGin = "1+1ø10";
        d.ArmFerMolS = "2ø12", d.ArmFerMolD = "2ø12";
        d.StaffeGinocchio = "Staffe ø8/15\"", d.PassoStaffe = 15;
        PredisposizioneFerriSG(a, e, t, d);
        for (int i = 1; a.NumFerri < 30; ++i) ++a.NumFerri, a.Ferri.CopiaRiga(i, a.NumFerri);
        for (int j = 1; a.NumStaffe < 20; ++j) ++a.NumStaffe, a.Staffe.CopiaRiga(j, a.NumStaffe);
        DatiMateriali dm;
        dm.Rck = 300, dm.Fyk = 4500, dm.TipoAcciaio = "B450C";
        p.Materiali = CalcolaMateriali(dm);
        p.AltezzaUtile = 47;
    }
};

void BM_Resistenti(benchmark::State& state) {
    Scala s;
    s.p.MetodoCalcolo = static_cast<int>(state.range(0));
    s.p.Sigma = s.p.MetodoCalcolo == 1 ? s.p.Materiali.Fyd : 2600;
    s.p.TaglioParete = s.p.TaglioSagomati = 0.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MomentoResistenteSG(s.a, s.t, s.p));
        benchmark::DoNotOptimize(TaglioResistenteSG(s.a, s.t, s.p));
    }
}
BENCHMARK(BM_Resistenti)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunor
