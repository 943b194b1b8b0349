// The spread footing's bar editor through its window: the program started headless, the footing
// of the shipped defaults run from toolbar button 27 (its bars laid out on PicArm5 and PicArm6).
// - A drag: the table grown to 30 bars by duplication (both views full of bars), one X bar picked
//   with the mouse and dragged with snap 5; each iteration is one move event over PicArm5 with the
//   left button down (status panel, snap box, the moved bar drawn over the stored picture), and
//   the same with the picture painted after each move. Goal: under 5 ms a move.
// - The ".arm" file of 100 bars: button 2 (the body written) and button 1 (the whole file read,
//   checked and both views redrawn). Goal: each under 20 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/dunor.h"
#include "bench/avvio_headless.h"
#include "common/bars/tabelle_ferri.h"
#include "common/plinto/reinforcement/eliminazione_plinto.h"
#include "modules/spread_footing/window/plinto.h"
#include "platform/ui/constants.h"
#include "runtime/paths.h"
#include "runtime/text.h"

namespace {

using namespace dunor;

struct ProgrammaPlinto : bench::ProgrammaHeadless {
    Plinto* w = nullptr;

    explicit ProgrammaPlinto(int barre) : ProgrammaHeadless("dunor_bench_editor_plinto", kModuloPlinto) {
        w = Finestra<Plinto>("no footing window");
        if (!w) return;
        Dunor& d = dunor();
        d.BarraStrum.click_button(27);
        if (!w->risultati().Riuscito) {
            errore = "the run failed: " + w->risultati().Messaggio;
            return;
        }
        // The table grown by duplicating its bars in turn (each view keeps its own).
        const int fatti = Armature.NumFerri;
        for (int k = 0; Armature.NumFerri < barre; ++k) {
            Armature.TipoSelezione = "Long";
            Armature.FerroSel = 1 + k % fatti;
            if (!DuplicaSelPlinto(Armature, w->Pagina.Ferri()).empty()) break;
        }
        if (Armature.NumFerri != barre) errore = "the table holds " + std::to_string(Armature.NumFerri) + " bars";
        w->Pagina.RidisegnaFerri();
    }
};

// dipinto: the picture as shown taken after each move, so that its painting is timed too (the
// desktop takes it at its next paint).
void TrascinaFerroPlinto(benchmark::State& st, bool dipinto) {
    ProgrammaPlinto p(30);
    if (!p.errore.empty()) return st.SkipWithError(p.errore.c_str());
    Plinto& w = *p.w;
    platform::PictureBox& pic = w.Pagina.PicArm5;
    w.chkSnap.SetValue(platform::vbChecked);
    w.txt_snap.SetText("5");
    // An X bar picked at a point of its first leg, away from its vertices.
    const auto& f = Armature.Ferri;
    const int nx = w.Pagina.Ferri().NumFerriDirX;
    int barra = 0;
    double x0 = 0, y0 = 0;
    for (int i = 1; i <= nx && barra == 0; ++i) {
        if (rt::trim(f.TipoFerro(i).str()) != "dir_inf") continue;
        for (double x = f.XVertice(i, 1) + 15; x < f.XVertice(i, 2) - 15 && barra == 0; x += 5) {
            const float px = static_cast<float>(x), py = static_cast<float>(-f.YVertice(i, 1));
            pic.mouse_move(0, 0, px, py);
            pic.mouse_down(platform::vbLeftButton, 0, px, py);
            pic.mouse_up(platform::vbLeftButton, 0, px, py);
            pic.click_at(px, py);
            if (Armature.TipoSelezione == "Long" && Armature.FerroSel >= 1 && Armature.FerroSel <= nx) {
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
    double k = 0;
    for (auto _ : st) {
        k = std::fmod(k + 0.7, 60);
        pic.mouse_move(platform::vbLeftButton, 0, static_cast<float>(x0 + k), static_cast<float>(-y0 + k / 3));
        if (dipinto) benchmark::DoNotOptimize(pic.image().pixels().data());
        benchmark::DoNotOptimize(f.XVertice(barra, 1));
    }
    if (w.MouseVista(true).stato() != FaseMouse::Trascina) st.SkipWithError("the move was no drag");
    pic.mouse_move(platform::vbLeftButton, 0, static_cast<float>(x0 + 30), static_cast<float>(-y0));
    pic.mouse_up(platform::vbLeftButton, 0, static_cast<float>(x0 + 30), static_cast<float>(-y0));
    if (f.XVertice(barra, 1) == primo) st.SkipWithError("the bar did not move");
    st.counters["bars"] = Armature.NumFerri;
}
void BM_TrascinaFerroPlinto(benchmark::State& st) { TrascinaFerroPlinto(st, false); }
void BM_TrascinaFerroPlintoDipinto(benchmark::State& st) { TrascinaFerroPlinto(st, true); }
BENCHMARK(BM_TrascinaFerroPlinto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrascinaFerroPlintoDipinto)->Unit(benchmark::kMillisecond);

// The project saved once, so that the ".arm" has its name and folder.
bool Salvato(ProgrammaPlinto& p) {
    p.ui.answer_file_dialog((p.radice / "bench.pls").string());
    return p.dunor().MNU_File_SalvaCome_Click();
}

void BM_SalvaArmaturaPlinto(benchmark::State& st) {
    ProgrammaPlinto p(100);
    if (!p.errore.empty()) return st.SkipWithError(p.errore.c_str());
    if (!Salvato(p)) return st.SkipWithError("the project was not saved");
    for (auto _ : st) p.w->Pagina.BarraArmature.click_button(2);
    const std::filesystem::path arm = rt::map_path(p.w->FileArmatura());
    if (!std::filesystem::exists(arm)) st.SkipWithError("no .arm written");
    st.counters["bars"] = Armature.NumFerri;
    st.counters["bytes"] = static_cast<double>(std::filesystem::file_size(arm));
}
BENCHMARK(BM_SalvaArmaturaPlinto)->Unit(benchmark::kMillisecond);

void BM_CaricaArmaturaPlinto(benchmark::State& st) {
    ProgrammaPlinto p(100);
    if (!p.errore.empty()) return st.SkipWithError(p.errore.c_str());
    if (!Salvato(p)) return st.SkipWithError("the project was not saved");
    p.w->Pagina.BarraArmature.click_button(2);
    const std::size_t messaggi = p.ui.messages().size();
    for (auto _ : st) p.w->Pagina.BarraArmature.click_button(1);
    if (p.ui.messages().size() != messaggi) st.SkipWithError(p.ui.messages().back().text.c_str());
    if (Armature.NumFerri != 100) st.SkipWithError("the load lost bars");
    st.counters["bars"] = Armature.NumFerri;
}
BENCHMARK(BM_CaricaArmaturaPlinto)->Unit(benchmark::kMillisecond);

}  // namespace
