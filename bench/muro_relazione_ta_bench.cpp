// The whole allowable-stress report of the example cantilever wall: the wall run once by
// allowable stresses and its slope checked, then each iteration writes every chapter into a
// report box, the bill of materials with the bars laid out as the run lays them, and saves the box
// as rich text (LibreOffice plays no part).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "common/materials/materiali.h"
#include "common/stato_opzioni.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/analysis/pendio_ricerca.h"
#include "modules/retaining_wall/reinforcement/da_risultati.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "modules/retaining_wall/reinforcement/predisposizione_ferri.h"
#include "modules/retaining_wall/report/computo_materiali.h"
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
    // The bars laid out as the run lays them, for the bill of materials' schedule.
    DimensionaTabelleMuro(kMaxFerriMuro, 20);
    ArmaturaMuro viste;
    viste.ScalaVistaFondazione = viste.ScalaVistaMensola = 0.37;
    viste.LarghezzaScalaFondazione = 400;
    viste.AltezzaScalaSezione = 600;
    ArmaturaMuro a = ArmaturaMuroDa(r, OpzioniModulo, viste);
    PredisposizioneFerriMuro(a);
    FerriTabelleMuro ferri;
    ferri.Armature = &Armature;
    ferri.FerriAttesa = d.FerriAttesa == 1;
    ferri.Inferiori = {12, "8"};
    ferri.Superiori = {20, "8"};
    ferri.Fondazione = {30, "8"};
    ferri.FiLegatura = 6;
    ContestoRelazioneMuro c;
    c.Dati = &d;
    c.Risultati = &r;
    c.Pendio = &p;
    c.Ferri = &ferri;
    c.UMForza = "[kg";
    c.PercorsoLavori = "C:\\Dunor\\Lavori";
    c.NomeFile = "esempio.mur";
    c.NomeFileBase = "esempio";
    FinestraRelazione f;
    for (auto _ : state) {
        const EsitoRelazione e = CreaFileRTF_TA(f.RTBox, c);
        benchmark::DoNotOptimize(e.Salvata);
        if (!e.Salvata) state.SkipWithError("report not saved");
    }
    state.counters["bars"] = Armature.NumFerri;
    std::filesystem::remove_all(radice);
}
BENCHMARK(BM_RelazioneTAMuro)->Unit(benchmark::kMillisecond);

}  // namespace
