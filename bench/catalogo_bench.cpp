// Start-up cost of the profile catalogue: reading every table of data/profili and building the
// leaf menus under the thirteen submenus of a form; and handlers filling the profile record (an
// IPN by closed forms; an HSD and an unequal angle with a modulus taken on their outline).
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
    platform::Menu u(sezioni, "MNU_Profili_U_"), upn(sezioni, "MNU_Profili_UPN_"), uap(sezioni, "MNU_Profili_UAP_");
    platform::Menu lu(sezioni, "MNU_Profili_L_uguali_"), ld(sezioni, "MNU_Profili_L_disuguali_");
    platform::Menu tt(sezioni, "MNU_Profili_Ttondi_"), tv(sezioni, "MNU_Profili_Tvivi_"), ro(sezioni, "MNU_Profili_Rotaie_");
    platform::Menu ca(sezioni, "MNU_Profili_Cave_"), la(sezioni, "MNU_Profili_Lamiere_");
    int voci = 0;
    for (auto _ : state) {
        CaricaCatalogoProfili(kTabelle);
        auto m = CostruisciMenuProfili(RadiciMenuProfili{&i, &h, &s, &u, &upn, &uap, &lu, &ld, &tt, &tv, &ro, &ca, &la});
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

void BM_GestoreConContorno(benchmark::State& state, const char* parola) {
    CaricaCatalogoProfili(kTabelle);
    const FamigliaProfili& f = *FamigliaDaParola(parola);
    const TabellaProfili& t = *CatalogoProfili.tabella(f);
    const int n = static_cast<int>(t.Righe.size());
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ScegliProfilo(f, t, 1 + k++ % n));
    }
}
BENCHMARK_CAPTURE(BM_GestoreConContorno, HSD, "HSD")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GestoreConContorno, L_disuguali, "L_disuguali")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GestoreConContorno, Rotaie, "Rotaie")->Unit(benchmark::kMicrosecond);

}  // namespace
