// The construction drawing of a floor slab of 10 spans with both cantilevers and a distribution
// rib in every span, its bars as the automatic layout leaves them (limit states): the recording
// pass (sheet drawn, recorded in "Data.dis", fitted, bitmap saved) and the DXF pass (the sheet
// replayed into the file). Time per iteration is one pass.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/storia_zoom.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/floor_slab/analysis/solaio_analisi.h"
#include "modules/floor_slab/drawings/disegno_solaio.h"
#include "modules/floor_slab/reinforcement/da_risultati.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "runtime/paths.h"
#include "bench/radice_bench.h"

namespace {

using namespace dunor;

constexpr int kCampate = 10;

// The bench's own DUNOR_ROOT with the working folder's "\Img" and "\Doc".
struct Cartelle {
    bench::Radice radice;
    Cartelle() {
        Percorsi.PercorsoConfig = "C:\\Dunor\\";
        Percorsi.PercorsoLavori = "C:\\Dunor\\Lavori";
        Percorsi.NomeFileBase = "solaio";
        for (const char* c : {"C:\\Dunor\\Lavori\\Img", "C:\\Dunor\\Lavori\\Doc"})
            std::filesystem::create_directories(rt::map_path(c));
    }
} cartelle;

DatiSolaio Solaio() {
    DatiSolaio d;
    DimensionaSolaio(d, kCampate);
    d.MetodoCalcolo = 1;
    d.AnalisiTutteCdC = 1;
    d.CoeffOmog = 15, d.Rck = 300, d.Fyk = 4500;
    d.AltezzaSolaio = 24, d.SpessoreSoletta = 4, d.LarghezzaNervatura = 10, d.InterasseTravetti = 50, d.Copriferro = 2;
    d.FasciaPiena = 15;
    d.LuceSbalzoSin = 150, d.AltezzaSbalzoSin = 20, d.CaricoG1SbalzoSin = 300, d.CaricoG2SbalzoSin = 150, d.CaricoQSbalzoSin = 400;
    d.LuceSbalzoDes = 120, d.AltezzaSbalzoDes = 20, d.CaricoG1SbalzoDes = 300, d.CaricoG2SbalzoDes = 150, d.CaricoQSbalzoDes = 400;
    for (int i = 1; i <= kCampate; ++i) {
        const auto k = static_cast<std::size_t>(i);
        d.LuceCampata[k] = 450 + 25 * (i % 5);
        d.CaricoG1[k] = 300, d.CaricoG2[k] = 250, d.CaricoQ[k] = 200;
    }
    for (int j = 1; j <= kCampate + 1; ++j) {
        d.BaseAppoggio[static_cast<std::size_t>(j)] = 30;
        d.AltezzaAppoggio[static_cast<std::size_t>(j)] = 50;
    }
    return d;
}

// A run, its layout and the window the passes see.
struct Tavola {
    platform::HeadlessBackend ui;
    DatiSolaio d = Solaio();
    RisultatiSolaio r;
    SolaioArmature s;
    EditorSolaio e;
    TavolaSolaio tv;
    platform::Form form{"Solaio"};
    platform::PictureBox PicArm6{form, "PicArm6"};
    platform::Surface Picture1{1200, 800};
    StoriaZoom storia;
    struct Finestra : FinestraDisegno {
        Tavola* t = nullptr;
        double LarghezzaInterna() const override { return 1200; }
        double AltezzaInterna() const override { return 800; }
        void Esegui_Dis_e_Dxf() override { t->esito = EseguiTavolaSolaio(t->tv, t->Picture1); }
    } w;
    std::function<void()> settaggio;
    EsitoTavolaSolaio esito;
    bool ok = false;

    Tavola() {
        ui.accept_ok_only_messages(true);
        Materiali.TipoAcciaio = "B450C";
        Materiali.PesoSpecAcciaio = 0.007845;
        DatiMateriali base;
        base.TipoAcciaio = "B450C";
        OpzioniSolaio op;
        op.FiMinPrinc = 8;
        op.AncorDiritto = 40;
        r = AnalizzaSolaio(d, MaterialiSolaio(d, base), op);
        if (!r.Riuscito) return;
        s = SolaioArmatureDa(d, r, {40, 10, 2, 8});
        PreparaTabelleSolaio(Armature, e, s.N);
        PredisposizioneFerri(Armature, e, s);
        PicArm6.resize(820, 438);
        tv.Solaio = &s;
        tv.Risultati = &r;
        tv.Editor = &e;
        tv.PicArm6 = &PicArm6;
        tv.FasciaPiena = d.FasciaPiena;
        tv.ArmRipartizione = r.Progetto.ArmRipartizione;
        tv.Opzioni.LuceRipart = 400;  // a rib in every span
        w.t = this;
        settaggio = [] {
            const VistaTavola v = SettaggioVista(1200, 800, 17, 17);
            Vista.XOrigineSalv = v.XOrigineSalv;
            Vista.YOrigineSalv = v.YOrigineSalv;
        };
        ok = true;
    }
};

Tavola& tavola() {
    static Tavola t;
    return t;
}

void BM_SolaioPassoRegistrazione(benchmark::State& state) {
    Tavola& t = tavola();
    if (!t.ok) state.SkipWithError(t.r.Messaggio.c_str());
    for (auto _ : state) {
        if (!PredisposizioneDisegniSolaio(t.w, t.Picture1, t.settaggio, t.storia)) state.SkipWithError("recording pass");
        benchmark::DoNotOptimize(t.esito.Totali.PesoTotaleFerri);
    }
    state.counters["nervature"] = t.esito.Totali.NumNervRip10 + t.esito.Totali.NumNervRip15;
    state.counters["primitive"] = static_cast<double>(t.Picture1.ops().size());
}
BENCHMARK(BM_SolaioPassoRegistrazione)->Unit(benchmark::kMillisecond);

void BM_SolaioPassoDXF(benchmark::State& state) {
    Tavola& t = tavola();
    if (!t.ok) state.SkipWithError(t.r.Messaggio.c_str());
    for (auto _ : state)
        if (!CreaFileDxfSolaio(t.w, t.settaggio)) state.SkipWithError("DXF pass");
}
BENCHMARK(BM_SolaioPassoDXF)->Unit(benchmark::kMillisecond);

}  // namespace
