// The inverted beam's automatic bar layout on a 20-span beam with both cantilevers and every bar
// string present (two top and two bottom groups a span, side bars, column bars, U-bars, three
// stirrup blocks a span). Goal: under 5 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/inverted_beam/reinforcement/predisposizione_ferri.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr int kCampate = 20;

std::string F(int n, int d) { return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(d); }

TraveRovArmature Trave() {
    TraveRovArmature t;
    const auto N = static_cast<std::size_t>(kCampate) + 2;
    t.n = kCampate;
    t.L.assign(N, 450);
    t.L.front() = 150, t.L.back() = 120;
    t.W.assign(N, 40);
    t.AltezzaTotale.assign(N, 80);
    t.H.assign(N, 74);
    t.AltezzaUtile.assign(N, 77);
    t.BaseAnima.assign(N, 40);
    t.BaseMaggiore.assign(N, 120);
    t.AltezzaAla.assign(N, 30);
    t.TipoSezione.assign(N, 2);
    t.AltezzaMax = 80;
    t.Copriferro = 3;
    t.XI.assign(N, 0);
    t.AltezzaTestoPx = 11;
    t.LarghezzaTestoPx = [](std::string_view s) { return 5.0 * static_cast<double>(s.size()); };
    return t;
}

RisultatiTraveRov Progetto() {
    RisultatiTraveRov r;
    const auto N = static_cast<std::size_t>(kCampate) + 2;
    r.ArmSuperiore.assign(N, F(3, 16) + "+" + F(2, 12));
    r.ArmInferiore.assign(N, F(4, 20) + "+" + F(2, 14));
    r.ArmPareteSx.assign(N, F(4, 12));
    r.Cavallotti.assign(N, F(2, 16));
    r.ArmSbalzoSin = r.ArmSbalzoDes = F(3, 14);
    r.ProlArmSbalzoSin = r.ProlArmSbalzoDes = 0.6;
    for (auto* v : {&r.ProlCavallottiSin, &r.ProlCavallottiDes, &r.ProlArmInfSin, &r.ProlArmInfDes})
        v->assign(N, 0.8);
    r.ProlPareteSin.assign(N, 17);
    r.ProlPareteDes.assign(N, 17);
    r.PassoStaffeSin.assign(N, 10);
    r.PassoStaffeDes.assign(N, 10);
    r.PassoStaffeMax.assign(N, 20);
    r.NumBracciStaffe.assign(N, 2);
    r.TestoFiStaffe = std::string(rt::kDiameterSign) + "8";
    return r;
}

void BM_PredisposizioneFerriRovescia(benchmark::State& state) {
    TraveRovArmature t = Trave();
    const RisultatiTraveRov r = Progetto();
    StatoArmature a;
    EditorTraveRov e;
    for (auto _ : state) {
        PreparaTabelleRov(a, e, kCampate);
        benchmark::DoNotOptimize(PredisposizioneFerri(a, e, t, r));
    }
    state.counters["ferri"] = a.NumFerri;
    state.counters["blocchi"] = a.NumStaffe;
}
BENCHMARK(BM_PredisposizioneFerriRovescia)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunor
