// The design run of a column stack: the variable-load rules, the partial factors, the sizing,
// the bars and stirrups, the moments about both axes, the slenderness and the checks. The
// ultimate safety factors are compared with the test's own fibre integration of the rectangle,
// the stresses, the slenderness and e2 with the hand formulas written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/materials/materiali.h"
#include "modules/columns/analysis/pilastri_calcolo.h"
#include "modules/columns/analysis/pilastri_input.h"
#include "modules/columns/analysis/pilastri_validazione.h"
#include "modules/columns/analysis/pilastri_sezione.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr double kEs = 2100000;  // kg/cm²

// Case C1: 6 storeys, first 400, typical 320, G1 25000, G2 10000, Q 12000 kg, C25/30, B450C,
// n 15, cover 4, reduction 0 %, rule 4, limit states.
DatiPilastri C1(int metodo = 1, double riduzione = 0) {
    DatiPilastri d;
    d.MetodoCalcolo = metodo;
    d.MetodoCarichiVar = kCarichiVarAlfan;
    const std::string rid = std::to_string(riduzione);
    const char* testi[kNumCampiPilastri] = {"15",    "300",  "97.5",   "2600",  "6",   "18.28", "20.1",
                                            rid.c_str(), "12000", "6", "320", "4", "141.1", "2.98",
                                            "11.94", "4500", "3913.04", "25000", "400", "10000"};
    for (int i = 0; i < kNumCampiPilastri; ++i) CambioCasella(d, i, testi[i]);
    return d;
}

MaterialiCalcolo Materiali(const DatiPilastri& d) {
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    return CalcolaMateriali(ValoriMaterialiModulo(d, base));
}

// ---- The test's own ultimate check: a fibre integration of the rectangle ------------------
// Parabola-rectangle concrete (εc2, εcu), elastic–plastic steel (Es, fyd), the strain limits
// of EN 1992-1-1 6.1 (pivots at εud of the deepest bar, εcu of the edge, εc2 at (εcu − εc2)/εcu
// of the depth). Bars by their depth z from the compressed edge; N compression positive, M
// about mid-depth in kg·m.
struct Fibre {
    double b = 0, h = 0;
    std::vector<double> z;
    double area = 0;  // of one bar
    double fcd = 0, fyd = 0, ec2 = 0.002, ecu = 0.0035, eud = 0.0675;

    void risultante(double x, double& N, double& M) const {
        const double d = *std::max_element(z.begin(), z.end());
        const double x_ab = d * ecu / (ecu + eud);
        auto eps = [&](double zz) {
            if (x <= x_ab) return eud * (x - zz) / (d - x);
            if (x <= h) return ecu * (x - zz) / x;
            const double zc = h * (ecu - ec2) / ecu;
            return ec2 * (x - zz) / (x - zc);
        };
        N = 0, M = 0;
        const int strisce = 4000;
        for (int k = 0; k < strisce; ++k) {
            const double zz = (k + 0.5) * h / strisce;
            const double e = eps(zz);
            double s = 0;
            if (e > 0) s = e >= ec2 ? fcd : fcd * (2 * e / ec2 - (e / ec2) * (e / ec2));
            const double f = s * b * h / strisce;
            N += f, M += f * (h / 2 - zz);
        }
        for (double zz : z) {
            const double s = std::clamp(kEs * eps(zz), -fyd, fyd);
            N += s * area, M += s * area * (h / 2 - zz);
        }
        M /= 100;
    }
    // The safety factor on the ray M/N: the depth whose resultant lies on the ray, by bisection.
    double grado(double Ne, double Me) const {
        auto f = [&](double x) {
            double N, M;
            risultante(x, N, M);
            return M * Ne - N * Me;
        };
        double lo = 0.01, hi = 200 * h;
        for (int k = 0; k < 200; ++k) {
            const double mid = (lo + hi) / 2;
            (f(mid) > 0 ? lo : hi) = mid;
        }
        double N, M;
        risultante(lo, N, M);
        return N / Ne;
    }
};

