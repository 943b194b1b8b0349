// The mechanics of a slab run against independent methods: the direct-stiffness solve of every
// load condition (trave_rigidezza.h), equilibrium of each condition, mirror symmetry, and the
// envelopes of all 2^N whole-span patterns of the variable load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "modules/floor_slab/analysis/solaio_fasi.h"
#include "tests/modules/floor_slab/analysis/solaio_prova.h"

namespace dunor {
namespace {

using test::Analizza;
using test::SolaioProva;

// Every condition's support moments within 0.01 % of the largest of the stiffness solve.
void ConfrontaRigidezza(const RisultatiSolaio& r, const char* caso) {
    ASSERT_TRUE(r.Riuscito) << caso << ": " << r.Messaggio;
    for (int k = 1; k <= r.n + 1; ++k) {
        const auto S = test::MomentiRigidezza(r, k);
        ASSERT_EQ(S.size(), static_cast<std::size_t>(r.n + 1));
        double scala = 1;
        for (double v : S) scala = std::max(scala, std::fabs(v));
        for (int s = 0; s <= r.n; ++s)
            EXPECT_NEAR(r.MomentoAppoggioCondizione[k][s], S[s], 1e-4 * scala)
                << caso << ", condition " << k << ", support index " << s;
    }
}

// Equilibrium of each condition: the reactions from the end shears sum to the loads; the moment
// at the end of each span is its right support moment; every extreme moment lies on its span
// and is the largest of the span.
void ControllaEquilibrio(const RisultatiSolaio& r, const char* caso) {
    const int n = r.n;
    const auto& L = r.Solaio.LuceCampata;
    for (int k = 1; k <= n + 1; ++k) {
        double carico = r.CaricoSbalzoSin[k] * L[0] + r.CaricoSbalzoDes[k] * L[n + 1];
        double reazioni = 0;
        for (int j = 1; j <= n + 1; ++j)
            reazioni += r.TaglioSinCondizione[k][j] - r.TaglioDesCondizione[k][j - 1];
        for (int i = 1; i <= n; ++i) carico += r.CaricoCondizione[k][i] * L[i];
        EXPECT_NEAR(reazioni, carico, 1e-9 * carico) << caso << ", condition " << k;
        for (int i = 1; i <= n; ++i) {
            EXPECT_NEAR(MomentoSezione(r, i, k, L[i]), r.MomentoAppoggioCondizione[k][i], 1e-7)
                << caso << ", condition " << k << ", span " << i;
            EXPECT_NEAR(TaglioSezione(r, i, k, L[i]), r.TaglioDesCondizione[k][i], 1e-7);
            const double x = r.XMomentoMaxCondizione[k][i], M = r.MomentoMaxCondizione[k][i];
            EXPECT_GE(x, 0) << caso;
            EXPECT_LE(x, L[i]) << caso;
            for (int c = 0; c <= 200; ++c)
                EXPECT_GE(M + 1e-9, MomentoSezione(r, i, k, L[i] * c / 200))
                    << caso << ", condition " << k << ", span " << i << ", section " << c;
        }
    }
}

TEST(SolaioMeccanica, UnequalSpansWithBothCantilevers) {
    struct Caso {
        const char* nome;
        std::vector<double> luci;
        double sin, des;
        bool schemi;
    };
    const Caso casi[] = {
        {"two spans, both cantilevers", {350, 620}, 120, 90, true},
        {"three spans, patterns", {550, 140, 650}, 0, 0, true},
        {"four spans, left cantilever", {400, 700, 300, 500}, 150, 0, true},
        {"five spans, full load", {420, 380, 610, 275, 500}, 110, 160, false},
        {"one span, both cantilevers", {480}, 130, 70, true},
    };
    for (const auto& c : casi) {
        const auto r = Analizza(SolaioProva(c.luci, 320, 180, 350, c.sin, c.des, c.schemi));
        ConfrontaRigidezza(r, c.nome);
        ControllaEquilibrio(r, c.nome);
    }
}

// Random slabs (seeded, so a failure repeats): 1 to 8 spans from 1 to 8 m, loads, cantilevers
// present or not, both methods, patterns on and off.
TEST(SolaioMeccanica, RandomSlabsMatchTheStiffnessSolve) {
    std::mt19937 gen(17122026);
    std::uniform_real_distribution<double> luce(100, 800), carico(0, 800), sbalzo(20, 200);
    for (int prova = 0; prova < 120; ++prova) {
        const int n = 1 + prova % 8;
        std::vector<double> luci(n);
        for (double& l : luci) l = std::round(luce(gen));
        auto d = SolaioProva(luci, 250, 100, 200, prova % 3 ? sbalzo(gen) : 0,
                             prova % 4 ? sbalzo(gen) : 0, prova % 2 == 0);
        d.MetodoCalcolo = prova % 5 == 0 ? 1 : 0;
        for (int i = 1; i <= n; ++i) {
            d.CaricoG1[i] = 100 + carico(gen);
            d.CaricoG2[i] = carico(gen) / 2;
            d.CaricoQ[i] = prova % 7 == 0 && i == 2 ? 0 : carico(gen) * 2;
        }
        const auto r = Analizza(d);
        const std::string nome = "slab " + std::to_string(prova);
        ConfrontaRigidezza(r, nome.c_str());
        ControllaEquilibrio(r, nome.c_str());
    }
}

// The mirrored slab gives the mirrored envelopes; the sweeps run from left to right either way,
// so the two agree to the balance of the distribution, not to the last bit.
TEST(SolaioMeccanica, MirroredSlabMirrorsTheResults) {
    const std::vector<double> luci = {430, 250, 610, 380};
    auto d = SolaioProva(luci, 300, 150, 400, 140, 60, true);
    auto m = SolaioProva({380, 610, 250, 430}, 300, 150, 400, 60, 140, true);
    d.CaricoQ[2] = 700;
    m.CaricoQ[3] = 700;
    d.CaricoQSbalzoSin = 900;
    m.CaricoQSbalzoDes = 900;
    const auto r = Analizza(d), s = Analizza(m);
    ASSERT_TRUE(r.Riuscito && s.Riuscito);
    const int n = 4;
    const auto uguali = [](double a, double b) { return std::fabs(a - b) <= 1e-7 * std::fabs(b) + 1e-9; };
    for (int i = 1; i <= n; ++i) {
        EXPECT_PRED2(uguali, r.MomentoCampata[i], s.MomentoCampata[n + 1 - i]) << i;
        EXPECT_PRED2(uguali, r.MomentoNegCampata[i], s.MomentoNegCampata[n + 1 - i]) << i;
        EXPECT_PRED2(uguali, r.TaglioMaxCampata[i], s.TaglioMaxCampata[n + 1 - i]) << i;
    }
    EXPECT_NE(r.MomentoCampata[1], r.MomentoCampata[4]);  // the slab itself is not symmetric
    for (int j = 1; j <= n + 1; ++j)
        EXPECT_PRED2(uguali, r.MomentoAppoggio[j], s.MomentoAppoggio[n + 2 - j]) << j;
}

// The N + 1 conditions give the support and span envelopes of all 2^N whole-span patterns of
// the variable load (each cantilever loaded or not besides), equal stiffness, each pattern
// solved by the stiffness method.
TEST(SolaioMeccanica, PatternsGiveTheEnvelopeOfEveryPattern) {
    const std::vector<std::vector<double>> luci = {
        {500}, {400, 650}, {550, 140, 650}, {420, 500, 380, 610}, {300, 520, 450, 480, 350},
        {500, 500, 500, 500, 500, 500}};
    for (const auto& l : luci) {
        const int n = static_cast<int>(l.size());
        const auto d = SolaioProva(l, 300, 100, 600, 120, 90, true);
        const auto r = Analizza(d);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        const auto& L = r.Solaio.LuceCampata;
        const double G = (300 + 100), Q = 600;
        std::vector<double> appoggio(n + 1, 0.0), campata(n + 1, -1e300);
        for (int p = 0; p < (1 << (n + 2)); ++p) {
            const auto carica = [&](int i) { return (p >> i) & 1; };  // bit 0 and n + 1 the cantilevers
            std::vector<test::Membro> m;
            for (int i = 0; i <= n + 1; ++i) {
                const double q = G + (carica(i) ? Q : 0);
                const double EI = (i == 0 || i == n + 1) ? 1e9 : r.RigidezzaFlessionale[1];
                m.push_back({L[i], EI, {{0, L[i], q, q}}, {}, {}});
            }
            const auto S = test::RisolviTelaio(m).MomentoAppoggio;
            for (int s = 0; s <= n; ++s) appoggio[s] = std::min(appoggio[s], S[s]);
            for (int i = 1; i <= n; ++i) {
                const double q = G + (carica(i) ? Q : 0), Ma = S[i - 1], Mb = S[i];
                const double x = std::clamp(q * L[i] / 2 / q + (Mb - Ma) / (L[i] * q), 0.0, L[i]);
                campata[i] = std::max(campata[i], Ma + q * L[i] / 2 * x + (Mb - Ma) * x / L[i] - q * x * x / 2);
            }
        }
        const double t = 0.5;
        for (int s = 0; s <= n; ++s)
            EXPECT_NEAR(r.MomentoAppoggio[s + 1], -t * appoggio[s], 1e-4 * std::fabs(appoggio[s]) + 1e-9)
                << n << " spans, support " << s + 1;
        for (int i = 1; i <= n; ++i)
            EXPECT_NEAR(r.MomentoCampata[i], t * std::max(campata[i], 0.0), 1e-4 * std::fabs(campata[i]) + 1e-9)
                << n << " spans, span " << i;
    }
}

// The section envelopes run at every whole cm of each span and agree with the conditions.
TEST(SolaioMeccanica, SectionEnvelopesAtEveryCentimetre) {
    const auto r = Analizza(SolaioProva({412.5, 300}, 300, 100, 400, 100, 0, true));
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    ASSERT_EQ(r.InviluppoMomentoPos[1].size(), 413u);  // 0 … 412 cm
    ASSERT_EQ(r.InviluppoMomentoPos[2].size(), 301u);  // 0 … 300 cm
    const double t = 0.5;
    for (int i = 1; i <= 2; ++i)
        for (std::size_t c = 0; c < r.InviluppoMomentoPos[i].size(); c += 7) {
            double Mmax = 0, Mmin = 0, V = 0;
            for (int k = 1; k <= 3; ++k) {
                Mmax = std::max(Mmax, MomentoSezione(r, i, k, c / 100.0));
                Mmin = std::min(Mmin, MomentoSezione(r, i, k, c / 100.0));
                V = std::max(V, std::fabs(TaglioSezione(r, i, k, c / 100.0)));
            }
            EXPECT_NEAR(r.InviluppoMomentoPos[i][c], t * Mmax, 1e-9);
            EXPECT_NEAR(r.InviluppoMomentoNeg[i][c], t * Mmin, 1e-9);
            EXPECT_NEAR(r.InviluppoTaglio[i][c], V, 1e-9);
            EXPECT_LE(V, r.TaglioMaxCampata[i]);
        }
    // The last support carries its own moment though span 2's end is not on a whole cm… here
    // the left span's is not: support 2 is read at its exact abscissa.
    double M2 = 0;
    for (int k = 1; k <= 3; ++k) M2 = std::min(M2, r.MomentoAppoggioCondizione[k][1]);
    EXPECT_DOUBLE_EQ(r.MomentoAppoggio[2], -t * M2);
    double Ms = 0;
    for (int k = 1; k <= 3; ++k) Ms = std::max(Ms, r.MomentoSbalzoSin[k]);
    EXPECT_DOUBLE_EQ(r.MomentoAppoggio[1], t * Ms);
    EXPECT_DOUBLE_EQ(r.MomentoAppoggio[3], 0);
}

}  // namespace
}  // namespace dunor
