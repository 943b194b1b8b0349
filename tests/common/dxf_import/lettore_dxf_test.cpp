#include "common/dxf_import/lettore_dxf.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/records/stato_sezione.h"
#include "runtime/errors.h"
#include "runtime/files.h"

namespace dunor {
namespace {

using Vertici = std::vector<std::pair<double, double>>;

Vertici vertici_di(const ContornoDXF& c) {
    Vertici v;
    for (std::size_t i = 0; i < c.x.size(); ++i) v.emplace_back(c.x[i], c.y[i]);
    return v;
}

Vertici poligono_condiviso() {
    Vertici v;
    const auto& s = SezioneVerifica;
    for (long i = 1; i <= s.NumVerticiPoligono; ++i) v.emplace_back(s.XPoligono(i), s.YPoligono(i));
    return v;
}

std::string fixture(const std::string& nome) {
    return std::string(DUNOR_FIXTURES_DIR) + "/dxf/" + nome;
}

// ---- The fixtures: each read into a closed outline or refused --------------------------------

struct CasoFile {
    const char* file;
    bool chiuso;
    Vertici atteso;  // the outline, starting with the first line's start and end
};

void PrintTo(const CasoFile& c, std::ostream* os) { *os << c.file; }

class FileDXF : public ::testing::TestWithParam<CasoFile> {};

TEST_P(FileDXF, ReadAndChainedOrRefused) {
    const CasoFile& caso = GetParam();
    const PuntiDXF punti = LeggiPuntiDXF(rt::read_file(fixture(caso.file)));
    const ContornoDXF contorno = ConcatenaSegmenti(punti.x, punti.y);
    EXPECT_EQ(punti.valido && contorno.chiuso, caso.chiuso) << caso.file;
    if (caso.chiuso) {
        EXPECT_EQ(vertici_di(contorno), caso.atteso) << caso.file;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, FileDXF,
    ::testing::Values(
        // Header extents ("$") and the model-space block's base point ("*") give no vertices.
        CasoFile{"rettangolo.dxf", true, {{0, 0}, {0, 50}, {30, 50}, {30, 0}}},
        CasoFile{"t.dxf", true,
                 {{20, 0}, {20, 40}, {0, 40}, {0, 50}, {60, 50}, {60, 40}, {40, 40}, {40, 0}}},
        // Shuffled, some reversed, some end points without their Z.
        CasoFile{"l_mescolato.dxf", true,
                 {{10, 10}, {30, 10}, {30, 0}, {0, 0}, {0, 40}, {10, 40}}},
        CasoFile{"aperto.dxf", false, {}},
        CasoFile{"troncato.dxf", false, {}},
        CasoFile{"cerchi.dxf", false, {}}),
    [](const auto& info) {
        std::string n = info.param.file;
        return n.substr(0, n.find('.'));
    });

// ---- Small files written here -----------------------------------------------------------------

std::string linea(double x1, double y1, double x2, double y2, bool con_z = true) {
    std::string s = "0\nLINE\n8\n0\n10\n" + std::to_string(x1) + "\n20\n" + std::to_string(y1) + "\n";
    if (con_z) s += "30\n0.0\n";
    s += "11\n" + std::to_string(x2) + "\n21\n" + std::to_string(y2) + "\n";
    if (con_z) s += "31\n0.0\n";
    return s;
}

std::string dxf(const std::string& entita) {
    return "0\nSECTION\n2\nENTITIES\n" + entita + "0\nENDSEC\n0\nEOF\n";
}

const std::string kQuadrato = linea(0, 0, 0, 10) + linea(0, 10, 10, 10) + linea(10, 10, 10, 0) +
                              linea(10, 0, 0, 0);

struct CasoTesto {
    const char* nome;
    std::string testo;
    bool chiuso;
    std::size_t vertici;
};

void PrintTo(const CasoTesto& c, std::ostream* os) { *os << c.nome; }

class TestoDXF : public ::testing::TestWithParam<CasoTesto> {};

TEST_P(TestoDXF, ReadAndChainedOrRefused) {
    const CasoTesto& caso = GetParam();
    const PuntiDXF punti = LeggiPuntiDXF(caso.testo);
    const ContornoDXF contorno =
        punti.valido ? ConcatenaSegmenti(punti.x, punti.y) : ContornoDXF{};
    EXPECT_EQ(contorno.chiuso, caso.chiuso) << caso.nome;
    EXPECT_EQ(contorno.x.size(), caso.vertici) << caso.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, TestoDXF,
    ::testing::Values(
        // Without Z the code after Y belongs to the next group, also when it is the 0 of the
        // next entity.
        CasoTesto{"senza_z", dxf(linea(0, 0, 0, 10, false) + linea(0, 10, 10, 10, false) +
                                 linea(10, 10, 10, 0, false) + linea(10, 0, 0, 0, false)),
                  true, 4},
        // 10.00004 and 10.00001 both round to 10: the same point.
        CasoTesto{"quattro_decimali",
                  dxf("0\nLINE\n10\n0\n20\n0\n11\n0\n21\n10.00004\n" + linea(0, 10.00001, 10, 10) +
                      linea(10, 10, 10, 0) + linea(10, 0, 0, 0)),
                  true, 4},
        // A circle, a text and a point among the lines add no vertices.
        CasoTesto{"altre_entita",
                  dxf("0\nCIRCLE\n8\n0\n10\n5\n20\n5\n30\n0\n40\n2\n" + kQuadrato +
                      "0\nTEXT\n8\n0\n10\n3\n20\n4\n40\n1\n1\nA\n0\nPOINT\n10\n7\n20\n7\n"),
                  true, 4},
        CasoTesto{"dati_estesi", dxf(kQuadrato + "1001\nACAD\n"), false, 0},
        CasoTesto{"y_prima_di_x", dxf("0\nLINE\n20\n0\n10\n0\n11\n0\n21\n10\n" + kQuadrato), false, 0},
        CasoTesto{"coordinata_non_numerica", dxf("0\nLINE\n10\nabc\n20\n0\n" + kQuadrato), false, 0},
        CasoTesto{"codice_non_numerico", dxf("X\nLINE\n" + kQuadrato), false, 0},
        CasoTesto{"senza_entities", "0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n",
                  false, 0},
        CasoTesto{"file_vuoto", "", false, 0},
        CasoTesto{"due_segmenti", dxf(linea(0, 0, 0, 10) + linea(0, 10, 0, 0)), false, 0},
        // A line without its end point leaves an odd number of points.
        CasoTesto{"punti_dispari", dxf("0\nLINE\n10\n0\n20\n0\n" + kQuadrato), false, 0},
        // A stray segment that touches nothing: the chain stops where a pass adds nothing.
        CasoTesto{"segmento_isolato", dxf(kQuadrato + linea(50, 50, 60, 60)), false, 0},
        // An edge drawn twice: every vertex reached, but the segment left does not close it.
        CasoTesto{"lato_doppio", dxf(kQuadrato + linea(0, 0, 0, 10)), false, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- The shared-state steps of the import ---------------------------------------------------

void poligono_iniziale() {
    AzzeraStatoProgramma();
    auto& s = SezioneVerifica;
    s.XPoligono.redim(1, 3);
    s.YPoligono.redim(1, 3);
    s.XPoligono(2) = 5;
    s.YPoligono(3) = 7;
    s.NumVerticiPoligono = 3;
}

const Vertici kIniziale{{0, 0}, {5, 0}, {0, 7}};

TEST(ImportaDXF, FileReadIntoThePolygonThenChained) {
    poligono_iniziale();
    ImportazioneDXF.PercorsoDXFImport = fixture("rettangolo.dxf");
    LeggiFileDXF();
    ASSERT_FALSE(ImportazioneDXF.ErroreDXF);
    EXPECT_EQ(SezioneVerifica.NumVerticiPoligono, 8);  // two raw points per line
    OrdinaVerticiSezione();
    ASSERT_FALSE(ImportazioneDXF.ErroreDXF);
    EXPECT_EQ(poligono_condiviso(), (Vertici{{0, 0}, {0, 50}, {30, 50}, {30, 0}}));
}

// A refused file leaves the user's section as it was.
TEST(ImportaDXF, RefusedFileLeavesThePolygon) {
    for (const char* file : {"troncato.dxf", "aperto.dxf", "cerchi.dxf"}) {
        poligono_iniziale();
        ImportazioneDXF.PercorsoDXFImport = fixture(file);
        LeggiFileDXF();
        if (!ImportazioneDXF.ErroreDXF) OrdinaVerticiSezione();
        EXPECT_TRUE(ImportazioneDXF.ErroreDXF) << file;
        EXPECT_EQ(ImportazioneDXF.MessaggioDXF, "File DXF non valido.") << file;
        EXPECT_EQ(poligono_condiviso(), kIniziale) << file;
    }
}

TEST(ImportaDXF, MissingFileRaisesForTheCommand) {
    ImportazioneDXF.PercorsoDXFImport = fixture("manca.dxf");
    try {
        LeggiFileDXF();
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), 53);
    }
}

}  // namespace
}  // namespace dunor
