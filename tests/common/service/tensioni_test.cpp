#include "common/service/tensioni.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "common/materials/materiali.h"

namespace dunor {
namespace {

class TensioniTest : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        Materiali.CoeffOmog = 15;
        Materiali.Copriferro = 5;
    }
};

// Forces and moment of the stress state a cracked-section routine returns, summed over thin
// strips of the real outline: concrete linear from σc at the compressed face to 0 at x, bars
// at n times the concrete stress of their level. Independent of the routine's closed forms.
struct Equilibrio {
    double N;        // resultant, compression positive [kg]
    double M;        // moment about the tensioned bars [kg·cm]
    double braccio;  // lever arm between the compression resultant and the tensioned bars [cm]
};

Equilibrio equilibrio(double B, double Bw, double Hf, double d, double c1, double As, double As1,
                      bool T, bool web_compressed, double x, double sc, double ss) {
    const double H = d + c1;
    const int strisce = 200000;
    double C = 0, MC = 0;
    for (int i = 0; i < strisce; ++i) {
        const double y = (i + 0.5) * x / strisce;  // depth from the compressed face
        double b = B;
        if (T) {
            const double dal_lembo_superiore = web_compressed ? H - y : y;
            b = dal_lembo_superiore < Hf ? B : Bw;
        }
        const double f = sc * (x - y) / x * b * x / strisce;
        C += f;
        MC += f * (d - y);
    }
    const double s1 = 15 * sc * (x - c1) / x;
    C += As1 * s1;
    MC += As1 * s1 * (d - c1);
    return {C - As * ss, MC, MC / C};
}

TEST_F(TensioniTest, WorkedRectangle) {
    double x = 0, sc = 0, ss = 0, tau = 0;
    auto e = CalcolaTensioni(10000, 0, 30, 0, 45, 0, 10, 0, x, sc, ss, tau);
    ASSERT_TRUE(e.Valido()) << e.Errore;
    EXPECT_NEAR(x, 16.79, 0.005);
    EXPECT_NEAR(sc, 100.7, 0.05);
    EXPECT_NEAR(ss, 2538, 0.5);
    EXPECT_NEAR(100 * 10000 * x / sc, 166702, 1);  // the second moment behind σc

    // A negative moment with the bars on top gives the same stresses.
    double x2 = 0, sc2 = 0, ss2 = 0, tau2 = 0;
    ASSERT_TRUE(CalcolaTensioni(-10000, 0, 30, 0, 45, 0, 0, 10, x2, sc2, ss2, tau2).Valido());
    EXPECT_DOUBLE_EQ(x2, x);
    EXPECT_DOUBLE_EQ(sc2, sc);
    EXPECT_DOUBLE_EQ(ss2, ss);
}

// Cracked sections with both bar layers, checked by the equilibrium of the stresses found:
// resultant 0 (pure bending), moment equal to M, σs = n σc (d - x)/x, and the shear stress
// equal to V / (b z) with z the lever arm of the internal forces (Jourawski on the cracked
// section, as in any reinforced-concrete textbook).
struct CasoTensioni {
    const char* nome;
    double M, V, B, Bw, d, Hf, AsInf, AsSup;
    const char* forma;
    double soglia;  // the depth the neutral axis is meant to pass (oltre) or not: the branch tested
    bool oltre;
};

void PrintTo(const CasoTensioni& c, std::ostream* os) { *os << c.nome; }

class TensioniEquilibrio : public TensioniTest,
                           public ::testing::WithParamInterface<CasoTensioni> {};

TEST_P(TensioniEquilibrio, StressesBalanceTheMoment) {
    const CasoTensioni& k = GetParam();
    double x = 0, sc = 0, ss = 0, tau = 0;
    auto e =
        CalcolaTensioni(k.M, k.V, k.B, k.Bw, k.d, k.Hf, k.AsInf, k.AsSup, x, sc, ss, tau, k.forma);
    ASSERT_TRUE(e.Valido()) << k.nome << ": " << e.Errore;
    EXPECT_EQ(x > k.soglia, k.oltre) << k.nome << ": x = " << x;
    const bool T = std::string(k.forma) != "R";
    const bool web = k.M < 0;
    const double As = web ? k.AsSup : k.AsInf, As1 = web ? k.AsInf : k.AsSup;
    const Equilibrio q = equilibrio(k.B, k.Bw, k.Hf, k.d, 5, As, As1, T, web, x, sc, ss);
    const double Mcm = std::fabs(k.M) * 100;
    EXPECT_NEAR(q.N, 0, 1e-4 * Mcm / k.d) << k.nome;
    EXPECT_NEAR(q.M, Mcm, 1e-4 * Mcm) << k.nome;
    EXPECT_NEAR(ss, 15 * sc * (k.d - x) / x, 1e-9 * ss) << k.nome;
    const double b_tau = T ? k.Bw : k.B;
    EXPECT_NEAR(tau, k.V / (b_tau * q.braccio), 1e-3 * std::fabs(tau)) << k.nome;
}

