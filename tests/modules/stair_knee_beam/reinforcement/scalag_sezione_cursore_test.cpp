// The section at the pointer: the bars crossing an abscissa, their offsets from the top bar line
// and their places across the 30 cm width, worked here from the corner-then-slot rule (the corner
// bars 2 cm inside the faces, the others at the row's spacing (B − 4)/(n − 1)).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modules/stair_knee_beam/reinforcement/scalag_sezione_cursore.h"
#include "scalag_armatura_prova.h"

namespace dunor {
namespace {

constexpr double kB = 30, kD = 44;

struct Sezione : ::testing::Test {
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t = prova::telaio();
    void SetUp() override { PreparaTabelleSG(a, e); }
    // A group of n bars through the given vertices.
    int gruppo(const std::string& tipo, int n, std::vector<std::pair<double, double>> v) {
        const int b = ++a.NumFerri;
        a.Ferri.TipoFerro(b) = tipo;
        a.Ferri.NumFerriGruppo(b) = n;
        a.Ferri.NumPosizione(b) = b;
        a.Ferri.NumVertici(b) = static_cast<int>(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            a.Ferri.XVertice(b, static_cast<int>(i) + 1) = v[i].first;
            a.Ferri.YVertice(b, static_cast<int>(i) + 1) = v[i].second;
        }
        return b;
    }
    std::vector<double> xs(int b) {
        std::vector<double> r;
        for (int k = 1; k <= std::min(a.Ferri.NumFerriGruppo(b), 20); ++k) r.push_back(a.Ferri.XSezioneFerro(b, k));
        return r;
    }
};

TEST_F(Sezione, NoBarCrossingLeavesEveryPlaceFreeAndTheSpanToDraw) {
    const int b = gruppo("app_sup", 2, {{100, -90}, {200, -90}});
    const auto r = SezioneCursoreSGCalcola(a, t, 300, 300);
    for (int k = 0; k <= 20; ++k) {
        EXPECT_EQ(a.Ferri.YSezioneFerro(b, k), 999);
        EXPECT_EQ(a.Ferri.XSezioneFerro(b, k), 999);
    }
    EXPECT_EQ(r.NumFerriSupSez + r.NumFerriInfSez + r.NumFerriIntSez, 0);
    EXPECT_FALSE(r.DoppiaPresenza);
    EXPECT_EQ(r.Tratti, std::vector<int>{1});
}

TEST_F(Sezione, OneRowOfTwoThreeAndNineBars) {
    struct Caso {
        const char* tipo;
        int n;
        std::vector<double> x;
        double y;
    } casi[] = {
        {"app_sup", 2, {0, 26}, 0},
        {"app_sup", 3, {0, 26, 13}, 0},  // s = 26 / 2
        {"sup_neg", 9, {0, 26, 3.25, 6.5, 9.75, 13, 16.25, 19.5, 22.75}, 0},  // s = 26 / 8
        {"app_inf", 2, {0, 26}, -kD},    // sB = B − 4
    };
    for (const auto& c : casi) {
        PreparaTabelleSG(a, e);
        const int b = gruppo(c.tipo, c.n, {{100, -90}, {300, -90}});
        const auto r = SezioneCursoreSGCalcola(a, t, 200, 200);
        const auto got = xs(b);
        ASSERT_EQ(got.size(), c.x.size()) << c.tipo << c.n;
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.x[i], 1e-9) << c.tipo << c.n << " " << i;
        for (int k = 1; k <= c.n; ++k) EXPECT_EQ(a.Ferri.YSezioneFerro(b, k), c.y);
        EXPECT_EQ(c.y == 0 ? r.NumFerriSupSez : r.NumFerriInfSez, c.n) << c.tipo;
    }
}

TEST_F(Sezione, ThreeTopGroupsOfTwoShareOneRow) {
    const int b1 = gruppo("app_sup", 2, {{100, -90}, {300, -90}});
    const int b2 = gruppo("sup_pos", 2, {{150, -90}, {250, -90}, {260, -90}});
    const int b3 = gruppo("app_sup", 2, {{190, -90}, {400, -90}});
    const auto r = SezioneCursoreSGCalcola(a, t, 200, 200);
    EXPECT_EQ(r.RigaSup, 6);
    EXPECT_EQ(r.NumFerriSupSez, 6);
    const double s = 26.0 / 5;
    EXPECT_EQ(xs(b1), (std::vector<double>{0, 26}));
    EXPECT_NEAR(xs(b2)[0], 1 * s, 1e-9);
    EXPECT_NEAR(xs(b2)[1], 2 * s, 1e-9);
    EXPECT_NEAR(xs(b3)[0], 3 * s, 1e-9);
    EXPECT_NEAR(xs(b3)[1], 4 * s, 1e-9);
}

TEST_F(Sezione, BentBarsHairpinsAndSharedVertices) {
    const double O1 = t.OrigineArm[1];
    const double ta = std::tan(t.AngoloRampa);
    // A shaped bar up the flight: bottom line on the left landing, the flight, the top line on the
    // right landing. On its middle segment the offset is tan α (X − xb) from the top line.
    const double x2 = O1 + 140, x3 = O1 + 420;
    const int p = gruppo("pie_pos", 2, {{O1 + 20, -100}, {x2, -100}, {x3, -50}, {O1 + 500, -50}});
    const auto r = SezioneCursoreSGCalcola(a, t, O1 + 300, O1 + 300);
    EXPECT_NEAR(a.Ferri.YSezioneFerro(p, 1), -kD, 1e-9);  // |tan α (X − xb)| = 68 > D
    EXPECT_EQ(r.NumFerriIntSez, 2);
    const auto r2 = SezioneCursoreSGCalcola(a, t, x3 - 20, x3 - 20);
    EXPECT_NEAR(a.Ferri.YSezioneFerro(p, 2), ta * (-20), 1e-9);
    EXPECT_EQ(r2.RigaSup, 2);
    // On the shared vertex 3 the group counts once per segment: inclined and top.
    const auto r3 = SezioneCursoreSGCalcola(a, t, x3, x3);
    EXPECT_EQ(r3.NumFerriIntSez, 2);
    EXPECT_EQ(r3.NumFerriSupSez, 2);
    EXPECT_EQ(r3.RigaSup, 4);
    EXPECT_EQ(r3.RigaInf, 4);

    PreparaTabelleSG(a, e);
    const int m = gruppo("mol_sin", 2, {{O1 + 60, -60}, {O1 - 12, -60}, {O1 - 12, -104}, {O1 + 60, -104}});
    const auto rm = SezioneCursoreSGCalcola(a, t, O1 + 30, O1 + 30);
    EXPECT_TRUE(rm.DoppiaPresenza);
    EXPECT_EQ(rm.NumFerriSupSez, 2);
    EXPECT_EQ(rm.NumFerriInfSez, 2);
    EXPECT_EQ(a.Ferri.YSezioneFerro(m, 1), -kD);  // the bottom leg is the later segment
}

// A group of 25 bars read from a file has 20 places in the sketch: the pass places 20 and names
// the group, and no index runs past the slot rows (many groups in one section).
TEST_F(Sezione, AGroupPastTwentyIsClippedAndNamed) {
    const int b = gruppo("app_sup", 25, {{100, -90}, {300, -90}});
    for (int i = 0; i < 8; ++i) gruppo("inf_pos", 4, {{100, -130}, {300, -130}, {310, -130}});
    const auto r = SezioneCursoreSGCalcola(a, t, 200, 200);
    EXPECT_EQ(r.NumFerriSupSez, 20);
    EXPECT_EQ(r.NumFerriInfSez, 32);
    EXPECT_NE(r.avviso.find("Pos. 1: gruppo di 25 ferri"), std::string::npos) << r.avviso;
    EXPECT_NE(a.Ferri.XSezioneFerro(b, 20), 999);
}

TEST_F(Sezione, StretchesAtASharedBoundBothDraw) {
    t = prova::telaio(170, 60, 40);
    const auto& O = t.OrigineArm;
    EXPECT_EQ(SezioneCursoreSGCalcola(a, t, O[0] + 10, O[0] + 10).Tratti, std::vector<int>{0});
    EXPECT_EQ(SezioneCursoreSGCalcola(a, t, O[1], O[1]).Tratti, (std::vector<int>{0, 1}));
    EXPECT_EQ(SezioneCursoreSGCalcola(a, t, O[2], O[2]).Tratti, (std::vector<int>{1, 2}));
    EXPECT_EQ(SezioneCursoreSGCalcola(a, t, O[2] + 41, O[2] + 41).Tratti, std::vector<int>{});
}

}  // namespace
}  // namespace dunor
