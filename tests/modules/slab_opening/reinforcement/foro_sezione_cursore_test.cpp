// The bars of a rim beam in its cross-section at the cut, against places worked by hand: the
// corners at the dot radius inside the cover, the other straight bars evenly between them over
// the width the corners span, bent bars by the depth of the segment cut, side bars evenly down
// the depth; a bar in two pieces counted once for each piece the cut meets.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/slab_opening/reinforcement/foro_sezione_cursore.h"

namespace dunor {
namespace {

using Punti = std::vector<std::pair<double, double>>;

class SezioneCursore : public ::testing::Test {
protected:
    void SetUp() override {
        a.Ferri.Dimensiona(20, 6);
        t = {30, 50, 30, false, 3, 1};
    }
    int riga(const char* tipo, int n, const Punti& v) {
        const int i = ++a.NumFerri;
        auto& f = a.Ferri;
        f.TipoFerro(i) = tipo;
        f.NumFerriGruppo(i) = n;
        f.NumVertici(i) = static_cast<int>(v.size());
        for (std::size_t k = 0; k < v.size(); ++k) {
            f.XVertice(i, static_cast<int>(k) + 1) = v[k].first;
            f.YVertice(i, static_cast<int>(k) + 1) = v[k].second;
        }
        return i;
    }
    void taglia(double x) { SezioneAlCursoreForo(a, 1, a.NumFerri, x, t); }
    double X(int i, int k) const { return a.Ferri.XSezioneFerro(i, k); }
    double Y(int i, int k) const { return a.Ferri.YSezioneFerro(i, k); }

    StatoArmature a;
    TraveSezioneCursoreForo t;
    const Punti dritto{{0, -5}, {200, -5}};
};

TEST_F(SezioneCursore, CornersAndDepthsOfTheStraightRows) {
    const int s = riga("dir_sup", 2, dritto), i = riga("dir_inf", 2, dritto);
    taglia(100);
    // B 30, c 3, r 1: X r and (30 − 6) − 1; Y −r and r − (50 − 6).
    EXPECT_DOUBLE_EQ(X(s, 1), 1);
    EXPECT_DOUBLE_EQ(X(s, 2), 23);
    EXPECT_DOUBLE_EQ(X(i, 1), 1);
    EXPECT_DOUBLE_EQ(X(i, 2), 23);
    EXPECT_DOUBLE_EQ(Y(s, 1), -1);
    EXPECT_DOUBLE_EQ(Y(i, 2), -43);
    EXPECT_EQ(Y(s, 3), 999) << "no third bar in the group";
}

TEST_F(SezioneCursore, ThreeTopBarsAndOneBottomBar) {
    const int s = riga("dir_sup", 3, dritto), i = riga("dir_inf", 1, dritto);
    taglia(50);
    EXPECT_DOUBLE_EQ(X(s, 3), 12) << "sTop = (30 − 6) / 2";
    EXPECT_DOUBLE_EQ(X(i, 1), 1);
}

TEST_F(SezioneCursore, ByHandFourTopAndTwoBottomBars) {
    // B 32, H 36, c 2.5, r 1: corners 1 and 27 − 1; sTop = 27 / 3 = 9; bottom at 1 − 31.
    t = {32, 36, 32, false, 2.5, 1};
    const int s = riga("dir_sup", 4, dritto), i = riga("dir_inf", 2, dritto);
    taglia(120);
    const double top[4] = {1, 26, 9, 18};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_DOUBLE_EQ(X(s, k), top[k - 1]) << k;
        EXPECT_DOUBLE_EQ(Y(s, k), -1) << k;
    }
    EXPECT_DOUBLE_EQ(X(i, 1), 1);
    EXPECT_DOUBLE_EQ(X(i, 2), 26);
    EXPECT_DOUBLE_EQ(Y(i, 1), -30);
}

TEST_F(SezioneCursore, OutsideEveryBarAndTheKindsNeverCut) {
    const int s = riga("dir_sup", 2, dritto);
    const int m = riga("mol_sin", 2, {{0, 0}, {0, -40}, {200, -40}, {200, 0}});
    const int d = riga("mol_des", 1, {{0, 0}, {0, -40}, {200, -40}, {200, 0}});
    taglia(250);
    EXPECT_EQ(X(s, 1), 999);
    EXPECT_EQ(Y(s, 2), 999);
    taglia(100);
    EXPECT_EQ(Y(m, 1), 999);
    EXPECT_EQ(Y(d, 1), 999);
}

TEST_F(SezioneCursore, BentBarAndSideBars) {
    // 45° bends: 10 right of vertex 2 the sloped segment is 10 below its upper end.
    const int p = riga("pie_inf", 1, {{0, 0}, {50, 0}, {90, -40}, {150, -40}, {190, 0}, {240, 0}});
    taglia(60);
    EXPECT_NEAR(Y(p, 1), -10, 1e-9);
    a.NumFerri = 0;
    const int q = riga("dir_par", 3, {{0, -20}, {200, -20}, {0, -20}, {200, -20}});
    taglia(100);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(Y(q, k), -11.0 * k, 1e-9) << k;
        EXPECT_EQ(X(q, k), 0) << k;
    }
}

