#include "modules/sections/bars/strati_ferri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/text.h"

namespace dunor::sez {
namespace {

const Contorno kRettangolo{{0, 0}, {0, 50}, {30, 50}, {30, 0}};

std::string Fi(std::string s) {
    std::string r;
    for (char ch : s) {
        if (ch == '@') r += rt::kDiameterSign; else r += ch;
    }
    return r;
}

StratoFerri Strato(int n1, int d1, int n2 = 0, int d2 = 0) {
    StratoFerri s;
    s.NumFerri1 = static_cast<std::int16_t>(n1);
    s.NumFerri2 = static_cast<std::int16_t>(n2);
    s.Diametro1 = static_cast<std::int16_t>(d1);
    s.Diametro2 = static_cast<std::int16_t>(d2);
    s.Dimensiona(n1 + n2);
    return s;
}

TEST(BasiSez, Rettangolo30x50) {
    const auto b = BasiSez(kRettangolo, 3, 3);
    EXPECT_DOUBLE_EQ(b.BaseSup, 30);
    EXPECT_DOUBLE_EQ(b.BaseInf, 30);
    EXPECT_DOUBLE_EQ(b.Altezza, 50);
    EXPECT_EQ(b.VerticiSup, (std::vector<int>{1, 2}));  // top, left to right
    EXPECT_EQ(b.VerticiInf, (std::vector<int>{3, 0}));  // bottom, right to left
    EXPECT_DOUBLE_EQ(b.AltezzaTesto, 1.3);
}

TEST(BasiSez, TriangoloConApice) {
    // apex 20 above a base of 20: width c below the apex is c
    const auto b = BasiSez({{-10, 0}, {0, 20}, {10, 0}}, 3, 3);
    ASSERT_EQ(b.VerticiSup.size(), 1u);
    EXPECT_NEAR(b.BaseSup, 3, 1e-12);
}

TEST(BasiSez, TacchaPiuProfondaDelCopriferro) {
    // a channel open upwards: 5 wide walls either side of a 20-wide, 10-deep notch
    const Contorno u{{0, 0}, {0, 30}, {5, 30}, {5, 20}, {25, 20}, {25, 30}, {30, 30}, {30, 0}};
    const auto b = BasiSez(u, 3, 3);
    EXPECT_NEAR(b.BaseSup, 10, 1e-9);
}

TEST(FerriSez, QuattroFerriSuperioriEInferiori) {
    const auto b = BasiSez(kRettangolo, 3, 3);
    auto sup = Strato(4, 16), inf = Strato(2, 16);
    DatiFerriSez d;
    d.CopriferroSup = d.CopriferroInf = 3;
    const auto e = FerriSez(kRettangolo, b, d, sup, inf);
    EXPECT_TRUE(e.problemi.empty());
    const double xs[] = {2, 10.667, 19.333, 28};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(sup.AscissaFerro(i), xs[i - 1], 1e-3) << i;
        EXPECT_DOUBLE_EQ(sup.OrdinataFerro(i), 47) << i;
    }
    EXPECT_DOUBLE_EQ(inf.AscissaFerro(1), 2);
    EXPECT_DOUBLE_EQ(inf.AscissaFerro(2), 28);
    EXPECT_DOUBLE_EQ(inf.OrdinataFerro(1), 3);
}

TEST(FerriSez, TrapezioEUnSoloFerro) {
    // wider at the bottom, left face sloping 1 in 10: at the upper bar line the face lies 0.3
    // left of the top-left corner
    const Contorno t{{0, 0}, {5, 50}, {25, 50}, {30, 0}};
    const auto b = BasiSez(t, 3, 3);
    auto sup = Strato(2, 12), inf = Strato(1, 12);
    DatiFerriSez d;
    d.CopriferroSup = d.CopriferroInf = 3;
    FerriSez(t, b, d, sup, inf);
    EXPECT_NEAR(sup.AscissaFerro(1), 5 - 0.3 + 2, 1e-9);
    EXPECT_NEAR(inf.AscissaFerro(1), 0.3 + b.BaseInf / 2, 1e-9);  // one bar: the middle
}

TEST(FerriSez, FerroBloccatoSegueIlTrascinamento) {
    const auto b = BasiSez(kRettangolo, 3, 3);
    auto sup = Strato(2, 16), inf = Strato(2, 16);
    sup.AscissaFerro(1) = 7;
    sup.OrdinataFerro(1) = 40;
    DatiFerriSez d;
    d.CopriferroSup = d.CopriferroInf = 3;
    d.FerroBloccatoSup = {true, false};
    d.SpostamentoX = 1;
    d.SpostamentoY = -2;
    FerriSez(kRettangolo, b, d, sup, inf);
    EXPECT_DOUBLE_EQ(sup.AscissaFerro(1), 8);
    EXPECT_DOUBLE_EQ(sup.OrdinataFerro(1), 38);
    EXPECT_DOUBLE_EQ(sup.AscissaFerro(2), 28);
}

struct CasoFuori {
    std::string nome;
    Contorno contorno;
    double cop_sup, cop_inf;
    int n_sup;
    std::string primo_problema;
};
std::ostream& operator<<(std::ostream& o, const CasoFuori& c) { return o << c.nome; }

class FerriFuoriSezione : public ::testing::TestWithParam<CasoFuori> {};

// Bars that would stand outside the concrete are flagged, naming the layer.
TEST_P(FerriFuoriSezione, SegnalatiPerStrato) {
    const auto& c = GetParam();
    const auto b = BasiSez(c.contorno, c.cop_sup, c.cop_inf);
    auto sup = Strato(c.n_sup, 16), inf = Strato(2, 16);
    DatiFerriSez d;
    d.CopriferroSup = c.cop_sup;
    d.CopriferroInf = c.cop_inf;
    const auto e = FerriSez(c.contorno, b, d, sup, inf);
    ASSERT_FALSE(e.problemi.empty()) << c.nome;
    EXPECT_EQ(e.problemi.front(), c.primo_problema) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, FerriFuoriSezione,
    ::testing::Values(
        CasoFuori{"copriferro_oltre_altezza", kRettangolo, 60, 3, 2,
                  "Armatura superiore: il copriferro non è minore dell'altezza della sezione."},
        CasoFuori{"sezione_stretta", {{0, 0}, {0, 50}, {3, 50}, {3, 0}}, 1, 1, 2,
                  "Armatura superiore: la sezione è larga meno di 4 cm lungo la linea dei ferri."},
        CasoFuori{"tacca", {{0, 0}, {0, 30}, {5, 30}, {5, 20}, {25, 20}, {25, 30}, {30, 30}, {30, 0}}, 3, 3, 3,
                  "Armatura superiore: il ferro 2 cade fuori dalla sezione."}),
    [](const auto& info) { return info.param.nome; });

TEST(FerriSez, AnelloRettangolareOttimizzato) {
    // 30 × 50, cover 3, 8 bars: inner sides 24 and 44, s = 136 / 8 = 17; nT 2, nS 4
    const auto b = BasiSez(kRettangolo, 3, 3);
    auto sup = Strato(8, 16), inf = Strato(2, 16);
    DatiFerriSez d;
    d.CopriferroSup = d.CopriferroInf = 3;
    d.ArmaturaPerimetrale = 1;
    d.OttimizzaRettangolare = 1;
    d.TipoSezione = "rettangolare";
    const auto e = FerriSez(kRettangolo, b, d, sup, inf);
    EXPECT_TRUE(e.problemi.empty());
    EXPECT_NEAR(e.PerimetroInterno, 136, 1e-9);
    const std::vector<Punto> attesi{{3, 47}, {27, 47}, {3, 3}, {27, 3}, {3, 47 - 44.0 / 3}, {3, 47 - 88.0 / 3},
                                    {27, 47 - 44.0 / 3}, {27, 47 - 88.0 / 3}};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_NEAR(sup.AscissaFerro(i), attesi[i - 1].x, 1e-9) << i;
        EXPECT_NEAR(sup.OrdinataFerro(i), attesi[i - 1].y, 1e-9) << i;
    }
}

