// The knee-beam stair's bar editor through its window: the program started headless, the stair of
// the shipped defaults run from toolbar button 27 with its bars laid out, the page shown, the
// tables then filled to their capacity (30 bars, 20 blocks) by copies of the laid-out rows. One
// bar is picked with the mouse and dragged across the view with snap 5; each iteration is one move
// event over PicArm6 with the left button down (status panel, snap box, the stretch, the section
// at the pointer, the moved bar drawn over the lasting picture), and the same with the picture as
// the desktop is handed it taken after each move. Goal: under 16 ms a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "app/dunor.h"
#include "bench/avvio_headless.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/stair_knee_beam/window/scalag.h"
#include "platform/ui/constants.h"
#include "runtime/text.h"

namespace {

using namespace dunor;

struct ProgrammaScalaG : bench::ProgrammaHeadless {
    ScalaG* w = nullptr;

    ProgrammaScalaG() : ProgrammaHeadless("dunor_bench_editor_scalag", kModuloScalaG) {
        w = Finestra<ScalaG>("no stair window");
        if (!w) return;
        Dunor& d = dunor();
        if (d.Check_InsArmature.Value() != platform::vbChecked) d.Check_InsArmature.click();
        d.BarraStrum.click_button(27);
        if (!w->Risultati.riuscito) {
            errore = "the run failed: " + w->Risultati.messaggio;
            return;
        }
        w->Invia("Mostra Armatura");
        const int nf = Armature.NumFerri, ns = Armature.NumStaffe;
        if (nf == 0 || ns == 0) {
            errore = "nothing laid out";
            return;
        }
        while (Armature.NumFerri < Armature.Ferri.Capacita()) {
            ++Armature.NumFerri;
            Armature.Ferri.CopiaRiga(1 + (Armature.NumFerri - 1) % nf, Armature.NumFerri);
            Armature.Ferri.NumPosizione(Armature.NumFerri) = Armature.NumFerri;
        }
        while (Armature.NumStaffe < Armature.Staffe.Capacita()) {
            ++Armature.NumStaffe;
            Armature.Staffe.CopiaRiga(1 + (Armature.NumStaffe - 1) % ns, Armature.NumStaffe);
            Armature.Staffe.NumPosizioneBlocco(Armature.NumStaffe) = Armature.NumStaffe;
        }
        w->PaginaArmatura.RidisegnaFerri();
    }
};

void TrascinaFerroScalaG(benchmark::State& st, bool dipinto) {
    ProgrammaScalaG p;
    if (!p.errore.empty()) return st.SkipWithError(p.errore.c_str());
    ScalaG& w = *p.w;
    platform::PictureBox& pic = w.PaginaArmatura.PicArm6;
    w.chkSnap.SetValue(platform::vbChecked);
    w.txt_snap.SetText("5");
    // A bar picked at a point of its first leg, away from its vertices.
    const auto& f = Armature.Ferri;
    int barra = 0;
    double x0 = 0, y0 = 0;
    for (int i = 1; i <= Armature.NumFerri && barra == 0; ++i) {
        if (f.NumVertici(i) < 2 || f.YVertice(i, 1) != f.YVertice(i, 2)) continue;
        for (double x = f.XVertice(i, 1) + 15; x < f.XVertice(i, 2) - 15 && barra == 0; x += 5) {
            const float px = static_cast<float>(x), py = static_cast<float>(-f.YVertice(i, 1));
            pic.mouse_move(0, 0, px, py);
            pic.click_at(px, py);
            if (Armature.TipoSelezione == "Long" && Armature.FerroSel >= 1) {
                barra = Armature.FerroSel;
                x0 = x;
                y0 = f.YVertice(i, 1);
            }
        }
    }
    if (barra == 0) return st.SkipWithError("no bar picked");
    pic.mouse_move(0, 0, static_cast<float>(x0), static_cast<float>(-y0));
    pic.mouse_down(platform::vbLeftButton, 0, static_cast<float>(x0), static_cast<float>(-y0));
    const double primo = f.XVertice(barra, 1);
    // Across the view and back.
    const double largo = w.PaginaArmatura.Telaio.LarghezzaScala / 2;
    double k = 0;
    for (auto _ : st) {
        k = std::fmod(k + 3.7, largo);
        pic.mouse_move(platform::vbLeftButton, 0, static_cast<float>(x0 + k - largo / 2), static_cast<float>(-y0 + k / 20));
        if (dipinto) benchmark::DoNotOptimize(pic.image().pixels().data());
        benchmark::DoNotOptimize(f.XVertice(barra, 1));
    }
    if (!w.Editore() || w.Editore()->stato() != FaseMouse::Trascina) st.SkipWithError("the move was no drag");
    pic.mouse_move(platform::vbLeftButton, 0, static_cast<float>(x0 + 30), static_cast<float>(-y0));
    pic.mouse_up(platform::vbLeftButton, 0, static_cast<float>(x0 + 30), static_cast<float>(-y0));
    if (f.XVertice(barra, 1) == primo) st.SkipWithError("the bar did not move");
    st.counters["bars"] = Armature.NumFerri;
    st.counters["blocks"] = Armature.NumStaffe;
}
void BM_TrascinaFerroScalaG(benchmark::State& st) { TrascinaFerroScalaG(st, false); }
void BM_TrascinaFerroScalaGDipinto(benchmark::State& st) { TrascinaFerroScalaG(st, true); }
BENCHMARK(BM_TrascinaFerroScalaG)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrascinaFerroScalaGDipinto)->Unit(benchmark::kMillisecond);

}  // namespace
