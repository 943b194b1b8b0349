// A run of the spread footing up to the soil checks: limit states, both moments, horizontal
// forces in both directions and of opposite signs, water above the foundation level, a drained
// clay read from both compressibility tables; and the no-tension plane alone, with the resultant
// beyond the kern in both directions; and the whole run with the footing's design, its section
// checks and the bar layout with every record's lengths brought up to date, as a run of the
// window does. Goals: the run under 1 ms, the plane under 0.2 ms, the run with the bars under
// 2 ms. And one bearing capacity of a drained clay (phi 25, D 150: Ir 9.9 below Ir,crit) on a
// footing between the strip and the square, which reads both compressibility tables, beside the
// same footing on a sand of psi 1: the tables come from memory, so the two stay close.
#include <benchmark/benchmark.h>

#include "common/materials/materiali.h"
#include "common/plinto/analysis/plinto_analisi.h"
#include "common/plinto/analysis/plinto_geometria.h"
#include "common/plinto/analysis/plinto_portanza.h"
#include "common/plinto/analysis/plinto_pressioni.h"
#include "common/plinto/reinforcement/aggiorna_valori_plinto.h"
#include "common/plinto/reinforcement/plinto_ferri.h"
#include "runtime/text.h"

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
    d.EccentricitaX = 20;
    d.EccSinistra = 1;
    d.TipoTerreno = "Argilla";
    d.CondizioniDrenate = 1;
    d.FiTerreno = 25;
    d.CoesioneTerreno = 0.05;
    d.PesoTerreno = 1900;
    d.PesoTerrenoSaturo = 2050;
    d.ProfonditaPosa = 150;
    d.FaldaPresente = 1;
    d.ProfonditaFalda = 120;
    d.ForzaVertG1 = 60000;
    d.ForzaVertG2 = 10000;
    d.ForzaVertQ = 20000;
    d.ForzaOrizXG1 = 3000;
    d.ForzaOrizXQ = -1000;
    d.ForzaOrizYG1 = -2500;
    d.MomentoXG1 = 6000;
    d.MomentoYQ = -4000;
    return d;
}

void BM_AnalisiPlinto(benchmark::State& state) {
    const DatiPlinto d = Plinto();
    OpzioniPlinto o;
    o.CartellaProgramma = DUNOR_DATA_DIR;
    MaterialiCalcolo m;
    for (auto _ : state) {
        auto r = AnalisiPlinto(d, m, o);
        if (!r.Riuscito) state.SkipWithError(r.Messaggio.c_str());
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_AnalisiPlinto)->Unit(benchmark::kMicrosecond);

void BM_AnalisiEFerriPlinto(benchmark::State& state) {
    const DatiPlinto d = Plinto();
    OpzioniPlinto o;
    o.CartellaProgramma = DUNOR_DATA_DIR;
    DatiMateriali dm;
    dm.Rck = 300;
    dm.Fyk = 4500;
    dm.TipoAcciaio = "B450C";
    dm.FiAderenza = 16;
    dm.Copriferro = 4;
    dm.CoeffOmog = 15;
    const MaterialiCalcolo m = CalcolaMateriali(dm);
    OpzioniFerriPlinto of;
    of.AncorL = 15;
    VisteFerriPlinto v;
    v.LarghezzaScalaArmY = 330;
    v.AltoArmY = 420;
    v.UnitaPixelArmX = v.UnitaPixelArmY = 0.7;
    // Text measures of a fixed-pitch font, as a view picture gives them.
    v.TestoX = v.TestoY = MisuraTestoPlinto{[](std::string_view) { return 4.7; },
                                            [](std::string_view t) { return 2.4 * static_cast<double>(t.size()); }};
    StatoArmature a;
    for (auto _ : state) {
        auto r = AnalisiPlinto(d, m, o);
        if (!r.Riuscito || !r.Progetto.Riuscito) {
            state.SkipWithError((r.Messaggio + r.Progetto.Messaggio).c_str());
            break;
        }
        FerriPlinto p = FerriPlintoDa(d, GeometriaPlinto(d), r, of, v);
        PreparaTabellePlinto(a);
        PredisposizioneFerri(a, p, r);
        for (int i = 1; i <= a.NumFerri; ++i) AggiornaValoriPlinto(a, rt::trim(a.Ferri.TipoFerro(i).str()), i);
        if (a.NumFerri < 4) state.SkipWithError("too few bars laid");
        benchmark::DoNotOptimize(a.Ferri.LunghezzaFerro(1));
    }
}
BENCHMARK(BM_AnalisiEFerriPlinto)->Unit(benchmark::kMicrosecond);

void BM_PianoSenzaTrazione(benchmark::State& state) {
    for (auto _ : state) {
        PianoPressioni p;
        std::string no;
        if (!PianoSenzaTrazione(90000, -55, 48, 280, 240, p, no)) state.SkipWithError(no.c_str());
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_PianoSenzaTrazione)->Unit(benchmark::kMicrosecond);

void BM_CapacitaPortante(benchmark::State& state) {
    TerrenoPlinto t;
    t.Tipo = state.range(0) ? "Argilla" : "Sabbia";
    t.Drenate = true;
    t.Fi = 25;
    t.Gamma = 1900;
    t.GammaSat = 2000;
    t.D = 150;
    const std::filesystem::path cartella = DUNOR_DATA_DIR;
    std::string no;
    for (auto _ : state) {
        const PortanzaPlinto p = CapacitaPortante(t, 220, 260, 60000, 0, 0, cartella, no);
        if (!no.empty()) state.SkipWithError(no.c_str());
        if ((p.PsiQ < 1) != (state.range(0) == 1)) state.SkipWithError("psi not as the case asks");
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_CapacitaPortante)->ArgName("compressibile")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
