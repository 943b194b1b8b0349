// The fixed-width run of the slab opening: the four rim beams' forces, bars, stirrups and checks
// with the slab's flexural, shear and axial stiffness, concrete by both methods and steel
// profiles. Goal: under 5 ms a run.
#include <benchmark/benchmark.h>

#include "modules/slab_opening/analysis/foro_analisi.h"
#include "tests/modules/slab_opening/analysis/foro_esempio.h"

namespace {

using namespace dunor;

void BM_AnalisiForo(benchmark::State& state) {
    DatiForo d = testing::ForoEsempio();
    d.ModoCarichi = 0;
    d.Personalizza = 1;
    d.MetodoCalcolo = static_cast<int>(state.range(0));
    d.RigFle = d.RigTag = d.RigAss = 1;
    if (state.range(1) != 0) {
        d.MaterialeCA = 0;
        d.MaterialeAcciaio = 1;
        d.TensioneSnervamento = 275;
    }
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    const MaterialiCalcolo m = MaterialiForo(d, base);
    OpzioniForo o;
    o.PercentFe = 1;
    for (auto _ : state) {
        RisultatiForo r = AnalisiForoDimFisse(d, m, o);
        if (!r.Riuscito) state.SkipWithError(r.Messaggio.c_str());
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_AnalisiForo)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"slu", "acciaio"})->Unit(benchmark::kMicrosecond);

}  // namespace
