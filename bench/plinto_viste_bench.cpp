// The spread footing's result views after a run: the report picture, the plan, both sections
// with the bars laid out by the run, and both soil-pressure diagrams; and a pointer move over a
// diagram (cross-hair and read-out). Goals: the views under 30 ms, a pointer move under 2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_percorsi.h"
#include "common/plinto/analysis/plinto_analisi.h"
#include "common/plinto/drawings/diagrammi_plinto.h"
#include "common/plinto/drawings/viste_plinto.h"
#include "common/plinto/reinforcement/plinto_ferri.h"

namespace {

using namespace dunor;

DatiPlinto Plinto() {
    DatiPlinto d;
    d.MetodoCalcolo = 1;
    d.LarghezzaPlinto = 260;
    d.ProfonditaPlinto = 220;
    d.AltezzaPlinto = 70;
    d.AltezzaRisega = 30;
    d.AltezzaMagrone = 10;
    d.SporgenzaMagrone = 10;
    d.LarghezzaPilastro = d.ProfonditaPilastro = 40;
    d.CordoloReggiCassero = 10;
    d.Copriferro = 4;
    d.EccentricitaX = 20;
    d.TipoTerreno = "Sabbia";
    d.FiTerreno = 32;
    d.PesoTerreno = 1800;
    d.ProfonditaPosa = 150;
    d.Rck = 300;
    d.Fcd = 130;
    d.Fctd = 11;
    d.Fyk = 4500;
    d.Fyd = 3913;
    d.CoeffOmog = 15;
    d.ForzaVertG1 = 60000;
    d.ForzaVertQ = 20000;
    d.ForzaOrizXG1 = 3000;
    d.MomentoXG1 = 6000;
    d.MomentoYQ = -4000;
    return d;
}

struct Dopo {
    DatiPlinto d = Plinto();
    RisultatiPlinto r;
    StatoArmature a;
    int nx = 0;
    Dopo() {
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        OpzioniPlinto o;
        o.CartellaProgramma = DUNOR_DATA_DIR;
        MaterialiCalcolo m;
        m.Fcd = d.Fcd;
        m.Fyd = d.Fyd;
        m.Fctd = d.Fctd;
        m.SigSLim = 0.8 * d.Fyk;
        r = AnalisiPlinto(d, m, o);
        a.Ferri.Dimensiona(100, 8);
        a.Staffe.Dimensiona(10);
        VisteFerriPlinto v;
        v.LarghezzaScalaArmY = 400;
        v.AltoArmY = 400;
        v.TestoX = v.TestoY = MisuraTestoPlinto{[](std::string_view) { return 3.0; },
                                                [](std::string_view t) { return 1.5 * static_cast<double>(t.size()); }};
        FerriPlinto f = FerriPlintoDa(d, GeometriaPlinto(d), r, OpzioniFerriPlinto{}, v);
        PredisposizioneFerri(a, f, r);
        nx = f.NumFerriDirX;
    }
};

void BM_VistePlinto(benchmark::State& state) {
    Dopo s;
    if (!s.r.Riuscito || s.a.NumFerri == 0) {
        state.SkipWithError((s.r.Messaggio + s.r.Progetto.Messaggio).c_str());
        return;
    }
    platform::Surface pic0(700, 250), pianta(255, 330), sx(560, 430), sy(560, 430), p1(670, 1100), p2(670, 1100);
    const ContestoViste c;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DisegnaImmaginePianta(pic0, s.d, c));
        benchmark::DoNotOptimize(Vista_PiantaPlinto(pianta, s.d));
        benchmark::DoNotOptimize(Vista_PressioniPlinto(p1, s.d, s.r, DirezionePlinto::X, c));
        benchmark::DoNotOptimize(Vista_PressioniPlinto(p2, s.d, s.r, DirezionePlinto::Y, c));
        benchmark::DoNotOptimize(Vista_SezionePlinto(sx, s.d, s.a, s.nx, DirezionePlinto::X, c));
        benchmark::DoNotOptimize(Vista_SezionePlinto(sy, s.d, s.a, s.nx, DirezionePlinto::Y, c));
    }
    state.counters["barre"] = s.a.NumFerri;
}
BENCHMARK(BM_VistePlinto)->Unit(benchmark::kMillisecond);

void BM_PuntatoreSuDiagramma(benchmark::State& state) {
    Dopo s;
    platform::Surface p1(670, 1100);
    const auto v = Vista_PressioniPlinto(p1, s.d, s.r, DirezionePlinto::X, ContestoViste{});
    double x = v.Imp.xl;
    for (auto _ : state) {
        x = x > v.Imp.xr ? v.Imp.xl : x + 1;
        benchmark::DoNotOptimize(MouseMovePressioniPlinto(p1, v.Imp, x, -v.Imp.YBasePressioni + 20, false));
    }
}
BENCHMARK(BM_PuntatoreSuDiagramma)->Unit(benchmark::kMicrosecond);

}  // namespace
