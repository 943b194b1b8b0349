// The spread footing's bar editor through its window: the program started headless, the footing
// of the shipped defaults run from toolbar button 27 (its bars laid out on PicArm5 and PicArm6).
// - A drag: the table grown to 30 bars by duplication (both views full of bars), one X bar picked
//   with the mouse and dragged with snap 5; each iteration is one move event over PicArm5 with the
//   left button down (status panel, snap box, the moved bar drawn over the stored picture), and
//   the same with the picture painted after each move. Goal: under 5 ms a move.
// - The ".arm" file of 100 bars: button 2 (the body written) and button 1 (the whole file read,
//   checked and both views redrawn). Goal: each under 20 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/dunor.h"
#include "bench/avvio_headless.h"
#include "bench/trascina_plinto_bench.h"
#include "common/bars/tabelle_ferri.h"
#include "common/plinto/reinforcement/eliminazione_plinto.h"
#include "modules/spread_footing/window/plinto.h"
#include "platform/ui/constants.h"
#include "runtime/paths.h"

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

void TrascinaFerroPlinto(benchmark::State& st, bool dipinto) {
    ProgrammaPlinto p(30);
    if (!p.errore.empty()) return st.SkipWithError(p.errore.c_str());
    bench::TrascinaFerroPlinto(st, *p.w, dipinto);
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
