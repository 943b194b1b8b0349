// One mouse move over the bar editor of an inverted beam of 20 spans with both cantilevers, its
// full automatic bar table: the cursor line on PicArm5 (with the concrete's two shear limits and
// their labels on the shear view under allowable stresses), the scan of every bar segment for the
// section at the cursor, and that section drawn on PicArm1. Each iteration moves the cursor 7 cm
// further along the beam (goal: below 2 ms a move).
#include <benchmark/benchmark.h>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/cursore_diagramma.h"
#include "modules/inverted_beam/drawings/diagrammi_resistenti_rov.h"
#include "modules/inverted_beam/drawings/viste_armatura.h"
#include "modules/inverted_beam/reinforcement/cursore_diagramma_rov.h"
#include "modules/inverted_beam/reinforcement/da_risultati.h"
#include "modules/inverted_beam/reinforcement/predisposizione_ferri.h"
#include "modules/inverted_beam/reinforcement/sezione_puntatore_rov.h"
#include "platform/headless/headless_backend.h"
#include "tests/modules/inverted_beam/diagrams/trave_rov_esempio.h"

namespace {

using namespace dunor;

// range(0): the view of PicArm5 (0 resisting moment, 1 resisting shear with the limits).
void BM_MossaEditore(benchmark::State& state) {
    platform::HeadlessBackend ui;
    const RisultatiTraveRov r = CorsaTraveRovEsempio(20, 155, 150);
    if (!r.Riuscito) return state.SkipWithError(r.Messaggio.c_str());
    EditorTraveRov e;
    TraveRovArmature t = TraveRovArmatureDa(r, OpzioniArmatureRov{});
    PreparaTabelleRov(Armature, e, r.n);
    PredisposizioneFerri(Armature, e, t, r);
    platform::Surface PicArm5(996, 240), PicArm1(300, 250);
    StatoPicArm5 s;
    s.VistaPicArm5 = static_cast<int>(state.range(0));
    const ContestoViste c;
    MostraVistaPicArm5(PicArm5, r, Armature, c, s, {});
    const double inizio = t.XA[0], fine = t.XA[static_cast<std::size_t>(r.n + 1)] + t.L[static_cast<std::size_t>(r.n + 1)];
    double x = inizio;
    long tagliati = 0;
    for (auto _ : state) {
        x = x + 7 > fine ? inizio : x + 7;
        int campata = 0;
        for (int i : CampateSezionePuntatore(t, x)) campata = i;
        const CursoreDiagramma cd = CursoreDiagrammaRov(t, s, x, campata, 0, 5.33, 16.85, "Symbol");
        DisegnaCursoreDiagramma(PicArm5, cd);
        const SezioneFerriRov sz = SezionePuntatoreRov(Armature, t, campata, x);
        for (int i : CampateSezionePuntatore(t, x)) VistaArm_Sez(PicArm1, r, Armature, i, sz.DoppiaPresenza);
        tagliati += sz.NumFerriSupSez + sz.NumFerriInfSez + sz.NumFerriPiegSez;
    }
    benchmark::DoNotOptimize(tagliati);
    state.counters["barre"] = Armature.NumFerri;
    state.counters["segmenti_tagliati"] = benchmark::Counter(static_cast<double>(tagliati), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MossaEditore)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
