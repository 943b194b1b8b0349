// "Aggiorna Calcoli" of the corner cantilever without its window: the re-check of the laid-out
// bars and the report of the run's method with the plan picture at its view's size, written into
// a report box and saved (LibreOffice plays no part). Argument 0 allowable stresses, 1 limit
// states. Goal: below 0,5 s the pair; about 20 ms (T.A.) and 25 ms (S.L.) here, RelWithDebInfo.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/radice_bench.h"
#include "modules/corner_cantilever/report/sbalzo_ang_relazione.h"
#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "runtime/paths.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_analisi.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_predisposizione.h"
#include "tests/modules/corner_cantilever/analysis/sbalzo_ang_prova_calcolo.h"

namespace {

using namespace dunor;

const bench::Radice radice;

struct FinestraRelazione : platform::Form {
    FinestraRelazione() : platform::Form("SbalzoAng") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

void BM_AggiornaCalcoliSbalzoAng(benchmark::State& state) {
    platform::HeadlessBackend ui;
    const DatiSbalzoAng d = prova::Angolo(static_cast<int>(state.range(0)));
    const RisultatiSbalzoAng r = AnalisiSbalzoAng(d, prova::Materiali(d), prova::Opzioni());
    if (!r.Riuscito) return state.SkipWithError(r.Messaggio.c_str());
    // The bars laid out as the run command does, with the text metrics of a fixed-pitch font.
    StatoArmature a;
    TelaioArmatureSbalzoAng t;
    t.AltezzaTesto6 = t.AltezzaTesto5 = 12;
    t.LarghezzaTesto6 = t.LarghezzaTesto5 = [](std::string_view s) { return 7.0 * static_cast<double>(s.size()); };
    DatiArmatureSbalzoAng da;
    da.BaseTraveBordo = d.BaseTraveBordo;
    da.AltezzaSolaio = d.AltezzaSolaio;
    da.Copriferro = d.Copriferro;
    if (!PredisposizioneFerriSbalzoAng(a, t, r, da).empty()) return state.SkipWithError("the layout stopped");
    ContestoRelazioneSbalzoAng c;
    c.UMForza = "[kg";
    c.SistemaUniMis = "ST";
    c.TitoloModulo = "Sbalzo d'angolo";
    c.PercorsoLavori = "C:\\Dunor\\Lavori";
    c.NomeFile = "sbalzo.sba";
    c.NomeFileBase = "sbalzo";
    c.Intestazione = "Studio Tecnico - Via Roma 1";
    c.StampaIntest = 1;
    c.TestoAcciaio = "B450C";
    c.Dati = &d;
    c.Armature = &a;
    const std::filesystem::path lavori = rt::map_path(c.PercorsoLavori);
    std::filesystem::create_directories(lavori / "Doc");
    std::filesystem::create_directories(lavori / "Img");
    platform::Image img(800, 640, 0xFFFFFFFFu);
    for (int x = 0; x < 800; ++x) img.set_pixel(x, 320 + (x % 40) - 20, 0xFF0000FFu);
    if (!img.save_bmp((lavori / "Img" / "sbalzo_Pianta.bmp").string()))
        return state.SkipWithError("the picture could not be saved");
    FinestraRelazione f;
    RelazioneSbalzoAng e;
    for (auto _ : state) {
        const RiverificaSbalzoAng v = RiEseguiCalcoliSbalzoAng(a, r);
        c.Riverifica = &v;
        e = CreaFileRTF_SbalzoAng(f.RTBox, c);
        benchmark::DoNotOptimize(e.Esito.Salvata);
    }
    if (!e.Esito.Salvata || !e.Esito.ImmaginiMancanti.empty()) return state.SkipWithError("the report was not saved whole");
    state.counters["barre"] = a.NumFerri;
    state.counters["kB"] = static_cast<double>(std::filesystem::file_size(rt::map_path(e.Esito.File))) / 1024;
}
BENCHMARK(BM_AggiornaCalcoliSbalzoAng)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
