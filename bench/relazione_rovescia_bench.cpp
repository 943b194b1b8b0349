// The limit-state report of an inverted beam of 10 spans with both cantilevers and 20 report
// sections a span: its bars laid out automatically (40) and 20 of them doubled by hand (60 bars,
// 32 stirrup blocks), re-checked as "Aggiorna Calcoli" does, then the whole report written into a
// report box with its five pictures and saved (LibreOffice plays no part). Times per iteration:
// the report alone, and the re-check with the report (the press of the button without the
// drawing's pass, whose bench is the drawing's own). Goal: below 1 s; about 0.23 s here.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/radice_bench.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/inverted_beam/reinforcement/da_risultati.h"
#include "modules/inverted_beam/reinforcement/predisposizione_ferri.h"
#include "modules/inverted_beam/reinforcement/riesegui_calcoli.h"
#include "modules/inverted_beam/report/trave_rov_relazione.h"
#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "runtime/paths.h"
#include "tests/modules/inverted_beam/diagrams/trave_rov_esempio.h"

namespace {

using namespace dunor;

const bench::Radice radice;

struct FinestraRelazione : platform::Form {
    FinestraRelazione() : platform::Form("TraveRov") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

struct Trave {
    RisultatiTraveRov r;   // the run
    TraveRovArmature t;    // the editor's frame
    ContestoRelazioneRov c;
    bool ok = false;
};

Trave Prepara() {
    Trave b;
    const DatiTraveRov d = DatiTraveRovEsempio(10, 155, 150);
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    OpzioniTraveRov o;
    o.NumSezCampata = 20;
    b.r = AnalisiWinkler(d, MaterialiTraveRov(d, base), o);
    if (!b.r.Riuscito) return b;
    EditorTraveRov e;
    b.t = TraveRovArmatureDa(b.r, OpzioniArmatureRov{});
    b.t.AltezzaTestoPx = 11;
    b.t.LarghezzaTestoPx = [](std::string_view s) { return 5.0 * static_cast<double>(s.size()); };
    PreparaTabelleRov(Armature, e, b.r.n);
    if (!PredisposizioneFerri(Armature, e, b.t, b.r).empty()) return b;
    // The layout gives 40 bars; the user doubles the first 20 groups, as an edit does: 60 bars.
    const int posati = Armature.NumFerri;
    for (int j = 1; j <= 20 && j <= posati; ++j) {
        const int k = ++Armature.NumFerri;
        Armature.Ferri.CopiaRiga(j, k);
        Armature.Ferri.NumPosizione(k) = k;
    }

    ContestoRelazioneRov& c = b.c;
    c.UMForza = "[kg";
    c.SistemaUniMis = "ST";
    c.TitoloModulo = "TRAVE ROVESCIA";
    c.PercorsoLavori = "C:\\Dunor\\Lavori";
    c.NomeFile = "dieci.trv";
    c.NomeFileBase = "dieci";
    c.Intestazione = "Studio Tecnico - Via Roma 1";
    c.StampaIntest = 1;
    c.TestoAcciaio = "B450C";
    c.PesoTotaleFerri = 4200;
    const std::filesystem::path lavori = rt::map_path(c.PercorsoLavori);
    std::filesystem::create_directories(lavori / "Doc");
    std::filesystem::create_directories(lavori / "Img");
    // The five pictures at the sizes of their views.
    for (const char* s : {"_SezL.bmp", "_Mom.bmp", "_Tag.bmp", "_Pres.bmp", "_Abb.bmp"}) {
        const bool sezione = std::string(s) == "_SezL.bmp";
        platform::Image img(820, sezione ? 400 : 300, 0xFFFFFFFFu);
        for (int x = 0; x < img.width(); ++x) img.set_pixel(x, img.height() / 2 + (x % 40) - 20, 0xFF0000FFu);
        if (!img.save_bmp((lavori / "Img" / (c.NomeFileBase + s)).string())) return b;
    }
    b.ok = true;
    return b;
}

// The re-check's record with its sizes in metres, as the report reads it.
RisultatiTraveRov Ricontrolla(const Trave& b) {
    RisultatiTraveRov v = RiEseguiCalcoli(b.r, b.t, Armature);
    TrasformaInMetri(v.Trave);
    return v;
}

void BM_RelazioneRovescia(benchmark::State& state) {
    platform::HeadlessBackend ui;
    Trave b = Prepara();
    if (!b.ok) return state.SkipWithError("the beam could not be run and laid out");
    const RisultatiTraveRov v = Ricontrolla(b);
    if (!v.Riuscito) return state.SkipWithError(v.Messaggio.c_str());
    b.c.Risultati = &v;
    b.c.Verifiche = &v.Verifiche;
    b.c.Armature = &Armature;
    FinestraRelazione f;
    EsitoRelazione e;
    for (auto _ : state) {
        e = CreaFileRTF_SL(f.RTBox, b.c);
        benchmark::DoNotOptimize(e.Salvata);
    }
    if (!e.Salvata || !e.ImmaginiMancanti.empty()) return state.SkipWithError("the report was not saved whole");
    state.counters["barre"] = Armature.NumFerri;
    state.counters["blocchi"] = Armature.NumStaffe;
    state.counters["kB"] = static_cast<double>(std::filesystem::file_size(rt::map_path(e.File))) / 1024;
}
BENCHMARK(BM_RelazioneRovescia)->Unit(benchmark::kMillisecond);

void BM_RicontrolloERelazione(benchmark::State& state) {
    platform::HeadlessBackend ui;
    Trave b = Prepara();
    if (!b.ok) return state.SkipWithError("the beam could not be run and laid out");
    FinestraRelazione f;
    for (auto _ : state) {
        const RisultatiTraveRov v = Ricontrolla(b);
        b.c.Risultati = &v;
        b.c.Verifiche = &v.Verifiche;
        b.c.Armature = &Armature;
        const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, b.c);
        benchmark::DoNotOptimize(e.Salvata);
    }
    state.counters["barre"] = Armature.NumFerri;
}
BENCHMARK(BM_RicontrolloERelazione)->Unit(benchmark::kMillisecond);

}  // namespace
