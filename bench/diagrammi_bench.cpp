// The result diagrams of a run of a continuous beam of 10 spans with both cantilevers, load
// patterns on (11 conditions), limit states: the moment envelope sampled every centimetre of
// every span in every condition, the shear diagrams of every condition, and the moment view
// drawn whole on a picture (axis, supports, diagram, header; no bitmap). Time per iteration is
// one diagram or one view.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "common/materials/stato_materiali.h"
#include "modules/continuous_beam/drawings/diagrammi.h"
#include "modules/continuous_beam/drawings/letture_diagrammi.h"
#include "modules/continuous_beam/analysis/trave_con_analisi.h"
#include "platform/draw/surface.h"

namespace {

using namespace dunor;

// Ten spans of 450 to 525 cm and cantilevers of 150, 30 × 55, G1 + G2 1200 kg/m, a variable
// uniform row, a force at 0.4 L and a couple at 0.6 L on every span.
DatiTrave Trave() {
    constexpr int n = 10;
    DatiTrave d;
    DimensionaTrave(d, n);
    d.MetodoCalcolo = 1;
    d.AnalisiTutteCdC = 1;
    d.Copriferro = 3;
    d.Rck = 300;
    d.Fyk = 4500;
    d.CoeffOmog = 15;
    for (std::size_t k = 0; k <= n + 1; ++k) {
        d.LuceCampata[k] = (k == 0 || k == n + 1) ? 150 : 450 + 25 * static_cast<double>(k % 4);
        d.CaricoG1[k] = 900, d.CaricoG2[k] = 300;
        d.BaseAnima[k] = d.BaseMaggiore[k] = 30;
        d.AltezzaTotale[k] = 55;
        d.NumCarDistr[k] = d.NumForzeConc[k] = d.NumCoppie[k] = 1;
        if (k >= 1) d.LarghezzaAppoggio[k] = 30;
    }
    DimensionaCarichi(d);
    for (std::size_t k = 0; k <= n + 1; ++k) {
        const double L = d.LuceCampata[k];
        d.CarDistrIniziale[k][1] = d.CarDistrFinale[k][1] = 1500;
        d.CarDistrAmpiezza[k][1] = L;
        d.CarDistrCodice[k][1] = 2;
        d.ForzaConc[k][1] = 2000, d.ForzaDistanza[k][1] = 0.4 * L, d.ForzaCodice[k][1] = 3;
        d.CoppiaConc[k][1] = 500, d.CoppiaDistanza[k][1] = 0.6 * L, d.CoppiaCodice[k][1] = 2;
    }
    return d;
}

const RisultatiTrave& Risultati() {
    static const RisultatiTrave r = [] {
        Materiali.TipoAcciaio = "B450C";
        OpzioniTrave o;
        for (int c = 1; c <= 13; ++c) {
            o.Psi0[static_cast<std::size_t>(c)] = 0.7;
            o.Psi1[static_cast<std::size_t>(c)] = 0.5;
            o.Psi2[static_cast<std::size_t>(c)] = 0.3;
        }
        return AnalizzaTrave(Trave(), MaterialiTrave(Trave(), Materiali), o);
    }();
    return r;
}

void BM_SegmentiMomento(benchmark::State& state) {
    const RisultatiTrave& r = Risultati();
    if (!r.Riuscito) state.SkipWithError(r.Messaggio.c_str());
    std::size_t n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(n = SegmentiMomento(r, 230, 0, 50).size());
    state.counters["tratti"] = static_cast<double>(n);
}
BENCHMARK(BM_SegmentiMomento)->Unit(benchmark::kMillisecond);

void BM_SegmentiTaglio(benchmark::State& state) {
    const RisultatiTrave& r = Risultati();
    if (!r.Riuscito) state.SkipWithError(r.Messaggio.c_str());
    for (auto _ : state) benchmark::DoNotOptimize(SegmentiTaglio(r, 230, 0, 50).size());
}
BENCHMARK(BM_SegmentiTaglio)->Unit(benchmark::kMillisecond);

void BM_VistaMomento(benchmark::State& state) {
    const RisultatiTrave& r = Risultati();
    if (!r.Riuscito) state.SkipWithError(r.Messaggio.c_str());
    platform::Surface s(1200, 350);
    ContestoViste c;
    c.CartellaImmagini = "";  // no bitmap
    for (auto _ : state) {
        Vista_Momento(s, r, c);
        benchmark::DoNotOptimize(s.ops().size());
    }
    state.counters["tratti"] = static_cast<double>(s.ops().size());
}
BENCHMARK(BM_VistaMomento)->Unit(benchmark::kMillisecond);

}  // namespace
