// The views of the lateral cantilever's reinforcement page after a run of a lightened cantilever
// with a step and its layout: the two bar views redrawn from the tables, the plan built and
// drawn, a bar dragged on the joist's view (its vertices moved and the bar drawn again), and a
// thousand moves of a drag of a joist bar through the editors' machine with the joist's section
// at the pointer (the tables alone, then with the section view and the dragged bar drawn over
// the persistent picture, as the window draws it), and the same thousand moves through the
// window's own events, with the pictures as the desktop paints them.
// Goals: 16 ms, 16 ms, 4 ms, and under 1 ms a move.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QRect>

#include <string>

#include "common/bars/disegna_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "common/stato.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_analisi.h"
#include "modules/lateral_cantilever/drawings/sbalzo_lat_pianta.h"
#include "modules/lateral_cantilever/drawings/sbalzo_lat_viste_ferri.h"
#include "common/drawing/sezione_contrappeso.h"
#include "modules/lateral_cantilever/drawings/sbalzo_lat_sezione.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_duplica_elimina.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_editor.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_predisposizione.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_trascina.h"
#include "modules/lateral_cantilever/window/sbalzo_lat.h"
#include "platform/headless/headless_backend.h"
#include "platform/qt_bridge.h"
#include "platform/ui/form.h"
#include "runtime/text.h"
#include "bench/avvio_headless.h"

