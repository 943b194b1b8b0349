// The second and third parts of the wall's limit-state report (actions, overturning, sliding,
// bearing, the global-stability chapter, soil pressures and section checks) for the example
// cantilever wall run once, with a slope check of 3 conditions of 100 grid nodes and 40 slices
// each, written into a report box without saving (LibreOffice plays no part).
#include <benchmark/benchmark.h>

#include <cmath>

#include "common/materials/materiali.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/report/relazione_sl1.h"
#include "modules/retaining_wall/report/relazione_sl2.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/ui.h"

namespace {

using namespace dunor;

struct FinestraRelazione : platform::Form {
    FinestraRelazione() : platform::Form("Muro") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

// A 10 × 10 grid and a critical circle of 40 slices for each condition.
RisultatiPendio Pendio() {
    RisultatiPendio p;
    for (int j = 0; j < 3; ++j) {
        CondizionePendio& c = p.Condizioni[static_cast<std::size_t>(j)];
        c.Calcolata = true;
        c.FsMin = 1.2 + 0.1 * j;
        c.GrigliaCritica = 1;
        c.NodoCritico = 37;
        c.XcCritico = -150, c.YcCritico = 300, c.RaggioCritico = 1100;
        c.AngoloValleCritico = 4, c.AngoloMonteCritico = 6;
        c.Griglia1.NodiH = c.Griglia1.NodiV = 10;
        c.Griglia1.MagliaX = c.Griglia1.MagliaY = 50;
        for (int n = 1; n <= 100; ++n) {
            NodoPendio x;
            x.Valido = true;
            x.Xc = -50.0 * (n % 10), x.Yc = 300 + 50.0 * (n / 10), x.Raggio = 1000 + n, x.Fs = 1.2 + 0.001 * n;
            c.Griglia1.Nodi.push_back(x);
        }
        c.NumStrisceCritico = 40;
        c.Strisce.resize(41);
        for (int i = 1; i <= 40; ++i) {
            StrisciaPendio& s = c.Strisce[static_cast<std::size_t>(i)];
            s.Strato = 1;
            s.Larghezza = 40;
            s.AltezzaSinistra = 300 + 10.0 * i;
            s.LunghezzaBase = 45;
            s.AngoloBase = 1.2 - 0.05 * i;
            s.Peso = 2000 + 50.0 * i;
            s.ForzaNormale = 1500 + 30.0 * i, s.ForzaTangente = 800 - 25.0 * i, s.ForzaResistente = 900;
        }
    }
    return p;
}

void BM_RelazioneMuroSecondaTerzaParte(benchmark::State& state) {
    platform::HeadlessBackend ui;
    DatiMuro d = DatiDemo("Muro a mensola");
    d.AnalisiSismica = 1;
    DatiMateriali dm;
    dm.Rck = 300;
    dm.Fyk = 4500;
    dm.Copriferro = 5;
    dm.CoeffOmog = 15;
    dm.SigmaCAmm = 97.5;
    dm.SigmaFeAmm = 2600;
    dm.TauC0 = 6;
    dm.TauC1 = 18;
    const RisultatiMuro r = AnalizzaMuro(d, CalcolaMateriali(dm), OpzioniMuro{});
    if (!r.Riuscito) {
        state.SkipWithError(r.Messaggio.c_str());
        return;
    }
    const RisultatiPendio p = Pendio();
    ContestoRelazioneMuro c;
    c.Dati = &d;
    c.Risultati = &r;
    c.UMForza = "[kg";
    c.PercorsoLavori = "C:\\Dunor\\Lavori";
    c.NomeFile = "bench.mur";
    c.NomeFileBase = "bench";
    const VerdettiRipartitori rip{true, true, true, true};
    c.Pendio = &p;
    c.Ripartitori = &rip;
    FinestraRelazione f;
    for (auto _ : state) {
        ScrittoreRelazioneMuro w(f.RTBox, c);
        f.RTBox.SetText("");
        CreaFileRTF_SL1(w);
        CreaFileRTF_SL2(w);
        benchmark::DoNotOptimize(w.NumTabella);
    }
}
BENCHMARK(BM_RelazioneMuroSecondaTerzaParte)->Unit(benchmark::kMillisecond);

}  // namespace
