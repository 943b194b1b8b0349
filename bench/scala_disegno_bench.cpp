// The inclined-slab stair's construction sheet: a lightened stair (both cantilevers, 20 bars in
// the table) drawn on a screen surface, and the same pass written into a DXF file. Goal: under
// 50 ms each (taken: 4.6 ms on the screen, 18.5 ms with the DXF file written). Then the whole
// "Aggiorna Calcoli" of that stair: the re-check of the placed bars, the sheet, the limit-state
// report written and saved. Goal: under 1 s (taken: 47 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "bench/scala_bench.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/dxf.h"
#include "common/drawing/finestra_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "common/materials/materiali.h"
#include "common/stato_percorsi.h"
#include "modules/stair_slab/analysis/scala_analisi.h"
#include "modules/stair_slab/analysis/scala_input.h"
#include "modules/stair_slab/drawings/disegno_scala.h"
#include "modules/stair_slab/reinforcement/predisposizione_ferri_scala.h"
#include "modules/stair_slab/reinforcement/riesegui_calcoli_scala.h"
#include "modules/stair_slab/report/scala_relazione.h"
#include "platform/ui/rich_text_box.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace dunor {
namespace {

struct Finestra : FinestraDisegno {
    std::function<void()> disegno;
    double LarghezzaInterna() const override { return 16000; }
    double AltezzaInterna() const override { return 10000; }
    void Esegui_Dis_e_Dxf() override { disegno(); }
};

void BM_TavolaScala(benchmark::State& state) {
    platform::HeadlessBackend ui;
    ui.accept_ok_only_messages(true);
    const std::filesystem::path radice = std::filesystem::temp_directory_path() / "dunor_scala_tavola_bench";
    std::filesystem::create_directories(radice / "Doc");
    Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
    Percorsi.PercorsoLavori = radice.string();
    Percorsi.NomeFileBase = "Scala.v1";

    // The shipped stair, lightened (blocks 40 on a top slab of 4, H 20), cantilevers 100 and 80.
    DatiScala d;
    const char* testi[kNumCampiScala] = {"300", "97,5", "6", "18,28", "20,1", "2600", "141,10", "300", "120", "120",
                                         "100", "80", "120", "30", "40", "30", "40", "170", "10", "17,00", "30,00",
                                         "2,5", "20", "4", "40", "13,33", "53,33", "672,3", "400,0", "400", "0",
                                         "0", "0", "0", "0", "0", "0", "0", "2,98", "11,94", "4500", "3913,04",
                                         "15", "185,7", "147,0", "0", "0"};
    for (int i = 0; i < kNumCampiScala; ++i) d.TestoDati[i] = testi[i];
    ConvertiDati(d);
    GeoLuce(d);
    d.SolaioAlleggerito = 1, d.MetodoCalcolo = 1;
    const MaterialiCalcolo m = bench::MaterialiScala();
    OpzioniScala o;
    o.NumDiametri = 13;
    const RisultatiScala r = AnalizzaScala(d, m, o);
    if (!r.Riuscito) throw std::runtime_error(r.Messaggio);
    const VistaArmScala v = ImpostaVistaArmScala(r.Calcolo.dati);
    PredisposizioneFerriScala(Armature, r, v, GeometriaFerriDaCalcolo(r, v, 40, 8, 1));
    for (int i = 1; Armature.NumFerri < 20; ++i) ++Armature.NumFerri, Armature.Ferri.CopiaRiga(i, Armature.NumFerri);

    platform::Form finestra{"ScalaR"};
    platform::PictureBox PicArm6{finestra, "PicArm6"};
    PicArm6.resize(820, 438);
    platform::Surface foglio{1600, 1000};
    TavolaScala t;
    t.Risultati = &r, t.Dati = &d, t.Armature = &Armature, t.Vista = &v, t.Materiali = m, t.PicArm6 = &PicArm6;
    const bool dxf = state.range(0) == 1;
    for (auto _ : state) {
        Disegno.DisegnoSuSchermo = Disegno.EsportazioneDXF = Disegno.StampaInCorso = false;
        if (dxf) {
            Finestra f;
            f.disegno = [&] { benchmark::DoNotOptimize(EseguiTavolaScala(t, foglio)); };
            if (!CreaFileDXF(f)) state.SkipWithError("DXF non scritto");
        } else {
            benchmark::DoNotOptimize(EseguiTavolaScala(t, foglio));
        }
    }
    std::filesystem::remove_all(radice);
}
BENCHMARK(BM_TavolaScala)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

struct FinestraRelazione : platform::Form {
    FinestraRelazione() : platform::Form("ScalaR") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

void BM_AggiornaCalcoliScala(benchmark::State& state) {
    const auto radice = std::filesystem::temp_directory_path() / "dunor_bench_aggiorna_scala";
    std::filesystem::create_directories(radice / "Dunor" / "Lavori" / "Doc");
    std::filesystem::create_directories(radice / "Dunor" / "Lavori" / "Img");
    setenv("DUNOR_ROOT", radice.c_str(), 1);
    platform::HeadlessBackend ui;
    ui.accept_ok_only_messages(true);
    Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
    Percorsi.PercorsoLavori = "C:\\Dunor\\Lavori";
    Percorsi.NomeFileBase = "scala";
    const DatiScala d = bench::ScalaAlleggeritaSismica();
    const MaterialiCalcolo m = bench::MaterialiScala();
    OpzioniScala o;
    o.NumDiametri = 13;
    const RisultatiScala run = AnalizzaScala(d, m, o);
    if (!run.Riuscito) {
        state.SkipWithError(run.Messaggio.c_str());
        return;
    }
    const VistaArmScala v = ImpostaVistaArmScala(run.Calcolo.dati);
    const GeometriaFerriScala gf = GeometriaFerriDaCalcolo(run, v, 40, 8, 1);
    PredisposizioneFerriScala(Armature, run, v, gf);
    for (int i = 1; Armature.NumFerri < 20; ++i) ++Armature.NumFerri, Armature.Ferri.CopiaRiga(i, Armature.NumFerri);
    platform::Form finestra{"ScalaR"};
    platform::PictureBox PicArm6{finestra, "PicArm6"};
    PicArm6.resize(820, 438);
    platform::Surface foglio{1600, 1000};
    FinestraRelazione w;
    for (auto _ : state) {
        RisultatiScala r = run;
        const RiCalcoloScala x = RiEseguiCalcoliScala(Armature, r, m, gf);
        if (!x.Riuscito) {
            state.SkipWithError(x.Messaggio.c_str());
            break;
        }
        ApplicaRiCalcoloScala(x, r.Progetto);
        TavolaScala t;
        t.Risultati = &r, t.Dati = &d, t.Armature = &Armature, t.Vista = &v, t.Materiali = m, t.PicArm6 = &PicArm6;
        Disegno.DisegnoSuSchermo = Disegno.EsportazioneDXF = Disegno.StampaInCorso = false;
        const EsitoTavolaScala tav = EseguiTavolaScala(t, foglio);
        ContestoRelazioneScala c;
        c.UMForza = "[kg";
        c.PercorsoLavori = "C:\\Dunor\\Lavori";
        c.NomeFile = "scala.scr";
        c.NomeFileBase = "scala";
        c.Risultati = &r;
        c.Armature = &Armature;
        c.MaterialiRun = m;
        c.TestoAcciaio = "B450C";
        c.Verifiche = &r.Progetto.Verifiche;
        c.NumLaterizi = tav.Totali.NumLaterizi;
        c.LarghezzaTravettoRipartizione = tav.Totali.LarghezzaTravettoRipartizione;
        c.PesoTotaleFerri = tav.Totali.PesoTotaleFerri;
        const EsitoRelazione e = CreaFileRTF_SL(w.RTBox, c);
        if (!e.Salvata) {
            state.SkipWithError("report not saved");
            break;
        }
        benchmark::DoNotOptimize(e.Fallimenti);
    }
    std::filesystem::remove_all(radice);
}
BENCHMARK(BM_AggiornaCalcoliScala)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunor
