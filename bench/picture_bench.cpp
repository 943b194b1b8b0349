// What a picture box costs when it is drawn again as the mouse moves (a zoom window dragged, a
// bar dragged in a reinforcement editor): the drawing cleared, drawn anew in a new scale, and
// handed to the desktop. Surface size and op count as a construction drawing on a large window.
// Old: the frame copied out as a platform::Image and back into a QImage (as the view did); new:
// the surface's own raster handed over as it is.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QRect>

#include "platform/draw/surface.h"
#include "platform/qt_bridge.h"

namespace {

template <bool kCopia>
const QImage& frame(const platform::Surface& s, QImage& copy) {
    if (kCopia) {
        copy = platform::to_qimage(s.render());
        return copy;
    }
    return platform::surface_frame(s);
}

template <bool kCopia>
void RedrawAfterClear(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    platform::Surface s(1000, 700);
    QImage copy;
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
        benchmark::DoNotOptimize(frame<kCopia>(s, copy).constBits());
    }
    state.SetItemsProcessed(state.iterations() * lines);
}
void RedrawAfterClearCopia(benchmark::State& state) { RedrawAfterClear<true>(state); }
void RedrawAfterClearCondivisa(benchmark::State& state) { RedrawAfterClear<false>(state); }
BENCHMARK(RedrawAfterClearCopia)->Arg(500)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawAfterClearCondivisa)->Arg(500)->Arg(3000)->Unit(benchmark::kMillisecond);

// Only what was drawn since the last frame is painted: a rubber band added to a drawing.
template <bool kCopia>
void AddOneOpAndRender(benchmark::State& state) {
    platform::Surface s(1000, 700);
    QImage copy;
    for (int i = 0; i < 3000; ++i) s.line((i * 37) % 980, (i * 53) % 680, (i * 37) % 980 + 20, (i * 53) % 680 + 12);
    benchmark::DoNotOptimize(frame<kCopia>(s, copy).constBits());
    int k = 0;
    for (auto _ : state) {
        s.line(k % 1000, 0, k % 1000, 699, 0xFF0000);
        ++k;
        benchmark::DoNotOptimize(frame<kCopia>(s, copy).constBits());
    }
}
void AddOneOpAndRenderCopia(benchmark::State& state) { AddOneOpAndRender<true>(state); }
void AddOneOpAndRenderCondivisa(benchmark::State& state) { AddOneOpAndRender<false>(state); }
BENCHMARK(AddOneOpAndRenderCopia)->Unit(benchmark::kMillisecond);
BENCHMARK(AddOneOpAndRenderCondivisa)->Unit(benchmark::kMillisecond);

}  // namespace
