// The whole allowable-stress report of the example cantilever wall: the wall run once by
// allowable stresses and its slope checked, then each iteration writes every chapter into a
// report box and saves the box as rich text (LibreOffice plays no part).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "common/materials/materiali.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/analysis/pendio_ricerca.h"
#include "modules/retaining_wall/report/relazione_ta.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/ui.h"

namespace {

using namespace dunor;

struct FinestraRelazione : platform::Form {
    FinestraRelazione() : platform::Form("Muro") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

void BM_RelazioneTAMuro(benchmark::State& state) {
    const auto radice = std::filesystem::temp_directory_path() / "dunor_bench_relazione_muro";
    std::filesystem::create_directories(radice / "Dunor" / "Lavori" / "Doc");
    setenv("DUNOR_ROOT", radice.c_str(), 1);
    platform::HeadlessBackend ui;
    DatiMuro d = DatiDemo("Muro a mensola");
    d.MetodoCalcolo = d.Normativa = 0;
    d.GradoSismicita = 6;
    DatiMateriali m;
    m.Rck = d.Rck, m.Fyk = d.Fyk, m.Copriferro = d.Copriferro, m.CoeffOmog = d.CoeffOmog;
    m.SigmaCAmm = d.SigmaCAmm, m.SigmaFeAmm = d.SigmaFeAmm, m.TauC0 = d.TauC0, m.TauC1 = d.TauC1;
    const RisultatiMuro r = AnalizzaMuro(d, CalcolaMateriali(m), OpzioniMuro{});
    if (!r.Riuscito) {
        state.SkipWithError(r.Messaggio.c_str());
        return;
    }
    RisultatiPendio p;
    VerificaPendio(DatiPendioDa(d), p);
    ContestoRelazioneMuro c;
    c.Dati = &d;
    c.Risultati = &r;
    c.Stabilita = &p;
    c.UMForza = "[kg";
    c.PercorsoLavori = "C:\\Dunor\\Lavori";
    c.NomeFile = "esempio.mur";
    c.NomeFileBase = "esempio";
    FinestraRelazione f;
    for (auto _ : state) {
        const EsitoRelazione e = CreaFileRTF_TA(f.RTBox, c);
        benchmark::DoNotOptimize(e.Salvata);
    }
    std::filesystem::remove_all(radice);
}
BENCHMARK(BM_RelazioneTAMuro)->Unit(benchmark::kMillisecond);

}  // namespace
