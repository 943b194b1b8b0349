// The pile cap through its window: the program started headless, module 8 opened as the main
// window opens a module (its menu does not reach it), the project of the shipped defaults saved
// and run from toolbar button 27.
// - A drag: the table grown to 30 bars by duplication, one X bar picked with the mouse and
//   dragged with snap 5; each iteration is one move event over PicArm5 with the left button down,
//   and the same with the picture painted after each move. Goal: under 5 ms a move.
// - The sheet: each iteration prepares it (drawn, recorded in "Data.dis", fitted, bitmap saved)
//   and writes its DXF under "\Doc" through the "DXF" word. Goal: under 50 ms.
// - "Aggiorna Calcoli" by limit states with 20 bars: the re-check, the sheet of its bars and the
//   report with the plan picture, saved. Goal: under 0.3 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/dunor.h"
#include "bench/avvio_headless.h"
#include "bench/trascina_plinto_bench.h"
#include "common/bars/tabelle_ferri.h"
#include "common/plinto/reinforcement/eliminazione_plinto.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "modules/pile_cap/window/plinto_pali.h"
#include "platform/ui/constants.h"
#include "runtime/paths.h"

namespace {

using namespace dunor;

struct ProgrammaPali : bench::ProgrammaHeadless {
    std::unique_ptr<PlintoPali> w;

    ProgrammaPali(const char* cartella, int barre) : ProgrammaHeadless(cartella, -1) {
        if (!errore.empty()) return;
        Modulo.IndiceModulo = kModuloPlintoPali;
        Percorsi.EstensioneModulo = RigaTabellaModuli(kModuloPlintoPali).estensione;
        Modulo.TitoloModulo[kModuloPlintoPali] = RigaTabellaModuli(kModuloPlintoPali).titolo;
        Dunor& d = dunor();
        for (platform::Control* c : {static_cast<platform::Control*>(&d.Frame_Op_Metodo),
                                     static_cast<platform::Control*>(&d.Frame_Op_Tensioni),
                                     static_cast<platform::Control*>(&d.Frame_Ante)})
            c->SetVisible(true);
        d.AbilitaOpzioni();
        w = CreaFinestraPlintoPali(d);
        Modulo.FormModulo = w.get();
        w->Show();
        Modulo.ModuloAperto = w->loaded();
        ui.answer_file_dialog((rt::map_path(Percorsi.PercorsoLavori) / "bench.plp").string());
        if (!d.MNU_File_SalvaCome_Click()) {
            errore = "the project was not saved";
            return;
        }
        d.BarraStrum.click_button(27);
        if (!w->risultati().Riuscito) {
            errore = "the run failed: " + w->risultati().Messaggio;
            return;
        }
        // The table brought to `barre` records (0: the run's as they are): the run's bars
        // duplicated in turn, or the last ones deleted.
        if (barre <= 0) return;
        const int fatti = Armature.NumFerri;
        for (int k = 0; Armature.NumFerri < barre; ++k) {
            Armature.TipoSelezione = "Long";
            Armature.FerroSel = 1 + k % fatti;
            if (!DuplicaSelPlinto(Armature, w->Pagina.Ferri()).empty()) break;
        }
        while (Armature.NumFerri > barre) {
            const int n = Armature.NumFerri;
            Armature.TipoSelezione = "Long";
            Armature.FerroSel = n;
            w->Invia("Long_Elimina");
            if (Armature.NumFerri >= n) break;
        }
        if (Armature.NumFerri != barre) errore = "the table holds " + std::to_string(Armature.NumFerri) + " bars";
        w->Pagina.RidisegnaFerri();
    }
    ~ProgrammaPali() {
        Modulo.DatiModificati = false;
        if (w) w->Chiudi();
        Modulo.FormModulo = nullptr;
        Modulo.ModuloAperto = false;
        w.reset();
    }
};

void TrascinaFerroPlintoPali(benchmark::State& st, bool dipinto) {
    ProgrammaPali p("dunor_bench_pali_editor", 30);
    if (!p.errore.empty()) return st.SkipWithError(p.errore.c_str());
    bench::TrascinaFerroPlinto(st, *p.w, dipinto);
}
void BM_TrascinaFerroPlintoPali(benchmark::State& st) { TrascinaFerroPlintoPali(st, false); }
void BM_TrascinaFerroPlintoPaliDipinto(benchmark::State& st) { TrascinaFerroPlintoPali(st, true); }
BENCHMARK(BM_TrascinaFerroPlintoPali)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrascinaFerroPlintoPaliDipinto)->Unit(benchmark::kMillisecond);

void BM_TavolaEDxfPlintoPali(benchmark::State& st) {
    ProgrammaPali p("dunor_bench_pali_tavola", 0);
    if (!p.errore.empty()) return st.SkipWithError(p.errore.c_str());
    const std::filesystem::path dxf = rt::map_path(Percorsi.PercorsoLavori) / "Doc" / "bench.dxf";
    for (auto _ : st) {
        if (!p.w->PredisposizioneDisegni()) st.SkipWithError("the sheet was not prepared");
        std::filesystem::remove(dxf);
        p.w->Invia("DXF");
    }
    if (!std::filesystem::exists(dxf))
        st.SkipWithError(("no DXF written: " + (p.ui.messages().empty() ? "" : p.ui.messages().back().text)).c_str());
    st.counters["bytes"] = std::filesystem::exists(dxf) ? static_cast<double>(std::filesystem::file_size(dxf)) : 0;
}
BENCHMARK(BM_TavolaEDxfPlintoPali)->Unit(benchmark::kMillisecond);

void BM_AggiornaCalcoliPlintoPali(benchmark::State& st) {
    ProgrammaPali p("dunor_bench_pali_relazione", 20);
    if (!p.errore.empty()) return st.SkipWithError(p.errore.c_str());
    for (auto _ : st) {
        p.w->AggiornaCalcoli();
        if (!p.w->riverifica().Riuscito) st.SkipWithError(p.w->riverifica().Messaggio.c_str());
    }
    if (p.w->RTBox.Text().find("Valori di calcolo per SLU") == std::string::npos)
        st.SkipWithError("no limit-state report");
    if (p.w->RTBox.Text().find("[Immagine non disponibile") != std::string::npos) st.SkipWithError("no picture");
    st.counters["bars"] = Armature.NumFerri;
}
BENCHMARK(BM_AggiornaCalcoliPlintoPali)->Unit(benchmark::kMillisecond);

}  // namespace
