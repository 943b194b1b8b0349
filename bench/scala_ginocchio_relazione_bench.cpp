// The knee-beam stair's limit-state report after "Aggiorna Calcoli" with 30 bars and 20 stirrup
// blocks: the re-check of the eight sections, then the whole report (chapters 1 to 7 with the
// bar list) written into the box with its load-scheme picture (a bitmap of the diagrams' size)
// and saved as RTF; the same by allowable stresses with the bar list of the placed bars.
// LibreOffice is not part of it. Goal: under 0,5 s (taken: 88 ms through chapter 2, 59 ms with
// chapters 3 to 7; allowable stresses 88 ms with limit states at 81 ms in the same run; Release,
// on a shared machine).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/scala_ginocchio_bench.h"
#include "common/materials/materiali.h"
#include "modules/stair_knee_beam/analysis/scalag_analisi.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "modules/stair_knee_beam/reinforcement/scalag_predisposizione.h"
#include "modules/stair_knee_beam/reinforcement/scalag_riesegui.h"
#include "modules/stair_knee_beam/report/scalag_relazione_sl.h"
#include "modules/stair_knee_beam/report/scalag_relazione_ta.h"
#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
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
    explicit Scala(int metodo = 1) {
        rt::set_decimal_separator(',');
        bench::TestiScalaGinocchio(d);
        LeggiDatiMaschera(d);
        GeoGradino(d);
        d.MetodoCalcolo = metodo;
        StatoOpzioniModulo o;
        o.VincoliMf = true;
        DatiMateriali dm;
        dm.Rck = 300, dm.Fyk = 4500, dm.TipoAcciaio = "B450C", dm.Copriferro = 3, dm.CoeffOmog = 15;
        dm.ClasseCls = "C25/30";
        dm.SigmaCAmm = d.SigmaCAmm, dm.SigmaFeAmm = d.SigmaFeAmm, dm.TauC0 = d.TauC0, dm.TauC1 = d.TauC1;
        dm.TauTorsione = d.TauTorsione;
        m = CalcolaMateriali(dm);
        const AmbienteCarichiScalaG amb{o};
        r = AnalizzaScalaG(d, {amb, {}, &m}, {m.Fcd, m.Fyd, m.Ecm});
        if (!r.riuscito) throw std::runtime_error(r.messaggio);
        bench::FerriScalaGinocchio(r, d, a, e, t);
    }
};

struct Finestra : platform::Form {
    Finestra() : platform::Form("ScalaG") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

void BM_RelazioneSL(benchmark::State& state) {
    platform::HeadlessBackend ui;
    ui.accept_ok_only_messages(true);
    const std::filesystem::path radice = std::filesystem::temp_directory_path() / "dunor_scalag_relazione_bench";
    std::filesystem::create_directories(radice / "Doc");
    std::filesystem::create_directories(radice / "Img");
    platform::Image img(1100, 420, 0xFFFFFFFFu);
    for (int x = 0; x < 1100; ++x) img.set_pixel(x, 200, 0xFF0000FFu);
    if (!img.save_bmp((radice / "Img" / "Scala.v1_CdC.bmp").string())) state.SkipWithError("bitmap non scritta");
    Scala s;
    ContestoRelazioneSG c;
    c.UMForza = "[kg", c.SistemaUniMis = "ST";
    c.PercorsoLavori = radice.string(), c.NomeFile = "Scala.v1.scg", c.NomeFileBase = "Scala.v1";
    c.Intestazione = "Ing. Mario Rossi - via Roma 1";
    c.Dati = &s.d, c.Risultati = &s.r, c.MaterialiRun = s.m, c.VincoliMf = 1;
    for (auto _ : state) {
        const RiesameScalaG x = RieseguiCalcoliSG(s.a, s.t, s.r, s.m);
        c.Sezioni = &x.Sezioni;
        Finestra w;
        const RelazioneSLSG e = CreaFileRTF_SL_SG(w.RTBox, c);
        if (!e.Esito.Salvata) state.SkipWithError("relazione non salvata");
        benchmark::DoNotOptimize(e);
    }
    std::filesystem::remove_all(radice);
}
BENCHMARK(BM_RelazioneSL)->Unit(benchmark::kMillisecond);

void BM_RelazioneTA(benchmark::State& state) {
    platform::HeadlessBackend ui;
    ui.accept_ok_only_messages(true);
    const std::filesystem::path radice = std::filesystem::temp_directory_path() / "dunor_scalag_relazione_ta_bench";
    std::filesystem::create_directories(radice / "Doc");
    std::filesystem::create_directories(radice / "Img");
    platform::Image img(1100, 420, 0xFFFFFFFFu);
    for (int x = 0; x < 1100; ++x) img.set_pixel(x, 200, 0xFF0000FFu);
    if (!img.save_bmp((radice / "Img" / "Scala.v1_CdC.bmp").string())) state.SkipWithError("bitmap non scritta");
    Scala s(0);
    ContestoRelazioneSG c;
    c.UMForza = "[kg", c.SistemaUniMis = "ST";
    c.PercorsoLavori = radice.string(), c.NomeFile = "Scala.v1.scg", c.NomeFileBase = "Scala.v1";
    c.Intestazione = "Ing. Mario Rossi - via Roma 1";
    c.Dati = &s.d, c.Risultati = &s.r, c.MaterialiRun = s.m, c.VincoliMf = 1;
    for (auto _ : state) {
        const RiesameScalaG x = RieseguiCalcoliSG(s.a, s.t, s.r, s.m);
        c.Sezioni = &x.Sezioni, c.Riesame = &x, c.Armature = &s.a;
        Finestra w;
        const RelazioneTASG e = CreaFileRTF_TA_SG(w.RTBox, c);
        if (!e.Esito.Salvata) state.SkipWithError("relazione non salvata");
        benchmark::DoNotOptimize(e);
    }
    std::filesystem::remove_all(radice);
}
BENCHMARK(BM_RelazioneTA)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunor
