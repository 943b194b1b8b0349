// CalcolaSLU_Sezione over a grid of 10,000 (N, M) pairs, from a tension beyond the bars' capacity
// to a compression beyond the squash load and from no moment to well past the largest one, for a
// rectangle (the strain regions' own equations) and for a T whose neutral axis reaches the web
// (its regions solved on the real widths). Time per pair: the time per iteration / 10,000. The
// materials are computed once and passed in; the frozen reference is timed beside the check in use
// (the *Riferimento runs), each pair's result passed as the next one's previous record.
#include <benchmark/benchmark.h>

#include <vector>

#include "common/materials/materiali.h"
#include "common/sections/sezione_slu.h"
#include "tests/common/sections/riferimento/sezione_slu.h"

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

using Verifica = EsitoSLU (*)(const SezioneRettT&, const MaterialiCalcolo&, double, double, const EsitoSLU&);

void esegui(benchmark::State& state, const Sezione& s, double n_min, double n_max, double m_max, Verifica verifica) {
    AzzeraStatoProgramma();
    Materiali.TipoAcciaio = "B450C";
    Materiali.Fyk = 4500;
    Materiali.Rck = 300;
    Materiali.OpzLegameAcciaio = static_cast<int>(state.range(0));
    CalcolaMateriali();
    const MaterialiCalcolo m = Materiali;
    const auto coppie = griglia(n_min, n_max, m_max);
    const SezioneRettT sezione{s.B, s.Bw, s.hf, s.H, s.A1, s.A2, s.c, s.forma};
    long non_validi = 0;
    EsitoSLU r;
    for (auto _ : state) {
        non_validi = 0;
        for (const auto& [n, mo] : coppie) {
            r = verifica(sezione, m, n, mo, r);
            non_validi += r.Valido ? 0 : 1;
            benchmark::DoNotOptimize(r.MomentoUltimo);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(coppie.size()));
    state.counters["s_per_coppia"] = benchmark::Counter(
        static_cast<double>(state.iterations() * static_cast<long>(coppie.size())),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["non_validi"] = static_cast<double>(non_validi);
}

EsitoSLU in_uso(const SezioneRettT& s, const MaterialiCalcolo& m, double N, double M, const EsitoSLU& p) {
    return CalcolaSLU_Sezione(s, m, N, M, p);
}
EsitoSLU di_riferimento(const SezioneRettT& s, const MaterialiCalcolo& m, double N, double M, const EsitoSLU& p) {
    return riferimento::CalcolaSLU_Sezione(s, m, N, M, p);
}

// 30 × 50, c 4, 12 and 6 cm²: squash load about 259,000 kg, bars 70,400 kg in tension.
const Sezione kRettangolo{30, 30, 0, 50, 12, 6, 4, "R"};
// Flange 80 × 5 over a web 25, depth 50, 15 and 4 cm².
const Sezione kT{80, 25, 5, 50, 15, 4, 4, "T"};

void Rettangolo(benchmark::State& state) { esegui(state, kRettangolo, -80000, 300000, 40000, in_uso); }
void RettangoloRiferimento(benchmark::State& state) { esegui(state, kRettangolo, -80000, 300000, 40000, di_riferimento); }
void SezioneT(benchmark::State& state) { esegui(state, kT, -80000, 350000, 50000, in_uso); }
void SezioneTRiferimento(benchmark::State& state) { esegui(state, kT, -80000, 350000, 50000, di_riferimento); }

}  // namespace

// Argument: the steel law (0: εud 0.01, 1: εud 0.0675).
BENCHMARK(Rettangolo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RettangoloRiferimento)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SezioneT)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SezioneTRiferimento)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