INSTANTIATE_TEST_SUITE_P(Sezioni, TensioniEquilibrio,
                         ::testing::Values(CasoTensioni{"rectangle, both layers", 12000, 8000, 30,
                                                        30, 55, 0, 12.06, 6.03, "R", 5, true},
                                           CasoTensioni{"rectangle, negative moment", -9000, 5000,
                                                        25, 25, 45, 0, 4.02, 9.42, "R", 5, true},
                                           CasoTensioni{"T, axis inside the flange", 15000, 6000,
                                                        100, 30, 55, 12, 10, 2, "T", 12, false},
                                           CasoTensioni{"T, axis in the web", 30000, 9000, 80, 25,
                                                        50, 5, 30, 4, "T", 5, true},
                                           CasoTensioni{"T, web compressed", -14000, 7000, 100, 30,
                                                        55, 12, 3, 10, "T", 60 - 12, false},
                                           CasoTensioni{"T, web compressed into the flange", -20000,
                                                        7000, 60, 10, 35, 20, 6, 25, "T", 40 - 20,
                                                        true}),
                         [](const auto& info) { return "caso" + std::to_string(info.index); });

TEST_F(TensioniTest, TWithAxisInTheFlangeEqualsTheWideRectangle) {
    double xr = 0, scr = 0, ssr = 0, taur = 0, xt = 0, sct = 0, sst = 0, taut = 0;
    ASSERT_TRUE(
        CalcolaTensioni(15000, 6000, 100, 30, 55, 12, 10, 2, xr, scr, ssr, taur, "R").Valido());
    ASSERT_TRUE(
        CalcolaTensioni(15000, 6000, 100, 30, 55, 12, 10, 2, xt, sct, sst, taut, "T").Valido());
    ASSERT_LT(xt, 12);
    EXPECT_DOUBLE_EQ(xt, xr);
    EXPECT_DOUBLE_EQ(sct, scr);
    EXPECT_DOUBLE_EQ(sst, ssr);
    EXPECT_NEAR(taut, taur * 100 / 30, 1e-9 * taut);  // τ over the web width
}

TEST_F(TensioniTest, EmptySectionLeavesOutputsAndBadInputIsRefused) {
    double x = 1, sc = 2, ss = 3, tau = 4;
    EXPECT_EQ(CalcolaTensioni(10000, 0, 30, 0, 45, 0, 0, 0, x, sc, ss, tau).Stato,
              Esito::Invariato);
    EXPECT_EQ(CalcolaTensioni(10000, 0, 0, 0, 45, 0, 10, 0, x, sc, ss, tau).Stato,
              Esito::Invariato);
    EXPECT_EQ(x + sc + ss + tau, 10);

    struct Caso {
        const char* nome;
        double B, d, n;
        const char* testo;
    } casi[] = {
        {"no homogenisation coefficient", 30, 45, 0, "n = 0"},
        {"no effective depth", 30, 0, 15, "d = 0"},
        {"rectangle given only a web width", 0, 45, 15, "B = 0"},
    };
    for (const auto& c : casi) {
        Materiali.CoeffOmog = c.n;
        x = sc = ss = tau = 7;
        auto e = CalcolaTensioni(10000, 0, c.B, 30, c.d, 0, 10, 0, x, sc, ss, tau);
        EXPECT_EQ(e.Stato, Esito::NonValido) << c.nome;
        EXPECT_NE(e.Errore.find(c.testo), std::string::npos) << c.nome << ": " << e.Errore;
        EXPECT_EQ(x + sc + ss + tau, 0) << c.nome << ": stale outputs";
    }
}