// The fibre model of storey i bending about its larger side (forte) or its smaller one.
Fibre FibrePiano(const StatoPilastrata& s, int i, bool forte, const MaterialiCalcolo& m, double c) {
    const double A = s.AltezzaSez[i], B = s.BaseSez[i];
    const bool base = B > A;
    const bool lungo_b = base == forte;  // the depth runs along the base
    Fibre f;
    f.h = lungo_b ? B : A;
    f.b = lungo_b ? A : B;
    double d = 0;
    const std::string& sf = s.StringaFerri[i];
    d = std::stod(sf.substr(sf.find(std::string(rt::kDiameterSign)) + rt::kDiameterSign.size()));
    f.area = AreaFerro(d);
    for (const PosizioneFerro& p : PosizioniFerri(A, B, s.NumFerriLiv[i], c, 1)) f.z.push_back(f.h / 2 - (lungo_b ? p.x : p.y));
    f.fcd = m.Fcd, f.fyd = m.Fyd, f.ec2 = m.EpsC2, f.ecu = m.EpsCu, f.eud = std::fabs(m.EpsUd);
    return f;
}

// The pure-compression limit of the shared check, Nmax = fcd Ac / 1.25 + As fyd: a factor on
// the ray is never above Nmax / N.
double GradoFibre(const Fibre& f, double N, double M) {
    const double nmax = f.fcd * f.b * f.h / 1.25 + f.area * static_cast<double>(f.z.size()) * f.fyd;
    return std::min(f.grado(N, M), nmax / N);
}

TEST(ProgettoPilastri, FattoriDelCaricoVariabile) {
    struct Caso {
        int regola, t;
        std::vector<double> dall_alto;  // storeys t, t − 1, … 1
    } casi[] = {
        {kCarichiVar10, 8, {1, 1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.5}},
        {kCarichiVarAlfan, 5, {1, 1, 0.9, 0.85, 0.82}},
        {kCarichiVar100, 3, {1, 1, 1}},
        {kCarichiVar90, 3, {0.9, 0.9, 0.9}},
        {kCarichiVar10, 1, {1}},
    };
    for (const Caso& c : casi)
        for (int k = 0; k < c.t; ++k)
            EXPECT_NEAR(FattoreVariabile(c.regola, c.t - k, c.t), c.dall_alto[static_cast<std::size_t>(k)], 0.005)
                << "rule " << c.regola << " storey " << c.t - k;
}

TEST(ProgettoPilastri, FattoriParziali) {
    struct Caso {
        int metodo, fav_g, fav_q;
        FattoriParziali attesi;
    } casi[] = {
        {1, 0, 0, {1.3, 1.5, 1.5}}, {1, 1, 0, {1.0, 0.8, 1.5}}, {1, 0, 1, {1.3, 1.5, 0}},
        {1, 1, 1, {1.0, 0.8, 0}},   {0, 1, 1, {1, 1, 1}},
    };
    for (const Caso& c : casi) {
        DatiPilastri d;
        d.MetodoCalcolo = c.metodo;
        d.FavorevoleG1 = c.fav_g;
        d.FavorevoleG2 = 1 - c.fav_g;  // not read
        d.FavorevoleQ = c.fav_q;
        EXPECT_EQ(FattoriParzialiPilastri(d), c.attesi) << c.metodo << c.fav_g << c.fav_q;
    }
    // The combination ratios of C1 by limit states: (G1k + G2k + ψ Qk) / (1.3 G1k + 1.5 G2k + 1.5 Qk).
    const DatiPilastri d = C1();
    const StatoPilastrata s = ProgettoPilastrata(d, Materiali(d), {});
    const double S = 1.3 * 25000 + 1.5 * 10000 + 1.5 * 12000;
    EXPECT_NEAR(s.CoeffRara, 47000 / S, 1e-12);
    EXPECT_NEAR(s.CoeffFrequente, (35000 + 0.5 * 12000) / S, 1e-12);
    EXPECT_NEAR(s.CoeffQP, (35000 + 0.3 * 12000) / S, 1e-12);
    EXPECT_NEAR(s.CaricoPiano[2], S - 1.5 * 12000 * (1 - 0.82), 1e-9);  // five floors down from the roof
}

