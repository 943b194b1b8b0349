// The six pages of a 10-storey, 10-bay plane frame: laid out and filled from the record, and
// read back into it whole (the start of every run and every re-count).
#include <benchmark/benchmark.h>

#include "modules/plane_frame/analysis/telaio_griglie.h"

namespace {

dunor::DatiTelaio Telaio() {
    dunor::DatiTelaio d;
    dunor::DimensionaTelaio(d, 11, 10);
    for (int j = 1; j <= 10; ++j) d.LuceTrave[j] = 500 + j;
    for (int s = 1; s <= 10; ++s) {
        d.LuceRitto[s] = 320;
        d.ForzaOrizzontale[s] = 1000 * s;
        for (int j = 1; j <= 10; ++j) d.BaseTrave[s][j] = 30, d.AltezzaTrave[s][j] = 50, d.CaricoPermTrave[s][j] = 2000;
        for (int i = 1; i <= 11; ++i) d.BaseRitto[s][i] = 30, d.MomentoNodo[s][i] = 10.5 * i;
    }
    return d;
}

void BM_DisponiERiempiPagine(benchmark::State& state) {
    const dunor::DatiTelaio d = Telaio();
    for (auto _ : state) {
        dunor::CelleTelaio c;
        for (int p = 0; p < dunor::kPagineTelaio; ++p) {
            dunor::SettaggioGriglia(p, d, false, c[static_cast<std::size_t>(p)]);
            dunor::RiempiGriglia(p, d, c[static_cast<std::size_t>(p)]);
        }
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_DisponiERiempiPagine)->Unit(benchmark::kMillisecond);

void BM_AcquisisciTutteLePagine(benchmark::State& state) {
    dunor::DatiTelaio d = Telaio();
    dunor::CelleTelaio c;
    for (int p = 0; p < dunor::kPagineTelaio; ++p) {
        dunor::SettaggioGriglia(p, d, false, c[static_cast<std::size_t>(p)]);
        dunor::RiempiGriglia(p, d, c[static_cast<std::size_t>(p)]);
    }
    for (auto _ : state) {
        for (int p = 0; p < dunor::kPagineTelaio; ++p) dunor::AcquisisciGriglia(p, c[static_cast<std::size_t>(p)], d);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_AcquisisciTutteLePagine)->Unit(benchmark::kMillisecond);

}  // namespace
