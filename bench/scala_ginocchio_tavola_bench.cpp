// The knee-beam stair's "Aggiorna Calcoli" with 30 bars and 20 stirrup blocks: the re-check of
// the eight sections by limit states from the steel read centimetre by centimetre, then the
// whole construction sheet's pass (the knee beam's bars and every piece beside them) on a screen
// surface recording the display list, and into a DXF file. Goal: under 0,3 s (taken: 18 ms with
// the display list, 27 ms with the DXF file written).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/scala_ginocchio_bench.h"
#include "common/drawing/display_list.h"
#include "common/drawing/dxf.h"
#include "common/drawing/finestra_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "common/materials/materiali.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/stair_knee_beam/analysis/scalag_analisi.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "modules/stair_knee_beam/drawings/scalag_tavola.h"
#include "modules/stair_knee_beam/reinforcement/scalag_predisposizione.h"
#include "modules/stair_knee_beam/reinforcement/scalag_riesegui.h"
#include "platform/headless/headless_backend.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

struct Scala {
    DatiScalaG d;
    MaterialiCalcolo m;
    RisultatiScalaG r;
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t;
    platform::Surface pic6{820, 438}, foglio{1600, 1000};
    Scala() {
        rt::set_decimal_separator(',');
        bench::TestiScalaGinocchio(d);
        d.TXT_Dati[static_cast<std::size_t>(kSgLuceSbalzoSx)] = "100";
        d.TXT_Dati[static_cast<std::size_t>(kSgLuceSbalzoDx)] = "80";
        LeggiDatiMaschera(d);
        GeoGradino(d);
        d.MetodoCalcolo = 1;
        StatoOpzioniModulo o;
        DatiMateriali dm;
        dm.Rck = 300, dm.Fyk = 4500, dm.TipoAcciaio = "B450C", dm.Copriferro = 3, dm.CoeffOmog = 15;
        m = CalcolaMateriali(dm);
        Materiali.PesoSpecAcciaio = m.PesoSpecAcciaio;
        const AmbienteCarichiScalaG amb{o};
        r = AnalizzaScalaG(d, {amb, {}, &m}, {m.Fcd, m.Fyd, m.Ecm});
        rt::set_decimal_separator('.');
        if (!r.riuscito) throw std::runtime_error(r.messaggio);
        bench::FerriScalaGinocchio(r, d, a, e, t);
    }
    TavolaScalaG tavola(const StringheFerriSG& s) {
        TavolaScalaG tv;
        tv.Risultati = &r, tv.Armature = &a, tv.Editor = &e, tv.Telaio = &t, tv.PicArm6 = &pic6, tv.Stringhe = &s;
        tv.Parametri.MetodoCalcolo = 1, tv.Parametri.Sigma = m.Fyd, tv.Parametri.AltezzaUtile = 47;
        tv.Parametri.Materiali = m;
        tv.Dati = &d;
        return tv;
    }
};

struct Finestra : FinestraDisegno {
    std::function<void()> disegno;
    double LarghezzaInterna() const override { return 16000; }
    double AltezzaInterna() const override { return 10000; }
    void Esegui_Dis_e_Dxf() override { disegno(); }
};

void BM_AggiornaCalcoliTavola(benchmark::State& state) {
    platform::HeadlessBackend ui;
    ui.accept_ok_only_messages(true);
    const std::filesystem::path radice = std::filesystem::temp_directory_path() / "dunor_scalag_tavola_bench";
    std::filesystem::create_directories(radice / "Doc");
    Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
    Percorsi.PercorsoLavori = radice.string();
    Percorsi.PercorsoConfig = radice.string() + "/";
    Percorsi.NomeFileBase = "Scala.v1";
    Scala s;
    const bool dxf = state.range(0) == 1;
    for (auto _ : state) {
        const RiesameScalaG x = RieseguiCalcoliSG(s.a, s.t, s.r, s.m);
        Disegno.DisegnoSuSchermo = Disegno.EsportazioneDXF = Disegno.StampaInCorso = false;
        if (dxf) {
            Finestra f;
            f.disegno = [&] { benchmark::DoNotOptimize(Esegui_Dis_e_DxfSG(s.tavola(x.Stringhe), s.foglio)); };
            if (!CreaFileDXF(f)) state.SkipWithError("DXF non scritto");
        } else {
            IniziaPassoDisegno(s.foglio);
            benchmark::DoNotOptimize(Esegui_Dis_e_DxfSG(s.tavola(x.Stringhe), s.foglio));
            if (!FinePassoDisegno()) state.SkipWithError("lista non scritta");
        }
    }
    std::filesystem::remove_all(radice);
}
BENCHMARK(BM_AggiornaCalcoliTavola)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunor
