// One pointer move over the floor slab's bar editor holding 150 bars, without the drawing: the
// read-out of the previous position, the snapped pointer and the part under it, the bars' places
// in the cross-section under the pointer, and, during a drag, the moved bar with its label values
// brought up to date. Goal: under 0.2 ms a move.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "common/bars/editor_mouse.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/floor_slab/reinforcement/editor_solaio.h"
#include "modules/floor_slab/reinforcement/leggi_ferro.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "modules/floor_slab/reinforcement/sezione_puntatore.h"
#include "runtime/format.h"

namespace dunor {
namespace {

constexpr int kCampate = 6;
constexpr int kFerri = 150;

SolaioArmature Solaio() {
    SolaioArmature s;
    const auto N = static_cast<std::size_t>(kCampate);
    s.N = kCampate;
    s.L.assign(N + 2, 450);
    s.L.front() = 150, s.L.back() = 120;
    s.B.assign(N + 2, 30);
    s.HAppoggio.assign(N + 2, 50);
    s.NomeAppoggio.assign(N + 2, "");
    s.AltezzaSolaio = 24, s.AltezzaSbalzoSin = 20, s.AltezzaSbalzoDes = 24;
    s.SpessoreSoletta = 4, s.LarghezzaNervatura = 10, s.InterasseTravetti = 50, s.Copriferro = 2;
    s.XA = AscisseAppoggiSolaio(s.L);
    s.ScalaPicArm6 = LarghezzaScalaPicArm6(s) / kLarghezzaPicArm6Solaio;
    s.AltezzaTestoPx = 13;
    s.LarghezzaTestoPx = [](std::string_view t) { return 6.0 * static_cast<double>(t.size()); };
    return s;
}

// 150 bars of the eight kinds spread over the parts, on eight rows.
struct Editor {
    SolaioArmature s = Solaio();
    StatoArmature a;
    EditorSolaio e;
    Editor() {
        PreparaTabelleSolaio(a, e, s.N);
        for (int i = 0; i < kFerri; ++i) {
            const char* tipo = kTipiFerroSolaio[i % 6];
            const int parte = 1 + i % kCampate;
            e.CampataCorrente = parte;
            e.XCursore = s.XA[static_cast<std::size_t>(parte)] + 60 + (i * 37) % 330;
            e.YCursore = -100 - 40 * (i % 8);
            ++a.NumFerri;
            LeggiFerro(a, e, s, tipo);
        }
    }
};

double Mossa(double k) { return std::fmod(k * 7.3, 2400); }

void BM_MossaPuntatore(benchmark::State& st) {
    Editor ed;
    EditorMouse m(ed.a, ed.e, ed.s, [] {});
    m.impostazioni.snap = true;
    m.impostazioni.passo = 5;
    double k = 0;
    for (auto _ : st) {
        std::string lettura = rt::format_number(ed.e.XCursore, "0.0") + "; " + rt::format_number(-ed.e.YCursore, "0.0");
        m.segui_puntatore(Mossa(++k), 180);
        benchmark::DoNotOptimize(SezionePuntatoreSolaio(ed.a, ed.s, ed.e.CampataCorrente, ed.e.XCursore));
        m.mouse_move(Mossa(k), 180, false);
        benchmark::DoNotOptimize(lettura);
        benchmark::DoNotOptimize(ed.e.CampataCorrente);
    }
    st.counters["bars"] = ed.a.NumFerri;
}
BENCHMARK(BM_MossaPuntatore)->Unit(benchmark::kMicrosecond);

void BM_MossaTrascinamento(benchmark::State& st) {
    Editor ed;
    const int barra = 75;
    EditorMouse m(ed.a, ed.e, ed.s, [&] {
        ed.a.TipoSelezione = "Long";
        ed.a.FerroSel = barra;
    });
    m.impostazioni.snap = true;
    m.impostazioni.passo = 5;
    const double x0 = ed.a.Ferri.XVertice(barra, 1) + 20, y0 = -ed.a.Ferri.YVertice(barra, 1);
    m.mouse_move(x0, y0, false);
    m.mouse_down(true);
    double k = 0;
    for (auto _ : st) {
        std::string lettura = rt::format_number(ed.e.XCursore, "0.0") + "; " + rt::format_number(-ed.e.YCursore, "0.0");
        k = std::fmod(k + 0.7, 300);
        m.segui_puntatore(x0 + k, y0 + k / 3);
        benchmark::DoNotOptimize(SezionePuntatoreSolaio(ed.a, ed.s, ed.e.CampataCorrente, ed.e.XCursore));
        m.mouse_move(x0 + k, y0 + k / 3, true);
        benchmark::DoNotOptimize(lettura);
        benchmark::DoNotOptimize(ed.a.Ferri.XVertice(barra, 1));
    }
    m.mouse_up(true);
    st.counters["bars"] = ed.a.NumFerri;
}
BENCHMARK(BM_MossaTrascinamento)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dunor
