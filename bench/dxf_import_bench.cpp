// Importing a section outline from DXF: a closed outline of n LINE entities (64,000 make a file
// of about 5 MB), written in shuffled order with every third line reversed, as a CAD program may
// leave them. Measured: the chaining alone, and the whole import as the section window runs it
// (reading the file into the polygon, then chaining it in place).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/dxf_import/lettore_dxf.h"
#include "common/dxf_import/stato_dxf_import.h"
#include "common/records/stato_sezione.h"
#include "runtime/files.h"

namespace {

using namespace dunor;

// A circle of radius 500 cm cut into n chords, the order of the chords shuffled by a fixed
// sequence (the same file on every run and machine).
std::string contorno_dxf(int n) {
    std::vector<int> ordine(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) ordine[static_cast<std::size_t>(i)] = i;
    std::uint64_t stato = 0x9E3779B97F4A7C15u;
    for (int i = n - 1; i > 0; --i) {
        stato = stato * 6364136223846793005u + 1442695040888963407u;
        std::swap(ordine[static_cast<std::size_t>(i)], ordine[static_cast<std::size_t>((stato >> 33) % (i + 1))]);
    }
    auto punto = [n](int i, double& x, double& y) {
        const double a = 2 * std::numbers::pi * (i % n) / n;
        x = 500 * std::cos(a);
        y = 500 * std::sin(a);
    };
    std::string s = "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
    char riga[160];
    for (int j = 0; j < n; ++j) {
        const int i = ordine[static_cast<std::size_t>(j)];
        double x1, y1, x2, y2;
        punto(i, x1, y1);
        punto(i + 1, x2, y2);
        if (j % 3 == 2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        std::snprintf(riga, sizeof riga, "0\r\nLINE\r\n8\r\n0\r\n10\r\n%.6f\r\n20\r\n%.6f\r\n30\r\n0.0\r\n", x1, y1);
        s += riga;
        std::snprintf(riga, sizeof riga, "11\r\n%.6f\r\n21\r\n%.6f\r\n31\r\n0.0\r\n", x2, y2);
        s += riga;
    }
    s += "0\r\nENDSEC\r\n0\r\nEOF\r\n";
    return s;
}

void Concatenamento(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const PuntiDXF punti = LeggiPuntiDXF(contorno_dxf(n));
    for (auto _ : state) {
        const ContornoDXF c = ConcatenaSegmenti(punti.x, punti.y);
        if (!c.chiuso || c.x.size() != static_cast<std::size_t>(n)) state.SkipWithError("outline not closed");
        benchmark::DoNotOptimize(c.x.data());
    }
}
BENCHMARK(Concatenamento)->Arg(1000)->Arg(8000)->Arg(64000)->Unit(benchmark::kMillisecond);

void ImportazioneFile(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::string nome = (std::filesystem::temp_directory_path() / "dunor-bench-XXXXXX").string();
    const std::filesystem::path cartella = ::mkdtemp(nome.data());
    const std::filesystem::path file = cartella / "contorno.dxf";
    const std::string testo = contorno_dxf(n);
    rt::replace_file(file, testo);
    state.counters["bytes"] = static_cast<double>(testo.size());
    ImportazioneDXF.PercorsoDXFImport = file.string();
    for (auto _ : state) {
        LeggiFileDXF();
        if (!ImportazioneDXF.ErroreDXF) OrdinaVerticiSezione();
        if (ImportazioneDXF.ErroreDXF || SezioneVerifica.NumVerticiPoligono != n) state.SkipWithError("import refused");
    }
    std::error_code ec;
    std::filesystem::remove_all(cartella, ec);
}
BENCHMARK(ImportazioneFile)->Arg(1000)->Arg(8000)->Arg(64000)->Unit(benchmark::kMillisecond);

}  // namespace