class FessurazioneTest : public TensioniTest {
protected:
    void SetUp() override {
        TensioniTest::SetUp();
        Materiali.TipoAcciaio = "B450C";
        Materiali.Fyk = 4500;
        Materiali.Rck = 300;
        CalcolaMateriali();
    }
    double McrQP = -1, WkQP = -1, McrFr = -1, WkFr = -1;
    EsitoVerifica verifica(double M, double B, double Bw, double Hf, double H, double AsInf,
                           double AsSup, double N = 0) {
        return VerificaFessurazione(M, B, Bw, Hf, H, 16, AsInf, AsSup, 5, 1, 0.7, 0.5, McrQP, WkQP,
                                    McrFr, WkFr, N);
    }
};

TEST_F(FessurazioneTest, StressesOfTheCombinations) {
    ASSERT_TRUE(verifica(10000, 30, 30, 0, 50, 10, 0).Valido());
    EXPECT_NEAR(RisultatiEsercizio.SigCRara, 100.7, 0.05);
    EXPECT_NEAR(RisultatiEsercizio.SigSRara, 2538, 0.5);
    EXPECT_NEAR(RisultatiEsercizio.SigCQP, 100.7 / 2, 0.05);
    EXPECT_NEAR(RisultatiEsercizio.SigSQP, 2538.0 / 2, 0.5);
    EXPECT_EQ(RisultatiEsercizio.AreaFerriTesi, 10);
    EXPECT_TRUE(RisultatiEsercizio.Valido);

    ASSERT_TRUE(verifica(-10000, 30, 30, 0, 50, 3, 10).Valido());
    EXPECT_EQ(RisultatiEsercizio.AreaFerriTesi, 10);
}

// The uncracked second moment used to leave the bars out, so the cracking moment came out
// below that of the plain concrete section.
TEST_F(FessurazioneTest, CrackingMomentCountsTheBars) {
    ASSERT_TRUE(verifica(10000, 30, 30, 0, 50, 10, 0).Valido());
    // Homogenised rectangle 30 x 50, αe As at 45 cm, about its own centroid.
    const double ae = Materiali.EAcciaio / Materiali.Ecm;
    const double A = 1500 + ae * 10;
    const double yG = (1500 * 25 + ae * 10 * 45) / A;
    const double I =
        30.0 * 50 * 50 * 50 / 12 + 1500 * (25 - yG) * (25 - yG) + ae * 10 * (45 - yG) * (45 - yG);
    EXPECT_NEAR(McrQP, Materiali.Fcfm * I / (50 - yG) / 100, 1e-6 * McrQP);
    EXPECT_NEAR(McrQP, 4297.7, 0.1);
    EXPECT_GT(McrQP, Materiali.Fcfm * 30 * 50 * 50 / 6 / 100);
    EXPECT_EQ(McrFr, McrQP);
}

// Widths worked by hand (values computed independently from the same section):
// srm = 50 + 0.25 k1 k2 φ / ρr with ρr = 10 / (2.5·5·30), εsm = σs/Es (1 - β1 β2 (Mcr/M)²).
TEST_F(FessurazioneTest, CrackWidthsByBarGrade) {
    struct Caso {
        const char* grado;
        double qp, fr;
    } casi[] = {{"B450C", 0.071256, 0.128383}, {"FeB32k", 0.142379, 0.221449}};
    for (const auto& c : casi) {
        Materiali.TipoAcciaio = c.grado;
        CalcolaMateriali();
        ASSERT_TRUE(verifica(10000, 30, 30, 0, 50, 10, 0).Valido()) << c.grado;
        EXPECT_NEAR(WkQP, c.qp, 5e-6) << c.grado;
        EXPECT_NEAR(WkFr, c.fr, 5e-6) << c.grado;
    }
    // With an axial force the spacing takes k2 = 1 and grows.
    Materiali.TipoAcciaio = "B450C";
    CalcolaMateriali();
    ASSERT_TRUE(verifica(10000, 30, 30, 0, 50, 10, 0, 5000).Valido());
    EXPECT_NEAR(WkQP, 0.071256 * (50 + 0.25 * 0.8 * 16 / (10 / 375.0)) / 110, 5e-6);
}

// Below the cracking moment the formula gave a negative width; there is no crack there.
TEST_F(FessurazioneTest, NoCrackBelowTheCrackingMoment) {
    ASSERT_TRUE(verifica(8000, 30, 30, 0, 50, 10, 0).Valido());  // QP 4000, frequent 5600
    ASSERT_NEAR(McrQP, 4297.7, 0.1);
    EXPECT_EQ(WkQP, 0);
    EXPECT_NEAR(WkFr, 0.089289, 5e-6);

    ASSERT_TRUE(verifica(3000, 30, 30, 0, 50, 10, 0).Valido());
    EXPECT_EQ(WkQP, 0);
    EXPECT_EQ(WkFr, 0);
}

