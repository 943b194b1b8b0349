// The lateral cantilever's run (joist strip, counterweight joists, checks, distribution bars), the
// run followed by the automatic bar layout as the window does it, and the re-check with the bill
// per metre on bar tables laid out like the run's design, by T.A. and S.L.; the limit-state
// report with its plan picture written and saved (goal below 0.3 s), the construction sheet's
// recording pass (goal below 60 ms) and a zoom's replay (below 16 ms); each case checked good
// before it is timed.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_analisi.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_predisposizione.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_riesegui.h"
#include "modules/lateral_cantilever/report/sbalzo_lat_computo.h"
#include "modules/lateral_cantilever/report/sbalzo_lat_relazione_comune.h"
#include "bench/radice_bench.h"
#include "common/drawing/stato_disegno.h"
#include "modules/lateral_cantilever/drawings/sbalzo_lat_tavola.h"
#include "common/drawing/comandi_zoom.h"
#include "common/drawing/display_list.h"
#include "common/drawing/storia_zoom.h"
#include "common/drawing/zoom.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_predisposizione.h"
#include "platform/draw/surface.h"
#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/ui/form.h"
#include "platform/ui/rich_text_box.h"

namespace {

using namespace dunor;

MaterialiCalcolo Materiali() {
    DatiMateriali m;
    m.Rck = 300;
    m.TipoAcciaio = "B450C";
    m.Fyk = 4500;
    m.CoeffOmog = 15;
    m.Copriferro = 2.5;
    return CalcolaMateriali(m);
}

DatiSbalzoLat Sbalzo(int metodo, int alleggerito) {
    DatiSbalzoLat d;
    d.MetodoCalcolo = metodo;
    d.SbalzoAlleggerito = alleggerito;
    d.LuceSbalzo = 180, d.AltezzaSbalzo = 20, d.BaseTraveBordo = 30, d.AltezzaTraveBordo = 50;
    d.AltezzaSolaio = 24, d.SpessoreSoletta = 4, d.SpessoreNervatura = 10, d.InterasseTravetti = 50;
    d.Copriferro = 2.5, d.FasciaPiena = 25, d.CaricoG1 = 450, d.CaricoG2 = 150, d.CaricoQ = 400;
    d.CoeffOmog = 15, d.SigmaCAmm = 97.5, d.SigmaFeAmm = 2600, d.AltezzaGradino = 4;
    return d;
}

StatoArmature Tabelle(const RisultatiSbalzoLat& r) {
    StatoArmature a;
    a.Ferri.Dimensiona(100, 6);
    a.Staffe.Dimensiona(10);
    const auto riga = [&a](const char* tipo, int fi, int L) {
        const int i = ++a.NumFerri;
        a.Ferri.TipoFerro(i) = tipo;
        a.Ferri.NumPosizione(i) = i;
        a.Ferri.NumFerriGruppo(i) = 1;
        a.Ferri.Diametro(i) = fi;
        a.Ferri.TestoFerro(i) = "1ø" + std::to_string(fi) + "   L=" + std::to_string(L);
    };
    for (int k = 0; k < r.NumFerriSupTrave; ++k) riga("dir_sup", r.DiametroFerriTrave, 330);
    for (int k = 0; k < r.NumFerriInfTrave; ++k) riga("dir_inf", r.DiametroFerriInfTrave, 280);
    riga("inf_sup", r.DiametroFerriSbalzo, 250);
    riga("inf_sup", r.DiametroFerriSbalzo, 250);
    riga("pie_inf", r.DiametroFerriSbalzo, 210);
    a.NumStaffe = 1;
    a.Staffe.FiBloc(1) = r.DiametroStaffeTravetto;
    a.Staffe.PasBloc(1) = r.PassoStaffe;
    a.Staffe.BracBloc(1) = 2;
    a.Staffe.LunghezzaStaffa(1) = 90;
    return a;
}

void BM_Corsa(benchmark::State& state) {
    const DatiSbalzoLat d = Sbalzo(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const MaterialiCalcolo m = Materiali();
    if (!AnalisiSbalzoLat(d, m, {}).Riuscito) {
        state.SkipWithError("the run fails");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(AnalisiSbalzoLat(d, m, {}));
}
BENCHMARK(BM_Corsa)->Args({0, 0})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMicrosecond);

// The layout's inputs as the window fills them, with the module's usual options; text measured
// at about 6 units a character, as the window's font gives.
GeometriaArmatureSbalzoLat Geometria(const DatiSbalzoLat& d, const RisultatiSbalzoLat& r) {
    GeometriaArmatureSbalzoLat g;
    g.LuceSbalzo = d.LuceSbalzo, g.BaseTraveBordo = d.BaseTraveBordo, g.FasciaPiena = d.FasciaPiena;
    g.InterasseTravetti = d.InterasseTravetti, g.AltezzaGradino = d.AltezzaGradino;
    g.AltezzaSbalzo = d.AltezzaSbalzo, g.AltezzaSolaio = d.AltezzaSolaio, g.Copriferro = d.Copriferro;
    g.Lateriz = r.BaseTraveContrappeso;
    g.AncorL = 20, g.AncorDiritto = 40, g.AncStaf = 10, g.TipoEstremi = 3;
    const OpzioniSbalzoLat o;
    g.FiMinPrinc = o.FiMinPrinc, g.FiMinStaf = o.FiMinStaf;
    return g;
}

// The run, then the automatic bar layout on its results: what the window does after a run.
void BM_CorsaPredisposizione(benchmark::State& state) {
    const DatiSbalzoLat d = Sbalzo(static_cast<int>(state.range(0)), 1);
    const MaterialiCalcolo m = Materiali();
    MisureTesto t;
    t.AltezzaPos = 12;
    t.Larghezza = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
    StatoArmature a;
    for (auto _ : state) {
        const RisultatiSbalzoLat r = AnalisiSbalzoLat(d, m, {});
        if (!r.Riuscito) {
            state.SkipWithError("the run fails");
            return;
        }
        std::string pieno;
        benchmark::DoNotOptimize(PredisposizioneFerriSbalzoLat(a, r, Geometria(d, r), t, &pieno));
        if (!pieno.empty() || a.NumFerri == 0) {
            state.SkipWithError("the layout fails");
            return;
        }
    }
}
BENCHMARK(BM_CorsaPredisposizione)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The run, then the re-check and the bill on the tables of its design.
void BM_CorsaRiverificaComputo(benchmark::State& state) {
    const DatiSbalzoLat d = Sbalzo(static_cast<int>(state.range(0)), 1);
    const MaterialiCalcolo m = Materiali();
    const StatoArmature a = Tabelle(AnalisiSbalzoLat(d, m, {}));
    for (auto _ : state) {
        const RisultatiSbalzoLat r = AnalisiSbalzoLat(d, m, {});
        const RiverificaSbalzoLat v = RiEseguiCalcoliSbalzoLat(d, r, a);
        if (!v.Risultati.Riuscito) {
            state.SkipWithError("the re-check fails");
            return;
        }
        benchmark::DoNotOptimize(ComputoSbalzoLatDa(d, v.Risultati, a, m.PesoSpecAcciaio));
    }
}
BENCHMARK(BM_CorsaRiverificaComputo)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

const bench::Radice radice;

struct Finestra : platform::Form {
    Finestra() : platform::Form("SbalzoLat") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

// The limit-state report of a lightened cantilever on its re-check: written into the box, its
// 820 × 654 plan picture read from its file, the bill's tables, saved into "\Doc".
void BM_RelazioneSL(benchmark::State& state) {
    platform::HeadlessBackend ui;
    DatiSbalzoLat d = Sbalzo(1, 1);
    d.ClasseCls = "C25/30", d.TipoAcciaio = "B450C";
    const MaterialiCalcolo m = Materiali();
    const RisultatiSbalzoLat run = AnalisiSbalzoLat(d, m, {});
    const StatoArmature a = Tabelle(run);
    const RiverificaSbalzoLat v = RiEseguiCalcoliSbalzoLat(d, run, a);
    const ComputoSbalzoLat computo = ComputoSbalzoLatDa(d, v.Risultati, a, m.PesoSpecAcciaio);
    ContestoRelazioneSbalzoLat c;
    c.UMForza = "[kg";
    c.PercorsoLavori = (radice.dir / "Lavori").string();
    c.NomeFile = "Balcone.slt";
    c.NomeFileBase = "Balcone";
    c.Intestazione = "Ing. Bianchi - Via Po 3";
    c.Dati = &d, c.Risultati = &v.Risultati, c.Computo = &computo;
    const std::filesystem::path lavori = rt::map_path(c.PercorsoLavori);
    std::filesystem::create_directories(lavori / "Doc");
    std::filesystem::create_directories(lavori / "Img");
    platform::Image img(820, 654, 0xFFFFFFFFu);
    for (int x = 0; x < 820; ++x) img.set_pixel(x, 300, 0xFF000000u);
    if (!img.save_bmp((lavori / "Img" / "Balcone_Pianta.bmp").string())) {
        state.SkipWithError("no plan picture");
        return;
    }
    Finestra f;
    for (auto _ : state) {
        const EsitoRelazione e = CreaFileRTFSbalzoLat(f.RTBox, c);
        if (!e.Salvata || !e.ImmaginiMancanti.empty()) {
            state.SkipWithError("the report is not saved whole");
            return;
        }
    }
}
BENCHMARK(BM_RelazioneSL)->Unit(benchmark::kMillisecond);

// The construction sheet of a lightened cantilever over the run's own layout, as the window's
// pass records it into the display list with its fit (goal below 60 ms), and a replay of that
// list at another zoom, as a zoom word redraws it (goal below 16 ms).
struct TavolaBench : FinestraDisegno {
    DatiSbalzoLat d = Sbalzo(1, 1);
    RisultatiSbalzoLat r;
    StatoArmature a;
    IngressoTavolaSbalzoLat in;
    TavolaSbalzoLat x;
    platform::Surface Picture1{1200, 800};
    TavolaBench() {
        r = AnalisiSbalzoLat(d, Materiali(), {});
        MisureTesto t;
        t.AltezzaPos = 12;
        t.Larghezza = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
        const TelaioArmatureSbalzoLat telaio = PredisposizioneFerriSbalzoLat(a, r, Geometria(d, r), t);
        in.Dati = &d, in.Risultati = &r, in.Armature = &a;
        in.X0 = telaio.OrigineXFeSbalzo, in.Cordolo = 10, in.AltTesto = 3, in.AltTitolo = 5, in.AltQuote = 2.5;
    }
    double LarghezzaInterna() const override { return 1200; }
    double AltezzaInterna() const override { return 800; }
    void Esegui_Dis_e_Dxf() override {
        Disegno.PicDisegno = &Picture1;
        x = Esegui_Dis_e_Dxf_SbalzoLat(in);
    }
    bool buona() const { return x.Errore.empty() && !x.Sagome.empty(); }
};

void BM_TavolaPasso(benchmark::State& state) {
    platform::HeadlessBackend ui;
    TavolaBench t;
    for (auto _ : state) {
        if (!EseguiPassoDisegno(t, t.Picture1) || !t.buona()) {
            state.SkipWithError("the sheet is not recorded");
            return;
        }
    }
}
BENCHMARK(BM_TavolaPasso)->Unit(benchmark::kMillisecond);

void BM_TavolaRidisegno(benchmark::State& state) {
    platform::HeadlessBackend ui;
    TavolaBench t;
    if (!EseguiPassoDisegno(t, t.Picture1) || !t.buona()) {
        state.SkipWithError("the sheet is not recorded");
        return;
    }
    StoriaZoom z;
    zoom::PiuMeno(t.Picture1, z, true);
    for (auto _ : state) zoom::Ridisegna(t.Picture1);
}
BENCHMARK(BM_TavolaRidisegno)->Unit(benchmark::kMillisecond);

}  // namespace
