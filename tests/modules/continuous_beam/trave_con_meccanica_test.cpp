// Mechanics of the continuous beam against the hand values of the textbook cases and against an
// independent direct-stiffness solver (trave_rigidezza.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>

#include "tests/modules/continuous_beam/trave_analisi_prova.h"

namespace dunor::test {
namespace {

class Meccanica : public ::testing::Test {
protected:
    void SetUp() override { PreparaMateriali(); }
    RisultatiTrave calcola(const Trave& t) {
        RisultatiTrave r = AnalizzaTrave(t.d, Opzioni());
        EXPECT_TRUE(r.Riuscito) << r.Messaggio;
        return r;
    }
};

// Support moments of every condition against the stiffness solver, within 0.1 % of the
// largest support moment of the condition (the strips of the distributed rows account for
// about 0.03 %).
void ConfrontaConRigidezza(const RisultatiTrave& r, const std::string& nome) {
    for (int h = 1; h <= r.n + 1; ++h) {
        const std::vector<Membro> membri = MembriCondizione(r, h);
        const SoluzioneTelaio s = RisolviTelaio(membri);
        ASSERT_EQ(s.MomentoAppoggio.size(), z(r.n + 1)) << nome;
        double scala = 1e-9;
        for (double m : s.MomentoAppoggio) scala = std::max(scala, std::fabs(m));
        for (int k = 0; k <= r.n; ++k)
            EXPECT_NEAR(r.MomentoAppoggioCondizione[z(h)][z(k)], s.MomentoAppoggio[z(k)], 1e-3 * scala)
                << nome << ": condition " << h << ", support " << k + 1;
        // The reactions of the spans, with the loads the cantilevers hand to the end supports,
        // balance the loads of the condition.
        double reazioni = CaricoMembro(membri.front()) + CaricoMembro(membri.back());
        for (int i = 1; i <= r.n; ++i) {
            const TaglioEstremi t = ReazioniCampata(r, h, i);
            reazioni += t.RA + t.RB;
        }
        EXPECT_NEAR(reazioni, s.CaricoTotale, 1e-6 * std::max(1.0, s.CaricoTotale)) << nome << ": condition " << h;
        // The moment at the end of a span is the right support's moment.
        for (int i = 1; i <= r.n; ++i) {
            double V;
            EXPECT_NEAR(MomentoX(r, h, i, r.Trave.campata(i).LuceCampata, V), r.MomentoAppoggioCondizione[z(h)][z(i)],
                        1e-6 * std::max(1.0, scala))
                << nome << ": condition " << h << ", span " << i;
        }
    }
}

TEST_F(Meccanica, EqualSpansUnderUniformLoadGiveTheTextbookCoefficients) {
    // gL² coefficients of the inner supports, from the left (Winkler's tables).
    const std::vector<std::vector<double>> attesi = {
        {-0.125}, {-0.100, -0.100}, {-0.10714, -0.07143, -0.10714}, {-0.10526, -0.07895, -0.07895, -0.10526}};
    for (int n = 2; n <= 5; ++n) {
        Trave t(n, 500, 30, 50, 1000);
        const RisultatiTrave r = calcola(t);
        for (int k = 1; k < n; ++k)
            EXPECT_NEAR(r.MomentoAppoggioCondizione[1][z(k)], attesi[z(n - 2)][z(k - 1)] * 1000 * 25, 0.001 * 2500)
                << n << " spans, support " << k + 1;
        ConfrontaConRigidezza(r, std::to_string(n) + " equal spans");
    }
}

TEST_F(Meccanica, TwoEqualSpansBalanceAtOnce) {
    Trave t(2, 500, 30, 50, 1000);
    const RisultatiTrave r = calcola(t);
    EXPECT_NEAR(r.MomentoAppoggioCondizione[1][1], -3125, 1e-9);
    EXPECT_EQ(r.CicliDistribuzione[1], 1);
}

TEST_F(Meccanica, ThreeSpansWithPatternedVariableLoad) {
    // g 1000, q 2000 kg/m on 5 m spans: the hogging pattern of the first inner support and the
    // two extremes of the middle span (Winkler: −(0.1 g + 0.117 q) L², +(0.025 g + 0.075 q) L²).
    Trave t(3, 500, 30, 50, 1000);
    t.pattern();
    for (int i = 1; i <= 3; ++i) t.distribuito(i, 2000, 2000, 0, 500);
    const RisultatiTrave r = calcola(t);
    EXPECT_NEAR(r.MomentoAppoggio[2], 8333.33, 1e-3 * 8333.33);
    double V;
    double mezzo_max = -1e9, mezzo_min = 1e9;
    for (int h = 1; h <= 4; ++h) {
        const double m = MomentoX(r, h, 2, 2.5, V);
        mezzo_max = std::max(mezzo_max, m);
        mezzo_min = std::min(mezzo_min, m);
    }
    EXPECT_NEAR(mezzo_max, 4375, 0.01 * 4375);
    EXPECT_NEAR(mezzo_min, -1875, 0.01 * 1875);
    ConfrontaConRigidezza(r, "three spans patterned");
}

TEST_F(Meccanica, CantileverMomentCarriesOverToTheNextSupport) {
    // Two 5 m spans, 1.5 m left cantilever, g 1000: three-moment equation M_B = −gL²/8 + Mc/4.
    Trave t(2, 500, 30, 50, 1000);
    t.campata(0, 150, 30, 50, 1000);
    const RisultatiTrave r = calcola(t);
    EXPECT_NEAR(r.MomentoAppoggioCondizione[1][0], -1125, 1e-9);
    EXPECT_NEAR(r.MomentoAppoggioCondizione[1][1], -2843.75, 1e-3);
    ConfrontaConRigidezza(r, "left cantilever");
}

TEST_F(Meccanica, UnequalSpansSectionsForcesCouplesAndPartialRows) {
    Trave t(4, 450, 30, 50, 800);
    t.campata(2, 620, 40, 60, 1200).campata(3, 380, 30, 40, 600).ala(4, 80, 12);
    t.campata(0, 120, 30, 45, 500).campata(5, 90, 30, 50, 400);
    t.distribuito(1, 1500, 300, 50, 250).distribuito(2, 0, 2500, 100, 400, 1).distribuito(4, 900, 900, 0, 450);
    t.forza(2, 3000, 200).forza(3, -800, 100).forza(3, 1500, 380).coppia(1, 2500, 300).coppia(4, -1800, 120);
    t.distribuito(0, 700, 200, 10, 100).forza(5, 900, 90).coppia(5, 300, 45);
    t.distribuito(3, -400, -100, 50, 200);  // an upward row counts in the reactions too
    for (bool patterns : {false, true}) {
        t.pattern(patterns);
        const RisultatiTrave r = calcola(t);
        ConfrontaConRigidezza(r, patterns ? "mixed, patterns" : "mixed, all loaded");
    }
    t.sl();
    t.pattern();
    ConfrontaConRigidezza(calcola(t), "mixed, limit states");
}

TEST_F(Meccanica, SeededRandomBeams) {
    std::mt19937 gen(20261217);
    std::uniform_real_distribution<double> U(0, 1);
    for (int prova = 0; prova < 25; ++prova) {
        const int n = 1 + static_cast<int>(U(gen) * 7);
        Trave t(n, 300 + 500 * U(gen), 30, 50, 500 + 2000 * U(gen));
        for (int i = 1; i <= n; ++i) {
            const double L = 250 + std::round(600 * U(gen));
            t.campata(i, L, 25 + std::round(30 * U(gen)), 35 + std::round(40 * U(gen)), 2000 * U(gen), 500 * U(gen));
            if (U(gen) < 0.7) {
                const double D = std::round(L * 0.6 * U(gen)), A = std::round((L - D) * (0.1 + 0.9 * U(gen)));
                t.distribuito(i, 3000 * U(gen), 3000 * U(gen), D, A, 1 + static_cast<int>(U(gen) * 3));
            }
            if (U(gen) < 0.5) t.forza(i, 5000 * U(gen) - 1000, std::round(L * U(gen)));
            if (U(gen) < 0.3) t.coppia(i, 6000 * U(gen) - 3000, std::round(L * U(gen)));
        }
        if (U(gen) < 0.5) t.campata(0, 50 + std::round(200 * U(gen)), 30, 50, 1000 * U(gen)).forza(0, 1000 * U(gen), 0);
        if (U(gen) < 0.5) t.campata(n + 1, 50 + std::round(200 * U(gen)), 30, 50, 1000 * U(gen));
        t.pattern(U(gen) < 0.6);
        if (U(gen) < 0.5) t.sl();
        const RisultatiTrave r = calcola(t);
        ConfrontaConRigidezza(r, "random beam " + std::to_string(prova));
    }
}

// Stiff next to flexible: the distribution still settles, quickly.
TEST_F(Meccanica, LargeStiffnessRatiosConverge) {
    Trave t(10, 500, 30, 50, 1000);
    // Odd spans 100 × 230 cm, span 2 20 × 11 cm: stiffness ratios up to 4.5·10⁴.
    for (int i = 1; i <= 10; i += 2) t.campata(i, 500, 100, 230, 1000);
    t.campata(2, 500, 20, 11, 1000);
    const RisultatiTrave r = AnalizzaTrave(t.d, Opzioni());
    ASSERT_FALSE(r.CicliDistribuzione.empty()) << r.Messaggio;
    EXPECT_LE(r.CicliDistribuzione[1], 100);
    ConfrontaConRigidezza(r, "stiffness ratios");
}

TEST_F(Meccanica, PatternsGiveTheEnvelopesOfEveryWholeSpanPattern) {
    for (int n = 1; n <= 6; ++n) {
        Trave t(n, 400, 30, 50, 800);
        for (int i = 1; i <= n; ++i) t.campata(i, 350 + 60 * i, 30, 45 + 3 * i, 800).distribuito(i, 1500, 1500, 0, 350 + 60 * i);
        t.campata(0, 150, 30, 50, 600).distribuito(0, 1200, 1200, 0, 150);
        t.campata(n + 1, 100, 30, 50, 600).distribuito(n + 1, 1000, 1000, 0, 100);
        t.pattern();
        const RisultatiTrave r = calcola(t);
        // Every one of the 2^(n+2) ways of loading the spans and cantilevers.
        std::vector<double> appoggio(z(n + 1), 0.0), mezzeria(z(n + 1), -1e99);
        for (int maschera = 0; maschera < (1 << (n + 2)); ++maschera) {
            std::vector<Membro> m = MembriCondizione(r, 1);
            for (int i = 0; i <= n + 1; ++i) {
                const auto& c = r.Trave.campata(i);
                const double g = c.CaricoG1 + c.CaricoG2;
                m[z(i)].righe = {{0, c.LuceCampata, g, g}};
                if (maschera & (1 << i)) m[z(i)].righe.push_back({0, c.LuceCampata, c.CarDistr[0].Iniziale, c.CarDistr[0].Iniziale});
                m[z(i)].forze.clear();
                m[z(i)].coppie.clear();
            }
            const SoluzioneTelaio s = RisolviTelaio(m);
            for (int k = 0; k <= n; ++k) appoggio[z(k)] = std::min(appoggio[z(k)], s.MomentoAppoggio[z(k)]);
            for (int i = 1; i <= n; ++i) {
                const auto& c = r.Trave.campata(i);
                const double L = c.LuceCampata;
                const double q = m[z(i)].righe.size() > 1 ? c.CarDistr[0].Iniziale : 0;
                const double g = c.CaricoG1 + c.CaricoG2 + q;
                mezzeria[z(i)] = std::max(mezzeria[z(i)], g * L * L / 8 + (s.MomentoAppoggio[z(i - 1)] + s.MomentoAppoggio[z(i)]) / 2);
            }
        }
        for (int k = 0; k <= n; ++k)
            EXPECT_NEAR(-r.MomentoAppoggio[z(k + 1)], appoggio[z(k)], 1e-3 * std::fabs(appoggio[z(k)]) + 1e-6)
                << n << " spans, support " << k + 1;
        for (int i = 1; i <= n; ++i) {
            double V, migliore = -1e99;
            for (int h = 1; h <= n + 1; ++h) migliore = std::max(migliore, MomentoX(r, h, i, r.Trave.campata(i).LuceCampata / 2, V));
            EXPECT_NEAR(migliore, mezzeria[z(i)], 1e-3 * std::fabs(mezzeria[z(i)])) << n << " spans, span " << i;
        }
    }
}

// The mirror image of a beam: spans reversed, positions from the other end, couples reversed.
Trave Specchio(const Trave& t) {
    const DatiTrave& d = t.d;
    const int n = d.NumCampate;
    Trave s(n, 100);
    s.d.MetodoCalcolo = d.MetodoCalcolo;
    s.d.AnalisiTutteCdC = d.AnalisiTutteCdC;
    for (int i = 0; i <= n + 1; ++i) {
        const int j = n + 1 - i;
        s.campata(j, d.LuceCampata[z(i)], d.BaseAnima[z(i)], d.AltezzaTotale[z(i)], d.CaricoG1[z(i)], d.CaricoG2[z(i)]);
        s.ala(j, d.BaseMaggiore[z(i)], d.AltezzaAla[z(i)]);
        const double L = d.LuceCampata[z(i)];
        for (int r = 1; r <= d.NumCarDistr[z(i)]; ++r)
            s.distribuito(j, d.CarDistrFinale[z(i)][z(r)], d.CarDistrIniziale[z(i)][z(r)],
                          L - d.CarDistrDistanza[z(i)][z(r)] - d.CarDistrAmpiezza[z(i)][z(r)], d.CarDistrAmpiezza[z(i)][z(r)],
                          d.CarDistrCodice[z(i)][z(r)]);
        for (int r = 1; r <= d.NumForzeConc[z(i)]; ++r)
            s.forza(j, d.ForzaConc[z(i)][z(r)], L - d.ForzaDistanza[z(i)][z(r)], d.ForzaCodice[z(i)][z(r)]);
        for (int r = 1; r <= d.NumCoppie[z(i)]; ++r)
            s.coppia(j, -d.CoppiaConc[z(i)][z(r)], L - d.CoppiaDistanza[z(i)][z(r)], d.CoppiaCodice[z(i)][z(r)]);
    }
    for (int i = 1; i <= n + 1; ++i) s.d.LarghezzaAppoggio[z(n + 2 - i)] = d.LarghezzaAppoggio[z(i)];
    return s;
}

TEST_F(Meccanica, AMirroredBeamGivesMirroredResults) {
    Trave t(3, 500, 30, 50, 1000);
    t.campata(1, 420, 30, 45, 900).campata(3, 560, 35, 55, 1300).campata(0, 130, 30, 45, 700);
    t.distribuito(1, 2000, 800, 40, 300).forza(2, 2500, 150).coppia(3, 2000, 200).distribuito(3, 1200, 1200, 0, 560);
    t.forza(0, 600, 20);
    for (bool patterns : {false, true}) {
        t.pattern(patterns);
        const RisultatiTrave a = calcola(t), b = calcola(Specchio(t));
        ASSERT_TRUE(a.Riuscito && b.Riuscito);
        const int n = a.n;
        const double tol = 2e-3;
        const auto vicino = [&](double x, double y, const std::string& cosa) {
            EXPECT_NEAR(x, y, tol * std::max(1.0, std::fabs(x))) << cosa << (patterns ? " (patterns)" : "");
        };
        for (int i = 1; i <= n + 1; ++i) {
            vicino(a.MomentoAppoggio[z(i)], b.MomentoAppoggio[z(n + 2 - i)], "support moment " + std::to_string(i));
            vicino(a.ArmNecAppoggio[z(i)], b.ArmNecAppoggio[z(n + 2 - i)], "support steel " + std::to_string(i));
        }
        for (int s = 1; s <= n; ++s) {
            const int m = n + 1 - s;
            vicino(a.TaglioSinMax[z(s)], b.TaglioDesMax[z(m)], "left shear " + std::to_string(s));
            vicino(a.TaglioDesMax[z(s)], b.TaglioSinMax[z(m)], "right shear " + std::to_string(s));
            vicino(a.MomentoCampata[z(s)], b.MomentoCampata[z(m)], "span moment " + std::to_string(s));
            vicino(a.ArmNecInferiore[z(s)], b.ArmNecInferiore[z(m)], "bottom steel " + std::to_string(s));
            vicino(a.ArmNecStaffeSx[z(s)], b.ArmNecStaffeDx[z(m)], "stirrups " + std::to_string(s));
        }
        if (!patterns)
            for (int k = 0; k <= n; ++k)
                vicino(a.MomentoAppoggioCondizione[1][z(k)], b.MomentoAppoggioCondizione[1][z(n - k)], "condition 1");
    }
}

struct CasoIncastro {
    const char* nome;
    int campata;  // 2 inner span, 1 end span of three
    double F, a, Fq;  // force and position (m), or a uniform q over the span when F is 0
    double FL, FR;    // expected, times L (force) or L² (q)
};
std::ostream& operator<<(std::ostream& o, const CasoIncastro& c) { return o << c.nome; }

class Incastro : public Meccanica, public ::testing::WithParamInterface<CasoIncastro> {};

TEST_P(Incastro, FixedEndMomentsOfTheTextbook) {
    const CasoIncastro& c = GetParam();
    Trave t(3, 800, 30, 50, 0);
    if (c.F != 0) t.forza(c.campata, c.F, c.a * 100);
    else t.distribuito(c.campata, c.Fq, c.Fq, 0, 800);
    const RisultatiTrave r = calcola(t);
    const MomentiIncastro m = MomentiIncastroPerfetto(r, 1, c.campata);
    const double k = c.F != 0 ? c.F * 8 : c.Fq * 64;
    if (c.campata == 2) {
        EXPECT_NEAR(m.FL, c.FL * k, 5e-4 * k) << c.nome;
    }
    EXPECT_NEAR(m.FR, c.FR * k, 5e-4 * k) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Incastro,
    ::testing::Values(CasoIncastro{"mid_force", 2, 1000, 4, 0, 1.0 / 8, 1.0 / 8},
                      CasoIncastro{"quarter_force", 2, 1000, 2, 0, 9.0 / 64, 3.0 / 64},
                      CasoIncastro{"whole_row_inner", 2, 0, 0, 1000, 1.0 / 12, 1.0 / 12},
                      CasoIncastro{"whole_row_end_span", 1, 0, 0, 1000, 0, 1.0 / 8}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Meccanica, SpanMaximaOfTheSimplySupportedSpan) {
    Trave t(1, 600, 30, 50, 1000);
    RisultatiTrave r = calcola(t);
    double VS, VD;
    EXPECT_NEAR(MomentoMassimo(r, 1, 1, VS, VD), 4500, 1e-6);
    EXPECT_NEAR(VS, 3000, 1e-9);
    EXPECT_NEAR(VD, -3000, 1e-9);

    Trave f(1, 600, 30, 50, 0);
    f.forza(1, 2000, 300);
    r = calcola(f);
    EXPECT_NEAR(MomentoMassimo(r, 1, 1, VS, VD), 3000, 1e-9);
    double V;
    MomentoX(r, 1, 1, 3, V);
    EXPECT_NEAR(V, -1000, 1e-9);  // to the right of the force

    // No change of sign: the moment at the left end.
    Trave g(1, 600, 30, 50, 0);
    RisultatiTrave rg = calcola(g);
    rg.MomentoAppoggioCondizione[1][0] = -5000;
    rg.MomentoAppoggioCondizione[1][1] = 40000;
    EXPECT_NEAR(MomentoMassimo(rg, 1, 1, VS, VD), -5000, 1e-9);
}

TEST_F(Meccanica, TheSpanMomentIsTheLargestOfTheSpanNotTheFirstZeroShear) {
    // 6 m, G1 1000, a couple of +12000 kg·m at 4.50 m: the first zero of the shear is at 1 m
    // (500 kg·m); the largest moment, 6375 kg·m, stands right of the couple.
    Trave t(1, 600, 30, 60, 1000);
    t.coppia(1, 12000, 450);
    const RisultatiTrave r = calcola(t);
    EXPECT_NEAR(r.MomentoMaxCondizione[1][1], 500, 1e-6);
    EXPECT_NEAR(r.MomentoCampata[1], 6375, 1e-6);
    EXPECT_NEAR(r.ArmNecInferiore[1], 100 * 6375 / (0.9 * 57 * 2600), 1e-9);
}

TEST_F(Meccanica, DeflectionOfTheSimplySupportedAndOfTwoEqualSpans) {
    // Two equal 5 m spans 30 × 50, g 1000: qL⁴/(192 EI).
    Trave t(2, 500, 30, 50, 1000);
    RisultatiTrave r = calcola(t);
    const double EI = r.RigidezzaFlessionale[1];
    EXPECT_NEAR(r.FrecciaMax, 1000 * 1000 * std::pow(5, 4) / (192 * EI), 1e-3 * r.FrecciaMax);

    // A mid-span force: PL³/(48EI) (plus the tiny share of the loaded span's 0.001 kg/m).
    Trave f(1, 500, 30, 50, 0);
    f.forza(1, 3000, 250);
    r = calcola(f);
    EXPECT_NEAR(r.FrecciaMax, 1000 * 3000 * 125 / (48 * r.RigidezzaFlessionale[1]), 1e-4 * r.FrecciaMax);

    // The closed forms against the unit-load integral of a row cut in fine strips.
    const double L = 6;
    double strisce = 0;
    for (int k = 0; k < 20000; ++k) {
        const double x = 1 + (k + 0.5) * 3.5 / 20000, q = 2000 + (x - 1) * (500 - 2000) / 3.5;
        strisce += FrecciaForza(q * 3.5 / 20000, x, L);
    }
    EXPECT_NEAR(FrecciaRiga(2000, 500, 1, 4.5, L), strisce, 1e-6 * strisce);
    EXPECT_NEAR(FrecciaCoppia(100, 0, L), 100 * L * L / 16, 1e-12);
    EXPECT_NEAR(FrecciaCoppia(100, L / 2, L), 0, 1e-12);
    EXPECT_NEAR(FrecciaCoppia(100, L, L), -100 * L * L / 16, 1e-12);
}

// Two 5 m spans 30 × 50, G1 1000, a permanent row of 1000 kg/m on span 1 and a variable one on
// span 2: the condition that loads span 2 alone still carries span 1's row (three-moment
// equation: M_B = −(2000 + 2000)·5²/16, span 1's left reaction 2000·5/2 − 6250/5).
TEST_F(Meccanica, PermanentRowsActInEveryCondition) {
    Trave t(2, 500, 30, 50, 1000);
    t.pattern().distribuito(1, 1000, 1000, 0, 500, 1).distribuito(2, 1000, 1000, 0, 500, 2);
    const RisultatiTrave r = calcola(t);
    ASSERT_FALSE(r.CampataCaricata[3][1]);
    ASSERT_TRUE(r.CampataCaricata[3][2]);
    EXPECT_NEAR(r.MomentoAppoggioCondizione[3][1], -6250, 1e-3 * 6250);
    EXPECT_NEAR(ReazioniCampata(r, 3, 1).RA, 3750, 1e-3 * 3750);
    const double EI = r.RigidezzaFlessionale[1];
    const Membro campata{5, EI, {{0, 5, 2000, 2000}}, {}, {}};
    EXPECT_NEAR(r.MomentoAppoggioCondizione[3][1], RisolviTelaio({{}, campata, campata, {}}).MomentoAppoggio[1],
                1e-3 * 6250);
    // Span 2 sags most with both spans at 2000 kg/m: 5qL⁴/384 plus the end moments' (M_B L²/16).
    const double f = 1000 * (5 * 2000 * std::pow(5, 4) / 384 - 6250 * 25.0 / 16) / EI;
    EXPECT_NEAR(r.FrecciaCampata[2], f, 1e-3 * f);
    ConfrontaConRigidezza(r, "a permanent row on span 1 only");
}

// A parapet on a 1.5 m cantilever: G1 1000 and a permanent 1000 kg at the tip act in every
// condition (T.A.: 1000·1.5²/2 + 1000·1.5), with their permanent factors in limit states (1.3
// on G1, 1.5 on the force, 0.8 when it is favourable); a variable 400 kg at the tip follows the
// pattern, where the adjacent end span is not loaded.
struct CasoParapetto {
    const char* nome;
    bool destro, sl, favorevole;
    double permanente, variabile;  // cantilever moment of the permanent loads, of the variable force
};
std::ostream& operator<<(std::ostream& o, const CasoParapetto& c) { return o << c.nome; }

class Parapetto : public Meccanica, public ::testing::WithParamInterface<CasoParapetto> {};

TEST_P(Parapetto, PermanentCantileverRowsActInEveryCondition) {
    const CasoParapetto& c = GetParam();
    Trave t(2, 500, 30, 50, 1000);
    const int i = c.destro ? 3 : 0;
    const double punta = c.destro ? 150 : 0;
    t.pattern().campata(i, 150, 30, 50, 1000).forza(i, 1000, punta, 1, c.favorevole).forza(i, 400, punta, 2);
    if (c.sl) t.sl();
    const RisultatiTrave r = calcola(t);
    for (int h = 1; h <= 3; ++h) {
        const bool caricato = !r.CampataCaricata[z(h)][c.destro ? 2 : 1];
        const double atteso = c.permanente + (caricato ? c.variabile : 0);
        const double M = c.destro ? r.MomentoSbalzoDes[z(h)] : r.MomentoSbalzoSin[z(h)];
        EXPECT_NEAR(M, atteso, 1e-9 * atteso) << c.nome << ", condition " << h;
        EXPECT_NEAR(r.MomentoAppoggioCondizione[z(h)][c.destro ? 2 : 0], -atteso, 1e-9 * atteso);
    }
    ConfrontaConRigidezza(r, c.nome);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Parapetto,
    ::testing::Values(CasoParapetto{"left_ta", false, false, false, 2625, 600},
                      CasoParapetto{"right_ta", true, false, false, 2625, 600},
                      CasoParapetto{"left_sl", false, true, false, 1.3 * 1125 + 1.5 * 1500, 1.5 * 600},
                      CasoParapetto{"left_sl_favourable", false, true, true, 1.3 * 1125 + 0.8 * 1500, 1.5 * 600}),
    [](const auto& info) { return std::string(info.param.nome); });

// Three 5 m spans, G1 1000 and a variable 2000 kg/m on each, a permanent upward 3000 kg at the
// middle of span 2. The deepest hogging under the force comes with spans 1 and 3 loaded and
// span 2 not (three-moment equation: M_B = M_C = −3875, under the force −3875 + 1000·5²/8 −
// 3000·5/4 = −4500), a trough the first zero of the shear (at 1 m) does not reach.
TEST_F(Meccanica, AnUpwardPermanentForceMakesItsTroughInEveryCondition) {
    Trave t(3, 500, 30, 50, 1000);
    t.pattern().forza(2, -3000, 250, 1, true);
    for (int i = 1; i <= 3; ++i) t.distribuito(i, 2000, 2000, 0, 500, 2);
    const RisultatiTrave r = calcola(t);
    ConfrontaConRigidezza(r, "upward permanent force");
    double piu_basso = 0;
    for (int h = 1; h <= 4; ++h) {
        const SoluzioneTelaio s = RisolviTelaio(MembriCondizione(r, h));
        const double q = 1000 + (r.CampataCaricata[z(h)][2] ? 2000 : 0);
        const double atteso = (s.MomentoAppoggio[1] + s.MomentoAppoggio[2]) / 2 + q * 25 / 8 - 3000 * 5.0 / 4;
        // Within 0.1 % of the condition's largest moment, as the support moments.
        const double scala = std::max({std::fabs(atteso), std::fabs(s.MomentoAppoggio[1]), std::fabs(s.MomentoAppoggio[2])});
        double V;
        EXPECT_NEAR(MomentoX(r, h, 2, 2.5, V), atteso, 1e-3 * scala) << "condition " << h;
        piu_basso = std::min(piu_basso, atteso);
    }
    EXPECT_NEAR(piu_basso, -4500, 1e-3 * 4500);
    EXPECT_NEAR(r.MomentoNegCampata[2], piu_basso, 1e-3 * 4500);
    EXPECT_NEAR(r.ArmNecSuperiore[2], 100 * 4500 / (0.9 * 47 * 2600), 1e-3 * r.ArmNecSuperiore[2]);
}

// One 6 m span 30 × 50, G1 1000, a permanent couple of 24000 kg·m: its shear never changes sign, so the
// span value of the first zero is the end's 0, while statics give −14625 kg·m on one side of
// the couple (left of +24000 at 4.5 m, right of −24000 at 1.5 m). The top steel of the span
// follows (T.A., d 47 cm, 2600 kg/cm²).
TEST_F(Meccanica, TheHoggingOfTheSpanIsTheDeepestOfTheSpanNotTheFirstZeroShear) {
    for (const auto& [C, a] : {std::pair{24000.0, 450.0}, std::pair{-24000.0, 150.0}}) {
        Trave t(1, 600, 30, 50, 1000);
        t.coppia(1, C, a, 1);
        const RisultatiTrave r = calcola(t);
        const double RA = 1000 * 6 / 2.0 - C / 6, x = a / 100;
        const double statica = std::min(RA * x - 1000 * x * x / 2, RA * x - 1000 * x * x / 2 + C);
        EXPECT_NEAR(statica, -14625, 1e-9);
        EXPECT_NEAR(r.MomentoMaxCondizione[1][1], 0, 1e-9) << C;
        EXPECT_NEAR(r.MomentoNegCampata[1], statica, 1e-3 * 14625) << C;
        EXPECT_NEAR(r.ArmNecSuperiore[1], 100 * 14625 / (0.9 * 47 * 2600), 1e-3 * 13.3) << C;
    }
}

// A 2 m span with a 3 m cantilever, G1 1000 on both, a variable 1000 kg/m on the span and
// 3000 kg/m on the cantilever, patterns on.
// Statics of the span (L 2 m, cantilever moment Mc at the support next to it): the end at the
// far support carries g·L/2 − Mc/L, an uplift. Its largest magnitude comes with the cantilever
// loaded and the span not: 1000 − 4000·3²/2/2 = −8000 kg; with the span loaded and the
// cantilever not it is only 2000 − 1000·3²/2/2 = −250 kg. The stirrups of that end follow the
// 8000 kg (T.A., σs 2600). Pins the left end's envelope, which took the largest signed shear
// (−250) rather than the largest magnitude; the right end always took the magnitude.
TEST_F(Meccanica, TheEndShearEnvelopesTakeTheLargestMagnitudeOfAnUplift) {
    for (bool destro : {true, false}) {
        Trave t(1, 200, 30, 50, 1000);
        const int sbalzo = destro ? 2 : 0;
        t.campata(sbalzo, 300, 30, 50, 1000);
        t.distribuito(1, 1000, 1000, 0, 200).distribuito(sbalzo, 3000, 3000, 0, 300);
        t.pattern();
        const RisultatiTrave r = calcola(t);
        const double V = destro ? r.TaglioSinMax[1] : r.TaglioDesMax[1];
        const double Asw = destro ? r.ArmNecStaffeSx[1] : r.ArmNecStaffeDx[1];
        const std::string nome = destro ? "right cantilever" : "left cantilever";
        EXPECT_NEAR(std::fabs(V), 8000, 1e-6 * 8000) << nome;
        const double d = r.AltezzaUtile[1];
        EXPECT_NEAR(Asw, std::max(100 * 8000 * (1 - r.Parametri.TaglioParete) / (0.9 * d * 2600), 0.1 * 30 + 0.015 * d),
                    1e-6 * Asw)
            << nome;
    }
}

}  // namespace
}  // namespace dunor::test
