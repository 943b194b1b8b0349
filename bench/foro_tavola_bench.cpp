// The slab opening's construction sheet, one screen pass and one DXF pass: a concrete sheet of
// the module's default slab (rim beams 30 × 24, shape 0) with 40 bars laid out as a run lays them
// (two groups a face: 16 bars in the schedules, each measured before it is placed), and a steel
// sheet with HE A profiles; on a 1200 × 800 picture, the texts in the program's stroke font, no
// display list. Goal under 100 ms each; on the development machine (Release, eight builds sharing
// it) about 3.4 ms for the concrete screen pass and 9–11 ms wall for its DXF pass (the file
// written each time), 0.5 ms and 5–8 ms for the steel sheet.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/dxf_writer.h"
#include "common/drawing/stato_disegno.h"
#include "modules/slab_opening/analysis/foro_analisi.h"
#include "modules/slab_opening/drawings/foro_tavola.h"
#include "modules/slab_opening/drawings/foro_tavola_profili.h"
#include "modules/slab_opening/reinforcement/foro_predisposizione.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "platform/draw/surface.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "tests/modules/slab_opening/analysis/foro_esempio.h"

namespace {

dunor::DatiForo Dati(bool acciaio) {
    dunor::DatiForo d = dunor::testing::ForoEsempio();
    d.ModoCarichi = 0;
    d.Personalizza = 1;
    if (acciaio) {
        d.MaterialeCA = 0;
        d.MaterialeAcciaio = 1;
        d.TensioneSnervamento = 275;
    }
    return d;
}

dunor::RisultatiForo Esegui(const dunor::DatiForo& d) {
    dunor::DatiMateriali b;
    b.TipoAcciaio = "B450C";
    b.ClasseCls = "C25/30";
    return dunor::AnalisiForoDimFisse(d, dunor::MaterialiForo(d, b), dunor::OpzioniForo{});
}

// 40 bars, five a face in two groups, laid out as a run lays them.
double Righe(dunor::StatoArmature& a, dunor::RisultatiForo& r, const dunor::DatiForo& d) {
    for (dunor::TraveForo* t : {&r.Sup, &r.Sin, &r.Inf, &r.Des}) {
        t->NumFerriSup = t->NumFerriInf = 5;
        t->DescrFerriSup = t->DescrFerriInf = "3\xC3\xB8" "14+2\xC3\xB8" "12";
    }
    dunor::PreparaTabelleForo(a, r);
    dunor::ParametriFerriForo p;
    p.Copriferro = d.v(dunor::kForoCopriferro);
    p.AncorL = 10;
    return dunor::PredisposizioneFerri(a, d, r, p, dunor::MisureVisteFerriForo{}).telaio.OrigineXFeTraVert;
}

template <class Passo>
void Passate(benchmark::State& state, bool dxf, Passo&& passo) {
    platform::Surface pic(1200, 800);
    platform::Surface arm(800, 400);
    const auto file = std::filesystem::temp_directory_path() / "dunor_bench_foro_tavola.dxf";
    // The sheet's texts are strokes of the program's font; no display list is open.
    dunor::Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
    dunor::Modulo.IndiceModulo = 5;
    dunor::Disegno.NoRegDis = true;
    for (auto _ : state) {
        if (dxf) {
            dunor::Disegno.EsportazioneDXF = true;
            dunor::Disegno.DisegnoSuSchermo = false;
            dunor::Disegno.FileDXF = std::make_unique<dunor::DxfWriter>(file);
        }
        passo(pic);
        if (dxf) {
            dunor::Disegno.FileDXF->close();
            dunor::Disegno.FileDXF.reset();
            dunor::Disegno.EsportazioneDXF = false;
        }
    }
    std::filesystem::remove(file);
    dunor::Disegno = {};
}

void BM_TavolaCA(benchmark::State& state) {
    const dunor::DatiForo d = Dati(false);
    dunor::RisultatiForo r = Esegui(d);
    const double origine = Righe(dunor::Armature, r, d);
    dunor::TavolaForo t;
    t.Dati = &d;
    t.Risultati = &r;
    t.Armature = &dunor::Armature;
    platform::Form finestra{"Foro"};
    platform::PictureBox PicMisuraFerri{finestra, "PicMisuraFerri"};
    PicMisuraFerri.resize(800, 400);
    t.PicMisuraFerri = &PicMisuraFerri;
    t.OrigineXFeTraVert = origine;
    t.XOrigine = 600;
    t.YOrigine = -400;
    Passate(state, state.range(0) == 1, [&](platform::Surface& pic) {
        const dunor::EsitoTavolaForo e = dunor::EseguiTavolaForo(t, pic, &dunor::Armature);
        if (!e.Riuscito || e.Schede[0].ferri.empty()) state.SkipWithError("the sheet was not drawn whole");
        benchmark::DoNotOptimize(e.PesoTotaleFerri);
    });
}
BENCHMARK(BM_TavolaCA)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TavolaProfili(benchmark::State& state) {
    const dunor::DatiForo d = Dati(true);
    const dunor::RisultatiForo r = Esegui(d);
    dunor::TavolaProfiliForo t;
    t.Dati = &d;
    t.Risultati = &r;
    t.XOrigine = 600;
    t.YOrigine = -400;
    Passate(state, state.range(0) == 1, [&](platform::Surface& pic) {
        const dunor::EsitoTavolaProfiliForo e = dunor::EseguiTavolaProfiliForo(t, pic);
        if (!e.Riuscito) state.SkipWithError("the sheet was not drawn whole");
        benchmark::DoNotOptimize(e.PesoTotaleFerri);
    });
}
BENCHMARK(BM_TavolaProfili)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