// The service stresses of a T used to come from a rectangle as wide as the flange. Under a
// negative moment the web is compressed: the stresses are those of the web rectangle (the axis
// stays below the flange); with the axis below the flange of a positive moment, those of the T.
TEST_F(FessurazioneTest, TeeKeepsItsRealWidths) {
    double x = 0, sc = 0, ss = 0, tau = 0;
    ASSERT_TRUE(verifica(-10000, 100, 30, 12, 50, 3, 10).Valido());
    ASSERT_TRUE(CalcolaTensioni(-10000, 0, 30, 30, 45, 0, 3, 10, x, sc, ss, tau).Valido());
    ASSERT_LT(x, 50 - 12);
    EXPECT_NEAR(RisultatiEsercizio.SigCRara, sc, 1e-9 * sc);
    EXPECT_NEAR(RisultatiEsercizio.SigSRara, ss, 1e-9 * ss);

    ASSERT_TRUE(verifica(30000, 80, 25, 5, 50, 30, 4).Valido());
    ASSERT_TRUE(CalcolaTensioni(30000, 0, 80, 25, 45, 5, 30, 4, x, sc, ss, tau, "T").Valido());
    ASSERT_GT(x, 5);
    EXPECT_NEAR(RisultatiEsercizio.SigCRara, sc, 1e-9 * sc);
    EXPECT_NEAR(RisultatiEsercizio.SigSRara, ss, 1e-9 * ss);
    double xr = 0, scr = 0, ssr = 0;
    ASSERT_TRUE(CalcolaTensioni(30000, 0, 80, 25, 45, 5, 30, 4, xr, scr, ssr, tau, "R").Valido());
    EXPECT_GT(sc, scr * 1.01);  // the wide rectangle understated the concrete stress
}

TEST_F(FessurazioneTest, NoMomentOrNoTensionedBarsGivesZeroStresses) {
    ASSERT_TRUE(verifica(10000, 30, 30, 0, 50, 10, 0).Valido());
    const double mcr = McrQP, wq = WkQP;
    double M = 0.00005;
    auto e =
        VerificaFessurazione(M, 30, 30, 0, 50, 16, 10, 0, 5, 1, 0.7, 0.5, McrQP, WkQP, McrFr, WkFr);
    EXPECT_EQ(M, 0);
    EXPECT_EQ(e.Stato, Esito::Invariato);
    EXPECT_EQ(RisultatiEsercizio.SigCRara + RisultatiEsercizio.SigSRara +
                  RisultatiEsercizio.SigCQP + RisultatiEsercizio.SigSQP,
              0);
    EXPECT_EQ(McrQP, mcr);
    EXPECT_EQ(WkQP, wq);

    // A negative moment with no top bars.
    ASSERT_TRUE(verifica(10000, 30, 30, 0, 50, 10, 0).Valido());
    EXPECT_EQ(verifica(-10000, 30, 30, 0, 50, 10, 0).Stato, Esito::Invariato);
    EXPECT_EQ(RisultatiEsercizio.SigSRara, 0);
    EXPECT_EQ(WkQP, wq);
}

TEST_F(FessurazioneTest, UnusableInputMarksTheResultsNotValid) {
    ASSERT_TRUE(verifica(10000, 30, 30, 0, 50, 10, 0).Valido());
    double M = 10000;
    auto e =
        VerificaFessurazione(M, 30, 30, 0, 50, 16, 10, 0, 0, 1, 0.7, 0.5, McrQP, WkQP, McrFr, WkFr);
    EXPECT_EQ(e.Stato, Esito::NonValido);
    EXPECT_NE(e.Errore.find("c = 0"), std::string::npos) << e.Errore;
    EXPECT_FALSE(RisultatiEsercizio.Valido);
    EXPECT_EQ(RisultatiEsercizio.SigSRara, 0);
    EXPECT_EQ(McrQP + WkQP + McrFr + WkFr, 0);

    // Material constants never computed.
    AzzeraStatoProgramma();
    Materiali.CoeffOmog = 15;
    e = verifica(10000, 30, 30, 0, 50, 10, 0);
    EXPECT_FALSE(e.Valido());
    EXPECT_NE(e.Errore.find("Ecm = 0"), std::string::npos) << e.Errore;
    EXPECT_FALSE(RisultatiEsercizio.Valido);
}

}  // namespace
}  // namespace dunor
