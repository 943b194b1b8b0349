// The construction sheet of an inverted beam of 20 spans with both cantilevers (155 cm on the
// left, so the editor's frame is 10 cm off the analysis'), limit states, its bars laid out
// automatically: one pass of Esegui_Dis_e_Dxf recorded into "Data.dis" (title, both diagrams with
// the resisting moment, bar schedule and weights, axes, elevation with its bars, sections and the
// stirrup schedule with its copy). Time per iteration is one pass (goal: below 50 ms).
#include <benchmark/benchmark.h>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/display_list.h"
#include "common/drawing/stato_disegno.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_vista.h"
#include "modules/inverted_beam/drawings/tavola_rov.h"
#include "modules/inverted_beam/reinforcement/da_risultati.h"
#include "modules/inverted_beam/reinforcement/predisposizione_ferri.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "bench/radice_bench.h"
#include "tests/modules/inverted_beam/diagrams/trave_rov_esempio.h"

namespace {

using namespace dunor;

const bench::Radice radice;

void BM_TavolaRovescia(benchmark::State& state) {
    Materiali.PesoSpecAcciaio = 0.007845;
    const RisultatiTraveRov r = CorsaTraveRovEsempio(20, 155, 150);
    if (!r.Riuscito) return state.SkipWithError(r.Messaggio.c_str());
    platform::HeadlessBackend ui;
    platform::Form f{"TraveRov"};
    platform::PictureBox pic6{f, "PicArm6"};
    pic6.resize(820, 654);
    EditorTraveRov e;
    TraveRovArmature t = TraveRovArmatureDa(r, OpzioniArmatureRov{});
    PreparaTabelleRov(Armature, e, r.n);
    PredisposizioneFerri(Armature, e, t, r);
    platform::Surface Picture1(1200, 800), PicArm5(820, 300);
    Vista.YOrigineSalv = -900;
    TavolaTraveRov tv;
    tv.Risultati = &r;
    tv.Trave = &t;
    tv.PicArm6 = &pic6;
    tv.PicArm5 = &PicArm5;
    for (auto _ : state) {
        IniziaPassoDisegno(Picture1);
        benchmark::DoNotOptimize(Esegui_Dis_e_Dxf(tv, Picture1));
        if (!FinePassoDisegno()) return state.SkipWithError(Disegno.ErroreDis.c_str());
    }
    state.counters["barre"] = Armature.NumFerri;
    state.counters["blocchi"] = Armature.NumStaffe;
    state.counters["record"] = static_cast<double>(LeggiDisplayList().size());
}
BENCHMARK(BM_TavolaRovescia)->Unit(benchmark::kMillisecond);

}  // namespace
