#include "dialogs/sismica/spettri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "tests/dialogs/sismica/ntc_2018.h"
#include "tests/dialogs/sismica/sito_esempio.h"

namespace dunor {
namespace {

using ntc::vicino;

using esempio::kAg;
using esempio::kF0;
using esempio::kTc;

TEST(SpettriSismici, AmplificationWithinTheSoilLimitsAndTheTopography) {
    struct Caso {
        const char* suolo;
        const char* topografia;
        double h_H, F0, ag, Ss, St;
    };
    const Caso casi[] = {
        {"B", "T1", 0.7, 2.5, 2.0, 1.20, 1.0},   // F0·ag/g = 0.5: exactly the upper limit
        {"B", "T1", 0.0, 2.4, 5.0, 1.00, 1.0},   // 1.2: 0.92 raised to 1.00
        {"D", "T1", 0.0, 2.4, 5.0, 0.90, 1.0},   // 1.2: 0.60 raised to 0.90, not 1.00
        {"D", "T2", 0.5, 2.0, 0.2, 1.80, 1.1},   // 2.34 lowered to 1.80
        {"C", "T4", 1.0, 2.5, 1.0, 1.50, 1.4},    // 1.55 lowered to 1.50
        {"E", "T3", 0.25, 2.5, 2.0, 1.45, 1.05},
        {"A", "T4", 0.0, 2.9, 3.0, 1.00, 1.0},
    };
    for (const Caso& c : casi) {
        const std::string cosa = std::string(c.suolo) + " " + c.topografia;
        const AmplificazioneSito a = Amplificazione(c.suolo, c.topografia, c.h_H, c.ag, c.F0, 0.3);
        EXPECT_NEAR(a.Ss, c.Ss, 1e-12) << cosa;
        EXPECT_NEAR(a.St, c.St, 1e-12) << cosa;
        EXPECT_NEAR(a.Ss, ntc::Ss(c.suolo[0], c.F0, c.ag / 10), 1e-12) << cosa;
        EXPECT_NEAR(a.Cc, ntc::Cc(c.suolo[0], 0.3), 1e-12) << cosa;
        EXPECT_NEAR(a.Amax, c.Ss * c.St * c.ag, 1e-12) << cosa;
        EXPECT_TRUE(a.SuoloNoto && a.TopografiaNota);
    }
    // T1 whatever h/H.
    EXPECT_EQ(Amplificazione("C", "T1", 1.0, kAg, kF0, kTc).St, 1.0);
}

TEST(SpettriSismici, UnknownSoilOrTopographyKeepsThePreviousValues) {
    const AmplificazioneSito prima = Amplificazione("D", "T4", 0.5, kAg, kF0, kTc);
    const AmplificazioneSito dopo = Amplificazione("X", "T9", 1.0, 1.0, 2.5, 0.3, prima);
    EXPECT_FALSE(dopo.SuoloNoto);
    EXPECT_FALSE(dopo.TopografiaNota);
    EXPECT_EQ(dopo.Ss, prima.Ss);
    EXPECT_EQ(dopo.Cc, prima.Cc);
    EXPECT_EQ(dopo.St, prima.St);
    // The periods and amax follow the new hazard values with the kept coefficients.
    EXPECT_NEAR(dopo.TC, prima.Cc * 0.3, 1e-12);
    EXPECT_NEAR(dopo.TD, 4 * 0.1 + 1.6, 1e-12);
    EXPECT_NEAR(dopo.Amax, prima.Ss * prima.St * 1.0, 1e-12);
}

TEST(SpettriSismici, WorkedSiteSoilCAgainstTheCodeFormulas) {
    const AmplificazioneSito a = Amplificazione("C", "T1", 0, kAg, kF0, kTc);
    esempio::ControllaAmplificazione(a);
    const auto& T = esempio::kPeriodi;
    const auto& Se = esempio::kSe;
    for (int i = 0; i < 7; ++i) {
        const double s = SpettroElasticoOrizz(a, kAg, kF0, FattoreEta(5), T[i]);
        vicino(Se[i], s, "Se(" + std::to_string(T[i]) + ")");
        EXPECT_NEAR(s, ntc::Se(kAg / 10, a.Ss, 1, kF0, a.TB, a.TC, a.TD, T[i]), 1e-12);
    }
    // Retaining works, site stability, fronts.
    const CoeffSismici muro = CoeffOpereSostegno("SLV --> Pvr=10%", "Muro a mensola", a.Amax);
    vicino("0.13186", muro.Kh, "kh muro");
    vicino("0.06593", muro.Kv, "kv muro");
    const CoeffSismici sito = CoeffStabilitaSito(kAg, "C", a.Amax);
    EXPECT_DOUBLE_EQ(sito.Beta, 0.28);
    vicino("0.09716", sito.Kh, "kh sito");
    vicino("0.13186", CoeffFrontiScavo("SLV --> Pvr=10% --> Tr=475", a.Amax).Kh, "kh fronti");
    // Vertical, q 1.5 at SLV.
    const SpettroVerticaleSito v1 = SpettroVerticale("T1", 0, kAg, kF0, 1.5, 0.1);
    vicino("1.6269", v1.Fv, "Fv");
    vicino("0.28281", v1.Sve, "Sve(0.1)");
    vicino("0.08484", SpettroVerticale("T1", 0, kAg, kF0, 1.5, 0.5).Sve, "Sve(0.5)");
}

TEST(SpettriSismici, DampingBelowTheCodeBoundUsesEtaMin) {
    EXPECT_DOUBLE_EQ(FattoreEta(5), 1.0);
    EXPECT_DOUBLE_EQ(FattoreEta(0), std::sqrt(2.0));
    EXPECT_NEAR(FattoreEta(30), 0.5345, 1e-4);  // as computed; the spectrum takes 0.55
    const AmplificazioneSito a = Amplificazione("C", "T1", 0, kAg, kF0, kTc);
    const double plateau = SpettroElasticoOrizz(a, kAg, kF0, FattoreEta(30), 0.3);
    vicino("0.4504", plateau, "Se plateau, ξ 30 %");
    EXPECT_NEAR(plateau, ntc::Se(kAg / 10, a.Ss, ntc::eta(30), kF0, a.TB, a.TC, a.TD, 0.3), 1e-12);
    EXPECT_TRUE(std::isnan(FattoreEta(-5)));
}

TEST(SpettriSismici, DesignSpectrumNeverBelowOneFifthOfAg) {
    const AmplificazioneSito a = Amplificazione("C", "T1", 0, kAg, kF0, kTc);
    const double pavimento = 0.2 * kAg / 10;
    vicino("0.05319", SpettroInelasticoOrizz(a, kAg, kF0, 4, 2.0), "Sd(2.0), above the floor");
    EXPECT_NEAR(SpettroInelasticoOrizz(a, kAg, kF0, 4, 3.0), pavimento, 1e-15);
    EXPECT_NEAR(SpettroInelasticoOrizz(a, kAg, kF0, 4, 4.0), pavimento, 1e-15);
    // Unbounded the branch would give 0.03124 g at 3 s.
    vicino("0.03124", FormaSpettrale(a.Ss * a.St * kAg / 10, 0.25, kF0, a.TB, a.TC, a.TD, 3.0),
           "unbounded Sd(3.0)");
    // A q below 1 is taken as 1: the elastic spectrum at 5 %.
    EXPECT_DOUBLE_EQ(SpettroInelasticoOrizz(a, kAg, kF0, 0.8, 0.3),
                     SpettroElasticoOrizz(a, kAg, kF0, 1, 0.3));
}

TEST(SpettriSismici, StartOfTheSpectraAndTheirCornerPeriods) {
    const AmplificazioneSito a = Amplificazione("D", "T3", 0.6, kAg, kF0, kTc);
    const double pga = a.Ss * a.St * kAg / 10;
    EXPECT_NEAR(SpettroElasticoOrizz(a, kAg, kF0, 1.2, 0), pga, 1e-12);
    EXPECT_NEAR(SpettroInelasticoOrizz(a, kAg, kF0, 3, 0), pga, 1e-12);
    const SpettroVerticaleSito v = SpettroVerticale("T3", 0.6, kAg, kF0, 1.5, 0);
    EXPECT_NEAR(v.Sve, v.St * kAg / 10, 1e-12);
    EXPECT_NEAR(v.St, a.St, 1e-12);
    EXPECT_NEAR(v.Amax, a.St * kAg, 1e-12);
    EXPECT_EQ(v.Ss, 1.0);
    // At a corner the value is the following branch's, and the preceding one agrees there.
    const double e = 1.1, F = kF0, p = pga * e * F;
    auto salita = [&](double T) { return p * (T / a.TB + (1 - T / a.TB) / (e * F)); };
    auto piano = [&](double) { return p; };
    auto velocita = [&](double T) { return p * a.TC / T; };
    auto spostamento = [&](double T) { return p * a.TC * a.TD / (T * T); };
    struct Angolo {
        double T;
        std::function<double(double)> prima, dopo;
    };
    const Angolo angoli[] = {{a.TB, salita, piano}, {a.TC, piano, velocita},
                             {a.TD, velocita, spostamento}};
    for (const Angolo& c : angoli) {
        const double s = FormaSpettrale(pga, e, F, a.TB, a.TC, a.TD, c.T);
        EXPECT_NEAR(s, c.dopo(c.T), 1e-12 * p);
        EXPECT_NEAR(s, c.prima(c.T), 1e-12 * p);
        const double Tm = c.T * (1 - 1e-3), Tp = c.T * (1 + 1e-3);
        EXPECT_NEAR(FormaSpettrale(pga, e, F, a.TB, a.TC, a.TD, Tm), c.prima(Tm), 1e-12 * p);
        EXPECT_NEAR(FormaSpettrale(pga, e, F, a.TB, a.TC, a.TD, Tp), c.dopo(Tp), 1e-12 * p);
    }
}

TEST(SpettriSismici, BetaOfRetainingWorksSiteStabilityAndFronts) {
    struct CasoM {
        const char* stato;
        const char* muro;
        double beta, fronti;
    };
    const CasoM muri[] = {
        {"SLV --> Pvr=10%", "Muro a gravità", 0.38, 0.38},
        {"SLD --> Pvr=63% --> Tr=50", "Muro a mensola", 0.47, 0.47},
        {"SLO --> Pvr=81%", "", 0, 0},
        {"SLC --> Pvr=5%", "Muro a mensola", 0, 0},
        {"SLO --> Pvr=81%", "Muro di cantina", 1, 0},
        {"SLC --> Pvr=5%", "Muro di cantina", 1, 0},
        {"SLV --> Pvr=10%", "Muro di cantina", 1, 0.38},
    };
    for (const CasoM& c : muri) {
        const CoeffSismici m = CoeffOpereSostegno(c.stato, c.muro, 3.0);
        EXPECT_EQ(m.Beta, c.beta) << c.stato << " " << c.muro;
        EXPECT_NEAR(m.Kh, c.beta * 0.3, 1e-15);
        EXPECT_NEAR(m.Kv, m.Kh / 2, 1e-15);
        EXPECT_EQ(CoeffFrontiScavo(c.stato, 3.0).Beta, c.fronti) << c.stato;
    }
    struct CasoS {
        double ag;  // g/10
        double roccia, altri;
    };
    const CasoS sito[] = {{0.5, 0.20, 0.20}, {1.0, 0.20, 0.20}, {1.0001, 0.27, 0.24},
                          {2.0, 0.27, 0.24}, {2.6, 0.30, 0.28}, {4.0, 0.30, 0.28},
                          {6.25, 0.30, 0.28}};
    for (const CasoS& c : sito) {
        EXPECT_EQ(BetaStabilitaSito(c.ag, "A"), c.roccia) << c.ag;
        for (const char* s : {"B", "C", "D", "E"}) EXPECT_EQ(BetaStabilitaSito(c.ag, s), c.altri) << c.ag;
        const CoeffSismici k = CoeffStabilitaSito(c.ag, "C", 4.0);
        EXPECT_NEAR(k.Kh, c.altri * 0.4, 1e-15);
        EXPECT_NEAR(k.Kv, k.Kh / 2, 1e-15);
    }
}

// Over random sites: the elastic spectrum is continuous at its corners, the design spectrum
// stays under the 5 % elastic one wherever it is above its floor, Ss within its soil's limits,
// and every value matches the code's formulas.
TEST(SpettriSismici, RandomSitesMatchTheCode) {
    std::mt19937 gen(59);
    std::uniform_real_distribution<double> u(0, 1);
    const char* suoli[] = {"A", "B", "C", "D", "E"};
    const double limiti[][2] = {{1, 1}, {1, 1.2}, {1, 1.5}, {0.9, 1.8}, {1, 1.6}};
    for (int n = 0; n < 2000; ++n) {
        const int s = static_cast<int>(u(gen) * 5), t = 1 + static_cast<int>(u(gen) * 4);
        const double ag = 0.2 + 6.0 * u(gen), F0 = 2.2 + 0.8 * u(gen), Tc = 0.15 + 0.4 * u(gen);
        const double h = u(gen), T = 4 * u(gen), csi = 30 * u(gen), q = 1 + 5 * u(gen);
        const std::string topo = "T" + std::to_string(t);
        const AmplificazioneSito a = Amplificazione(suoli[s], topo, h, ag, F0, Tc);
        ASSERT_GE(a.Ss, limiti[s][0]);
        ASSERT_LE(a.Ss, limiti[s][1]);
        ASSERT_NEAR(a.Ss, ntc::Ss(suoli[s][0], F0, ag / 10), 1e-12);
        ASSERT_NEAR(a.St, ntc::St(t, h), 1e-12);
        const double S = a.Ss * a.St, eta = FattoreEta(csi);
        const double se = SpettroElasticoOrizz(a, ag, F0, eta, T);
        ASSERT_NEAR(se, ntc::Se(ag / 10, S, ntc::eta(csi), F0, a.TB, a.TC, a.TD, T), 1e-12);
        const double sd = SpettroInelasticoOrizz(a, ag, F0, q, T);
        ASSERT_NEAR(sd, ntc::Sd(ag / 10, S, q, F0, a.TB, a.TC, a.TD, T), 1e-12);
        const double se5 = SpettroElasticoOrizz(a, ag, F0, 1, T);
        if (sd > 0.2 * ag / 10) {
            ASSERT_LE(sd, se5 * (1 + 1e-12));
        }
        const double qv = 1 + 0.5 * u(gen);
        ASSERT_NEAR(SpettroVerticale(topo, h, ag, F0, qv, T).Sve, ntc::Sve(ag / 10, a.St, qv, F0, T),
                    1e-12);
        for (double Tk : {a.TB, a.TC, a.TD}) {
            const double sopra = SpettroElasticoOrizz(a, ag, F0, eta, Tk);
            const double sotto = SpettroElasticoOrizz(a, ag, F0, eta, Tk * (1 - 1e-10));
            ASSERT_NEAR(sopra, sotto, 1e-8 * sopra);
        }
    }
}

}  // namespace
}  // namespace dunor
