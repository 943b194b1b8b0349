// CalcolaSLU_SezioneGenerica over a grid of 20 × 20 (N, M) pairs, from a tension beyond the bars'
// capacity to a compression beyond the squash load and from no moment to well past the largest
// one, on a column's rectangle 40 × 85 with 14ø12 at their places along the depth in one
// perimeter layer. Time per pair: the time per iteration / 400. The frozen march is timed beside
// the search in use (the *Riferimento run), each pair's result passed on as the next one's
// previous record.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "common/materials/materiali.h"
#include "common/sections/sezione_poligonale.h"
#include "tests/common/sections/riferimento/sezione_poligonale.h"

namespace {

using namespace dunor;

constexpr double kB = 40, kH = 85;

SezionePoligonale pilastro() {
    const std::vector<double> quote = {5, 5, 5, 5, 5, 5, 42.5, 42.5, 80, 80, 80, 80, 80, 80};
    SezionePoligonale s;
    s.XPoligono = {0, 0, kB, kB};
    s.YPoligono = {0, kH, kH, 0};
    s.ArmaturaPerimetrale = 1;
    const long n = static_cast<long>(quote.size());
    s.FerriSup.Dimensiona(n);
    s.FerriSup.NumFerri1 = static_cast<std::int16_t>(n);
    s.FerriSup.Diametro1 = 12;
    for (long i = 1; i <= n; ++i) {
        s.FerriSup.DiametroFerro(i) = 12;
        s.FerriSup.OrdinataFerro(i) = quote[static_cast<std::size_t>(i - 1)];
        s.FerriSup.AscissaFerro(i) = kB / 2;
    }
    s.FerriSup.Assegnato = 1;
    s.XBaricentroSez = kB / 2;
    s.YBaricentroSez = kH / 2;
    return s;
}

using Verifica = EsitoSLU_SezioneGenerica (*)(const SezionePoligonale&, const StatoMateriali&, double, double,
                                               double, const std::string&, const EsitoSLU_SezioneGenerica&);

void esegui(benchmark::State& state, Verifica verifica) {
    DatiMateriali d;
    d.TipoAcciaio = "B450C";
    d.Fyk = 4500;
    d.Rck = 300;
    const MaterialiCalcolo m = CalcolaMateriali(d);
    const SezionePoligonale s = pilastro();
    std::vector<std::pair<double, double>> coppie;
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j) coppie.emplace_back(-80000 + 700000.0 * i / 19, -60000 + 120000.0 * j / 19);
    long equilibri = 0;
    EsitoSLU_SezioneGenerica r;
    for (auto _ : state) {
        equilibri = 0;
        for (const auto& [n, mo] : coppie) {
            r = verifica(s, m, n, mo, kH, "R", r);
            equilibri += r.Equilibrio ? 1 : 0;
            benchmark::DoNotOptimize(r.MomentoUltimo);
        }
    }
    state.counters["s_per_coppia"] = benchmark::Counter(
        static_cast<double>(state.iterations() * static_cast<long>(coppie.size())),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["equilibri"] = static_cast<double>(equilibri);
}

EsitoSLU_SezioneGenerica in_uso(const SezionePoligonale& s, const StatoMateriali& m, double N, double M, double H,
                                const std::string& f, const EsitoSLU_SezioneGenerica& p) {
    return CalcolaSLU_SezioneGenerica(s, m, N, M, H, f, p);
}
EsitoSLU_SezioneGenerica di_riferimento(const SezionePoligonale& s, const StatoMateriali& m, double N, double M,
                                        double H, const std::string& f, const EsitoSLU_SezioneGenerica& p) {
    return riferimento::CalcolaSLU_SezioneGenerica(s, m, N, M, H, f, p);
}

void Pilastro(benchmark::State& state) { esegui(state, in_uso); }
void PilastroRiferimento(benchmark::State& state) { esegui(state, di_riferimento); }

}  // namespace

BENCHMARK(Pilastro)->Unit(benchmark::kMillisecond);
BENCHMARK(PilastroRiferimento)->Unit(benchmark::kMillisecond);
