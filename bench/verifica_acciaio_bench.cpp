// The steel member check of a class 4 welded I (web 96 × 0.6, flanges 30 × 2, S355) under N + My
// + Mz by method B, as the section window runs it: the effective section of the slender web
// under compression and under bending, then the check with it; and the check alone on an
// effective section already at hand.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "common/records/profilo_acciaio.h"
#include "common/steel/sezione_efficace.h"
#include "common/steel/verifica_stabilita.h"

namespace {

using namespace dunor;
using namespace dunor::acciaio;

constexpr double h = 100, b = 30, tf = 2, tw = 0.6, fy = 3550;

ProfiloAcciaio Profilo() {
    ProfiloAcciaio p;
    ImpostaNomeProfilo(p, "HSD");
    p.Altezza = h, p.Base = b, p.SpessoreAla = tf, p.SpessoreAnima = tw;
    p.BaseAlaSup = p.BaseAlaInf = b, p.SpessoreAlaSup = p.SpessoreAlaInf = tf;
    p.AreaProfilo = 2 * b * tf + (h - 2 * tf) * tw;
    return p;
}

double Iy() { return b * h * h * h / 12 - (b - tw) * (h - 2 * tf) * (h - 2 * tf) * (h - 2 * tf) / 12; }
double Iz() { return 2 * tf * b * b * b / 12 + (h - 2 * tf) * tw * tw * tw / 12; }

DatiVerStabilita Dati() {
    DatiVerStabilita d;
    d.TipoSezione = "a doppio T saldato";
    d.Profilato = Profilo();
    d.Fyk = fy;
    d.Ftk = 5100;
    d.Area = d.Profilato.AreaProfilo;
    d.InerziaXi = d.InerziaXOrig = Iy();
    d.InerziaEta = d.InerziaYOrig = Iz();
    d.XPoligono = {0, b, b, 0};
    d.YPoligono = {0, 0, h, h};
    d.XBaricentro = b / 2;
    d.YBaricentro = h / 2;
    d.XLineaMedia = {0, b / 2, b / 2, 0, b, b};
    d.YLineaMedia = {h - tf / 2, h - tf / 2, tf / 2, tf / 2, h - tf / 2, tf / 2};
    d.Loy = 800;
    d.Loz = 400;
    d.SforzoNormale = 60000;
    d.MomentoX = 20000;
    d.MomentoY = 1000;
    d.AlfaMy = 0.9;
    d.AlfaMz = 0.95;
    return d;
}

void SezioneEfficaceE(DatiVerStabilita& d) {
    const RisultatiVerStabilita c = VerStabilita(d);
    DatiSezioneEfficace s;
    s.TipoSezione = d.TipoSezione;
    s.Profilato = c.Classe.Profilato;
    s.XPoligono = d.XPoligono;
    s.YPoligono = d.YPoligono;
    s.XLineaMedia = d.XLineaMedia;
    s.YLineaMedia = d.YLineaMedia;
    s.SforzoNormale = d.SforzoNormale;
    s.MomentoX = d.MomentoX;
    s.InerziaXi = d.InerziaXi;
    s.InerziaEta = d.InerziaEta;
    s.DistFibraY = h / 2;
    s.DistFibraZ = b / 2;
    s.Epsilon = c.Classe.Epsilon;
    const RisultatiSezioneEfficace e = SezioneEfficace(s);
    d.AreaEffN = e.AreaEffN, d.WeffY = e.WeffY, d.WeffZ = e.WeffZ;
    d.InerziaEffY = e.InerziaEffY, d.InerziaEffZ = e.InerziaEffZ;
    d.SpostamentoAsseY = e.SpostamentoAsseY, d.SpostamentoAsseZ = e.SpostamentoAsseZ;
}

// The classification, the effective section and the member check, as one run of the window.
void MembraturaClasse4ConSezioneEfficace(benchmark::State& st) {
    for (auto _ : st) {
        DatiVerStabilita d = Dati();
        SezioneEfficaceE(d);
        const RisultatiVerStabilita r = VerStabilita(d);
        benchmark::DoNotOptimize(r.SommaB1);
    }
    DatiVerStabilita d = Dati();
    SezioneEfficaceE(d);
    const RisultatiVerStabilita r = VerStabilita(d);
    st.counters["classe"] = r.Classe.ClasseSezione;
    st.counters["metodo_B"] = r.VerificaStabilitaEseguita && r.MetodoStabilita == "Metodo B";
    st.counters["somma_B1"] = r.SommaB1;
}
BENCHMARK(MembraturaClasse4ConSezioneEfficace)->Unit(benchmark::kMicrosecond);

void VerStabilitaClasse4(benchmark::State& st) {
    DatiVerStabilita d = Dati();
    SezioneEfficaceE(d);
    for (auto _ : st) {
        const RisultatiVerStabilita r = VerStabilita(d);
        benchmark::DoNotOptimize(r.SommaB2);
    }
}
BENCHMARK(VerStabilitaClasse4)->Unit(benchmark::kMicrosecond);

}  // namespace