// Step 2: with A = 30 a base of 95 stays (not above 30 / 0.3 = 100); 105 makes A 40 in the same
// pass, 140 makes it 50 (the test made twice).
TEST(ProgettoPilastri, DimensionamentoDellaSezione) {
    struct Caso {
        double area;  // the area the force needs with no self weight
        double A, B;
    } casi[] = {{30 * 93.6, 30, 95}, {30 * 105, 40, 105}, {30 * 140, 50, 140}, {100, 30, 30}};
    for (const Caso& c : casi) {
        DatiDimensionamento d;
        d.CaricoPiano = c.area * 100;
        d.FattoreArea = 100;
        d.Altezza = 300;
        d.PesoSpecCls = 0;
        double A = 30, B = 30;
        EsitoDimensionamento e;
        ASSERT_TRUE(DimensionaPilastro(d, A, B, e));
        EXPECT_EQ(A, c.A) << c.area;
        EXPECT_EQ(B, c.B) << c.area;
    }
    // The self weight of the section found is in the force.
    DatiDimensionamento d{1000, 200000, 400, 2500, 100};
    double A = 30, B = 30;
    EsitoDimensionamento e;
    ASSERT_TRUE(DimensionaPilastro(d, A, B, e));
    EXPECT_EQ(e.Peso, std::floor(2500 * 400 * A * B / 1e6));
    EXPECT_EQ(e.N, 201000 + e.Peso);
    EXPECT_GE(A * B, e.N / 100 - A / 2);
    // A force no section within 300 cm carries.
    d.CaricoPiano = 1e9;
    A = B = 30;
    EXPECT_FALSE(DimensionaPilastro(d, A, B, e));
}

TEST(ProgettoPilastri, FerriEStaffe) {
    // 30 × 30 with As,min 5 cm²: five 12 mm bars would be needed, four 14 mm ones are taken.
    EXPECT_EQ(FerriPilastro(5, 30, 12), (FerriPiano{4, 14}));
    EXPECT_EQ(FerriPilastro(1, 30, 8), (FerriPiano{4, 12}));           // never below 12 mm nor 4 bars
    EXPECT_EQ(FerriPilastro(14.94, 85, 12), (FerriPiano{14, 12}));     // no limit past 80 cm
    EXPECT_EQ(FerriPilastro(3 * AreaFerro(16), 40, 16), (FerriPiano{4, 16}));  // 1 + 3 bars
    EXPECT_EQ(FerriPilastro(8, 45, 12), (FerriPiano{8, 12}));          // 1 + 7 raised to even
    // Stirrups: the smallest even diameter not below Φ/4, 6 mm and FiMinStaf; spacing 12 Φ
    // rounded down, 25 at most, PassoMinStaf at least.
    struct Caso {
        double fi, fi_min_staf, passo_min;
        double diametro, passo;
    } casi[] = {
        {12, 6, 0, 6, 14}, {16, 6, 0, 6, 19}, {24, 6, 0, 6, 25}, {26, 6, 0, 8, 25}, {32, 6, 0, 8, 25},
        {34, 6, 0, 10, 25}, {42, 6, 0, 12, 25}, {12, 8, 0, 8, 14}, {12, 7, 0, 8, 14}, {12, 6, 15, 6, 15},
    };
    for (const Caso& c : casi) {
        OpzioniProgettoPilastri o;
        o.FiMinStaf = c.fi_min_staf;
        o.PassoMinStaf = c.passo_min;
        const StaffePiano s = StaffePilastro(c.fi, o);
        EXPECT_EQ(s.Diametro, c.diametro) << c.fi;
        EXPECT_EQ(s.Passo, c.passo) << c.fi;
    }
}

