// The M-N domain of a circular section: 72 points, 36 from each edge, as the domain window
// traces it. Radius 25 cm as a 72-sided polygon, 12ø16 on radius 20, Rck 300, B450C.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/records/stato_sezione.h"
#include "common/sections/dominio_mn.h"

namespace {

using namespace dunor;

double sezione_circolare() {
    auto& sv = SezioneVerifica;
    const int lati = 72, barre = 12;
    sv.XPoligono.redim(1, lati);
    sv.YPoligono.redim(1, lati);
    for (int i = 0; i < lati; ++i) {
        const double a = std::numbers::pi / 2 - 2 * std::numbers::pi * i / lati;  // clockwise
        sv.XPoligono(i + 1) = 25 + 25 * std::cos(a);
        sv.YPoligono(i + 1) = 25 + 25 * std::sin(a);
    }
    sv.NumVerticiPoligono = lati;
    sv.ArmaturaPerimetrale = 1;
    sv.FerriSup.Dimensiona(barre);
    sv.FerriSup.NumFerri1 = barre;
    for (int i = 0; i < barre; ++i) {
        const double a = 2 * std::numbers::pi * (i + 0.5) / barre;
        sv.FerriSup.DiametroFerro(i + 1) = 16;
        sv.FerriSup.AscissaFerro(i + 1) = 25 + 20 * std::cos(a);
        sv.FerriSup.OrdinataFerro(i + 1) = 25 + 20 * std::sin(a);
    }
    sv.YBaricentroSez = 25;
    Materiali.Rck = 300;
    Materiali.Fyk = 4500;
    Materiali.TipoAcciaio = "B450C";
    CalcolaMateriali();
    double ymin = sv.YPoligono(1), ymax = ymin;
    for (int i = 1; i <= lati; ++i) {
        ymin = std::min(ymin, sv.YPoligono(i));
        ymax = std::max(ymax, sv.YPoligono(i));
    }
    return ymax - ymin;
}

void BM_Dominio72Punti(benchmark::State& state) {
    const double H = sezione_circolare();
    double somma = 0;
    for (auto _ : state) {
        for (int lato : {1, -1})
            for (int i = 0; i < 36; ++i) {
                // From 10 cm above the edge to three heights below it.
                const double x = -10 + (3 * H + 10) * i / 35;
                double M = 0, N = 0, Nmax = 0;
                PuntoDominioMN(lato, x, H, M, N, Nmax);
                somma += M + N;
            }
        benchmark::DoNotOptimize(somma);
    }
    state.SetItemsProcessed(state.iterations() * 72);
}
BENCHMARK(BM_Dominio72Punti)->Unit(benchmark::kMillisecond);

}  // namespace
