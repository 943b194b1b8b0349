#include "modules/sections/senso_orario.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/dxf_import/stato_dxf_import.h"
#include "common/records/stato_sezione.h"

namespace dunor {
namespace {

using Vertici = std::vector<std::pair<double, double>>;

void poligono(const Vertici& v, double xg, double yg) {
    auto& s = SezioneVerifica;
    const long n = static_cast<long>(v.size());
    s.XPoligono.redim(1, n);
    s.YPoligono.redim(1, n);
    for (long i = 1; i <= n; ++i) {
        s.XPoligono(i) = v[i - 1].first;
        s.YPoligono(i) = v[i - 1].second;
    }
    s.NumVerticiPoligono = static_cast<int>(n);
    s.XBaricentroSez = xg;
    s.YBaricentroSez = yg;
}

Vertici poligono() {
    Vertici v;
    const auto& s = SezioneVerifica;
    for (long i = 1; i <= s.NumVerticiPoligono; ++i) v.emplace_back(s.XPoligono(i), s.YPoligono(i));
    return v;
}

Vertici profilo() {
    Vertici v;
    const auto& s = SezioneVerifica;
    for (long i = 1; i <= s.XProfilo.ubound(); ++i) v.emplace_back(s.XProfilo(i), s.YProfilo(i));
    return v;
}

struct Caso {
    const char* nome;
    Vertici entrato;
    double xg, yg;
    const char* profilo;
    Vertici atteso;
    double area;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class SensoOrarioCasi : public ::testing::TestWithParam<Caso> {};

TEST_P(SensoOrarioCasi, ClockwiseFromTheStartingVertex) {
    const Caso& c = GetParam();
    AzzeraStatoProgramma();
    poligono(c.entrato, c.xg, c.yg);
    ImpostaNomeProfilo(SezioneVerifica.Profilato, c.profilo);
    EXPECT_EQ(SensoOrario(), c.area) << c.nome;
    EXPECT_EQ(poligono(), c.atteso) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, SensoOrarioCasi,
    ::testing::Values(
        // Counter-clockwise: vertices 2 … 4 reversed; the corners are equally far, the first wins.
        Caso{"rettangolo_antiorario", {{0, 0}, {30, 0}, {30, 50}, {0, 50}}, 15, 25, "",
             {{0, 0}, {0, 50}, {30, 50}, {30, 0}}, -1500},
        // Clockwise already: renumbered from the vertex farthest from the centroid (10, 15).
        Caso{"l_orario", {{0, 0}, {0, 40}, {10, 40}, {10, 10}, {30, 10}, {30, 0}}, 10, 15, "",
             {{0, 40}, {10, 40}, {10, 10}, {30, 10}, {30, 0}, {0, 0}}, 600},
        // 10.00002 and 10.00001 are the same distance to four decimals: the first wins.
        Caso{"distanze_a_quattro_decimali", {{0, 0}, {0, 10.00001}, {10.00002, 0}}, 0, 0, "",
             {{0, 10.00001}, {10.00002, 0}, {0, 0}}, 0.5 * 10.00001 * 10.00002},
        // The corrugated sheets start from vertex 2.
        Caso{"lamiera", {{0, 0}, {0, 1}, {100, 1}, {100, 0}}, 0, 0, "AS65R",
             {{0, 1}, {100, 1}, {100, 0}, {0, 0}}, 100}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(SensoOrario, ProfileCopyIsTheClockwiseOutlineBeforeRenumbering) {
    AzzeraStatoProgramma();
    poligono({{0, 0}, {30, 0}, {30, 10}, {0, 60}}, 10, 20);
    SensoOrario();
    EXPECT_EQ(profilo(), (Vertici{{0, 0}, {0, 60}, {30, 10}, {30, 0}}));
    EXPECT_EQ(poligono(), (Vertici{{0, 60}, {30, 10}, {30, 0}, {0, 0}}));
}

std::string fixture(const char* nome) { return std::string(DUNOR_FIXTURES_DIR) + "/dxf/" + nome; }

TEST(ImportaSezioneDXF, ClosedOutlineReplacesTheSection) {
    AzzeraStatoProgramma();
    poligono({{0, 0}, {5, 0}, {0, 7}}, 0, 0);
    ImportazioneDXF.PercorsoDXFImport = fixture("t.dxf");
    EXPECT_TRUE(ImportaSezioneDXF());
    EXPECT_EQ(SezioneVerifica.NumVerticiPoligono, 8);
    EXPECT_EQ(poligono().front(), (std::pair<double, double>{20, 0}));
}

TEST(ImportaSezioneDXF, RefusedFileKeepsTheSection) {
    AzzeraStatoProgramma();
    const Vertici prima{{0, 0}, {5, 0}, {0, 7}};
    poligono(prima, 0, 0);
    ImportazioneDXF.PercorsoDXFImport = fixture("aperto.dxf");
    EXPECT_FALSE(ImportaSezioneDXF());
    EXPECT_TRUE(ImportazioneDXF.ErroreDXF);
    EXPECT_EQ(ImportazioneDXF.MessaggioDXF, "File DXF non valido.");
    EXPECT_EQ(poligono(), prima);
}

}  // namespace
}  // namespace dunor
