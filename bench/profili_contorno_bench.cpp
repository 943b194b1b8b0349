// The outline of a steel profile from its record, and a redraw of a profiled sheet on the
// section view.
#include <benchmark/benchmark.h>

#include "common/stato.h"
#include "modules/sections/drawing/disegno_sezione.h"
#include "modules/sections/drawing/pieghe_lamiera.h"
#include "modules/sections/outlines/profilato.h"
#include "platform/draw/surface.h"

namespace {

dunor::ProfiloAcciaio Nome(const char* nome, float s = 0) {
    dunor::ProfiloAcciaio p;
    dunor::ImpostaNomeProfilo(p, nome);
    p.SpessoreAnima = s;
    return p;
}

void ContornoRotaiaP(benchmark::State& state) {
    const dunor::ProfiloAcciaio p = Nome("Rotaia P");
    for (auto _ : state) benchmark::DoNotOptimize(dunor::sez::ContornoProfilato(p, 7850));
}
BENCHMARK(ContornoRotaiaP);

void ContornoHEB300(benchmark::State& state) {
    dunor::ProfiloAcciaio p = Nome("HEB");
    p.Altezza = 30, p.Base = 30, p.SpessoreAla = 1.9f, p.SpessoreAnima = 1.1f, p.RaggioRaccordo = 2.7f;
    dunor::NumeroLati(p) = 10;
    for (auto _ : state) benchmark::DoNotOptimize(dunor::sez::ContornoProfilato(p, 7850));
}
BENCHMARK(ContornoHEB300);

void RidisegnoLamieraA70(benchmark::State& state) {
    dunor::AzzeraStatoProgramma();
    const auto e = dunor::sez::ContornoProfilato(Nome("A70/P850", 0.1f), 7850);
    dunor::sez::DatiDisegnoSez d;
    d.poligono = e.Poligono;
    d.Materiale = "Acciaio";
    d.TipoSezione = "Lamiera Grecata Tipo A70/P850 s=1.0 mm";
    d.SpessoreAnima = 0.1f;
    d.RaggioPiega = 0.1;  // the drawing rounds every fold (bend radius 0.1 cm)
    platform::Surface vista{640, 640};
    vista.scale(-13, -13, 13, 13);
    dunor::StratoFerri sup, inf;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dunor::sez::DisegnoSez(vista, d, sup, inf));
        benchmark::DoNotOptimize(vista.render());
    }
}
BENCHMARK(RidisegnoLamieraA70);

void PiegheA70(benchmark::State& state) {
    const auto e = dunor::sez::ContornoProfilato(Nome("A70/P850", 0.1f), 7850);
    for (auto _ : state) benchmark::DoNotOptimize(dunor::sez::PiegheLamiera(e.Poligono, 0.1, 0.1));
}
BENCHMARK(PiegheA70);

}  // namespace
