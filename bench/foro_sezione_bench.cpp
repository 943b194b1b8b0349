// One pointer move over a slab opening's rim-beam view of 12 bars (six rows of two, straight and
// in two pieces): the cut placing the bars in the section, the cross-section (PicArm2, 350 × 205)
// and the stirrup view (PicArm4, 350 × 187) built and painted. Time per iteration is one move
// (goal: below 2 ms).
#include <benchmark/benchmark.h>

#include "common/bars/tabelle_ferri.h"
#include "modules/slab_opening/drawings/foro_sezioni.h"
#include "platform/draw/surface.h"

namespace {

using namespace dunor;

void BM_SezioneAlPuntatore(benchmark::State& state) {
    DatiSezioniForo d;
    d.Lateriz = 40;
    d.SpessoreSoletta = 4;
    d.Copriferro = 3;
    d.LunghezzaUncino = 8;
    d.AncStaf = 10;
    for (TraveSezioneForo& t : d.Travi) t = {30, 40, 30, 50, 20, 5, 0, 0, 0, 0, "", false, 30, false};
    StatoArmature& a = Armature;
    a.Ferri.Dimensiona(20, 6);
    a.Staffe.Dimensiona(10);
    a.NumFerri = 0;
    for (int i = 0; i < 6; ++i) {
        const int r = ++a.NumFerri;
        a.Ferri.TipoFerro(r) = i % 2 ? "dir_inf" : "dir_sup";
        a.Ferri.NumPosizione(r) = r;
        a.Ferri.NumFerriGruppo(r) = 2;
        const bool due = i >= 4;
        a.Ferri.NumVertici(r) = due ? 4 : 2;
        a.Ferri.XVertice(r, 1) = 10;
        a.Ferri.XVertice(r, 2) = due ? 120 : 190;
        a.Ferri.XVertice(r, 3) = 100;
        a.Ferri.XVertice(r, 4) = 190;
    }
    for (int j = 1; j <= 4; ++j) {
        a.Staffe.BracBloc(j) = 2;
        a.Staffe.FiBloc(j) = 8;
        a.Staffe.PasBloc(j) = 15;
        a.Staffe.LunghezzaStaffa(j) = 112;
    }
    platform::Surface p2(350, 205), p4(350, 187);
    const std::array<int, 8> strati{6, 0, 0, 0, 0, 0, 0, 0};
    double x = 20;
    for (auto _ : state) {
        SezioneAlPuntatoreForo(p2, p4, d, 5, x, strati, a);
        x = x > 180 ? 20 : x + 7;
    }
    state.counters["bars"] = 12;
}
BENCHMARK(BM_SezioneAlPuntatore)->Unit(benchmark::kMicrosecond);

}  // namespace
