// "Aggiorna Calcoli" on an inverted beam of 20 spans with both cantilevers (155 cm on the left,
// so the editor's frame is 10 cm off the analysis'), limit states, its bars as the automatic
// layout leaves them: the re-check alone, the construction sheet recorded into "Data.dis" with
// its fit, and the whole command (re-check, sheet, report written and saved). Time per iteration
// is one of each (goal for the whole command: below 200 ms).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/radice_bench.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/display_list.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/inverted_beam/drawings/tavola_rov.h"
#include "modules/inverted_beam/reinforcement/da_risultati.h"
#include "modules/inverted_beam/reinforcement/predisposizione_ferri.h"
#include "modules/inverted_beam/reinforcement/riesegui_calcoli.h"
#include "modules/inverted_beam/window/trave_rov_aggiorna_calcoli.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "tests/modules/inverted_beam/diagrams/trave_rov_esempio.h"

namespace {

using namespace dunor;

const bench::Radice radice;

struct Finestra : platform::Form {
    Finestra() : platform::Form("TraveRov") {
        RTBox.Move(0, 0, 11000, 8000);
        PicArm6.resize(820, 654);
    }
    platform::RichTextBox RTBox{*this, "RTBox"};
    platform::PictureBox PicArm6{*this, "PicArm6"};
};

// The window's sheet pass on plain surfaces.
struct Tavola : FinestraDisegno {
    TavolaTraveRov tv;
    platform::Surface Picture1{1200, 800}, PicArm5{820, 300};
    double LarghezzaInterna() const override { return 1200; }
    double AltezzaInterna() const override { return 800; }
    void Esegui_Dis_e_Dxf() override { dunor::Esegui_Dis_e_Dxf(tv, Picture1); }
    bool Registra(const RisultatiTraveRov& r) {
        tv.Risultati = &r;
        return EseguiPassoDisegno(*this, Picture1);
    }
};

struct Beam {
    RisultatiTraveRov r;
    TraveRovArmature t;
};

Beam Prepara() {
    Materiali.PesoSpecAcciaio = 0.007845;
    Materiali.TipoAcciaio = "B450C";
    Materiali.ClasseCls = "C25/30";
    Modulo.IndiceModulo = 6;
    Modulo.TitoloModulo[6] = "TRAVE ROVESCIA";
    Percorsi.PercorsoLavori = "C:\\Dunor\\Lavori";
    Percorsi.NomeFile = "bench.trv";
    Percorsi.NomeFileBase = "bench";
    for (const char* d : {"Doc", "Img"}) std::filesystem::create_directories(rt::map_path(Percorsi.PercorsoLavori) / d);
    Beam b;
    b.r = CorsaTraveRovEsempio(20, 155, 150);
    b.t = TraveRovArmatureDa(b.r, OpzioniArmatureRov{});
    EditorTraveRov e;
    PreparaTabelleRov(Armature, e, b.r.n);
    PredisposizioneFerri(Armature, e, b.t, b.r);
    Vista.YOrigineSalv = -400;
    Vista.XOrigineSalv = 600;
    return b;
}

void BM_RiEseguiCalcoliRov(benchmark::State& state) {
    const Beam b = Prepara();
    if (!b.r.Riuscito) return state.SkipWithError(b.r.Messaggio.c_str());
    for (auto _ : state) {
        RisultatiTraveRov c = RiEseguiCalcoli(b.r, b.t, Armature);
        if (!c.Riuscito) return state.SkipWithError(c.Messaggio.c_str());
        benchmark::DoNotOptimize(c);
    }
    state.counters["barre"] = Armature.NumFerri;
    state.counters["blocchi"] = Armature.NumStaffe;
}
BENCHMARK(BM_RiEseguiCalcoliRov)->Unit(benchmark::kMillisecond);

void BM_TavolaRegistrata(benchmark::State& state) {
    platform::HeadlessBackend ui;
    const Beam b = Prepara();
    if (!b.r.Riuscito) return state.SkipWithError(b.r.Messaggio.c_str());
    Finestra f;
    const RisultatiTraveRov c = RiEseguiCalcoli(b.r, b.t, Armature);
    Tavola tv;
    tv.tv.Trave = &b.t;
    tv.tv.PicArm6 = &f.PicArm6;
    tv.tv.PicArm5 = &tv.PicArm5;
    for (auto _ : state)
        if (!tv.Registra(c)) return state.SkipWithError(Disegno.ErroreDis.c_str());
    state.counters["record"] = static_cast<double>(LeggiDisplayList().size());
}
BENCHMARK(BM_TavolaRegistrata)->Unit(benchmark::kMillisecond);

void BM_AggiornaCalcoliRov(benchmark::State& state) {
    platform::HeadlessBackend ui;
    const Beam b = Prepara();
    if (!b.r.Riuscito) return state.SkipWithError(b.r.Messaggio.c_str());
    Finestra f;
    Tavola tv;
    tv.tv.Trave = &b.t;
    tv.tv.PicArm6 = &f.PicArm6;
    tv.tv.PicArm5 = &tv.PicArm5;
    ContestoRelazioneRov c = ContestoRelazioneTraveRov();
    c.TestoAcciaio = "B450C";
    for (auto _ : state) {
        EsitoAggiornaCalcoliRov e = AggiornaCalcoliRov(f.RTBox, b.r, b.t, Armature, c,
                                                       [&](const RisultatiTraveRov& r) { return tv.Registra(r); });
        if (!e.Tavola || !e.Relazione.Salvata) return state.SkipWithError("sheet or report missing");
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_AggiornaCalcoliRov)->Unit(benchmark::kMillisecond);

}  // namespace
