// The seismic dialog's full recalculation on the shipped hazard database: the search over every
// node of the grid, the averaging, the values at the limit state, the kind's calculation and the
// texts of the results grid. One user action may run several of these, so each should take well
// under a few milliseconds. The second bench times the calculation after the search alone.
#include <benchmark/benchmark.h>

#include <string>

#include "dialogs/sismica/calcolo_sismico.h"

namespace {

using namespace dunor;

// Texts are moved in: GCC 12 warns falsely (-Wrestrict) on assigning literals here.
StatoDatiSismici Stato(int tipo) {
    StatoDatiSismici s;
    s.Sito.Longitudine = 13.4;
    s.Sito.Latitudine = 42.35;
    s.StatoLimite = std::string("SLV --> Pvr=10%");
    s.CatSuolo = std::string("C");
    s.CatTopografica = std::string("T2");
    s.QuotaRelativa = 0.5;
    s.Csi = std::string("5");
    s.Periodo = 0.6;
    s.Q0 = 4;
    s.TipoSpettro = tipo;
    return s;
}

void BM_RicalcoloCompleto(benchmark::State& state) {
    const ArchivioSismico archivio = ArchivioSismico::Apri(std::string(DUNOR_DATA_DIR) + "/DatiSismici.db");
    if (!archivio.aperto()) {
        state.SkipWithError(archivio.errore().c_str());
        return;
    }
    StatoDatiSismici s = Stato(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcolaParametriSismici(s, archivio));
        benchmark::DoNotOptimize(s.Testi.Valori);
    }
}
BENCHMARK(BM_RicalcoloCompleto)->Arg(kOpereSostegno)->Arg(kElasticoOrizz)->Arg(kVerticale)
    ->Unit(benchmark::kMicrosecond);

void BM_CalcoloDopoRicerca(benchmark::State& state) {
    const ArchivioSismico archivio = ArchivioSismico::Apri(std::string(DUNOR_DATA_DIR) + "/DatiSismici.db");
    StatoDatiSismici s = Stato(kInelasticoOrizz);
    CalcolaParametriSismici(s, archivio);
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaDaValoriSito(s));
}
BENCHMARK(BM_CalcoloDopoRicerca)->Unit(benchmark::kMicrosecond);

}  // namespace
