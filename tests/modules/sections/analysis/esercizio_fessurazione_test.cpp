// Service stresses and crack width: the cracked rectangle by b·x²/2 = n·As·(d − x) and the
// crack width of EN 1992-1-1 7.3.4 (7.8, 7.9, 7.11) written out in the test; the cracking
// moment of a T at its tensioned fibre; no crack below it; the refusals.
#include "modules/sections/analysis/esercizio_fessurazione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "modules/sections/analysis/verifiche_comuni.h"
#include "runtime/numbers.h"

namespace dunor::sez {
namespace {

constexpr double kPi = std::numbers::pi;

void Strato(StratoFerri& s, int n, int fi, double y, double x0, double x1) {
    s.Dimensiona(n);
    s.NumFerri1 = static_cast<std::int16_t>(n);
    s.Diametro1 = static_cast<std::int16_t>(fi);
    for (int i = 1; i <= n; ++i) {
        s.AscissaFerro(i) = x0 + (i - 1) * (x1 - x0) / std::max(1, n - 1);
        s.OrdinataFerro(i) = y;
        s.DiametroFerro(i) = static_cast<std::int16_t>(fi);
    }
}

void Mat() {
    Materiali = {};
    Materiali.Rck = 300;
    Materiali.Fyk = 4500;
    Materiali.TipoAcciaio = "B450C";
    Materiali.WLim1 = 0.4;
    Materiali.WLim2 = 0.3;
    CalcolaMateriali();
}

DatiEsercizio Trave(double M) {
    DatiEsercizio d;
    d.contorno = {{0, 0}, {0, 50}, {30, 50}, {30, 0}};
    Strato(d.FerriInf, 4, 16, 3, 3, 27);
    d.CopriferroInf = d.CopriferroSup = 3;
    d.M = M;
    d.TipoAcciaio = "B450C";
    return d;
}

TEST(Fessurazione, AperturaSecondoEN1992_7_3_4) {
    Mat();
    const StatoMateriali& m = Materiali;
    for (double Mk : {8000.0, 12000.0}) {
        const EsitoEsercizio e = VerificaSLE_Fessur(Trave(Mk), dunor::Materiali);
        ASSERT_TRUE(e.valido);
        const double b = 30, h = 50, dd = 47, n = 15, As = 4 * kPi * 0.64, M = Mk * 100;
        const double x = (-n * As + std::sqrt(n * n * As * As + 2 * b * n * As * dd)) / b;
        const double I = b * x * x * x / 3 + n * As * (dd - x) * (dd - x);
        const double ss = n * M * (dd - x) / I;
        const double hc = std::min({2.5 * (h - dd), (h - x) / 3, h / 2});
        const double rho = As / (b * hc), ae = m.EAcciaio / m.Ecm;
        const double de = std::max((ss - 0.4 * m.Fctm * (1 + ae * rho) / rho) / m.EAcciaio, 0.6 * ss / m.EAcciaio);
        const double cover = 3 - 0.8;  // to the surface of the ø16
        const double sr = 3.4 * cover + 0.8 * 0.5 * 0.425 * 1.6 / rho;
        const double w = 10 * sr * de;
        EXPECT_TRUE(e.SezioneFessurata);
        EXPECT_NEAR(e.X, x, 0.005);
        EXPECT_NEAR(e.Wd, w, 0.005 * w) << Mk;
        EXPECT_EQ(e.SezioneVerificata, e.Wd <= 0.3);
        EXPECT_EQ(e.caselle.at(23), [&] { char t[32]; std::snprintf(t, 32, "%.2f", e.Wd); return std::string(t); }());
    }
}

TEST(Fessurazione, MomentoDiFessurazioneAllaFibraTesaENessunaFessuraSotto) {
    Mat();
    // T 100/10/30 × 60, 3ø16 at 4 cm: homogenised by hand.
    DatiEsercizio d;
    d.contorno = {{35, 0}, {35, 50}, {0, 50}, {0, 60}, {100, 60}, {100, 50}, {65, 50}, {65, 0}};
    Strato(d.FerriInf, 3, 16, 4, 39, 61);
    d.CopriferroInf = d.CopriferroSup = 4;
    d.TipoAcciaio = "B450C";
    const double As = 3 * kPi * 0.64, n = 15;
    const double A = 1000 + 1500 + n * As;
    const double yG = (1000 * 55 + 1500 * 25 + n * As * 4) / A;
    const double J = 100 * 1000 / 12.0 + 1000 * std::pow(55 - yG, 2) + 30 * 125000 / 12.0 + 1500 * std::pow(25 - yG, 2) +
                     n * As * std::pow(4 - yG, 2);
    const double Mcr = Materiali.Fctm / 1.2 * J / yG;  // the tensioned fibre is yG below the axis
    d.M = 0.8 * Mcr / 100;  // below cracking: no crack
    EsitoEsercizio e = VerificaSLE_Fessur(d, dunor::Materiali);
    ASSERT_TRUE(e.valido);
    EXPECT_NEAR(e.MomentoFessurazione, Mcr, 2e-3 * Mcr);
    EXPECT_FALSE(e.SezioneFessurata);
    EXPECT_EQ(e.Wd, 0);
    d.M = 1.2 * Mcr / 100;  // between the true cracking moment and the 60 % higher one
    e = VerificaSLE_Fessur(d, dunor::Materiali);
    EXPECT_TRUE(e.SezioneFessurata);
    EXPECT_GT(e.Wd, 0);
}

TEST(Fessurazione, NonEseguitaDiceCosiEPulisce) {
    Mat();
    EsitoEsercizio e = VerificaSLE_Fessur(Trave(0), dunor::Materiali);
    EXPECT_FALSE(e.valido);
    ASSERT_EQ(e.messaggi.size(), 1u);
    EXPECT_EQ(e.messaggi[0], kMsgNessunMomento);
    EXPECT_TRUE(e.caselle.empty());
    e = VerificaSLE_Fessur(Trave(-5000), dunor::Materiali);  // negative moment, no upper bars
    EXPECT_FALSE(e.valido);
    EXPECT_EQ(e.messaggi.at(0), kMsgNessunFerroTeso);
    e = VerificaSLE_Eserc(Trave(0), dunor::Materiali);
    EXPECT_FALSE(e.valido);
    EXPECT_EQ(e.SigCRara, 0);
}

TEST(TensioniEsercizio, LimitiEMessaggio) {
    Mat();
    const StatoMateriali& m = Materiali;
    DatiEsercizio d = Trave(8000);
    EsitoEsercizio e = VerificaSLE_Eserc(d, dunor::Materiali);
    ASSERT_TRUE(e.valido);
    const double b = 30, dd = 47, n = 15, As = 4 * kPi * 0.64, M = 8000 * 100.0;
    const double x = (-n * As + std::sqrt(n * n * As * As + 2 * b * n * As * dd)) / b;
    const double I = b * x * x * x / 3 + n * As * (dd - x) * (dd - x);
    EXPECT_NEAR(e.SigCRara, M * x / I, 0.003 * M * x / I);
    EXPECT_NEAR(e.SigSRara, n * M * (dd - x) / I, 0.003 * n * M * (dd - x) / I);
    EXPECT_EQ(e.SezioneVerificata, e.SigCRara <= m.SigCLimRara && e.SigSRara <= m.SigSLim2);
    d.M = 30000;
    e = VerificaSLE_Eserc(d, dunor::Materiali);
    EXPECT_FALSE(e.SezioneVerificata);
    ASSERT_EQ(e.messaggi.size(), 1u);
    EXPECT_EQ(e.messaggi[0].rfind("Sezione non verificata per lo stato limite di limitazione delle tensioni per combin. rara.", 0), 0u);
    // A thin strip: the concrete limits times 0.8.
    DatiEsercizio sottile;
    sottile.contorno = {{0, 0}, {0, 4}, {100, 4}, {100, 0}};
    Strato(sottile.FerriInf, 5, 8, 1.5, 10, 90);
    sottile.CopriferroInf = 1.5;
    sottile.M = 50;
    EXPECT_EQ(VerificaSLE_Eserc(sottile, dunor::Materiali).RiduzioneSpessore, 0.8);
    // Its quasi-permanent limit, fck = 0.83 · 300 = 249: 0.8 · 0.45 · 249 = 89.64, rounded once to
    // 89.6 (the printed limit 112.1 reduced, 89.68, was said as 89.7).
    rt::set_decimal_separator('.');
    sottile.Combinazione = 1;
    sottile.M = 3000;
    const EsitoEsercizio qp = VerificaSLE_Eserc(sottile, dunor::Materiali);
    ASSERT_TRUE(qp.valido);
    ASSERT_GT(qp.SigCQP, 89.7);
    EXPECT_FALSE(qp.SezioneVerificata);
    ASSERT_EQ(qp.messaggi.size(), 1u);
    EXPECT_NE(qp.messaggi[0].find(" > 89.6 kg/cm"), std::string::npos) << qp.messaggi[0];
}

// The boxes and messages of the checks write their numbers with printf's decimals, but rounded as
// every printed number of the program: half away from zero on the decimal value. printf rounded
// the binary value (2.675 is 2.67499999…) and an exact half to even (0.125, 12.5, -2.5).
TEST(FormatoVerifiche, RoundsHalfAwayFromZeroOnTheDecimalValue) {
    rt::set_decimal_separator(',');
    const struct {
        double v;
        const char* formato;
        const char* atteso;
    } casi[] = {
        {2.675, "%.2f", "2,68"}, {0.125, "%.2f", "0,13"}, {12.5, "%.0f", "13"},  {-2.5, "%.0f", "-3"},
        {-0.04, "%.1f", "0,0"},  {89.64, "%.1f", "89,6"}, {0.3, "%.2f", "0,30"}, {1234.5678, "%.2f", "1234,57"},
    };
    for (const auto& c : casi) EXPECT_EQ(Formato(c.v, c.formato), c.atteso) << c.v << " " << c.formato;
    rt::set_decimal_separator('.');
    EXPECT_EQ(Formato(2.675, "%.2f"), "2.68");
}

}  // namespace
}  // namespace dunor::sez
