// One analysis of a knee-beam stair with 200 cm cantilevers and a 900 cm span: every centimetre
// of both schemes and the folding into the extremes; then the whole run of the same stair by
// limit states, its loads and the design that closes it (bars, deflection, torsion, stirrups, the
// eight sections, the head beams, the landing). The stair is the shipped one with its flight
// 400 cm long rising 245 in 14 steps (17,5 × 28,57), landings of 250 on both sides and a 40 × 70
// knee beam. A run that fails is never timed: the benchmark stops with the run's message.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/scala_ginocchio_bench.h"
#include "common/materials/materiali.h"
#include "common/stato_opzioni.h"
#include "modules/stair_knee_beam/analysis/scalag_analisi.h"
#include "modules/stair_knee_beam/analysis/scalag_dati.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "modules/stair_knee_beam/analysis/scalag_sollecitazioni.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

struct Scala {
    DatiScalaG d;
    MaterialiCalcolo m;
    StatoOpzioniModulo o;
    Scala() {
        rt::set_decimal_separator(',');
        bench::TestiScalaGinocchio(d);
        const auto scrivi = [&](int i, const char* t) { d.TXT_Dati[static_cast<std::size_t>(i)] = t; };
        scrivi(kSgLuceRampa, "400");
        scrivi(kSgLucePianerottoloSx, "250");
        scrivi(kSgLucePianerottoloDx, "250");
        scrivi(kSgLuceSbalzoSx, "200");
        scrivi(kSgLuceSbalzoDx, "200");
        scrivi(kSgDislivelloPianerottoli, "245");
        scrivi(kSgNumGradini, "14");
        scrivi(kSgBaseTraveGinocchio, "40");
        scrivi(kSgAltezzaTraveGinocchio, "70");
        LeggiDatiMaschera(d);
        GeoGradino(d);
        rt::set_decimal_separator('.');
        d.MetodoCalcolo = 1;
        // The design's options as "Dunor.cfg" ships them for the module (where the finishes and
        // the infill are off, and both strip criteria too).
        o.FiMinPrinc = 12, o.FiMinPar = 10, o.FiMinRipart = 8, o.FiMinStaf = 8, o.PassoMinStaf = 8;
        o.AncorUncino = 8;
        DatiMateriali dm;
        dm.Rck = 300, dm.Fyk = 4500, dm.TipoAcciaio = "B450C", dm.Copriferro = 3, dm.CoeffOmog = 15;
        m = CalcolaMateriali(dm);
    }
    RisultatiScalaG esegui() const {
        const AmbienteCarichiScalaG amb{o};
        return AnalizzaScalaG(d, {amb, {}, &m}, {m.Fcd, m.Fyd, m.Ecm});
    }
};

void BM_AnalisiScalaGinocchio(benchmark::State& st) {
    const Scala s;
    RisultatiScalaG r = s.esegui();
    if (!r.riuscito) return st.SkipWithError(r.messaggio.c_str());
    for (auto _ : st) {
        r.Schemi = CalcolaSchemiScalaG(r.Calcolo);
        CampionaScalaG(r);
        benchmark::DoNotOptimize(r.MomentoMaxPos);
    }
}
BENCHMARK(BM_AnalisiScalaGinocchio)->Unit(benchmark::kMillisecond);

void BM_AnalisiEProgettoScalaGinocchio(benchmark::State& st) {
    const Scala s;
    if (const RisultatiScalaG r = s.esegui(); !r.riuscito) return st.SkipWithError(r.messaggio.c_str());
    for (auto _ : st) {
        const RisultatiScalaG r = s.esegui();
        if (!r.riuscito) return st.SkipWithError(r.messaggio.c_str());
        benchmark::DoNotOptimize(r.Progetto.SezioniGinocchio.RisultatiSL[0][0]);
    }
}
BENCHMARK(BM_AnalisiEProgettoScalaGinocchio)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunor
