#include "common/sections/sezione_slu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "common/materials/materiali.h"
#include "common/sections/campi_rottura.h"
#include "tests/common/sections/somma_fibre.h"

namespace dunor {
namespace {

using testing::Barra;
using testing::LeggiMateriali;
using testing::somma_fibre;

// Materials of the worked examples: fcd = 141.67, fyd = 3913, εyd = fyd/2100000, εc2 0.002,
// εcu 0.0035; steel law 0 gives εud 0.01, law 1 with "B450C" gives 0.0675.
void materiali(double rck, int legge) {
    AzzeraStatoProgramma();
    Materiali.TipoAcciaio = "B450C";
    Materiali.Fyk = 4500;
    Materiali.Rck = rck;
    Materiali.OpzLegameAcciaio = legge;
}
constexpr double kRckEsempi = 250 / 0.83;  // Fck 250, Fcd 141.67

struct Chiamata {
    double N, M, B, Bw, hf, H, A1, A2, c;
    std::string forma = "R";
};

const StatoRisultatiSLU& verifica(Chiamata k) {
    CalcolaSLU_Sezione(k.N, k.M, k.B, k.Bw, k.hf, k.H, k.A1, k.A2, k.c, k.forma);
    return RisultatiSLU;
}

double profondita_asse(const StatoRisultatiSLU& r, const Chiamata& k) {
    return r.RapportoAsseNeutro * (k.H - k.c);
}

// Outline of the section as the caller describes it: its area between two depths below the top.
double area(const Chiamata& k, double y1, double y2) {
    if (k.forma == "R") return testing::area_due_larghezze(k.B, k.H, k.B, y1, y2);
    if (k.forma == "Trov") return testing::area_due_larghezze(k.B, k.H - k.hf, k.Bw, y1, y2);
    return testing::area_due_larghezze(k.B, k.hf, k.Bw, y1, y2);
}

class SezioneSLU : public ::testing::Test {
protected:
    void SetUp() override { materiali(kRckEsempi, 0); }
};

// ---- Worked values -------------------------------------------------------------------------------

TEST_F(SezioneSLU, RegionB1PureBendingCubicAndMoment) {
    // εud 0.01, N = 0, M = 1 on 30 × 50, c 4, 3 cm² tensioned and 1 cm² on the other face.
    CalcolaMateriali();
    const slu::Sezione s = slu::vista_sezione(0, 1, 30, 30, 0, 50, 3, 1, 4, true, true);
    const Polynomial cubica = slu::equazione(s, slu::Campo::B1, slu::Legge::Elastico, slu::Legge::SnervatoTeso, 2);
    ASSERT_EQ(cubica.degree(), 3);
    std::vector<double> radici = cubic_candidates(cubica);
    ASSERT_EQ(radici.size(), 3u);
    std::sort(radici.begin(), radici.end());
    EXPECT_NEAR(radici[0], -5.68, 0.005);
    EXPECT_NEAR(radici[1], 5.21, 0.005);
    EXPECT_NEAR(radici[2], 17.14, 0.005);
    EXPECT_NEAR(s.x1, 7.667, 0.001);

    const StatoRisultatiSLU& r = verifica({0, 1, 30, 30, 0, 50, 3, 1, 4});
    ASSERT_TRUE(r.Valido) << r.Errore;
    EXPECT_EQ(r.CampoRottura, "B1");
    EXPECT_NEAR(r.MomentoUltimo, 5158, 0.5);
    EXPECT_NEAR(profondita_asse(r, {0, 1, 30, 30, 0, 50, 3, 1, 4}), 5.207, 0.001);
    // The equilibrium root satisfies the residual: no axial force is left.
    EXPECT_NEAR(r.SforzoNormaleUltimo, 0, 0.01);
    EXPECT_NEAR(r.GradoSicurezza, std::fabs(r.MomentoUltimo), 0.01);
    EXPECT_DOUBLE_EQ(r.EpsAcciaioTeso, -0.01);
}

// The factor (3d − (3 + k)x) of the fifth-degree form of region B1 adds a root at 3d/(3 + k),
// where the bisection on [0, H + 1] settles; the equilibrium itself lies in region C.
TEST_F(SezioneSLU, RegionB1SpuriousRootIsNotTakenForTheEquilibrium) {
    materiali(kRckEsempi, 1);
    CalcolaMateriali();
    ASSERT_DOUBLE_EQ(Materiali.EpsUd, 0.0675);
    const slu::Sezione s = slu::vista_sezione(1000, 5000, 30, 30, 0, 50, 3, 1, 4, true, true);
    EXPECT_NEAR(s.x1, 1.32, 0.005);
    const Polynomial quartica = slu::equazione(s, slu::Campo::B1, slu::Legge::Elastico, slu::Legge::SnervatoTeso, 2);
    const Polynomial quinto = Polynomial::linear(3 * s.d, -(3 + s.k)) * quartica;
    const double spuria = 3 * s.d / (3 + s.k);
    EXPECT_NEAR(spuria, 3.755, 0.001);
    EXPECT_NEAR(bisection_root(quinto, 0, s.H + 1), spuria, 1e-5);
    EXPECT_GT(std::fabs(quartica(spuria)), 1e3 * std::fabs(quinto(bisection_root(quinto, 0, s.H + 1))));
    EXPECT_TRUE(real_roots_between(quartica, 0, s.x1).empty());

    Chiamata k{1000, 5000, 30, 30, 0, 50, 3, 1, 4};
    const StatoRisultatiSLU& r = verifica(k);
    ASSERT_TRUE(r.Valido) << r.Errore;
    EXPECT_EQ(r.CampoRottura, "C");
    EXPECT_NEAR(profondita_asse(r, k), 3.83, 0.005);
    EXPECT_NEAR(r.MomentoUltimo / r.SforzoNormaleUltimo, 5.0, 1e-5);
}

// Where region B1 holds the equilibrium of an axial force, the bisection of the fifth-degree
// form can run to the end of its bracket: no region would pass and the section would be given
// no resistance.
TEST_F(SezioneSLU, RegionB1WithAxialForceFindsItsEquilibrium) {
    materiali(300, 0);
    CalcolaMateriali();
    // 20 × 30, c 3, 18 cm² stretched and 20 cm² on the other face, a tension with a large moment.
    const Chiamata k{-36000, 9000, 20, 20, 0, 30, 18, 20, 3};
    const double d = 27;
    const slu::Sezione s = slu::vista_sezione(k.N, k.M, k.B, k.Bw, 0, k.H, k.A1, k.A2, k.c, true, true);
    const Polynomial quartica = slu::equazione(s, slu::Campo::B1, slu::Legge::Elastico, slu::Legge::SnervatoTeso, 2);
    const Polynomial quinto = Polynomial::linear(3 * d, -(3 + s.k)) * quartica;
    const double bisezione = bisection_root(quinto, 0, s.H + 1);
    EXPECT_GT(bisezione, s.x1);

    const StatoRisultatiSLU& r = verifica(k);
    ASSERT_TRUE(r.Valido) << r.Errore;
    EXPECT_EQ(r.CampoRottura, "B1");
    const double x = profondita_asse(r, k);
    EXPECT_NEAR(x, 3.965, 0.001);
    // On the load's line, within what the 0.375 arm of the parabolic force in region B1 leaves
    // out of the moment; the strain state itself carries the load (fibre sum).
    EXPECT_NEAR(100 * r.MomentoUltimo / r.SforzoNormaleUltimo, 100 * k.M / k.N, 0.05);
    const testing::Risultato f = somma_fibre(
        k.H, [](double y1, double y2) { return 20 * (y2 - y1); }, {{k.A2, k.c}, {k.A1, d}}, r.EpsCls,
        r.EpsCls + (r.EpsAcciaioTeso - r.EpsCls) * k.H / d,
        {Materiali.Fcd, Materiali.Fyd, Materiali.EAcciaio, Materiali.EpsC2});
    EXPECT_NEAR(f.N, r.SforzoNormaleUltimo, 0.5);
    EXPECT_NEAR(f.M / f.N, 100 * k.M / k.N, 1e-3);
    EXPECT_NEAR(f.M / 100, r.MomentoUltimo, 0.005 * r.MomentoUltimo);
}

// Region E with the far layer yielded in compression: a mild steel (εyd 0.00091) and deep covers
// (c/H = 0.3 > εyd/εcu) on 30 × 20. The elastic law of the region's cubic does not hold there; the
// second equation, with the far layer yielded, gives the equilibrium.
TEST_F(SezioneSLU, RegionEWithTheFarLayerYieldedInCompression) {
    AzzeraStatoProgramma();
    Materiali.TipoAcciaio = "FeB22k";
    Materiali.Fyk = 2200;
    Materiali.Rck = 250;
    CalcolaMateriali();
    const Chiamata k{70000, 1000, 30, 30, 0, 20, 4, 4, 6};
    const slu::Sezione s = slu::vista_sezione(k.N, k.M, k.B, k.Bw, 0, k.H, k.A1, k.A2, k.c, true, true);
    ASSERT_GT(k.c / k.H, s.eyd / s.ecu);
    const Polynomial quadratica = slu::equazione(s, slu::Campo::E, slu::Legge::SnervatoCompresso,
                                                 slu::Legge::SnervatoConSegno, 0, 1, 1);
    double x = 0;
    for (double r : candidates_by_degree(quadratica)) {
        if (r >= s.d && r <= s.H) x = r;
    }
    ASSERT_GT(x, 0);
    const slu::Configurazione c = slu::configurazione(s, slu::Campo::E, x);
    EXPECT_GT(c.ef, s.eyd);
    EXPECT_NEAR(c.Mu - s.e * c.Nu, 0, 1e-6 * std::fabs(c.Mu));
    // The cubic of the far layer elastic has no equilibrium there.
    const Polynomial cubica = slu::equazione(s, slu::Campo::E, slu::Legge::SnervatoCompresso, slu::Legge::Elastico, 1);
    for (double r : candidates_by_degree(cubica)) {
        if (r < s.d || r > s.H) continue;
        const slu::Configurazione ce = slu::configurazione(s, slu::Campo::E, r);
        EXPECT_GT(std::fabs(ce.Mu - s.e * ce.Nu), 1e-3 * std::fabs(ce.Mu)) << r;
    }

    const StatoRisultatiSLU& r = verifica(k);
    ASSERT_TRUE(r.Valido) << r.Errore;
    EXPECT_EQ(r.CampoRottura, "E");
    EXPECT_NEAR(profondita_asse(r, k), x, 1e-9);
    EXPECT_NEAR(r.SigmaAcciaioTeso, Materiali.Fyd, 1e-9);
    const testing::Risultato f = somma_fibre(
        k.H, [](double y1, double y2) { return 30 * (y2 - y1); }, {{k.A2, k.c}, {k.A1, 14}}, r.EpsCls,
        r.EpsCls + (r.EpsAcciaioTeso - r.EpsCls) * k.H / 14,
        {Materiali.Fcd, Materiali.Fyd, Materiali.EAcciaio, Materiali.EpsC2});
    EXPECT_NEAR(f.N / r.SforzoNormaleUltimo, 1, 1e-4);
    EXPECT_NEAR(f.M / 100 / r.MomentoUltimo, 1, 1e-3);
    EXPECT_NEAR(f.M / f.N, 100 * k.M / k.N, 1e-3);
}

// The flange puts the plastic centroid of a T 4.9 cm above mid-height: a compression 0.33 cm
// above mid-height lies below it, so the bottom is the more compressed face although the moment
// is positive. Searched from the top alone it found no limit state.
TEST_F(SezioneSLU, LoadBelowThePlasticCentroidOfATIsSearchedFromTheOtherFace) {
    const Chiamata k{300000, 1000, 80, 25, 10, 50, 8, 8, 4, "T"};
    const StatoRisultatiSLU& r = verifica(k);
    ASSERT_TRUE(r.Valido) << r.Errore;
    EXPECT_GT(r.MomentoUltimo, 0);
    EXPECT_NEAR(r.MomentoUltimo / r.SforzoNormaleUltimo, k.M / k.N, 1e-7);
    // The strains are those of the bottom face: EpsCls there, EpsAcciaioTeso at the top bars.
    const double sotto = r.EpsCls, sopra = r.EpsCls + (r.EpsAcciaioTeso - r.EpsCls) * k.H / 46;
    const testing::Risultato f = somma_fibre(
        k.H, [&](double y1, double y2) { return area(k, y1, y2); }, {{k.A2, k.c}, {k.A1, 46}}, sopra, sotto,
        {Materiali.Fcd, Materiali.Fyd, Materiali.EAcciaio, Materiali.EpsC2});
    EXPECT_NEAR(f.N / r.SforzoNormaleUltimo, 1, 1e-4);
    EXPECT_NEAR(f.M / 100 / r.MomentoUltimo, 1, 2e-3);
    EXPECT_GT(sotto, sopra);
}

TEST_F(SezioneSLU, PureCompressionAtTheFarNeutralAxis) {
    Chiamata k{1000, 0, 30, 30, 0, 50, 10, 10, 4};
    const StatoRisultatiSLU& r = verifica(k);
    ASSERT_TRUE(r.Valido) << r.Errore;
    EXPECT_EQ(r.CampoRottura, "F");
    EXPECT_DOUBLE_EQ(r.MomentoUltimo, 0);
    EXPECT_DOUBLE_EQ(r.RapportoAsseNeutro, 10000 / 46.0);
    const double nominale = 30 * 50 * Materiali.Fcd + 2 * 10 * Materiali.Fyd;
    EXPECT_NEAR(r.SforzoNormaleUltimo / nominale, 1, 0.002);
}

// Pure tension on equal layers has no region of its own: the plastic resistance of the bars.
TEST_F(SezioneSLU, PureTensionGivesThePlasticResistanceOfTheBars) {
    const StatoRisultatiSLU& r = verifica({-1000, 0, 30, 30, 0, 50, 2, 2, 4});
    ASSERT_TRUE(r.Valido) << r.Errore;
    EXPECT_EQ(r.CampoRottura, "A");
    EXPECT_NEAR(r.SforzoNormaleUltimo, -4 * Materiali.Fyd, 1e-6);
    EXPECT_DOUBLE_EQ(r.MomentoUltimo, 0);
    EXPECT_LT(r.RapportoAsseNeutro, 0);
    EXPECT_NEAR(r.GradoSicurezza, 4 * Materiali.Fyd / 1000, 1e-9);
}

// A centred force (M = 0) acts at mid-height. The tip of the domain, the uniform strain state of
// the whole section (compression) or of the bars (tension), lies on that axis only when the
// section is symmetric about mid-height; with unequal layers or a flange its resultant is off the
// axis, and taking it overstated the resistance: by 12 % (unequal layers, compression), 25 % (a T),
// 53 % (an inverted T), twice (unequal layers, tension) and 70 times (a single layer in tension).
struct CasoCentrato {
    const char* nome;
    Chiamata k;
    bool faccia_sotto;  // the bottom face is the most compressed
    double Nu;          // by hand when not 0 [kg]
};

void PrintTo(const CasoCentrato& c, std::ostream* os) { *os << c.nome; }

class ForzaCentrata : public ::testing::TestWithParam<CasoCentrato> {
protected:
    void SetUp() override { materiali(300, 0); }
};

TEST_P(ForzaCentrata, MeetsTheDomainOnTheAxisOfTheSection) {
    const CasoCentrato& caso = GetParam();
    const Chiamata& k = caso.k;
    const StatoRisultatiSLU& r = verifica(k);
    ASSERT_TRUE(r.Valido) << caso.nome << ": " << r.Errore;
    EXPECT_DOUBLE_EQ(r.MomentoUltimo, 0) << caso.nome;
    EXPECT_GT(r.SforzoNormaleUltimo * k.N, 0) << caso.nome;
    if (caso.Nu != 0) {
        EXPECT_NEAR(r.SforzoNormaleUltimo / caso.Nu, 1, 1e-9) << caso.nome;
    }

    // The strain state published carries the force at mid-height: its fibre sum gives back the
    // axial force with no moment about mid-height.
    const double d = k.H - k.c;
    const double e_opposta = r.EpsCls + (r.EpsAcciaioTeso - r.EpsCls) * k.H / d;
    const double sopra = caso.faccia_sotto ? e_opposta : r.EpsCls;
    const double sotto = caso.faccia_sotto ? r.EpsCls : e_opposta;
    const testing::Risultato f = somma_fibre(
        k.H, [&](double y1, double y2) { return area(k, y1, y2); }, {{k.A2, k.c}, {k.A1, d}}, sopra, sotto,
        {Materiali.Fcd, Materiali.Fyd, Materiali.EAcciaio, Materiali.EpsC2});
    EXPECT_NEAR(f.N / r.SforzoNormaleUltimo, 1, 1e-4) << caso.nome;
    EXPECT_NEAR(f.M / (r.SforzoNormaleUltimo * k.H), 0, 1e-4) << caso.nome << ": moment " << f.M / 100;
    // A limit state: the concrete at εcu, the far bars at εud, or εc2 at the pivot of region F.
    const double pivot = r.EpsCls + (r.EpsAcciaioTeso - r.EpsCls) * k.H * (1 - Materiali.EpsC2 / Materiali.EpsCu) / d;
    EXPECT_TRUE(std::fabs(r.EpsCls - Materiali.EpsCu) < 1e-12 || std::fabs(r.EpsAcciaioTeso + Materiali.EpsUd) < 1e-12 ||
                std::fabs(pivot - Materiali.EpsC2) < 1e-9)
        << caso.nome << ": EpsCls " << r.EpsCls << ", EpsAcciaioTeso " << r.EpsAcciaioTeso;
}

INSTANTIATE_TEST_SUITE_P(
    Sezioni, ForzaCentrata,
    ::testing::Values(
        CasoCentrato{"rectangle, unequal layers, compression", {100000, 0, 30, 30, 0, 50, 10, 3, 4}, false, 0},
        CasoCentrato{"rectangle, unequal layers, compression, larger layer on top", {100000, 0, 30, 30, 0, 50, 3, 10, 4},
                     true, 0},
        // The 3 cm² on top yield, the 10 cm² below carry the same force elastically (0.3·fyd, no
        // concrete stressed with a 2 cm cover): N = −2·3·fyd.
        CasoCentrato{"rectangle, unequal layers, tension", {-100000, 0, 30, 30, 0, 50, 10, 3, 2}, true,
                     -6 * 4500 / 1.15},
        CasoCentrato{"rectangle, one layer, tension", {-100000, 0, 30, 30, 0, 50, 10, 0, 4}, true, 0},
        CasoCentrato{"T, equal layers, compression", {100000, 0, 80, 25, 8, 50, 10, 10, 4, "T"}, true, 0},
        CasoCentrato{"inverted T, compression", {100000, 0, 25, 80, 8, 50, 15, 4, 4, "Trov"}, false, 0}),
    [](const ::testing::TestParamInfo<CasoCentrato>& info) {
        std::string n;
        for (const char* p = info.param.nome; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return n;
    });

// ---- Arguments and the values a call keeps --------------------------------------------------------

TEST_F(SezioneSLU, NoTensionedBarsGiveNoResistanceAndKeepTheRest) {
    const StatoRisultatiSLU prima = verifica({50000, 8000, 30, 30, 0, 50, 6, 6, 4});
    ASSERT_TRUE(prima.Valido);
    for (const Chiamata& k : {Chiamata{0, 1, 30, 30, 0, 50, 0, 5, 4}, Chiamata{0, -1, 30, 30, 0, 50, 5, 0, 4}}) {
        SCOPED_TRACE("M " + std::to_string(k.M));
        const StatoRisultatiSLU& r = verifica(k);
        EXPECT_TRUE(r.Valido);
        EXPECT_DOUBLE_EQ(r.MomentoUltimo, 0);
        EXPECT_DOUBLE_EQ(r.RapportoAsseNeutro, 0);
        EXPECT_EQ(r.CampoRottura, prima.CampoRottura);
        EXPECT_DOUBLE_EQ(r.SforzoNormaleUltimo, prima.SforzoNormaleUltimo);
        EXPECT_DOUBLE_EQ(r.GradoSicurezza, prima.GradoSicurezza);
        EXPECT_DOUBLE_EQ(r.EpsCls, prima.EpsCls);
    }
}

TEST_F(SezioneSLU, TinyAxialForceIsWrittenBackAsZero) {
    double N = 0.0005, M = 1;
    CalcolaSLU_Sezione(N, M, 30, 30, 0, 50, 3, 1, 4);
    EXPECT_DOUBLE_EQ(N, 0);
    const double mu = RisultatiSLU.MomentoUltimo;
    EXPECT_DOUBLE_EQ(mu, verifica({0, 1, 30, 30, 0, 50, 3, 1, 4}).MomentoUltimo);
    N = -0.0005;
    CalcolaSLU_Sezione(N, M, 30, 30, 0, 50, 3, 1, 4);
    EXPECT_DOUBLE_EQ(N, 0);
}

TEST_F(SezioneSLU, MissingShapeIsTheRectangle) {
    double N = 20000, M = 9000;
    CalcolaSLU_Sezione(N, M, 30, 60, 8, 50, 6, 2, 4);
    const double senza = RisultatiSLU.MomentoUltimo;
    EXPECT_DOUBLE_EQ(senza, verifica({20000, 9000, 30, 60, 8, 50, 6, 2, 4, "R"}).MomentoUltimo);
    EXPECT_NE(senza, verifica({20000, 9000, 30, 60, 8, 50, 6, 2, 4, "T"}).MomentoUltimo);
}

TEST_F(SezioneSLU, BothActionsZeroKeepTheSafetyFactor) {
    const double gs = verifica({50000, 8000, 30, 30, 0, 50, 6, 6, 4}).GradoSicurezza;
    ASSERT_GT(gs, 0);
    const StatoRisultatiSLU& r = verifica({0, 0, 30, 30, 0, 50, 6, 6, 4});
    EXPECT_DOUBLE_EQ(r.GradoSicurezza, gs);
    EXPECT_DOUBLE_EQ(r.MomentoUltimo, 0);
}

// The inverted T is passed web first, flange second; its bottom bars are A1. The caller's M is
// negated, and the moment comes back with the sign the caller passed.
TEST_F(SezioneSLU, InvertedTIsTheTTurnedOver) {
    double N = 0, M = 1;
    CalcolaSLU_Sezione(N, M, 25, 80, 5, 50, 15, 2, 4, "Trov");
    EXPECT_DOUBLE_EQ(M, -1);
    const StatoRisultatiSLU trov = RisultatiSLU;
    ASSERT_TRUE(trov.Valido) << trov.Errore;
    EXPECT_GT(trov.MomentoUltimo, 0);
    // Upright T with the flange on top, moment negative: the same section and the same bars.
    const StatoRisultatiSLU& t = verifica({0, -1, 80, 25, 5, 50, 2, 15, 4, "T"});
    EXPECT_DOUBLE_EQ(trov.MomentoUltimo, -t.MomentoUltimo);
    EXPECT_DOUBLE_EQ(trov.RapportoAsseNeutro, t.RapportoAsseNeutro);
    EXPECT_EQ(trov.CampoRottura, t.CampoRottura);
    // A positive moment compresses the web: the width of the web, not that of the flange.
    EXPECT_DOUBLE_EQ(trov.MomentoUltimo, verifica({0, 1, 25, 25, 0, 50, 15, 2, 4, "R"}).MomentoUltimo);
}

TEST_F(SezioneSLU, FlangeStrainAndStressesFollowTheStrains) {
    Chiamata k{0, 1, 80, 25, 5, 50, 20, 0, 4, "T"};
    const StatoRisultatiSLU& r = verifica(k);
    ASSERT_TRUE(r.Valido) << r.Errore;
    const double x = profondita_asse(r, k);
    EXPECT_NEAR(r.EpsClsAla, r.EpsCls * (x - 5) / x, 1e-15);
    EXPECT_NEAR(r.SigmaAcciaioTeso, -Materiali.Fyd, 1e-9);
    EXPECT_EQ(verifica({0, 1, 30, 30, 9, 50, 3, 1, 4, "R"}).EpsClsAla, RisultatiSLU.EpsCls);
    // Stresses of the signed strains: a tensile fibre shows the mirrored parabola value.
    const StatoRisultatiSLU& t = verifica({-20000, 1000, 30, 30, 0, 50, 8, 8, 4});
    ASSERT_EQ(t.CampoRottura, "A");
    EXPECT_LT(t.EpsCls, 0);
    EXPECT_LT(t.SigmaCls, 0);
    EXPECT_NEAR(t.SigmaAcciaioTeso, -Materiali.Fyd, 1e-9);
}

// The entry that only clears: no resistance is computed, so the results are not valid.
TEST_F(SezioneSLU, MomentoUltimoSezioneOnlyClears) {
    verifica({0, 1, 30, 30, 0, 50, 3, 1, 4});
    double N = 0.0004, M = 2;
    MomentoUltimoSezione(N, M, 25, 80, 5, 50, 3, 1, 4, "Trov");
    EXPECT_DOUBLE_EQ(N, 0);
    EXPECT_DOUBLE_EQ(M, -2);
    EXPECT_EQ(RisultatiSLU.CampoRottura, "");
    EXPECT_DOUBLE_EQ(RisultatiSLU.EpsAcciaioTeso, -Materiali.EpsUd);
    EXPECT_FALSE(RisultatiSLU.Valido);
    M = 2;
    MomentoUltimoSezione(N, M, 30, 30, 0, 50, 0, 1, 4);
    EXPECT_DOUBLE_EQ(RisultatiSLU.MomentoUltimo, 0);
    EXPECT_DOUBLE_EQ(RisultatiSLU.RapportoAsseNeutro, 0);
}

struct Rifiuto {
    const char* nome;
    Chiamata k;
    const char* parola;  // expected in the English error
};

TEST_F(SezioneSLU, UnusableInputsAreRefusedWithTheirValue) {
    const Rifiuto casi[] = {
        {"cover at half the depth", {0, 1, 30, 30, 0, 8, 3, 1, 4}, "cover c = 4"},
        {"no width", {0, 1, 0, 30, 0, 50, 3, 1, 4}, "width B = 0"},
        {"no web", {0, 1, 80, 0, 5, 50, 3, 1, 4, "T"}, "width Bw = 0"},
        {"negative area", {0, 1, 30, 30, 0, 50, 3, -1, 4}, "A2 = -1"},
        {"moment not a number", {0, std::nan(""), 30, 30, 0, 50, 3, 1, 4}, "M is not a number"},
    };
    verifica({50000, 8000, 30, 30, 0, 50, 6, 6, 4});
    for (const Rifiuto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const StatoRisultatiSLU& r = verifica(caso.k);
        EXPECT_FALSE(r.Valido);
        EXPECT_NE(r.Errore.find(caso.parola), std::string::npos) << r.Errore;
        EXPECT_EQ(r.MomentoUltimo, 0);
        EXPECT_EQ(r.SforzoNormaleUltimo, 0);
        EXPECT_EQ(r.GradoSicurezza, 0);
        EXPECT_EQ(r.CampoRottura, "");
    }
    materiali(0, 0);  // no concrete class: fcd = 0
    const StatoRisultatiSLU& r = verifica({0, 1, 30, 30, 0, 50, 3, 1, 4});
    EXPECT_FALSE(r.Valido);
    EXPECT_NE(r.Errore.find("Fcd = 0"), std::string::npos) << r.Errore;
    // A valid call after a refusal is valid again.
    materiali(kRckEsempi, 0);
    EXPECT_TRUE(verifica({0, 1, 30, 30, 0, 50, 3, 1, 4}).Valido);
}

// ---- Independent cases ---------------------------------------------------------------------------
// Rck 300 (fcd 141.10), fyd 3913.04, Es 2100000, εc2 0.002, εcu 0.0035. With the top fibre at εcu
// the parabola-rectangle block has the textbook factors β1 = 1 − r/3 = 0.8095 (force b·x·fcd·β1)
// and β2 = 0.4160 (depth of its resultant β2·x), r = εc2/εcu.

struct Caso {
    const char* nome;
    int legge;          // steel law: 0 εud 0.01, 1 εud 0.0675
    Chiamata k;
    const char* campo;
    double x;           // neutral-axis depth by hand [cm]
    double Mu, Nu;      // by hand [kg·m], [kg]
    double tolleranza;  // relative, on x, Mu and Nu
    bool faccia_sotto;  // the bottom face is the most compressed
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class CasiIndipendenti : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override { materiali(300, GetParam().legge); }
};

TEST_P(CasiIndipendenti, MatchHandValuesAndTheFibreSumOfTheirStrains) {
    const Caso& caso = GetParam();
    const Chiamata& k = caso.k;
    const StatoRisultatiSLU& r = verifica(k);
    ASSERT_TRUE(r.Valido) << caso.nome << ": " << r.Errore;
    EXPECT_EQ(r.CampoRottura, caso.campo) << caso.nome;
    const double d = k.H - k.c;
    EXPECT_NEAR(r.RapportoAsseNeutro * d / caso.x, 1, caso.tolleranza) << caso.nome;
    EXPECT_NEAR(r.MomentoUltimo / caso.Mu, 1, caso.tolleranza) << caso.nome;
    if (caso.Nu != 0) {
        EXPECT_NEAR(r.SforzoNormaleUltimo / caso.Nu, 1, caso.tolleranza) << caso.nome;
    }

    // The strain state: EpsCls at the most compressed face, EpsAcciaioTeso at depth d from it.
    const LeggiMateriali m{Materiali.Fcd, Materiali.Fyd, Materiali.EAcciaio, Materiali.EpsC2};
    const double e_faccia = r.EpsCls;
    const double e_opposta = r.EpsCls + (r.EpsAcciaioTeso - r.EpsCls) * k.H / d;
    const double sopra = caso.faccia_sotto ? e_opposta : e_faccia;
    const double sotto = caso.faccia_sotto ? e_faccia : e_opposta;
    EXPECT_NEAR(e_opposta, r.EpsClsOpposto, 1e-12) << caso.nome;
    const std::vector<Barra> barre{{k.A2, k.c}, {k.A1, d}};
    const testing::Risultato f = somma_fibre(k.H, [&](double y1, double y2) { return area(k, y1, y2); }, barre, sopra, sotto, m);
    const double scala = k.B * k.H * Materiali.Fcd * 1e-4;  // 0.01 % of the squash load
    EXPECT_NEAR(f.N, r.SforzoNormaleUltimo, scala) << caso.nome;
    EXPECT_NEAR(f.M / 100, r.MomentoUltimo, std::fabs(r.MomentoUltimo) * 1e-4) << caso.nome;
    // On the load's line: the eccentricity, or no axial force under pure bending.
    if (k.N == 0) {
        EXPECT_NEAR(f.N, 0, scala) << caso.nome;
    } else {
        EXPECT_NEAR(f.M / f.N, 100 * k.M / k.N, 1e-3) << caso.nome;
    }
    // A limit state: concrete at εcu, or the far bars at the ultimate strain.
    const bool limite = std::fabs(r.EpsCls - Materiali.EpsCu) < 1e-12 ||
                        std::fabs(r.EpsAcciaioTeso + Materiali.EpsUd) < 1e-12;
    EXPECT_TRUE(limite) << caso.nome << ": EpsCls " << r.EpsCls << ", EpsAcciaioTeso " << r.EpsAcciaioTeso;
}

INSTANTIATE_TEST_SUITE_P(
    Sezioni, CasiIndipendenti,
    ::testing::Values(
        // x = As·fyd/(β1·b·fcd); Mu = As·fyd·(d − β2·x).
        Caso{"rectangle, pure bending, under-reinforced", 1, {0, 1, 30, 30, 0, 50, 6, 0, 4}, "C",
             6.8515, 10130.87, 0, 1e-4, false},
        // Bars elastic: β1·b·fcd·x² + As·Es·εcu·x − As·Es·εcu·d = 0; Mu = β1·b·fcd·x·(d − β2·x).
        Caso{"rectangle, pure bending, over-reinforced", 0, {0, 1, 30, 30, 0, 50, 40, 0, 4}, "D",
             33.1734, 36604.72, 0, 1e-4, false},
        // e = 10 cm, top bars yielded, bottom bars elastic: Mu − e·Nu = 0 solved for x.
        Caso{"rectangle, compression, e = 10 cm", 0, {100000, 10000, 30, 30, 0, 50, 8, 8, 4}, "D",
             43.3959, 17648.10, 176481.03, 1e-4, false},
        // Load 16 cm above the bottom bars, 26 cm below the top ones: T2 = T1·16/26, T1 = 8·fyd;
        // the top bars elastic at −T2/(8·Es) = −0.0011467, between −εyd and −εud·c/d, so the
        // whole section is stretched and x = εc·d/(εc + εud) < 0.
        Caso{"rectangle, tension, e = -5 cm", 0, {-20000, 1000, 30, 30, 0, 50, 8, 8, 4}, "A",
             -1.4398, 2528.43, -50568.56, 1e-4, false},
        // The flange overhang 55 × 5 wholly at fcd (x·(1 − r) > 5), the web 25 wide over x:
        // 141.10·(25·β1·x + 275) = 20·fyd.
        Caso{"T, neutral axis in the web", 1, {0, 1, 80, 25, 5, 50, 20, 0, 4, "T"}, "C", 13.8179,
             32761.95, 0, 1e-4, false},
        // The web is compressed: a rectangle 25 wide. The flange width gives x 6.42, Mu 25432.
        Caso{"T, negative moment", 1, {0, -1, 80, 25, 5, 50, 0, 15, 4, "T"}, "C", 20.5546, -21981.51,
             0, 1e-4, true},
        Caso{"inverted T, positive moment", 1, {0, 1, 25, 80, 5, 50, 15, 0, 4, "Trov"}, "C", 20.5546,
             21981.51, 0, 1e-4, false}),
    [](const ::testing::TestParamInfo<Caso>& info) {
        std::string n;
        for (const char* p = info.param.nome; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return n;
    });

}  // namespace
}  // namespace dunor
