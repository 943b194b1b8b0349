// CalcolaSLU_Sezione over a grid of 10,000 (N, M) pairs, from a tension beyond the bars' capacity
// to a compression beyond the squash load and from no moment to well past the largest one, for a
// rectangle (the strain regions' own equations) and for a T whose neutral axis reaches the web
// (its regions solved on the real widths). Time per pair: the time per iteration / 10,000.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/materials/materiali.h"
#include "common/sections/sezione_slu.h"

namespace {

using namespace dunor;

struct Sezione {
    double B, Bw, hf, H, A1, A2, c;
    const char* forma;
};

constexpr int kLato = 100;  // 100 × 100 pairs

std::vector<std::pair<double, double>> griglia(double n_min, double n_max, double m_max) {
    std::vector<std::pair<double, double>> coppie;
    for (int i = 0; i < kLato; ++i) {
        for (int j = 0; j < kLato; ++j) {
            coppie.emplace_back(n_min + (n_max - n_min) * i / (kLato - 1), -m_max + 2 * m_max * j / (kLato - 1));
        }
    }
    return coppie;
}

void esegui(benchmark::State& state, const Sezione& s, double n_min, double n_max, double m_max) {
    AzzeraStatoProgramma();
    Materiali.TipoAcciaio = "B450C";
    Materiali.Fyk = 4500;
    Materiali.Rck = 300;
    Materiali.OpzLegameAcciaio = static_cast<int>(state.range(0));
    const auto coppie = griglia(n_min, n_max, m_max);
    const std::string forma = s.forma;
    long non_validi = 0;
    for (auto _ : state) {
        non_validi = 0;
        for (const auto& [n, m] : coppie) {
            double N = n, M = m;
            CalcolaSLU_Sezione(N, M, s.B, s.Bw, s.hf, s.H, s.A1, s.A2, s.c, forma);
            non_validi += RisultatiSLU.Valido ? 0 : 1;
            benchmark::DoNotOptimize(RisultatiSLU.MomentoUltimo);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(coppie.size()));
    state.counters["s_per_coppia"] = benchmark::Counter(
        static_cast<double>(state.iterations() * static_cast<long>(coppie.size())),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["non_validi"] = static_cast<double>(non_validi);
}

// 30 × 50, c 4, 12 and 6 cm²: squash load about 259,000 kg, bars 70,400 kg in tension.
void Rettangolo(benchmark::State& state) {
    esegui(state, {30, 30, 0, 50, 12, 6, 4, "R"}, -80000, 300000, 40000);
}

// Flange 80 × 5 over a web 25, depth 50, 15 and 4 cm².
void SezioneT(benchmark::State& state) {
    esegui(state, {80, 25, 5, 50, 15, 4, 4, "T"}, -80000, 350000, 50000);
}

}  // namespace

// Argument: the steel law (0: εud 0.01, 1: εud 0.0675).
BENCHMARK(Rettangolo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SezioneT)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