// The dots of the section drawing: two rows along the base; the mid-height pair with more than
// four bars when its spacing is less than the height between the rows and A > 30.
TEST(ProgettoPilastri, PosizioniDeiFerri) {
    const auto p4 = PosizioniFerri(30, 30, 4, 4, 1);
    ASSERT_EQ(p4.size(), 4u);
    EXPECT_DOUBLE_EQ(p4[0].x, -10);
    EXPECT_DOUBLE_EQ(p4[0].y, -10);
    EXPECT_DOUBLE_EQ(p4[1].x, 10);
    EXPECT_DOUBLE_EQ(p4[3].y, 10);
    // 30 × 65, 8 bars: A = 30 takes no pair; rows of four 55 / 3 apart.
    const auto p8 = PosizioniFerri(30, 65, 8, 4, 1);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(p8[static_cast<std::size_t>(k)].x, -27.5 + k * 55.0 / 3, 1e-12);
        EXPECT_NEAR(p8[static_cast<std::size_t>(k + 4)].y, 10, 1e-12);
    }
    // 40 × 110, 12 bars: spacing 100 / 4 = 25 < 30, the pair at mid-height on both sides.
    const auto p12 = PosizioniFerri(40, 110, 12, 4, 1);
    EXPECT_NEAR(p12[4].x, -50 + 4 * 25, 1e-12);
    EXPECT_NEAR(p12[5].x, -50, 1e-12);
    EXPECT_NEAR(p12[5].y, 0, 1e-12);
    EXPECT_NEAR(p12[11].x, 50, 1e-12);
    EXPECT_NEAR(p12[11].y, 0, 1e-12);
    // 40 × 200, 12 bars: spacing 47.5 is not below 30, no pair.
    const auto q12 = PosizioniFerri(40, 200, 12, 4, 1);
    EXPECT_NEAR(q12[5].x, 95, 1e-12);
    EXPECT_NEAR(q12[5].y, -15, 1e-12);
}

// C1 by limit states: every storey's factor about each axis as the fibre integration gives it,
// the service stresses by hand within their limits, no factor below 1.
TEST(ProgettoPilastri, C1ControllatoAParte) {
    for (int filo : {kFiloSinistra, kFiloCentrale}) {
        DatiPilastri d = C1();
        d.FiloFisso = filo;
        const MaterialiCalcolo m = Materiali(d);
        ASSERT_NEAR(m.Fcd, 141.1, 0.05);
        ASSERT_NEAR(m.EpsYd, m.Fyd / kEs, 1e-6);
        const StatoPilastrata s = ProgettoPilastrata(d, m, {});
        ASSERT_TRUE(s.Riuscito) << s.Messaggio;
        for (int i = 1; i <= 6; ++i) {
            const double N = s.SforzoNormale[i];
            const double gh = GradoFibre(FibrePiano(s, i, true, m, d.Copriferro), N, s.Momento[i]);
            const double gb = GradoFibre(FibrePiano(s, i, false, m, d.Copriferro), N, s.MomentoDebole[i]);
            EXPECT_NEAR(s.GradoSicurezzaH[i] / gh, 1, 0.005) << "storey " << i;
            EXPECT_NEAR(s.GradoSicurezzaB[i] / gb, 1, 0.005) << "storey " << i;
            EXPECT_GE(std::min(s.GradoSicurezzaH[i], s.GradoSicurezzaB[i]), 1) << "storey " << i;
            EXPECT_EQ(s.GradoSicurezzaLiv[i], std::min(s.GradoSicurezzaH[i], s.GradoSicurezzaB[i]));
            const double ideale = s.AltezzaSez[i] * s.BaseSez[i] + 15 * s.AreaArmatura[i];
            EXPECT_NEAR(s.SigmaCRara[i], s.SforzoRara[i] / ideale, 1e-9);
            EXPECT_NEAR(s.SigmaCQP[i], s.SforzoQP[i] / ideale, 1e-9);
            EXPECT_LE(s.SigmaCRara[i], m.SigCLimRara);
            EXPECT_LE(s.SigmaCQP[i], m.SigCLimQP);
            EXPECT_EQ(s.AreaCls[i], s.AltezzaSez[i] * s.BaseSez[i]);
            EXPECT_LE(s.AreaArmatura[i], 0.06 * s.AreaCls[i]);
            // The axial force from the roof down with each storey's own weight, γG1 = 1.3.
            EXPECT_NEAR(N, s.SforzoNormale[i + 1] + s.CaricoPiano[i] + 1.3 * s.PesoPilastro[i], 1e-9);
        }
    }
}

