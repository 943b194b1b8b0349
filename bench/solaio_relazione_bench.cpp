// The re-check after bar editing and the report of a floor slab of 10 spans with both
// cantilevers, limit states, load patterns on (11 internal-force tables): the bars laid out by the
// editor's layout, the section table of every centimetre, the checks, the bar texts, then the
// whole report into a report box and its save (LibreOffice plays no part). Time per iteration is
// one press of the button without the drawing's pass, whose bench is the drawing's own.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "modules/floor_slab/analysis/solaio_analisi.h"
#include "modules/floor_slab/reinforcement/da_risultati.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "modules/floor_slab/report/solaio_relazione.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/ui.h"

namespace {

using namespace dunor;

DatiSolaio SolaioDieciCampate() {
    DatiSolaio d;
    const int n = 10;
    DimensionaSolaio(d, n);
    d.MetodoCalcolo = 1;
    d.AnalisiTutteCdC = 1;
    d.CoeffOmog = 15;
    d.Rck = 300;
    d.Fyk = 4500;
    d.AltezzaSolaio = 24;
    d.SpessoreSoletta = 4;
    d.LarghezzaNervatura = 10;
    d.InterasseTravetti = 50;
    d.Copriferro = 2;
    d.LuceSbalzoSin = 150;
    d.AltezzaSbalzoSin = 24;
    d.LuceSbalzoDes = 120;
    d.AltezzaSbalzoDes = 24;
    d.CaricoG1SbalzoSin = d.CaricoG1SbalzoDes = 300;
    d.CaricoG2SbalzoSin = d.CaricoG2SbalzoDes = 150;
    d.CaricoQSbalzoSin = d.CaricoQSbalzoDes = 400;
    for (int i = 1; i <= n; ++i) {
        d.LuceCampata[static_cast<std::size_t>(i)] = 400 + 20 * (i % 4);
        d.CaricoG1[static_cast<std::size_t>(i)] = 300;
        d.CaricoG2[static_cast<std::size_t>(i)] = 150;
        d.CaricoQ[static_cast<std::size_t>(i)] = 200;
    }
    for (int j = 1; j <= n + 1; ++j) {
        d.NomeAppoggio[static_cast<std::size_t>(j)] = "T" + std::to_string(j);
        d.BaseAppoggio[static_cast<std::size_t>(j)] = 30;
        d.AltezzaAppoggio[static_cast<std::size_t>(j)] = 50;
    }
    return d;
}

struct FinestraRelazione : platform::Form {
    FinestraRelazione() : platform::Form("Solaio") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

void BM_RiverificaERelazione(benchmark::State& state) {
    const auto radice = std::filesystem::temp_directory_path() / "dunor_bench_relazione";
    std::filesystem::create_directories(radice / "Dunor" / "Lavori" / "Doc");
    setenv("DUNOR_ROOT", radice.c_str(), 1);
    platform::HeadlessBackend ui;
    const DatiSolaio d = SolaioDieciCampate();
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    OpzioniSolaio op;
    op.FiMinPrinc = 8;
    op.AncorDiritto = 40;
    const RisultatiSolaio r = AnalizzaSolaio(d, MaterialiSolaio(d, base), op);
    if (!r.Riuscito) {
        state.SkipWithError(r.Messaggio.c_str());
        return;
    }
    SolaioArmature s = SolaioArmatureDa(d, r, {40, 10, 2, 8});
    StatoArmature a;
    EditorSolaio e;
    PredisposizioneFerri(a, e, s);
    ContestoRelazioneSolaio c;
    c.UMForza = "[kg";
    c.PercorsoLavori = "C:\\Dunor\\Lavori";
    c.NomeFile = "dieci.sol";
    c.NomeFileBase = "dieci";
    c.Totali.Validi = true;
    c.Totali.NumLateriziCampate = 68;
    c.MaterialiProgetto = r.MaterialiProgetto;
    FinestraRelazione f;
    for (auto _ : state) {
        const RiverificaSolaio v = RiEseguiCalcoli(r, s, a);
        c.Risultati = &r;
        c.Riverifica = &v;
        c.Armature = &a;
        const EsitoRelazione esito = CreaFileRTF(f.RTBox, c);
        benchmark::DoNotOptimize(esito.Salvata);
    }
    state.counters["bars"] = a.NumFerri;
}
BENCHMARK(BM_RiverificaERelazione)->Unit(benchmark::kMillisecond);

}  // namespace
