// A whole run at a desk, one case per module, through the window on the headless back end: the
// module's shipped defaults saved once as a project, then each iteration opens that project from
// "Apri", runs it ("Esegui", bars laid out) and presses "Aggiorna Calcoli" (re-check, sheet,
// report written and saved). The sections have no bar editor: their run writes the report itself.
// The columns run their shipped stack. The trusses run from their own "Elabora", which writes
// the report; the plane frame's run writes its report itself. The steel members' window is left
// out: its shipped defaults hold no member to run, and it writes no report. An iteration whose
// report was not saved refuses the figure.
// Goal: every module under 100 ms.
//
// Median wall clock of 5 repetitions [ms] on the shared machine (load 15-20 on 15 cores, so
// noisy), before and after the report pictures were encoded in the background:
//   trave_continua 101 -> 86, solaio 75 -> 59, trave_rovescia 214 -> 116, muro_gravita 111 -> 93,
//   muro_mensola 197 -> 132, muro_cantina 163 -> 135, foro_dimensionato 220 -> 145,
//   foro_larghezze_fisse 227 -> 126, scala_soletta 67 -> 61, scala_ginocchio 80 -> 68,
//   plinto 71 -> 54, sezioni 111 -> 73.
// By instruction count the PNG encoding of the pictures was 50-73 % of a whole chain; it is the
// same work, now spread over threads, so the count itself does not fall.
//
// Then the waste taken out (the RTF reader's word lookup, the views' BMP read in one pass, the PNG
// rows' filters tried sixteen bytes at a time and written with zlib directly, the report's text
// and formats put in without copies, a cleared report no longer written out to compare, the
// slab opening's bar views redrawn once after the run, a scanline flood fill), the reports byte
// for byte the same. Median of three rounds of the medians, the two programs in turn, load 1-2:
//   trave_continua 66 -> 56, solaio 45 -> 40, trave_rovescia 77 -> 66, muro_gravita 92 -> 61,
//   muro_mensola 140 -> 72, muro_cantina 103 -> 60, foro_dimensionato 74 -> 48,
//   foro_larghezze_fisse 82 -> 46, scala_soletta 45 -> 39, scala_ginocchio 61 -> 36,
//   plinto 42 -> 32, sezioni 65 -> 36.
// Main-thread instructions of one step (callgrind): trave_rovescia 291 M -> 138 M, muro_mensola
// 549 M -> 159 M, muro_cantina 416 M -> 124 M, foro_larghezze_fisse 264 M -> 112 M; the PNG of a
// 950x478 view 241 M -> 105 M, most of it now zlib's own.
//
// Then the report pictures at 192 dpi painted only when a report takes them (the views' files at
// the screen's resolution), a closed module's pictures and PNGs dropped and their memory handed
// back, the stray shades of a drawing's texts folded into its colours. Modifica/<name>: a load
// alternated between two values, the chain after each change, the report checked to change;
// Memoria/cinque_moduli: the resident memory after each of five modules closed. Misura now meets
// what PrimaVolta does: the chain closes the module, which keeps nothing.
// Instructions of one step (callgrind, every thread, runs of 1 and 3 steps), 601ee806 (before the
// 192 dpi pictures) / 745b2d22 / this [M]:
//   PrimaVolta: trave_continua 219/297/202, solaio 172/158/146, trave_rovescia 576/502/444,
//   muro_gravita 200/296/200, muro_mensola 258/361/271, muro_cantina 149/199/156,
//   foro_dimensionato 516/520/402, foro_larghezze_fisse 516/495/402, scala_soletta 117/279/108,
//   scala_ginocchio 139/218/148, plinto 109/225/101, pilastri 226/231/166, traliccio 32/48/32,
//   telaio 128/194/132, sezioni 203/203/203; Modifica: trave_continua 211/258/183,
//   pilastri 220/209/162, foro_dimensionato 516/261/226.
// Resident memory after the fifth module closed: 62 / 339 / 55 MiB.
// Wall clock on one core of the shared machine (medians of 5 rounds, the trees in turn) follows
// the instructions where few pictures are painted (plinto 35.9/45.0/36.5 ms, telaio 35.3/45.1/
// 38.1, scala_soletta 45.1/56.3/49.9, Modifica/* 0.46-1.05 of 601ee806), not where many are:
// foro_dimensionato 84.9/95.7/142, trave_rovescia 113/98/163, muro_cantina 46/52/77. There half of
// the time is the kernel's (perf): the page faults of the finer pictures' memory, four times the
// screen's pixels, painted and copied for the report, which instructions do not count.
//
// Then the report's document holding the painted pixels themselves, not a copy (an Image's copies
// share their pixels), and a closed module's free memory handed back only when its pictures freed
// more than 16 MB (the allocator's count of free memory keeps what was handed back, so handing it
// back whenever it counted 16 MB free did so at every close, and the next module faulted all of its
// blocks in again). "faults":
// the page faults of a step. Medians of 5 rounds, one core, the trees in turn, 601ee806 / 745b2d22
// / this, ms (faults): PrimaVolta: trave_continua 44.3/47.2/51.7 (5/20/3693), solaio
// 34.6/32.7/30.4 (0/0/0), trave_rovescia 88.3/70.4/85.0 (3521/1502/7426), muro_gravita
// 36.3/41.1/32.3, muro_mensola 47.3/59.0/47.6, muro_cantina 35.6/42.1/34.5 (the walls 0 faults),
// foro_dimensionato 70.9/88.4/80.4 (12/274/5494), foro_larghezze_fisse 75.2/69.1/75.3,
// scala_soletta 31.6/42.5/26.4, scala_ginocchio 31.1/40.1/33.2, plinto 25.2/34.4/24.5, pilastri
// 31.2/38.2/30.3, traliccio 6.0/7.3/5.6, telaio 26.7/32.8/26.0, sezioni 29.4/28.8/29.4;
// Modifica: trave_continua 40.1/42.2/39.7, pilastri 29.6/35.1/29.7, foro_dimensionato
// 70.0/31.5/27.6. Resident after the fifth module closed 81.8/480.4/85.4 MiB. The chains still
// above 601ee806 are those whose pictures take more than 16 MB: the next run faults in again the
// memory handed back at the close.
//
// Then the pictures a report reads from files (the walls' law diagrams and crack tables, GIFs of
// four colours drawn twice as fine since 55953bfe) decoded by our own GIF reader in one pass, not
// Qt's, and their PNG written as palette indices like a view's, not as 32-bit rows with every
// filter tried: the pixels the same, still once a program. A fresh program for one step of each
// chain (DUNOR_BENCH_PASSI=1, Misura/<name>), every thread. Instructions (callgrind) [M],
// 601ee806 / 41a8fbd5 / this: trave_continua 317/299/300, solaio 265/239/240, trave_rovescia
// 678/552/552, muro_gravita 370/589/339, muro_mensola 646/1490/514, muro_cantina 535/1367/391,
// foro_dimensionato 613/504/504, foro_larghezze_fisse 613/503/504, scala_soletta 211/200/200,
// scala_ginocchio 252/260/260, plinto 207/200/200, pilastri 318/258/259, traliccio 115/116/116,
// telaio 324/325/255 (its sketch, read back from its PNG, takes the palette too), sezioni
// 306/304/304. Cpu time (user + system) on one core, the two programs in turn, medians of 9
// pairs, this / 601ee806: trave_continua 1.04, solaio 1.00, trave_rovescia 1.03, muro_gravita
// 1.02, muro_mensola 0.90, muro_cantina 0.91, foro_dimensionato 0.97, foro_larghezze_fisse 0.97,
// scala_soletta 1.01, scala_ginocchio 1.09 (1.07 in 15 pairs; 41a8fbd5 1.07 too: its run, not
// its pictures), plinto 1.02, pilastri 0.97, traliccio 1.03, telaio 0.95, sezioni 1.00; the
// walls 41a8fbd5 / 601ee806 1.26, 1.68, 1.74, and this / 41a8fbd5 0.80, 0.56, 0.52.
//
// Then the bar editors' pictures written only when something reads them (the report, a reader of
// the file, the module's close), not at every redraw, and the allocator's thresholds set once at
// start-up (blocks below 8 MiB from the heap, its top handed back past 16 MiB free: app/avvio.cpp).
// Misura, one core, the three trees in turn, medians of 3 rounds, 601ee806 / c95a9a3a / this, ms
// real (cpu; faults a step, c95a9a3a / this): trave_continua 56.9/52.6/42.1 (47.2/44.1/35.3;
// 3693/4), solaio 35.3/34.1/35.3 (27.0/26.2/27.7; 0/0), trave_rovescia 89.2/79.8/91.1
// (46.2/56.2/65.4; 7413/7068), muro_gravita 38.6/37.5/39.8 (27.3/30.0/32.1; 0/0), muro_mensola
// 42.3/58.6/61.1, muro_cantina 34.4/40.6/41.7, foro_dimensionato 63.0/90.3/86.7 (6165/6163),
// foro_larghezze_fisse 79.2/102.1/91.3, scala_soletta 32.6/36.8/31.1, scala_ginocchio
// 28.6/41.4/33.6, plinto 27.7/35.9/31.5, sezioni 31.6/28.6/26.4, pilastri -/34.1/29.0, traliccio
// -/6.5/5.9, telaio -/27.1/26.3. A fresh program for one step (DUNOR_BENCH_PASSI=1), cpu time of
// the whole process, medians of 7 pairs, this / c95a9a3a and this / 601ee806: trave_continua
// 0.90, 0.97; solaio 0.89, 0.92; muro_gravita 0.93, 0.99; trave_rovescia 0.96, 1.09. Resident
// after the fifth module closed (Memoria/cinque_moduli) 78.0 / 82.0 / 80.4 MiB; on the desktop
// after ten modules (bench/memoria_desktop) 88.6 / 96.7 / 102.2 MiB. Smaller thresholds (4 and
// 8 MiB, 2 and 4) or a hand-back at every close (all but 16 MiB) left the desktop at 94-100 MiB
// and brought the faults back (trave_continua 2200-8400 a step). The inverted beam's and the slab
// opening's chains still fault a few thousand pages a step.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "app/avvio.h"
#include "app/dunor.h"
#include "bench/avvio_headless.h"
#include "common/stato_metodo.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "modules/columns/analysis/pilastri_dati.h"
#include "modules/columns/analysis/pilastri_input.h"
#include "modules/columns/window/pilastri.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "modules/floor_slab/window/solaio.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "modules/retaining_wall/window/muro.h"
#include "modules/sections/window/sezioni.h"
#include "modules/plane_frame/window/telaio.h"
#include "modules/slab_opening/analysis/foro_dati.h"
#include "modules/slab_opening/analysis/foro_validazione.h"
#include "modules/slab_opening/window/foro.h"
#include "modules/spread_footing/window/plinto.h"
#include "modules/steel_elements/window/elem_acc.h"
#include "modules/stair_knee_beam/window/scalag.h"
#include "modules/stair_slab/window/scala.h"
#include "platform/draw/report_picture.h"
#include "platform/ui/constants.h"
#include "runtime/paths.h"

namespace {

using namespace dunor;

struct Caso {
    int modulo;
    int tipo_muro = 0;                                   // 1 … 3 for the retaining wall
    std::function<void()> prepara = [] {};               // before the project is saved
    std::function<void()> aggiorna = [] {};              // "Aggiorna Calcoli" as the window takes it
    bool relazione_dalla_corsa = false;                  // the run itself writes the report
    // The report the chain saved, as its window names it; empty for none.
    std::function<std::string()> relazione = [] { return Percorsi.FileRelazione; };
    int conferme = 0;                                    // questions of the run answered "OK"
    std::function<void()> esegui;                        // the run; empty for the main window's "Esegui"
};

template <class W>
W* Finestra() {
    return dynamic_cast<W*>(Modulo.FormModulo);
}

struct Catena : bench::ProgrammaHeadless {
    std::filesystem::path progetto;

    explicit Catena(const Caso& c)
        : ProgrammaHeadless("dunor_bench_catena_" + std::to_string(::getpid()), c.modulo), caso_relazione(c.relazione) {
        if (!errore.empty()) return;
        Dunor& d = dunor();
        if (c.tipo_muro > 0) d.MNU_Struttura_muro[c.tipo_muro].click();
        if (!Modulo.FormModulo) {
            errore = "no window opened";
            return;
        }
        // The bars laid out by the run, where the module offers the choice.
        if (d.Check_InsArmature.Visible() && d.Check_InsArmature.Value() != platform::vbChecked)
            d.Check_InsArmature.click();
        c.prepara();
        const std::filesystem::path lavori = radice / "Dunor" / "Lavori";
        std::filesystem::create_directories(lavori);
        progetto = lavori / (std::string("catena") + RigaTabellaModuli(c.modulo).estensione);
        ui.answer_file_dialog(progetto.string());
        if (!d.MNU_File_SalvaCome_Click()) errore = "the project was not saved";
    }

    // Open, run, "Aggiorna Calcoli": false, with `errore`, when no report was saved.
    bool Passo(const Caso& c) {
        Dunor& d = dunor();
        Modulo.DatiModificati = false;
        d.MNU_File_ChiudiMod.click();
        ui.answer_file_dialog(progetto.string());
        d.MNU_File_Apri.click();
        if (!Modulo.FormModulo) return (errore = "the project did not open"), false;
        std::error_code ec;
        std::filesystem::remove_all(rt::map_path(Percorsi.PercorsoLavori) / "Doc", ec);
        std::filesystem::create_directories(rt::map_path(Percorsi.PercorsoLavori) / "Doc");
        return Corsa(c);
    }
    // The run and "Aggiorna Calcoli" in the window open: false, with `errore`, when no report was saved.
    bool Corsa(const Caso& c) {
        Percorsi.FileRelazione.clear();
        for (int i = 0; i < c.conferme; ++i) ui.answer_message(platform::vbOK);
        if (c.esegui) c.esegui();
        else dunor().cmdElabora.click();
        if (!c.relazione_dalla_corsa) c.aggiorna();
        if (Relazione().empty()) return (errore = "no report saved"), false;
        return true;
    }
    // The report's path; empty when none was saved.
    std::filesystem::path Relazione() const { return RelazioneSalvata(caso_relazione); }
    static std::filesystem::path RelazioneSalvata(const std::function<std::string()>& relazione) {
        const std::string r = relazione();
        const std::filesystem::path f = rt::map_path(Percorsi.PercorsoLavori) / "Doc" / r;
        return !r.empty() && std::filesystem::exists(f) ? f : std::filesystem::path();
    }
    std::function<std::string()> caso_relazione;
};

// The page faults of the process so far: the kernel's share of a step that paints fresh memory,
// which instructions do not count.
double PageFaults() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_minflt + u.ru_majflt);
}
// The faults of a timed loop, by the step, as the counter "faults".
struct FaultsPerStep {
    benchmark::State& st;
    double start = PageFaults();
    ~FaultsPerStep() { st.counters["faults"] = benchmark::Counter(PageFaults() - start, benchmark::Counter::kAvgIterations); }
};