// Faults 1 and 2: C1's storey 1 as the Part designs it, 30 × 85 with 14ø12, N 389730 kg,
// M 84464 kg·m. With the bars where the section shows them the factor is 0.551 (the fibre
// integration agrees), not the 0.614 of two layers of seven bars at the faces: the storey fails.
TEST(ProgettoPilastri, FerriAlloroPostoEUltimoVerificato) {
    const DatiPilastri d = C1();
    const MaterialiCalcolo m = Materiali(d);
    DatiVerificaPiano v;
    v.A = 30, v.B = 85, v.NumFerri = 14, v.Diametro = 12, v.Copriferro = 4, v.Altezza = 400;
    v.N = 389730, v.MomentoPrimoH = 84464, v.MomentoPrimoB = 389730 * 2.0 / 100;
    v.CoeffOmog = 15;
    v.NRara = v.N * 47000.0 / 65500, v.NQP = v.N * 38600.0 / 65500;  // C1's ratios
    const EsitoVerificaPiano e = VerificaPiano(v, m);
    EXPECT_NEAR(e.H.GradoSicurezza, 0.551, 0.003);
    Fibre f;
    f.b = 30, f.h = 85, f.area = AreaFerro(12);
    for (const PosizioneFerro& p : PosizioniFerri(30, 85, 14, 4, 1)) f.z.push_back(42.5 - p.x);
    f.fcd = m.Fcd, f.fyd = m.Fyd, f.ec2 = m.EpsC2, f.ecu = m.EpsCu, f.eud = std::fabs(m.EpsUd);
    EXPECT_NEAR(e.H.GradoSicurezza / GradoFibre(f, v.N, v.MomentoPrimoH), 1, 0.005);
    // Two layers of seven at the faces, by the same integration: about 10 % more.
    Fibre due = f;
    due.z.assign(7, 5);
    due.z.insert(due.z.end(), 7, 80);
    EXPECT_NEAR(GradoFibre(due, v.N, v.MomentoPrimoH), 0.614, 0.006);
    EXPECT_FALSE(e.Verificato);
    EXPECT_EQ(e.Messaggio, "Grado di sicurezza allo stato limite ultimo minore di 1.");
    // The service stresses pass: only the ultimate check refuses it.
    EXPECT_LE(e.SigmaCRara, m.SigCLimRara);
}

