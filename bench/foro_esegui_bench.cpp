// The slab opening's run as the window makes it, without the window: the default project sized
// by the program, its bars laid out in the four bar views, the five diagram views with their six
// bitmaps, and the re-check of the bars as laid (the reinforcement editor's pages are drawn by
// their own bench). Goal under 150 ms; about 5 ms on the development machine (Release).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "modules/slab_opening/analysis/foro_dimensionamento.h"
#include "modules/slab_opening/drawings/foro_diagrammi.h"
#include "modules/slab_opening/reinforcement/foro_predisposizione.h"
#include "modules/slab_opening/reinforcement/foro_riesegui.h"
#include "platform/draw/surface.h"
#include "tests/modules/slab_opening/analysis/foro_esempio.h"

namespace {

void BM_EseguiForo(benchmark::State& state) {
    const dunor::DatiForo d = dunor::testing::ForoEsempio();
    dunor::DatiMateriali b;
    b.TipoAcciaio = "B450C";
    b.ClasseCls = "C25/30";
    const dunor::MaterialiCalcolo m = dunor::MaterialiForo(d, b);
    dunor::OpzioniForo o;
    o.Lateriz = 25;
    dunor::ParametriFerriForo pf;
    pf.Copriferro = d.v(dunor::kForoCopriferro);
    pf.AncorL = 10;
    pf.AncStaf = 10;
    const auto dir = std::filesystem::temp_directory_path() / "dunor_bench_esegui_foro";
    std::filesystem::create_directories(dir);
    dunor::ContestoViste c;
    c.CartellaImmagini = dir.string();
    c.NomeFileBase = "bench";
    platform::Surface pic1(600, 700), pic2(420, 310), pic3(420, 310), pic4(420, 310), pic5(420, 310);
    for (auto _ : state) {
        const dunor::RisultatiForo r = dunor::AnalisiForo(d, m, o);
        if (!r.Riuscito) state.SkipWithError(r.Messaggio.c_str());
        dunor::PreparaTabelleForo(dunor::Armature, r);
        dunor::PredisposizioneFerri(dunor::Armature, d, r, pf, dunor::MisureVisteFerriForo{});
        dunor::Vista_CarichiDiagrammi(pic1, r, c);
        dunor::Vista_DiagrammiTrave(pic2, r, dunor::VistaForo::TraveAB, c);
        dunor::Vista_DiagrammiTrave(pic3, r, dunor::VistaForo::TraveDC, c);
        dunor::Vista_DiagrammiTrave(pic4, r, dunor::VistaForo::TraveDA, c);
        dunor::Vista_DiagrammiTrave(pic5, r, dunor::VistaForo::TraveCB, c);
        const dunor::ConteggiFerriForo n{r.Sup.NumFerriSup, r.Sup.NumFerriInf, r.Sin.NumFerriSup, r.Sin.NumFerriInf,
                                         r.Inf.NumFerriSup, r.Inf.NumFerriInf, r.Des.NumFerriSup, r.Des.NumFerriInf};
        benchmark::DoNotOptimize(
            dunor::RiEseguiCalcoli(r, dunor::Armature, n, dunor::ParametriRiesecuzioneForo(d, m, o, r), m));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EseguiForo)->Unit(benchmark::kMillisecond);

}  // namespace