// The chain again on the same project (Misura): the views' pictures of the iteration before
// stand, and only what changed is painted again; PrimaVolta forgets them first, so that every
// view paints and writes its report picture again, as at the program's first run of a project.
void Catena_(benchmark::State& st, const Caso& c, bool prima_volta) {
    Catena p(c);
    if (!p.errore.empty()) return st.SkipWithError(p.errore.c_str());
    const FaultsPerStep faults{st};
    for (auto _ : st) {
        if (prima_volta) platform::forget_saved_report_pictures();
        if (!p.Passo(c)) return st.SkipWithError(p.errore.c_str());
    }
}

const Caso kTraveContinua{kModuloTraveContinua, 0, [] {}, [] { Finestra<TraveCon>()->BarraArmature.click_button(27); }};
const Caso kSolaio{kModuloSolaio, 0, [] {}, [] { Finestra<Solaio>()->AggiornaCalcoli(); }};
const Caso kTraveRovescia{kModuloTraveRovescia, 0, [] {}, [] { Finestra<TraveRov>()->AggiornaCalcoli(); }};
Caso Muro_(int tipo) {
    // The gravity and cantilever walls ask for the global-stability check first; the gravity wall
    // has no bars, and its check writes the report.
    return {kModuloMuro, tipo, [] {}, [tipo] {
                Muro* w = Finestra<Muro>();
                if (tipo != 3) {
                    w->Pendio.Mostra(true);
                    w->Pendio.cmdVerPendio.click();
                }
                if (tipo != 1) w->Armatura.Clic(28);
            }};
}
Caso Foro_(bool fisse) {
    return {kModuloForo, 0,
            [fisse] {
                Finestra<Foro>()->chkPersonalizza.SetValue(fisse ? platform::vbChecked : platform::vbUnchecked);
            },
            [] { Finestra<Foro>()->AggiornaCalcoli(); }};
}
// The shipped stair is thinner than a thirtieth of its span: the run asks, the user goes on.
Caso Scala_() {
    Caso c{kModuloScala, 0, [] {}, [] { Finestra<ScalaR>()->AggiornaCalcoli(); }};
    c.conferme = 1;
    return c;
}
const Caso kScalaG{kModuloScalaG, 0, [] {}, [] { Finestra<ScalaG>()->AggiornaCalcoli(); }};
const Caso kPlinto{kModuloPlinto, 0, [] {}, [] { Finestra<Plinto>()->AggiornaCalcoli(); }};
// The columns' shipped stack: "Aggiorna Calcoli" re-checks it, draws its sheet (whose bitmap gives
// the report's picture) and writes the report.
const Caso kPilastri{kModuloPilastri, 0, [] {}, [] { Finestra<Pilastri>()->AggiornaCalcoli(); }};
// The truss tab's shipped truss, solved by its "Elabora" (the main window's run is off there).
Caso Traliccio_() {
    Caso c{kModuloElemAcc, 0, [] {}, [] {}, true};
    c.esegui = [] { Finestra<ElemAcc>()->cmdTralic.click(); };
    return c;
}
const Caso kTelaio{kModuloTelaio, 0, [] {}, [] {}, true};
Caso Sezioni_() {
    Caso c{kModuloSezioni, 0, [] {}, [] {}, true};
    c.relazione = [] { return Finestra<Sezioni>()->FileRelazione; };
    return c;
}
// An input changed, then the chain again, the window left open as the user leaves it: the input
// alternated between two values, the run and "Aggiorna Calcoli" after each change, the report
// (read back) checked to have changed with it.
struct Modifica {
    Caso caso;
    std::function<void(const std::string&)> scrivi;  // the input typed, from the window as a run leaves it
    std::array<std::string, 2> valori;
};

