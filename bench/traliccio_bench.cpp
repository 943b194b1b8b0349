// The largest truss the check admits (200 panels; the shed with both heights has 801 members):
// solved, and solved and previewed on the truss tab's picture (drawn, and drawn and rendered);
// solved with its picture saved and its report written and saved.
#include <benchmark/benchmark.h>

#include "modules/steel_elements/analysis/elem_acc_dati.h"
#include "modules/steel_elements/analysis/traliccio_solutori.h"
#include "modules/steel_elements/drawings/traliccio_anteprima.h"
#include "modules/steel_elements/report/relazione_traliccio.h"
#include "platform/draw/surface.h"
#include "platform/image.h"
#include "platform/ui/ui.h"

#include <filesystem>

namespace {

const dunor::ValoriTraliccio kGrande{200, 150, 80, 160, 1000};

void BM_SoluzioneTraliccio(benchmark::State& state) {
    const int tipo = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(dunor::RisolviTraliccio(tipo, kGrande));
}
BENCHMARK(BM_SoluzioneTraliccio)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_SoluzioneEAnteprimaTraliccio(benchmark::State& state) {
    platform::Surface pic(399, 385);
    pic.set_auto_redraw(true);  // as the truss tab's picture, which keeps its drawing
    const bool rendi = state.range(0) != 0;
    for (auto _ : state) {
        const dunor::RisultatiTraliccio r = dunor::RisolviTraliccio(dunor::kShed, kGrande);
        benchmark::DoNotOptimize(dunor::DisegnaAnteprimaTraliccio(pic, dunor::kShed, kGrande, &r, 5));
        if (rendi) benchmark::DoNotOptimize(pic.render());
    }
}
BENCHMARK(BM_SoluzioneEAnteprimaTraliccio)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

struct FinestraBench : platform::Form {
    FinestraBench() : platform::Form("ElemAcc") { RTBox.Move(0, 0, 11400, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

void BM_SoluzioneERelazioneTraliccio(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path lavori = fs::temp_directory_path() / "dunor_traliccio_bench";
    fs::create_directories(lavori / "Doc");
    fs::create_directories(lavori / "Img");
    dunor::ContestoRelazioneTraliccio c;
    c.PercorsoLavori = lavori.string();
    c.NomeFile = "capannone.acc";
    c.NomeFileBase = "capannone";
    c.UMForza = "[kg";
    c.ClasseAcciaio = "Fe 360";
    FinestraBench f;
    platform::Surface pic(399, 385);
    pic.set_auto_redraw(true);
    const std::string immagine = (lavori / "Img" / "capannone_Schema.bmp").string();
    for (auto _ : state) {
        const dunor::RisultatiTraliccio r = dunor::RisolviTraliccio(dunor::kShed, kGrande);
        dunor::DisegnaAnteprimaTraliccio(pic, dunor::kShed, kGrande, &r, 0);
        pic.render().save_bmp(immagine);
        if (!dunor::CreaFileRTF_Traliccio(f.RTBox, c, r).Salvata) state.SkipWithError("report not saved");
    }
    fs::remove_all(lavori);
}
BENCHMARK(BM_SoluzioneERelazioneTraliccio)->Unit(benchmark::kMillisecond);

}  // namespace
