// The views of the corner cantilever's reinforcement page after a run and its layout: the two
// bar views redrawn from the tables, the plan built and fitted, and a bar dragged on the beam's
// view (its vertices moved and the bar drawn again), and the same move through the editor's
// machine (the pointer snapped, the bar moved from its place at the press, its length and label
// worked out again, the bar drawn). Goals: 16 ms, 16 ms, 4 ms and 4 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "common/bars/disegna_ferro.h"
#include "common/bars/editor_mouse.h"
#include "common/bars/seleziona_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "common/stato.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_analisi.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_input.h"
#include "modules/corner_cantilever/drawings/sbalzo_ang_pianta.h"
#include "modules/corner_cantilever/drawings/sbalzo_ang_viste_ferri.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_editor.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_predisposizione.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"
#include "runtime/text.h"

namespace {

using namespace dunor;

struct Pagina {
    platform::HeadlessBackend ui;
    platform::Form w{"SbalzoAng"};
    platform::PictureBox pic1{w, "PicArm1"}, pic5{w, "PicArm5"}, pic6{w, "PicArm6"};
    DatiSbalzoAng d;
    RisultatiSbalzoAng r;
    TelaioArmatureSbalzoAng t;
    VisteFerriSbalzoAng v;
    Pagina() {
        AzzeraStatoProgramma();
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        const char* testi[kNumCampiSbalzoAng] = {"300", "97.5", "2600", "6", "18.28", "20.1", "15", "150", "20",
                                                 "30",  "50",   "30",   "30", "24",   "4",     "10",  "50", "2.5",
                                                 "20",  "350",  "400",  "141.10", "2.98", "11.94", "4500", "3913.04",
                                                 "150"};
        for (int i = 0; i < kNumCampiSbalzoAng; ++i) d.TestoDati[static_cast<std::size_t>(i)] = testi[i];
        AcquisisciParametriSbalzoAng(d);
        DatiMateriali base;
        base.TipoAcciaio = "B450C";
        OpzioniSbalzoAng o;
        o.PassoMinStaf = 10;
        o.Lateriz = 40;
        r = AnalisiSbalzoAng(d, CalcolaMateriali(ValoriMaterialiModulo(d, base)), o);
        PredisposizioneFerriSbalzoAng(Armature, t, r, {d.BaseTraveBordo, d.AltezzaSolaio, d.Copriferro, 15, 10});
        pic1.resize(350, 380);
        pic5.resize(320, 720);
        pic6.resize(320, 720);
        v.L = r.LunghezzaTraveContrappeso;
        v.AltezzaSolaio = d.AltezzaSolaio;
    }
};

void BM_DueVistaFerri(benchmark::State& state) {
    Pagina p;
    if (!p.r.Riuscito || Armature.NumFerri == 0) state.SkipWithError("no run");
    for (auto _ : state) RidisegnaFerriSbalzoAng(p.pic5, p.pic6, p.t, p.v);
    state.counters["ferri"] = Armature.NumFerri;
    state.counters["ops"] = static_cast<double>(p.pic5.ops().size() + p.pic6.ops().size());
}
BENCHMARK(BM_DueVistaFerri)->Unit(benchmark::kMillisecond);

void BM_Pianta(benchmark::State& state) {
    Pagina p;
    Armature.FerroSel = 1;
    for (auto _ : state) {
        const PiantaSbalzoAng pianta = PiantaSbalzoAngDa(IngressoPiantaSbalzoAngDa(p.d, 40, 0, p.r, Armature));
        benchmark::DoNotOptimize(VistaPiantaSbalzoAng(p.pic1, pianta));
    }
}
BENCHMARK(BM_Pianta)->Unit(benchmark::kMillisecond);

void BM_FerroTrascinato(benchmark::State& state) {
    Pagina p;
    RidisegnaFerriSbalzoAng(p.pic5, p.pic6, p.t, p.v);
    Vista.PicArmatura = &p.pic6;
    FerriLongTab& f = Armature.Ferri;
    const double x1 = f.XVertice(1, 1), x2 = f.XVertice(1, 2);
    double dx = 0;
    for (auto _ : state) {
        dx = dx > 50 ? 0 : dx + 1;
        f.XVertice(1, 1) = x1 + dx;
        f.XVertice(1, 2) = x2 + dx;
        p.pic6.refresh();
        DisegnaFerro(rt::trim(f.TipoFerro(1).str()), 1, "Long", p.t.ScalaPicArm6);
    }
}
BENCHMARK(BM_FerroTrascinato)->Unit(benchmark::kMillisecond);

void BM_TrascinamentoEditor(benchmark::State& state) {
    Pagina p;
    RidisegnaFerriSbalzoAng(p.pic5, p.pic6, p.t, p.v);
    Vista.PicArmatura = &p.pic6;
    EditorSbalzoAng e;
    e.XA = {p.t.XInizioTrave};
    e.L = {static_cast<double>(p.r.LunghezzaTraveContrappeso)};
    const RigheVistaSbalzoAng righe = RigheTraveSbalzoAng(Armature);
    EditorMouse m(Armature, ContestoEditorSbalzoAng(Armature, e), [&] {
        Mouse.XCursore = e.XCursore, Mouse.YCursore = e.YCursore;
        SelezionaFerro(p.pic6, 6 * p.t.ScalaPicArm6, righe.primo, righe.ultimo, 1, righe.ultimo_blocco);
    });
    m.impostazioni.snap = true, m.impostazioni.passo = 5;
    const FerriLongTab& f = Armature.Ferri;
    const double x = 0.7 * f.XVertice(1, 1) + 0.3 * f.XVertice(1, 2), y = f.YVertice(1, 1);
    m.mouse_move(x, -y, false);
    m.mouse_down(true);
    if (Armature.TipoSelezione != "Long") state.SkipWithError("no bar picked");
    double dx = 0;
    for (auto _ : state) {
        dx = dx > 50 ? 0 : dx + 1;
        m.mouse_move(x + dx, -y, true);
        p.pic6.refresh();
        DisegnaFerro(rt::trim(f.TipoFerro(1).str()), 1, "Long", p.t.ScalaPicArm6);
    }
    m.mouse_up(true);
}
BENCHMARK(BM_TrascinamentoEditor)->Unit(benchmark::kMillisecond);

}  // namespace
