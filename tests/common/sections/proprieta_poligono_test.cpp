#include "common/sections/proprieta_poligono.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "common/records/stato_sezione.h"
#include "runtime/errors.h"

namespace dunor {
namespace {

struct Contorno {
    std::vector<double> x, y;
};

// All clockwise, Y upwards.
const Contorno kRettangolo{{0, 0, 30, 30}, {0, 50, 50, 0}};
// Flange 60 x 10 over a web 20 x 40.
const Contorno kT{{20, 20, 0, 0, 60, 60, 40, 40}, {0, 40, 40, 50, 50, 40, 40, 0}};
// The same T upside down: web 20 x 40 over a flange 60 x 10.
const Contorno kTRovescia{{0, 0, 20, 20, 40, 40, 60, 60}, {0, 10, 10, 50, 50, 10, 10, 0}};
// A 40 x 40 square with a 20 x 20 opening, joined by a seam along y = 20.
const Contorno kForato{{0, 0, 40, 40, 30, 30, 10, 10, 30, 30, 40, 40},
                       {0, 40, 40, 20, 20, 30, 30, 10, 10, 20, 20, 0}};
// A top edge whose right end lies 2^-15 higher: the same to four decimals, not exactly.
const double kPoco = std::ldexp(1.0, -15);
const Contorno kQuasiPiano{{0, 0, 30, 30}, {0, 50, 50 + kPoco, 0}};
// A 72-sided polygon of radius 25 standing on a vertex, whose neighbours sit on ordinates that
// no subtraction from the top gives back exactly.
Contorno poligono_72() {
    Contorno c;
    for (int i = 0; i < 72; ++i) {
        const double a = std::numbers::pi / 2 - 2 * std::numbers::pi * i / 72;
        c.x.push_back(25 + 25 * std::cos(a));
        c.y.push_back(25 + 25 * std::sin(a));
    }
    return c;
}
const Contorno k72 = poligono_72();
const double kArea72 = 36 * 625 * std::sin(std::numbers::pi / 36);

struct CasoTaglio {
    const char* nome;
    Contorno c;
    double profondita;
    double sotto, sopra, area;
    std::vector<double> livelli;
};

void PrintTo(const CasoTaglio& c, std::ostream* os) { *os << c.nome; }

class Taglio : public ::testing::TestWithParam<CasoTaglio> {};

TEST_P(Taglio, WidthsAreaAndStripOrdinates) {
    const CasoTaglio& caso = GetParam();
    const PoligonoSezione p(caso.c.x, caso.c.y);
    std::vector<double> livelli;
    const TaglioPoligono t = p.taglia(caso.profondita, &livelli);
    EXPECT_NEAR(t.LarghezzaSotto, caso.sotto, 1e-9) << caso.nome;
    EXPECT_NEAR(t.LarghezzaSopra, caso.sopra, 1e-9) << caso.nome;
    EXPECT_NEAR(t.Area, caso.area, 1e-9) << caso.nome;
    EXPECT_EQ(livelli, caso.livelli) << caso.nome;
    EXPECT_EQ(t.NumStrisce, static_cast<int>(caso.livelli.size()) - 1) << caso.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Taglio,
    ::testing::Values(
        // Depth 0: the top edge below, nothing above.
        CasoTaglio{"rettangolo_0", kRettangolo, 0, 30, 0, 0, {50}},
        CasoTaglio{"rettangolo_20", kRettangolo, 20, 30, 30, 600, {30, 50}},
        CasoTaglio{"rettangolo_meno_20", kRettangolo, -20, 30, 30, 600, {30, 50}},
        // At the full height: the bottom edge above, nothing below.
        CasoTaglio{"rettangolo_50", kRettangolo, 50, 0, 30, 1500, {0, 50}},
        CasoTaglio{"rettangolo_oltre", kRettangolo, 60, 0, 0, 1500, {0, 50}},
        // Under the flange: the web below, the flange above; upside down the other way round.
        CasoTaglio{"t_sotto_ala", kT, 10, 20, 60, 600, {40, 50}},
        CasoTaglio{"t_nell_anima", kT, 30, 20, 20, 1000, {20, 40, 50}},
        CasoTaglio{"t_rovescia_sopra_ala", kTRovescia, 40, 60, 20, 800, {10, 50}},
        CasoTaglio{"t_rovescia_intera", kTRovescia, 50, 0, 60, 1400, {0, 10, 50}},
        // The seam lies on the cut: it is no edge on the cut.
        CasoTaglio{"foro_cucitura", kForato, 20, 20, 20, 600, {20, 30, 40}},
        CasoTaglio{"foro_intero", kForato, 40, 0, 40, 1200, {0, 10, 20, 30, 40}},
        // On the cut to four decimals, yet two strip ordinates.
        CasoTaglio{"quasi_piano", kQuasiPiano, kPoco, 30, 0, 15 * kPoco, {50, 50 + kPoco}}),
    [](const auto& info) { return std::string(info.param.nome); });

// Cut at its lowest vertex: no width on either side, the whole area (a vertex on the cut taken
// for one below it would count the edges beside it twice).
TEST(TaglioVertice, VertexOnTheCutIsNotBelowIt) {
    const PoligonoSezione p(k72.x, k72.y);
    const TaglioPoligono t = p.taglia(p.y_max() - p.y_min());
    EXPECT_NEAR(t.LarghezzaSotto, 0, 1e-9);
    EXPECT_NEAR(t.LarghezzaSopra, 0, 1e-9);
    EXPECT_NEAR(t.Area, kArea72, 1e-9);
}

void poligono_condiviso(const Contorno& c) {
    auto& s = SezioneVerifica;
    const long n = static_cast<long>(c.x.size());
    s.XPoligono.redim(1, n);
    s.YPoligono.redim(1, n);
    for (long i = 1; i <= n; ++i) {
        s.XPoligono(i) = c.x[i - 1];
        s.YPoligono(i) = c.y[i - 1];
    }
    s.NumVerticiPoligono = static_cast<int>(n);
}

TEST(CaratteristichePoligono, SharedPolygonAndItsVertexLists) {
    AzzeraStatoProgramma();
    poligono_condiviso(kT);
    double sotto = 0, sopra = 0, area = 0, ymin = -1;
    int n = 0;
    rt::Array<double> ordinate(1, 10);
    CaratteristichePoligono(-10, sotto, sopra, area, n, ordinate, &ymin);
    EXPECT_EQ(sotto, 20);
    EXPECT_EQ(sopra, 60);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(ordinate(1), 40);
    EXPECT_EQ(ordinate(2), 50);
    EXPECT_EQ(ymin, 0);
    // Equal extremes: the last one in index order.
    EXPECT_EQ(SezioneVerifica.VerticeYMax, 5);
    EXPECT_EQ(SezioneVerifica.VerticeYMin, 8);
    ASSERT_EQ(SezioneVerifica.NumVerticiSup, 6);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(SezioneVerifica.VerticiSup(i), i + 1);
}

TEST(CaratteristichePoligono, RefusesWhatDoesNotFit) {
    AzzeraStatoProgramma();
    poligono_condiviso(kT);
    double sotto = -1, sopra = -1, area = -1;
    int n = -1;
    // Three ordinates for an array of two: refused before anything is written.
    rt::Array<double> corto(1, 2);
    EXPECT_THROW(CaratteristichePoligono(30, sotto, sopra, area, n, corto), rt::Error);
    EXPECT_EQ(sotto, -1);
    EXPECT_EQ(n, -1);
    // A count beyond the polygon's arrays.
    SezioneVerifica.NumVerticiPoligono = 9;
    rt::Array<double> ordinate(1, 20);
    EXPECT_THROW(CaratteristichePoligono(30, sotto, sopra, area, n, ordinate), rt::Error);

    // More than 500 points above the cut.
    Contorno cerchio;
    for (int i = 0; i < 600; ++i) {
        const double a = -2 * std::numbers::pi * i / 600;  // clockwise
        cerchio.x.push_back(std::cos(a));
        cerchio.y.push_back(std::sin(a));
    }
    const PoligonoSezione p(cerchio.x, cerchio.y);
    EXPECT_NO_THROW(p.taglia(0.5));
    try {
        p.taglia(2);
        ADD_FAILURE() << "600 points accepted";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::kSubscript);
    }
}

TEST(RendiOrario, ReversesACounterClockwiseOutlineKeepingVertexOne) {
    std::vector<double> x{0, 30, 30, 0}, y{0, 0, 50, 50};
    RendiOrario(x, y);
    EXPECT_EQ(x, (std::vector<double>{0, 0, 30, 30}));
    EXPECT_EQ(y, (std::vector<double>{0, 50, 50, 0}));
    EXPECT_EQ(AreaOrientata(x, y), 1500);
    RendiOrario(x, y);  // already clockwise
    EXPECT_EQ(y, (std::vector<double>{0, 50, 50, 0}));
}

}  // namespace
}  // namespace dunor
