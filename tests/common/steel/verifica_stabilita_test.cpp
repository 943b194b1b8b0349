// The member check against the building code worked by hand in each test: flexural buckling of
// an HEB 200 column (slenderness from L/i over λ1 = π√(E/fy), the buckling curves b and c), the
// tabulated reduction factors of the five curves, the elastic critical moment of a doubly
// symmetric I (the closed form in its π²EIz/L² · √(Iw/Iz + L²GIt/(π²EIz)) arrangement, with the
// torsion and warping constants of the rolled-section tables), the interaction of bending and
// compression by the amplified-moment formula and by the interaction factors of the
// "members susceptible to torsional deformations" tables.
#include "common/steel/verifica_stabilita.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "runtime/format.h"
#include "tests/common/steel/profili_prova.h"

namespace dunor::acciaio {
namespace {

using prova::Laminato;
constexpr double kPi = std::numbers::pi;
constexpr double E = 2100000, G = 807692, fy = 2350, gM1 = 1.05;

// A rolled profile with its outline's bounding box and centroid at its middle.
DatiVerStabilita Dati(const std::string& tipo, const ProfiloAcciaio& p, double Iy, double Iz, double L) {
    DatiVerStabilita d;
    d.TipoSezione = tipo;
    d.Profilato = p;
    d.Fyk = fy;
    d.Ftk = 3600;
    d.Area = p.AreaProfilo;
    d.InerziaXi = d.InerziaXOrig = Iy;
    d.InerziaEta = d.InerziaYOrig = Iz;
    d.XPoligono = {0, p.Base, p.Base, 0};
    d.YPoligono = {0, 0, p.Altezza, p.Altezza};
    d.XBaricentro = p.Base / 2;
    d.YBaricentro = p.Altezza / 2;
    d.EAcciaio = E;
    d.GAcciaio = G;
    d.GammaM1 = gM1;
    d.Loy = d.Loz = L;
    return d;
}

DatiVerStabilita Heb200(double L) { return Dati("Profilato H", prova::Heb200(), 5696, 2003, L); }
DatiVerStabilita Ipe300(double L) { return Dati("Profilato I", prova::Ipe300(), 8356, 603.8, L); }
DatiVerStabilita Upn200(double L) {
    return Dati("Profilato U", Laminato("UPN", 20, 7.5, 0.85, 1.15, 1.15, 32.2, 228, 51.8), 1910, 148, L);
}

// Reduction factor by its own arrangement: χ = 1 / (Φ + √(Φ² − λ²)) written as 2 / (1 + α(λ−0.2)
// + λ² + √((1 + α(λ−0.2) + λ²)² − 4λ²)).
double chi_curva(double lam, double alfa) {
    const double s = 1 + alfa * (lam - 0.2) + lam * lam;
    return std::min(1.0, 2 / (s + std::sqrt(s * s - 4 * lam * lam)));
}

// Relative slenderness from the geometric one: (L / i) / (π √(E / fy)).
double lambda_rel(double L, double I, double A) { return L / std::sqrt(I / A) / (kPi * std::sqrt(E / fy)); }

// Rolled I, curve b of lateral-torsional buckling (λLT0 = 0.4, β = 0.75), kc = 1.
double chi_lt(double lam) {
    const double phi = 0.5 * (1 + 0.34 * (lam - 0.4) + 0.75 * lam * lam);
    return std::min({1.0, 1 / (phi + std::sqrt(phi * phi - 0.75 * lam * lam)), 1 / (lam * lam)});
}

double mcr_doppio_t(double L, double Iz, double It, double Iw) {
    return kPi * kPi * E * Iz / (L * L) * std::sqrt(Iw / Iz + L * L * G * It / (kPi * kPi * E * Iz));
}

TEST(VerStabilita, ReductionFactorMatchesTheTabulatedCurves) {
    struct Caso {
        double lam, alfa, chi;
    } casi[] = {
        {0.2, 0.21, 1.0},     {0.1, 0.76, 1.0},     {0.5, 0.21, 0.9243}, {1.0, 0.34, 0.5970},
        {0.8, 0.49, 0.6622},  {1.5, 0.76, 0.2766},  {2.0, 0.13, 0.2323}, {1.2, 0.49, 0.4338},
    };
    for (const Caso& c : casi) EXPECT_NEAR(FattoreRiduzione(c.lam, c.alfa), c.chi, 6e-5) << c.lam << " " << c.alfa;
}

TEST(VerStabilita, ColumnBucklesAboutBothAxesByItsCurves) {
    // HEB 200 S235, 4 m about both axes: curve b about y, c about z (h/b ≤ 1.2, tf ≤ 100 mm).
    DatiVerStabilita d = Heb200(400);
    d.SforzoNormale = 60000;
    const RisultatiVerStabilita r = VerStabilita(d);
    ASSERT_EQ(r.Esito, EsitoVerStabilita::Eseguita);
    const double A = 78.08;
    const double ly = lambda_rel(400, 5696, A), lz = lambda_rel(400, 2003, A);
    EXPECT_NEAR(lz, 0.841, 1e-3);  // L/iz = 79.0, λ1 = 93.9
    EXPECT_NEAR(r.LambdaRelY, ly, 1e-9);
    EXPECT_NEAR(r.LambdaRelZ, lz, 1e-9);
    EXPECT_NEAR(r.NcrY, kPi * kPi * E * 5696 / (400.0 * 400), 1e-6);
    EXPECT_NEAR(r.ChiY, chi_curva(ly, 0.34), 1e-9);
    EXPECT_NEAR(r.ChiZ, chi_curva(lz, 0.49), 1e-9);
    EXPECT_NEAR(r.ChiZ, 0.6365, 5e-4);
    EXPECT_EQ(r.ChiMin, r.ChiZ);
    EXPECT_NEAR(r.NbRd, r.ChiZ * A * fy / gM1, 1e-6);
    EXPECT_NEAR(r.LambdaY, 400 / std::sqrt(5696 / A), 1e-9);
    EXPECT_NEAR(r.LambdaZ, 400 / std::sqrt(2003 / A), 1e-9);
    EXPECT_FALSE(r.AvvisoSnellezza);
    EXPECT_EQ(r.MetodoStabilita, "Metodo B");
    // Compression only: no interaction.
    EXPECT_FALSE(r.VerificaStabilitaEseguita);
    EXPECT_GT(r.Resistenze.NcRd, 0);
}

TEST(VerStabilita, BeamUnderUniformMomentBucklesLaterallyTorsionally) {
    // IPE 300 S235, 6 m, published It = 20.12 cm⁴ and Iw = 125.9·10³ cm⁶, Wpl,y = 628.4 cm³.
    DatiVerStabilita d = Ipe300(600);
    d.MomentoX = 5000;
    const RisultatiVerStabilita r = VerStabilita(d);
    ASSERT_EQ(r.Esito, EsitoVerStabilita::Eseguita);
    const double Mcr = mcr_doppio_t(600, 603.8, 20.12, 125.9e3);
    EXPECT_NEAR(Mcr / 100, 9040, 30);  // kg·m
    EXPECT_NEAR(r.Mcr, Mcr, 0.01 * Mcr);
    const double lam = std::sqrt(628.4 * fy / Mcr);
    EXPECT_NEAR(r.LambdaRelLT, lam, 0.005 * lam);
    EXPECT_NEAR(r.ChiLT, chi_lt(lam), 0.003);
    EXPECT_NEAR(r.MbRd, chi_lt(lam) * 628.4 * fy / gM1, 0.003 * r.MbRd);
    EXPECT_EQ(r.FattoreF, 1.0);
    EXPECT_EQ(r.ModuloResistenteY, 628.4);
    // No compression: no flexural buckling, no interaction.
    EXPECT_EQ(r.NbRd, 0);
    EXPECT_EQ(r.ChiMin, 0);
    EXPECT_FALSE(r.VerificaStabilitaEseguita);
}

TEST(VerStabilita, MomentShapeFactorKcRaisesChiLT) {
    // χLT,mod = χLT / f, f = 1 − 0.5(1 − kc)(1 − 2(λLT − 0.8)²) ≤ 1, χLT,mod ≤ 1 and ≤ 1 / (f λLT²).
    struct Caso {
        double L, kc;
    } casi[] = {{600, 0.94}, {600, 0.75}, {300, 0.86}, {1200, 0.6}, {1200, 1.0}};
    for (const Caso& c : casi) {
        DatiVerStabilita d = Ipe300(c.L);
        d.MomentoX = 3000;
        d.FattoreKc = c.kc;
        const RisultatiVerStabilita r = VerStabilita(d);
        const double lam = r.LambdaRelLT;
        const double f = std::min(1.0, 1 - 0.5 * (1 - c.kc) * (1 - 2 * (lam - 0.8) * (lam - 0.8)));
        const double phi = 0.5 * (1 + 0.34 * (lam - 0.4) + 0.75 * lam * lam);
        const double chi = 1 / (phi + std::sqrt(phi * phi - 0.75 * lam * lam));
        const double atteso = std::min({chi / f, 1.0, 1 / (f * lam * lam)});
        EXPECT_NEAR(r.FattoreF, f, 1e-12) << c.L << " " << c.kc;
        EXPECT_NEAR(r.ChiLT, atteso, 1e-12) << c.L << " " << c.kc;
        EXPECT_GE(r.ChiLT, std::min({chi, 1.0, 1 / (lam * lam)}) - 1e-12) << c.L << " " << c.kc;
    }
}

TEST(VerStabilita, AnIOnItsSideBendsAndBucklesAboutItsWeakAxis) {
    // The HEB 200 given with its principal axes the other way round: the strong-axis moment is
    // the one typed about Y, and the lateral stiffness is still the weak one.
    DatiVerStabilita dritto = Heb200(500);
    dritto.MomentoX = 4000;
    DatiVerStabilita ruotato = dritto;
    ruotato.InerziaXi = ruotato.InerziaXOrig = 2003;
    ruotato.InerziaEta = ruotato.InerziaYOrig = 5696;
    ruotato.MomentoX = 0;
    ruotato.MomentoY = 4000;
    const RisultatiVerStabilita a = VerStabilita(dritto), b = VerStabilita(ruotato);
    EXPECT_EQ(b.MomentoYEd, 400000);
    EXPECT_EQ(b.MomentoZEd, 0);
    EXPECT_NEAR(b.Mcr, a.Mcr, 1e-6 * a.Mcr);
    EXPECT_NEAR(a.Mcr, mcr_doppio_t(500, 2003, 59.28, 171.1e3), 0.01 * a.Mcr);
}

TEST(VerStabilita, EquivalentMomentsOfMethodA) {
    struct Caso {
        bool lineare;
        double Msx, Mdx, M, MR, atteso;
    } casi[] = {
        // 0.6 Ma − 0.4 Mb, not below 0.4 Ma, Ma the larger end moment, scaled by M / MR.
        {true, 1000, -500, 1000, 1000, 800},
        {true, -500, 1000, 1000, 1000, 800},    // the larger moment typed at the other end
        {true, -1000, 500, 1000, 1000, 800},    // the first diagram upside down
        {true, 1000, 1000, 600, 1000, 240},     // uniform: 0.2 Ma raised to 0.4 Ma, × 600 / 1000
        {true, 1000, 0, 800, 1000, 480},
        // 1.3 × the mean moment, within 0.75 M and M.
        {false, 1000, 1000, 1000, 1000, 1000},
        {false, 0, 0, 1000, 1000, 750},
        {false, 400, 400, 1000, 1000, 910},
    };
    for (const Caso& c : casi)
        EXPECT_NEAR(MomentoEquivalente(c.lineare, c.Msx, c.Mdx, c.M, c.MR), c.atteso, 1e-9)
            << c.lineare << " " << c.Msx << " " << c.Mdx;
}

TEST(VerStabilita, ChannelBeamColumnByMethodA) {
    // UPN 200 S235, class 1, 3 m both ways; curve c (α = 0.49) about both axes.
    const double A = 32.2, L = 300, N = 15000;
    struct Caso {
        int indice;
        double My, Mz, Msx, Mdx, Myeq;  // kg·m
    } casi[] = {
        {0, 1500, 0, 1500, 1500, 1500},    // uniform: 1.3 Mm capped at M
        {2, 1500, 0, 1500, -750, 1200},    // linear, double curvature: 0.6·1500 + 0.4·750
        {2, 1500, 0, -750, 1500, 1200},    // the same, larger moment typed at the right end
        {0, 1000, 200, 0, 0, 750},         // zero ends: 0.75 M
    };
    for (const Caso& c : casi) {
        DatiVerStabilita d = Upn200(L);
        d.SforzoNormale = N;
        d.MomentoX = c.My;
        d.MomentoY = c.Mz;
        d.Msx = c.Msx;
        d.Mdx = c.Mdx;
        d.IndiceCoeffKc = c.indice;
        d.MomentoRisultante = 100 * std::hypot(c.My, c.Mz);
        const RisultatiVerStabilita r = VerStabilita(d);
        ASSERT_EQ(r.Esito, EsitoVerStabilita::Eseguita);
        ASSERT_EQ(r.MetodoStabilita, "Metodo A");
        ASSERT_EQ(r.Classe.ClasseSezione, 1);
        ASSERT_TRUE(r.VerificaStabilitaEseguita);
        const double Ncry = kPi * kPi * E * 1910 / (L * L), Ncrz = kPi * kPi * E * 148 / (L * L);
        const double chimin = std::min(chi_curva(lambda_rel(L, 1910, A), 0.49), chi_curva(lambda_rel(L, 148, A), 0.49));
        const double Myeq = 100 * c.Myeq;
        const double Mzeq = c.Mz == 0 ? 0 : 100 * 0.75 * c.Mz;
        const double tN = N / (chimin * A * fy / gM1);
        const double tMy = Myeq / (228 * fy / gM1 * (1 - N / Ncry));
        const double tMz = Mzeq / (51.8 * fy / gM1 * (1 - N / Ncrz));
        const double tMyLT = Myeq / (r.ChiLT * 228 * fy / gM1 * (1 - N / Ncry));
        EXPECT_NEAR(r.MyeqEd, c.Myeq, 1e-9) << c.Msx << " " << c.Mdx;
        EXPECT_NEAR(r.TermineNStab, tN, 1e-9 * tN);
        EXPECT_NEAR(r.TermineMyStab, tMy, 1e-9 * tMy);
        EXPECT_NEAR(r.TermineMzStab, tMz, 1e-9 + 1e-9 * tMz);
        EXPECT_NEAR(r.TermineMyLTStab, tMyLT, 1e-9 * tMyLT);
        EXPECT_NEAR(r.SommaPressoFlessione, tN + tMy + tMz, 1e-9);
        EXPECT_NEAR(r.SommaFlessoTorsionaleA, tN + tMyLT + tMz, 1e-9);
        EXPECT_GT(r.ChiLT, 0);
        EXPECT_LE(r.ChiLT, 1);
    }
}

TEST(VerStabilita, AxialForceBeyondTheEulerLoadFailsMethodA) {
    // A 6 m UPN 200 under more than its weak-axis Euler load: (1 − N/Ncr,z) < 0 would make the
    // weak-axis term negative and lower the sum.
    DatiVerStabilita d = Upn200(600);
    const double Ncrz = kPi * kPi * E * 148 / (600.0 * 600);
    d.SforzoNormale = 1.2 * Ncrz;
    d.MomentoX = 100;
    d.MomentoY = 100;
    const RisultatiVerStabilita r = VerStabilita(d);
    ASSERT_TRUE(r.VerificaStabilitaEseguita);
    EXPECT_TRUE(r.SuperaCaricoCritico);
    EXPECT_GT(r.SommaPressoFlessione, 1);
    EXPECT_GT(r.SommaFlessoTorsionaleA, 1);
    EXPECT_TRUE(std::isinf(r.TermineMzStab));
}

TEST(VerStabilita, HebBeamColumnByMethodB) {
    // HEB 200 S235, class 1, 4 m both ways, members susceptible to torsional deformations:
    // kyy = Cmy(1 + (λy − 0.2) ny) ≤ Cmy(1 + 0.8 ny), kzz = Cmz(1 + (2λz − 0.6) nz) ≤ Cmz(1 + 1.4 nz),
    // kyz = 0.6 kzz, kzy = 1 − 0.1 λz nz / (CmLT − 0.25) ≥ 1 − 0.1 nz / (CmLT − 0.25) (λz ≥ 0.4),
    // CmLT the factor of the strong-axis moment diagram.
    const double A = 78.08, L = 400;
    struct Caso {
        double N, My, Mz, amy, amz;
    } casi[] = {
        {50000, 4000, 500, 1, 1},
        {30000, 6000, 0, 0.9, 0.6},
        {80000, 1000, 1500, 0.6, 0.8},
    };
    for (const Caso& c : casi) {
        DatiVerStabilita d = Heb200(L);
        d.SforzoNormale = c.N;
        d.MomentoX = c.My;
        d.MomentoY = c.Mz;
        d.AlfaMy = c.amy;
        d.AlfaMz = c.amz;
        const RisultatiVerStabilita r = VerStabilita(d);
        ASSERT_EQ(r.Esito, EsitoVerStabilita::Eseguita);
        ASSERT_EQ(r.MetodoStabilita, "Metodo B");
        ASSERT_EQ(r.Classe.ClasseSezione, 1);
        ASSERT_TRUE(r.VerificaStabilitaEseguita);
        const double ly = lambda_rel(L, 5696, A), lz = lambda_rel(L, 2003, A);
        const double cy = chi_curva(ly, 0.34), cz = chi_curva(lz, 0.49);
        const double ny = c.N / (cy * A * fy / gM1), nz = c.N / (cz * A * fy / gM1);
        const double kyy = c.amy * std::min(1 + (ly - 0.2) * ny, 1 + 0.8 * ny);
        const double kzz = c.amz * std::min(1 + (2 * lz - 0.6) * nz, 1 + 1.4 * nz);
        const double kyz = 0.6 * kzz;
        const double cmlt = c.amy;
        const double kzy = std::max(1 - 0.1 * lz * nz / (cmlt - 0.25), 1 - 0.1 * nz / (cmlt - 0.25));
        const double lt = std::sqrt(642.5 * fy / mcr_doppio_t(L, 2003, 59.28, 171.1e3));
        const double xlt = chi_lt(lt);
        const double MyRk = 642.5 * fy / gM1, MzRk = 305.8 * fy / gM1;
        const double s1 = ny + kyy * 100 * c.My / (xlt * MyRk) + kyz * 100 * c.Mz / MzRk;
        const double s2 = nz + kzy * 100 * c.My / (xlt * MyRk) + kzz * 100 * c.Mz / MzRk;
        EXPECT_NEAR(r.Kyy, kyy, 1e-9) << c.N;
        EXPECT_NEAR(r.Kzz, kzz, 1e-9) << c.N;
        EXPECT_NEAR(r.Kyz, kyz, 1e-9) << c.N;
        EXPECT_NEAR(r.Kzy, kzy, 1e-9) << c.N;
        EXPECT_EQ(r.AlfaMLT, cmlt);
        EXPECT_NEAR(r.TermineNB1, ny, 1e-9);
        EXPECT_NEAR(r.TermineNB2, nz, 1e-9);
        EXPECT_NEAR(r.SommaB1, s1, 0.005 * s1) << c.N;
        EXPECT_NEAR(r.SommaB2, s2, 0.005 * s2) << c.N;
        EXPECT_NEAR(r.SommaB1, r.TermineNB1 + r.TermineMyB1 + r.TermineMzB1, 1e-12);
    }
}

TEST(VerStabilita, MethodBShortOpenIAndClosedBox) {
    // HEB 200 at 1.5 m: λz = 0.315 < 0.4, so kzy = 0.6 + λz ≤ 1 − 0.1 λz nz / (CmLT − 0.25).
    {
        DatiVerStabilita d = Heb200(150);
        d.SforzoNormale = 120000;
        d.MomentoX = 3000;
        const RisultatiVerStabilita r = VerStabilita(d);
        const double lz = lambda_rel(150, 2003, 78.08);
        ASSERT_LT(lz, 0.4);
        const double nz = d.SforzoNormale / (chi_curva(lz, 0.49) * 78.08 * fy / gM1);
        EXPECT_NEAR(r.Kzy, std::min(0.6 + lz, 1 - 0.1 * lz * nz / 0.75), 1e-9);
    }
    // SHS 200×10 S235, class 1, closed: kzz = Cmz(1 + (λz − 0.2) nz) ≤ Cmz(1 + 0.8 nz),
    // kyz = 0.6 kzz, kzy = 0.6 kyy.
    {
        const double A = 74.9, I = 4470, W = 531, L = 600;
        DatiVerStabilita d = Dati("Profilato c", Laminato("Scat Quad", 20, 20, 1.0, 1.0, 1.5, A, W, W), I, I, L);
        d.SforzoNormale = 60000;
        d.MomentoX = 2500;
        d.MomentoY = 1000;
        const RisultatiVerStabilita r = VerStabilita(d);
        ASSERT_EQ(r.Classe.ClasseSezione, 1);
        ASSERT_TRUE(r.ProfiloChiuso);
        ASSERT_TRUE(r.VerificaStabilitaEseguita);
        const double lam = lambda_rel(L, I, A), chi = chi_curva(lam, 0.49);
        const double n = d.SforzoNormale / (chi * A * fy / gM1);
        const double kyy = std::min(1 + (lam - 0.2) * n, 1 + 0.8 * n), kzz = kyy;
        EXPECT_NEAR(r.Kyy, kyy, 1e-9);
        EXPECT_NEAR(r.Kzz, kzz, 1e-9);
        EXPECT_NEAR(r.Kyz, 0.6 * kzz, 1e-9);
        EXPECT_NEAR(r.Kzy, 0.6 * kyy, 1e-9);
        const double MRk = W * fy / gM1;
        EXPECT_NEAR(r.SommaB1, n + kyy * 250000 / (r.ChiLT * MRk) + 0.6 * kzz * 100000 / MRk, 1e-9);
        EXPECT_NEAR(r.SommaB2, n + 0.6 * kyy * 250000 / (r.ChiLT * MRk) + kzz * 100000 / MRk, 1e-9);
    }
}

TEST(VerStabilita, MethodBFactorBelowPointFourIsRaisedToIt) {
    // An unset factor (0) would take the bending terms out of the check.
    DatiVerStabilita d = Heb200(400);
    d.SforzoNormale = 40000;
    d.MomentoX = 3000;
    d.AlfaMy = d.AlfaMz = 0;
    const RisultatiVerStabilita r = VerStabilita(d);
    d.AlfaMy = d.AlfaMz = 0.4;
    const RisultatiVerStabilita q = VerStabilita(d);
    EXPECT_GT(r.TermineMyB1, 0);
    EXPECT_EQ(r.SommaB1, q.SommaB1);
    EXPECT_EQ(r.SommaB2, q.SommaB2);
}

// A length the actions need and the user did not give is never made up: the member checks are
// not run and leave no value, the section's own checks are (the bending-with-shear resistance
// reads the resisting moduli, so those stay). Compression needs both lengths, a moment about y
// the unbraced one; a length not needed does not stop anything.
TEST(VerStabilita, WithoutTheBucklingLengthsTheMemberChecksAreNotRun) {
    const struct {
        const char* nome;
        double N, My, Loy, Loz;
        bool mancanti;
    } casi[] = {
        {"compressione_senza_lunghezze", 30000, 0, 0, 0, true},
        {"compressione_senza_Loz", 30000, 0, 400, 0, true},
        {"flessione_senza_Loy", 0, 3000, 0, 400, true},
        {"pressoflessione_senza_Loy", 30000, 3000, 0, 400, true},
        {"flessione_con_Loy_solo", 0, 3000, 400, 0, false},
        {"solo_taglio", 0, 0, 0, 0, false},
    };
    for (const auto& c : casi) {
        DatiVerStabilita d = Ipe300(0);
        d.SforzoNormale = c.N;
        d.MomentoX = c.My;
        d.Taglio = 5000;
        d.Loy = c.Loy;
        d.Loz = c.Loz;
        const RisultatiVerStabilita r = VerStabilita(d);
        ASSERT_EQ(r.Esito, EsitoVerStabilita::Eseguita) << c.nome;
        EXPECT_EQ(r.LunghezzeMancanti, c.mancanti) << c.nome;
        EXPECT_GT(r.Resistenze.VcRd, 0) << c.nome;
        EXPECT_NEAR(r.ModuloResistenteY, 628.4, 0.5) << c.nome;  // W_pl,y of the IPE 300, class 1 or 2
        if (!c.mancanti) continue;
        for (double v : {r.NbRd, r.ChiMin, r.NcrY, r.NcrZ, r.LambdaY, r.Mcr, r.LambdaRelLT, r.ChiLT, r.MbRd,
                         r.SommaPressoFlessione, r.SommaB1, r.SommaB2})
            EXPECT_EQ(v, 0) << c.nome;
        EXPECT_FALSE(r.VerificaStabilitaEseguita) << c.nome;
        EXPECT_EQ(r.Loy, c.Loy) << c.nome;
        EXPECT_EQ(r.Loz, c.Loz) << c.nome;
    }
}

TEST(VerStabilita, SlendernessWarning) {
    // About z: iz = 5.065 cm, so Lz = 1165 cm gives a slenderness of 230.
    DatiVerStabilita d = Heb200(100);
    d.Loz = 230 * std::sqrt(2003 / 78.08);
    d.SforzoNormale = 1000;
    const RisultatiVerStabilita r = VerStabilita(d);
    EXPECT_TRUE(r.AvvisoSnellezza);
    EXPECT_NEAR(r.Snellezza, 230, 1e-9);
    EXPECT_EQ(r.MessaggioSnellezza,
              "Snellezza = 230 > 200\nPer membrature principali il limite è 200\nPer membrature secondarie il limite è 250");
    EXPECT_EQ(r.Avvisi.size(), 1u);
    EXPECT_GT(r.NbRd, 0);  // the check goes on
}

TEST(VerStabilita, TensionLeavesOnlyResistancesAndLateralTorsionalValues) {
    DatiVerStabilita d = Ipe300(600);
    d.SforzoNormale = -20000;
    d.MomentoX = 3000;
    const RisultatiVerStabilita r = VerStabilita(d);
    EXPECT_EQ(r.NcrYFless, 0);
    EXPECT_EQ(r.ChiY, 0);
    EXPECT_EQ(r.NbRd, 0);
    EXPECT_FALSE(r.VerificaStabilitaEseguita);
    EXPECT_EQ(r.SommaB1, 0);
    EXPECT_GT(r.Mcr, 0);
    EXPECT_GT(r.MbRd, 0);
    EXPECT_GT(r.Resistenze.NtRd, 0);
}

TEST(VerStabilita, SectionWithNoRuleStopsWithItsMessage) {
    DatiVerStabilita d = Heb200(400);
    d.TipoSezione = "poligonale";
    d.SforzoNormale = 10000;
    const RisultatiVerStabilita r = VerStabilita(d);
    EXPECT_EQ(r.Esito, EsitoVerStabilita::SezioneNonProcessata);
    EXPECT_EQ(r.Messaggio, "Valori sull'instabilità non attendibili.\nSezione non processata.");
    EXPECT_EQ(r.NbRd, 0);
    EXPECT_EQ(r.Resistenze.NcRd, 0);
}

TEST(VerStabilita, Class4IByMethodBUsesTheEffectiveSectionAndTheCentroidShift) {
    // A slender-web I (web c/t ≈ 110): class 4. The effective section comes from the caller.
    DatiVerStabilita d = Dati("Profilato I", Laminato("IPE", 60, 20, 0.5, 1.2, 1.0, 76), 46000, 1600, 500);
    d.SforzoNormale = 50000;
    d.MomentoX = 8000;
    d.AreaEffN = 60, d.WeffY = 1400, d.WeffZ = 150, d.InerziaEffY = 42000, d.InerziaEffZ = 1550;
    d.SpostamentoAsseY = -0.8;
    RisultatiVerStabilita r = VerStabilita(d);
    ASSERT_EQ(r.Classe.ClasseSezione, 4);
    ASSERT_TRUE(r.VerificaStabilitaEseguita);
    EXPECT_FALSE(r.ResistenzaNulla);
    const double ly = lambda_rel(500, 42000, 60);
    EXPECT_NEAR(r.LambdaRelY, ly, 1e-9);
    const double ny = d.SforzoNormale / (r.ChiY * 60 * fy / gM1);
    EXPECT_NEAR(r.TermineNB1, ny, 1e-9);
    EXPECT_NEAR(r.Kyy, std::min(1 + 0.6 * ly * ny, 1 + 0.6 * ny), 1e-9);
    // My′ = My + N·|eN|: the shift adds whichever side it lies.
    const double My1 = 800000 + 50000 * 0.8;
    EXPECT_NEAR(r.TermineMyB1, r.Kyy * My1 * gM1 / (r.ChiLT * 1400 * fy), 1e-9);
    EXPECT_EQ(r.TermineMzB1, 0);  // no moment about z: no term, whatever the modulus
    d.SpostamentoAsseY = 0.8;
    EXPECT_EQ(VerStabilita(d).SommaB1, r.SommaB1);
    // A class 4 channel gets no interaction check.
    DatiVerStabilita u = Dati("Profilato U", Laminato("UPN", 40, 8, 0.3, 0.6, 0.6, 40), 9000, 150, 300);
    u.Fyk = 3550;
    u.SforzoNormale = 5000;
    u.MomentoX = 500;
    u.AreaEffN = 30, u.WeffY = 400, u.WeffZ = 30, u.InerziaEffY = 8000, u.InerziaEffZ = 140;
    const RisultatiVerStabilita c = VerStabilita(u);
    ASSERT_EQ(c.Classe.ClasseSezione, 4);
    EXPECT_EQ(c.MetodoStabilita, "Metodo A");
    EXPECT_FALSE(c.VerificaStabilitaEseguita);
    EXPECT_EQ(c.SommaPressoFlessione, 0);
    EXPECT_EQ(c.SommaB1, 0);
}

TEST(VerStabilita, DiagnosticListingOneLinePerValue) {
    DatiVerStabilita d = Heb200(400);
    d.SforzoNormale = 50000;
    d.MomentoX = 4000;
    const RisultatiVerStabilita r = VerStabilita(d);
    const std::vector<std::string> l = ListaDiagnostica(r);
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[0], "ClasseSez_M = 1");
    auto riga = [&l](const std::string& inizio) {
        for (const std::string& s : l)
            if (s.rfind(inizio, 0) == 0) return s;
        return std::string();
    };
    EXPECT_EQ(riga("Lo_y = "), "Lo_y = " + rt::format_number(400.0, "0.00"));
    EXPECT_EQ(riga("M_cr (kgm)= "), "M_cr (kgm)= " + rt::format_number(r.Mcr / 100, "0"));
    EXPECT_EQ(riga("Stabilità flesso-torsionale 'A'= "), "Stabilità flesso-torsionale 'A'= " + rt::format_number(0.0, "0.000"));
    int b = 0;
    for (const std::string& s : l) b += s.rfind("Stabilità flesso-torsionale 'B'= ", 0) == 0;
    EXPECT_EQ(b, 2);
    EXPECT_EQ(l.back(), "Stabilità flesso-torsionale 'B'= " + rt::format_number(r.SommaB2, "0.000"));
}

}  // namespace
}  // namespace dunor::acciaio