TEST(FerriSez, AnelloSenzaOttimizzazioneSpaziatoUniforme) {
    const auto b = BasiSez(kRettangolo, 3, 3);
    auto sup = Strato(8, 16), inf = Strato(2, 16);
    DatiFerriSez d;
    d.CopriferroSup = 3;
    d.ArmaturaPerimetrale = 1;
    FerriSez(kRettangolo, b, d, sup, inf);
    // from the inner top-left corner, clockwise, every 17 cm of the inset ring
    EXPECT_NEAR(sup.AscissaFerro(1), 3, 1e-9);
    EXPECT_NEAR(sup.OrdinataFerro(1), 47, 1e-9);
    EXPECT_NEAR(sup.AscissaFerro(2), 20, 1e-9);
    EXPECT_NEAR(sup.AscissaFerro(3), 27, 1e-9);
    EXPECT_NEAR(sup.OrdinataFerro(3), 37, 1e-9);
}

TEST(FerriSez, AngoloRientranteInsetVersoLInterno) {
    // an L with arms 6 thick: the re-entrant corner (6, 6) sets in at the cover from both its
    // sides, to (5, 5) in the concrete (the half-angle rule would put it at (7, 7), outside)
    const Contorno l{{0, 0}, {0, 20}, {6, 20}, {6, 6}, {20, 6}, {20, 0}};
    const auto b = BasiSez(l, 1, 1);
    auto sup = Strato(10, 10);
    StratoFerri inf;
    DatiFerriSez d;
    d.CopriferroSup = 1;
    d.ArmaturaPerimetrale = 1;
    const auto e = FerriSez(l, b, d, sup, inf);
    EXPECT_NEAR(e.AngoliInterni[3].x, 5, 1e-12);
    EXPECT_NEAR(e.AngoliInterni[3].y, 5, 1e-12);
    EXPECT_NEAR(e.ArretramentoVertice[3], -1, 1e-12);
    EXPECT_TRUE(e.problemi.empty());
    // the inset L (1, 1), (1, 19), (5, 19), (5, 5), (19, 5), (19, 1)
    EXPECT_NEAR(e.PerimetroInterno, 18 + 4 + 14 + 14 + 4 + 18, 1e-9);
}

