// The wall's preview as every keystroke in a box or grid cell redraws it: the example cantilever
// wall with a spur, both shelves, three layers with lower boundaries, water and surcharges on a
// picture the size of the main window's preview, drawn and rendered.
#include <benchmark/benchmark.h>

#include "modules/retaining_wall/analysis/muro_vertici_strati.h"
#include "modules/retaining_wall/drawings/muro_anteprima.h"
#include "platform/draw/surface.h"
#include "tests/modules/retaining_wall/input/muro_esempio.h"

namespace {

dunor::DatiMuro MuroCompleto() {
    dunor::DatiMuro d = dunor::testing::MuroEsempio();
    d.Sperone = 1;
    d.LunghezzaSperone = 50;
    d.SpessoreSperoneIncastro = 40;
    d.SpessoreSperoneEstremita = 30;
    d.PosizioneSperone = 200;
    d.MensolaAereaIn = 1;
    d.PosizioneMensolaAerea = 100;
    d.LunghezzaMensolaAerea = 80;
    d.SpessoreMensolaAereaIncastro = 40;
    d.SpessoreMensolaAereaEstremita = 20;
    d.MensolaAereaEs = 1;
    d.PosizioneMensolaEs = 150;
    d.LunghezzaMensolaEs = 60;
    d.SpessoreMensolaEsIncastro = 30;
    d.SpessoreMensolaEsEstremita = 15;
    d.ForzaVerticaleTesta = 1000;
    d.DistanzaFv = 20;
    d.ForzaOrizzontaleTesta = 500;
    d.DistanzaFo = 50;
    d.MomentoTesta = 200;
    d.Falda = 1;
    d.ProfonditaFalda = 300;
    d.NumLatiProfilo = 3;
    d.LatoLx = {0, 200, 300, 400, 0};
    d.LatoDh = {0, 60, 0, 40, 0};
    d.LatoQ = {0, 0, 1500, 500, 0};
    d.NumStrati = 3;
    d.Strati.resize(4);
    d.Strati[3] = d.Strati[2];
    d.Strati[2].AltezzaStrato = 250;
    for (int i = 1; i <= 2; ++i) {
        dunor::StratoTerreno& s = d.Strati[static_cast<std::size_t>(i)];
        s.NumLatiProfiloInf = 3;
        for (int k = 1; k <= 3; ++k) {
            s.XProfiloInf[k + 1] = s.XProfiloInf[k] + 150;
            s.YProfiloInf[k + 1] = s.YProfiloInf[k] - 10 * k;
        }
    }
    double angolo = 0;
    dunor::VerticiStrati(d, angolo);
    return d;
}

void BM_AnteprimaMuro(benchmark::State& state) {
    const dunor::DatiMuro d = MuroCompleto();
    platform::Surface pic(330, 280);
    for (auto _ : state) {
        dunor::DisegnaAnteprimaMuro(pic, d, true, {dunor::kMuroAltezzaMuro, 1, 1});
        benchmark::DoNotOptimize(pic.render());
    }
}
BENCHMARK(BM_AnteprimaMuro)->Unit(benchmark::kMillisecond);

}  // namespace
