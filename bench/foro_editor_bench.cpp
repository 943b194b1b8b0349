// The slab opening's bar editor through its window: the program started headless, the shipped
// opening run from the run button (its bars laid out on the four views), the upper rim beam's view
// grown to 20 bars by duplication, one of them picked with the mouse and dragged with snap 5.
// Each iteration is one move event over PicArm5 with the left button down: the status panel, the
// snap box, the cursor, the section and the stirrup view at the cursor and the moved bar drawn
// over the kept image. A move without a button (the read-outs alone) is timed beside it.
// Goal: under 3 ms a move.
#include <benchmark/benchmark.h>

#include <string>

#include "app/dunor.h"
#include "bench/avvio_headless.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/slab_opening/window/foro.h"
#include "platform/ui/constants.h"

namespace {

using namespace dunor;

struct ProgrammaForo : bench::ProgrammaHeadless {
    Foro* w = nullptr;
    double x0 = 0, y0 = 0;

    ProgrammaForo() : ProgrammaHeadless("dunor_bench_editor_foro", kModuloForo) {
        w = Finestra<Foro>("no slab-opening window");
        if (!w) return;
        Dunor& d = dunor();
        w->set_client_size_twips(1280 * 15, 900 * 15);
        d.cmdElabora.click();
        if (!w->Risultati()) {
            errore = "the run failed";
            return;
        }
        // The upper beam's rows grown to 20 by duplicating its first bar.
        while (w->ConteggiFerri()[0] + w->ConteggiFerri()[1] < 20) {
            Armature.TipoSelezione = "Long";
            Armature.FerroSel = 1;
            const int prima = Armature.NumFerri;
            w->DuplicaSel();
            if (Armature.NumFerri == prima) {
                errore = "no room for 20 bars";
                return;
            }
        }
        w->PaginaArmatura.RidisegnaFerri();
        w->chkSnap.SetValue(platform::vbChecked);
        w->txt_snap.SetText("5");
        // The first bar, a quarter along, picked as the hand picks it.
        const auto& f = Armature.Ferri;
        x0 = f.XVertice(1, 1) + (f.XVertice(1, 2) - f.XVertice(1, 1)) / 4;
        y0 = f.YVertice(1, 1);
        platform::PictureBox& p = w->PicArm5;
        p.MouseMove(0, 0, static_cast<float>(x0), static_cast<float>(-y0));
        p.MouseDown(platform::vbLeftButton, 0, static_cast<float>(x0), static_cast<float>(-y0));
        if (Armature.TipoSelezione != "Long" || Armature.FerroSel < 1) errore = "no bar picked";
    }
};

void BM_TrascinaFerroForo(benchmark::State& st) {
    ProgrammaForo b;
    if (!b.errore.empty()) return st.SkipWithError(b.errore.c_str());
    platform::PictureBox& p = b.w->PicArm5;
    // The first move must drag the bar and draw the section, or the figure times nothing.
    const double x1 = Armature.Ferri.XVertice(Armature.FerroSel, 1);
    b.w->PicArm2.cls();
    p.MouseMove(platform::vbLeftButton, 0, static_cast<float>(b.x0 + 10), static_cast<float>(-b.y0));
    if (Armature.Ferri.XVertice(Armature.FerroSel, 1) != x1 + 10 || b.w->PicArm2.ops().empty())
        return st.SkipWithError("the move did not drag the bar");
    int k = 0;
    for (auto _ : st) {
        const double dx = 10 + 7 * (k++ % 8);
        p.MouseMove(platform::vbLeftButton, 0, static_cast<float>(b.x0 + dx), static_cast<float>(-b.y0));
    }
    p.MouseUp(platform::vbLeftButton, 0, static_cast<float>(b.x0), static_cast<float>(-b.y0));
}
BENCHMARK(BM_TrascinaFerroForo)->Unit(benchmark::kMillisecond);

void BM_PuntatoreForo(benchmark::State& st) {
    ProgrammaForo b;
    if (!b.errore.empty()) return st.SkipWithError(b.errore.c_str());
    platform::PictureBox& p = b.w->PicArm5;
    p.MouseUp(platform::vbLeftButton, 0, static_cast<float>(b.x0), static_cast<float>(-b.y0));
    int k = 0;
    for (auto _ : st) {
        const double dx = 10 + 7 * (k++ % 8);
        p.MouseMove(0, 0, static_cast<float>(b.x0 + dx), static_cast<float>(-b.y0 - 20));
    }
}
BENCHMARK(BM_PuntatoreForo)->Unit(benchmark::kMillisecond);

}  // namespace