// Pins the middle top bars of a rim beam that takes in its edge beam: spaced on the full width
// they fell in the edge beam, 13 cm beyond the stirrup (17 with the inside only 4 wide).
TEST_F(SezioneCursore, MiddleBarsStayInsideTheStirrupOfACombinedBeam) {
    t = {40, 50, 10, true, 3, 1};
    const int s = riga("dir_sup", 3, dritto), i = riga("dir_inf", 3, dritto);
    taglia(100);
    EXPECT_DOUBLE_EQ(X(s, 1), 1);
    EXPECT_DOUBLE_EQ(X(s, 2), 3);
    EXPECT_DOUBLE_EQ(X(s, 3), 2);
    EXPECT_DOUBLE_EQ(X(i, 3), 2);
}

// Pins the two-piece bar counted three times where its pieces overlap (pieces 1 and 3 and the
// joint 2 all cut): three such bars made nTop 9 for six pieces, and every spacing shrank.
TEST_F(SezioneCursore, ABarInTwoPiecesCountsEachPieceOnce) {
    const Punti due{{0, -5}, {100, -5}, {80, -5}, {200, -5}};
    int r[3];
    for (int& i : r) i = riga("dir_sup", 1, due);
    taglia(90);  // inside the overlap: six pieces, sTop = 24 / 5
    EXPECT_DOUBLE_EQ(X(r[0], 1), 1);
    EXPECT_DOUBLE_EQ(X(r[1], 1), 23);
    EXPECT_DOUBLE_EQ(X(r[2], 1), 4.8);
    taglia(80);  // on the second piece's start: still two pieces a bar
    EXPECT_DOUBLE_EQ(X(r[2], 1), 4.8);
    taglia(50);  // the first piece only: three bars, sTop = 12
    EXPECT_DOUBLE_EQ(X(r[2], 1), 12);
    taglia(150);
    EXPECT_DOUBLE_EQ(X(r[2], 1), 12);
}

TEST_F(SezioneCursore, BadRowsGiveNoPositionAndNoNumberThatIsNot) {
    const int uno = riga("dir_sup", 1, dritto);
    const int zero = riga("dir_inf", 0, dritto);
    const int vertice = riga("dir_sup", 2, {{100, -5}});
    // A vertical sloped segment (a tangent of 0).
    const int verticale = riga("pie_inf", 1, {{0, 0}, {50, 0}, {50, -40}, {150, -40}, {190, 0}, {240, 0}});
    const int troppi = riga("dir_inf", 40, dritto);
    for (const double x : {50.0, 100.0, 0.0}) {
        taglia(x);
        EXPECT_DOUBLE_EQ(X(uno, 1), 1) << x;
        EXPECT_EQ(Y(zero, 1), 999) << x;
        EXPECT_EQ(Y(vertice, 1), 999) << x;
        for (int i = 1; i <= a.NumFerri; ++i)
            for (int k = 0; k <= 20; ++k) {
                EXPECT_FALSE(std::isnan(X(i, k))) << i << " " << k;
                EXPECT_FALSE(std::isnan(Y(i, k))) << i << " " << k;
            }
    }
    // On the vertical segment's abscissa: the level of a horizontal segment beside it, never one
    // divided by a tangent of 0.
    taglia(50);
    EXPECT_TRUE(Y(verticale, 1) == 0 || Y(verticale, 1) == -40) << Y(verticale, 1);
    EXPECT_NE(Y(troppi, 20), 999) << "twenty bars of the group have a place";
    SezioneAlCursoreForo(a, -5, 500, 100, t);  // rows outside the table: no throw
}

TEST_F(SezioneCursore, EveryDotInsideItsStirrup) {
    std::mt19937 g(20261220);
    std::uniform_real_distribution<double> u(0, 1);
    for (int prova = 0; prova < 500; ++prova) {
        a.NumFerri = 0;
        const double B = 20 + std::floor(60 * u(g)), H = 25 + std::floor(50 * u(g));
        const bool combinata = u(g) < 0.5;
        const double LN = combinata ? std::max(10.0, B - 30 * u(g)) : B;
        t = {B, H, LN, combinata, 2 + std::floor(3 * u(g)), 1};
        const int righe = 1 + static_cast<int>(6 * u(g));
        for (int i = 0; i < righe; ++i) {
            const double x1 = 150 * u(g), x2 = x1 + 20 + 150 * u(g);
            const Punti v = u(g) < 0.3 ? Punti{{x1, -5}, {x2, -5}, {x2 - 15, -5}, {x2 + 100, -5}} : Punti{{x1, -5}, {x2, -5}};
            riga(u(g) < 0.5 ? "dir_sup" : "dir_inf", 1 + static_cast<int>(4 * u(g)), v);
        }
        const double x = 300 * u(g);
        taglia(x);
        const double W = combinata ? LN : B, interno = W - 2 * t.Copriferro, fondo = -(H - 2 * t.Copriferro);
        for (int i = 1; i <= a.NumFerri; ++i)
            for (int k = 1; k <= a.Ferri.NumFerriGruppo(i); ++k) {
                if (Y(i, k) == 999) continue;
                ASSERT_GE(X(i, k), 0) << prova << " row " << i << " bar " << k;
                ASSERT_LE(X(i, k), interno) << prova << " row " << i << " bar " << k;
                ASSERT_LE(Y(i, k), 0) << prova;
                ASSERT_GE(Y(i, k), fondo) << prova;
            }
    }
}

}  // namespace
}  // namespace dunor
