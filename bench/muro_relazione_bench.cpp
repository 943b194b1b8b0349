// The retaining wall's reports on the example cantilever wall with water, a spur and both
// shelves, by limit states: the limit-state chain written into a report box and serialised to
// RTF (no file written; goal under 100 ms), the whole report of the four writers with the bar
// tables, signed and saved to its RTF file (goal under 250 ms), and "Aggiorna Calcoli"'s re-check
// of every section and combination on the laid-out bars followed by the two bar tables (goal
// under 20 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "bench/muro_bench.h"
#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "common/stato_opzioni.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "modules/retaining_wall/reinforcement/da_risultati.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "modules/retaining_wall/reinforcement/predisposizione_ferri.h"
#include "modules/retaining_wall/reinforcement/riesegui_calcoli.h"
#include "modules/retaining_wall/report/relazione_sl.h"
#include "modules/retaining_wall/report/relazione_verifiche_ca.h"
#include "modules/retaining_wall/report/tabelle_ferri.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/ui.h"

namespace {

using namespace dunor;

MaterialiCalcolo MaterialiMuro(const DatiMuro& d) {
    DatiMateriali m;
    m.Rck = d.Rck;
    m.Fyk = d.Fyk;
    m.TipoAcciaio = "B450C";
    m.Copriferro = d.Copriferro;
    m.CoeffOmog = d.CoeffOmog;
    return CalcolaMateriali(m);
}

struct FinestraRelazione : platform::Form {
    FinestraRelazione() : platform::Form("Muro") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

struct Ambiente {
    Ambiente() {
        radice = std::filesystem::temp_directory_path() / "dunor_bench_muro_relazione";
        std::filesystem::create_directories(radice / "Dunor" / "Lavori" / "Doc");
        setenv("DUNOR_ROOT", radice.c_str(), 1);
    }
    ~Ambiente() { std::filesystem::remove_all(radice); }
    std::filesystem::path radice;
};

// The result chapters stand on a slope check and the re-check's verdicts: the least of both
// (one node and one slice per condition), so that the chain is timed whole.
const RisultatiPendio& PendioMinimo() {
    static const RisultatiPendio p = [] {
        RisultatiPendio x;
        for (CondizionePendio& c : x.Condizioni) {
            c.Calcolata = true;
            c.FsMin = 1.5;
            c.NodoCritico = c.GrigliaCritica = 1;
            c.Griglia1.NodiH = c.Griglia1.NodiV = 1;
            c.Griglia1.Nodi.resize(1);
            c.NumStrisceCritico = 1;
            c.Strisce.resize(2);
            c.Strisce[1].Strato = 1;
        }
        x.PendioVerificato = true;
        return x;
    }();
    return p;
}
const VerdettiRipartitori kRipartitori{true, true, true, true};
const FessureMuro kFessure = [] {
    FessureMuro f;
    f.PassoMax.fill(300), f.DiametroMax.fill(25), f.Passo.fill(20), f.Diametro.fill(12);
    return f;
}();

ContestoRelazioneMuro Contesto(const DatiMuro& d, const RisultatiMuro& r, const MaterialiCalcolo& m) {
    ContestoRelazioneMuro c;
    c.Pendio = &PendioMinimo();
    c.Ripartitori = &kRipartitori;
    c.Fessure = &kFessure;
    c.Dati = &d;
    c.Risultati = &r;
    c.MaterialiProgetto = m;
    c.UMForza = "[kg";
    c.PercorsoLavori = "C:\\Dunor\\Lavori";
    c.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
    c.NomeFile = "mensola.mur";
    c.NomeFileBase = "mensola";
    return c;
}

void BM_RelazioneSLCapitoli1_6(benchmark::State& state) {
    const Ambiente amb;
    platform::HeadlessBackend ui;
    const DatiMuro d = bench::MuroMensolaCompleto(1);
    const MaterialiCalcolo m = MaterialiMuro(d);
    const RisultatiMuro r = AnalizzaMuro(d, m, OpzioniMuro{});
    if (!r.Riuscito) {
        state.SkipWithError(r.Messaggio.c_str());
        return;
    }
    const ContestoRelazioneMuro c = Contesto(d, r, m);
    FinestraRelazione f;
    std::size_t byte = 0;
    // The chain's end without the save: the box serialised as the save would write it.
    const SeguitoRelazioneMuro serializza = [&](ScrittoreRelazioneMuro& w) {
        byte = w.box.document().text_rtf().size();
        EsitoRelazione e;
        e.Salvata = true;
        return e;
    };
    for (auto _ : state) {
        const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c, serializza);
        if (!e.Salvata) {
            state.SkipWithError(e.Messaggi.empty() ? "report not completed" : e.Messaggi.back().c_str());
            break;
        }
    }
    state.counters["rtf_bytes"] = static_cast<double>(byte);
}
BENCHMARK(BM_RelazioneSLCapitoli1_6)->Unit(benchmark::kMillisecond);

void BM_RiEseguiCalcoliConTabelle(benchmark::State& state) {
    const Ambiente amb;
    platform::HeadlessBackend ui;
    const DatiMuro d = bench::MuroMensolaCompleto(1);
    const MaterialiCalcolo m = MaterialiMuro(d);
    const RisultatiMuro r = AnalizzaMuro(d, m, OpzioniMuro{});
    if (!r.Riuscito) {
        state.SkipWithError(r.Messaggio.c_str());
        return;
    }
    Armature.NumFerri = 0;
    DimensionaTabelleMuro(kMaxFerriMuro, 20);  // the window's table: 20 blocks a bar
    StatoOpzioniModulo o;
    o.AncorL = 40;
    ArmaturaMuro a = ArmaturaMuroDa(r, o);
    PredisposizioneFerriMuro(a);
    const ContestoRelazioneMuro c = Contesto(d, r, m);
    FerriTabelleMuro ft;
    ft.Armature = &Armature;
    ft.Inferiori = {10, "10"};
    ft.Superiori = {12, "10"};
    ft.Fondazione = {24, "12"};
    ft.Dente = {6, "10"};
    ft.Mensola = {8, "10"};
    ft.NumLegature = 30;
    ft.LunghezzaLegature = 1500;
    ft.FiLegatura = 6;
    FinestraRelazione f;
    double peso = 0;
    for (auto _ : state) {
        RisultatiMuro v = r;
        const EsitoRiverificaMuro e = RiEseguiCalcoliMuro(v, Armature, m, FessureMuro{});
        if (!e.Messaggio.empty()) {
            state.SkipWithError(e.Messaggio.c_str());
            break;
        }
        f.RTBox.SetText("");
        ScrittoreRelazioneMuro w(f.RTBox, c);
        peso = CreaFileRTF_tabelleFe(w, ft);
        benchmark::DoNotOptimize(peso);
    }
    state.counters["bars"] = Armature.NumFerri;
    state.counters["steel_kg"] = peso;
}
BENCHMARK(BM_RiEseguiCalcoliConTabelle)->Unit(benchmark::kMillisecond);

// The whole limit-state report as the window writes it after "Aggiorna Calcoli": the four
// writers with the re-check's crack table of the laid-out bars, the bar tables, the maintenance
// plan, and the save of the RTF file.
void BM_RelazioneSLCompletaSuFile(benchmark::State& state) {
    const Ambiente amb;
    platform::HeadlessBackend ui;
    const DatiMuro d = bench::MuroMensolaCompleto(1);
    const MaterialiCalcolo m = MaterialiMuro(d);
    RisultatiMuro r = AnalizzaMuro(d, m, OpzioniMuro{});
    if (!r.Riuscito) {
        state.SkipWithError(r.Messaggio.c_str());
        return;
    }
    Armature.NumFerri = 0;
    DimensionaTabelleMuro(kMaxFerriMuro, 20);
    StatoOpzioniModulo o;
    o.AncorL = 40;
    ArmaturaMuro a = ArmaturaMuroDa(r, o);
    PredisposizioneFerriMuro(a);
    const EsitoRiverificaMuro rv = RiEseguiCalcoliMuro(r, Armature, m, FessureMuro{});
    if (!rv.Messaggio.empty()) {
        state.SkipWithError(rv.Messaggio.c_str());
        return;
    }
    ContestoRelazioneMuro c = Contesto(d, r, m);
    c.Fessure = &rv.Fessure;
    c.Intestazione = "Ing. Maria Bianchi - Via Roma 1";
    FerriTabelleMuro ft;
    ft.Armature = &Armature;
    ft.Inferiori = {10, "10"};
    ft.Superiori = {12, "10"};
    ft.Fondazione = {24, "12"};
    ft.Dente = {6, "10"};
    ft.Mensola = {8, "10"};
    c.Ferri = &ft;
    FinestraRelazione f;
    for (auto _ : state) {
        const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
        if (!e.Salvata) {
            state.SkipWithError(e.Messaggi.empty() ? "report not saved" : e.Messaggi.back().c_str());
            break;
        }
    }
    state.counters["rtf_bytes"] =
        static_cast<double>(std::filesystem::file_size(amb.radice / "Dunor" / "Lavori" / "Doc" / "mensola.rtf"));
}
BENCHMARK(BM_RelazioneSLCompletaSuFile)->Unit(benchmark::kMillisecond);

}  // namespace
