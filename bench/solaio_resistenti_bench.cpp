// The resisting values of a 20-span slab with 100 bar groups, by limit states, and one redraw of
// the resisting moment view over the bar editor (the values computed afresh).
#include <benchmark/benchmark.h>

#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/floor_slab/analysis/solaio_resistenti.h"
#include "modules/floor_slab/drawings/viste_resistenti.h"
#include "platform/draw/surface.h"
#include "runtime/text.h"
#include "tests/modules/floor_slab/diagrams/solaio_diagrammi_prova.h"

namespace {

using namespace dunor;

struct Banco {
    prova::Corsa corsa;
    StatoArmature a;
    SolaioResistente s;
    Banco() {
        corsa = prova::Esegui(prova::TreCampate(1, 20));
        a.Ferri.Dimensiona(120, 8);
        const auto& XA = corsa.s.XA;
        const int diametri[] = {8, 10, 12, 14, 16};
        // Five groups per span: top bars over each support, two bottom layers, a bent bar.
        for (int j = 1; j <= 20; ++j) {
            const double x = XA[static_cast<std::size_t>(j)], L = corsa.s.Luce(j);
            const auto aggiungi = [&](const char* tipo, int n, int d, std::initializer_list<double> v) {
                const int f = ++a.NumFerri;
                a.Ferri.TipoFerro(f) = tipo;
                a.Ferri.TestoFerro(f) = std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(d) + "   L=1";
                int k = 1;
                for (double xv : v) a.Ferri.XVertice(f, k++) = xv;
            };
            aggiungi("dir_sup", 2, diametri[j % 5], {x - 120, x + 120});
            aggiungi("dir_sup", 1, diametri[(j + 2) % 5], {x - 60, x + 80});
            aggiungi("dir_inf", 2, diametri[(j + 1) % 5], {x + 10, x + L - 10});
            aggiungi("dir_inf", 1, diametri[(j + 3) % 5], {x + L * 0.2, x + L * 0.8});
            aggiungi("pie_inf", 1, 10, {x - 40, x + L * 0.2, x + L * 0.2, x + L * 0.8, x + L * 0.8, x + L + 40});
        }
        s = SolaioResistenteDa(corsa.r, XA);
    }
};

const Banco& banco() {
    static const Banco b;
    return b;
}

void BM_MomentoResistenteSLU(benchmark::State& st) {
    const Banco& b = banco();
    for (auto _ : st) benchmark::DoNotOptimize(MomentoResistenteSolaio(b.s, b.a));
    st.counters["analisi"] = static_cast<double>(MomentoResistenteSolaio(b.s, b.a).Analisi);
    st.counters["campioni"] = static_cast<double>(MomentoResistenteSolaio(b.s, b.a).Superiore.size());
}
BENCHMARK(BM_MomentoResistenteSLU)->Unit(benchmark::kMillisecond);

void BM_TaglioResistenteSLU(benchmark::State& st) {
    const Banco& b = banco();
    for (auto _ : st) benchmark::DoNotOptimize(TaglioResistenteSolaio(b.s));
}
BENCHMARK(BM_TaglioResistenteSLU)->Unit(benchmark::kMillisecond);

// One redraw of the moment view with the values computed afresh (the state is new each time),
// and the second drawing of a view whose values are kept.
void BM_VistaMomentoResistente(benchmark::State& st) {
    const Banco& b = banco();
    platform::Surface pic(1400, 230);
    const ContestoViste c;
    for (auto _ : st) {
        StatoPicArm5Solaio s;
        VistaArm_Mom(pic, b.corsa.r, b.corsa.s, b.a, c, s);
        VistaArm_Taglio(pic, b.corsa.r, b.corsa.s, c, s);
        benchmark::DoNotOptimize(s.MomentoResistenteMax);
    }
}
BENCHMARK(BM_VistaMomentoResistente)->Unit(benchmark::kMillisecond);

void BM_VistaMomentoRidisegno(benchmark::State& st) {
    const Banco& b = banco();
    platform::Surface pic(1400, 230);
    const ContestoViste c;
    StatoPicArm5Solaio s;
    for (auto _ : st) {
        VistaArm_Mom(pic, b.corsa.r, b.corsa.s, b.a, c, s);
        benchmark::DoNotOptimize(s.MomentoResistenteMax);
    }
}
BENCHMARK(BM_VistaMomentoRidisegno)->Unit(benchmark::kMillisecond);

}  // namespace
