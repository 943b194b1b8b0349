// The section analysis services per call: the homogenised properties (GeoMasseCA) of a
// 130-vertex tube drawn with its cut and of a 200-vertex wavy outline with 20 bars, and one pass
// of the cracked-section loop on a 64-vertex annulus: gross section, the tensioned part beyond
// an inclined axis, its properties, and the reacting section without it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "modules/sections/checks/parte_non_reagente.h"
#include "modules/sections/checks/proprieta_omogenee.h"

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

std::vector<FerroSezione> Ferri(int n, double raggio) {
    std::vector<FerroSezione> f;
    for (int k = 0; k < n; ++k) f.push_back({raggio * std::cos(2 * kPi * k / n), raggio * std::sin(2 * kPi * k / n), 16});
    return f;
}

void BM_GeoMasseCA_Tubo130(benchmark::State& s) {
    DatiGeoMasseCA d;
    d.contorno = Tubo(64, 30, 25);
    for (auto _ : s) benchmark::DoNotOptimize(GeoMasseCA(d));
}
BENCHMARK(BM_GeoMasseCA_Tubo130)->Unit(benchmark::kMicrosecond);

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
        benchmark::DoNotOptimize(GeoMasseCA(d));
    }
}
BENCHMARK(BM_PassataParzializzata_Anello64)->Unit(benchmark::kMicrosecond);

}  // namespace
