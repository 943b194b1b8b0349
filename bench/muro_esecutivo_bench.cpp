// The wall's construction sheet of a cantilever wall with a spur, both shelves, a three-sided
// profile and fine distribution spacings (dots, ties and callouts; the main bars need the
// window's panes and are not drawn here): one recording pass (drawn, recorded in "Data.dis",
// fitted, bitmap saved) plus one DXF pass (replayed into the file). Time per iteration is the pair.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/drawing/dxf.h"
#include "common/drawing/finestra_disegno.h"
#include "common/drawing/vista_tavola.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "common/tabella_moduli.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/analysis/muro_input.h"
#include "modules/retaining_wall/drawings/esecutivo.h"
#include "modules/retaining_wall/drawings/ripartitori_esecutivo.h"
#include "platform/headless/headless_backend.h"
#include "platform/draw/surface.h"
#include "runtime/paths.h"
#include "bench/radice_bench.h"

namespace {

using namespace dunor;

struct Cartelle {
    bench::Radice radice;
    Cartelle() {
        Percorsi.PercorsoConfig = "C:\\Dunor\\";
        Percorsi.PercorsoLavori = "C:\\Dunor\\Lavori";
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        Percorsi.NomeFileBase = "muro";
        for (const char* c : {"C:\\Dunor\\Lavori\\Img", "C:\\Dunor\\Lavori\\Doc"})
            std::filesystem::create_directories(rt::map_path(c));
    }
} cartelle;

struct Tavola : FinestraDisegno {
    platform::HeadlessBackend ui;
    DatiMuro d = DatiDemo(kTipiMuro[1]);
    platform::Surface Picture1{1200, 800};
    double LarghezzaInterna() const override { return 1200; }
    double AltezzaInterna() const override { return 800; }
    DatiRipartitoriMuro rip;
    void Esegui_Dis_e_Dxf() override { EseguiEsecutivoMuro(d, Picture1, {&rip, nullptr}); }
    Tavola() {
        ui.accept_ok_only_messages(true);
        OpzioniModulo.AltTitolo = 20;
        OpzioniModulo.AltQuote = 6;
        d.Sperone = 1;
        d.PosizioneSperone = 200;
        d.LunghezzaSperone = 50;
        d.SpessoreSperoneIncastro = 40;
        d.SpessoreSperoneEstremita = 30;
        d.MensolaAereaIn = d.MensolaAereaEs = 1;
        d.PosizioneMensolaAerea = 100;
        d.LunghezzaMensolaAerea = 80;
        d.SpessoreMensolaAereaIncastro = 40;
        d.SpessoreMensolaAereaEstremita = 20;
        d.PosizioneMensolaEs = 150;
        d.LunghezzaMensolaEs = 60;
        d.SpessoreMensolaEsIncastro = 30;
        d.SpessoreMensolaEsEstremita = 15;
        d.NumLatiProfilo = 3;
        d.LatoLx = {0, 40, 30, 400, 0};
        d.LatoDh = {0, 20, 0, 40, 0};
        AggiornaDerivatiMuro(d);
        rip.PassoDente = rip.PassoFond = rip.Passo1 = rip.Passo2 = 10;
        rip.PassoMensolaAerea = rip.PassoMensolaEs = 10;
        rip.LunghezzaUncinoLegatura = 0.8;
        rip.Testo1 = "1+1\u00F88/10 cm";
        rip.Testo2 = "1+1\u00F88/10 cm";
        OpzioniModulo.AltTesto = 10;
    }
};

void BM_MuroEsecutivoRegistrazioneEDxf(benchmark::State& state) {
    static Tavola t;
    const auto settaggio = [] {
        const VistaTavola v = SettaggioVista(1200, 800, 17, 17);
        Vista.XOrigineSalv = v.XOrigineSalv;
        Vista.YOrigineSalv = v.YOrigineSalv;
    };
    for (auto _ : state) {
        if (!PredisposizioneDisegni(t, t.Picture1, settaggio)) state.SkipWithError("recording pass");
        if (!CreaFileDXF(t)) state.SkipWithError("DXF pass");
    }
    state.counters["primitive"] = static_cast<double>(t.Picture1.ops().size());
}
BENCHMARK(BM_MuroEsecutivoRegistrazioneEDxf)->Unit(benchmark::kMillisecond);

}  // namespace

