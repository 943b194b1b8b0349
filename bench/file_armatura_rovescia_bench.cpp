// The inverted beam's reinforcement file for a full 50-span table (1500 bars of 6 vertices, 500
// blocks): the body written, and read back through the whole-file loader. Goal: each under 100 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/inverted_beam/reinforcement/file_armatura_rov.h"
#include "modules/inverted_beam/reinforcement/predisposizione_ferri.h"

namespace dunor {
namespace {

constexpr int kCampate = 50;

std::filesystem::path Riempi() {
    EditorTraveRov e;
    PreparaTabelleRov(Armature, e, kCampate);
    auto& f = Armature.Ferri;
    for (int i = 1; i <= f.Capacita(); ++i) {
        AggiungiFerro();
        f.TipoFerro(i) = "pie_inf";
        f.DescrizioneFerro(i) = "Piegato inferiore";
        f.TestoFerro(i) = "3ø16   L=1234";
        f.NumVertici(i) = 6;
        for (int k = 1; k <= 6; ++k) {
            f.XVertice(i, k) = 100.0 / 3 * i + 41.7 * k;
            f.YVertice(i, k) = -212.333333333333 - k;
        }
        f.Diametro(i) = 16;
        f.FontFiDim(i) = 8.25f;
    }
    auto& s = Armature.Staffe;
    for (int j = 1; j <= s.Capacita(); ++j) {
        AggiungiStaffa();
        s.TipoBlocco(j) = "centro";
        s.NumVerticiBlocco(j) = 4;
        for (int k = 1; k <= 4; ++k) {
            s.XVerticeBlocco(j, k) = 450.0 / 7 * j + k;
            s.YVerticeBlocco(j, k) = -150.0 - k;
        }
        s.PasBloc(j) = 12.5;
    }
    const auto p = std::filesystem::temp_directory_path() / "file_armatura_rovescia_bench.arm";
    rt::TextFileWriter w(p);
    w.write_line("DUNOR 1.0");
    w.write_line("TraveRov");
    SalvaConfigFerriRov(w);
    w.close();
    return p;
}

void BM_SalvaArmaturaRovescia(benchmark::State& state) {
    const auto p = Riempi();
    for (auto _ : state) {
        rt::TextFileWriter w(p);
        w.write_line("DUNOR 1.0");
        w.write_line("TraveRov");
        SalvaConfigFerriRov(w);
        w.close();
    }
    state.counters["ferri"] = Armature.NumFerri;
}
BENCHMARK(BM_SalvaArmaturaRovescia)->Unit(benchmark::kMillisecond);

void BM_CaricaArmaturaRovescia(benchmark::State& state) {
    const auto p = Riempi();
    for (auto _ : state) {
        const auto e = CaricaArmaturaRov(p);
        if (!e.caricato) state.SkipWithError(e.messaggio.c_str());
    }
    state.counters["staffe"] = Armature.NumStaffe;
}
BENCHMARK(BM_CaricaArmaturaRovescia)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunor
