// The construction drawing of a continuous beam of 10 spans with both cantilevers, its bars as the
// automatic layout leaves them (limit states): the screen pass (sheet drawn, recorded in
// "Data.dis", fitted and replayed, bitmap saved), and a zoom replay of its display list. Time per
// iteration is one pass or one replay. (The re-check after bar edits, which draws the sheet
// before the report, has its own bench beside this one.)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/continuous_beam/drawings/disegno_esecutivo.h"
#include "modules/continuous_beam/reinforcement/da_risultati.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "modules/continuous_beam/analysis/trave_con_analisi.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/qt_bridge.h"
#include "runtime/paths.h"
#include "bench/sincronizza_bench.h"

namespace {

using namespace dunor;

constexpr int kCampate = 10;

// The bench's own DUNOR_ROOT, removed at the end.
struct Radice {
    std::filesystem::path dir;
    Radice() {
        std::string t = (std::filesystem::temp_directory_path() / "dunor-bench-XXXXXX").string();
        dir = ::mkdtemp(t.data());
        ::setenv("DUNOR_ROOT", dir.c_str(), 1);
        std::filesystem::create_directories(rt::settings_dir());
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        Percorsi.PercorsoConfig = "C:\\Dunor\\";
        Percorsi.PercorsoLavori = "C:\\Dunor\\Lavori";
        Percorsi.NomeFileBase = "tavola";
        std::filesystem::create_directories(rt::map_path("C:\\Dunor\\Lavori\\Img"));
    }
    ~Radice() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
} radice;

DatiTrave Trave() {
    DatiTrave d;
    DimensionaTrave(d, kCampate);
    d.MetodoCalcolo = 1;
    d.Copriferro = 3;
    d.Rck = 300;
    d.Fyk = 4500;
    d.CoeffOmog = 15;
    for (int i = 0; i <= kCampate + 1; ++i) {
        const auto k = static_cast<std::size_t>(i);
        d.LuceCampata[k] = i == 0 || i == kCampate + 1 ? 155 : 450 + 25 * (i % 4);
        d.CaricoG1[k] = 2000;
        d.CaricoG2[k] = 800;
        d.BaseAnima[k] = d.BaseMaggiore[k] = 30;
        d.AltezzaTotale[k] = 55;
    }
    for (int i = 1; i <= kCampate + 1; ++i) d.LarghezzaAppoggio[static_cast<std::size_t>(i)] = 30;
    return d;
}

// A run, its layout and the window the passes see.
struct Tavola {
    RisultatiTrave r;
    TraveArmature t;
    TavolaTrave tv;
    platform::Form form{"TraveCon"};
    platform::PictureBox PicArm6{form, "PicArm6"};
    platform::Surface Picture1{1200, 800}, PicArm5{820, 300};
    FinestraTavola w;
    std::function<void()> settaggio;
    bool ok = false;

    Tavola() {
        Materiali.TipoAcciaio = "B450C";
        Materiali.PesoSpecAcciaio = 0.007845;
        OpzioniTrave o;
        o.FiMinPar = 10;
        for (std::size_t c = 1; c <= 13; ++c) o.Psi0[c] = 0.7, o.Psi1[c] = 0.5, o.Psi2[c] = 0.3;
        Materiali = MaterialiTrave(Trave(), Materiali);
        r = AnalizzaTrave(Trave(), Materiali, o);
        if (!r.Riuscito) return;
        t = TraveArmatureDa(Trave(), r, {});
        t.AltezzaTestoPx = 13;
        t.LarghezzaTestoPx = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
        EditorTrave e;
        PreparaTabelle(Armature, e, t.n);
        PredisposizioneFerri(Armature, e, t, r);
        PicArm6.resize(820, 400);
        tv = {&t, &r, &PicArm6, &PicArm5, {}, 10, 20, "[kg"};
        w.larghezza = [] { return 1200.0; };
        w.altezza = [] { return 800.0; };
        settaggio = [this] {
            const VistaTavola v = SettaggioVista(1200, 800, 17, 17);
            Vista.XOrigineSalv = v.XOrigineSalv;
            Vista.YOrigineSalv = v.YOrigineSalv;
        };
        w.disegna = [this] { EseguiTavola(tv, Picture1); };
        ok = true;
    }
};

// First argument: 1 when the raster sets thin lines and small figures itself (as in use), 0 when
// the painter paints every item (as before): the same pixels. Second: 1 when the sheet's bitmap
// is also synced to the disk, file and folder, as every save did before.
void BM_TavolaDieciCampate(benchmark::State& state) {
    static Tavola tav;
    if (!tav.ok) state.SkipWithError(tav.r.Messaggio.c_str());
    const std::filesystem::path bmp = rt::map_path(Percorsi.PercorsoLavori + "\\Img\\" + Percorsi.NomeFileBase + ".bmp");
    platform::set_direct_raster_painting(state.range(0) == 1);
    for (auto _ : state) {
        if (!PredisposizioneDisegni(tav.w, tav.Picture1, tav.settaggio)) state.SkipWithError("display list");
        if (state.range(1) == 1) bench::sincronizza_come_prima(bmp);
        benchmark::DoNotOptimize(Armature.PesoTotaleFerri);
    }
    platform::set_direct_raster_painting(true);
    state.counters["primitive"] = static_cast<double>(tav.Picture1.ops().size());
}
BENCHMARK(BM_TavolaDieciCampate)
    ->ArgNames({"diretto", "sincronizzato"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// "Zoom Estensione" on the recorded sheet: the picture cleared, fitted and the list replayed, and
// the frame painted as the view takes it. Argument as above.
void BM_TavolaRidisegnoZoom(benchmark::State& state) {
    static Tavola tav;
    if (!tav.ok) state.SkipWithError(tav.r.Messaggio.c_str());
    if (!PredisposizioneDisegni(tav.w, tav.Picture1, tav.settaggio)) state.SkipWithError("display list");
    platform::set_direct_raster_painting(state.range(0) == 1);
    for (auto _ : state) {
        ZoomEstensioni(tav.w);
        benchmark::DoNotOptimize(platform::surface_frame(tav.Picture1).constBits());
    }
    platform::set_direct_raster_painting(true);
}
BENCHMARK(BM_TavolaRidisegnoZoom)->ArgName("diretto")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
