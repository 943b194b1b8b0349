// Start-up cost of the profile catalogue: reading every table of data/profili and building the
// leaf menus under three submenus of a form; and one handler filling the profile record.
#include <benchmark/benchmark.h>

#include <string>

#include "catalog/catalogo_profili.h"
#include "catalog/menu_profili.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"

namespace {

using namespace dunor;

const std::string kTabelle = std::string(DUNOR_DATA_DIR) + "/profili";

void BM_LetturaTabelleEMenu(benchmark::State& state) {
    platform::HeadlessBackend ui;
    platform::Form f("BenchCatalogo");
    platform::Menu sezioni(f, "MNU_Sezioni");
    platform::Menu i(sezioni, "MNU_Profili_I"), h(sezioni, "MNU_Profili_HE"), s(sezioni, "MNU_Profili_DoppioT_Sald");
    int voci = 0;
    for (auto _ : state) {
        CaricaCatalogoProfili(kTabelle);
        auto m = CostruisciMenuProfili(i, h, s);
        voci = m->numero_voci();
        benchmark::DoNotOptimize(m);
    }
    state.counters["voci"] = voci;
}
BENCHMARK(BM_LetturaTabelleEMenu)->Unit(benchmark::kMillisecond);

void BM_GestoreProfilo(benchmark::State& state) {
    CaricaCatalogoProfili(kTabelle);
    const FamigliaProfili& f = *FamigliaDaParola("IPN");
    const TabellaProfili& t = *CatalogoProfili.tabella(f);
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ScegliProfilo(f, t, 1 + k++ % 24));
    }
}
BENCHMARK(BM_GestoreProfilo);

}  // namespace
