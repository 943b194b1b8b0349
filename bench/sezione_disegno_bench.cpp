// The section view's redraw on a 200-vertex outline with 20 bars: the whole drawing pass of the
// window (extreme vertices, bar lines and bars placed again, outline, fill, axes, bars) recorded
// into the display list, the same pass unrecorded, and the zoom's replay of the list; with the
// bare-outline geometry GeoMasse of the same outline for comparison.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

#include "common/drawing/display_list.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "common/stato_percorsi.h"
#include "modules/sections/analysis/geo_masse.h"
#include "modules/sections/drawing/disegno_sezione.h"
#include "platform/draw/surface.h"
#include "runtime/paths.h"
#include "bench/radice_bench.h"

namespace {

using namespace dunor;
using namespace dunor::sez;

const bench::Radice radice;

// 200 vertices, clockwise: a circle of radius 30 with 8 waves of ±3 cm.
Contorno Ondulato() {
    Contorno c;
    for (int k = 0; k < 200; ++k) {
        const double t = -2 * std::numbers::pi * k / 200;
        const double r = 30 + 3 * std::sin(8 * t);
        c.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return c;
}

struct Vista {
    platform::Surface s{1000, 700};
    DatiDisegnoSez d;
    StratoFerri sup, inf;
    Vista() {
        s.scale(-64, -44.8, 64, 44.8);
        d.poligono = Ondulato();
        d.ferri.CopriferroSup = d.ferri.CopriferroInf = 4;
        d.lati = true;
        for (StratoFerri* f : {&sup, &inf}) {
            f->NumFerri1 = 6;
            f->NumFerri2 = 4;
            f->Diametro1 = 16;
            f->Diametro2 = 20;
            f->Dimensiona(10);
            for (int i = 1; i <= 10; ++i) f->DiametroFerro(i) = static_cast<std::int16_t>(DiSecondoDiametro(i, 6, 4) ? 20 : 16);
        }
    }
};

void BM_RidisegnoRegistrato(benchmark::State& st) {
    Vista v;
    for (auto _ : st) {
        IniziaPassoDisegno(v.s);
        benchmark::DoNotOptimize(DisegnoSez(v.s, v.d, v.sup, v.inf));
        FinePassoDisegno();
    }
    st.counters["record"] = static_cast<double>(LeggiDisplayList().size());
}
BENCHMARK(BM_RidisegnoRegistrato)->Unit(benchmark::kMillisecond);

void BM_RidisegnoNonRegistrato(benchmark::State& st) {
    Vista v;
    Disegno.NoRegDis = true;
    for (auto _ : st) benchmark::DoNotOptimize(DisegnoSez(v.s, v.d, v.sup, v.inf));
}
BENCHMARK(BM_RidisegnoNonRegistrato)->Unit(benchmark::kMillisecond);

void BM_RidisegnoDaLista(benchmark::State& st) {
    Vista v;
    IniziaPassoDisegno(v.s);
    DisegnoSez(v.s, v.d, v.sup, v.inf);
    FinePassoDisegno();
    Disegno.PicDisegno = &v.s;
    for (auto _ : st) {
        v.s.cls();
        RidisegnaDaFile();
    }
    st.counters["record"] = static_cast<double>(LeggiDisplayList().size());
    st.counters["tratti"] = static_cast<double>(v.s.ops().size());
}
BENCHMARK(BM_RidisegnoDaLista)->Unit(benchmark::kMillisecond);

void BM_GeoMasse(benchmark::State& st) {
    const Contorno c = Ondulato();
    for (auto _ : st) benchmark::DoNotOptimize(GeoMasse(c));
}
BENCHMARK(BM_GeoMasse)->Unit(benchmark::kMillisecond);

}  // namespace
