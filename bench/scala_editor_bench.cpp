// The inclined-slab stair's bar editor through its window: the program started headless, the
// shipped stair (20 deep, with a left cantilever of 100) run from toolbar button 27, its bars laid out on
// PicArm6, the table filled to 30 bars by palette drops over the flight.
// - A move over the editor without a button: the status position, the snap, the cursor line on
//   PicArm5, the bars in the section at the pointer and their places, the section view PicArm1,
//   the zone. Goal: under 2 ms.
// - A drag move of a picked bar with snap 5: the same, and the bar moved and the view redrawn.
//   Goal: under 2 ms.
// - The re-check alone on the 30 bars (the section table every centimetre, the checks at the
//   sections of the largest moments, the descriptions). Goal: under 5 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "app/dunor.h"
#include "bench/avvio_headless.h"
#include "common/bars/editor_mouse.h"
#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "modules/stair_slab/analysis/scala_dati.h"
#include "modules/stair_slab/reinforcement/riesegui_calcoli_scala.h"
#include "modules/stair_slab/window/scala.h"
#include "platform/ui/constants.h"
#include "runtime/text.h"

namespace {

using namespace dunor;

struct ProgrammaScala : bench::ProgrammaHeadless {
    ScalaR* w = nullptr;

    ProgrammaScala() : ProgrammaHeadless("dunor_bench_editor_scala", kModuloScala) {
        w = Finestra<ScalaR>("no stair window");
        if (!w) return;
        Dunor& d = dunor();
        w->TXT_Dati[kScLuceSbalzoSx].SetText("100");
        w->TXT_Dati[kScAltezzaSolaio].SetText("20");
        if (d.Check_InsArmature.Value() != platform::vbChecked) d.Check_InsArmature.click();
        d.BarraStrum.click_button(27);
        if (!w->Risultati() || !w->ArmaturaPronta()) {
            errore = "the run failed";
            return;
        }
        // Palette drops over the flight, each dialog closed at once.
        const double O1 = w->VistaArm.OrigineArm[1], L = w->VistaArm.LuceTratti[1];
        const char* tipi[] = {"sup_pos", "inf_pos", "pie_pos"};
        for (int k = 0; Armature.NumFerri < kMaxFerriScala && k < 100; ++k) {
            ui.on_modal("frmFerriLong", [](platform::Form& f) { f.control<platform::CommandButton>("cmdAnnulla").click(); });
            w->Toolbar1.SetTag(tipi[k % 3]);
            w->PicArm6.MouseMove(0, 0, static_cast<float>(O1 + 60 + (k * 37) % static_cast<int>(L - 120)), 150);
        }
        if (Armature.NumFerri != kMaxFerriScala) errore = "the table holds " + std::to_string(Armature.NumFerri) + " bars";
        w->chkSnap.SetValue(platform::vbChecked);
        w->txt_snap.SetText("5");
    }
};

void BM_MuoviEditorScala(benchmark::State& st) {
    ProgrammaScala p;
    if (!p.errore.empty()) return st.SkipWithError(p.errore.c_str());
    ScalaR& w = *p.w;
    const double O1 = w.VistaArm.OrigineArm[1], L = w.VistaArm.LuceTratti[1];
    double k = 0;
    for (auto _ : st) {
        k = std::fmod(k + 7.3, L);
        w.PicArm6.MouseMove(0, 0, static_cast<float>(O1 + k), 150);
        benchmark::DoNotOptimize(w.SezioneArm.NumFerriSupSez);
    }
    if (w.ZonaCursore.empty()) st.SkipWithError("no zone under the pointer");
    st.counters["bars"] = Armature.NumFerri;
}
BENCHMARK(BM_MuoviEditorScala)->Unit(benchmark::kMillisecond);

void BM_TrascinaFerroScala(benchmark::State& st) {
    ProgrammaScala p;
    if (!p.errore.empty()) return st.SkipWithError(p.errore.c_str());
    ScalaR& w = *p.w;
    auto& f = Armature.Ferri;
    // The left support bar, picked at a point of its leg where the picker finds the bar.
    int barra = 0;
    double x0 = 0, y0 = 0;
    for (int i = 1; i <= Armature.NumFerri && !barra; ++i) {
        if (rt::trim(f.TipoFerro(i).str()) != "app_sup") continue;
        for (double x = f.XVertice(i, 2) - 8; x > f.XVertice(i, 1) + 8 && !barra; x -= 3) {
            const float px = static_cast<float>(x), py = static_cast<float>(-f.YVertice(i, 1));
            w.PicArm6.MouseDown(platform::vbLeftButton, 0, px, py);
            w.PicArm6.MouseUp(platform::vbLeftButton, 0, px, py);
            if (Armature.TipoSelezione == "Long" && Armature.FerroSel == i) barra = i, x0 = x, y0 = f.YVertice(i, 1);
        }
    }
    if (!barra) return st.SkipWithError("no bar picked");
    w.PicArm6.MouseDown(platform::vbLeftButton, 0, static_cast<float>(x0), static_cast<float>(-y0));
    const double primo = f.XVertice(barra, 1);
    double k = 0;
    for (auto _ : st) {
        k = std::fmod(k + 0.7, 60);
        w.PicArm6.MouseMove(platform::vbLeftButton, 0, static_cast<float>(x0 + k), static_cast<float>(-y0 + k / 3));
        benchmark::DoNotOptimize(f.XVertice(barra, 1));
    }
    if (w.EditorFerri()->stato() != FaseMouse::Trascina) st.SkipWithError("the move was no drag");
    w.PicArm6.MouseUp(platform::vbLeftButton, 0, static_cast<float>(x0 + 30), static_cast<float>(-y0));
    if (f.XVertice(barra, 1) == primo) st.SkipWithError("the bar did not move");
    st.counters["bars"] = Armature.NumFerri;
}
BENCHMARK(BM_TrascinaFerroScala)->Unit(benchmark::kMillisecond);

// The shipped materials (C25/30, B450C) as the run takes them.
MaterialiCalcolo Materiali(double c) {
    DatiMateriali d;
    d.Rck = 300;
    d.Fyk = 4500;
    d.TipoAcciaio = "B450C";
    d.Copriferro = c;
    d.CoeffOmog = 15;
    d.SigmaFeAmm = 2600;
    d.SigmaCAmm = 97.5;
    return CalcolaMateriali(d);
}

void BM_RiEseguiCalcoliScala(benchmark::State& st) {
    ProgrammaScala p;
    if (!p.errore.empty()) return st.SkipWithError(p.errore.c_str());
    const RisultatiScala& r = *p.w->Risultati();
    const MaterialiCalcolo m = Materiali(r.Calcolo.dati.Copriferro);
    const GeometriaFerriScala g = p.w->GeometriaFerri();
    for (auto _ : st) {
        const RiCalcoloScala c = RiEseguiCalcoliScala(Armature, r, m, g);
        if (!c.Riuscito) return st.SkipWithError(c.Messaggio.c_str());
        benchmark::DoNotOptimize(c.Verifiche.MomentoUltimoPos);
    }
    st.counters["bars"] = Armature.NumFerri;
}
BENCHMARK(BM_RiEseguiCalcoliScala)->Unit(benchmark::kMillisecond);

}  // namespace
