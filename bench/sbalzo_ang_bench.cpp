// A run of the corner cantilever by limit states with favourable loads (the diagonal
// cantilever, the counterweight beam with its stirrups and checks, the fan, the distribution
// bars) followed by the automatic bar layout into the shared tables, as the window's run does;
// and the same by allowable stresses on a corner whose working column side widens. Goal: under
// 1 ms each.
#include <benchmark/benchmark.h>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_analisi.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_input.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_predisposizione.h"

namespace {

using namespace dunor;

DatiSbalzoAng Angolo(int metodo, const char* altezza) {
    DatiSbalzoAng d;
    const char* testi[kNumCampiSbalzoAng] = {"300", "97.5", "2600", "6", "18.28", "20.1", "15", "150", altezza,
                                             "30",  "50",   "30",   "30", "24",   "4",     "10",  "50", "2.5",
                                             "20",  "350",  "400",  "141.10", "2.98", "11.94", "4500", "3913.04",
                                             "150"};
    for (int i = 0; i < kNumCampiSbalzoAng; ++i) d.TestoDati[static_cast<std::size_t>(i)] = testi[i];
    d.MetodoCalcolo = metodo;
    d.FavorevoleG1 = d.FavorevoleQ = metodo;
    AcquisisciParametriSbalzoAng(d);
    return d;
}

void Corsa(benchmark::State& state, const DatiSbalzoAng& d) {
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    const MaterialiCalcolo m = CalcolaMateriali(ValoriMaterialiModulo(d, base));
    OpzioniSbalzoAng o;
    o.PassoMinStaf = 10;
    o.AncorUncino = 10;
    o.Lateriz = 40;
    DatiArmatureSbalzoAng da;
    da.BaseTraveBordo = d.BaseTraveBordo;
    da.AltezzaSolaio = d.AltezzaSolaio;
    da.Copriferro = d.Copriferro;
    da.AncorL = 15;
    StatoArmature a;
    for (auto _ : state) {
        RisultatiSbalzoAng r = AnalisiSbalzoAng(d, m, o);
        if (!r.Riuscito) state.SkipWithError(r.Messaggio.c_str());
        TelaioArmatureSbalzoAng t;
        t.AltezzaTesto6 = t.AltezzaTesto5 = 13;
        benchmark::DoNotOptimize(PredisposizioneFerriSbalzoAng(a, t, r, da));
        benchmark::DoNotOptimize(a.NumFerri);
    }
}

void BM_SbalzoAngStatiLimite(benchmark::State& state) { Corsa(state, Angolo(1, "20")); }
void BM_SbalzoAngTensioniAmmissibiliAllargato(benchmark::State& state) { Corsa(state, Angolo(0, "14")); }

BENCHMARK(BM_SbalzoAngStatiLimite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SbalzoAngTensioniAmmissibiliAllargato)->Unit(benchmark::kMicrosecond);

}  // namespace
