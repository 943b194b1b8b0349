// The resisting moment and shear of the placed bars and stirrups, against hand computations:
// A σ 0.9 (H − c) / 100 of each group under allowable stresses, the rectangular section with its
// tensioned bars yielding and the parabola-rectangle block (0.8095 fcd b x at 0.416 x) under limit
// states, σ z A legs / s of the stirrups, and the windows near the knees cm by cm.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "common/materials/materiali.h"
#include "modules/stair_knee_beam/drawings/scalag_resistenti.h"
#include "runtime/text.h"
#include "scalag_armatura_prova.h"

namespace dunor {
namespace {

double A1(int fi) { return std::numbers::pi * fi * fi / 400.0; }

struct Resistenti : ::testing::Test {
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t = prova::telaio();
    ParametriResistentiSG p;
    void SetUp() override {
        PreparaTabelleSG(a, e);
        p.Sigma = 2600, p.AltezzaUtile = 47;
    }
    // The sample at abscissa x from the left support axis.
    static double at(const std::vector<double>& v, const InviluppoResistente& inv, double x) {
        return v.at(static_cast<std::size_t>(std::lround(x - inv.X0)));
    }
    // A lone straight bar from view abscissa x1 to x2.
    int solo(std::string_view tipo, double x1, double x2, int n, int fi) {
        ++a.NumFerri;
        e.XCursore = x1, e.YCursore = -100;
        LeggiFerroSG(a, e, t, tipo);
        const int i = a.NumFerri;
        a.Ferri.XVertice(i, 1) = x1, a.Ferri.XVertice(i, 2) = x2;
        a.Ferri.NumFerriGruppo(i) = n, a.Ferri.Diametro(i) = fi;
        return i;
    }
};

TEST_F(Resistenti, NoBarsNoBlocksLieOnTheAxis) {
    const auto m = MomentoResistenteSG(a, t, p);
    const auto v = TaglioResistenteSG(a, t, p);
    ASSERT_EQ(m.Superiore.size(), 541u);  // −0 … 540 from the left support: no cantilevers... tip at O0 = O1
    for (double s : m.Superiore) EXPECT_EQ(s, 0);
    for (double s : v.Inferiore) EXPECT_EQ(s, 0);
    EXPECT_EQ(m.Massimo, 0);
    EXPECT_EQ(v.Massimo, 0);
}

TEST_F(Resistenti, TopBarPastARisingKneeChangesFaceAndBack) {
    // α = 30°, D = 44: the window of the left knee is Q < x < Q + 88 with Q = 130.
    t.AngoloRampa = std::numbers::pi / 6, t.AscissaGinocchioSx1 = 130;
    solo("app_sup", t.OrigineArm[1] - 12, t.OrigineArm[1] + 250, 2, 16);
    const auto m = MomentoResistenteSG(a, t, p);
    const double A = 2 * A1(16);
    const auto ta = [&](double c) { return A * 2600 * 0.9 * (50 - c) / 100; };
    struct Caso { double x, sup, inf; } casi[] = {
        {100, ta(3), 0},
        {130, ta(3), 0},                // on the open bound: the cover
        {131, ta(3.5), 0},              // c grows by sin α a centimetre
        {174, ta(3 + 22), 0},           // c = 25 = H/2: still the top
        {175, 0, ta(50 - 25.5)},        // past half the depth: a bottom bar at H − c
        {217, 0, ta(50 - 46.5)},
        {218, ta(3), 0},                // Q + D / sin α: the cover again
        {250, ta(3), 0},
        {251, 0, 0},
    };
    for (const auto& c : casi) {
        EXPECT_NEAR(at(m.Superiore, m, c.x), c.sup, 1e-9) << c.x;
        EXPECT_NEAR(at(m.Inferiore, m, c.x), c.inf, 1e-9) << c.x;
    }
    // The crossing's shear: the upper bound counts, the lower one does not.
    const auto v = TaglioResistenteSG(a, t, p);
    const double Vb = 2600 * std::numbers::sqrt2 * 0.9 * 50 * 2 * A1(16) / 44;
    EXPECT_NEAR(at(v.Superiore, v, 130), 0, 1e-9);
    EXPECT_NEAR(at(v.Superiore, v, 131), Vb, 1e-9);
    EXPECT_NEAR(at(v.Superiore, v, 218), Vb, 1e-9);
    EXPECT_NEAR(at(v.Superiore, v, 219), 0, 1e-9);
    EXPECT_NEAR(at(v.Inferiore, v, 131), 0, 1e-9);  // a rising flight: the positive curve only
}

// At a bent bar's inner vertex the group counts once, on the leg that begins there: no spike
// where the top leg meets the flight.
TEST_F(Resistenti, BentBarCountsOnceAtItsInnerVertex) {
    e.XCursore = t.OrigineArm[1] + 270, e.YCursore = -300;
    ++a.NumFerri;
    LeggiFerroSG(a, e, t, "pie_pos");
    auto& f = a.Ferri;
    f.XVertice(1, 2) = std::round(f.XVertice(1, 2));  // the vertex on a sample
    const double x2 = f.XVertice(1, 2) - t.OrigineArm[1];
    const auto m = MomentoResistenteSG(a, t, p);
    const double A = 2 * A1(12), top = A * 2600 * 0.9 * 47 / 100;
    // Just before it the top leg, (x − Q) sin α below the top face, is past half the depth: it
    // counts on the bottom face at H − c from it.
    const double c = 3 + std::sin(t.AngoloRampa) * (x2 - 1 - t.AscissaGinocchioSx1);
    ASSERT_GT(c, 25);
    EXPECT_NEAR(at(m.Inferiore, m, x2 - 1), A * 2600 * 0.9 * c / 100, 1e-9);
    EXPECT_NEAR(at(m.Superiore, m, x2 - 1), 0, 1e-9);
    // At the vertex the flight's leg alone, at the cover.
    EXPECT_NEAR(at(m.Superiore, m, x2), 0, 1e-9);
    EXPECT_NEAR(at(m.Inferiore, m, x2), top, 1e-9);
    EXPECT_LE(at(m.Inferiore, m, x2) + at(m.Superiore, m, x2), top + 1e-9);
}

TEST_F(Resistenti, HairpinFeedsBothFaces) {
    t = prova::telaio(170, 60, 0);
    e.XCursore = t.OrigineArm[0] + 30, e.YCursore = -100;
    ++a.NumFerri;
    LeggiFerroSG(a, e, t, "mol_sin");
    a.Ferri.Diametro(1) = 12;
    const auto m = MomentoResistenteSG(a, t, p);
    const double M = 2 * A1(12) * 2600 * 0.9 * 47 / 100;
    EXPECT_NEAR(at(m.Superiore, m, -30), M, 1e-9);
    EXPECT_NEAR(at(m.Inferiore, m, -30), M, 1e-9);
    // The last sample closes both lines on the axis.
    EXPECT_EQ(m.Superiore.back(), 0);
}

TEST_F(Resistenti, LimitStatesOneAnalysisOfTheFaceByHand) {
    DatiMateriali dm;
    dm.Rck = 300, dm.Fyk = 4500, dm.TipoAcciaio = "B450C";
    p.Materiali = CalcolaMateriali(dm);
    p.MetodoCalcolo = 1, p.Sigma = p.Materiali.Fyd;
    ASSERT_GT(p.Materiali.Fcd, 0);
    const MaterialiCalcolo& mc = p.Materiali;
    // The rectangle 30 × 50 with its bars at d = 47 by fibres: the strains through the failing
    // material (the concrete at εcu, or the steel at εud), parabola-rectangle concrete and
    // elastic-perfectly plastic steel, the neutral axis by bisection.
    const auto mu = [&](double As) {
        const double d = 47, b = 30, Es = mc.Fyd / mc.EpsYd;
        struct R { double N, M; };
        const auto forze = [&](double x) {
            const double ec = std::min(mc.EpsCu, mc.EpsUd * x / (d - x));  // top strain
            double C = 0, Mc = 0;
            const int n = 4000;
            for (int k = 0; k < n; ++k) {
                const double y = (k + 0.5) * x / n, e = ec * (x - y) / x;
                const double sc = e >= mc.EpsC2 ? mc.Fcd : mc.Fcd * (1 - (1 - e / mc.EpsC2) * (1 - e / mc.EpsC2));
                C += sc * b * x / n;
                Mc += sc * b * x / n * (d - y);
            }
            const double es = ec * (d - x) / x, T = As * std::min(mc.Fyd, Es * es);
            return R{C - T, Mc / 100};
        };
        double lo = 0.01, hi = d - 0.01;
        for (int k = 0; k < 100; ++k) {
            const double mid = (lo + hi) / 2;
            (forze(mid).N > 0 ? hi : lo) = mid;
        }
        return forze((lo + hi) / 2).M;
    };
    ASSERT_EQ(PredisposizioneFerriSG(a, e, t, prova::progetto()), "");
    const auto m = MomentoResistenteSG(a, t, p);
    // Mid-flight, x = 270: the bottom layer holds the two bottom groups and the bent bar at the
    // cover, the top one the top bar.
    const double Ainf = 2 * A1(16) + A1(14) + 2 * A1(16), Asup = 2 * A1(14);
    EXPECT_NEAR(at(m.Inferiore, m, 270), mu(Ainf), 0.005 * mu(Ainf));
    EXPECT_NEAR(at(m.Superiore, m, 270), mu(Asup), 0.005 * mu(Asup));
    // Each group alone would use the compressed block once more: the face's one analysis is less.
    EXPECT_LT(at(m.Inferiore, m, 270), mu(2 * A1(16)) + mu(A1(14)) + mu(2 * A1(16)));
}

TEST_F(Resistenti, StirrupShearByHandForTwoBlocks) {
    ASSERT_EQ(PredisposizioneFerriSG(a, e, t, prova::progetto()), "");
    // Allowable stresses: σ 0.9 H A legs / s, and the side bars' σ A of both faces.
    const auto v = TaglioResistenteSG(a, t, p);
    const double Vs = 2600 * 0.9 * 50 * A1(8) * 2 / 15, Vp = 2600 * 2 * A1(10);
    for (double x : {60.0, 500.0}) EXPECT_NEAR(at(v.Superiore, v, x), Vs + Vp, 1e-9) << x;
    // The negative curve at 60 also holds the top bar crossing the web below the left knee
    // (Q − D / tan α < x ≤ Q): σ √2 0.9 H n A1 / D.
    const double Vb = 2600 * std::numbers::sqrt2 * 0.9 * 50 * 2 * A1(14) / 44;
    EXPECT_NEAR(at(v.Inferiore, v, 60), Vs + Vp + Vb, 1e-9);
    // Limit states with no share for the side bars: 0.9 d.
    p.MetodoCalcolo = 1, p.Sigma = 3913, p.TaglioParete = 0;
    const auto w = TaglioResistenteSG(a, t, p);
    for (double x : {60.0, 500.0})
        EXPECT_NEAR(at(w.Superiore, w, x), 3913 * 0.9 * 47 * A1(8) * 2 / 15, 1e-9) << x;
}

TEST_F(Resistenti, ABlockOfPitchZeroResistsNothingAndIsNamed) {
    ASSERT_EQ(PredisposizioneFerriSG(a, e, t, prova::progetto()), "");
    a.Staffe.PasBloc(1) = 0;
    std::string avviso;
    const auto v = TaglioResistenteSG(a, t, p, &avviso);
    EXPECT_EQ(avviso, "Posizione " + std::to_string(a.NumFerri + 1) +
                          ": passo staffe nullo, escluso dal taglio resistente.");
    EXPECT_NEAR(at(v.Superiore, v, 60), 2600 * 2 * A1(10), 1e-9);  // the side bars only
}

}  // namespace
}  // namespace dunor
