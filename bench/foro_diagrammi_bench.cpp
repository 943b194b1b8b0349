// The slab opening's five diagram views as a run shows them, with their six bitmaps: a slab of
// 900 cm between edge beams 30, an opening 140 × 110, the rim beams' forces from the slab strip;
// the slab on a picture of 600 × 700 pixels, the four beams on 420 × 310. Goal under 40 ms; about
// 6 ms on the development machine (Release).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "modules/slab_opening/analysis/foro_sollecitazioni.h"
#include "modules/slab_opening/drawings/foro_diagrammi.h"
#include "platform/draw/surface.h"

namespace {

void BM_DiagrammiForo(benchmark::State& state) {
    dunor::DatiSollecitazioniForo d;
    d.q = 650;
    d.LuceSolaioX = 900;
    d.BaseTraveBordoSin = d.BaseTraveBordoDes = d.BaseTraveBordoSup = d.BaseTraveBordoInf = 30;
    d.xA = 300, d.xB = 440;
    d.LuceForoY = 110;
    d.BaseTraveSup = d.BaseTraveInf = 30;
    dunor::RisultatiForo r;
    r.Riuscito = true;
    r.CaricoTotaleProgetto = d.q;
    r.G1Caratteristico = 300, r.G2Caratteristico = 150, r.QCaratteristico = 200;
    dunor::SollecitazioniForo(d, r);
    r.Sup.LarghezzaNetta = r.Inf.LarghezzaNetta = 30;
    const auto dir = std::filesystem::temp_directory_path() / "dunor_bench_diagrammi_foro";
    std::filesystem::create_directories(dir);
    dunor::ContestoViste c;
    c.CartellaImmagini = dir.string();
    c.NomeFileBase = "bench";
    platform::Surface pic1(600, 700), pic2(420, 310), pic3(420, 310), pic4(420, 310), pic5(420, 310);
    for (auto _ : state) {
        dunor::Vista_CarichiDiagrammi(pic1, r, c);
        dunor::Vista_DiagrammiTrave(pic2, r, dunor::VistaForo::TraveAB, c);
        dunor::Vista_DiagrammiTrave(pic3, r, dunor::VistaForo::TraveDC, c);
        dunor::Vista_DiagrammiTrave(pic4, r, dunor::VistaForo::TraveDA, c);
        dunor::Vista_DiagrammiTrave(pic5, r, dunor::VistaForo::TraveCB, c);
        benchmark::DoNotOptimize(pic1.ops().size());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DiagrammiForo)->Unit(benchmark::kMillisecond);

}  // namespace
