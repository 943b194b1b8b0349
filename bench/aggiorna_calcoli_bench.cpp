// "Aggiorna Calcoli" on a 10-span beam with both cantilevers, limit states: the bars as the
// automatic layout leaves them after a run, re-checked centimetre by centimetre (about 5,400
// abscissas, every bar and block) and the report written and saved. Times per iteration: the
// re-check alone, and the re-check with the report.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "common/stato.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "modules/continuous_beam/reinforcement/da_risultati.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "modules/continuous_beam/window/trave_con_aggiorna_calcoli.h"
#include "modules/continuous_beam/analysis/trave_con_analisi.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/ui.h"
#include "runtime/paths.h"

namespace {

using namespace dunor;

// The bench's own DUNOR_ROOT, removed at the end.
struct Radice {
    std::filesystem::path dir;
    Radice() {
        std::string t = (std::filesystem::temp_directory_path() / "dunor-bench-XXXXXX").string();
        dir = ::mkdtemp(t.data());
        ::setenv("DUNOR_ROOT", dir.c_str(), 1);
    }
    ~Radice() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
} radice;

struct Finestra : platform::Form {
    Finestra() : platform::Form("TraveCon") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

struct Beam {
    RisultatiTrave r;
    TraveArmature t;
    ContestoRelazione c;
};

Beam Prepara() {
    AzzeraStatoProgramma();
    Materiali.TipoAcciaio = "B450C";
    Materiali.ClasseCls = "C25/30";
    for (int k = 1; k <= 13; ++k) Unita.Psi0[static_cast<std::size_t>(k)] = 0.7, Unita.Psi1[static_cast<std::size_t>(k)] = 0.5,
                                  Unita.Psi2[static_cast<std::size_t>(k)] = 0.3;
    Unita.UMForza = "[kg";
    Unita.SistemaUniMis = "ST";
    Modulo.IndiceModulo = 2;
    Modulo.TitoloModulo[2] = "TRAVE CONTINUA";
    Percorsi.PercorsoLavori = "C:\\Dunor\\Lavori";
    Percorsi.NomeFile = "bench.trc";
    Percorsi.NomeFileBase = "bench";
    std::filesystem::create_directories(rt::map_path(Percorsi.PercorsoLavori) / "Doc");

    const int n = 10;
    DatiTrave d;
    DimensionaTrave(d, n);
    d.MetodoCalcolo = 1;
    d.Copriferro = 3, d.Rck = 300, d.Fyk = 4500, d.CoeffOmog = 15;
    for (int i = 0; i <= n + 1; ++i) {
        const auto k = static_cast<std::size_t>(i);
        d.LuceCampata[k] = i == 0 ? 155 : i == n + 1 ? 120 : 450 + 25 * (i % 4);
        d.BaseAnima[k] = 30, d.BaseMaggiore[k] = i % 3 == 0 ? 30 : 80, d.AltezzaAla[k] = i % 3 == 0 ? 0 : 12;
        d.AltezzaTotale[k] = 55, d.CaricoG1[k] = 2500, d.CaricoG2[k] = 800;
    }
    for (int i = 1; i <= n + 1; ++i) {
        d.LarghezzaAppoggio[static_cast<std::size_t>(i)] = 30;
        d.NomeAppoggio[static_cast<std::size_t>(i)] = std::to_string(i);
    }
    OpzioniTrave o;
    o.NumDiametri = 13;
    for (int k = 1; k <= 13; ++k) o.Psi0[static_cast<std::size_t>(k)] = 0.7, o.Psi1[static_cast<std::size_t>(k)] = 0.5,
                                  o.Psi2[static_cast<std::size_t>(k)] = 0.3;
    Beam b;
    Materiali = MaterialiTrave(d, Materiali);
    b.r = AnalizzaTrave(d, Materiali, o);
    if (!b.r.Riuscito) std::abort();
    b.t = TraveArmatureDa(d, b.r, {});
    b.t.AltezzaTestoPx = 13;
    b.t.LarghezzaTestoPx = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
    EditorTrave e;
    PreparaTabelle(Armature, e, n);
    PredisposizioneFerri(Armature, e, b.t, b.r);
    Armature.PesoTotaleFerri = 1000;
    b.c = ContestoRelazioneTrave();
    b.c.NumSezCampata = 11;
    b.c.TestoAcciaio = "B450C";
    return b;
}

void BM_RiEseguiCalcoli(benchmark::State& state) {
    const Beam b = Prepara();
    for (auto _ : state) {
        RisultatiTrave c = RiEseguiCalcoli(b.r, b.t, Armature);
        benchmark::DoNotOptimize(c);
    }
    state.counters["ferri"] = Armature.NumFerri;
    state.counters["blocchi"] = Armature.NumStaffe;
}
BENCHMARK(BM_RiEseguiCalcoli)->Unit(benchmark::kMillisecond);

void BM_AggiornaCalcoli(benchmark::State& state) {
    platform::HeadlessBackend ui;
    const Beam b = Prepara();
    Finestra f;
    for (auto _ : state) {
        EsitoAggiornaCalcoli e = AggiornaCalcoli(f.RTBox, b.r, b.t, Armature, b.c);
        if (!e.Relazione.Salvata) state.SkipWithError("report not saved");
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_AggiornaCalcoli)->Unit(benchmark::kMillisecond);

}  // namespace