std::string Contenuto(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Modifica_(benchmark::State& st, const Modifica& m) {
    Catena p(m.caso);
    if (!p.errore.empty()) return st.SkipWithError(p.errore.c_str());
    if (!p.Passo(m.caso)) return st.SkipWithError(p.errore.c_str());
    std::string prima = Contenuto(p.Relazione());
    std::size_t k = 0;
    const FaultsPerStep faults{st};
    for (auto _ : st) {
        m.scrivi(m.valori[k++ % 2]);
        if (!p.Corsa(m.caso)) return st.SkipWithError(p.errore.c_str());
        std::string ora = Contenuto(p.Relazione());
        if (ora == prima) return st.SkipWithError("the report did not change with the input");
        prima = std::move(ora);
    }
}

// The result view's toolbar buttons released, as the user goes back to the input after a run.
void AiDati() {
    Dunor& d = *dunor::programma().dunor;
    for (const int i : {28, 29}) {
        const platform::ToolbarButton& b = d.BarraStrum.Buttons(i);
        if (b.Enabled() && b.Value() == platform::tbrPressed) d.BarraStrum.click_button(i);
    }
}
// Box i of a window typed as the user types it: its tab, focus (which selects its text), the
// keys, Enter.
template <class W>
void Casella(int tab, int i, const std::string& testo) {
    AiDati();
    W* w = Finestra<W>();
    if (w->SSTab1.Tab() != tab) w->SSTab1.select_tab(tab);
    auto& b = w->TXT_Dati[i];
    b.SetFocus();
    b.SetSelStart(0);
    b.SetSelLength(static_cast<int>(b.Text().size()));
    w->type(testo);
    w->press_key(13);
}
// The continuous beam's first span, its permanent load G1 typed in the spans' grid.
void CaricoTrave(const std::string& testo) {
    AiDati();
    TraveCon* w = Finestra<TraveCon>();
    w->SSTab1.select_tab(1);
    auto& g = w->GridTraCon[0];
    g.click_cell(2, 2);
    g.type(testo.substr(0, 1));
    w->txtCella[0].type(testo.substr(1));
    w->txtCella[0].press_key(13);
}

// The resident memory of the process now, in MiB.
double MemoriaResidente() {
    std::ifstream in("/proc/self/statm");
    long pagine = 0, residenti = 0;
    in >> pagine >> residenti;
    return static_cast<double>(residenti) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Five modules in turn in one program, each from the "Struttura" menu with its shipped data: run,
// "Aggiorna Calcoli" (the report written), closed; the resident memory after each close, and at
// the start, as counters [MiB].
void Memoria_(benchmark::State& st, const std::vector<std::pair<std::string, Caso>>& casi) {
    for (auto _ : st) {
        bench::ProgrammaHeadless p("dunor_bench_memoria_" + std::to_string(::getpid()), -1);
        if (!p.errore.empty()) return st.SkipWithError(p.errore.c_str());
        Dunor& d = p.dunor();
        st.counters["avvio_MiB"] = MemoriaResidente();
        int n = 0;
        for (const auto& [nome, c] : casi) {
            d.MNU_Struttura[c.modulo].click();
            if (!Modulo.FormModulo) return st.SkipWithError(("no window opened: " + nome).c_str());
            if (d.Check_InsArmature.Visible() && d.Check_InsArmature.Value() != platform::vbChecked)
                d.Check_InsArmature.click();
            Percorsi.FileRelazione.clear();
            for (int i = 0; i < c.conferme; ++i) p.ui.answer_message(platform::vbOK);
            if (c.esegui) c.esegui();
            else d.cmdElabora.click();
            if (!c.relazione_dalla_corsa) c.aggiorna();
            if (Catena::RelazioneSalvata(c.relazione).empty()) return st.SkipWithError(("no report saved: " + nome).c_str());
            Modulo.DatiModificati = false;
            d.MNU_File_ChiudiMod.click();
            st.counters[std::to_string(++n) + "_" + nome + "_MiB"] = MemoriaResidente();
        }
    }
}

// DUNOR_BENCH_PASSI=n: every chain n iterations, no more, no fewer: an instruction count
// (callgrind) of two runs of different n gives a step's, the setting up left out.
benchmark::internal::Benchmark* Passi(benchmark::internal::Benchmark* b) {
    if (const char* n = std::getenv("DUNOR_BENCH_PASSI"); n && std::atoi(n) > 0) b->Iterations(std::atoi(n));
    return b->Unit(benchmark::kMillisecond);
}

// Each case by its name, as Misura/<name> and PrimaVolta/<name>.
const bool kRegistrati = [] {
    const std::pair<const char*, Caso> casi[] = {
        {"trave_continua", kTraveContinua},
        {"solaio", kSolaio},
        {"trave_rovescia", kTraveRovescia},
        {"muro_gravita", Muro_(1)},
        {"muro_mensola", Muro_(2)},
        {"muro_cantina", Muro_(3)},
        {"foro_dimensionato", Foro_(false)},
        {"foro_larghezze_fisse", Foro_(true)},
        {"scala_soletta", Scala_()},
        {"scala_ginocchio", kScalaG},
        {"plinto", kPlinto},
        {"pilastri", kPilastri},
        {"traliccio", Traliccio_()},
        {"telaio", kTelaio},
        {"sezioni", Sezioni_()},
    };
    for (const auto& [nome, caso] : casi)
        for (const bool prima_volta : {false, true})
            Passi(benchmark::RegisterBenchmark((std::string(prima_volta ? "PrimaVolta/" : "Misura/") + nome).c_str(),
                                               [caso, prima_volta](benchmark::State& st) { Catena_(st, caso, prima_volta); }));
    // Modifica/<name>: a load alternated between two values, the chain after each change.
    const std::pair<const char*, Modifica> modifiche[] = {
        {"trave_continua", {kTraveContinua, CaricoTrave, {"1800", "2400"}}},
        {"pilastri", {kPilastri, [](const std::string& t) { Casella<Pilastri>(SchedaCasellaPilastri(kPiCaricoVariabile), kPiCaricoVariabile, t); }, {"9000", "15000"}}},
        {"foro_dimensionato", {Foro_(false), [](const std::string& t) { Casella<Foro>(SchedaCasellaForo(kForoCaricoAccidentale), kForoCaricoAccidentale, t); }, {"300", "500"}}},
    };
    for (const auto& [nome, m] : modifiche)
        Passi(benchmark::RegisterBenchmark((std::string("Modifica/") + nome).c_str(), [m](benchmark::State& st) { Modifica_(st, m); }));
    // Memoria/cinque_moduli: the resident memory after each of five modules closed.
    const std::vector<std::pair<std::string, Caso>> cinque = {
        {"solaio", kSolaio}, {"trave_continua", kTraveContinua}, {"foro", Foro_(false)},
        {"trave_rovescia", kTraveRovescia}, {"pilastri", kPilastri}};
    benchmark::RegisterBenchmark("Memoria/cinque_moduli", [cinque](benchmark::State& st) { Memoria_(st, cinque); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
