// The sized run of the slab opening's concrete rim beams: a 900 × 700 slab with a 300 × 250
// opening (depth 40), whose side beams and upper beam widen over many passes, by both methods,
// with the slab's flexural, shear and axial stiffness on every pass. Goal: under 50 ms a run.
// Measured (Release, this machine): 0.14 ms by allowable stresses (30 passes, sized), 0.33 ms by
// limit states (18 passes, a side beam past 90 cm: not acceptable).
#include <benchmark/benchmark.h>

#include "modules/slab_opening/analysis/foro_dimensionamento.h"
#include "modules/slab_opening/analysis/foro_input.h"
#include "tests/modules/slab_opening/analysis/foro_esempio.h"

namespace {

using namespace dunor;

void BM_DimensionamentoForo(benchmark::State& state) {
    DatiForo d = testing::ForoEsempio();
    d.ModoCarichi = 0;
    d.Personalizza = 0;
    d.MetodoCalcolo = static_cast<int>(state.range(0));
    d.RigFle = d.RigTag = d.RigAss = 1;
    const std::pair<int, double> caselle[] = {
        {kForoLuceSolaioX, 900}, {kForoLuceSolaioY, 700}, {kForoLuceForoX, 300}, {kForoLuceForoY, 250},
        {kForoDistanzaForoX, 300}, {kForoDistanzaForoY, 220}, {kForoAltezzaSolaio, 40},
        {kForoAltezzaTraveBordoSin, 60}, {kForoAltezzaTraveBordoDes, 60}, {kForoCaricoPermStrutturale, 250},
        {kForoCaricoPermNonStrutturale, 100}, {kForoCaricoAccidentale, 200}};
    for (const auto& [i, v] : caselle) ImpostaCasellaForo(d, i, v);
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    const MaterialiCalcolo m = MaterialiForo(d, base);
    OpzioniForo o;
    o.PercentFe = 1;
    o.Lateriz = 25;
    int passate = 0;
    bool riuscito = false;
    for (auto _ : state) {
        RisultatiForo r = AnalisiForo(d, m, o);
        if (!r.Riuscito && !r.DimensionamentoNonAccettabile) state.SkipWithError(r.Messaggio.c_str());
        passate = r.PassateDimensionamento;
        riuscito = r.Riuscito;
        benchmark::DoNotOptimize(r);
    }
    state.counters["passate"] = passate;
    state.counters["riuscito"] = riuscito;
}
BENCHMARK(BM_DimensionamentoForo)->Arg(0)->Arg(1)->ArgName("slu")->Unit(benchmark::kMillisecond);

}  // namespace
