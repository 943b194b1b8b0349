// The retaining wall's bars: the automatic layout of a cantilever wall with spur and shelves,
// and the save and restore of a full table of 100 bars (the layout's bars duplicated) through
// the ".arm" body. Goal: under 5 ms for the pair.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/retaining_wall/reinforcement/file_armatura.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "modules/retaining_wall/reinforcement/predisposizione_ferri.h"
#include "runtime/text.h"
#include "runtime/text_file.h"

namespace {

using namespace dunor;

ArmaturaMuro Mensola() {
    const std::string fi(rt::kDiameterSign);
    ArmaturaMuro m;
    m.Copriferro = 4;
    m.LarghezzaFondazione = 300;
    m.LarghezzaSbalzoMonte = 150;
    m.SpessorePiede = 50;
    m.SpessoreTesta = 30;
    m.AltezzaMuro = 400;
    m.AltezzaFondValle = m.AltezzaFondMonte = m.AltezzaFondCentro = 50;
    m.Sperone = 1;
    m.LunghezzaSperone = 60;
    m.SpessoreSperoneIncastro = m.SpessoreSperoneEstremita = 40;
    m.PosizioneSperone = 120;
    m.SperoneIntermedio = true;
    m.PendenzaEsterna = 0.05;
    m.PiedeFerriSin = m.PiedeFerriDes = -4;
    m.AncorL = 40;
    m.FerriAttesa = 1;
    m.MensolaAereaIn = m.MensolaAereaEs = 1;
    m.LunghezzaMensolaAerea = m.LunghezzaMensolaEs = 80;
    m.PosizioneMensolaAerea = m.PosizioneMensolaEs = 100;
    m.SpessoreMensolaAereaEstremita = m.SpessoreMensolaEsEstremita = 20;
    for (std::string* t : {&m.TestoFerriFondSup, &m.TestoFerriFondInf, &m.TestoFerriSin, &m.TestoFerriDes,
                           &m.TestoFerriPiedeDes, &m.TestoFerriMensolaAerea, &m.TestoFerriMensolaEs})
        *t = "5" + fi + "12";
    m.LarghezzaScalaFondazione = 400;
    m.AltezzaScalaSezione = 600;
    return m;
}

void BM_PredisposizioneFerri(benchmark::State& state) {
    for (auto _ : state) {
        Armature.NumFerri = 0;
        DimensionaTabelleMuro(100, 0);
        ArmaturaMuro m = Mensola();
        PredisposizioneFerriMuro(m);
        benchmark::DoNotOptimize(Armature.NumFerri);
    }
}
BENCHMARK(BM_PredisposizioneFerri)->Unit(benchmark::kMicrosecond);

void BM_SalvaRipristina100Ferri(benchmark::State& state) {
    Armature.NumFerri = 0;
    DimensionaTabelleMuro(100, 0);
    ArmaturaMuro m = Mensola();
    PredisposizioneFerriMuro(m);
    while (Armature.NumFerri < 100) DuplicaFerro(1 + Armature.NumFerri % 8, kRigheRipartitori);
    CodaArmaturaMuro coda{m.NumFerriFondazione, {"1+1\xC3\xB8" "8/25 cm", "", "", ""}};
    // A folder of its own, as a project's working folder: the save looks through the file's
    // folder for what an interrupted save left, and the shared temporary folder holds thousands.
    std::string cartella = (std::filesystem::temp_directory_path() / "muro-armature-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(cartella.data());
    const auto file = dir / "muro_armature_bench.arm";
    for (auto _ : state) {
        {
            rt::TextFileWriter f(file);
            f.write_line("DUNOR 3.0");
            f.write_line("Muro a mensola");
            SalvaConfigFerriMuro(f, coda);
            f.close();
        }
        const EsitoCaricaArmatura e = CaricaArmaturaMuro(file, "Muro a mensola", coda);
        if (!e.caricato) state.SkipWithError(e.messaggio.c_str());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SalvaRipristina100Ferri)->Unit(benchmark::kMillisecond);

}  // namespace
