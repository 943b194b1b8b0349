// The limit-state resisting-moment envelope of a 10-span beam with both cantilevers and 60 bar
// groups (continuous top and bottom bars, extra top bars over each support, a second bottom layer
// in each span, bent bars, side bars and the two cantilever hairpins): about 5,000 abscissas, each
// examining every group. Time per iteration is one whole envelope.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/ferri_bench.h"
#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "modules/continuous_beam/analysis/trave_con_resistenti.h"

namespace {

using namespace dunor;

TraveResistente TraveDieciCampate() {
    Materiali.Rck = 300;
    Materiali.Fyk = 4500;
    Materiali.TipoAcciaio = "B450C";
    CalcolaMateriali();
    TraveResistente t;
    t.n = 10;
    t.MetodoCalcolo = 1;
    t.Copriferro = 3;
    t.SigmaFeAmm = Materiali.Fyd;
    t.MaterialiProgetto = Materiali;
    t.Sezioni.assign(12, {});
    t.XAppoggi.assign(12, 0);
    double x = 80;
    for (int i = 0; i <= 11; ++i) {
        const bool sbalzo = i == 0 || i == 11;
        t.Sezioni[static_cast<std::size_t>(i)] = {sbalzo ? 150.0 : 450.0 + 25 * (i % 4), i % 3 == 0 ? 1 : 2, 30, 80,
                                                  12, 55, 52, 49};
        t.XAppoggi[static_cast<std::size_t>(i)] = x;
        x += t.Sezioni[static_cast<std::size_t>(i)].Luce;
    }
    Armature = {};
    Armature.Ferri.Dimensiona(80, 8);
    const double fine = t.Fine();
    bench::Ferro("mol_sin", 2, 14, {230, 80, 80, 230});
    bench::Ferro("mol_des", 2, 14, {fine - 150, fine, fine, fine - 150});
    for (int i = 1; i <= 10; ++i) {
        const double a = t.XAppoggi[static_cast<std::size_t>(i)], L = t.Sezioni[static_cast<std::size_t>(i)].Luce;
        bench::Ferro("dir_inf", 2, 16, {a - 20, a + L + 20});
        bench::Ferro("dir_sup", 2, 14, {a - 20, a + L + 20});
        bench::Ferro("dir_inf", 2, 12, {a + 0.15 * L, a + 0.85 * L});
        bench::Ferro("dir_sup", 2, 16, {a - 0.25 * L, a + 0.25 * L});
        bench::Ferro("pie_inf", 1, 16, {a - 0.2 * L, a + 0.1 * L, a + 0.15 * L, a + 0.85 * L, a + 0.9 * L, a + 1.2 * L});
        bench::Ferro("dir_par", 1, 12, {a, a + L});
    }
    return t;
}

void BM_MomentoResistenteSLU(benchmark::State& state) {
    const TraveResistente t = TraveDieciCampate();
    long campioni = 0;
    for (auto _ : state) {
        const InviluppoResistente inv = InviluppoMomentoResistente(t, Armature);
        benchmark::DoNotOptimize(inv.Massimo);
        campioni = static_cast<long>(inv.Superiore.size());
    }
    state.counters["gruppi"] = Armature.NumFerri;
    state.counters["ascisse"] = static_cast<double>(campioni);
}
BENCHMARK(BM_MomentoResistenteSLU)->Unit(benchmark::kMillisecond);

}  // namespace
