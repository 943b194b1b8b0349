// The retaining wall's bar editor on a foundation view holding 100 bars: the press that picks a
// bar among them, and each pointer move of its drag (the snapped pointer, the moved bar with its
// length label brought up to date, the view refreshed from its stored image and the moved bar
// drawn over it). Goal: under 2 ms a move.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "common/bars/disegna_ferro.h"
#include "common/bars/editor_mouse.h"
#include "common/bars/seleziona_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_mouse.h"
#include "common/stato_vista.h"
#include "modules/retaining_wall/reinforcement/comandi_modifica.h"
#include "modules/retaining_wall/reinforcement/editor_mouse.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "modules/retaining_wall/reinforcement/predisposizione_ferri.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "runtime/text.h"

namespace dunor {
namespace {

ArmaturaMuro Mensola() {
    const std::string fi(rt::kDiameterSign);
    ArmaturaMuro m;
    m.Copriferro = 4;
    m.LarghezzaFondazione = 300;
    m.LarghezzaSbalzoMonte = 150;
    m.SpessorePiede = 50;
    m.SpessoreTesta = 30;
    m.AltezzaMuro = 400;
    m.AltezzaFondValle = 40;
    m.AltezzaFondMonte = m.AltezzaFondCentro = 50;
    m.PendenzaEsterna = 0.05;
    m.PiedeFerriSin = m.PiedeFerriDes = -4;
    m.AncorL = 40;
    m.TestoFerriFondSup = m.TestoFerriFondInf = m.TestoFerriSin = m.TestoFerriDes = "5" + fi + "12";
    m.ScalaVistaFondazione = m.ScalaVistaMensola = 0.5;
    m.LarghezzaScalaFondazione = 400;
    m.AltezzaScalaSezione = 600;
    return m;
}

struct Vista {
    platform::HeadlessBackend ui;
    platform::Form f{"Muro"};
    platform::PictureBox PicArm5{f, "PicArm5"};
    ArmaturaMuro m = Mensola();
    EditorMuro e;
    int nf = 0;
    Vista() {
        PicArm5.set_geometry_twips(0, 0, 800 * 15, 600 * 15);
        PicArm5.set_scale_left(0);
        PicArm5.set_scale_top(0);
        PicArm5.set_scale_width(400);
        PicArm5.set_scale_height(300);
        Armature = {};
        DimensionaTabelleMuro(100, 0);
        PredisposizioneFerriMuro(m);
        nf = m.NumFerriFondazione;
        // The foundation group grown to 100 bars, each copy 50 below the last.
        while (Armature.NumFerri < 100) {
            Armature.TipoSelezione = "Long";
            Armature.FerroSel = 1;
            DuplicaSelMuro(Armature, nf, 100);
        }
        e.Fondazione = true;
        e.NumFerriFondazione = &nf;
        Mouse.TollSelezione = 6;
        dunor::Vista.PicArmatura = &PicArm5;
    }
    double rapporto() const { return PicArm5.scale_width() / PicArm5.width_pixels(); }
    void scegli() {
        Mouse.XCursore = e.XCursore;
        Mouse.YCursore = e.YCursore;
        SelezionaFerro(PicArm5, Mouse.TollSelezione * rapporto(), 1, nf);
    }
};

void BM_PressioneFondazione(benchmark::State& st) {
    Vista v;
    EditorMouse m(Armature, v.e, v.m, [&] { v.scegli(); });
    const int i = 50;
    const double x = (Armature.Ferri.XVertice(i, 1) + Armature.Ferri.XVertice(i, 2)) / 2;
    const double y = (Armature.Ferri.YVertice(i, 1) + Armature.Ferri.YVertice(i, 2)) / 2;
    for (auto _ : st) {
        m.mouse_move(x, -y, false);
        m.mouse_down(true);
        m.mouse_up(true);
        benchmark::DoNotOptimize(Armature.FerroSel);
    }
    st.counters["bars"] = Armature.NumFerri;
}
BENCHMARK(BM_PressioneFondazione)->Unit(benchmark::kMicrosecond);

void BM_MossaTrascinamentoFondazione(benchmark::State& st) {
    Vista v;
    EditorMouse m(Armature, v.e, v.m, [&] { v.scegli(); });
    m.impostazioni.snap = true;
    m.impostazioni.passo = 5;
    const int i = 50;
    const double x0 = (Armature.Ferri.XVertice(i, 1) + Armature.Ferri.XVertice(i, 2)) / 2;
    const double y0 = -(Armature.Ferri.YVertice(i, 1) + Armature.Ferri.YVertice(i, 2)) / 2;
    m.mouse_move(x0, y0, false);
    m.mouse_down(true);
    if (Armature.FerroSel != i) st.SkipWithError("the press did not pick the bar");
    const std::string tipo = rt::trim(Armature.Ferri.TipoFerro(i).str());
    double k = 0;
    for (auto _ : st) {
        k = std::fmod(k + 0.7, 300);
        m.mouse_move(x0 + k, y0 + k / 3, true);
        v.PicArm5.set_auto_redraw(false);
        v.PicArm5.refresh();
        DisegnaFerro(tipo, i, "Long", v.rapporto());
        benchmark::DoNotOptimize(Armature.Ferri.XVertice(i, 1));
    }
    m.mouse_up(true);
    st.counters["bars"] = Armature.NumFerri;
}
BENCHMARK(BM_MossaTrascinamentoFondazione)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
}  // namespace dunor
