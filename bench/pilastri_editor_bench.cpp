// The columns' elevation editor through the window, on a stack of 20 storeys after a run: storey
// 10's bar group picked with the mouse and dragged with snap 5 and ORTHO; each iteration is one
// move event over PicArm5 with the left button down, the group drawn over the persistent picture
// as the window draws it, and the same with the picture painted after each move. 1000 moves.
// Goal: under 2 ms a move.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/pilastri_finestra_bench.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "modules/columns/drawings/pilastri_telaio.h"
#include "modules/columns/window/pilastri.h"
#include "platform/ui/constants.h"

namespace {

using namespace dunor;

struct Pilastrata20 : bench::PilastrataFinestra20 {
    Pilastrata20() : PilastrataFinestra20("dunor-bench-pilastri-editor") {}
};

void TrascinaGruppoPilastri(benchmark::State& st, bool dipinto) {
    Pilastrata20 p;
    if (!p.errore.empty()) return st.SkipWithError(p.errore.c_str());
    Pilastri& w = *p.w;
    platform::PictureBox& pic = w.PicArm5;
    const auto& f = Armature.Ferri;
    int i = 0;
    for (int k = 1; k <= Armature.NumFerri; ++k)
        if (PianoFerro(w.PaginaArmatura.Telaio(), f, k) == 10) i = k;
    if (i == 0) return st.SkipWithError("no group in storey 10");
    // A third of the way up, clear of the labels.
    const float x0 = static_cast<float>(f.XVertice(i, 1));
    const float y0 = static_cast<float>(-(f.YVertice(i, 1) + 0.3 * (f.YVertice(i, 2) - f.YVertice(i, 1))));
    pic.mouse_move(0, 0, x0, y0);
    pic.click_at(x0, y0);
    if (Armature.TipoSelezione != "Long" || Armature.FerroSel != i) return st.SkipWithError("the group was not picked");
    pic.mouse_down(platform::vbLeftButton, 0, x0, y0);
    const double primo = f.XVertice(i, 1);
    double k = 0;
    for (auto _ : st) {
        k = std::fmod(k + 0.7, 60);
        pic.mouse_move(platform::vbLeftButton, 0, x0 + static_cast<float>(k), y0 - static_cast<float>(k / 3));
        if (dipinto) benchmark::DoNotOptimize(pic.image().pixels().data());
        benchmark::DoNotOptimize(f.XVertice(i, 1));
    }
    if (w.Editore().stato() != FaseMouse::Trascina) st.SkipWithError("the moves were no drag");
    pic.mouse_move(platform::vbLeftButton, 0, x0 + 30, y0);
    pic.mouse_up(platform::vbLeftButton, 0, x0 + 30, y0);
    if (f.XVertice(i, 1) == primo) st.SkipWithError("the group did not move");
    st.counters["storeys"] = w.Risultati().NumPiani;
}
void BM_TrascinaGruppoPilastri20(benchmark::State& st) { TrascinaGruppoPilastri(st, false); }
void BM_TrascinaGruppoPilastri20Dipinto(benchmark::State& st) { TrascinaGruppoPilastri(st, true); }
BENCHMARK(BM_TrascinaGruppoPilastri20)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrascinaGruppoPilastri20Dipinto)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
