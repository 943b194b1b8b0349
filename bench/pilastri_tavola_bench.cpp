// The columns' construction drawing of a stack of 20 storeys, designed and laid out: the
// recording pass (drawn, recorded in "Data.dis", fitted, bitmap saved), and the replay of the
// recorded list at a new scale, as zoom and pan redraw it. Goals: under 200 ms the pass, under
// 20 ms a replay.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/pilastri_bench.h"
#include "common/drawing/display_list.h"
#include "common/drawing/finestra_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/vista_tavola.h"
#include "common/drawing/zoom.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/columns/drawings/pilastri_tavola.h"
#include "runtime/paths.h"

namespace {

using namespace dunor;

struct Tavola : FinestraDisegno {
    bench::Pilastrata20Disposta p;
    platform::Surface Picture1{1200, 800};
    double LarghezzaInterna() const override { return 1200; }
    double AltezzaInterna() const override { return 800; }
    void Esegui_Dis_e_Dxf() override { DisegnaTavolaPilastri(p.s, p.t, Armature, opzioni()); }
    OpzioniTavolaPilastri opzioni() const {
        OpzioniTavolaPilastri o;
        o.Copriferro = p.d.Copriferro;
        o.Interpiano = p.d.Interpiano;
        o.FiloFisso = p.d.FiloFisso;
        o.AncorDiritto = 60;
        o.AncStaf = 10;
        return o;
    }
    Tavola() {
        Percorsi.PercorsoConfig = "C:\\Dunor\\";
        Percorsi.PercorsoLavori = "C:\\Dunor\\Lavori";
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        Percorsi.NomeFileBase = "torre";
        std::filesystem::create_directories(rt::map_path("C:\\Dunor\\Lavori\\Img"));
        p.ui.accept_ok_only_messages(true);
    }
    bool passo() {
        return PredisposizioneDisegni(*this, Picture1, [] {
            const VistaTavola v = SettaggioVista(1200, 800, 17, 17);
            Vista.XOrigineSalv = v.XOrigineSalv;
            Vista.YOrigineSalv = v.YOrigineSalv;
        });
    }
};

Tavola& tavola() {
    static Tavola t;
    return t;
}

void BM_TavolaPilastri20PianiRegistrazione(benchmark::State& state) {
    Tavola& t = tavola();
    for (auto _ : state)
        if (!t.passo()) state.SkipWithError("recording pass");
    state.counters["record"] = static_cast<double>(Disegno.NumRecDis - 1);
}
BENCHMARK(BM_TavolaPilastri20PianiRegistrazione)->Unit(benchmark::kMillisecond);

// 20 replays, each at a scale of its own, per iteration: the time per replay is a twentieth.
void BM_TavolaPilastri20PianiVentiRidisegni(benchmark::State& state) {
    Tavola& t = tavola();
    if (!t.passo()) {
        state.SkipWithError("recording pass");
        return;
    }
    const double l = Disegno.ScalaX1, a = Disegno.ScalaY1;
    const double w = Disegno.ScalaX2 - l, h = Disegno.ScalaY2 - a;
    for (auto _ : state) {
        for (int k = 1; k <= 20; ++k) {
            const double f = 1.0 / (1 + 0.1 * k);
            t.Picture1.scale(l + k * 0.01 * w, a + k * 0.01 * h, l + k * 0.01 * w + w * f, a + k * 0.01 * h + h * f);
            Disegno.PicDisegno = &t.Picture1;
            RidisegnaDaFile();
        }
        benchmark::DoNotOptimize(t.Picture1.revision());
    }
    state.SetItemsProcessed(state.iterations() * 20);
    state.counters["record"] = Disegno.ListaDis ? static_cast<double>(Disegno.ListaDis->record()) : 0.0;
}
BENCHMARK(BM_TavolaPilastri20PianiVentiRidisegni)->Unit(benchmark::kMillisecond);

}  // namespace
