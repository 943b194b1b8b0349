#include "common/dxf_import/lettore_dxf.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/records/stato_sezione.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/numbers.h"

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

// ---- The chaining against a plain scan -----------------------------------------------------

// The chaining as a plain scan, one pass over all the segments for each vertex appended: the
// first unused segment in file order whose start (or else whose end) is the last vertex gives
// its other end. It is quadratic, and the indexed chaining must give exactly its result.
ContornoDXF ConcatenaConScansione(const std::vector<double>& x, const std::vector<double>& y) {
    ContornoDXF contorno;
    const std::size_t n_punti = std::min(x.size(), y.size());
    if (n_punti % 2 != 0 || x.size() != y.size() || n_punti / 2 < 3) return contorno;
    const std::size_t segmenti = n_punti / 2;
    std::vector<double> rx(n_punti), ry(n_punti);
    for (std::size_t i = 0; i < n_punti; ++i) {
        rx[i] = rt::round_decimal(x[i], 4);
        ry[i] = rt::round_decimal(y[i], 4);
    }
    auto uguali = [&](std::size_t a, std::size_t b) { return rx[a] == rx[b] && ry[a] == ry[b]; };
    std::vector<bool> usato(segmenti, false);
    std::vector<std::size_t> catena{0, 1};
    usato[0] = true;
    while (catena.size() < segmenti) {
        const std::size_t ultimo = catena.back();
        bool aggiunto = false;
        for (std::size_t k = 1; k < segmenti && !aggiunto; ++k) {
            if (usato[k]) continue;
            if (uguali(2 * k, ultimo)) {
                catena.push_back(2 * k + 1);
            } else if (uguali(2 * k + 1, ultimo)) {
                catena.push_back(2 * k);
            } else {
                continue;
            }
            usato[k] = aggiunto = true;
        }
        if (!aggiunto) return contorno;
    }
    std::size_t resto = 0;
    while (usato[resto]) ++resto;
    const std::size_t primo = catena.front(), ultimo = catena.back();
    if (!((uguali(2 * resto, ultimo) && uguali(2 * resto + 1, primo)) ||
          (uguali(2 * resto + 1, ultimo) && uguali(2 * resto, primo))))
        return contorno;
    for (std::size_t i = 0; i < catena.size(); ++i)
        for (std::size_t j = i + 1; j < catena.size(); ++j)
            if (uguali(catena[i], catena[j])) return contorno;
    for (std::size_t p : catena) {
        contorno.x.push_back(rx[p]);
        contorno.y.push_back(ry[p]);
    }
    contorno.chiuso = true;
    return contorno;
}

struct Segmenti {
    std::vector<double> x, y;
    void aggiungi(double x1, double y1, double x2, double y2) {
        x.insert(x.end(), {x1, x2});
        y.insert(y.end(), {y1, y2});
    }
};

// A fixed pseudo-random sequence, the same on every machine.
struct Sequenza {
    std::uint64_t stato;
    std::size_t sotto(std::size_t n) {
        stato = stato * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::size_t>((stato >> 33) % n);
    }
};

// A polygon of n vertices on a circle, its sides in shuffled order, every third one reversed,
// each end point moved by less than the rounding (so the ends of two sides differ in the fifth
// decimal).
Segmenti poligono_mescolato(std::size_t n, std::uint64_t seme) {
    Sequenza caso{seme};
    std::vector<std::size_t> ordine(n);
    for (std::size_t i = 0; i < n; ++i) ordine[i] = i;
    for (std::size_t i = n - 1; i > 0; --i) std::swap(ordine[i], ordine[caso.sotto(i + 1)]);
    auto vertice = [&](std::size_t i, double& px, double& py) {
        const double a = 2 * 3.14159265358979 * static_cast<double>(i % n) / static_cast<double>(n);
        px = rt::round_decimal(100 * std::cos(a), 4) + 0.00001 * static_cast<double>(caso.sotto(5));
        py = rt::round_decimal(100 * std::sin(a), 4) - 0.00001 * static_cast<double>(caso.sotto(5));
    };
    Segmenti s;
    for (std::size_t j = 0; j < n; ++j) {
        double x1, y1, x2, y2;
        vertice(ordine[j], x1, y1);
        vertice(ordine[j] + 1, x2, y2);
        if (j % 3 == 2) s.aggiungi(x2, y2, x1, y1); else s.aggiungi(x1, y1, x2, y2);
    }
    return s;
}

struct CasoCatena {
    const char* nome;
    Segmenti segmenti;
    bool chiuso;
};

void PrintTo(const CasoCatena& caso, std::ostream* os) { *os << caso.nome; }

class Catena : public ::testing::TestWithParam<CasoCatena> {};

