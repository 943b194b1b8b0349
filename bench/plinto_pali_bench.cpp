// The pile cap's run with the footing's design and section checks: the shipped ***PLINTOPALI
// project of "Dunor.ini" read in the pile cap's convention, by limit states, with water above the
// foundation level, both moments and horizontal forces of opposite signs. Goal: under 2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "common/materials/materiali.h"
#include "common/plinto/analysis/plinto_analisi.h"
#include "common/plinto/analysis/plinto_file.h"
#include "common/plinto/analysis/plinto_input.h"
#include "runtime/text.h"
#include "runtime/text_file.h"

namespace {

using namespace dunor;

// The block's body as the pile cap's window reads it: line 12 is 1 for "Destra".
bool PlintoPaliFornito(DatiPlinto& d, std::string& errore) {
    rt::TextFileReader f(std::string(DUNOR_DATA_DIR) + "/Dunor.ini");
    while (!f.at_end())
        if (rt::trim(f.read_line()) == "***PLINTOPALI") {
            d = LeggiCorpoPlinto(f, ',', LatoEccXNelFile::UnoDestra);
            return true;
        }
    errore = "no ***PLINTOPALI block";
    return false;
}

void BM_CalcoloPlintoPali(benchmark::State& state) {
    DatiPlinto d;
    std::string errore;
    if (!PlintoPaliFornito(d, errore)) {
        state.SkipWithError(errore.c_str());
        return;
    }
    d.MetodoCalcolo = 1;
    d.FaldaPresente = 1;
    d.ProfonditaFalda = 60;
    d.ForzaOrizXG1 = 2500;
    d.ForzaOrizYG1 = -1500;
    d.MomentoXG1 = 3000;
    d.MomentoYG1 = -2000;
    OpzioniPlinto o;
    o.CartellaProgramma = DUNOR_DATA_DIR;
    DatiMateriali dm;
    dm.Rck = 300;
    dm.Fyk = 4500;
    dm.TipoAcciaio = "B450C";
    dm.FiAderenza = 16;
    dm.Copriferro = 4;
    dm.CoeffOmog = 15;
    const MaterialiCalcolo m = CalcolaMateriali(dm);
    for (auto _ : state) {
        auto r = AnalisiPlinto(d, m, o);
        if (!r.Riuscito || !r.Progetto.Riuscito || !(r.Verifiche.MomentoUltimoX > 0)) {
            state.SkipWithError((r.Messaggio + r.Progetto.Messaggio).c_str());
            break;
        }
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_CalcoloPlintoPali)->Unit(benchmark::kMicrosecond);

}  // namespace
