// The plane frame's analysis (checks, factors, stiffnesses, solution, records) of n-storey,
// n-bay frames, and how it grows with n: each size timed, then the exponent of n fitted by least
// squares over n = 5, 10, 20, 40, for the whole analysis and for the solution alone (assembly
// and banded Cholesky, whose bound is n⁴).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <string>

#include "common/materials/materiali.h"
#include "modules/plane_frame/analysis/telaio_analisi.h"
#include "modules/plane_frame/analysis/telaio_armature_travi.h"
#include "modules/plane_frame/analysis/telaio_carichi.h"
#include "modules/plane_frame/analysis/telaio_ferri_superiori.h"
#include "modules/plane_frame/analysis/telaio_pilastri.h"
#include "modules/plane_frame/analysis/telaio_verifiche_travi.h"
#include "modules/plane_frame/analysis/telaio_rigidezze.h"
#include "modules/plane_frame/analysis/telaio_solutore.h"
#include "runtime/numbers.h"

namespace {

using namespace dunor;

// n storeys of 320, n bays of 500 + j, beams 30 × 50 with 2000 + 1000 kg/m, columns 30 × 40, a
// force on every storey and a moment at every node, limit states.
DatiTelaio Telaio(int n) {
    DatiTelaio d;
    DimensionaTelaio(d, n + 1, n);
    d.MetodoCalcolo = 1;
    d.CarichiNodali = d.CarichiOrizzontali = 1;
    d.Rck = 300;
    d.Fyk = 4500;
    d.Copriferro = 3;
    d.CoeffOmog = 15;
    d.TipoAcciaio = "B450C";
    for (auto& t : d.TestoDati) t = "1";
    for (int j = 1; j <= n; ++j) d.LuceTrave[j] = 500 + j;
    for (int s = 1; s <= n; ++s) {
        d.LuceRitto[s] = 320;
        d.ForzaOrizzontale[s] = 1000;
        d.CodiceForzaOrizz[s] = 10;
        for (int j = 1; j <= n; ++j) {
            d.BaseTrave[s][j] = 30;
            d.AltezzaTrave[s][j] = 50;
            d.CaricoPermTrave[s][j] = 2000;
            d.CaricoVarTrave[s][j] = 1000;
            d.CodiceCaricoTrave[s][j] = 2;
        }
        for (int i = 1; i <= n + 1; ++i) {
            d.BaseRitto[s][i] = 30;
            d.AltezzaRitto[s][i] = 40;
            d.MomentoNodo[s][i] = 10.5 * i;
        }
    }
    FormaCaricoTotale(d);
    return d;
}

MaterialiCalcolo Materiali() {
    DatiMateriali m;
    m.Rck = 300;
    m.Fyk = 4500;
    m.TipoAcciaio = "B450C";
    m.Copriferro = 3;
    m.CoeffOmog = 15;
    return CalcolaMateriali(m);
}

OpzioniTelaio Opzioni() {
    OpzioniTelaio o;
    o.Psi.Psi0.fill(0.7);
    o.Psi.Psi1.fill(0.5);
    o.Psi.Psi2.fill(0.3);
    return o;
}

void BM_AnalisiTelaio(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const DatiTelaio d = Telaio(n);
    const MaterialiCalcolo m = Materiali();
    const OpzioniTelaio o = Opzioni();
    for (auto _ : state) {
        RisultatiTelaio r = AnalizzaTelaio(d, m, o);
        if (!r.Riuscito) state.SkipWithError(r.Messaggio.c_str());
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_AnalisiTelaio)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// The solution of an analysed frame's equations alone.
void BM_SoluzioneTelaio(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RisultatiTelaio r = AnalizzaTelaio(Telaio(n), Materiali(), Opzioni());
    for (auto _ : state) {
        const bool ok = RisolviSistemaTelaio(r.Telaio, r);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_SoluzioneTelaio)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// The members' design of an analysed frame alone: beams, their checks, the top bars' walk in
// 1 cm steps and the columns with their checks, limit states; each pass starts from a copy of
// the analysed frame, which the time includes.
void BM_ProgettoTelaio(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    DatiTelaio d = Telaio(n);
    const MaterialiCalcolo m = Materiali();
    const OpzioniTelaio o = Opzioni();
    const RisultatiTelaio analisi = AnalizzaTelaio(d, m, o);
    if (!analisi.Riuscito) {
        state.SkipWithError(analisi.Messaggio.c_str());
        return;
    }
    for (auto _ : state) {
        RisultatiTelaio r = analisi;
        const std::string e = ProgettaTraviTelaio(m, o.Progetto, r);
        VerificaTraviTelaio(m, r);
        FerriSuperioriTelaio(m, r);
        ProgettaPilastriTelaio(m, o.Progetto, r);
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(r.Progetto.FerriRitto);
    }
}
BENCHMARK(BM_ProgettoTelaio)->Arg(10)->Unit(benchmark::kMillisecond);

// The columns' design of a one-bay frame whose left ground column is 5400 × 3913 cm, Fyk 8767
// (the damaged project of the 54 m column, its axial force 22 000 t with the rounding moments of
// a symmetric frame): arg 0 under that force, which its least bars carry; arg 1 under 1000 times
// it, which no count within 6 % of the section carries. The two-bar steps taken one at a time
// from the least bars to 6 % were 173 758 steps of two section checks each for that section.
// The counter "verificato" is 1 when the column passes. Medians of 3 on the shared machine (load
// 6-9), before (the steps one at a time; with that steel the section check found no limit state
// for the all but centred force, so arg 0 failed too) -> after (the largest count checked first,
// the fewest passing found by halves; the section check's bars elastic below their yield):
//   arg 0: 1686 ms, not verified -> 0.029 ms, verified;  arg 1: 97 ms -> 0.15 ms, not verified.
void BM_ProgettoRittoGrande(benchmark::State& state) {
    DatiTelaio d = Telaio(1);
    DatiMateriali dm;
    dm.Rck = 300;
    dm.Fyk = 8767;
    dm.TipoAcciaio = "B450C";
    dm.Copriferro = 3.5;
    dm.CoeffOmog = 15;
    const MaterialiCalcolo m = CalcolaMateriali(dm);
    const OpzioniTelaio o = Opzioni();
    RisultatiTelaio analisi = AnalizzaTelaio(d, Materiali(), o);
    if (!analisi.Riuscito) {
        state.SkipWithError(analisi.Messaggio.c_str());
        return;
    }
    const double N = 2.20013e7 * (state.range(0) == 0 ? 1 : 1000);
    analisi.Telaio.BaseRitto[1][1] = 54;
    analisi.Telaio.AltezzaRitto[1][1] = 39.1304;
    analisi.SforzoNormaleRitto[1][1] = -N / 1000;
    RisultatoRitto& rr = analisi.RisultatiRitto[1][1];
    rr.SforzoNormale = N;
    rr.MomentoTesta = 8.56811e-13;
    rr.MomentoPiede = 1.08692e-12;
    bool verificato = false;
    for (auto _ : state) {
        RisultatiTelaio r = analisi;
        ProgettaPilastriTelaio(m, o.Progetto, r);
        verificato = r.RisultatiRitto[1][1].Verificato;
        benchmark::DoNotOptimize(r.Progetto.FerriRitto);
    }
    state.counters["verificato"] = verificato;
}
BENCHMARK(BM_ProgettoRittoGrande)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The exponent b of t = a nᵇ by least squares on the logarithms.
double esponente(const std::array<double, 4>& n, const std::array<double, 4>& t) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t k = 0; k < n.size(); ++k) {
        const double x = std::log(n[k]), y = std::log(t[k]);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double m = static_cast<double>(n.size());
    return (m * sxy - sx * sy) / (m * sxx - sx * sx);
}

// Each iteration analyses and solves the four sizes once; the counters are the mean times (ms)
// and the fitted exponents.
void BM_CrescitaTelaio(benchmark::State& state) {
    const std::array<double, 4> n{5, 10, 20, 40};
    std::array<DatiTelaio, 4> telai;
    std::array<RisultatiTelaio, 4> risolti;
    for (std::size_t k = 0; k < 4; ++k) {
        telai[k] = Telaio(static_cast<int>(n[k]));
        risolti[k] = AnalizzaTelaio(telai[k], Materiali(), Opzioni());
    }
    const MaterialiCalcolo m = Materiali();
    const OpzioniTelaio o = Opzioni();
    std::array<double, 4> analisi{}, soluzione{};
    using orologio = std::chrono::steady_clock;
    for (auto _ : state)
        for (std::size_t k = 0; k < 4; ++k) {
            auto t0 = orologio::now();
            RisultatiTelaio r = AnalizzaTelaio(telai[k], m, o);
            benchmark::DoNotOptimize(r);
            auto t1 = orologio::now();
            benchmark::DoNotOptimize(RisolviSistemaTelaio(risolti[k].Telaio, risolti[k]));
            auto t2 = orologio::now();
            analisi[k] += std::chrono::duration<double, std::milli>(t1 - t0).count();
            soluzione[k] += std::chrono::duration<double, std::milli>(t2 - t1).count();
        }
    const double it = static_cast<double>(state.iterations());
    for (std::size_t k = 0; k < 4; ++k) {
        analisi[k] /= it;
        soluzione[k] /= it;
        const std::string s = std::to_string(static_cast<int>(n[k]));
        state.counters["analisi_ms_n" + s] = analisi[k];
        state.counters["soluzione_ms_n" + s] = soluzione[k];
    }
    state.counters["esponente_analisi"] = esponente(n, analisi);
    state.counters["esponente_soluzione"] = esponente(n, soluzione);
}
BENCHMARK(BM_CrescitaTelaio)->Unit(benchmark::kMillisecond);

}  // namespace
