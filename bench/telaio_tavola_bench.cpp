// The plane frame's construction sheet of a 10 × 10 frame (ten storeys of 300, nine bays of 500,
// beams 30 × 50, columns 30 × 40, 2000 kg/m on every beam, allowable stresses): one screen pass
// recording the display list, and one DXF pass writing the file; on a 1200 × 800 picture, the
// texts in the program's stroke font. Goals: under 200 ms the screen pass, under 300 ms the DXF.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "common/drawing/display_list.h"
#include "common/drawing/dxf_writer.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_percorsi.h"
#include "modules/plane_frame/analysis/telaio_analisi.h"
#include "modules/plane_frame/drawings/telaio_tavola.h"
#include "platform/draw/surface.h"
#include "tests/modules/plane_frame/analysis/telaio_prova.h"

namespace {

const dunor::RisultatiTelaio& Risultati() {
    static const dunor::RisultatiTelaio r = [] {
        const std::vector<double> luci(9, 500), altezze(10, 300);
        return dunor::AnalizzaTelaio(dunor::prova_telaio::Telaio(luci, altezze), dunor::prova_telaio::Materiali(),
                                     dunor::prova_telaio::Opzioni());
    }();
    return r;
}

void Prepara() {
    const auto cartella = std::filesystem::temp_directory_path() / "dunor_bench_telaio";
    std::filesystem::create_directories(cartella);
    dunor::Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
    dunor::Percorsi.PercorsoConfig = cartella.string() + "/";
}

void BM_TavolaTelaioSchermo(benchmark::State& state) {
    Prepara();
    const dunor::FoglioTelaio f = dunor::FoglioDaRisultati(Risultati(), {}, {});
    platform::Surface pic(1200, 800);
    for (auto _ : state) {
        dunor::IniziaPassoDisegno(pic);
        const dunor::EsitoTavolaTelaio e = dunor::Esegui_Dis_e_DxfTelaio(f, pic, -400);
        dunor::FinePassoDisegno();
        benchmark::DoNotOptimize(e.PesoTotaleFerri);
    }
}
BENCHMARK(BM_TavolaTelaioSchermo)->Unit(benchmark::kMillisecond);

void BM_TavolaTelaioDxf(benchmark::State& state) {
    Prepara();
    const dunor::FoglioTelaio f = dunor::FoglioDaRisultati(Risultati(), {}, {});
    platform::Surface pic(1200, 800);
    const auto file = std::filesystem::temp_directory_path() / "dunor_bench_telaio" / "telaio.dxf";
    dunor::Disegno.NoRegDis = true;
    for (auto _ : state) {
        dunor::Disegno.EsportazioneDXF = true;
        dunor::Disegno.DisegnoSuSchermo = false;
        dunor::Disegno.FileDXF = std::make_unique<dunor::DxfWriter>(file);
        const dunor::EsitoTavolaTelaio e = dunor::Esegui_Dis_e_DxfTelaio(f, pic, -400);
        dunor::Disegno.FileDXF->close();
        dunor::Disegno.FileDXF.reset();
        dunor::Disegno.EsportazioneDXF = false;
        benchmark::DoNotOptimize(e.PesoTotaleFerri);
    }
}
BENCHMARK(BM_TavolaTelaioDxf)->Unit(benchmark::kMillisecond);

}  // namespace
