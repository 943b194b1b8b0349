// What a picture box costs when it is drawn again as the mouse moves (a zoom window dragged, a
// bar dragged in a reinforcement editor): the drawing cleared, drawn anew in a new scale, and
// rendered for the screen. Surface size and op count as a construction drawing on a large window.
#include <benchmark/benchmark.h>

#include "platform/draw/surface.h"

namespace {

void RedrawAfterClear(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    platform::Surface s(1000, 700);
    int k = 0;
    for (auto _ : state) {
        s.cls();
        s.scale(0, 0, 1000 + (k % 50), 700 + (k % 50));
        ++k;
        // Short segments, as the outlines, bars and dimension lines of a drawing are.
        for (int i = 0; i < lines; ++i) {
            double x = (i * 37) % 980, y = (i * 53) % 680;
            s.line(x, y, x + 20, y + 12, 0x0000FF);
        }
        benchmark::DoNotOptimize(s.render());
    }
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(RedrawAfterClear)->Arg(500)->Arg(3000)->Unit(benchmark::kMillisecond);

// Only what was drawn since the last frame is painted: a rubber band added to a drawing.
void AddOneOpAndRender(benchmark::State& state) {
    platform::Surface s(1000, 700);
    for (int i = 0; i < 3000; ++i) s.line((i * 37) % 980, (i * 53) % 680, (i * 37) % 980 + 20, (i * 53) % 680 + 12);
    benchmark::DoNotOptimize(s.render());
    int k = 0;
    for (auto _ : state) {
        s.line(k % 1000, 0, k % 1000, 699, 0xFF0000);
        ++k;
        benchmark::DoNotOptimize(s.render());
    }
}
BENCHMARK(AddOneOpAndRender)->Unit(benchmark::kMillisecond);

}  // namespace
