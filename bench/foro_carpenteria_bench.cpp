// The formwork plan of the slab opening with its plan view on a recording surface: a slab
// 1200 × 900 between edge beams 30, joists at 40 (rib 10), solid bands 15, an opening 300 × 250
// at 400, 300 with its lower-right corner cut (vertex 120, 90), rim beams 40, and the concrete
// rim beams' bars (5 a layer) and stirrups (every 15 cm). Goal under 5 ms; about 0.08 ms for the
// plan and 0.1 ms with the view drawn on the development machine (Release).
#include <benchmark/benchmark.h>

#include "common/drawing/stato_disegno.h"
#include "modules/slab_opening/drawings/foro_carpenteria.h"
#include "modules/slab_opening/drawings/foro_piante.h"
#include "platform/draw/surface.h"

namespace {

dunor::DatiPiantaForo Pianta() {
    dunor::DatiPiantaForo p;
    dunor::GeometriaCarpenteriaForo& g = p.g;
    g.tipo = 2;
    g.Lx = 1200;
    g.Ly = 900;
    g.eL = g.eR = g.eB = g.eT = 30;
    g.XV1 = 400;
    g.XV3 = 700;
    g.YV1 = 300;
    g.YV2 = 550;
    g.HX = 300;
    g.HY = 250;
    g.DX = 120;
    g.DY = 90;
    g.DR = 500;
    g.DT = 350;
    g.i = 40;
    g.s = 10;
    g.F = 15;
    g.d1 = 15;
    g.LL = 30;
    g.Lb = 25;
    g.wL = g.wR = g.wB = g.wT = 40;
    g.nL = g.nR = g.nB = g.nT = 40;
    p.c = 3;
    p.wS = p.wL = p.wI = p.wR = 40;
    p.num.fill(5);
    p.Lbloc = {300, 250, 300, 250};
    p.PasBloc = {15, 15, 15, 15};
    return p;
}

void BM_CarpenteriaForo(benchmark::State& state) {
    const dunor::DatiPiantaForo p = Pianta();
    for (auto _ : state) {
        const dunor::CarpenteriaForo c = dunor::CalcolaCarpenteriaForo(p.g, 0, 0);
        benchmark::DoNotOptimize(c.blocchi.data());
    }
}
BENCHMARK(BM_CarpenteriaForo)->Unit(benchmark::kMicrosecond);

// The plan and the bars drawn through Linea on a picture, as the editor's screen pass does.
void BM_PiantaForoSuSuperficie(benchmark::State& state) {
    const dunor::DatiPiantaForo p = Pianta();
    platform::Surface pic(600, 700);
    pic.scale(0, 0, 1290, 1505);
    dunor::Disegno.PicDisegno = &pic;
    for (auto _ : state) {
        pic.cls();
        dunor::DisegnaCarpenteriaForo(dunor::CalcolaCarpenteriaForo(p.g, 30, -960));
        dunor::DisegnaPiantaForo(dunor::PiantaConTraviCA(p, 30, -960));
        benchmark::DoNotOptimize(pic.ops().size());
    }
    dunor::Disegno = {};
}
BENCHMARK(BM_PiantaForoSuSuperficie)->Unit(benchmark::kMicrosecond);

}  // namespace
