// The counterweight member's checks against methods written here: the cracked rectangle with
// both layers (the homogenised section's neutral axis and inertia), the resisting moment by a
// fibre sum of the parabola-rectangle block (tests/common/sections/somma_fibre.h) at the limit
// strains, and the stirrups' shear resistance 0.9 d (Asw/s) fyd with Asw the legs of one stirrup.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/cantilevers/verifiche_contrappeso.h"
#include "common/materials/materiali.h"
#include "tests/common/sections/somma_fibre.h"

namespace dunor {
namespace {

double Area(int fi) { return std::numbers::pi * (fi / 10.0) * (fi / 10.0) / 4; }

MaterialiCalcolo C25B450C() {
    DatiMateriali d;
    d.Rck = 300;
    d.Fyk = 4500;
    d.TipoAcciaio = "B450C";
    d.CoeffOmog = 15;
    d.Copriferro = 2.5;
    return CalcolaMateriali(d);
}

// The counterweight beam of a 150 cm corner: 25 × 24, 3ø12 on top, 2ø12 below, ø8/14.
MembroContrappeso Trave() {
    MembroContrappeso s;
    s.Base = 25;
    s.Altezza = 24;
    s.Copriferro = 2.5;
    s.AreaSup = 3 * Area(12);
    s.AreaInf = 2 * Area(12);
    s.FiPrincipale = 12;
    s.Bracci = 2;
    s.FiStaffe = 8;
    s.PassoStaffe = 14;
    return s;
}

TEST(VerificheContrappeso, TensioniDelRettangoloFessurato) {
    const MaterialiCalcolo m = C25B450C();
    const MembroContrappeso s = Trave();
    const double M = 2000, V = 3000;  // kg·m, kg
    const VerificheContrappeso r = VerificaContrappesoTA(m, s, M, V);
    ASSERT_TRUE(r.Valido) << r.Errore;
    // The top bars in tension at d = H − c, the bottom ones compressed c above the bottom face:
    // b x²/2 + n A'(x − c) = n A (d − x), solved for x.
    const double b = 25, d = 21.5, c = 2.5, n = 15, A = s.AreaSup, A2 = s.AreaInf;
    const double p = n * (A + A2), q = n * (A * d + A2 * c);
    const double x = (-p + std::sqrt(p * p + 2 * b * q)) / b;
    const double I = b * x * x * x / 3 + n * A2 * (x - c) * (x - c) + n * A * (d - x) * (d - x);
    EXPECT_NEAR(r.SigmaC, 100 * M * x / I, 1e-6 * 100 * M * x / I);
    EXPECT_NEAR(r.SigmaFe, n * 100 * M * (d - x) / I, 1e-6 * n * 100 * M * (d - x) / I);
    EXPECT_GT(r.Tau, 0);
}

// The resisting moment of a rectangle b × H with A1 stretched at H − c and A2 at c, from the
// limit strains (εcu at the top, or εud in the stretched bars) and the equilibrium found by
// bisection on the neutral axis.
double MomentoUltimoFibre(const MaterialiCalcolo& m, double b, double H, double c, double A1, double A2) {
    const testing::LeggiMateriali leggi{m.Fcd, m.Fyd, m.EAcciaio, m.EpsC2};
    auto stato = [&](double x) {
        const double d = H - c;
        double ec = m.EpsCu, es = m.EpsCu * (d - x) / x;
        if (es > m.EpsUd) {
            es = m.EpsUd;
            ec = m.EpsUd * x / (d - x);
        }
        // Strains compression positive, linear in depth through ec at 0 and −es at d.
        const double sotto = ec - (ec + es) * H / d;
        return testing::somma_fibre(H, [&](double y1, double y2) { return b * (y2 - y1); },
                                    {{A1, H - c}, {A2, c}}, ec, sotto, leggi, 4000);
    };
    double lo = 0.01, hi = H - c - 0.01;
    for (int i = 0; i < 60; ++i) {
        const double x = (lo + hi) / 2;
        (stato(x).N > 0 ? hi : lo) = x;
    }
    return stato((lo + hi) / 2).M / 100;
}

TEST(VerificheContrappeso, StatiLimite) {
    const MaterialiCalcolo m = C25B450C();
    const MembroContrappeso s = Trave();
    const RapportiCombinazioneSbalzo k{900.0 / 1280, 700.0 / 1280, 620.0 / 1280};
    const VerificheContrappeso r = VerificaContrappesoSL(m, s, 2000, 3369.6, k);
    ASSERT_TRUE(r.Valido) << r.Errore;
    const double Mu = MomentoUltimoFibre(m, 25, 24, 2.5, s.AreaSup, s.AreaInf);
    EXPECT_NEAR(r.MomentoUltimo, Mu, 0.005 * Mu);
    EXPECT_GT(r.AsseNeutro, 0);
    EXPECT_LT(r.AsseNeutro, 21.5);
    // The stirrups: two legs of ø8 at 14 cm, 0.9 d (Asw/s) fyd.
    EXPECT_NEAR(r.VRsd, 0.9 * 21.5 * (2 * Area(8) / 14) * m.Fyd, 1.0);
    EXPECT_NEAR(r.VRsd, 5437, 1.0);
    // At 30 cm they resist less than half, however large the area per metre was.
    MembroContrappeso rada = s;
    rada.PassoStaffe = 30;
    const VerificheContrappeso t = VerificaContrappesoSL(m, rada, 2000, 3369.6, k);
    EXPECT_NEAR(t.VRsd, 2537, 1.0);
    EXPECT_DOUBLE_EQ(t.VRd, r.VRd);
    // The cracking check under the service share of the moment: the rare stresses are those of
    // the cracked section under 900/1280 of it.
    const VerificheContrappeso ta = VerificaContrappesoTA(m, s, 2000 * k.Rara, 0);
    EXPECT_NEAR(r.SigCRara, ta.SigmaC, 1e-6 * ta.SigmaC);
    EXPECT_NEAR(r.SigSRara, ta.SigmaFe, 1e-6 * ta.SigmaFe);
    EXPECT_GT(r.MomFessQP, 0);
}

TEST(VerificheContrappeso, IngressiInutilizzabili) {
    const MaterialiCalcolo m = C25B450C();
    MembroContrappeso s = Trave();
    s.Altezza = 4;  // not above twice the cover
    EXPECT_FALSE(VerificaContrappesoSL(m, s, 2000, 3000, {1, 1, 1}).Valido);
}

}  // namespace
}  // namespace dunor
