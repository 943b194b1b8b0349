// A drag on the inverted beam's bar editor through the window's own move handler: a beam of 20
// spans with both cantilevers run and its bars laid out, the bar table then filled to its
// capacity (30 bars a span), one bar picked with the mouse and dragged with snap 5. Each
// iteration is one move event over PicArm6 with the left button down: status panel, snap, span
// under the pointer, the read-outs of the move, and the moved bar drawn over the persistent
// picture. The handlers are called as the picture's events call them (the window not shown).
// Goal: under 2 ms a move. A move without a button (pointer only) is timed beside it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/constants.h"
#include "platform/ui/form.h"
#include "tests/modules/inverted_beam/diagrams/trave_rov_esempio.h"

namespace {

using namespace dunor;

struct Banco {
    platform::HeadlessBackend ui;
    platform::MdiForm principale{"Dunor"};
    TraveRov w{principale};
    int barra = 0;
    double x0 = 0, y0 = 0;
    std::string errore;

    Banco() {
        ui.accept_ok_only_messages(true);
        w.set_client_size_twips(1280 * 15, 960 * 15);
        const_cast<RisultatiTraveRov&>(w.risultati()) = CorsaTraveRovEsempio(20, 150, 150);
        if (!w.risultati().Riuscito) {
            errore = w.risultati().Messaggio;
            return;
        }
        // The reinforcement page as the run leaves it: the bars laid out, the editor's frame.
        w.AvviaEditore(true);
        w.PaginaArmatura.SettaggioVistaArmature();
        w.PicArm6.SetVisible(true);
        // The table filled with copies of the laid-out bars.
        const int fatti = Armature.NumFerri;
        while (Armature.NumFerri < Armature.Ferri.Capacita()) {
            ++Armature.NumFerri;
            Armature.Ferri.CopiaRiga(1 + (Armature.NumFerri - 1) % fatti, Armature.NumFerri);
        }
        w.PaginaArmatura.RidisegnaFerri();
        w.chkSnap.SetValue(platform::vbChecked);
        w.txt_snap.SetText("5");
        // A bottom bar of span 10, picked at a point along its first leg.
        for (int i = 1; i <= fatti && barra == 0; ++i) {
            const auto& f = Armature.Ferri;
            if (f.NumVertici(i) < 2 || f.XVertice(i, 1) < w.TraveArmatura.XA[10]) continue;
            for (double x = f.XVertice(i, 1) + 7; x < f.XVertice(i, 2) - 7; x += 5) {
                const float px = static_cast<float>(x), py = static_cast<float>(-f.YVertice(i, 1));
                w.PicArm6.MouseMove(0, 0, px, py);
                w.PicArm6.MouseDown(platform::vbLeftButton, 0, px, py);
                w.PicArm6.MouseUp(platform::vbLeftButton, 0, px, py);
                w.PicArm6.Click();
                // The copies lie on their originals: whichever of them the click takes.
                if (Armature.TipoSelezione == "Long" && Armature.FerroSel >= 1) {
                    barra = Armature.FerroSel;
                    x0 = x;
                    y0 = f.YVertice(i, 1);
                    break;
                }
            }
        }
        if (barra == 0) errore = "no bar picked";
    }
};

void BM_TrascinaFerro(benchmark::State& st) {
    Banco b;
    if (!b.errore.empty()) return st.SkipWithError(b.errore.c_str());
    b.w.PicArm6.MouseMove(0, 0, static_cast<float>(b.x0), static_cast<float>(-b.y0));
    b.w.PicArm6.MouseDown(platform::vbLeftButton, 0, static_cast<float>(b.x0), static_cast<float>(-b.y0));
    double k = 0;
    for (auto _ : st) {
        k = std::fmod(k + 0.7, 300);
        b.w.PicArm6.MouseMove(platform::vbLeftButton, 0, static_cast<float>(b.x0 + k), static_cast<float>(-b.y0 + k / 3));
        benchmark::DoNotOptimize(Armature.Ferri.XVertice(b.barra, 1));
    }
    if (b.w.editor_mouse()->stato() != FaseMouse::Trascina) st.SkipWithError("the move was no drag");
    b.w.PicArm6.MouseUp(platform::vbLeftButton, 0, static_cast<float>(b.x0 + k), static_cast<float>(-b.y0 + k / 3));
    st.counters["bars"] = Armature.NumFerri;
    st.counters["blocks"] = Armature.NumStaffe;
}
BENCHMARK(BM_TrascinaFerro)->Unit(benchmark::kMillisecond);

void BM_MossaPuntatore(benchmark::State& st) {
    Banco b;
    if (!b.errore.empty()) return st.SkipWithError(b.errore.c_str());
    double k = 0;
    const double x_fine = b.w.TraveArmatura.XA.back() + b.w.TraveArmatura.L.back();
    for (auto _ : st) {
        k = std::fmod(k + 7.3, x_fine);
        b.w.PicArm6.MouseMove(0, 0, static_cast<float>(k), static_cast<float>(-b.y0));
        benchmark::DoNotOptimize(b.w.EditorTrave.CampataCorrente);
    }
    st.counters["bars"] = Armature.NumFerri;
}
BENCHMARK(BM_MossaPuntatore)->Unit(benchmark::kMillisecond);

}  // namespace
