// "Aggiorna Calcoli" of a column stack of 20 storeys by limit states: the re-check of every
// storey with its bars as they stand (both axes, stresses, slenderness, the detailing rules),
// the construction drawing's recording pass over it (its bitmap the report's picture), then the
// limit-state report over it, saved. Goal: under 0,8 s.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/pilastri_bench.h"
#include "common/drawing/finestra_disegno.h"
#include "common/drawing/vista_tavola.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/columns/drawings/pilastri_tavola.h"
#include "modules/columns/reinforcement/pilastri_riesegui.h"
#include "runtime/paths.h"

namespace {

using namespace dunor;

// The drawing's window: the re-checked stack drawn in the frame of the layout.
struct Tavola : FinestraDisegno {
    const StatoPilastrata* stato = nullptr;
    const TelaioPilastri* telaio = nullptr;
    platform::Surface Picture1{1200, 800};
    double LarghezzaInterna() const override { return 1200; }
    double AltezzaInterna() const override { return 800; }
    void Esegui_Dis_e_Dxf() override { DisegnaTavolaPilastri(*stato, *telaio, Armature, {}); }
};

void BM_AggiornaCalcoli20Piani(benchmark::State& state) {
    bench::Pilastrata20Disposta p;
    bench::FinestraRelazione f;
    Percorsi.PercorsoConfig = "C:\\Dunor\\";
    Percorsi.PercorsoLavori = "C:\\Dunor\\Lavori";
    Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
    Percorsi.NomeFileBase = "torre";
    std::filesystem::create_directories(rt::map_path("C:\\Dunor\\Lavori\\Img"));
    p.ui.accept_ok_only_messages(true);
    Tavola tv;
    tv.telaio = &p.t;
    const auto settaggio = [] {
        const VistaTavola v = SettaggioVista(1200, 800, 17, 17);
        Vista.XOrigineSalv = v.XOrigineSalv;
        Vista.YOrigineSalv = v.YOrigineSalv;
    };
    for (auto _ : state) {
        const EsitoRiesamePilastri r = RiEseguiCalcoli(p.s, Armature, p.t, p.d, p.m);
        tv.stato = &r.Stato;
        if (!PredisposizioneDisegni(tv, tv.Picture1, settaggio)) {
            state.SkipWithError("drawing pass");
            return;
        }
        ContestoRelazionePilastri c = p.c;
        c.Stato = &r.Stato;
        for (const auto& x : r.Rilievi) c.Rilievi.push_back(x.Testo);
        const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
        if (!e.Salvata) {
            state.SkipWithError("report not saved");
            return;
        }
        benchmark::DoNotOptimize(e.Fallimenti);
    }
}
BENCHMARK(BM_AggiornaCalcoli20Piani)->Unit(benchmark::kMillisecond);

// The re-check alone.
void BM_RiesameSolo20Piani(benchmark::State& state) {
    bench::Pilastrata20Disposta p;
    for (auto _ : state) benchmark::DoNotOptimize(RiEseguiCalcoli(p.s, Armature, p.t, p.d, p.m).Rilievi.size());
}
BENCHMARK(BM_RiesameSolo20Piani)->Unit(benchmark::kMillisecond);

}  // namespace
