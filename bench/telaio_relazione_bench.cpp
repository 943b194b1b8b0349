// The plane frame's reports of a 10 × 10 frame (ten storeys of 300, nine bays of 500, beams
// 30 × 50, columns 30 × 40, 2000 kg/m on every beam) written into a headless report box and
// saved: the allowable-stress report and the limit-state one (with its sketch rendered and
// embedded). Goals: under 300 ms the allowable-stress report, under 400 ms the limit-state one.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "modules/plane_frame/analysis/telaio_analisi.h"
#include "modules/plane_frame/report/telaio_relazione_sl.h"
#include "modules/plane_frame/report/telaio_relazione_ta.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/ui.h"
#include "runtime/paths.h"
#include "tests/modules/plane_frame/analysis/telaio_prova.h"

namespace {

struct Finestra : platform::Form {
    Finestra() : platform::Form("TelPia") { RTBox.Move(0, 0, 11400, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

struct Caso {
    dunor::DatiTelaio d;
    dunor::MaterialiCalcolo m = dunor::prova_telaio::Materiali();
    dunor::RisultatiTelaio r;
    dunor::ComputoTelaio computo;
    dunor::ContestoRelazioneTelaio c;
    explicit Caso(int metodo) {
        d = dunor::prova_telaio::Telaio(std::vector<double>(9, 500), std::vector<double>(10, 300));
        d.MetodoCalcolo = metodo;
        m.ClasseCls = "C25/30";
        r = dunor::AnalizzaTelaio(d, m, dunor::prova_telaio::Opzioni());
        computo = dunor::ComputoFerriTelaio(r, {});
        const auto cartella = std::filesystem::temp_directory_path() / "dunor_bench_telaio_relazione";
        std::filesystem::create_directories(cartella / "Doc");
        std::filesystem::create_directories(cartella / "Img");
        c.PercorsoLavori = cartella.string();
        c.NomeFile = "Telaio10.tlp";
        c.NomeFileBase = "Telaio10";
        c.UMForza = "[kg";
        c.TestoAcciaio = "B450C";
        c.Risultati = &r;
        c.Dati = &d;
        c.Computo = &computo;
        c.MaterialiRun = m;
    }
};

void BM_RelazioneTATelaio(benchmark::State& state) {
    platform::HeadlessBackend ui;
    Caso k(0);
    Finestra w;
    for (auto _ : state) {
        const dunor::RelazioneTATelaio x = dunor::CreaFileRTF_TA_Telaio(w.RTBox, k.c);
        if (!x.Esito.Salvata) state.SkipWithError("relazione non salvata");
        benchmark::DoNotOptimize(x.Esito.Fallimenti);
    }
}
BENCHMARK(BM_RelazioneTATelaio)->Unit(benchmark::kMillisecond);

void BM_RelazioneSLTelaio(benchmark::State& state) {
    platform::HeadlessBackend ui;
    Caso k(1);
    Finestra w;
    for (auto _ : state) {
        const dunor::RelazioneSLTelaio x = dunor::CreaFileRTF_SL_Telaio(w.RTBox, k.c);
        if (!x.Esito.Salvata) state.SkipWithError("relazione non salvata");
        benchmark::DoNotOptimize(x.Esito.Fallimenti);
    }
}
BENCHMARK(BM_RelazioneSLTelaio)->Unit(benchmark::kMillisecond);

}  // namespace
