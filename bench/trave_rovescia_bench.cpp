// The inverted beam's input round: a 50-span project with both cantilevers read from its file,
// checked by both input checks, written back, and its preview drawn on a picture of the size of
// the main window's preview. Time per iteration is one whole round.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "common/stato_opzioni.h"
#include "modules/inverted_beam/analysis/trave_rov_file.h"
#include "modules/inverted_beam/analysis/trave_rov_input.h"
#include "modules/inverted_beam/analysis/trave_rov_validazione.h"
#include "modules/inverted_beam/drawings/trave_rov_anteprima.h"
#include "runtime/text_file.h"

namespace {

using namespace dunor;
namespace fs = std::filesystem;

DatiTraveRov TraveCinquantaCampate() {
    DatiTraveRov d;
    const int n = kMaxCampateRov;
    DimensionaTraveRov(d, n);
    d.MetodoCalcolo = 1;
    d.TestoDati = {std::to_string(n), "2", "10", "4", "300", "97.5", "6", "18", "19.8", "2600", "141.1", "10.56",
                   "11.30", "4500", "3913.04", "15", "2"};
    AcquisisciParametriRov(d);
    for (int i = 0; i <= n + 1; ++i) {
        d.LuceCampata[i] = i == 0 || i == n + 1 ? 120 : 500 + 10 * (i % 7);
        d.BaseAnima[i] = 40;
        d.BaseMaggiore[i] = 140;
        d.AltezzaAla[i] = 30;
        d.AltezzaTotale[i] = 80;
        d.PesoProprio[i] = PesoProprioRov(40, 140, 30, 80);
    }
    for (int i = 1; i <= n + 1; ++i) {
        d.NomeAppoggio[i] = "P" + std::to_string(i);
        d.LarghezzaAppoggio[i] = 40;
        d.CaricoG1Pilastro[i] = 80000;
        d.CaricoG2Pilastro[i] = 20000;
        d.CaricoQPilastro[i] = 30000;
        d.MomentoPilastro[i] = i % 2 ? 2500 : -2500;
        d.CodiceCarico[i] = 1 + i % 6;
    }
    return d;
}

void scrivi(const fs::path& p, DatiTraveRov& d, const StatoOpzioniModulo& o) {
    rt::TextFileWriter f(p);
    f.write_line("DUNOR 1.0.0");
    ScriviCorpoTraveRov(f, d);
    ScriviOpzioniTraveRov(f, o);
    f.close();
}

void BM_ProgettoCinquantaCampate(benchmark::State& state) {
    const fs::path cartella = fs::temp_directory_path() / "dunor_bench_trave_rovescia";
    fs::create_directories(cartella);
    const fs::path file = cartella / "cinquanta.trv", copia = cartella / "copia.trv";
    StatoOpzioniModulo opzioni;
    DatiTraveRov d = TraveCinquantaCampate();
    scrivi(file, d, opzioni);
    platform::Surface pic(220, 220);
    for (auto _ : state) {
        rt::TextFileReader f(file);
        f.read_line();
        DatiTraveRov letto = LeggiCorpoTraveRov(f);
        LeggiOpzioniTraveRov(f, opzioni);
        const bool base = VerificaBaseValoriRov(letto).ok;
        const bool valori = VerificaDatiRov(letto, {}).ok;
        scrivi(copia, letto, opzioni);
        const MisureAnteprimaRov m = DisegnaAnteprimaRov(pic, letto, {kAnteprimaCampate, 3, 6});
        benchmark::DoNotOptimize(base);
        benchmark::DoNotOptimize(valori);
        benchmark::DoNotOptimize(m.lato);
    }
    fs::remove_all(cartella);
}
BENCHMARK(BM_ProgettoCinquantaCampate)->Unit(benchmark::kMillisecond);

}  // namespace
