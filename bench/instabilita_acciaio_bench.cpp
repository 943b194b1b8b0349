// A pick in the buckling window's list as the user has it: the profile list of the angles read
// from "Profili.acc", then one check with its table reads (the profile's record, the grade's ω
// table and, for a battened member, "Crit.acc"). Goal: well under 2 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "modules/steel_buckling/analysis/tabelle_acciaio.h"
#include "modules/steel_buckling/analysis/verifica_instabilita.h"

namespace {

using namespace dunor;
const std::filesystem::path kDati = DUNOR_DATA_DIR;

void scelta(benchmark::State& state, int composizione, const char* imbottitura) {
    DatiAcciaio d;
    d.Composizione = composizione;
    d.TestoDati = {imbottitura, "", "", "", "300", "12000"};
    for (auto _ : state) {
        const TabellaProfiliAcciaio t = LeggiProfiliAcciaio(kDati / kFileProfiliAcciaio);
        const auto nomi = ElencoProfili(t, 'L', 'L');
        const TabellaProfiliAcciaio r = LeggiProfiliAcciaio(kDati / kFileProfiliAcciaio);
        IngressoVerifica in;
        in.Dati = d;
        in.CodiceCollegamento = CodiceCollegamento(composizione, 1, 1, true);
        const ProfiloElemento p = ElementoDaRecord(*CercaProfilo(r, nomi[22]));
        for (int i = 0; i < DatiComposizione(composizione).NumElementi; ++i) in.Elementi[i] = p;
        benchmark::DoNotOptimize(TrovaLambda(in, kDati));
    }
}

void BM_AngoloSingolo(benchmark::State& state) { scelta(state, 1, ""); }
void BM_AngoliImbottiti(benchmark::State& state) { scelta(state, 5, "1"); }
void BM_AngoliCalastrellati(benchmark::State& state) { scelta(state, 9, "1"); }

BENCHMARK(BM_AngoloSingolo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AngoliImbottiti)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AngoliCalastrellati)->Unit(benchmark::kMicrosecond);

}  // namespace
