// What reading the shipped GIF pictures of the reports costs (the wall report puts five in): our
// reader of plain GIF files on each file's bytes, as Image::load_file hands them over with Qt's
// allocation limit.
#include <benchmark/benchmark.h>

#include <QImageReader>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gif_reader.h"
#include "platform/image.h"

namespace {

const char* const kShipped[] = {"Tab-diag-cls.gif", "Tab-diag-fe.gif", "tab_fess.gif", "tab_diam.gif", "tab_spaz.gif"};

void ReadShippedGif(benchmark::State& state) {
    const std::string name = kShipped[state.range(0)];
    std::ifstream in(std::string(DUNOR_DATA_DIR) + "/" + name, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t limit = static_cast<std::size_t>(QImageReader::allocationLimit()) << 20;
    platform::Image picture;
    for (auto _ : state) {
        if (!platform::gif::read(bytes.data(), bytes.size(), picture, limit)) state.SkipWithError(("not read: " + name).c_str());
        benchmark::DoNotOptimize(picture.pixels().data());
    }
    state.SetLabel(name + " " + std::to_string(picture.width()) + "x" + std::to_string(picture.height()));
}
BENCHMARK(ReadShippedGif)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
