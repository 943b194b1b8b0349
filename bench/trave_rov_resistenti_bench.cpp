// The inverted beam's limit-state resisting moment and shear of a 10-span beam with both
// cantilevers, 62 bar groups and 20 stirrup blocks (two per span): about 5,000 abscissas, each
// examining every group and block. Time per iteration is one whole line pair.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/ferri_bench.h"
#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "modules/inverted_beam/analysis/trave_rov_resistenti.h"
#include "modules/inverted_beam/analysis/trave_rov_risultati.h"

namespace {

using namespace dunor;

void staffe(double x1, double x2, int fi, double passo) {
    const int j = AggiungiStaffa();
    Armature.Staffe.XVerticeBlocco(j, 1) = x1;
    Armature.Staffe.XVerticeBlocco(j, 2) = x2;
    Armature.Staffe.FiBloc(j) = fi;
    Armature.Staffe.PasBloc(j) = passo;
    Armature.Staffe.BracBloc(j) = 2;
}

TraveResistente TraveDieciCampate() {
    DatiMateriali d;
    d.Rck = 300;
    d.Fyk = 4500;
    d.TipoAcciaio = "B450C";
    d.Copriferro = 4;
    RisultatiTraveRov r;
    r.n = 10;
    r.Parametri.MetodoCalcolo = 1;
    r.Parametri.Copriferro = 4;
    r.MaterialiProgetto = CalcolaMateriali(d);
    r.Parametri.SigmaFeAmm = r.MaterialiProgetto.Fyd;
    r.Parametri.Opzioni.TaglioParete = 0.2;
    TraveRovCalcolo& c = r.Trave;
    c.NumCampate = 10;
    std::vector<double> X;
    double x = 80;
    for (int i = 0; i <= 11; ++i) {
        const bool sbalzo = i == 0 || i == 11;
        c.LuceCampata.push_back(sbalzo ? 150.0 : 450.0 + 25 * (i % 4));
        c.BaseMaggiore.push_back(140);
        c.BaseAnima.push_back(40);
        c.AltezzaAla.push_back(30);
        c.AltezzaTotale.push_back(80 + 10 * (i % 2));
        r.TipoSezione.push_back(i % 3 == 0 ? 1 : 2);
        r.AltezzaUtile.push_back(c.AltezzaTotale.back() - 4);
        X.push_back(x);
        x += c.LuceCampata.back();
    }
    const TraveResistente t = TraveRovResistente(r, X, 0.5);
    Armature = {};
    Armature.Ferri.Dimensiona(80, 8);
    Armature.Staffe.Dimensiona(30);
    const double fine = t.Fine();
    bench::Ferro("mol_sin", 2, 14, {230, 80, 80, 230});
    bench::Ferro("mol_des", 2, 14, {fine - 150, fine, fine, fine - 150});
    for (int i = 1; i <= 10; ++i) {
        const double a = t.XAppoggi[static_cast<std::size_t>(i)], L = t.Sezioni[static_cast<std::size_t>(i)].Luce;
        bench::Ferro("dir_inf", 2, 16, {a - 20, a + L + 20});
        bench::Ferro("dir_sup", 2, 14, {a - 20, a + L + 20});
        bench::Ferro("dir_sup", 2, 12, {a + 0.15 * L, a + 0.85 * L});
        bench::Ferro("dir_inf", 2, 16, {a - 0.25 * L, a + 0.25 * L});
        bench::Ferro("pie_sup", 1, 16, {a - 0.2 * L, a + 0.1 * L, a + 0.15 * L, a + 0.85 * L, a + 0.9 * L, a + 1.2 * L});
        bench::Ferro("dir_par", 1, 12, {a, a + L});
        staffe(a, a + 0.5 * L, 10, 15);
        staffe(a + 0.5 * L, a + L, 10, 20);
    }
    return t;
}

void BM_RovMomentoResistenteSLU(benchmark::State& state) {
    const TraveResistente t = TraveDieciCampate();
    for (auto _ : state) benchmark::DoNotOptimize(Agg_MomRes(t, Armature).Massimo);
    state.counters["gruppi"] = Armature.NumFerri;
}
BENCHMARK(BM_RovMomentoResistenteSLU)->Unit(benchmark::kMillisecond);

void BM_RovTaglioResistenteSLU(benchmark::State& state) {
    const TraveResistente t = TraveDieciCampate();
    for (auto _ : state) benchmark::DoNotOptimize(Agg_TagResSLU(t, Armature).Massimo);
    state.counters["blocchi"] = Armature.NumStaffe;
}
BENCHMARK(BM_RovTaglioResistenteSLU)->Unit(benchmark::kMillisecond);

}  // namespace