// Fault 3: the minimum eccentricity of each storey about each axis, max(0.05 side, 2 cm), not
// added up over the storeys; the offset of the axes only with a side line, by the force above.
TEST(ProgettoPilastri, EccentricitaMinimaEScostamento) {
    DatiPilastri d = C1();
    for (int filo : {kFiloCentrale, kFiloSinistra, kFiloDestra}) {
        d.FiloFisso = filo;
        const MaterialiCalcolo m = Materiali(d);
        const StatoPilastrata s = ProgettoPilastrata(d, m, {});
        ASSERT_TRUE(s.Riuscito) << s.Messaggio;
        for (int i = 6; i >= 1; --i) {
            const double A = s.AltezzaSez[i], B = s.BaseSez[i];
            const double h = std::max(A, B), b = std::min(A, B), N = s.SforzoNormale[i];
            EXPECT_EQ(s.EccMinima[i], std::max(0.05 * h, 2.0));
            EXPECT_EQ(s.EccMinimaDebole[i], std::max(0.05 * b, 2.0));
            const double h_sopra = i == 6 ? h : std::max(s.AltezzaSez[i + 1], s.BaseSez[i + 1]);
            const double off = filo == kFiloCentrale
                                   ? 0
                                   : s.MomentoScostamento[i + 1] + s.SforzoNormale[i + 1] * (h - h_sopra) / 200;
            EXPECT_NEAR(s.MomentoScostamento[i], off, 1e-6) << filo << " " << i;
            EXPECT_NEAR(s.Momento[i], std::max(off, N * s.EccMinima[i] / 100) + N * s.EccSecondoH[i] / 100, 1e-6);
            EXPECT_NEAR(s.MomentoDebole[i], N * (s.EccMinimaDebole[i] + s.EccSecondoB[i]) / 100, 1e-6);
        }
        EXPECT_EQ(s.MomentoScostamento[6], 0);
    }
    // A 30 cm side takes 2 cm, not 1.5.
    const StatoPilastrata s = ProgettoPilastrata(d, Materiali(d), {});
    EXPECT_EQ(s.EccMinima[6], 2);
}

// Fault 4: 450 high, 30 × 30 with 4ø12, N 105000 kg: λ = 450 √12 / 30 = 52.0 against
// λlim = 15.4 × 0.7 / √ν = 11.85 (ν = N / (Ac fcd) = 0.827); e2 by the nominal curvature with
// d = 30 − 4 − 1 = 25: Kr = (1 + ω − ν) / (1 + ω − 0.4), 1/r = Kr εyd / (0.45 d),
// e2 = (1/r) 450² / 10.
TEST(ProgettoPilastri, SnellezzaESecondoOrdine) {
    const DatiPilastri d = C1();
    const MaterialiCalcolo m = Materiali(d);
    DatiVerificaPiano v;
    v.A = v.B = 30, v.NumFerri = 4, v.Diametro = 12, v.Copriferro = 4, v.Altezza = 450, v.N = 105000;
    v.MomentoPrimoH = v.MomentoPrimoB = 105000 * 2.0 / 100;
    const EsitoVerificaPiano e = VerificaPiano(v, m);
    const double lambda = 450 * std::sqrt(12.0) / 30, nu = 105000 / (900 * m.Fcd);
    EXPECT_NEAR(e.H.Snellezza, lambda, 1e-9);
    EXPECT_NEAR(lambda, 51.96, 0.01);
    EXPECT_NEAR(e.H.SnellezzaLim, 10.78 / std::sqrt(nu), 1e-9);
    EXPECT_NEAR(e.H.SnellezzaLim, 11.85, 0.01);
    const double omega = 4 * AreaFerro(12) * m.Fyd / (900 * m.Fcd);
    const double kr = (1 + omega - nu) / (1 + omega - 0.4);
    const double e2 = kr * m.EpsYd / (0.45 * 25) * 450 * 450 / 10;
    EXPECT_NEAR(kr, 0.42, 0.005);
    EXPECT_NEAR(e.H.EccSecondo, e2, 1e-9);
    EXPECT_NEAR(e.B.EccSecondo, e2, 1e-9);
    EXPECT_NEAR(e.H.Momento, 105000 * (2 + e2) / 100, 1e-6);
    Fibre f;
    f.b = f.h = 30, f.area = AreaFerro(12), f.z = {5, 5, 25, 25};
    f.fcd = m.Fcd, f.fyd = m.Fyd, f.ec2 = m.EpsC2, f.ecu = m.EpsCu, f.eud = std::fabs(m.EpsUd);
    EXPECT_NEAR(e.H.GradoSicurezza / GradoFibre(f, v.N, e.H.Momento), 1, 0.005);
    EXPECT_LT(e.H.GradoSicurezza, GradoFibre(f, v.N, v.N * 1.5 / 100));  // below the Part's h/20 alone
    // A short storey is not slender: no e2.
    v.Altezza = 100;
    EXPECT_EQ(VerificaPiano(v, m).H.EccSecondo, 0);
}

