// Recording and replaying a drawing of 100,000 primitives (lines, dashes, circles, arcs, texts):
// the cost of the display list "Data.dis" against drawing alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/drawing/display_list.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "runtime/paths.h"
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

void BM_RidisegnaDaFile(benchmark::State& state) {
    {
        platform::Surface pic(800, 600);
        IniziaPassoDisegno(pic);
        disegno();
        FinePassoDisegno();
    }
    for (auto _ : state) {
        platform::Surface pic(800, 600);
        pic.scale(-10, -3000, 3000, 10);
        Disegno.PicDisegno = &pic;
        RidisegnaDaFile();
        benchmark::DoNotOptimize(pic.ops().size());
    }
    state.SetItemsProcessed(state.iterations() * kPrimitive);
}
BENCHMARK(BM_RidisegnaDaFile)->Unit(benchmark::kMillisecond);

}  // namespace
