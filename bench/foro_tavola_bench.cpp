// The slab opening's construction sheet, one screen pass and one DXF pass: a concrete sheet of
// the module's default slab (rim beams 30 × 24, shape 0) with 40 bar rows in the schedules, and
// a steel sheet with HE A profiles; on a 1200 × 800 picture. Goal under 100 ms each; on the
// development machine (Release) about 0.6 ms for the concrete screen pass and 6 ms for its DXF
// pass (the file written each time), 0.4 ms and 8 ms for the steel sheet.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/dxf_writer.h"
#include "common/drawing/stato_disegno.h"
#include "modules/slab_opening/analysis/foro_analisi.h"
#include "modules/slab_opening/drawings/foro_tavola.h"
#include "modules/slab_opening/drawings/foro_tavola_profili.h"
#include "modules/slab_opening/reinforcement/foro_righe.h"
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

// 40 rows: five a layer.
void Righe(dunor::StatoArmature& a, dunor::RisultatiForo& r) {
    a = {};
    a.Ferri.Dimensiona(dunor::kMaxFerriLongForo, 6);
    a.Staffe.Dimensiona(dunor::kMaxBlocchiStaffeForo);
    dunor::ContestoRigheForo c;
    c.LunghezzaNettaTrave = 150;
    c.Copriferro = 3;
    c.FiMinPrinc = 12;
    c.AltezzaTesto = 8;
    for (dunor::TraveForo* t : {&r.Sup, &r.Sin, &r.Inf, &r.Des}) {
        t->NumFerriSup = t->NumFerriInf = 5;
        t->DescrFerriSup = t->DescrFerriInf = "3\xC3\xB8" "14+2\xC3\xB8" "12";
    }
    for (int g = 0; g < 8; ++g)
        for (int k = 0; k < 5; ++k) {
            ++a.NumFerri;
            dunor::LeggiFerroForo(a, c, g % 2 ? "dir_inf" : "dir_sup");
            dunor::AggiornaValoriForo(a, g % 2 ? "dir_inf" : "dir_sup", a.NumFerri);
        }
}

template <class Passo>
void Passate(benchmark::State& state, bool dxf, Passo&& passo) {
    platform::Surface pic(1200, 800);
    platform::Surface arm(800, 400);
    const auto file = std::filesystem::temp_directory_path() / "dunor_bench_foro_tavola.dxf";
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
    Righe(dunor::Armature, r);
    dunor::TavolaForo t;
    t.Dati = &d;
    t.Risultati = &r;
    t.Armature = &dunor::Armature;
    platform::Form finestra{"Foro"};
    platform::PictureBox PicArm4{finestra, "PicArm4"};
    PicArm4.resize(800, 400);
    t.PicArm4 = &PicArm4;
    t.XOrigine = 600;
    t.YOrigine = -400;
    Passate(state, state.range(0) == 1, [&](platform::Surface& pic) {
        const dunor::EsitoTavolaForo e = dunor::EseguiTavolaForo(t, pic, &dunor::Armature);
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
        benchmark::DoNotOptimize(e.PesoTotaleFerri);
    });
}
BENCHMARK(BM_TavolaProfili)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
