// The spread footing's construction sheet (both sections with their schedules and the plan with
// its main and distribution bars) of a 300 × 260 footing with 14 bars and 6 bent each way: one
// recording pass (drawn, recorded in "Data.dis", fitted, bitmap saved) plus one DXF pass. Time
// per iteration is the pair.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/drawing/dxf.h"
#include "common/drawing/finestra_disegno.h"
#include "common/drawing/vista_tavola.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "common/plinto/analysis/plinto_progetto.h"
#include "common/plinto/drawings/tavola_plinto.h"
#include "platform/draw/surface.h"
#include "platform/headless/headless_backend.h"
#include "runtime/paths.h"
#include "bench/radice_bench.h"

namespace {

using namespace dunor;

struct Cartelle {
    bench::Radice radice;
    Cartelle() {
        Percorsi.PercorsoConfig = "C:\\Dunor\\";
        Percorsi.PercorsoLavori = "C:\\Dunor\\Lavori";
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        Percorsi.NomeFileBase = "plinto";
        for (const char* c : {"C:\\Dunor\\Lavori\\Img", "C:\\Dunor\\Lavori\\Doc"})
            std::filesystem::create_directories(rt::map_path(c));
    }
} cartelle;

struct Tavola : FinestraDisegno {
    platform::HeadlessBackend ui;
    platform::Surface Picture1{1200, 800};
    DatiTavolaPlinto t;
    double LarghezzaInterna() const override { return 1200; }
    double AltezzaInterna() const override { return 800; }
    void Esegui_Dis_e_Dxf() override { dunor::Esegui_Dis_e_Dxf(t, Picture1); }
    Tavola() {
        ui.accept_ok_only_messages(true);
        OpzioniModulo.AltTitolo = 20;
        OpzioniModulo.AltQuote = 6;
        OpzioniModulo.AltTesto = 8;
        DatiPlinto& d = t.Dati;
        d.LarghezzaPlinto = 300;
        d.ProfonditaPlinto = 260;
        d.AltezzaPlinto = 80;
        d.AltezzaRisega = 40;
        d.LarghezzaPilastro = 50;
        d.ProfonditaPilastro = 40;
        d.CordoloReggiCassero = 10;
        d.AltezzaMagrone = 10;
        d.SporgenzaMagrone = 15;
        d.Copriferro = 5;
        t.Geometria = GeometriaPlinto(d);
        t.AltezzaRisega = 40;
        t.LunghezzaUncino = 10;
        for (FerriDirezioneTavola* f : {&t.X, &t.Y}) {
            f->n = 14, f->m = 6, f->Staffe = 2;
            f->TestoPrincipali = TestoFerriPlinto(14, 16);
            f->TestoPiegati = TestoFerriPlinto(6, 16);
            f->TestoStaffe = TestoStaffePlinto(2, 16);
        }
    }
};

void BM_TavolaPlintoRegistrazioneEDxf(benchmark::State& state) {
    static Tavola t;
    const auto settaggio = [] {
        const VistaTavola v = SettaggioVista(1200, 800, 17, 17);
        Vista.XOrigineSalv = v.XOrigineSalv;
        Vista.YOrigineSalv = v.YOrigineSalv;
    };
    for (auto _ : state) {
        if (!PredisposizioneDisegni(t, t.Picture1, settaggio)) state.SkipWithError("recording pass");
        if (!CreaFileDXF(t)) state.SkipWithError("DXF pass");
    }
    state.counters["primitive"] = static_cast<double>(t.Picture1.ops().size());
}
BENCHMARK(BM_TavolaPlintoRegistrazioneEDxf)->Unit(benchmark::kMillisecond);

}  // namespace
