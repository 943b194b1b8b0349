#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/soil/fattori_terreno.h"
#include "common/plinto/analysis/plinto_portanza.h"

namespace dunor {
namespace {

const std::filesystem::path kDati = DUNOR_DATA_DIR;
constexpr double kPi = std::numbers::pi;
double rad(double g) { return g * kPi / 180; }

TerrenoPlinto Sabbia(double fi = 30, double gamma = 1800, double D = 100) {
    TerrenoPlinto t;
    t.Tipo = "Sabbia";
    t.Fi = fi;
    t.Gamma = gamma;
    t.GammaSat = 2000;
    t.D = D;
    return t;
}

// Vesic (1975) for a cohesionless soil with psi = 1, written out here: Nq, Ngamma = 2 (Nq + 1)
// tan phi, De Beer's shape factors and (1 - tan delta)^m, ^(m + 1).
double QlimSabbia(double B, double L, double fi, double qD, double u, double gB, double tan_delta, double m) {
    const double t = std::tan(rad(fi));
    const double nq = std::exp(kPi * t) * std::pow(std::tan(rad(45 + fi / 2)), 2);
    const double ng = 2 * (nq + 1) * t;
    const double r = B / L;
    return qD * nq * (1 + r * t) * std::pow(1 - tan_delta, m) + u +
           0.5 * B * gB * ng * (1 - 0.4 * r) * std::pow(1 - tan_delta, m + 1);
}

PortanzaPlinto Portanza(const TerrenoPlinto& t, double B, double L, double N = 60000, double H = 0,
                        double theta = 0) {
    std::string no;
    auto p = CapacitaPortante(t, B, L, N, H, theta, kDati, no);
    EXPECT_EQ(no, "");
    return p;
}

// Fault pinned: B' and L' were taken from the column offset, not from the resultant, and as
// Lmy and Lmx whatever their sizes; the run passes B' <= L'. The loads of the cases come from
// the resultants the sound sides give.
TEST(PortanzaPlinto, SabbiaSuLatiEfficaci) {
    struct Caso {
        const char* nome;
        double B, L, atteso;
    };
    const Caso casi[] = {
        {"offset column, B' 153.34 x 220", 153.34, 220, 6.87},
        {"centred 220 x 220", 220, 220, 7.88},
        {"long blinding 140 x 380", 140, 380, -1},
    };
    for (const auto& k : casi) {
        const auto p = Portanza(Sabbia(), k.B, k.L);
        EXPECT_GE(p.Ir, p.IrCrit) << k.nome;  // a stiff sand: no compressibility
        const double atteso = QlimSabbia(k.B, k.L, 30, 0.18, 0, 1800e-6, 0, 1.5);
        EXPECT_NEAR(p.QLimite, atteso, 1e-9 * atteso) << k.nome;
        if (k.atteso > 0) {
            EXPECT_NEAR(p.QLimite, k.atteso, 0.01) << k.nome;
        }
        EXPECT_GT(p.Sgamma, 0) << k.nome;
        EXPECT_NEAR(p.Sgamma, 1 - 0.4 * k.B / k.L, 1e-12) << k.nome;
    }
}

// Fault pinned: the horizontal load was the larger component with its sign, and its exponent
// that of "parallela B" for X alone. H is the vector sum; a load backwards reduces as much.
TEST(PortanzaPlinto, CaricoInclinatoSabbia) {
    struct Caso {
        double H, atteso;
    };
    // 220 x 220, N 60000: Hx 6000 alone 6.51; Hx = Hy = 4000 is H 5657, 6.58.
    for (const Caso k : {Caso{6000, 6.51}, Caso{std::hypot(4000, 4000), 6.58}, Caso{0, 7.88}}) {
        const auto p = Portanza(Sabbia(), 220, 220, 60000, k.H, 45);
        EXPECT_NEAR(p.QLimite, k.atteso, 0.006) << k.H;
        EXPECT_NEAR(p.QLimite, QlimSabbia(220, 220, 30, 0.18, 0, 1800e-6, k.H / 60000, 1.5), 1e-6) << k.H;
        EXPECT_LE(p.Iq, 1) << k.H;
    }
}

// Fault pinned: the inclination loop V = L'B' qlim(V tan delta) ran outward without end on a
// cohesive soil (136483, -8832, 145886 ...), and took (1 - 1.2)^1.5 for H above N.
TEST(PortanzaPlinto, PuntoFissoDellInclinazione) {
    TerrenoPlinto t;
    t.Tipo = "Argilla";
    t.Fi = 0.00001;
    t.c = 0.5;
    t.Eo = 100;
    t.Gamma = 1800;
    t.D = 100;
    const auto p = Portanza(t, 200, 200, 20000, 12000, 0);
    // Undrained, Ic = 1 - m H/(A c Nc) with H = 0.6 V: q = c Nc Sc - Sc m 0.6 V/A + qD is linear
    // in V, so the fixed point is V = A (c Nc Sc + qD) / (1 + 0.6 m Sc).
    const double nc = 2 + kPi, sc = 1 + 1 / nc, m = 1.5, A = 40000;
    const double v = A * (0.5 * nc * sc + 0.18) / (1 + 0.6 * m * sc);
    EXPECT_NEAR(v, 62665, 1);
    EXPECT_NEAR(p.V, v, 2);
    EXPECT_NEAR(p.QLimite, 1.567, 0.001);
    EXPECT_LE(p.Dimezzamenti, 100);

    for (double H : {12000.0, 10000.0}) {
        std::string no;
        CapacitaPortante(Sabbia(), 200, 200, 10000, H, 0, kDati, no);
        EXPECT_EQ(no, "Il calcolo non può essere eseguito.\r\n"
                      "Il carico orizzontale supera il carico verticale sulla fondazione.")
            << H;
    }
}

// Fault pinned: with the water table checked the submerged forms were used even below the
// footing's zone of influence. Das, Principles of Foundation Engineering, effect of the water
// table: qD with the submerged weight below the table, gammaB submerged up to zw = D, whole from
// D + B', linear between. gamma 1600 (no water) is the run's own unit weight.
TEST(PortanzaPlinto, FaldaSottoIlPiano) {
    struct Caso {
        const char* nome;
        bool falda;
        double zw, gamma, qD, u, gB, atteso;
    };
    const double g1 = 1800e-6, gs = 1000e-6;
    const Caso casi[] = {
        {"table at 250, between D and D + B'", true, 250, 1800, 0.216, 0, 1e-6 * (1000 + 800 * 130.0 / 220), 8.45},
        {"table at 400, below D + B'", true, 400, 1800, 0.216, 0, g1, -1},
        {"table at D", true, 120, 1800, 0.216, 0, gs, -1},
        {"table at 50, above D", true, 50, 1800, 1e-6 * (1800 * 50 + 1000 * 70), 0.07, gs, -1},
        {"no table", false, 50, 1800, 0.216, 0, g1, 8.93},
        {"no table, gamma 1600", false, 0, 1600, 0.192, 0, 1600e-6, -1},
    };
    for (const auto& k : casi) {
        auto t = Sabbia(30, k.gamma, 120);
        t.Falda = k.falda;
        t.Zw = k.zw;
        const auto p = Portanza(t, 220, 220);
        EXPECT_NEAR(p.qD, k.qD, 1e-12) << k.nome;
        EXPECT_NEAR(p.u, k.u, 1e-12) << k.nome;
        EXPECT_NEAR(p.GammaB, k.gB, 1e-10) << k.nome;
        ASSERT_DOUBLE_EQ(p.PsiQ, 1) << k.nome;
        EXPECT_NEAR(p.QLimite, QlimSabbia(220, 220, 30, k.qD, k.u, k.gB, 0, 1.5), 1e-6) << k.nome;
        if (k.atteso > 0) {
            EXPECT_NEAR(p.QLimite, k.atteso, 0.01) << k.nome;
        }
    }
}

// A weightless sand at the ground's level has neither cohesion nor overburden: it counts as incompressible
// (psi 1) instead of giving a rigidity index of 0/0.
TEST(PortanzaPlinto, SabbiaSenzaSovraccarico) {
    const auto p = Portanza(Sabbia(30, 0, 0), 200, 200);
    EXPECT_FALSE(std::isnan(p.Ir));
    EXPECT_EQ(p.PsiQ, 1);
    EXPECT_FALSE(std::isnan(p.QLimite));
}

// Fault pinned: singles made c Nc sc 3.879 for phi 0.00001; in doubles it is c (pi + 2)(1 + 1/(pi + 2)).
TEST(PortanzaPlinto, ArgillaNonDrenataInDoppiaPrecisione) {
    TerrenoPlinto t;
    t.Tipo = "Argilla";
    t.Fi = 0.00001;
    t.c = 0.6;
    t.Eo = 300;
    t.Gamma = 1800;
    const auto p = Portanza(t, 200, 200);
    EXPECT_NEAR(p.Nc, 2 + kPi, 1e-4);
    EXPECT_NEAR(p.QLimite, 0.6 * (kPi + 3), 1e-4);
}

// Fault pinned: between the strip and the square (0.2 < B'/L' < 1) a soil without cohesion kept
// psi 1, so the larger footing bore more than the smaller; psi_c is formed in all three cases.
// Drained clay, phi 25, gamma 1900, D 150: Ir 9.90 below Ir,crit. Vesic's closed form, written
// here, checks the table values within their interpolation in Ir.
TEST(PortanzaPlinto, CompressibilitaTraStrisciaEQuadrato) {
    TerrenoPlinto t;
    t.Tipo = "Argilla";
    t.Drenate = true;
    t.Fi = 25;
    t.Gamma = 1900;
    t.D = 150;
    auto psi_vesic = [](double ir, double r) {
        const double s = std::sin(rad(25));
        return std::exp((-4.4 + 0.6 * r) * std::tan(rad(25)) + 3.07 * s * std::log10(2 * ir) / (1 + s));
    };
    struct Caso {
        const char* nome;
        double B, L, psi, qlim;
    };
    const Caso casi[] = {
        {"220 x 220", 220, 220, 0.554, 3.22},
        {"260 x 220", 220, 260, 0.533, 3.06},
    };
    for (const auto& k : casi) {
        const auto p = Portanza(t, k.B, k.L);
        EXPECT_NEAR(p.Ir, 9.90, 0.005) << k.nome;
        ASSERT_LT(p.Ir, p.IrCrit) << k.nome;
        const double r = k.B / k.L;
        const double atteso = psi_vesic(p.Ir, 0) + (psi_vesic(p.Ir, 1) - psi_vesic(p.Ir, 0)) * r;
        EXPECT_NEAR(p.PsiQ, atteso, 0.01) << k.nome;
        EXPECT_NEAR(p.PsiQ, k.psi, 0.002) << k.nome;
        EXPECT_DOUBLE_EQ(p.PsiGamma, p.PsiQ) << k.nome;
        EXPECT_NEAR(p.PsiC, p.PsiQ - (1 - p.PsiQ) / (p.Nc * std::tan(rad(25))), 1e-12) << k.nome;
        EXPECT_NEAR(p.QLimite, k.qlim, 0.01) << k.nome;
    }

    // B'/L' 0.2 reads the strip table alone, 0.2001 interpolates, 1 the square table alone.
    double strip = 0, square = 0;
    const double ir = Portanza(t, 100, 500).Ir;
    ASSERT_TRUE(FattoreCompressibilita(25, ir, strip, "S", kDati));
    ASSERT_TRUE(FattoreCompressibilita(25, ir, square, "Q", kDati));
    EXPECT_DOUBLE_EQ(Portanza(t, 100, 500).PsiQ, strip);
    EXPECT_NEAR(Portanza(t, 100, 100 / 0.2001).PsiQ, strip + (square - strip) * 0.2001, 1e-4);
    const double ir1 = Portanza(t, 100, 100).Ir;
    ASSERT_TRUE(FattoreCompressibilita(25, ir1, square, "Q", kDati));
    EXPECT_DOUBLE_EQ(Portanza(t, 100, 100).PsiQ, square);
}

// Fault pinned: the input's phi 0 reaches the run as 0.00001 and the tables at phi 0 gave psi 1,
// so the cohesion of a compressible undrained clay kept its whole term. Vesic (1973) for phi = 0,
// written here: psi_c = 0.32 + 0.12 B'/L' + 0.60 log10 Ir (not above 1), psi_q = psi_gamma = 1.
// c 0.5, B' 150 x L' 300, D 100, gamma 1800: Eo 6 gives G 2, Ir 4, Eo 15 Ir 10, both below
// Ir,crit 10.82.
TEST(PortanzaPlinto, ArgillaNonDrenataCompressibile) {
    auto psi_c_vesic = [](double r, double ir) { return std::min(1.0, 0.32 + 0.12 * r + 0.60 * std::log10(ir)); };
    // The frictional form psi_c = psi_q - (1 - psi_q) / (Nc tan phi) tends to the same value.
    auto psi_c_attrito = [](double fi, double r, double ir) {
        const double s = std::sin(rad(fi)), t = std::tan(rad(fi));
        const double pq = std::exp((-4.4 + 0.6 * r) * t + 3.07 * s * std::log10(2 * ir) / (1 + s));
        const double nq = std::exp(kPi * t) * std::pow(std::tan(rad(45 + fi / 2)), 2);
        return pq - (1 - pq) / ((nq - 1) / t * t);
    };
    TerrenoPlinto t;
    t.Tipo = "Argilla";
    t.Fi = 0.00001;
    t.c = 0.5;
    t.Gamma = 1800;
    t.D = 100;
    struct Caso {
        double Eo, Ir, psi, qlim;
    };
    for (const Caso& k : {Caso{6, 4, 0.741, 2.271}, Caso{15, 10, 0.980, 2.944}}) {
        t.Eo = k.Eo;
        const auto p = Portanza(t, 150, 300);
        EXPECT_NEAR(p.Ir, k.Ir, 1e-6) << k.Eo;
        EXPECT_NEAR(p.IrCrit, 10.82, 0.005) << k.Eo;
        EXPECT_NEAR(p.PsiC, psi_c_vesic(0.5, p.Ir), 1e-12) << k.Eo;
        EXPECT_NEAR(p.PsiC, k.psi, 0.0005) << k.Eo;
        EXPECT_NEAR(psi_c_attrito(1e-4, 0.5, k.Ir), p.PsiC, 0.01) << k.Eo;
        EXPECT_EQ(p.PsiQ, 1) << k.Eo;
        EXPECT_EQ(p.PsiGamma, 1) << k.Eo;
        // c Nc Sc psi_c + qD with Nc = pi + 2, Sc = 1 + (B'/L') / Nc.
        const double nc = kPi + 2;
        EXPECT_NEAR(p.QLimite, 0.5 * nc * (1 + 0.5 / nc) * p.PsiC + 1800e-6 * 100, 1e-4) << k.Eo;
        EXPECT_NEAR(p.QLimite, k.qlim, 0.001) << k.Eo;
    }
    // No modulus (Ir 0) leaves psi 1, a soft soil's factor does not go below 0, a stiff one
    // (Ir above Ir,crit) has none.
    t.Eo = 0;
    EXPECT_EQ(Portanza(t, 150, 300).PsiC, 1);
    EXPECT_NEAR(Portanza(t, 150, 300).QLimite, 3.001, 0.001);
    t.Eo = 0.3;
    EXPECT_EQ(Portanza(t, 150, 300).PsiC, 0);
    t.Eo = 60;
    EXPECT_EQ(Portanza(t, 150, 300).PsiC, 1);
}

}  // namespace
}  // namespace dunor
