// "Aggiorna Calcoli" of a spread footing by limit states: the run's bars laid out and added to
// by hand up to 20 records, the re-check of their sums, then the whole report written into a
// report box with its plan picture and saved (LibreOffice plays no part). Times per iteration:
// the report alone, and the re-check with the report. Goal: below 0.3 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/radice_bench.h"
#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "common/plinto/analysis/plinto_analisi.h"
#include "common/plinto/analysis/plinto_geometria.h"
#include "common/plinto/reinforcement/plinto_ferri.h"
#include "common/plinto/reinforcement/riesegui_plinto.h"
#include "common/plinto/report/relazione_sl_plinto.h"
#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "runtime/paths.h"
#include "runtime/text.h"

namespace {

using namespace dunor;

const bench::Radice radice;

struct FinestraRelazione : platform::Form {
    FinestraRelazione() : platform::Form("PlintoDir") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

struct Plinto {
    DatiPlinto d;
    RisultatiPlinto r;
    StatoArmature a;
    int nx = 0;
    ContestoRelazionePlinto c;
    bool ok = false;
};

// 300 × 250, H 80, step 40, column 50 × 40 with a 15 cm kerb, sand, G1 120 t, Q 40 t, moments.
Plinto Prepara() {
    Plinto b;
    DatiPlinto& d = b.d;
    d.MetodoCalcolo = 1;
    d.LarghezzaPlinto = 300;
    d.ProfonditaPlinto = 250;
    d.AltezzaPlinto = 80;
    d.AltezzaRisega = 40;
    d.AltezzaMagrone = 10;
    d.SporgenzaMagrone = 10;
    d.LarghezzaPilastro = 50;
    d.ProfonditaPilastro = 40;
    d.CordoloReggiCassero = 15;
    d.TipoTerreno = "Sabbia";
    d.FiTerreno = 32;
    d.PesoTerreno = 1800;
    d.PesoTerrenoSaturo = 2000;
    d.ProfonditaPosa = 120;
    d.ForzaVertG1 = 120000;
    d.ForzaVertQ = 40000;
    d.MomentoXG1 = 6000;
    d.MomentoYG1 = 4000;
    d.Copriferro = 4;
    d.CoeffOmog = 15;
    d.Rck = 300;
    DatiMateriali m;
    m.Rck = 300;
    m.TipoAcciaio = "B450C";
    m.ClasseCls = "C25/30";
    m.Fyk = 4500;
    m.CoeffOmog = 15;
    m.Copriferro = 4;
    OpzioniPlinto o;
    o.CartellaProgramma = DUNOR_DATA_DIR;
    b.r = AnalisiPlinto(d, CalcolaMateriali(m), o);
    if (!b.r.Riuscito || !b.r.Progetto.Riuscito) return b;
    b.a.Ferri.Dimensiona(100, 8);
    b.a.Staffe.Dimensiona(10);
    VisteFerriPlinto v;
    v.LarghezzaScalaArmY = 400;
    v.AltoArmY = 100;
    v.TestoX = v.TestoY = MisuraTestoPlinto{[](std::string_view) { return 3.0; },
                                            [](std::string_view t) { return 1.5 * rt::len(t); }};
    FerriPlinto p = FerriPlintoDa(d, GeometriaPlinto(d), b.r, OpzioniFerriPlinto{}, v);
    PredisposizioneFerri(b.a, p, b.r);
    b.nx = p.NumFerriDirX;
    // The user's extra bars, copies of the laid ones in direction Y, up to 20 records.
    for (int j = 1; b.a.NumFerri < 20 && j <= b.a.NumFerri; ++j) {
        const int k = ++b.a.NumFerri;
        b.a.Ferri.CopiaRiga(j, k);
        b.a.Ferri.NumPosizione(k) = k;
    }
    ContestoRelazionePlinto& c = b.c;
    c.UMForza = "[kg";
    c.SistemaUniMis = "ST";
    c.TitoloModulo = "Plinto diretto";
    c.PercorsoLavori = "C:\\Dunor\\Lavori";
    c.NomeFile = "plinto.pls";
    c.NomeFileBase = "plinto";
    c.Intestazione = "Studio Tecnico - Via Roma 1";
    const std::filesystem::path lavori = rt::map_path(c.PercorsoLavori);
    std::filesystem::create_directories(lavori / "Doc");
    std::filesystem::create_directories(lavori / "Img");
    // The plan picture at its canvas's size.
    platform::Image img(700, 250, 0xFFFFFFFFu);
    for (int x = 0; x < img.width(); ++x) img.set_pixel(x, 125 + (x % 40) - 20, 0xFF0000FFu);
    if (!img.save_bmp((lavori / "Img" / "plinto_Pianta.bmp").string())) return b;
    b.ok = b.a.NumFerri == 20;
    return b;
}

void BM_RelazionePlinto(benchmark::State& state) {
    platform::HeadlessBackend ui;
    Plinto b = Prepara();
    if (!b.ok) return state.SkipWithError("the footing could not be run and laid out");
    const RiverificaPlinto e = RiEseguiPlinto(b.r, b.d, b.a, b.nx);
    if (!e.Riuscito) return state.SkipWithError(e.Messaggio.c_str());
    b.c.Dati = &b.d;
    b.c.Riverifica = &e;
    b.c.Armature = &b.a;
    FinestraRelazione f;
    EsitoRelazione r;
    for (auto _ : state) {
        r = CreaFileRTF_SL_Plinto(f.RTBox, b.c);
        benchmark::DoNotOptimize(r.Salvata);
    }
    if (!r.Salvata || !r.ImmaginiMancanti.empty()) return state.SkipWithError("the report was not saved whole");
    state.counters["barre"] = b.a.NumFerri;
}
BENCHMARK(BM_RelazionePlinto)->Unit(benchmark::kMillisecond);

void BM_RicontrolloERelazionePlinto(benchmark::State& state) {
    platform::HeadlessBackend ui;
    Plinto b = Prepara();
    if (!b.ok) return state.SkipWithError("the footing could not be run and laid out");
    FinestraRelazione f;
    for (auto _ : state) {
        const RiverificaPlinto e = RiEseguiPlinto(b.r, b.d, b.a, b.nx);
        b.c.Dati = &b.d;
        b.c.Riverifica = &e;
        b.c.Armature = &b.a;
        const EsitoRelazione r = CreaFileRTF_SL_Plinto(f.RTBox, b.c);
        benchmark::DoNotOptimize(r.Salvata);
    }
}
BENCHMARK(BM_RicontrolloERelazionePlinto)->Unit(benchmark::kMillisecond);

}  // namespace