// Allowable stresses: the largest stress of each axis N / (Ac + n As) + M (side / 2) / I with
// I = b h³ / 12 + n Σ As,k z_k², within the allowable stress; SigmaCMaxTA the largest.
TEST(ProgettoPilastri, TensioniAmmissibili) {
    const DatiPilastri d = C1(0);
    const MaterialiCalcolo m = Materiali(d);
    const StatoPilastrata s = ProgettoPilastrata(d, m, {});
    ASSERT_TRUE(s.Riuscito) << s.Messaggio;
    double massimo = 0;
    for (int i = 1; i <= 6; ++i) {
        const double A = s.AltezzaSez[i], B = s.BaseSez[i], N = s.SforzoNormale[i];
        const double af = s.AreaArmatura[i] / s.NumFerriLiv[i];
        double I = A * B * B * B / 12;
        for (const PosizioneFerro& p : PosizioniFerri(A, B, s.NumFerriLiv[i], 4, 1)) I += 15 * af * p.x * p.x;
        const double sigma = N / (A * B + 15 * s.AreaArmatura[i]) + 100 * s.Momento[i] * (B / 2) / I;
        EXPECT_NEAR(s.InerziaIdeale[i], I, 1e-6 * I);
        EXPECT_NEAR(s.SigmaC[i], sigma, 1e-9);
        EXPECT_LE(std::max(s.SigmaC[i], s.SigmaCDebole[i]), 97.5);
        massimo = std::max({massimo, s.SigmaC[i], s.SigmaCDebole[i]});
        EXPECT_EQ(s.GradoSicurezzaLiv[i], 0);
    }
    EXPECT_EQ(s.SigmaCMaxTA, massimo);
}

