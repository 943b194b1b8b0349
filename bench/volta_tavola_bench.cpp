// The thin vault's outputs after a run of the defaults (10 × 8 m, rise 2 m, columns 4 m,
// 300 kg/m²): the report written into a box and saved, one screen pass of the sheet recording
// the display list, and one DXF pass writing the file. Goals: the report under 200 ms, the screen
// pass under 150 ms, the DXF under 200 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "common/drawing/display_list.h"
#include "common/drawing/dxf_writer.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_percorsi.h"
#include "modules/thin_vault/analysis/volta_analisi.h"
#include "modules/thin_vault/drawings/volta_tavola.h"
#include "modules/thin_vault/report/volta_relazione.h"
#include "platform/draw/surface.h"
#include "platform/ui/ui.h"
#include "tests/modules/thin_vault/analysis/volta_prova_dati.h"

namespace {

namespace fs = std::filesystem;

const dunor::DatiVolta& Dati() {
    static const dunor::DatiVolta d = dunor::prova_volta::Predefinita();
    return d;
}

const dunor::RisultatiVolta& Risultati() {
    static const dunor::RisultatiVolta r =
        dunor::AnalizzaVolta(Dati(), dunor::prova_volta::Materiali(Dati().Rck), dunor::OpzioniVolta{});
    return r;
}

fs::path Cartella() {
    const auto c = fs::temp_directory_path() / "dunor_bench_volta";
    fs::create_directories(c / "Doc");
    dunor::Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
    dunor::Percorsi.PercorsoConfig = c.string() + "/";
    return c;
}

dunor::IngressoTavolaVolta Ingresso() {
    dunor::IngressoTavolaVolta in;
    in.Dati = &Dati();
    in.Risultati = &Risultati();
    in.XOrigine = 300;
    in.YOrigine = -700;
    return in;
}

struct FinestraBench : platform::Form {
    FinestraBench() : platform::Form("Volta4f") { RTBox.Move(0, 0, 11400, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

void BM_RelazioneVolta(benchmark::State& state) {
    dunor::ContestoRelazioneVolta c;
    c.PercorsoLavori = Cartella().string();
    c.NomeFile = "volta.vlt";
    c.NomeFileBase = "volta";
    c.UMForza = "[kg";
    c.Dati = &Dati();
    for (auto _ : state) {
        FinestraBench f;
        const dunor::EsitoRelazione e = dunor::CreaFileRTF_TA(f.RTBox, c, Risultati());
        benchmark::DoNotOptimize(e.Salvata);
    }
}
BENCHMARK(BM_RelazioneVolta)->Unit(benchmark::kMillisecond);

void BM_TavolaVoltaSchermo(benchmark::State& state) {
    Cartella();
    platform::Surface pic(1200, 800);
    const dunor::IngressoTavolaVolta in = Ingresso();
    for (auto _ : state) {
        dunor::IniziaPassoDisegno(pic);
        const dunor::TavolaVolta t = dunor::Esegui_Dis_e_Dxf_Volta(in);
        dunor::FinePassoDisegno();
        benchmark::DoNotOptimize(t.Xs);
    }
}
BENCHMARK(BM_TavolaVoltaSchermo)->Unit(benchmark::kMillisecond);

void BM_TavolaVoltaDxf(benchmark::State& state) {
    const auto file = Cartella() / "Doc" / "volta.dxf";
    platform::Surface pic(1200, 800);
    const dunor::IngressoTavolaVolta in = Ingresso();
    dunor::Disegno.PicDisegno = &pic;
    dunor::Disegno.NoRegDis = true;
    for (auto _ : state) {
        dunor::Disegno.EsportazioneDXF = true;
        dunor::Disegno.DisegnoSuSchermo = false;
        dunor::Disegno.FileDXF = std::make_unique<dunor::DxfWriter>(file);
        const dunor::TavolaVolta t = dunor::Esegui_Dis_e_Dxf_Volta(in);
        dunor::Disegno.FileDXF->close();
        dunor::Disegno.FileDXF.reset();
        dunor::Disegno.EsportazioneDXF = false;
        benchmark::DoNotOptimize(t.Xs);
    }
}
BENCHMARK(BM_TavolaVoltaDxf)->Unit(benchmark::kMillisecond);

}  // namespace
