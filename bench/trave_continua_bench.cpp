// Analysis and design of a continuous beam of 10 spans with both cantilevers, three load rows per
// span (a partial trapezium, a force, a couple), limit states, load patterns on: 11 conditions
// distributed, the envelopes scanned centimetre by centimetre, bars, stirrups, checks and
// cut-off lengths. Time per iteration is one whole run.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "common/materials/stato_materiali.h"
#include "modules/continuous_beam/analysis/trave_con_analisi.h"
#include "modules/continuous_beam/analysis/trave_con_fasi.h"

namespace {

using namespace dunor;

DatiTrave TraveDieciCampate() {
    DatiTrave d;
    const int n = 10;
    DimensionaTrave(d, n);
    d.MetodoCalcolo = 1;
    d.AnalisiTutteCdC = 1;
    d.Copriferro = 3;
    d.Rck = 300;
    d.Fyk = 4500;
    d.CoeffOmog = 15;
    for (int i = 0; i <= n + 1; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool sbalzo = i == 0 || i == n + 1;
        d.LuceCampata[k] = sbalzo ? 150 : 450 + 25 * (i % 4);
        d.CaricoG1[k] = 900;
        d.CaricoG2[k] = 300;
        d.BaseAnima[k] = 30;
        d.BaseMaggiore[k] = 30;
        d.AltezzaTotale[k] = 55;
        d.NumCarDistr[k] = 1;
        d.NumForzeConc[k] = 1;
        d.NumCoppie[k] = 1;
    }
    for (int i = 1; i <= n + 1; ++i) d.LarghezzaAppoggio[static_cast<std::size_t>(i)] = 30;
    DimensionaCarichi(d);
    for (int i = 0; i <= n + 1; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double L = d.LuceCampata[k];
        d.CarDistrIniziale[k][1] = 1500;
        d.CarDistrFinale[k][1] = 800;
        d.CarDistrDistanza[k][1] = 0.1 * L;
        d.CarDistrAmpiezza[k][1] = 0.7 * L;
        d.CarDistrCodice[k][1] = 2;
        d.ForzaConc[k][1] = 2000;
        d.ForzaDistanza[k][1] = 0.4 * L;
        d.ForzaCodice[k][1] = 3;
        d.CoppiaConc[k][1] = 500;
        d.CoppiaDistanza[k][1] = 0.6 * L;
        d.CoppiaCodice[k][1] = 2;
    }
    return d;
}

void BM_AnalisiTraveDieciCampate(benchmark::State& state) {
    Materiali.TipoAcciaio = "B450C";
    const DatiTrave d = TraveDieciCampate();
    OpzioniTrave o;
    o.FiMinPar = 10;
    for (std::size_t c = 1; c <= 13; ++c) o.Psi0[c] = 0.7, o.Psi1[c] = 0.5, o.Psi2[c] = 0.3;
    for (auto _ : state) {
        RisultatiTrave r = AnalizzaTrave(d, MaterialiTrave(d, Materiali), o);
        if (!r.Riuscito) state.SkipWithError(r.Messaggio.c_str());
        benchmark::DoNotOptimize(r.MomentoMaxAppoggi);
    }
}
BENCHMARK(BM_AnalisiTraveDieciCampate)->Unit(benchmark::kMillisecond);

// The analysis stages alone, up to the envelopes: geometry, cantilevers, load conditions,
// moment distribution, span maxima and the 1 cm scans.
void BM_StadiAnalisiTraveDieciCampate(benchmark::State& state) {
    Materiali.TipoAcciaio = "B450C";
    const DatiTrave d = TraveDieciCampate();
    OpzioniTrave o;
    o.FiMinPar = 10;
    for (std::size_t c = 1; c <= 13; ++c) o.Psi0[c] = 0.7, o.Psi1[c] = 0.5, o.Psi2[c] = 0.3;
    const MaterialiCalcolo m = MaterialiTrave(d, Materiali);
    for (auto _ : state) {
        RisultatiTrave r = IniziaTrave(d, m, o);
        int cl = 0;
        GeometriaTrave(r, d, cl);
        QSbalziEquivalente(r);
        CondizioniDiCarico(r);
        if (!Cross(r)) state.SkipWithError(r.Messaggio.c_str());
        Inviluppi(r);
        benchmark::DoNotOptimize(r.MomentoCampata);
    }
}
BENCHMARK(BM_StadiAnalisiTraveDieciCampate)->Unit(benchmark::kMillisecond);

}  // namespace
