#include "common/sections/polinomio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace dunor {
namespace {

TEST(Polynomial, ArithmeticDerivativeAndEvaluation) {
    const Polynomial a{1, -2, 3};  // 1 − 2x + 3x²
    const Polynomial b = Polynomial::linear(-1, 1);
    const Polynomial p = a * b + a * 2.0 - Polynomial{0, 0, 0, 3};  // (x + 1)·a − 3x³
    EXPECT_EQ(p.degree(), 2);
    for (double x : {-2.5, 0.0, 1.0, 3.75}) {
        EXPECT_DOUBLE_EQ(p(x), (x + 1) * a(x) - 3 * x * x * x) << x;
        EXPECT_NEAR(a.derivative()(x), -2 + 6 * x, 1e-15) << x;
    }
    EXPECT_DOUBLE_EQ(b.power(3)(2.0), 1.0);
    EXPECT_EQ(Polynomial{}.degree(), -1);
    EXPECT_EQ((a - a).degree(), -1);
}

// Leading powers that cancel algebraically come out exactly zero, so the equation keeps its
// true degree instead of a leading coefficient of rounding noise.
TEST(Polynomial, CancellingLeadingPowersVanishExactly) {
    const double h = 17.3, y0 = 4.1;
    const Polynomial a = Polynomial::linear(-y0, 1.0 / 3.0) * 3.0;  // 3·(x/3 − y0/3)…
    const Polynomial b = Polynomial::linear(-y0 - h, 1);
    const Polynomial d = a.power(3) * (1.0 / 3.0) - b.power(3) * (1.0 / 3.0);
    EXPECT_EQ(d.degree(), 2);
    EXPECT_EQ(d.coefficient(3), 0.0);
}

TEST(RootProcedures, CubicCandidatesInTheirOrder) {
    // (x + 2)(x − 1)(x − 4) = x³ − 3x² − 6x + 8: a0 > 0, so the bisection runs on [−(m + 1), 0].
    const Polynomial p = Polynomial::linear(2, 1) * Polynomial::linear(-1, 1) * Polynomial::linear(-4, 1) * 2.0;
    const std::vector<double> c = cubic_candidates(p);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(c[0], -2, 1e-6);
    EXPECT_NEAR(c[1], 4, 1e-5);  // r1, with +√
    EXPECT_NEAR(c[2], 1, 1e-5);  // r2, with −√
    // A deflated quadratic without real roots leaves the bisection root alone.
    const Polynomial q = Polynomial::linear(-3, 1) * Polynomial{1, 0, 1};
    const std::vector<double> solo = cubic_candidates(q);
    ASSERT_EQ(solo.size(), 1u);
    EXPECT_NEAR(solo[0], 3, 1e-6);
    const std::vector<double> quad = quadratic_candidates(Polynomial{-6, 1, 1});  // (x + 3)(x − 2)
    ASSERT_EQ(quad.size(), 2u);
    EXPECT_DOUBLE_EQ(quad[0], 2);
    EXPECT_DOUBLE_EQ(quad[1], -3);
    EXPECT_TRUE(quadratic_candidates(Polynomial{1, 0, 1}).empty());
}

// A near-zero leading coefficient makes the monic bracket enormous; its width never gets below
// 1e-6 in floating point, and the halving stops once the interval no longer shrinks.
TEST(RootProcedures, BisectionStopsOnAHugeBracket) {
    const Polynomial p{-1e6, 1e-3, 0, 1e-20};
    const std::vector<double> c = cubic_candidates(p);
    ASSERT_FALSE(c.empty());
    EXPECT_TRUE(std::isfinite(c[0]));
    EXPECT_NEAR(p(c[0]) / 1e6, 0, 1e-6);
    EXPECT_DOUBLE_EQ(bisection_root(Polynomial{-2, 1}, 0, 2), 2);  // an end that is a root
}

// The cubic's halving takes its first steps from the sign bound and the rest two at a time: the
// root must be the very double that halving one step at a time gives on the same monic cubic and
// bracket (bisection_root over the polynomial's own Horner steps), whatever the roots' spread.
TEST(RootProcedures, CubicRootIsTheHalvingsOwnDouble) {
    std::mt19937_64 gen(20261217);
    std::uniform_real_distribution<double> esponente(-3, 7), unita(-1, 1);
    auto coefficiente = [&] { return unita(gen) * std::pow(10.0, esponente(gen)); };
    for (int i = 0; i < 20000; ++i) {
        const double l = i % 7 == 0 ? 1.0 : coefficiente();
        double c0 = coefficiente(), c1 = coefficiente(), c2 = coefficiente();
        if (i % 11 == 0) c1 = 0;
        if (i % 13 == 0) c0 = 0;  // a root at 0, an end of the bracket
        const Polynomial p{c0, c1, c2, l};
        const double a2 = c2 / l, a1 = c1 / l, a0 = c0 / l;
        const double m = std::max({std::fabs(a2), std::fabs(a1), std::fabs(a0)});
        const Polynomial monica{a0, a1, a2, 1};
        const double atteso = a0 > 0 ? bisection_root(monica, -(m + 1), 0.0) : bisection_root(monica, 0.0, m + 1);
        const Radici c = cubic_candidates(p);
        ASSERT_FALSE(c.empty());
        ASSERT_EQ(c[0], atteso) << "cubic " << c0 << " " << c1 << " " << c2 << " " << l;
    }
    // Three roots close together, and a triple one, inside a wide bracket.
    for (const Polynomial& p : {Polynomial::linear(-10, 1) * Polynomial::linear(-10.000001, 1) * Polynomial::linear(-9.999999, 1),
                                Polynomial::linear(-7, 1).power(3), Polynomial::linear(1e5, 1) * Polynomial{1, 0, 1}}) {
        const double a2 = p.coefficient(2), a1 = p.coefficient(1), a0 = p.coefficient(0);
        const double m = std::max({std::fabs(a2), std::fabs(a1), std::fabs(a0)});
        const double atteso = a0 > 0 ? bisection_root(p, -(m + 1), 0.0) : bisection_root(p, 0.0, m + 1);
        EXPECT_EQ(cubic_candidates(p)[0], atteso);
    }
}

TEST(RootProcedures, EveryRealRootBetweenTwoDepths) {
    // Roots at 0.5, 1.5 (double) and 3; only those in [0, 2] are asked for.
    const Polynomial p = Polynomial::linear(-0.5, 1) * Polynomial::linear(-1.5, 1).power(2) * Polynomial::linear(-3, 1);
    const std::vector<double> r = real_roots_between(p, 0, 2);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NEAR(r[0], 0.5, 1e-12);
    EXPECT_NEAR(r[1], 1.5, 1e-7);
    EXPECT_TRUE(real_roots_between(Polynomial{1, 0, 1}, -5, 5).empty());
}

}  // namespace
}  // namespace dunor