namespace {

using namespace dunor;

struct Pagina {
    platform::HeadlessBackend ui;
    platform::Form w{"SbalzoLat"};
    platform::PictureBox pic1{w, "PicArm1"}, pic2{w, "PicArm2"}, pic5{w, "PicArm5"}, pic6{w, "PicArm6"};
    DatiSbalzoLat d;
    RisultatiSbalzoLat r;
    TelaioArmatureSbalzoLat t;
    VisteFerriSbalzoLat v;
    Pagina() {
        AzzeraStatoProgramma();
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        d.MetodoCalcolo = 1, d.SbalzoAlleggerito = 1;
        d.LuceSbalzo = 180, d.AltezzaSbalzo = 20, d.BaseTraveBordo = 30, d.AltezzaTraveBordo = 50;
        d.AltezzaSolaio = 24, d.SpessoreSoletta = 4, d.SpessoreNervatura = 10, d.InterasseTravetti = 50;
        d.Copriferro = 2.5, d.FasciaPiena = 25, d.CaricoG1 = 450, d.CaricoG2 = 150, d.CaricoQ = 400;
        d.CoeffOmog = 15, d.AltezzaGradino = 6;
        DatiMateriali m;
        m.Rck = 300, m.TipoAcciaio = "B450C", m.Fyk = 4500, m.CoeffOmog = 15, m.Copriferro = 2.5;
        r = AnalisiSbalzoLat(d, CalcolaMateriali(m), {});
        GeometriaArmatureSbalzoLat g;
        g.LuceSbalzo = d.LuceSbalzo, g.BaseTraveBordo = d.BaseTraveBordo, g.FasciaPiena = d.FasciaPiena;
        g.InterasseTravetti = d.InterasseTravetti, g.AltezzaGradino = d.AltezzaGradino;
        g.AltezzaSbalzo = d.AltezzaSbalzo, g.AltezzaSolaio = d.AltezzaSolaio, g.Copriferro = d.Copriferro;
        g.Lateriz = r.BaseTraveContrappeso, g.AncorL = 20, g.AncorDiritto = 40, g.AncStaf = 10, g.TipoEstremi = 3;
        g.FiMinPrinc = 12, g.FiMinStaf = 8;
        MisureTesto mt;
        mt.AltezzaPos = 10;
        mt.Larghezza = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
        mt.LarghezzaVScroll = 17;
        t = PredisposizioneFerriSbalzoLat(Armature, r, g, mt);
        pic1.resize(350, 480);
        pic2.resize(350, 200);
        pic5.resize(355, 930);
        pic6.resize(355, 930);
        v.B = d.BaseTraveBordo, v.FP = d.FasciaPiena, v.LS = d.LuceSbalzo, v.I = d.InterasseTravetti;
        v.P = r.BaseTraveContrappeso, v.S = d.SpessoreSoletta, v.G = d.AltezzaGradino, v.HS = d.AltezzaSolaio;
        v.HT = d.AltezzaTraveBordo, v.HC = d.AltezzaSbalzo, v.N = d.SpessoreNervatura;
        v.LJ = r.LunghezzaTraveContrappeso, v.Alleggerito = true;
    }
};

void BM_DueVisteFerri(benchmark::State& state) {
    Pagina p;
    if (!p.r.Riuscito || Armature.NumFerri == 0) state.SkipWithError("no run");
    for (auto _ : state) benchmark::DoNotOptimize(RidisegnaFerriSbalzoLat(p.pic5, p.pic6, p.t, p.v));
    state.counters["ferri"] = Armature.NumFerri;
    state.counters["ops"] = static_cast<double>(p.pic5.ops().size() + p.pic6.ops().size());
}
BENCHMARK(BM_DueVisteFerri)->Unit(benchmark::kMillisecond);

void BM_Pianta(benchmark::State& state) {
    Pagina p;
    if (!p.r.Riuscito) state.SkipWithError("no run");
    Armature.FerroSel = Armature.NumFerri;
    for (auto _ : state) {
        const PiantaSbalzoLat pianta =
            PiantaSbalzoLatDa(IngressoPiantaSbalzoLatDa(p.d, 25, 10, p.r, Armature, p.t.OrigineXFeSbalzo));
        benchmark::DoNotOptimize(VistaPiantaSbalzoLat(p.pic1, pianta, p.r.InterasseContrappeso, 23));
    }
    state.counters["ops"] = static_cast<double>(p.pic1.ops().size());
}
BENCHMARK(BM_Pianta)->Unit(benchmark::kMillisecond);

void BM_FerroTrascinato(benchmark::State& state) {
    Pagina p;
    if (!p.r.Riuscito) state.SkipWithError("no run");
    const ScaleVisteSbalzoLat s = RidisegnaFerriSbalzoLat(p.pic5, p.pic6, p.t, p.v);
    Vista.PicArmatura = &p.pic6;
    FerriLongTab& f = Armature.Ferri;
    const double x1 = f.XVertice(1, 1), x2 = f.XVertice(1, 2);
    double dx = 0;
    for (auto _ : state) {
        dx = dx > 50 ? 0 : dx + 1;
        f.XVertice(1, 1) = x1 + dx;
        f.XVertice(1, 2) = x2 + dx;
        p.pic6.set_auto_redraw(false);  // as the window draws a dragged item
        p.pic6.refresh();
        DisegnaFerro(rt::trim(f.TipoFerro(1).str()), 1, "Long", s.ScalaPicArm6);
    }
}
BENCHMARK(BM_FerroTrascinato)->Unit(benchmark::kMillisecond);

void BM_MilleMosseSulTravetto(benchmark::State& state) {
    Pagina p;
    if (!p.r.Riuscito) state.SkipWithError("no run");
    const bool disegna = state.range(0) == 1;
    const ScaleVisteSbalzoLat s = RidisegnaFerriSbalzoLat(p.pic5, p.pic6, p.t, p.v);
    Vista.PicArmatura = &p.pic6;
    ConteggiFerriSbalzoLat n = ConteggiFerriSbalzoLatDa(Armature);
    EditorSbalzoLat e;
    EditorMouse m(Armature, ContestoEditorSbalzoLat(Armature, e, n), [] {
        Armature.TipoSelezione = "Long";
        Armature.FerroSel = 1;
    });
    VistaTrascinaSbalzoLat v;
    v.n_sup = n.NumFerriSupTrave, v.n_inf = n.NumFerriInfTrave;
    v.r = p.r.RaggioFerroSezione, v.B = p.r.BaseTraveContrappeso, v.dk = p.r.AltezzaInternaTrave;
    const FerriLongTab& f = Armature.Ferri;
    const double x0 = f.XVertice(1, 1), y0 = f.YVertice(1, 1);
    p.pic2.set_auto_redraw(true);  // the section view, as the page draws it
    std::size_t tagli = 0;
    for (auto _ : state) {
        MuoviSbalzoLat(m, Armature, e, v, x0, -y0, false);
        m.mouse_down(true);
        for (int k = 1; k <= 1000; ++k) {
            const EsitoMossaSbalzoLat esito = MuoviSbalzoLat(m, Armature, e, v, x0 + k % 90, -(y0 + k % 7), true);
            tagli += f.YSezioneFerro(2, 1) != 999;
            // As the window does: the section view again only when the cut changed.
            if (disegna) {
                if (esito.sezione) VistaSezioneContrappeso(p.pic2, SezioneContrappesoSbalzoLat(p.d, p.r, Armature));
                p.pic6.set_auto_redraw(false);
                p.pic6.refresh();
                DisegnaFerro(rt::trim(f.TipoFerro(1).str()), 1, "Long", s.ScalaPicArm6);
            }
        }
        MuoviSbalzoLat(m, Armature, e, v, x0, -y0, true);
        m.mouse_up(true);
    }
    benchmark::DoNotOptimize(tagli);
    state.counters["s_a_mossa"] =
        benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MilleMosseSulTravetto)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same drag through the window, as the user makes it: the program started headless, the
// lateral cantilever opened from "&Struttura", a lightened cantilever run, joist bar 1 picked on
// PicArm6 with a press and dragged by 1000 move events with the left button down (the window's
// own handler: status panel, snap, section at the pointer, the bar drawn over the persistent
// picture), then released. Argument 0: the events alone. 1: after each move the two pictures
// taken as the desktop takes them (their rasters) and copied onto a screen-sized image where they
// changed, as the desktop repaints them. 2: the same with the joist picture copied whole at every
// move, as it was repainted when a refresh stood for a change of all the picture.
// Goal: under 1 ms a move.
struct ProgrammaSbalzoLat : dunor::bench::ProgrammaHeadless {
    SbalzoLat* w = nullptr;
    ProgrammaSbalzoLat() : ProgrammaHeadless("dunor_bench_sbalzo_lat_mosse", kModuloSbalzoLat) {
        w = Finestra<SbalzoLat>("the lateral cantilever did not open");
        if (!w) return;
        if (!w->dati().SbalzoAlleggerito) {
            w->SSTab1.select_tab(SchedaCasellaSbalzoLat(kSlLuceSbalzo));
            w->chkTipoSol.click();
        }
        w->Esegui();
        if (!w->Risultati().Riuscito) errore = "the run failed: " + w->Risultati().Messaggio;
        else if (!w->PaginaArmatura.Pronta()) errore = "no reinforcement page";
    }
};

// A picture as the desktop repaints it: its raster copied onto the screen's image, only where it
// changed (or whole).
struct Schermo {
    QImage immagine;
    void mostra(const platform::Surface& s, bool intera) {
        QRect cambiato;
        const QImage& f = platform::surface_frame(s, &cambiato);
        if (intera) cambiato = f.rect();
        if (cambiato.isNull()) return;
        if (immagine.size() != f.size()) immagine = QImage(f.size(), QImage::Format_RGB32);
        QPainter p(&immagine);
        p.drawImage(cambiato.topLeft(), f, cambiato);
    }
};

void BM_MilleMosseNellaFinestra(benchmark::State& state) {
    ProgrammaSbalzoLat p;
    if (!p.errore.empty()) return state.SkipWithError(p.errore.c_str());
    const int modo = static_cast<int>(state.range(0));
    SbalzoLat& w = *p.w;
    platform::PictureBox& pic = w.PicArm6;
    platform::PictureBox& sez = w.PicArm2;
    const FerriLongTab& f = Armature.Ferri;
    const double x0 = f.XVertice(1, 1) + 0.25 * (f.XVertice(1, 2) - f.XVertice(1, 1)), y0 = f.YVertice(1, 1);
    const auto muovi = [&](int tasto, double x, double y) {
        pic.mouse_move(tasto, 0, static_cast<float>(x), static_cast<float>(-y));
    };
    Schermo schermo6, schermo2;
    const auto mostra = [&](bool intera) {
        schermo6.mostra(pic, intera);
        schermo2.mostra(sez, false);
    };
    mostra(true);
    std::size_t tagli = 0;
    for (auto _ : state) {
        muovi(0, x0, y0);
        pic.mouse_down(platform::vbLeftButton, 0, static_cast<float>(x0), static_cast<float>(-y0));
        if (Armature.TipoSelezione != "Long" || Armature.FerroSel != 1) return state.SkipWithError("bar 1 not picked");
        for (int k = 1; k <= 1000; ++k) {
            muovi(platform::vbLeftButton, x0 + k % 90, y0 + k % 7);
            tagli += f.YSezioneFerro(1, 1) != 999;
            if (modo > 0) mostra(modo == 2);
        }
        state.PauseTiming();  // the release redraws the whole page: not a move
        muovi(platform::vbLeftButton, x0, y0);
        pic.mouse_up(platform::vbLeftButton, 0, static_cast<float>(x0), static_cast<float>(-y0));
        mostra(true);
        state.ResumeTiming();
    }
    if (tagli == 0) state.SkipWithError("the section never cut the bar");
    state.counters["s_a_mossa"] =
        benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MilleMosseNellaFinestra)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