TEST_P(Catena, IndexedChainingGivesThePlainScansResult) {
    const CasoCatena& caso = GetParam();
    const ContornoDXF atteso = ConcatenaConScansione(caso.segmenti.x, caso.segmenti.y);
    const ContornoDXF contorno = ConcatenaSegmenti(caso.segmenti.x, caso.segmenti.y);
    EXPECT_EQ(atteso.chiuso, caso.chiuso) << caso.nome;
    EXPECT_EQ(contorno.chiuso, atteso.chiuso) << caso.nome;
    EXPECT_EQ(contorno.x, atteso.x) << caso.nome;
    EXPECT_EQ(contorno.y, atteso.y) << caso.nome;
}

Segmenti da_punti(std::initializer_list<std::array<double, 4>> righe) {
    Segmenti s;
    for (const auto& r : righe) s.aggiungi(r[0], r[1], r[2], r[3]);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Contorni, Catena,
    ::testing::Values(
        CasoCatena{"poligono_mescolato_2000", poligono_mescolato(2000, 7), true},
        CasoCatena{"poligono_mescolato_3", poligono_mescolato(3, 11), true},
        // Two sides leave the first vertex's neighbour: the lower-numbered one is taken, and the
        // other is then left over, so the outline does not close.
        CasoCatena{"bivio", da_punti({{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 0, 20, 0}, {10, 10, 0, 0}}), false},
        // A bow tie: its middle vertex is reached twice.
        CasoCatena{"farfalla",
                   da_punti({{0, 0, 5, 5}, {5, 5, 10, 0}, {10, 0, 10, 10}, {10, 10, 5, 5}, {5, 5, 0, 10},
                             {0, 10, 0, 0}}),
                   false},
        // A side of no length stands where its vertex is: that vertex comes twice.
        CasoCatena{"lato_nullo", da_punti({{0, 0, 10, 0}, {10, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 0}}),
                   false},
        // Ends that differ by less than the rounding, or by a rounding of -0.00004 to 0.
        CasoCatena{"arrotondamento",
                   da_punti({{-0.00004, 0, 10.00004, 0}, {10.00001, 0.00002, 10, 10}, {10, 10, 0, 10},
                             {0.00003, 10.00004, 0, -0.00001}}),
                   true},
        // Both ends of one side touch the chain's last vertex after another side was reversed.
        CasoCatena{"rovesciati", da_punti({{0, 0, 0, 5}, {5, 5, 0, 5}, {5, 0, 5, 5}, {0, 0, 5, 0}}), true},
        CasoCatena{"aperto", da_punti({{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 1}}), false}),
    [](const auto& info) { return std::string(info.param.nome); });

// Random outlines over the nine points of a 3 × 3 grid: a closed ring of distinct points, its
// sides shuffled and some reversed, and half of them spoiled (a side added, doubled, or one end
// moved to another point). Every closing decision and every order of vertices must be the plain
// scan's.
TEST(CatenaCasuale, RandomOutlinesOverAFewPointsAsThePlainScan) {
    Sequenza caso{2024};
    int chiusi = 0, rifiutati = 0;
    for (int prova = 0; prova < 3000; ++prova) {
        std::vector<std::size_t> punti{0, 1, 2, 3, 4, 5, 6, 7, 8};
        for (std::size_t i = punti.size() - 1; i > 0; --i) std::swap(punti[i], punti[caso.sotto(i + 1)]);
        punti.resize(3 + caso.sotto(5));
        std::vector<std::array<std::size_t, 2>> lati;
        for (std::size_t i = 0; i < punti.size(); ++i) lati.push_back({punti[i], punti[(i + 1) % punti.size()]});
        switch (caso.sotto(6)) {
            case 0: lati.push_back({caso.sotto(9), caso.sotto(9)}); break;
            case 1: lati.push_back(lati[caso.sotto(lati.size())]); break;
            case 2: lati[caso.sotto(lati.size())][caso.sotto(2)] = caso.sotto(9); break;
            default: break;
        }
        for (std::size_t i = lati.size() - 1; i > 0; --i) std::swap(lati[i], lati[caso.sotto(i + 1)]);
        Segmenti s;
        for (auto [a, b] : lati) {
            if (caso.sotto(2) == 1) std::swap(a, b);
            s.aggiungi(static_cast<double>(a % 3), static_cast<double>(a / 3), static_cast<double>(b % 3),
                       static_cast<double>(b / 3));
        }
        const ContornoDXF atteso = ConcatenaConScansione(s.x, s.y);
        const ContornoDXF contorno = ConcatenaSegmenti(s.x, s.y);
        ASSERT_EQ(contorno.chiuso, atteso.chiuso) << "prova " << prova;
        ASSERT_EQ(contorno.x, atteso.x) << "prova " << prova;
        ASSERT_EQ(contorno.y, atteso.y) << "prova " << prova;
        (atteso.chiuso ? chiusi : rifiutati) += 1;
    }
    // Both kinds are there in number.
    EXPECT_GT(chiusi, 1000);
    EXPECT_GT(rifiutati, 500);
}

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
