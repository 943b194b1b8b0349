// The slab's in-plane stiffness before and after the opening, all three kinds in both
// directions, for each shape and each slab model: the sized analysis calls it on every pass that
// widens a rim beam. Goal: under 50 µs a call.
#include <benchmark/benchmark.h>

#include "modules/slab_opening/analysis/foro_rigidezze.h"

namespace {

using namespace dunor;

IngressoRigidezze Solaio(int tipo, bool effettivo) {
    IngressoRigidezze in;
    in.Lx = 500, in.Ly = 400, in.h = 24, in.s = 4, in.b0 = 10, in.i = 50;
    in.Fx = 120, in.Fy = 100, in.a = 150, in.d = 230, in.c = 120, in.e = 180;
    in.vx = 50, in.vy = 40;
    in.TipoForo = tipo;
    in.Effettivo = effettivo;
    in.RigFle = in.RigTag = in.RigAss = true;
    in.Ecm = 314471.6, in.GCls = 136726.8, in.EAcciaio = 2100000;
    in.PercentFe = 1;
    for (TraveRigidezza& t : in.Travi) t.Base = 30;
    in.Travi[kTraveSin] = {45, true, 30};
    return in;
}

void BM_RigidezzeForo(benchmark::State& state) {
    const IngressoRigidezze in = Solaio(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        RigidezzeForo r = CalcolaRigidezzeForo(in);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RigidezzeForo)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->ArgNames({"forma", "effettivo"});

}  // namespace
