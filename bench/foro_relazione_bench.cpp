// The limit-state report of a slab opening with four concrete rim beams, 40 bars and four stirrup
// blocks and its seven pictures at the sizes of their views, written into a report box and saved
// (LibreOffice plays no part). Goal: below 0,5 s a report; about 0,3 s here (Release, 0,25 s of CPU).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/radice_bench.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/slab_opening/analysis/foro_analisi.h"
#include "modules/slab_opening/report/foro_relazione.h"
#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "runtime/format.h"
#include "runtime/paths.h"
#include "tests/modules/slab_opening/analysis/foro_esempio.h"

namespace {

using namespace dunor;

const bench::Radice radice;

struct FinestraRelazione : platform::Form {
    FinestraRelazione() : platform::Form("Foro") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

void BM_RelazioneForo(benchmark::State& state) {
    platform::HeadlessBackend ui;
    DatiForo d = testing::ForoEsempio();
    d.ModoCarichi = 0;
    d.MetodoCalcolo = 1;
    d.Personalizza = 1;
    d.RigFle = d.RigTag = d.RigAss = 1;
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    base.ClasseCls = "C25/30";
    base.WLim1 = 0.4, base.WLim2 = 0.3;
    ContestoRelazioneForo c;
    c.MaterialiProgetto = MaterialiForo(d, base);
    OpzioniForo o;
    o.PercentFe = 1;
    const RisultatiForo r = AnalisiForoDimFisse(d, c.MaterialiProgetto, o);
    if (!r.Riuscito) return state.SkipWithError(r.Messaggio.c_str());
    // 40 bars, ten a beam, and the four stirrup blocks.
    StatoArmature a;
    a.Ferri.Dimensiona(100, 6);
    a.Staffe.Dimensiona(10);
    for (int i = 1; i <= 40; ++i) {
        a.Ferri.TipoFerro(i) = "dir_inf";
        a.Ferri.NumPosizione(i) = i;
        a.Ferri.NumFerriGruppo(i) = 1;
        a.Ferri.Diametro(i) = 12 + 2 * (i % 3);
        a.Ferri.TestoFerro(i) = "1\xC3\xB8" + std::to_string(a.Ferri.Diametro(i)) + "   L=" + std::to_string(300 + i);
    }
    a.NumFerri = 40;
    for (int b = 1; b <= 4; ++b) {
        a.Staffe.FiBloc(b) = 8, a.Staffe.BracBloc(b) = 2, a.Staffe.Lbloc(b) = 120, a.Staffe.PasBloc(b) = 15;
        a.Staffe.LunghezzaStaffa(b) = 110;
    }
    a.NumStaffe = 4;
    c.UMForza = "[kg";
    c.SistemaUniMis = "ST";
    c.TitoloModulo = "Foro - Ribassamento";
    c.PercorsoLavori = "C:\\Dunor\\Lavori";
    c.NomeFile = "foro.for";
    c.NomeFileBase = "foro";
    c.Intestazione = "Studio Tecnico - Via Roma 1";
    c.StampaIntest = 1;
    c.TestoAcciaio = "B450C";
    c.Dati = &d;
    c.Risultati = &r;
    c.Armature = &a;
    const std::filesystem::path lavori = rt::map_path(c.PercorsoLavori);
    std::filesystem::create_directories(lavori / "Doc");
    std::filesystem::create_directories(lavori / "Img");
    // The plan and the strip's pictures as wide as their views, the beams' at 370 pixels.
    const struct {
        const char* nome;
        int w, h;
    } immagini[] = {{"_Pianta.bmp", 800, 640}, {"_CdC.bmp", 800, 250}, {"_MT.bmp", 800, 370},
                    {"_AB.bmp", 800, 370},     {"_DC.bmp", 800, 370},  {"_DA.bmp", 800, 370},
                    {"_CB.bmp", 800, 370}};
    for (const auto& i : immagini) {
        platform::Image img(i.w, i.h, 0xFFFFFFFFu);
        for (int x = 0; x < i.w; ++x) img.set_pixel(x, i.h / 2 + (x % 40) - 20, 0xFF0000FFu);
        if (!img.save_bmp((lavori / "Img" / (c.NomeFileBase + i.nome)).string()))
            return state.SkipWithError("the pictures could not be saved");
    }
    FinestraRelazione f;
    EsitoRelazione e;
    for (auto _ : state) {
        e = CreaFileRTF_SL(f.RTBox, c);
        benchmark::DoNotOptimize(e.Salvata);
    }
    if (!e.Salvata || !e.ImmaginiMancanti.empty()) return state.SkipWithError("the report was not saved whole");
    state.counters["barre"] = a.NumFerri;
    state.counters["kB"] = static_cast<double>(std::filesystem::file_size(rt::map_path(e.File))) / 1024;
}
BENCHMARK(BM_RelazioneForo)->Unit(benchmark::kMillisecond);

}  // namespace
