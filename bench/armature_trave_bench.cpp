// The continuous beam's bar editor on a 10-span beam with its whole layout: a bar dragged move by
// move through the editor's pointer handler, and the layout itself.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <string>

#include <cstdlib>
#include <filesystem>

#include "app/avvio.h"
#include "app/dunor.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "modules/continuous_beam/reinforcement/editor_mouse.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "modules/continuous_beam/analysis/trave_con_file.h"
#include "platform/headless/headless_backend.h"
#include "platform/qt_bridge.h"
#include "runtime/text_file.h"
#include "runtime/paths.h"
#include "bench/sincronizza_bench.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr int kCampate = 10;

TraveArmature Trave() {
    TraveArmature t;
    t.n = kCampate;
    t.Copriferro = 3;
    t.AncorDiritto = 40;
    t.AncorL = 10;
    t.AncStaf = 10;
    for (int i = 0; i <= kCampate + 1; ++i) {
        t.L.push_back(i == 0 || i == kCampate + 1 ? 150 : 500);
        t.AltezzaTotale.push_back(50);
        t.H.push_back(44);
        t.AltezzaUtile.push_back(47);
        t.BaseAnima.push_back(30);
        t.BaseMaggiore.push_back(30);
        t.AltezzaAla.push_back(50);
        t.TipoSezione.push_back(1);
        t.B.push_back(30);
    }
    t.XI.assign(kCampate + 3, 0);
    t.XI[1] = 230;
    t.XI[0] = 80;
    for (int i = 2; i <= kCampate + 2; ++i) t.XI[i] = t.XI[i - 1] + t.L[i - 1];
    t.AltezzaUtileX.assign(static_cast<std::size_t>(t.XI[kCampate + 2]) + 1, 47);
    t.AltezzaTestoPx = 13;
    t.LarghezzaTestoPx = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
    return t;
}

RisultatiTrave Progetto() {
    const std::string fi(rt::kDiameterSign);
    RisultatiTrave r;
    const auto N = static_cast<std::size_t>(kCampate);
    r.ArmSuperiore.assign(N + 1, "2" + fi + "16+1" + fi + "12");
    r.ArmInferiore.assign(N + 1, "3" + fi + "16+2" + fi + "14");
    r.Cavallotti.assign(N + 2, "2" + fi + "20");
    r.ArmPareteSx.assign(N + 1, "4" + fi + "12");
    r.ArmSbalzoSin = r.ArmSbalzoDes = "2" + fi + "14";
    r.EstensioneSupSx.assign(N + 2, 1.0);
    r.EstensioneSupDx.assign(N + 1, 1.0);
    r.EstensioneCavSx.assign(N + 2, 1.2);
    r.EstensioneCavDx.assign(N + 2, 1.2);
    r.EstensioneSbalzoSin = r.EstensioneSbalzoDes = 1.5;
    r.EstensioneInfSx.assign(N + 1, 20);
    r.EstensioneInfDx.assign(N + 1, 20);
    r.EstensioneParSx.assign(N + 1, 12);
    r.EstensioneParDx.assign(N + 1, 12);
    r.PassoStaffeSx.assign(N + 1, 10);
    r.PassoStaffeDx.assign(N + 1, 10);
    r.PassoStaffeCentrale.assign(N + 2, 20);
    r.NumBracciStaffe.assign(N + 2, 2);
    r.DiametroStaffe = fi + "8";
    return r;
}

void BM_Layout10Campate(benchmark::State& st) {
    const RisultatiTrave r = Progetto();
    for (auto _ : st) {
        TraveArmature t = Trave();
        StatoArmature a;
        EditorTrave e;
        PreparaTabelle(a, e, t.n);
        PredisposizioneFerri(a, e, t, r);
        benchmark::DoNotOptimize(a.NumFerri);
    }
}
BENCHMARK(BM_Layout10Campate)->Unit(benchmark::kMillisecond);

// One pointer move of a drag: snap, span under the pointer, the moved bar and its label values.
void BM_TrascinaFerroMossa(benchmark::State& st) {
    TraveArmature t = Trave();
    StatoArmature a;
    EditorTrave e;
    PreparaTabelle(a, e, t.n);
    PredisposizioneFerri(a, e, t, Progetto());
    const int barra = 5;
    EditorMouse m(a, e, t, [&] {
        a.TipoSelezione = "Long";
        a.FerroSel = barra;
    });
    m.impostazioni.snap = true;
    m.impostazioni.passo = 2.5;
    const double x0 = a.Ferri.XVertice(barra, 1) + 50, y0 = -a.Ferri.YVertice(barra, 1);
    m.mouse_move(x0, y0, false);
    m.mouse_down(true);
    double dx = 0;
    for (auto _ : st) {
        dx = std::fmod(dx + 0.7, 300);
        m.mouse_move(x0 + dx, y0 + dx / 3, true);
        benchmark::DoNotOptimize(a.Ferri.XVertice(barra, 1));
    }
    m.mouse_up(true);
}
BENCHMARK(BM_TrascinaFerroMossa)->Unit(benchmark::kMicrosecond);

