// Analysis of a floor slab of 20 spans with both cantilevers, limit states, load patterns on:
// 21 conditions distributed, the envelopes formed at every centimetre of every span, the joists
// designed and their top-bar lengths scanned. Time per iteration is one whole run; the second
// bench times the design alone on the analysed slab.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "common/materials/stato_materiali.h"
#include "modules/floor_slab/analysis/solaio_analisi.h"
#include "modules/floor_slab/analysis/solaio_progetto_calcolo.h"

namespace {

using namespace dunor;

DatiSolaio SolaioVentiCampate() {
    DatiSolaio d;
    const int n = 20;
    DimensionaSolaio(d, n);
    d.MetodoCalcolo = 1;
    d.AnalisiTutteCdC = 1;
    d.CoeffOmog = 15;
    d.Rck = 300;
    d.Fyk = 4500;
    d.AltezzaSolaio = 24;
    d.SpessoreSoletta = 4;
    d.LarghezzaNervatura = 10;
    d.InterasseTravetti = 50;
    d.Copriferro = 2;
    d.LuceSbalzoSin = 150;
    d.AltezzaSbalzoSin = 20;
    d.CaricoG1SbalzoSin = 300;
    d.CaricoG2SbalzoSin = 150;
    d.CaricoQSbalzoSin = 400;
    d.LuceSbalzoDes = 120;
    d.AltezzaSbalzoDes = 20;
    d.CaricoG1SbalzoDes = 300;
    d.CaricoG2SbalzoDes = 150;
    d.CaricoQSbalzoDes = 400;
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        d.LuceCampata[k] = 450 + 25 * (i % 5);
        d.CaricoG1[k] = 300;
        d.CaricoG2[k] = 250;
        d.CaricoQ[k] = 200;
    }
    for (int j = 1; j <= n + 1; ++j) d.BaseAppoggio[static_cast<std::size_t>(j)] = 30;
    return d;
}

OpzioniSolaio Opzioni() {
    OpzioniSolaio o;
    o.FiMinPrinc = 8;
    o.FiMinRipart = 6;
    o.AncorDiritto = 40;
    return o;
}

void BM_AnalisiSolaioVentiCampate(benchmark::State& state) {
    const DatiSolaio d = SolaioVentiCampate();
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    const MaterialiCalcolo m = MaterialiSolaio(d, base);
    const OpzioniSolaio o = Opzioni();
    for (auto _ : state) {
        RisultatiSolaio r = AnalizzaSolaio(d, m, o);
        if (!r.Riuscito) state.SkipWithError(r.Messaggio.c_str());
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_AnalisiSolaioVentiCampate)->Unit(benchmark::kMillisecond);

void BM_ProgettoSolaioVentiCampate(benchmark::State& state) {
    const DatiSolaio d = SolaioVentiCampate();
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    const OpzioniSolaio o = Opzioni();
    RisultatiSolaio r = AnalizzaSolaio(d, MaterialiSolaio(d, base), o);
    if (!r.Riuscito) state.SkipWithError(r.Messaggio.c_str());
    for (auto _ : state) {
        const bool ok = ProgettaSolaio(r.Solaio, r, o);
        if (!ok) state.SkipWithError(r.Messaggio.c_str());
        benchmark::DoNotOptimize(r.Progetto);
    }
}
BENCHMARK(BM_ProgettoSolaioVentiCampate)->Unit(benchmark::kMillisecond);

}  // namespace
