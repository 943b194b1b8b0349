// The section analysis services per call: the homogenised properties (GeoMasseCA) of a
// 130-vertex tube drawn with its cut, of a 194-vertex rail-like outline and of a 200-vertex wavy
// outline with 20 bars, and one pass
// of the cracked-section loop on a 64-vertex annulus: gross section, the tensioned part beyond
// an inclined axis, its properties, and the reacting section without it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "modules/sections/analysis/parte_non_reagente.h"
#include "modules/sections/analysis/proprieta_omogenee.h"

namespace {

using namespace dunor::sez;
constexpr double kPi = std::numbers::pi;

// Outer circle clockwise, the cut, the hole counter-clockwise, back along the cut: 2·(m + 1).
Contorno Tubo(int m, double R, double r) {
    Contorno c;
    for (int k = 0; k <= m; ++k) c.push_back({R * std::cos(-2 * kPi * k / m), R * std::sin(-2 * kPi * k / m)});
    for (int k = 0; k <= m; ++k) c.push_back({r * std::cos(2 * kPi * k / m), r * std::sin(2 * kPi * k / m)});
    return c;
}

Contorno Ondulato(int n) {
    Contorno c;
    for (int k = 0; k < n; ++k) {
        const double t = -2 * kPi * k / n;
        const double r = 30 + 3 * std::sin(8 * t);
        c.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return c;
}

// A crane-rail-like outline of 194 vertices: head 6 × 4, web 1.6 × 9, foot 15 × 2, clockwise,
// each of its 12 corners rounded by 16 points (a quadratic arc on the corner), and one more
// vertex in the middle of each web side.
Contorno Rotaia() {
    const Contorno spigoli = {{-7.5, 0}, {-7.5, 2}, {-0.8, 2}, {-0.8, 11}, {-3, 11}, {-3, 15},
                              {3, 15},   {3, 11},   {0.8, 11},  {0.8, 2},   {7.5, 2}, {7.5, 0}};
    const int n = static_cast<int>(spigoli.size());
    Contorno c;
    for (int i = 0; i < n; ++i) {
        const Punto p = spigoli[(i + n - 1) % n], v = spigoli[i], s = spigoli[(i + 1) % n];
        const double lp = std::hypot(v.x - p.x, v.y - p.y), ls = std::hypot(s.x - v.x, s.y - v.y);
        const double r = 0.3;
        const Punto a{v.x + (p.x - v.x) * r / lp, v.y + (p.y - v.y) * r / lp};
        const Punto b{v.x + (s.x - v.x) * r / ls, v.y + (s.y - v.y) * r / ls};
        for (int k = 0; k < 16; ++k) {
            const double t = k / 15.0;
            c.push_back({(1 - t) * (1 - t) * a.x + 2 * t * (1 - t) * v.x + t * t * b.x,
                         (1 - t) * (1 - t) * a.y + 2 * t * (1 - t) * v.y + t * t * b.y});
        }
        if (i == 2 || i == 8) c.push_back({v.x, (v.y + s.y) / 2});  // along the web
    }
    return c;
}

std::vector<FerroSezione> Ferri(int n, double raggio) {
    std::vector<FerroSezione> f;
    for (int k = 0; k < n; ++k) f.push_back({raggio * std::cos(2 * kPi * k / n), raggio * std::sin(2 * kPi * k / n), 16});
    return f;
}

void BM_GeoMasseCA_Tubo130(benchmark::State& s) {
    DatiGeoMasseCA d;
    d.contorno = Tubo(64, 30, 25);
    if (!GeoMasseCA(d).valida) s.SkipWithError("tube not valid");
    for (auto _ : s) benchmark::DoNotOptimize(GeoMasseCA(d));
}
BENCHMARK(BM_GeoMasseCA_Tubo130)->Unit(benchmark::kMicrosecond);

void BM_GeoMasseCA_Rotaia194(benchmark::State& s) {
    DatiGeoMasseCA d;
    d.contorno = Rotaia();
    if (d.contorno.size() != 194 || !GeoMasseCA(d).valida) s.SkipWithError("rail outline not valid");
    for (auto _ : s) benchmark::DoNotOptimize(GeoMasseCA(d));
}
BENCHMARK(BM_GeoMasseCA_Rotaia194)->Unit(benchmark::kMicrosecond);

void BM_GeoMasseCA_Ondulato200ConFerri(benchmark::State& s) {
    DatiGeoMasseCA d;
    d.contorno = Ondulato(200);
    d.ferri = Ferri(20, 24);
    for (auto _ : s) benchmark::DoNotOptimize(GeoMasseCA(d));
}
BENCHMARK(BM_GeoMasseCA_Ondulato200ConFerri)->Unit(benchmark::kMicrosecond);

void BM_PassataParzializzata_Anello64(benchmark::State& s) {
    const Contorno c = Tubo(31, 40, 28);  // 64 vertices
    const auto ferri = Ferri(16, 34);
    if (c.size() != 64) s.SkipWithError("annulus not of 64 vertices");
    for (auto _ : s) {
        const unsigned corsa = NuovaCorsa();
        DatiGeoMasseCA d;
        d.contorno = c;
        d.ferri = ferri;
        d.Parziale = true;
        d.corsa = corsa;
        const auto lorda = GeoMasseCA(d);
        const auto parte = GeoSezNonReag(ParteOltreRetta(lorda.orario, Retta{-0.3, -1, -5}), lorda.YBaricentroSez, corsa);
        d.parte = &parte;
        const auto reagente = GeoMasseCA(d);
        if (!reagente.ParteTolta) s.SkipWithError("no part taken out");
        benchmark::DoNotOptimize(reagente);
    }
}
BENCHMARK(BM_PassataParzializzata_Anello64)->Unit(benchmark::kMicrosecond);

}  // namespace
