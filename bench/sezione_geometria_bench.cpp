// The bare-outline geometry of the section window on a 200-vertex outline with 20 bars: the
// ear-clipping triangulation with area, centroid and static moments, the plastic moduli about
// the equal-area axes, and the placing of the bars, each per call.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "modules/sections/bars/strati_ferri.h"
#include "modules/sections/analysis/geo_masse.h"
#include "common/outlines/poligono.h"

namespace {

using namespace dunor::sez;

// 200 vertices, clockwise: a circle of radius 30 with 8 waves of ±3 cm (re-entrant corners).
Contorno Ondulato(int n = 200) {
    Contorno c;
    for (int k = 0; k < n; ++k) {
        const double t = -2 * std::numbers::pi * k / n;
        const double r = 30 + 3 * std::sin(8 * t);
        c.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return c;
}

Contorno Convesso(int n = 200) {
    Contorno c;
    for (int k = 0; k < n; ++k) {
        const double t = -2 * std::numbers::pi * k / n;
        c.push_back({30 * std::cos(t), 30 * std::sin(t)});
    }
    return c;
}

void BM_GeoMasseOndulato(benchmark::State& s) {
    const Contorno c = Ondulato();
    for (auto _ : s) benchmark::DoNotOptimize(GeoMasse(c));
}
BENCHMARK(BM_GeoMasseOndulato)->Unit(benchmark::kMillisecond);

void BM_GeoMasseConvesso(benchmark::State& s) {
    const Contorno c = Convesso();
    for (auto _ : s) benchmark::DoNotOptimize(GeoMasse(c));
}
BENCHMARK(BM_GeoMasseConvesso)->Unit(benchmark::kMillisecond);

void BM_ModuliPlastici(benchmark::State& s) {
    const Contorno c = Ondulato();
    for (auto _ : s) {
        benchmark::DoNotOptimize(ModuloPlasticoEquiarea(c, true));
        benchmark::DoNotOptimize(ModuloPlasticoEquiarea(c, false));
    }
}
BENCHMARK(BM_ModuliPlastici)->Unit(benchmark::kMillisecond);

// What every redraw of a concrete section recomputes before drawing: bases and 10 + 10 bars.
void BM_BasiEFerri(benchmark::State& s) {
    const Contorno c = Ondulato();
    dunor::StratoFerri sup, inf;
    sup.NumFerri1 = 10;
    inf.NumFerri1 = 10;
    sup.Dimensiona(10);
    inf.Dimensiona(10);
    DatiFerriSez d;
    d.CopriferroSup = d.CopriferroInf = 4;
    for (auto _ : s) {
        const auto b = BasiSez(c, 4, 4);
        benchmark::DoNotOptimize(FerriSez(c, b, d, sup, inf));
    }
}
BENCHMARK(BM_BasiEFerri)->Unit(benchmark::kMicrosecond);

void BM_AnelloVentiFerri(benchmark::State& s) {
    const Contorno c = Ondulato();
    dunor::StratoFerri sup, inf;
    sup.NumFerri1 = 20;
    sup.Dimensiona(20);
    DatiFerriSez d;
    d.CopriferroSup = 4;
    d.ArmaturaPerimetrale = 1;
    for (auto _ : s) {
        const auto b = BasiSez(c, 4, 4);
        benchmark::DoNotOptimize(FerriSez(c, b, d, sup, inf));
    }
}
BENCHMARK(BM_AnelloVentiFerri)->Unit(benchmark::kMicrosecond);

}  // namespace
