// The design run of a column stack of 20 storeys by limit states: sizing, bars, stirrups and
// the ultimate checks about both axes of every storey with its bars at their places. Goal:
// under 50 ms a run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/materials/materiali.h"
#include "modules/columns/analysis/pilastri_calcolo.h"
#include "modules/columns/analysis/pilastri_input.h"

namespace {

using namespace dunor;

DatiPilastri Pilastrata20() {
    DatiPilastri d;
    d.MetodoCalcolo = 1;
    d.FiloFisso = kFiloSinistra;
    d.MetodoCarichiVar = kCarichiVarAlfan;
    const char* testi[kNumCampiPilastri] = {"15", "300", "97.5", "2600", "6", "18.28", "20.1", "0", "12000", "20",
                                            "320", "4", "141.1", "2.98", "11.94", "4500", "3913.04", "25000",
                                            "400", "10000"};
    for (int i = 0; i < kNumCampiPilastri; ++i) CambioCasella(d, i, testi[i]);
    return d;
}

void BM_ProgettoPilastrata20Piani(benchmark::State& state) {
    const DatiPilastri d = Pilastrata20();
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    const MaterialiCalcolo m = CalcolaMateriali(ValoriMaterialiModulo(d, base));
    const StatoPilastrata prova = ProgettoPilastrata(d, m, {});
    if (!prova.Riuscito) {
        std::fprintf(stderr, "run failed: %s\n", prova.Messaggio.c_str());
        std::abort();
    }
    for (auto _ : state) {
        StatoPilastrata s = ProgettoPilastrata(d, m, {});
        benchmark::DoNotOptimize(s);
    }
    state.counters["lato_base_piano1"] = prova.BaseSez[1];
}
BENCHMARK(BM_ProgettoPilastrata20Piani)->Unit(benchmark::kMillisecond);

}  // namespace