namespace dunor::acciaio {
namespace {

// The section turned by 90° with its actions and its buckling lengths: the outline's x and y
// exchanged, the principal second moments exchanged, the moment about X typed about Y and the
// length about y-y typed about z-z.
DatiVerStabilita Ruotato(DatiVerStabilita d) {
    std::swap(d.XPoligono, d.YPoligono);
    std::swap(d.XBaricentro, d.YBaricentro);
    std::swap(d.InerziaXi, d.InerziaEta);
    std::swap(d.InerziaXOrig, d.InerziaYOrig);
    std::swap(d.MomentoX, d.MomentoY);
    std::swap(d.Loy, d.Loz);
    return d;
}

// An IPE 300 on its side under 40 t, 4 m both ways: its horizontal axis is its weak one, with
// the weak axis' curve b: λ̄ = (L/iz)/λ1 = 1.2715, χ = 0.4409, Nb,Rd = χ·A·fy/γM1 = 53 090 kg,
// as the upright profile (never curve a's 0.4866).
TEST(VerStabilita, AnIOnItsSideBucklesAboutItsWeakAxisByTheWeakAxisCurve) {
    DatiVerStabilita d = Ruotato(Ipe300(400));
    d.SforzoNormale = 40000;
    const RisultatiVerStabilita r = VerStabilita(d);
    ASSERT_EQ(r.Esito, EsitoVerStabilita::Eseguita);
    const double lz = lambda_rel(400, 603.8, 53.81);
    EXPECT_NEAR(lz, 1.2715, 1e-4);
    EXPECT_NEAR(r.LambdaRelZ, lz, 1e-9);
    EXPECT_NEAR(r.ChiZ, chi_curva(lz, 0.34), 1e-9);
    EXPECT_NEAR(r.ChiMin, 0.4409, 0.001 * 0.4409);
    EXPECT_NEAR(r.NbRd, 53090, 0.001 * 53090);
    EXPECT_NEAR(r.ChiY, chi_curva(lambda_rel(400, 8356, 53.81), 0.21), 1e-9);
}

// Turned with its actions and lengths, a profile gives the upright results: N alone, N with both
// moments (method B, the only one of I and H), lengths that differ about the two axes.
TEST(VerStabilita, ATurnedProfileGivesTheUprightResults) {
    struct Caso {
        const char* nome;
        double N, Mx, My, Loy, Loz, amy, amz;
    } casi[] = {
        {"IPE", 40000, 0, 0, 400, 400, 1, 1},     {"IPE", 30000, 3000, 400, 600, 300, 0.9, 0.6},
        {"IPE", 20000, 1500, 800, 300, 500, 0.4, 1}, {"HEB", 60000, 0, 0, 500, 250, 1, 1},
        {"HEB", 50000, 4000, 500, 400, 400, 1, 1},  {"HEB", 30000, 2000, 1500, 350, 600, 0.6, 0.95},
    };
    for (const Caso& c : casi) {
        const bool ipe = std::string(c.nome) == "IPE";
        DatiVerStabilita su = ipe ? Ipe300(0) : Heb200(0);
        su.SforzoNormale = c.N;
        su.MomentoX = c.Mx;
        su.MomentoY = c.My;
        su.Loy = c.Loy;
        su.Loz = c.Loz;
        su.AlfaMy = c.amy;
        su.AlfaMz = c.amz;
        const RisultatiVerStabilita a = VerStabilita(su), b = VerStabilita(Ruotato(su));
        ASSERT_EQ(b.Esito, EsitoVerStabilita::Eseguita);
        const std::string q = std::string(c.nome) + " N " + std::to_string(c.N);
        auto uguale = [&](double x, double y, const char* cosa) { EXPECT_NEAR(y, x, 1e-9 * std::max(1.0, std::abs(x))) << q << " " << cosa; };
        uguale(a.MomentoYEd, b.MomentoYEd, "My");
        uguale(a.MomentoZEd, b.MomentoZEd, "Mz");
        uguale(a.ChiY, b.ChiY, "chi y");
        uguale(a.ChiZ, b.ChiZ, "chi z");
        uguale(a.NbRd, b.NbRd, "NbRd");
        uguale(a.NcrY, b.NcrY, "Ncr y");
        uguale(a.NcrZ, b.NcrZ, "Ncr z");
        uguale(a.Mcr, b.Mcr, "Mcr");
        uguale(a.ChiLT, b.ChiLT, "chi LT");
        uguale(a.ModuloResistenteY, b.ModuloResistenteY, "Wy");
        uguale(a.ModuloResistenteZ, b.ModuloResistenteZ, "Wz");
        uguale(a.Resistenze.McRd, b.Resistenze.McRd, "McRd");
        uguale(a.Costanti.WelY, b.Costanti.WelY, "Wel y");
        uguale(a.Costanti.WelZ, b.Costanti.WelZ, "Wel z");
        EXPECT_EQ(a.VerificaStabilitaEseguita, b.VerificaStabilitaEseguita) << q;
        uguale(a.AlfaMLT, b.AlfaMLT, "alfa LT");
        uguale(a.SommaB1, b.SommaB1, "B1");
        uguale(a.SommaB2, b.SommaB2, "B2");
        if (c.Mx != 0) {
            EXPECT_TRUE(b.VerificaStabilitaEseguita) << q;
            // The lateral-torsional factor is the strong axis' one.
            EXPECT_EQ(b.AlfaMLT, std::max(c.amy, 0.4)) << q;
        }
    }
}

}  // namespace
}  // namespace dunor::acciaio