// The window's part: the program started headless, a 10-span beam read into the beam window and
// run (its full layout and page), then a bar dragged on the editor, each move through the whole
// pointer handler of the picture (section at the pointer, the diagram's cursor, the transient
// bar), and the release that redraws the editor with every bar and block and saves its bitmap.
struct ProgrammaBench {
    platform::HeadlessBackend ui;
    TraveCon* trave = nullptr;
    ProgrammaBench() {
        namespace fs = std::filesystem;
        const fs::path radice = fs::temp_directory_path() / "dunor_bench_armature";
        fs::remove_all(radice);
        fs::create_directories(radice);
        ::setenv("DUNOR_ROOT", radice.c_str(), 1);
        AzzeraStatoProgramma();
        ImpostaCartellaProgramma(DUNOR_DATA_DIR);
        ui.accept_ok_only_messages(true);
        Main();
        programma().dunor->MNU_Struttura[kModuloTraveContinua].click();
        trave = dynamic_cast<TraveCon*>(Modulo.FormModulo);
        // The beam through the project body: 10 spans of 5 m, cantilevers of 150.
        DatiTrave d;
        DimensionaTrave(d, kCampate);
        d.InsArmatureAuto = 1;  // the run lays the bars out, as the user asks with the main window's box
        const char* caselle[kNumCampiTrave] = {"10", "3", "300", "97", "6", "18", "12", "130",
                                               "2.5", "10", "4500", "3900", "2600", "15"};
        for (int i = 0; i < kNumCampiTrave; ++i) d.TestoDati[static_cast<std::size_t>(i)] = caselle[i];
        d.Copriferro = 3;
        d.Rck = 300;
        d.SigmaCAmm = 97;
        d.TauC0 = 6;
        d.TauC1 = 18;
        d.TauTorsione = 12;
        d.Fcd = 130;
        d.TauRd = 2.5;
        d.Fctd = 10;
        d.Fyk = 4500;
        d.Fyd = 3900;
        d.SigmaFeAmm = 2600;
        d.CoeffOmog = 15;
        for (int i = 0; i <= kCampate + 1; ++i) {
            const auto k = static_cast<std::size_t>(i);
            d.LuceCampata[k] = i == 0 || i == kCampate + 1 ? 150 : 500;
            d.CaricoG1[k] = 1500;
            d.BaseAnima[k] = d.BaseMaggiore[k] = 30;
            d.AltezzaTotale[k] = d.AltezzaAla[k] = 50;
        }
        for (int i = 1; i <= kCampate + 1; ++i) d.LarghezzaAppoggio[static_cast<std::size_t>(i)] = 30;
        const fs::path file = radice / "trave.trc";
        {
            rt::TextFileWriter w(file);
            ScriviCorpoTrave(w, d);
            w.close();
        }
        rt::TextFileReader r(file);
        trave->LetturaDati(r);
        trave->MostraDati();
        trave->Esegui();
    }
    ~ProgrammaBench() {
        TerminaProgramma();
        AzzeraStatoProgramma();
    }
};

