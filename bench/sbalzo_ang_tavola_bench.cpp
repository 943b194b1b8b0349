// The corner cantilever's construction sheet without its window: the recording pass of the
// window's defaults after the re-check (plan, details, fan, schedule, section A-A; the display
// list written), and a zoom redraw, the list replayed on the picture at a narrower view. Argument
// 0 allowable stresses, 1 limit states. Goals: under 60 ms the pass, under 16 ms a redraw.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/radice_bench.h"
#include "common/drawing/display_list.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_analisi.h"
#include "modules/corner_cantilever/drawings/sbalzo_ang_tavola.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_predisposizione.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_riesegui.h"
#include "platform/draw/surface.h"
#include "tests/modules/corner_cantilever/analysis/sbalzo_ang_prova_calcolo.h"

namespace {

using namespace dunor;

const bench::Radice radice;

struct Corsa {
    DatiSbalzoAng d;
    RisultatiSbalzoAng r;
    StatoArmature a;
    RiverificaSbalzoAng v;
    IngressoTavolaSbalzoAng in;
    std::string errore;
};

Corsa Prepara(int metodo) {
    Corsa c;
    c.d = prova::Angolo(metodo);
    c.r = AnalisiSbalzoAng(c.d, prova::Materiali(c.d), prova::Opzioni());
    if (!c.r.Riuscito) return c.errore = c.r.Messaggio, c;
    TelaioArmatureSbalzoAng t;
    t.AltezzaTesto6 = t.AltezzaTesto5 = 12;
    t.LarghezzaTesto6 = t.LarghezzaTesto5 = [](std::string_view s) { return 7.0 * static_cast<double>(s.size()); };
    DatiArmatureSbalzoAng da;
    da.BaseTraveBordo = c.d.BaseTraveBordo;
    da.AltezzaSolaio = c.d.AltezzaSolaio;
    da.Copriferro = c.d.Copriferro;
    da.AncorL = 15;
    if (!PredisposizioneFerriSbalzoAng(c.a, t, c.r, da).empty()) return c.errore = "the layout stopped", c;
    c.v = RiEseguiCalcoliSbalzoAng(c.a, c.r);
    if (!c.v.Riuscito) return c.errore = c.v.Messaggio, c;
    c.in.Dati = &c.d;
    c.in.Risultati = &c.v.Risultati;
    c.in.Armature = &c.a;
    c.in.Lateriz = 40, c.in.AncorL = 15, c.in.AltTesto = 8, c.in.AltTitolo = 20, c.in.AltQuote = 8;
    return c;
}

void BM_TavolaSbalzoAngRegistrata(benchmark::State& state) {
    Corsa c = Prepara(static_cast<int>(state.range(0)));
    if (!c.errore.empty()) return state.SkipWithError(c.errore.c_str());
    c.in.Dati = &c.d, c.in.Risultati = &c.v.Risultati, c.in.Armature = &c.a;
    platform::Surface pic(1200, 800);
    TavolaSbalzoAng t;
    for (auto _ : state) {
        IniziaPassoDisegno(pic);
        t = Esegui_Dis_e_Dxf_SbalzoAng(c.in);
        if (!FinePassoDisegno()) return state.SkipWithError("the display list was not written");
        benchmark::DoNotOptimize(t.XMaxDis);
    }
    if (!t.Errore.empty()) return state.SkipWithError(t.Errore.c_str());
    state.counters["record"] = Disegno.NumRecDis - 1;
}
BENCHMARK(BM_TavolaSbalzoAngRegistrata)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TavolaSbalzoAngZoom(benchmark::State& state) {
    Corsa c = Prepara(0);
    if (!c.errore.empty()) return state.SkipWithError(c.errore.c_str());
    c.in.Dati = &c.d, c.in.Risultati = &c.v.Risultati, c.in.Armature = &c.a;
    platform::Surface pic(1200, 800);
    IniziaPassoDisegno(pic);
    const TavolaSbalzoAng t = Esegui_Dis_e_Dxf_SbalzoAng(c.in);
    if (!FinePassoDisegno() || !t.Errore.empty()) return state.SkipWithError("the sheet was not recorded");
    // The middle two thirds of the sheet, as "Zoom Piu" shows them.
    const double w = t.XMaxDis - t.XMinDis, h = t.YMaxDis - t.YMinDis;
    Disegno.PicDisegno = &pic;
    Disegno.DisegnoSuSchermo = true;
    for (auto _ : state) {
        pic.cls();
        pic.scale(t.XMinDis + w / 6, t.YMinDis + h / 6, t.XMaxDis - w / 6, t.YMaxDis - h / 6);
        RidisegnaDaFile();
    }
    Disegno.DisegnoSuSchermo = false;
}
BENCHMARK(BM_TavolaSbalzoAngZoom)->Unit(benchmark::kMillisecond);

}  // namespace
