#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "common/materials/materiali.h"
#include "common/plinto/analysis/plinto_verifiche.h"

namespace dunor {
namespace {

const std::string kFi = "\u00F8";

MaterialiCalcolo Materiali300() {
    DatiMateriali d;
    d.Rck = 300;
    d.TipoAcciaio = "B450C";
    d.Fyk = 4500;
    d.CoeffOmog = 15;
    d.Copriferro = 5;
    return CalcolaMateriali(d);
}

// 300 x 300, column 40 x 40, H 60, cover 5: d 55.
IngressoVerifichePlinto Base(int metodo) {
    IngressoVerifichePlinto in;
    in.MetodoCalcolo = metodo;
    in.Lx = in.Ly = 300;
    in.H = 60;
    in.Copriferro = 5;
    in.ax = in.ay = 40;
    in.N = 100000;
    in.ForzaPunzonamento = 100000;
    in.PerimetroPunzonamento = 2 * 80 + 3 * std::numbers::pi * 55;
    in.CoeffRara = 0.8;
    in.CoeffFrequente = 0.75;
    in.CoeffQP = 0.7;
    return in;
}

// Fault pinned: the punching ratio took the bars of the whole width over the column's (ρ
// 0.0114 for 25 cm² each way and a resistance 31 % too high); each direction's bars are laid
// across the footing's other side. Also the ratio's cap, kd and the bent-up bars' share.
TEST(VerifichePlinto, Punzonamento) {
    const auto m = Materiali300();
    ASSERT_TRUE(m.Valido) << m.Errore;
    const double d = 55, u = 2 * 80 + 3 * std::numbers::pi * d;
    struct Caso {
        const char* nome;
        double H, Arich, rho, kd;
    };
    const Caso casi[] = {
        {"25 cm2 each way", 60, 25, 25 / (300.0 * 55), 1.05},
        {"ratio 0.03 capped at 0.02", 60, 0.03 * 300 * 55, 0.02, 1.05},
        {"d 70: kd 1", 75, 25, 25 / (300.0 * 70), 1.0},
    };
    for (const auto& k : casi) {
        auto in = Base(1);
        in.H = k.H;
        const double dd = k.H - 5, uu = 2 * 80 + 3 * std::numbers::pi * dd;
        in.PerimetroPunzonamento = uu;
        in.AreaFerriRichX = in.AreaFerriRichY = k.Arich;
        in.PiegatiTaglioX = "4" + kFi + "16";
        in.PiegatiTaglioY = "3" + kFi + "16";
        const auto v = VerificaPlinto(in, m);
        EXPECT_NEAR(v.kd, k.kd, 1e-12) << k.nome;
        EXPECT_NEAR(v.RhoPunzonamento, k.rho, 1e-12) << k.nome;
        const double vrd1 = uu * dd * k.kd * m.TauRd * (1.2 + 40 * k.rho);
        EXPECT_NEAR(v.VRd1Punzonamento, vrd1, 1e-6 * vrd1) << k.nome;
        EXPECT_NEAR(v.VRd2Punzonamento, 1.6 * vrd1, 1e-6 * vrd1) << k.nome;
        const double piegati = 7 * std::numbers::pi * 1.6 * 1.6 / 4;
        EXPECT_NEAR(v.VRd3Punzonamento, vrd1 + std::sin(std::numbers::pi / 4) * m.Fyd * piegati, 1e-3 * vrd1)
            << k.nome;
    }
    // The old ratio over the column's width gave a resistance 31 % higher.
    auto in = Base(1);
    in.AreaFerriRichX = in.AreaFerriRichY = 25;
    const double sbagliato = u * d * 1.05 * m.TauRd * (1.2 + 40 * 25 / (40.0 * d));
    EXPECT_LT(VerificaPlinto(in, m).VRd1Punzonamento, sbagliato / 1.3);
}

// The sections' shear resistance over the width the bars are laid in, and the share of the
// bent-up bars.
TEST(VerifichePlinto, TaglioSezioni) {
    const auto m = Materiali300();
    auto in = Base(1);
    in.Lx = 320;  // the Y bars lie across 320
    in.AreaFerriX = 20;
    in.AreaFerriY = 400;  // ratio above 0.02
    in.AreaPiegatiTaglioX = 6;
    in.AreaPiegatiTaglioY = 0;
    const auto v = VerificaPlinto(in, m);
    const double d = 55;
    const double vx = 300 * d * 1.05 * m.TauRd * (1.2 + 40 * 20 / (300 * d));
    const double vy = 320 * d * 1.05 * m.TauRd * (1.2 + 40 * 0.02);
    EXPECT_NEAR(v.VRd1X, vx, 1e-6 * vx);
    EXPECT_NEAR(v.VRd2X, 1.6 * vx, 1e-6 * vx);
    EXPECT_NEAR(v.VRd3X, vx + m.Fyd * 6 / std::sqrt(2.0), 1e-6 * vx);
    EXPECT_NEAR(v.VRd1Y, vy, 1e-6 * vy);
    EXPECT_NEAR(v.VRd3Y, vy, 1e-6 * vy);
}

// Ultimate bending: the X section is ay + k wide, the Y section ax. A kerb of 10 on a 40 column
// in X matches a 50 column in Y exactly, and without it X is the narrower; the moment is the
// steel's force times its lever arm to the compression's resultant (0.416 x for the
// parabola-rectangle block, within the hardening of the steel).
TEST(VerifichePlinto, FlessioneUltima) {
    const auto m = Materiali300();
    auto in = Base(1);
    in.ax = 50;
    in.ay = 40;
    in.Cordolo = 10;
    in.AreaFerriX = in.AreaFerriY = 8;
    in.MomentoMaxX = in.MomentoMaxY = 1000000;
    auto v = VerificaPlinto(in, m);
    const double d = 55;
    ASSERT_GT(v.AsseNeutroX, 0);
    EXPECT_DOUBLE_EQ(v.AsseNeutroX, v.AsseNeutroY);
    EXPECT_DOUBLE_EQ(v.MomentoUltimoX, v.MomentoUltimoY);
    for (double mu : {v.MomentoUltimoX, v.MomentoUltimoY})
        EXPECT_NEAR(mu, 8 * m.Fyd * (d - 0.416 * v.AsseNeutroX) / 100, 0.03 * mu);
    // The service checks take the column's width alone: 40 in X, 50 in Y.
    EXPECT_GT(v.SigCRaraX, v.SigCRaraY);
    EXPECT_GT(v.SigSRaraX, 0);
    EXPECT_GT(v.MomFessQPY, 0);
    in.Cordolo = 0;
    v = VerificaPlinto(in, m);
    EXPECT_GT(v.AsseNeutroX, v.AsseNeutroY);
}

// Allowable stresses: the cracked rectangle of width ay (X) or ax (Y) by hand, b x²/2 =
// n As (d - x), σc = 2M / (b x (d - x/3)), σs = M / (As (d - x/3)); the punching stress
// N / (u 0.9 d).
TEST(VerifichePlinto, TensioniAmmissibili) {
    const auto m = Materiali300();
    auto in = Base(0);
    in.ax = 50;
    in.AreaFerriX = 10;
    in.AreaFerriY = 12;
    in.MomentoMaxX = 1500000;
    in.MomentoMaxY = 1200000;
    in.TaglioMaxX = 20000;
    const auto v = VerificaPlinto(in, m);
    const double d = 55, n = 15;
    auto mano = [&](double b, double As, double M, double& x, double& sc, double& ss) {
        const double a = n * As / b;
        x = -a + std::sqrt(a * a + 2 * a * d);
        sc = 2 * M / (b * x * (d - x / 3));
        ss = M / (As * (d - x / 3));
    };
    double x, sc, ss;
    mano(40, 10, 1500000, x, sc, ss);
    EXPECT_NEAR(v.AsseNeutroX, x, 1e-6 * x);
    EXPECT_NEAR(v.SigmaCX, sc, 1e-4 * sc);
    EXPECT_NEAR(v.SigmaSX, ss, 1e-4 * ss);
    EXPECT_GT(v.TauX, 0);
    mano(50, 12, 1200000, x, sc, ss);
    EXPECT_NEAR(v.AsseNeutroY, x, 1e-6 * x);
    EXPECT_NEAR(v.SigmaCY, sc, 1e-4 * sc);
    EXPECT_NEAR(v.SigmaSY, ss, 1e-4 * ss);
    const double u = 2 * 90 + 3 * std::numbers::pi * d;
    in.PerimetroPunzonamento = u;
    EXPECT_NEAR(VerificaPlinto(in, m).TauPunzonamento, 100000 / (u * 0.9 * d), 1e-9);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The bars an engineer can leave after editing: none in a direction, none bent, no moment.
// Every value of the checks stays a number.
TEST(VerifichePlinto, BarreTolteOMomentoNullo) {
    struct Caso {
        const char* nome;
        void (*prepara)(IngressoVerifichePlinto&);
    };
    const Caso casi[] = {
        {"no bars in X", [](IngressoVerifichePlinto& in) { in.AreaFerriX = 0; }},
        {"no bars at all", [](IngressoVerifichePlinto& in) { in.AreaFerriX = in.AreaFerriY = 0; }},
        {"no moment", [](IngressoVerifichePlinto& in) { in.MomentoMaxX = in.MomentoMaxY = 0; }},
        {"no moment, no bars", [](IngressoVerifichePlinto& in) {
             in.MomentoMaxX = in.MomentoMaxY = 0;
             in.AreaFerriX = in.AreaFerriY = 0;
         }},
    };
    const auto m = Materiali300();
    for (int metodo : {0, 1})
        for (const auto& c : casi) {
            auto in = Base(metodo);
            in.AreaFerriX = in.AreaFerriY = in.AreaFerriRichX = in.AreaFerriRichY = 10;
            in.MomentoMaxX = in.MomentoMaxY = 1500000;
            in.TaglioMaxX = in.TaglioMaxY = 20000;
            c.prepara(in);
            const auto v = VerificaPlinto(in, m);
            for (double x : {v.MomentoUltimoX, v.MomentoUltimoY, v.AsseNeutroX, v.AsseNeutroY, v.VRd1X, v.VRd3Y,
                             v.SigCRaraX, v.SigSRaraX, v.SigCQPY, v.SigSQPY, v.MomFessQPX, v.AperturaFessQPX,
                             v.MomFessFreqY, v.AperturaFessFreqY, v.SigmaCX, v.SigmaSX, v.TauX, v.SigmaCY,
                             v.SigmaSY, v.TauY, v.TauPunzonamento})
                EXPECT_TRUE(std::isfinite(x)) << c.nome << " method " << metodo << ": " << x;
        }
}

}  // namespace
}  // namespace dunor
