// The slab opening's reinforcement editor redraw: the four bar views of concrete rim beams
// (opening 120 × 100, beams 30 wide, slab 24 deep) on pictures of 460 × 438 pixels, each with
// ten bars and its stirrup block (40 bars, 4 blocks) through the shared painter, and the four
// bitmaps written to a temporary folder. Time per iteration is one redraw (goal: below 30 ms).
#include <benchmark/benchmark.h>

#include <filesystem>

#include <unistd.h>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_modulo.h"
#include "modules/slab_opening/analysis/foro_risultati.h"
#include "modules/slab_opening/drawings/foro_viste_armatura.h"
#include "modules/slab_opening/reinforcement/foro_righe.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace {

using namespace dunor;

void BM_RidisegnaFerriForo(benchmark::State& state) {
    platform::HeadlessBackend ui;
    platform::Form f{"Foro"};
    platform::PictureBox p5{f, "PicArm5"}, p6{f, "PicArm6"}, p7{f, "PicArm7"}, p8{f, "PicArm8"};
    for (platform::PictureBox* p : {&p5, &p6, &p7, &p8}) p->resize(460, 438);
    Modulo.IndiceModulo = 5;
    DatiVisteForo d;
    d.LuceForoX = 120;
    d.LuceForoY = 100;
    d.AltezzaSolaio = 24;
    for (TraveVistaForo& t : d.Travi) t = {30, 50, 20};
    const std::array<platform::Surface*, 4> pics{&p5, &p6, &p7, &p8};
    CorniciVisteForo k;
    const ContestoViste senza;
    RidisegnaFerriForo(pics, d, {}, k, senza);
    auto& a = Armature;
    a.Ferri.Dimensiona(kMaxFerriLongForo, 6);
    a.Staffe.Dimensiona(kMaxBlocchiStaffeForo);
    a.NumFerri = a.NumStaffe = 0;
    std::array<int, 8> strati{};
    for (int t = 0; t < 4; ++t) {
        const CorniceVistaForo c = k.Di(t);
        ContestoRigheForo r;
        r.LunghezzaNettaTrave = LunghezzaVistaForo(d, t, false) - 6;
        r.OrigineXFeTraVert = c.OX + 3;
        r.AltezzaStaffa = 18;
        r.OrigineYStaffe = c.OY;
        r.PassoStaffe = 15;
        r.Copriferro = 3;
        r.FiMinPrinc = 12;
        r.FiMinStaf = 8;
        r.ScalaFeTraVert = c.Scala;
        r.AltezzaTesto = 6 * c.Scala;
        for (int i = 0; i < 10; ++i) {
            ++a.NumFerri;
            r.YCursore = c.OY - 4 - 1.5 * i;
            LeggiFerroForo(a, r, i < 5 ? "dir_sup" : "dir_inf");
        }
        strati[2 * t] = strati[2 * t + 1] = 5;
        ++a.NumStaffe;
        LeggiFerroForo(a, r, "centro");
    }
    ContestoViste c;
    const auto dir = std::filesystem::temp_directory_path() / ("foroviste-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    c.CartellaImmagini = dir.string();
    c.NomeFileBase = "foro";
    state.counters["barre"] = a.NumFerri;
    state.counters["blocchi"] = a.NumStaffe;
    for (auto _ : state) benchmark::DoNotOptimize(RidisegnaFerriForo(pics, d, strati, k, c));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RidisegnaFerriForo)->Unit(benchmark::kMillisecond);

}  // namespace