// Three storeys of 300, floors G1 25000, G2 9000, Q 12000 kg, all of Q on every floor. Each
// storey's own weight 2500 × 300 × A × B / 10⁶ (integer part) is a structural permanent load:
// by limit states the design force takes 1.3 times it over the floors' 1.3·25000 + 1.5·9000 +
// 1.5·12000 = 64000 kg, the characteristic force takes it whole over 46000, the quasi-permanent
// one whole over 25000 + 9000 + 0.3·12000 = 37600; by allowable stresses 46000 and the weight.
// The sums run from the roof down, by hand here; the top storey of 30 × 30 weighs 675 kg.
TEST(ProgettoPilastri, PesoProprioComeCaricoPermanenteStrutturale) {
    for (int metodo : {1, 0}) {
        SCOPED_TRACE(metodo);
        DatiPilastri d = C1(metodo);
        d.MetodoCarichiVar = kCarichiVar100;
        CambioCasella(d, kPiNumPiani, "3");
        CambioCasella(d, kPiQuotaPrimoPiano, "300");
        CambioCasella(d, kPiInterpiano, "300");
        CambioCasella(d, kPiCaricoStrutturale, "25000");
        CambioCasella(d, kPiCaricoNonStrutturale, "9000");
        CambioCasella(d, kPiCaricoVariabile, "12000");
        const MaterialiCalcolo m = Materiali(d);
        const StatoPilastrata s = ProgettoPilastrata(d, m, {});
        ASSERT_TRUE(s.Riuscito) << s.Messaggio;
        const bool sl = metodo == 1;
        const double piano = sl ? 64000 : 46000, gamma = sl ? 1.3 : 1;
        EXPECT_EQ(s.AltezzaSez[3] * s.BaseSez[3], 900);
        EXPECT_EQ(s.PesoPilastro[3], 675);
        EXPECT_NEAR(s.SforzoNormale[3], piano + gamma * 675, 1e-9);
        double N = 0, rara = 0, qp = 0, pesi = 0;
        for (int i = 3; i >= 1; --i) {
            SCOPED_TRACE(i);
            const double A = s.AltezzaSez[i], B = s.BaseSez[i];
            const double peso = std::floor(2500.0 * 300 * A * B / 1e6);
            pesi += peso;
            N += piano + gamma * peso;
            rara += 46000 + peso;
            qp += (sl ? 37600 : 46000) + peso;
            EXPECT_EQ(s.PesoPilastro[i], peso);
            EXPECT_NEAR(s.SforzoNormale[i], N, 1e-6);
            const double ideale = A * B + 15 * s.AreaArmatura[i];
            if (sl) {
                EXPECT_NEAR(s.SforzoRara[i], rara, 1e-6);
                EXPECT_NEAR(s.SforzoQP[i], qp, 1e-6);
                EXPECT_NEAR(s.SigmaCRara[i], rara / ideale, 1e-9);
                EXPECT_NEAR(s.SigmaCQP[i], qp / ideale, 1e-9);
                // The least steel 0.15 N / fyd (or 0.003 Ac) of the design force.
                EXPECT_GE(s.AreaArmatura[i], std::max(0.15 * N / m.Fyd, 0.003 * A * B) - 1e-9);
            }
            // The section is sized for the design force.
            EXPECT_NEAR(s.AreaNecessaria[i], N / ((1 + 0.008 * 15) * (sl ? 141.1 : 97.5)), 1e-6);
        }
        // At the base the design force holds 1.3 times the whole stack's weight.
        EXPECT_NEAR(s.SforzoNormale[1], 3 * piano + gamma * pesi, 1e-6);
    }
}

TEST(ProgettoPilastri, CorseCheNonDanno) {
    // A variable load only, favourable, by limit states.
    DatiPilastri d = C1();
    CambioCasella(d, kPiCaricoStrutturale, "0");
    CambioCasella(d, kPiCaricoNonStrutturale, "0");
    d.FavorevoleQ = 1;
    StatoPilastrata s = ProgettoPilastrata(d, Materiali(d), {});
    EXPECT_FALSE(s.Riuscito);
    EXPECT_TRUE(s.NessunCarico);
    EXPECT_EQ(s.Messaggio, kMessaggioNessunCaricoPilastri);
    // No storey.
    d = C1();
    CambioCasella(d, kPiNumPiani, "0");
    s = ProgettoPilastrata(d, Materiali(d), {});
    EXPECT_FALSE(s.Riuscito);
    EXPECT_EQ(s.Messaggio, kMessaggioNumPianiPilastri);
    // A design stress of 0.
    d = C1();
    CambioCasella(d, kPiFcd, "0");
    s = ProgettoPilastrata(d, Materiali(d), {});
    EXPECT_FALSE(s.Riuscito);
    EXPECT_EQ(s.Messaggio, "Tensione di calcolo del calcestruzzo nulla: valore non ammesso.");
    // A floor that pulls the column up.
    d = C1();
    CambioCasella(d, kPiCaricoStrutturale, "-60000");
    s = ProgettoPilastrata(d, Materiali(d), {});
    EXPECT_FALSE(s.Riuscito);
    EXPECT_EQ(s.Messaggio, kMessaggioCaricoNegativoPilastri);
    // A stack no section within 300 cm carries: the top storey already fails.
    d = C1();
    CambioCasella(d, kPiCaricoStrutturale, "90000000");
    s = ProgettoPilastrata(d, Materiali(d), {});
    EXPECT_FALSE(s.Riuscito);
    EXPECT_EQ(s.Messaggio, "Sezione del pilastro al livello 6 insufficiente: superati 300 cm.");
}

}  // namespace
}  // namespace dunor
