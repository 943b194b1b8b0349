// The ultimate bending check of the section window per call (sez::FlessioneSLU: the polygonal
// solver on the section and its materials), over 20 (N, M) pairs from tension to near the cap:
// a 30 × 50 rectangle with 3ø16 top and bottom, and a 48-sided circle of radius 25 with 12ø16.
// Time per check: the time per iteration / 20.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "modules/sections/analysis/flessione_slu.h"
#include "modules/sections/analysis/proprieta_omogenee.h"

namespace {

using namespace dunor::sez;
constexpr double kPi = std::numbers::pi;

void Strato(dunor::StratoFerri& s, const std::vector<FerroSezione>& f) {
    s.Dimensiona(static_cast<int>(f.size()));
    s.NumFerri1 = static_cast<std::int16_t>(f.size());
    for (std::size_t i = 0; i < f.size(); ++i) {
        s.AscissaFerro(static_cast<long>(i + 1)) = f[i].x;
        s.OrdinataFerro(static_cast<long>(i + 1)) = f[i].y;
        s.DiametroFerro(static_cast<long>(i + 1)) = 16;
    }
}

DatiFlessioneSLU Rettangolo() {
    DatiFlessioneSLU d;
    d.contorno = {{0, 0}, {0, 50}, {30, 50}, {30, 0}};
    Strato(d.FerriSup, {{4, 46, 16}, {15, 46, 16}, {26, 46, 16}});
    Strato(d.FerriInf, {{4, 4, 16}, {15, 4, 16}, {26, 4, 16}});
    return d;
}

DatiFlessioneSLU Cerchio() {
    DatiFlessioneSLU d;
    for (int i = 0; i < 48; ++i) {
        const double a = kPi / 2 - 2 * kPi * i / 48;  // clockwise
        d.contorno.push_back({25 * std::cos(a), 25 * std::sin(a)});
    }
    std::vector<FerroSezione> f;
    for (int i = 0; i < 12; ++i) f.push_back({20 * std::cos(2 * kPi * (i + 0.5) / 12), 20 * std::sin(2 * kPi * (i + 0.5) / 12), 16});
    Strato(d.FerriSup, f);
    d.ArmaturaPerimetrale = 1;
    d.TipoSezione = "circolare";
    return d;
}

const dunor::StatoMateriali& Materiali450() {
    dunor::Materiali = {};
    dunor::Materiali.Rck = 300;
    dunor::Materiali.Fyk = 4500;
    dunor::Materiali.TipoAcciaio = "B450C";
    dunor::CalcolaMateriali();
    return dunor::Materiali;
}

void Coppie(benchmark::State& st, DatiFlessioneSLU d) {
    const dunor::StatoMateriali& m = Materiali450();
    double somma = 0;
    for (auto _ : st) {
        for (int i = 0; i < 20; ++i) {
            d.N = -60000 + 15000.0 * i;
            d.M = 4000 + 800.0 * i;
            const EsitoFlessioneSLU e = FlessioneSLU(d, m);
            somma += e.GradoSicurezza;
        }
        benchmark::DoNotOptimize(somma);
    }
    st.SetItemsProcessed(st.iterations() * 20);
}

void FlessioneRettangolo(benchmark::State& st) { Coppie(st, Rettangolo()); }
void FlessioneCerchio(benchmark::State& st) { Coppie(st, Cerchio()); }
BENCHMARK(FlessioneRettangolo)->Unit(benchmark::kMillisecond);
BENCHMARK(FlessioneCerchio)->Unit(benchmark::kMillisecond);

}  // namespace
