// The shared continuous-beam core: distribution factors, balancing, load patterns and the drawn
// position of support 1, checked against the direct-stiffness solver of trave_rigidezza.h.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "common/trave_continua/trave_continua.h"
#include "tests/common/trave_continua/trave_rigidezza.h"

namespace dunor {
namespace {

// Support moments (input supports 1 … n + 1, sagging positive) of spans L, stiffness EI, uniform
// loads q, cantilever moments Ms, Md at the outer supports, by distribution.
std::vector<double> momenti_distribuiti(const std::vector<double>& L, const std::vector<double>& EI,
                                        const std::vector<double>& q, double Ms, double Md,
                                        int* cicli = nullptr) {
    const int n = static_cast<int>(L.size());
    std::vector<double> k(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) k[i] = EI[i - 1] / L[i - 1];
    const auto f = FattoriRipartizione(k);
    std::vector<double> ML(n, 0.0), MR(n, 0.0);
    for (int j = 1; j <= n - 1; ++j) {
        ML[j] = q[j - 1] * L[j - 1] * L[j - 1] / (j == 1 ? 8 : 12);
        MR[j] = -q[j] * L[j] * L[j] / (j + 1 == n ? 8 : 12);
    }
    if (n > 1) {
        ML[1] -= Ms / 2;
        MR[n - 1] += Md / 2;
    }
    const auto e = DistribuisciMomenti(ML, MR, f);
    EXPECT_TRUE(e.Riuscito) << e.Messaggio;
    if (cicli) *cicli = e.Cicli;
    std::vector<double> M{-Ms};
    for (int j = 1; j <= n - 1; ++j) {
        EXPECT_LE(std::fabs(e.ML[j] + e.MR[j]), kTolleranzaDistribuzione) << "support " << j;
        M.push_back(e.MR[j]);
    }
    M.push_back(-Md);
    return M;
}

std::vector<double> momenti_rigidezza(const std::vector<double>& L, const std::vector<double>& EI,
                                      const std::vector<double>& q, double L0, double q0, double Ln,
                                      double qn) {
    std::vector<test::Membro> m;
    m.push_back({L0, 1e7, {{0, L0, q0, q0}}, {}, {}});
    for (std::size_t i = 0; i < L.size(); ++i) m.push_back({L[i], EI[i], {{0, L[i], q[i], q[i]}}, {}, {}});
    m.push_back({Ln, 1e7, {{0, Ln, qn, qn}}, {}, {}});
    return test::RisolviTelaio(m).MomentoAppoggio;
}

TEST(TraveContinua, FactorsCountTheEndSpansHingedAtTheirFarEnd) {
    const auto f2 = FattoriRipartizione({0, 2, 6});
    EXPECT_DOUBLE_EQ(f2.Sin[1], 0.25);
    const auto f4 = FattoriRipartizione({0, 1, 1, 1, 1});
    EXPECT_DOUBLE_EQ(f4.Sin[1], 3.0 / 7);
    EXPECT_DOUBLE_EQ(f4.Sin[2], 0.5);
    EXPECT_DOUBLE_EQ(f4.Sin[3], 4.0 / 7);
    for (int j = 1; j <= 3; ++j) EXPECT_DOUBLE_EQ(f4.Sin[j] + f4.Des[j], 1);
}

TEST(TraveContinua, TwoEqualSpansBalanceInOneCycle) {
    int cicli = 0;
    const auto M = momenti_distribuiti({5, 5}, {1, 1}, {1000, 1000}, 0, 0, &cicli);
    EXPECT_NEAR(M[1], -1000 * 25 / 8.0, 1e-9);
    EXPECT_EQ(cicli, 1);
}

// Equal spans under a uniform load: the textbook coefficients of qL² at the internal supports.
TEST(TraveContinua, EqualSpansGiveTheTextbookSupportMoments) {
    const std::vector<std::vector<double>> coeff = {
        {-0.125}, {-0.100, -0.100}, {-0.107, -0.071, -0.107}, {-0.105, -0.079, -0.079, -0.105}};
    for (std::size_t c = 0; c < coeff.size(); ++c) {
        const int n = static_cast<int>(c) + 2;
        const std::vector<double> L(n, 4.0), EI(n, 1.0), q(n, 1.0);
        const auto M = momenti_distribuiti(L, EI, q, 0, 0);
        const auto S = momenti_rigidezza(L, EI, q, 0, 0, 0, 0);
        for (int j = 1; j <= n - 1; ++j) {
            EXPECT_NEAR(M[j] / 16, coeff[c][j - 1], 0.0006) << n << " spans, support " << j;
            EXPECT_NEAR(M[j], S[j], 1e-4 * std::fabs(S[j])) << n << " spans, support " << j;
        }
    }
}

// Unequal spans, stiffnesses and loads, both cantilevers, against the stiffness solve within
// 0.01 % of the largest support moment (seeded, so a failure repeats).
TEST(TraveContinua, RandomBeamsMatchTheStiffnessSolve) {
    std::mt19937 gen(20261217);
    std::uniform_real_distribution<double> luce(1.0, 9.0), rig(0.2, 5.0), car(0.0, 3000.0);
    for (int prova = 0; prova < 200; ++prova) {
        const int n = 1 + prova % 9;
        std::vector<double> L(n), EI(n), q(n);
        for (int i = 0; i < n; ++i) {
            L[i] = luce(gen);
            EI[i] = rig(gen) * 1e6;
            q[i] = car(gen);
        }
        const double L0 = prova % 3 == 0 ? 0 : luce(gen) / 4, Ln = prova % 4 == 0 ? 0 : luce(gen) / 4;
        const double q0 = car(gen), qn = car(gen);
        const auto M = momenti_distribuiti(L, EI, q, q0 * L0 * L0 / 2, qn * Ln * Ln / 2);
        const auto S = momenti_rigidezza(L, EI, q, L0, q0, Ln, qn);
        double scala = 1;
        for (double v : S) scala = std::max(scala, std::fabs(v));
        ASSERT_EQ(M.size(), S.size());
        for (std::size_t j = 0; j < S.size(); ++j)
            EXPECT_NEAR(M[j], S[j], 1e-4 * scala) << "case " << prova << ", support " << j;
    }
}

TEST(TraveContinua, ZeroStiffnessFailsWithItsMessage) {
    const auto f = FattoriRipartizione({0, 0, 0, 0});  // 0/0 factors
    const auto e = DistribuisciMomenti({0, 100, 100}, {0, -100, -50}, f);
    EXPECT_FALSE(e.Riuscito);
    EXPECT_EQ(e.Messaggio,
              "Distribuzione dei momenti non risolubile: rigidezza delle campate nulla o non valida.");
}

TEST(TraveContinua, ADistributionThatCannotSettleStopsAtTheCap) {
    FattoriDistribuzione f;  // nothing distributed: the unbalance never goes
    f.Sin = f.Des = {0, 0, 0};
    const auto e = DistribuisciMomenti({0, 100, 100}, {0, -50, -50}, f);
    EXPECT_FALSE(e.Riuscito);
    EXPECT_EQ(e.Cicli, kMaxCicliDistribuzione);
    EXPECT_EQ(e.Messaggio,
              "La distribuzione dei momenti non converge: controllare le sezioni e i materiali "
              "delle campate.");
}

TEST(TraveContinua, OneSpanHasNothingToBalance) {
    const auto e = DistribuisciMomenti({0}, {0}, FattoriRipartizione({0, 1}));
    EXPECT_TRUE(e.Riuscito);
    EXPECT_EQ(e.Cicli, 0);
}

// Loaded spans 1 … n, then the left and right cantilever, per condition.
TEST(TraveContinua, PatternsLoadTwoSpansThenOneInTwo) {
    struct Caso {
        int n, k;
        std::vector<bool> campate;
        bool sin, des;
    };
    const std::vector<Caso> casi = {
        {1, 1, {true}, false, false},
        {1, 2, {false}, true, true},
        {2, 1, {true, true}, false, false},
        {2, 2, {true, false}, false, true},
        {2, 3, {false, true}, true, false},
        {5, 1, {true, true, false, true, false}, false, true},
        {5, 3, {true, false, true, true, false}, false, true},
        {5, 4, {false, true, false, true, true}, true, false},
        {5, 5, {true, false, true, false, true}, false, false},
        {5, 6, {false, true, false, true, false}, true, true},
    };
    for (const auto& c : casi) {
        const auto s = CampateCaricate(c.n, c.k);
        for (int i = 1; i <= c.n; ++i)
            EXPECT_EQ(s.Campata[i], c.campate[i - 1]) << c.n << " spans, condition " << c.k << ", span " << i;
        EXPECT_EQ(s.SbalzoSin, c.sin) << c.n << " spans, condition " << c.k;
        EXPECT_EQ(s.SbalzoDes, c.des) << c.n << " spans, condition " << c.k;
    }
}

TEST(TraveContinua, SupportOneIsDrawnAtTheNextMultipleOfTenBeyond75) {
    const double casi[][2] = {{0, 80}, {5, 80}, {120, 200}, {15, 90}, {5.5, 90}, {25, 100}};
    for (const auto& c : casi) EXPECT_DOUBLE_EQ(PrimoAppoggioDisegno(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace dunor
