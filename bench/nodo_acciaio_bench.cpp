// The steel joint's drawing with every member: "Disegno" (the drawing recorded in "Data.dis") and
// its DXF file, each on its own, with the five profiles of the shipped table.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/radice_bench.h"
#include "common/drawing/display_list.h"
#include "common/drawing/dxf.h"
#include "common/drawing/finestra_disegno.h"
#include "common/stato_percorsi.h"
#include "modules/steel_elements/analysis/nodo_configurazione.h"
#include "modules/steel_elements/drawings/nodo_disegno.h"
#include "platform/draw/surface.h"
#include "platform/headless/headless_backend.h"
#include "runtime/paths.h"

namespace {

using namespace dunor;

struct Cartelle {
    bench::Radice radice;
    Cartelle() {
        Percorsi.PercorsoLavori = "C:\\Dunor\\Lavori";
        Percorsi.NomeFileBase = "nodo";
        std::filesystem::create_directories(rt::map_path("C:\\Dunor\\Lavori\\Doc"));
    }
} cartelle;

// Column "HEA 200" with the upper extension, both beams broken with all four extensions, the
// front one passing the column.
struct Nodo : FinestraDisegno {
    platform::HeadlessBackend ui;
    platform::Surface Picture1{1200, 800};
    DatiDisegnoNodo n;
    double LarghezzaInterna() const override { return 1200; }
    double AltezzaInterna() const override { return 800; }
    void Esegui_Dis_e_Dxf() override { DisegnaNodo(n, Picture1); }
    Nodo() {
        ui.accept_ok_only_messages(true);
        DatiElemAcc& d = n.Dati;
        d = DatiElemAccIniziali();
        for (int k : {kChkPilastro, kChkPilEstSup, kChkTraveLong, kChkTraveSn, kChkTraveDs, kChkTraveOrto,
                      kChkTraveAnt, kChkTravePost})
            d.Caselle[k] = 1;
        d.Profili = {"HEA 200", "IPE 200", "IPE 240", "IPE 200", "IPE 270"};
        for (int o : {kOpzPilOrienH, kOpzLongSpez, kOpzOrtoSpez, kOpzSinPasPil, kOpzDesRidosPil, kOpzAntPasPil})
            SelezionaOpzione(d, o);
        d.TestiNodo[kTxtDistTraDes] = "4";
        AggiornaValoriElemAcc(d);
        const TabellaProfiliAcciaio t =
            LeggiProfiliAcciaio(std::filesystem::path(DUNOR_DATA_DIR) / kFileProfiliAcciaio);
        n.Profili = PreparaNodo(d, t);
        n.DistanzaAbilitata = {true, true, true, true};
    }
};

void BM_NodoDisegno(benchmark::State& state) {
    static Nodo w;
    for (auto _ : state) {
        IniziaPassoDisegno(w.Picture1);
        const MisureDisegnoNodo m = DisegnaNodo(w.n, w.Picture1);
        if (!FinePassoDisegno() || !m.Sezione) state.SkipWithError("drawing pass");
    }
    state.counters["primitive"] = static_cast<double>(w.Picture1.ops().size());
}
BENCHMARK(BM_NodoDisegno)->Unit(benchmark::kMillisecond);

void BM_NodoDxf(benchmark::State& state) {
    static Nodo w;
    for (auto _ : state)
        if (!CreaFileDXF(w)) state.SkipWithError("DXF pass");
}
BENCHMARK(BM_NodoDxf)->Unit(benchmark::kMillisecond);

}  // namespace
