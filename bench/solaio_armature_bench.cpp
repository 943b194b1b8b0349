// The floor slab's bar editor on a 20-span slab with both cantilevers: the automatic layout of
// every designed bar, and the redraw of the editor (background and every bar through the shared
// painter). Goal: both under 5 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "modules/floor_slab/reinforcement/viste_armatura.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr int kCampate = 20;

std::string F(int n, int d) { return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(d); }

SolaioArmature Solaio() {
    SolaioArmature s;
    const auto N = static_cast<std::size_t>(kCampate);
    s.N = kCampate;
    s.L.assign(N + 2, 450);
    s.L.front() = 150, s.L.back() = 120;
    s.B.assign(N + 2, 30);
    s.HAppoggio.assign(N + 2, 50);
    s.NomeAppoggio.assign(N + 2, "");
    for (std::size_t j = 1; j <= N + 1; ++j) s.NomeAppoggio[j] = CodiceSolaio('T', static_cast<int>(j));
    s.AltezzaSolaio = 24, s.AltezzaSbalzoSin = 20, s.AltezzaSbalzoDes = 24;
    s.SpessoreSoletta = 4, s.LarghezzaNervatura = 10, s.InterasseTravetti = 50, s.Copriferro = 2;
    s.AltezzaTestoPx = 13;
    s.LarghezzaTestoPx = [](std::string_view t) { return 6.0 * static_cast<double>(t.size()); };
    auto& P = s.Progetto;
    const auto v = [&](double x) { return std::vector<double>(N + 2, x); };
    P.ArmSuperiore.assign(N + 2, F(1, 10) + "+" + F(1, 12));
    P.LArmSupSin = v(0.65), P.LArmSupDes = v(0.65);
    P.ArmPiegata.assign(N + 2, F(1, 12));
    P.XInizioPiegato = v(1.1), P.XFinePiegato = v(3.4);
    P.LPiegataSin = v(0.8), P.LPiegataDes = v(0.8);
    P.ArmInferiore.assign(N + 2, F(1, 10));
    P.AncorInfSin = v(40), P.AncorInfDes = v(40);
    P.Cavallotti.assign(N + 2, F(1, 10) + "+" + F(2, 14));
    P.LCavallottoSin = v(0.45), P.LCavallottoDes = v(0.45);
    P.ArmSbalzoSin = F(2, 10), P.LArmSbalzoSin = 1.2;
    P.ArmSbalzoDes = F(2, 10), P.LArmSbalzoDes = 1.0;
    return s;
}

void BM_Layout(benchmark::State& state) {
    SolaioArmature s = Solaio();
    StatoArmature a;
    EditorSolaio e;
    for (auto _ : state) benchmark::DoNotOptimize(PredisposizioneFerri(a, e, s));
    state.counters["bars"] = a.NumFerri;
}
BENCHMARK(BM_Layout)->Unit(benchmark::kMillisecond);

void BM_Redraw(benchmark::State& state) {
    platform::HeadlessBackend ui;
    platform::Form f("Solaio");
    platform::PictureBox PicArm6(f, "PicArm6");
    PicArm6.set_geometry_twips(0, 0, 820 * 15, 438 * 15);
    SolaioArmature s = Solaio();
    EditorSolaio e;
    PredisposizioneFerri(Armature, e, s);
    for (auto _ : state) {
        RidisegnaFerri(PicArm6, s, e);
        benchmark::DoNotOptimize(PicArm6.ops().size());
    }
    state.counters["bars"] = Armature.NumFerri;
}
BENCHMARK(BM_Redraw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunor
