// The M-N domain of a circular section: 72 points, 36 from each edge, as the domain window
// traces it. Radius 25 cm as a 72-sided polygon, 12ø16 on radius 20, Rck 300, B450C. The frozen
// reference (the section prepared again at every point) beside the edge prepared once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/sections/dominio_mn.h"
#include "tests/common/sections/riferimento/dominio_mn.h"

namespace {

using namespace dunor;

SezionePoligonale sezione_circolare() {
    SezionePoligonale s;
    const int lati = 72, barre = 12;
    for (int i = 0; i < lati; ++i) {
        const double a = std::numbers::pi / 2 - 2 * std::numbers::pi * i / lati;  // clockwise
        s.XPoligono.push_back(25 + 25 * std::cos(a));
        s.YPoligono.push_back(25 + 25 * std::sin(a));
    }
    s.ArmaturaPerimetrale = 1;
    s.FerriSup.Dimensiona(barre);
    s.FerriSup.NumFerri1 = barre;
    for (int i = 0; i < barre; ++i) {
        const double a = 2 * std::numbers::pi * (i + 0.5) / barre;
        s.FerriSup.DiametroFerro(i + 1) = 16;
        s.FerriSup.AscissaFerro(i + 1) = 25 + 20 * std::cos(a);
        s.FerriSup.OrdinataFerro(i + 1) = 25 + 20 * std::sin(a);
    }
    s.YBaricentroSez = 25;
    return s;
}

const StatoMateriali& materiali() {
    Materiali.Rck = 300;
    Materiali.Fyk = 4500;
    Materiali.TipoAcciaio = "B450C";
    CalcolaMateriali();
    return Materiali;
}

double altezza(const SezionePoligonale& s) {
    return *std::max_element(s.YPoligono.begin(), s.YPoligono.end()) -
           *std::min_element(s.YPoligono.begin(), s.YPoligono.end());
}

// From 10 cm above the edge to three heights below it.
double profondita(int i, double H) { return -10 + (3 * H + 10) * i / 35; }

void BM_Dominio72Punti(benchmark::State& state) {
    const SezionePoligonale s = sezione_circolare();
    const StatoMateriali& m = materiali();
    const double H = altezza(s);
    double somma = 0;
    for (auto _ : state) {
        for (int lato : {1, -1}) {
            const LatoDominioMN bordo(s, m, lato, H);
            for (int i = 0; i < 36; ++i) {
                const EsitoPuntoDominioMN p = bordo.Punto(profondita(i, H));
                somma += p.M + p.N;
            }
        }
        benchmark::DoNotOptimize(somma);
    }
    state.SetItemsProcessed(state.iterations() * 72);
}
BENCHMARK(BM_Dominio72Punti)->Unit(benchmark::kMillisecond);

void BM_Dominio72PuntiRiferimento(benchmark::State& state) {
    const SezionePoligonale s = sezione_circolare();
    const StatoMateriali& m = materiali();
    const double H = altezza(s);
    double somma = 0;
    for (auto _ : state) {
        for (int lato : {1, -1})
            for (int i = 0; i < 36; ++i) {
                const riferimento::EsitoPuntoDominioMN p = riferimento::PuntoDominioMN(s, m, lato, profondita(i, H), H);
                somma += p.M + p.N;
            }
        benchmark::DoNotOptimize(somma);
    }
    state.SetItemsProcessed(state.iterations() * 72);
}
BENCHMARK(BM_Dominio72PuntiRiferimento)->Unit(benchmark::kMillisecond);

}  // namespace
