// Recording and replaying a drawing of 100,000 primitives (lines, dashes, circles, arcs, texts):
// the cost of the display list "Data.dis" against drawing alone, and a zoom or a pan redrawn
// from the file record by record (the old way) beside the same redrawn from the list in memory.
#include <benchmark/benchmark.h>

#include <QImage>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/drawing/display_list.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "runtime/paths.h"
#include "platform/qt_bridge.h"
#include "bench/radice_bench.h"
#include "common/stato_percorsi.h"

namespace {

using namespace dunor;

constexpr int kPrimitive = 100'000;

// The bench's own DUNOR_ROOT, removed at the end.
const bench::Radice radice;

// A drawing of kPrimitive primitives: of every 100, 1 text ("3ø16", 4 glyphs), 1 dashed line of
// 5 dashes, 4 arcs, 4 circles and the rest plain lines (2 of width 2).
void disegno() {
    int n = 0;
    for (int i = 0; n < kPrimitive; ++i) {
        const double x = (i % 300) * 10.0, y = (i / 300) * 10.0;
        Disegno.ColoreDis = i % 16;
        switch (i % 100) {
            case 0:
                Disegno.XTesto = x, Disegno.YTesto = y, Disegno.AltezzaTesto = 5, Disegno.TestoDis = "3\u00F816";
                Disegno.ColoreTesto = 1;
                Testo();
                break;
            case 1: LineaTratteggiata(x, y, x + 9, y, 1, 1); break;
            case 2: case 3: case 4: case 5: Arco(x, -y, 3, 4, 0, 3); break;
            case 6: case 7: case 8: case 9: Cerchio(x, -y, 2, 2); break;
            default:
                Disegno.X1 = x, Disegno.Y1 = y, Disegno.X2 = x + 7, Disegno.Y2 = y + 3;
                Linea(i % 50 == 10 ? 2 : 1);
        }
        ++n;
    }
}

void BM_DisegnoSenzaLista(benchmark::State& state) {
    for (auto _ : state) {
        platform::Surface pic(800, 600);
        Disegno.PicDisegno = &pic;
        Disegno.DisegnoSuSchermo = true;
        disegno();
        Disegno.DisegnoSuSchermo = false;
        benchmark::DoNotOptimize(pic.ops().size());
    }
    state.SetItemsProcessed(state.iterations() * kPrimitive);
}
BENCHMARK(BM_DisegnoSenzaLista)->Unit(benchmark::kMillisecond);

void BM_RegistraDisegno(benchmark::State& state) {
    for (auto _ : state) {
        platform::Surface pic(800, 600);
        IniziaPassoDisegno(pic);
        disegno();
        if (!FinePassoDisegno()) state.SkipWithError(Disegno.ErroreDis.c_str());
        benchmark::DoNotOptimize(pic.ops().size());
    }
    state.SetItemsProcessed(state.iterations() * kPrimitive);
    state.counters["records"] = static_cast<double>(LeggiDisplayList().size());
}
BENCHMARK(BM_RegistraDisegno)->Unit(benchmark::kMillisecond);

// The drawing recorded once by a pass: "Data.dis" on disk and its list in memory.
void registra_una_volta() {
    static const bool fatto = [] {
        platform::Surface pic(800, 600);
        IniziaPassoDisegno(pic);
        disegno();
        return FinePassoDisegno();
    }();
    (void)fatto;
}

// A zoom: the whole drawing in the window. A pan: the window moved by half its width, so that
// half the drawing lies outside it.
void vista(platform::Surface& pic, bool pan) {
    if (pan) pic.scale(1500, -3000, 4510, 10);
    else pic.scale(-10, -3000, 3000, 10);
}

// Old: every record read back from "Data.dis" and drawn one by one (the replay before the list
// lived in memory). New: the list in memory drawn as one op. `range(0)`: 0 a zoom, 1 a pan;
// `range(1)`: 1 when the frame is also painted, as the view shows it; `range(2)`: 1 when the
// raster sets thin lines and small figures itself (as in use), 0 when the painter paints every
// item (as before): the same pixels.
template <bool kDaDisco>
void ridisegna(benchmark::State& state) {
    registra_una_volta();
    const bool pan = state.range(0) == 1, dipinge = state.range(1) == 1;
    platform::set_direct_raster_painting(state.range(2) == 1);
    for (auto _ : state) {
        platform::Surface pic(800, 600);
        vista(pic, pan);
        Disegno.PicDisegno = &pic;
        if (kDaDisco) RidisegnaDaDisco();
        else RidisegnaDaFile();
        if (dipinge) benchmark::DoNotOptimize(platform::surface_frame(pic).constBits());  // as the view takes it
        benchmark::DoNotOptimize(pic.revision());
    }
    platform::set_direct_raster_painting(true);
    state.SetItemsProcessed(state.iterations() * kPrimitive);
    if (!kDaDisco && Disegno.ListaDis) {
        state.counters["MB_lista"] = static_cast<double>(Disegno.ListaDis->memoria()) / (1024.0 * 1024.0);
        state.counters["records"] = static_cast<double>(Disegno.ListaDis->record());
    }
}
void BM_RidisegnaDaDisco(benchmark::State& state) { ridisegna<true>(state); }
void BM_RidisegnaDaMemoria(benchmark::State& state) { ridisegna<false>(state); }
BENCHMARK(BM_RidisegnaDaDisco)
    ->ArgsProduct({{0, 1}, {0, 1}, {1}})
    ->ArgNames({"pan", "dipinto", "diretto"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RidisegnaDaMemoria)
    ->Args({0, 0, 1})
    ->Args({1, 0, 1})
    ->ArgsProduct({{0, 1}, {1}, {0, 1}})
    ->ArgNames({"pan", "dipinto", "diretto"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
