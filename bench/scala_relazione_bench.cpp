// The limit-state calculation report of a lightened inclined-slab stair with both cantilevers,
// two forces and two couples, the seismic action and 20 bars in the table: the whole report into
// a report box (chapters, stress tables, checks, schedule, bill of bars) and its save into "\Doc"
// (LibreOffice plays no part).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/scala_bench.h"
#include "modules/stair_slab/report/scala_relazione.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/ui.h"
#include "runtime/paths.h"

namespace {

using namespace dunor;

struct FinestraRelazione : platform::Form {
    FinestraRelazione() : platform::Form("ScalaR") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

void BM_RelazioneSL(benchmark::State& state) {
    const auto radice = std::filesystem::temp_directory_path() / "dunor_bench_relazione_scala";
    std::filesystem::create_directories(radice / "Dunor" / "Lavori" / "Doc");
    setenv("DUNOR_ROOT", radice.c_str(), 1);
    platform::HeadlessBackend ui;
    const DatiScala d = bench::ScalaAlleggeritaSismica();
    const MaterialiCalcolo m = bench::MaterialiScala();
    const RisultatiScala r = AnalizzaScala(d, m, OpzioniScala{});
    if (!r.Riuscito) {
        state.SkipWithError(r.Messaggio.c_str());
        return;
    }
    StatoArmature a;
    a.Ferri.Dimensiona(30, 8);
    a.NumFerri = 20;
    for (int i = 1; i <= 20; ++i) {
        a.Ferri.NumPosizione(i) = i;
        a.Ferri.NumFerriGruppo(i) = 2 + i % 3;
        a.Ferri.Diametro(i) = 10 + 2 * (i % 3);
        a.Ferri.TestoFerro(i) = std::to_string(2 + i % 3) + "\xC3\xB8" + std::to_string(10 + 2 * (i % 3)) +
                                "   L=" + std::to_string(200 + 10 * i);
    }
    ContestoRelazioneScala c;
    c.UMForza = "[kg";
    c.PercorsoLavori = "C:\\Dunor\\Lavori";
    c.NomeFile = "scala.scr";
    c.NomeFileBase = "scala";
    c.Intestazione = "Ing. Mario Rossi - via Roma 1";
    c.Risultati = &r;
    c.Armature = &a;
    c.MaterialiRun = m;
    c.TestoAcciaio = "B450C";
    c.NumLaterizi = 40;
    FinestraRelazione w;
    for (auto _ : state) {
        const EsitoRelazione e = CreaFileRTF_SL(w.RTBox, c);
        if (!e.Salvata) {
            state.SkipWithError("report not saved");
            break;
        }
        benchmark::DoNotOptimize(e.Fallimenti);
    }
    std::filesystem::remove_all(radice);
}
BENCHMARK(BM_RelazioneSL)->Unit(benchmark::kMillisecond);

}  // namespace
