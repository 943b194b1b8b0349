// The slab opening's default reinforcement of four rim beams of 20 bars each (shape 1: the upper
// and right beams' bars in two pieces) with their four blocks, and the ".arm" of it written and
// loaded back. Goal under 5 ms each. On the development machine (Release, eight builds at once):
// the layout 0.33 ms; the save and load 4.6 ms of CPU, 6 ms of wall time with the durable save's
// sync to a busy disk (the load alone 1.4 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/slab_opening/analysis/foro_input.h"
#include "modules/slab_opening/reinforcement/foro_file_armatura.h"
#include "modules/slab_opening/reinforcement/foro_predisposizione.h"
#include "runtime/text.h"

namespace dunor {
namespace {

struct Caso {
    DatiForo d;
    RisultatiForo r;
    ParametriFerriForo p;
    MisureVisteFerriForo m;
    Caso() {
        d.TipoForo = 1;
        ImpostaCasellaForo(d, kForoLuceForoX, 140);
        ImpostaCasellaForo(d, kForoLuceForoY, 110);
        ImpostaCasellaForo(d, kForoAltezzaSolaio, 24);
        ImpostaCasellaForo(d, kForoDistXVertice, 40);
        ImpostaCasellaForo(d, kForoDistYVertice, 30);
        r.Riuscito = true;
        r.XMinForo = r.YMinForo = r.DistanzaForoDes = r.DistanzaForoSup = 100;
        const std::string fi(rt::kDiameterSign);
        for (TraveForo* t : {&r.Sup, &r.Sin, &r.Inf, &r.Des}) {
            t->Base = t->LarghezzaNetta = 40;
            t->Altezza = 24;
            t->DescrFerriSup = "12" + fi + "16";
            t->NumFerriSup = 12;
            t->DescrFerriInf = "8" + fi + "14";
            t->NumFerriInf = 8;
            t->DiamStaffe = 8;
            t->PassoStaffe = 12.5;
            t->BracciStaffe = 4;
        }
        CalcolaNumeroFerri(r);
        p.Copriferro = 3;
        p.AncorL = 12;
        p.AncStaf = 10;
    }
};

void BM_PredisposizioneFerriForo(benchmark::State& state) {
    Caso k;
    for (auto _ : state) {
        PreparaTabelleForo(Armature, k.r);
        benchmark::DoNotOptimize(PredisposizioneFerri(Armature, k.d, k.r, k.p, k.m));
    }
}
BENCHMARK(BM_PredisposizioneFerriForo)->Unit(benchmark::kMillisecond);

void BM_SalvaECaricaArmaturaForo(benchmark::State& state) {
    Caso k;
    PreparaTabelleForo(Armature, k.r);
    PredisposizioneFerri(Armature, k.d, k.r, k.p, k.m);
    const ConteggiFerriForo conteggi{12, 8, 12, 8, 12, 8, 12, 8};
    const auto file = std::filesystem::temp_directory_path() / "foro_armatura_bench.arm";
    for (auto _ : state) {
        {
            rt::TextFileWriter w(file);
            w.write_line("DUNOR 1.0");
            w.write_line(std::string(kNomeFinestraForo));
            SalvaConfigFerri(w, false, conteggi, {-1, -1, -1, -1});
            w.close();
        }
        const EsitoArmaturaForo e = CaricaArmaturaForo(file, false);
        if (!e.caricato) state.SkipWithError(e.messaggio.c_str());
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_SalvaECaricaArmaturaForo)->Unit(benchmark::kMillisecond);

// The load alone, on the file the save wrote.
void BM_CaricaArmaturaForo(benchmark::State& state) {
    Caso k;
    PreparaTabelleForo(Armature, k.r);
    PredisposizioneFerri(Armature, k.d, k.r, k.p, k.m);
    const auto file = std::filesystem::temp_directory_path() / "foro_armatura_bench_carica.arm";
    {
        rt::TextFileWriter w(file);
        w.write_line("DUNOR 1.0");
        w.write_line(std::string(kNomeFinestraForo));
        SalvaConfigFerri(w, false, {12, 8, 12, 8, 12, 8, 12, 8}, {-1, -1, -1, -1});
        w.close();
    }
    for (auto _ : state) benchmark::DoNotOptimize(CaricaArmaturaForo(file, false));
    std::filesystem::remove(file);
}
BENCHMARK(BM_CaricaArmaturaForo)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunor
