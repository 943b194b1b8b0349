// The result views and the bar editor's redraw of an inverted beam of 20 spans with both
// cantilevers, limit states, its bars laid out automatically: each of the four diagram views
// (axis, columns, curve, title and reference bar, header band; no bitmap) on a picture of
// 598 × 448 pixels, and RidisegnaFerri (elevation, every bar and stirrup block through the
// shared painter; no bitmap) on the 820-pixel editor. Time per iteration is one view (goal:
// below 20 ms each).
#include <benchmark/benchmark.h>

#include <cstddef>

#include "common/bars/tabelle_ferri.h"
#include "tests/modules/inverted_beam/diagrams/trave_rov_esempio.h"
#include "modules/inverted_beam/drawings/letture_diagrammi.h"
#include "modules/inverted_beam/drawings/viste_armatura.h"
#include "modules/inverted_beam/reinforcement/da_risultati.h"
#include "modules/inverted_beam/reinforcement/predisposizione_ferri.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace {

using namespace dunor;


const RisultatiTraveRov& Run() {
    static const RisultatiTraveRov r = CorsaTraveRovEsempio(20, 150, 150);
    return r;
}

void BM_Vista(benchmark::State& state) {
    const RisultatiTraveRov& r = Run();
    if (!r.Riuscito) return state.SkipWithError(r.Messaggio.c_str());
    platform::Surface P(598, 448);
    const ContestoViste c;  // no folder: no bitmap
    for (auto _ : state) benchmark::DoNotOptimize(VistaDiagrammaRov(P, r, static_cast<DiagrammaRov>(state.range(0)), c));
}
BENCHMARK(BM_Vista)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

void BM_RidisegnaFerri(benchmark::State& state) {
    const RisultatiTraveRov& r = Run();
    if (!r.Riuscito) return state.SkipWithError(r.Messaggio.c_str());
    platform::HeadlessBackend ui;
    platform::Form f{"TraveRov"};
    platform::PictureBox pic{f, "PicArm6"};
    pic.resize(820, 654);
    EditorTraveRov e;
    TraveRovArmature t = TraveRovArmatureDa(r, OpzioniArmatureRov{});
    PreparaTabelleRov(Armature, e, r.n);
    PredisposizioneFerri(Armature, e, t, r);
    state.counters["barre"] = Armature.NumFerri;
    state.counters["blocchi"] = Armature.NumStaffe;
    const ContestoViste c;
    ElevazioneRov el;
    PulsantiElimina p;
    bool salvata = true;
    for (auto _ : state) benchmark::DoNotOptimize(RidisegnaFerri(pic, r, 20, salvata, c, el, p));
}
BENCHMARK(BM_RidisegnaFerri)->Unit(benchmark::kMillisecond);

}  // namespace
