// The knee-beam stair's limit-state report after "Aggiorna Calcoli" with 30 bars and 20 stirrup
// blocks: the re-check of the eight sections, then the whole report (chapters 1 to 7 with the
// bar list) written into the box with its load-scheme picture (a bitmap of the diagrams' size)
// and saved as RTF. LibreOffice is not part of it. Goal: under 0,5 s (taken: 88 ms through
// chapter 2, 59 ms with chapters 3 to 7, Release, on a shared machine).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "common/materials/materiali.h"
#include "modules/stair_knee_beam/analysis/scalag_analisi.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "modules/stair_knee_beam/reinforcement/scalag_predisposizione.h"
#include "modules/stair_knee_beam/reinforcement/scalag_riesegui.h"
#include "modules/stair_knee_beam/report/scalag_relazione_sl.h"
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
    Scala() {
        rt::set_decimal_separator(',');
        const char* testi[kNumCampiScalaG] = {
            "300", "97,5", "6", "18,28", "20,1", "2600", "141,10", "300", "120", "120", "100", "80", "120", "20", "30",
            "30", "170", "16", "10", "17,00", "30,00", "3", "20,00", "-24,32", "4", "40", "10,00", "50,00", "30", "50",
            "30", "40", "30", "40", "672,3", "500,0", "400", "0", "0", "1000", "200", "500", "300", "0", "0", "0", "0",
            "375", "1025", "520", "1238", "480", "1025", "520", "2,98", "11,94", "4500", "3913,04", "15", "0", "0,0",
            "0,0", "0", "0", "0"};
        for (int i = 0; i < kNumCampiScalaG; ++i) d.TXT_Dati[static_cast<std::size_t>(i)] = testi[i];
        LeggiDatiMaschera(d);
        GeoGradino(d);
        d.MetodoCalcolo = 1;
        StatoOpzioniModulo o;
        o.VincoliMf = true;
        DatiMateriali dm;
        dm.Rck = 300, dm.Fyk = 4500, dm.TipoAcciaio = "B450C", dm.Copriferro = 3, dm.CoeffOmog = 15;
        dm.ClasseCls = "C25/30";
        m = CalcolaMateriali(dm);
        const AmbienteCarichiScalaG amb{o};
        r = AnalizzaScalaG(d, {amb, {}, &m}, {m.Fcd, m.Fyd, m.Ecm});
        if (!r.riuscito) throw std::runtime_error(r.messaggio);
        OpzioniFerriSG of;
        t = TelaioArmaturaSGDa(r, d, of);
        t.AltezzaTestoPx = 13;
        t.LarghezzaTestoPx = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
        PreparaTabelleSG(a, e);
        PredisposizioneFerriSG(a, e, t, ProgettoFerriSGDa(r.Progetto));
        for (int i = 1; a.NumFerri < 30; ++i) ++a.NumFerri, a.Ferri.CopiaRiga(i, a.NumFerri);
        for (int j = 1; a.NumStaffe < 20; ++j) ++a.NumStaffe, a.Staffe.CopiaRiga(j, a.NumStaffe);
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

}  // namespace
}  // namespace dunor