TEST(FerriSez, AnelloConCopriferroTroppoGrandeRifiutato) {
    const auto b = BasiSez(kRettangolo, 20, 3);
    auto sup = Strato(8, 16);
    StratoFerri inf;
    for (int i = 1; i <= 8; ++i) sup.AscissaFerro(i) = 100 + i;
    DatiFerriSez d;
    d.CopriferroSup = 20;
    d.ArmaturaPerimetrale = 1;
    const auto e = FerriSez(kRettangolo, b, d, sup, inf);
    EXPECT_TRUE(e.anello_rifiutato);
    EXPECT_EQ(e.problemi.front(), "Armatura perimetrale: il copriferro è troppo grande per il contorno della sezione.");
    EXPECT_DOUBLE_EQ(sup.AscissaFerro(1), 101);  // nothing moved
}

TEST(Diametri, SecondoDiametroAlCentro) {
    // 4 + 2 bars: first, first, second, second, first, first
    const bool attesi[] = {false, false, true, true, false, false};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(DiSecondoDiametro(i, 4, 2), attesi[i - 1]) << i;
}

TEST(ValutaFerri, UnDiametro7Fi14) {
    StratoFerri s;
    DatiValutaFerri d;
    d.AreaFer = 10; d.BaseSez = 30; d.Copriferro = 3; d.chkValore = 1; d.FiMinPrinc = 12;
    int domande = 0;
    const auto e = ValutaFerri(d, s, [&](const std::string&) { ++domande; return false; });
    ASSERT_TRUE(e.applicato);
    EXPECT_EQ(domande, 0);
    EXPECT_EQ(e.StringaFe, Fi("7@14"));
    EXPECT_EQ(s.NumFerri1, 7);
    EXPECT_EQ(s.Diametro1, 14);
    EXPECT_EQ(s.DiametroFerro(7), 14);
    EXPECT_EQ(e.NumFeArea1, 7);
}

TEST(ValutaFerri, DueDiametri4Fi12Piu3Fi16) {
    StratoFerri s;
    DatiValutaFerri d;
    d.AreaFer = 10; d.BaseSez = 30; d.Copriferro = 3; d.chkValore = 0; d.FiMinPrinc = 12;
    const auto e = ValutaFerri(d, s, [](const std::string&) { return false; });
    ASSERT_TRUE(e.applicato);
    EXPECT_EQ(e.StringaFe, Fi("4@12 + 3@16"));
    const int attesi[] = {12, 12, 16, 16, 16, 12, 12};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(s.DiametroFerro(i), attesi[i - 1]) << i;
}

TEST(ValutaFerri, AvvisoRifiutatoLasciaLoStrato) {
    auto s = Strato(3, 20);
    DatiValutaFerri d;
    d.AreaFer = 200; d.BaseSez = 20; d.Copriferro = 3; d.chkValore = 1; d.Lato = "Inf";
    std::string chiesto;
    const auto e = ValutaFerri(d, s, [&](const std::string& t) { chiesto = t; return false; });
    EXPECT_FALSE(e.applicato);
    EXPECT_EQ(chiesto, "Base Inferiore:\r\nNumero di diametri insufficienti\r\ne/o\r\nLarghezza sezione insufficiente!\r\n\r\nProcedere comunque?");
    EXPECT_EQ(s.NumFerri1, 3);
    EXPECT_EQ(s.Diametro1, 20);
    EXPECT_FALSE(ValutaFerri({}, s, [](const std::string&) { return true; }).applicato);  // area 0
}

}  // namespace
}  // namespace dunor::sez