void BM_FinestraTrascinaMossa(benchmark::State& st) {
    ProgrammaBench p;
    TraveCon& w = *p.trave;
    if (!w.Armatura().ArmaturaPronta() || Armature.NumFerri < 5) {
        st.SkipWithError("the run laid no bars out");
        return;
    }
    const int barra = 5;
    const auto& f = Armature.Ferri;
    // The press along the bar where it picks the bar itself.
    float x0 = 0, y0 = static_cast<float>(-f.YVertice(barra, 1));
    for (double x = f.XVertice(barra, 1) + 1; x < f.XVertice(barra, 2); x += 3) {
        x0 = static_cast<float>(x);
        w.PicArm6.mouse_move(0, 0, x0, y0);
        w.PicArm6.mouse_down(platform::vbLeftButton, 0, x0, y0);
        if (Armature.TipoSelezione == "Long" && Armature.FerroSel == barra) break;
        w.PicArm6.mouse_up(platform::vbLeftButton, 0, x0, y0);
    }
    if (Armature.TipoSelezione != "Long" || Armature.FerroSel != barra) {
        st.SkipWithError("no press picks the bar");
        return;
    }
    double dx = 0;
    for (auto _ : st) {
        dx = std::fmod(dx + 0.7, 300);
        w.PicArm6.mouse_move(platform::vbLeftButton, 0, x0 + static_cast<float>(dx), y0 + static_cast<float>(dx / 3));
        // What the screen shows: the editor with the transient bar over it (argument 1), and
        // also the two other pictures a move changes, the diagram with its cursor and the
        // section at the pointer (argument 2).
        if (st.range(0) >= 1) benchmark::DoNotOptimize(platform::surface_frame(w.PicArm6).width());
        if (st.range(0) >= 2) {
            benchmark::DoNotOptimize(platform::surface_frame(w.PicArm5).width());
            benchmark::DoNotOptimize(platform::surface_frame(w.PicArm1).width());
        }
        if (st.range(0) == 0) benchmark::DoNotOptimize(w.PicArm6.ops().size());
    }
    if (w.Armatura().editor_mouse()->stato() != FaseMouse::Trascina) st.SkipWithError("the bar was not dragged");
    w.PicArm6.mouse_up(platform::vbLeftButton, 0, x0, y0);
    st.counters["ferri"] = Armature.NumFerri;
    st.counters["staffe"] = Armature.NumStaffe;
}
BENCHMARK(BM_FinestraTrascinaMossa)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The editor redrawn with every bar and block, as after the release of a drag: one bar is moved
// by 7.3 cm (about a pixel) before each redraw, to a place it had not had in the two redraws
// before, and its bitmap handed over (written when something reads it: nothing does here); what
// is timed ends with the frame the desktop is handed. The resisting diagram, which follows the
// bars after each redraw, is left out here (see BM_FinestraRilascioFerro). First argument: 1 when
// the raster sets thin lines and small figures itself and keeps the pixels of the wide lines for
// the next redraw (as in use), 0 when the painter paints every item (as before): the same pixels.
// Second: 1 when the bitmap, where there is one, is also synced to the disk, file and folder, as
// every save did before.
//
// BM_FinestraRidisegnaFerri/diretto:1/sincronizzato:0, one core of the shared machine, the trees
// in turn, medians of 5 rounds of 3: 601ee806 5.41 ms, c95a9a3a 5.38 ms, with the bitmap written
// only when read (and the allocator's thresholds of the start-up) 2.30 ms.
void RidisegnoConFerroSpostato(benchmark::State& st, bool con_diagramma) {
    ProgrammaBench p;
    TraveCon& w = *p.trave;
    if (!w.Armatura().ArmaturaPronta() || Armature.NumFerri < 5) {
        st.SkipWithError("the run laid no bars out");
        return;
    }
    const std::filesystem::path bmp = rt::map_path(w.Armatura().FileImmagineArmatura());
    const std::function<void()> segue = w.Armatura().DopoRidisegno;
    if (!con_diagramma) w.Armatura().DopoRidisegno = nullptr;
    platform::set_direct_raster_painting(st.range(0) == 1);
    const int barra = 5;
    auto& f = Armature.Ferri;
    int passo = 0;
    for (auto _ : st) {
        const double dx = 7.3 * (passo++ % 40 < 20 ? 1 : -1);  // to and fro over 20 places
        for (int v = 1; v <= f.NumVertici(barra); ++v) f.XVertice(barra, v) += dx;
        w.Armatura().RidisegnaFerri();
        if (st.range(1) == 1) bench::sincronizza_come_prima(bmp);
        benchmark::DoNotOptimize(platform::surface_frame(w.PicArm6).width());
        if (con_diagramma) benchmark::DoNotOptimize(platform::surface_frame(w.PicArm5).width());
    }
    platform::set_direct_raster_painting(true);
    w.Armatura().DopoRidisegno = segue;
    st.counters["ops"] = static_cast<double>(w.PicArm6.ops().size());
    st.counters["px"] = static_cast<double>(w.PicArm6.width_pixels());  // the editor follows the window's width
}

void BM_FinestraRidisegnaFerri(benchmark::State& st) { RidisegnoConFerroSpostato(st, false); }
BENCHMARK(BM_FinestraRidisegnaFerri)
    ->ArgNames({"diretto", "sincronizzato"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The whole release as the engineer waits for it: the editor redrawn as above, then the
// resisting moment diagram over it drawn again for the moved bar (and its bitmap saved).
void BM_FinestraRilascioFerro(benchmark::State& st) { RidisegnoConFerroSpostato(st, true); }
BENCHMARK(BM_FinestraRilascioFerro)
    ->ArgNames({"diretto", "sincronizzato"})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunor

