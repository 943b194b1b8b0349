// The continuous beam's bar editor on a 10-span beam with its whole layout: a bar dragged move by
// move through the editor's pointer handler, and the layout itself.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "modules/continuous_beam/reinforcement/editor_mouse.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr int kCampate = 10;

TraveArmature Trave() {
    TraveArmature t;
    t.n = kCampate;
    t.Copriferro = 3;
    t.AncorDiritto = 40;
    t.AncorL = 10;
    t.AncStaf = 10;
    for (int i = 0; i <= kCampate + 1; ++i) {
        t.L.push_back(i == 0 || i == kCampate + 1 ? 150 : 500);
        t.AltezzaTotale.push_back(50);
        t.H.push_back(44);
        t.AltezzaUtile.push_back(47);
        t.BaseAnima.push_back(30);
        t.BaseMaggiore.push_back(30);
        t.AltezzaAla.push_back(50);
        t.TipoSezione.push_back(1);
        t.B.push_back(30);
    }
    t.XI.assign(kCampate + 3, 0);
    t.XI[1] = 230;
    t.XI[0] = 80;
    for (int i = 2; i <= kCampate + 2; ++i) t.XI[i] = t.XI[i - 1] + t.L[i - 1];
    t.AltezzaUtileX.assign(static_cast<std::size_t>(t.XI[kCampate + 2]) + 1, 47);
    t.AltezzaTestoPx = 13;
    t.LarghezzaTestoPx = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
    return t;
}

RisultatiTrave Progetto() {
    const std::string fi(rt::kDiameterSign);
    RisultatiTrave r;
    const auto N = static_cast<std::size_t>(kCampate);
    r.ArmSuperiore.assign(N + 1, "2" + fi + "16+1" + fi + "12");
    r.ArmInferiore.assign(N + 1, "3" + fi + "16+2" + fi + "14");
    r.Cavallotti.assign(N + 2, "2" + fi + "20");
    r.ArmPareteSx.assign(N + 1, "4" + fi + "12");
    r.ArmSbalzoSin = r.ArmSbalzoDes = "2" + fi + "14";
    r.EstensioneSupSx.assign(N + 2, 1.0);
    r.EstensioneSupDx.assign(N + 1, 1.0);
    r.EstensioneCavSx.assign(N + 2, 1.2);
    r.EstensioneCavDx.assign(N + 2, 1.2);
    r.EstensioneSbalzoSin = r.EstensioneSbalzoDes = 1.5;
    r.EstensioneInfSx.assign(N + 1, 20);
    r.EstensioneInfDx.assign(N + 1, 20);
    r.EstensioneParSx.assign(N + 1, 12);
    r.EstensioneParDx.assign(N + 1, 12);
    r.PassoStaffeSx.assign(N + 1, 10);
    r.PassoStaffeDx.assign(N + 1, 10);
    r.PassoStaffeCentrale.assign(N + 2, 20);
    r.NumBracciStaffe.assign(N + 2, 2);
    r.DiametroStaffe = fi + "8";
    return r;
}

void BM_Layout10Campate(benchmark::State& st) {
    const RisultatiTrave r = Progetto();
    for (auto _ : st) {
        TraveArmature t = Trave();
        StatoArmature a;
        EditorTrave e;
        PreparaTabelle(a, e, t.n);
        PredisposizioneFerri(a, e, t, r);
        benchmark::DoNotOptimize(a.NumFerri);
    }
}
BENCHMARK(BM_Layout10Campate)->Unit(benchmark::kMillisecond);

// One pointer move of a drag: snap, span under the pointer, the moved bar and its label values.
void BM_TrascinaFerroMossa(benchmark::State& st) {
    TraveArmature t = Trave();
    StatoArmature a;
    EditorTrave e;
    PreparaTabelle(a, e, t.n);
    PredisposizioneFerri(a, e, t, Progetto());
    const int barra = 5;
    EditorMouse m(a, e, t, [&] {
        a.TipoSelezione = "Long";
        a.FerroSel = barra;
    });
    m.impostazioni.snap = true;
    m.impostazioni.passo = 2.5;
    const double x0 = a.Ferri.XVertice(barra, 1) + 50, y0 = -a.Ferri.YVertice(barra, 1);
    m.mouse_move(x0, y0, false);
    m.mouse_down(true);
    double dx = 0;
    for (auto _ : st) {
        dx = std::fmod(dx + 0.7, 300);
        m.mouse_move(x0 + dx, y0 + dx / 3, true);
        benchmark::DoNotOptimize(a.Ferri.XVertice(barra, 1));
    }
    m.mouse_up(true);
}
BENCHMARK(BM_TrascinaFerroMossa)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dunor
