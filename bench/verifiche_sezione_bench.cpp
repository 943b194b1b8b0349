// The section checks per run: the whole cracked-section cycle of the allowable-stress check on a
// 64-vertex annulus (outer circle, cut, hole) with 12 bars under N and M, and the sweep of the
// ultimate M-N domain of the same section (first and second passes of both edges).
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "modules/sections/analysis/dominio_mn.h"
#include "modules/sections/analysis/verifica_ta.h"

namespace {

using namespace dunor::sez;
constexpr double kPi = std::numbers::pi;

// 2·(m + 1) vertices: 64 for m = 31.
Contorno Anello(int m, double R, double r) {
    Contorno c;
    for (int k = 0; k <= m; ++k) c.push_back({R * std::cos(-2 * kPi * k / m), R * std::sin(-2 * kPi * k / m)});
    for (int k = 0; k <= m; ++k) c.push_back({r * std::cos(2 * kPi * k / m), r * std::sin(2 * kPi * k / m)});
    return c;
}

std::vector<FerroSezione> Ferri(int n, double raggio) {
    std::vector<FerroSezione> f;
    for (int k = 0; k < n; ++k)
        f.push_back({raggio * std::cos(2 * kPi * (k + 0.5) / n), raggio * std::sin(2 * kPi * (k + 0.5) / n), 16});
    return f;
}

void CicloFessurato(benchmark::State& st) {
    DatiVerificaTA d;
    d.contorno = Anello(31, 40, 25);
    d.ferri = Ferri(12, 35);
    d.Parziale = true;
    d.N = 20000;
    d.Mx = 15000;
    int cicli = 0;
    for (auto _ : st) {
        const EsitoVerificaTA e = VerificaTA(d);
        cicli = e.NumCicli;
        benchmark::DoNotOptimize(e.tensioni.SigmaMax);
    }
    st.counters["cicli"] = cicli;
}
BENCHMARK(CicloFessurato)->Unit(benchmark::kMicrosecond);

void SpazzataDominioAnello(benchmark::State& st) {
    dunor::Materiali = {};
    dunor::Materiali.Rck = 300;
    dunor::Materiali.Fyk = 4500;
    dunor::Materiali.TipoAcciaio = "B450C";
    dunor::CalcolaMateriali();
    DatiFlessioneSLU d;
    d.contorno = Anello(31, 40, 25);
    d.ArmaturaPerimetrale = 1;
    const auto f = Ferri(12, 35);
    d.FerriSup.Dimensiona(12);
    d.FerriSup.NumFerri1 = 12;
    for (int i = 1; i <= 12; ++i) {
        d.FerriSup.AscissaFerro(i) = f[i - 1].x;
        d.FerriSup.OrdinataFerro(i) = f[i - 1].y;
        d.FerriSup.DiametroFerro(i) = 16;
    }
    size_t punti = 0;
    for (auto _ : st) {
        const DominioMN m = CalcolaDominio(d, dunor::Materiali);
        punti = m.positivo.size() + m.negativo.size();
        benchmark::DoNotOptimize(m.MMax);
    }
    st.counters["punti"] = static_cast<double>(punti);
}
BENCHMARK(SpazzataDominioAnello)->Unit(benchmark::kMillisecond);

}  // namespace
