// The result views and the bar editor's redraw of an inverted beam of 20 spans with both
// cantilevers, limit states, its bars laid out automatically: each of the four diagram views
// (axis, columns, curve, title and reference bar, header band; no bitmap) on a picture of
// 598 × 448 pixels, and RidisegnaFerri (elevation, every bar and stirrup block through the
// shared painter; no bitmap) on the 820-pixel editor. Time per iteration is one view (goal:
// below 20 ms each).
#include <benchmark/benchmark.h>

#include <cstddef>

#include "common/bars/tabelle_ferri.h"
#include "modules/inverted_beam/analysis/trave_rov_analisi.h"
#include "modules/inverted_beam/drawings/letture_diagrammi.h"
#include "modules/inverted_beam/drawings/viste_armatura.h"
#include "modules/inverted_beam/reinforcement/da_risultati.h"
#include "modules/inverted_beam/reinforcement/predisposizione_ferri.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace {

using namespace dunor;

RisultatiTraveRov Corsa() {
    DatiTraveRov d;
    const int n = 20;
    DimensionaTraveRov(d, n);
    d.MetodoCalcolo = 1;
    d.CostanteElastica = 2;
    d.SporgenzaSottofond = 10;
    d.Copriferro = 4;
    d.Rck = 300;
    d.Fyk = 4500;
    d.CoeffOmog = 15;
    for (int i = 0; i <= n + 1; ++i) {
        const auto k = static_cast<std::size_t>(i);
        d.LuceCampata[k] = (i == 0 || i == n + 1) ? 150 : 450 + 50 * (i % 4);
        d.PesoProprio[k] = 1550;
        d.BaseAnima[k] = 40;
        d.BaseMaggiore[k] = 140;
        d.AltezzaAla[k] = 30;
        d.AltezzaTotale[k] = 80;
    }
    for (int j = 1; j <= n + 1; ++j) {
        const auto k = static_cast<std::size_t>(j);
        d.LarghezzaAppoggio[k] = 40;
        d.CaricoG1Pilastro[k] = 60000 + 1000 * (j % 7);
        d.CaricoG2Pilastro[k] = 10000;
        d.CaricoQPilastro[k] = 15000;
        d.CodiceCarico[k] = 2;
    }
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    return AnalisiWinkler(d, MaterialiTraveRov(d, base), OpzioniTraveRov{});
}

const RisultatiTraveRov& Run() {
    static const RisultatiTraveRov r = Corsa();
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
