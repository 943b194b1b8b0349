// The bars of one joist: the two diameters, the distribution bars, the bars of a span worked by
// hand, the cavallotti and cantilever bars, and the slabs the design cannot reinforce.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "tests/modules/floor_slab/design/progetto_prova.h"

namespace dunor {
namespace {

using prova::CasoSolaio;
using prova::PreparaSolaio;
using prova::z;

const std::string kFi = "\u00F8";

// The areas the design compares with, in the bar tables' single precision.
double area(int fi) { return AreaFerro(fi); }

ProgettoSolaio Tabella(int nd = 13) {
    ProgettoSolaio p;
    EXPECT_TRUE(TabellaDiametriSolaio(p, nd));
    return p;
}

TEST(SolaioDiametri, PairsFromTheSmallestMainBarUpwards) {
    // FiMinPrinc 8: 12+8 (1.634), then 12+10 (1.916), then 14+10 (2.325), 14+12 (2.670).
    struct Caso {
        double AreaInfMax, Aneg;
        int D, d;  // mm
    } casi[] = {
        {1.0, 0, 12, 8},          {area(12) + area(8), 0, 12, 8},
        {1.70, 0, 12, 10},        {area(12) + area(10), 0, 12, 10},
        {2.0, 0, 14, 10},         {2.5, 0, 14, 12},
        {2 * area(30), 0, 30, 30},  // above 28+30: two bars of the largest
        // The largest hogging span moment raises D until two bars of it suffice, d two sizes below.
        {1.0, 2 * area(12) + 0.01, 14, 10}, {1.0, 2 * area(20) - 0.01, 20, 16},
    };
    for (const Caso& c : casi) {
        ProgettoSolaio p = Tabella();
        std::string msg;
        ASSERT_TRUE(ScegliDiametri(p, 8, c.AreaInfMax, c.Aneg, msg)) << c.AreaInfMax;
        EXPECT_EQ(p.Diametri[z(p.IndiceDiametro)], c.D) << c.AreaInfMax << " " << c.Aneg;
        EXPECT_EQ(p.Diametri[z(p.IndiceDiametroRidotto)], c.d) << c.AreaInfMax << " " << c.Aneg;
        EXPECT_TRUE(msg.empty());
    }
}

TEST(SolaioDiametri, NoPairCarriesTheSteel) {
    struct Caso {
        int nd;
        double fimin, AreaInfMax, Aneg;
    } casi[] = {
        {13, 8, 2 * area(30) + 0.01, 0},  // beyond two ø30
        {11, 8, 2 * area(26) + 0.01, 0},  // the shorter table ends at ø26
        {13, 8, 1.0, 2 * area(30) + 0.01},  // the hogging span needs more than two ø30
        {2, 8, 2.0, 0},                   // a table of ø6 and ø8 only
        {13, 32, 1.0, 0},                 // no diameter reaches the smallest main bar
    };
    for (const Caso& c : casi) {
        ProgettoSolaio p = Tabella(c.nd);
        std::string msg;
        EXPECT_FALSE(ScegliDiametri(p, c.fimin, c.AreaInfMax, c.Aneg, msg)) << c.nd << " " << c.AreaInfMax;
        EXPECT_EQ(msg, "Diametri del ferro insufficienti.\rIncrementare l'altezza del solaio.");
    }
    ProgettoSolaio p;
    EXPECT_FALSE(TabellaDiametriSolaio(p, 0));
    EXPECT_FALSE(TabellaDiametriSolaio(p, 14));
}

TEST(SolaioRipartizione, SpacingAndDiameter) {
    struct Caso {
        double AreaInfMax, t, fimin;
        const char* atteso;
    } casi[] = {
        {2.26, 0.5, 6, "ø6/30 cm"},  // Ar 0.904 cm²/m: 31 cm, rounded down to 30
        {3.00, 0.5, 6, "ø6/20 cm"},  // Ar 1.2: 23.5 → 20
        {6.00, 0.5, 6, "ø8/20 cm"},  // Ar 2.4: ø6 gives 11 → 10, too close; ø8 20.9 → 20
        {2.26, 0.5, 8, "ø8/30 cm"},
        {0.0, 0.5, 6, "ø6/30 cm"},   // nothing to spread: the widest spacing
    };
    for (const Caso& c : casi) {
        ProgettoSolaio p = Tabella();
        std::string msg;
        ASSERT_TRUE(ArmaturaRipartizione(p, c.fimin, c.AreaInfMax, c.t, msg));
        EXPECT_EQ(p.ArmRipartizione, c.atteso) << c.AreaInfMax;
    }
    // Past the largest diameter: the run fails with the diameters' message.
    ProgettoSolaio p = Tabella(11);
    std::string msg;
    EXPECT_FALSE(ArmaturaRipartizione(p, 6, 400, 0.5, msg));
    EXPECT_EQ(msg, "Diametri del ferro insufficienti.\rIncrementare l'altezza del solaio.");
}

// One span of 5 m, 600 kg/m², joists every 50 cm, H 24, cover 2, σs 2600: everything by hand.
TEST(SolaioArmature, SingleSpanByHand) {
    CasoSolaio c;
    c.luci = {5.0};
    c.G = 600;
    c.Q = 0;
    auto p = PreparaSolaio(c);
    ASSERT_TRUE(ProgettaSolaio(p.s, p.r, p.o)) << p.r.Messaggio;
    const ProgettoSolaio& g = p.r.Progetto;

    const double d = 22, M = 600 * 25.0 / 8 * 0.5;  // 937.5 kg·m per joist
    const double As = 100 * M / (0.9 * d * 2600);    // 1.821 cm²
    EXPECT_NEAR(g.AreaInfRichiesta[1], As, 1e-9);
    EXPECT_NEAR(g.AreaInfMax, As, 1e-9);
    EXPECT_DOUBLE_EQ(g.MomentoMaxCampate, M);
    EXPECT_EQ(g.CampataMomentoMax, 1);
    // 12+8 = 1.634 < As ≤ 12+10 = 1.916.
    EXPECT_EQ(g.Diametri[z(g.IndiceDiametro)], 12);
    EXPECT_EQ(g.Diametri[z(g.IndiceDiametroRidotto)], 10);
    EXPECT_EQ(g.ArmInferiore[1], "1" + kFi + "10");
    EXPECT_EQ(g.ArmPiegata[1], "1" + kFi + "12");  // As above two ø10 (1.571)
    EXPECT_EQ(g.ArmSuperiore[1], "");
    EXPECT_EQ(g.Cavallotti[1], "1" + kFi + "10");
    EXPECT_EQ(g.Cavallotti[2], "1" + kFi + "10");
    EXPECT_EQ(g.ArmSbalzoSin, "");
    EXPECT_EQ(g.ArmSbalzoDes, "");
    // Distribution: 0.2 · 1.821 / 0.5 = 0.728 cm²/m; ø6 every 38.8 → 30 cm.
    EXPECT_EQ(g.ArmRipartizione, "ø6/30 cm");

    // The bent-up bar lies at the bottom where M(x) = 150 x (5 − x) reaches the straight bar's
    // 0.785 · 2600 · 0.9 · 22 / 100 kg·m: from the first centimetre past the root less 0.1 m,
    // to the first centimetre past the other root plus 0.1 m.
    const double MRc = AreaFerro(10) * 2600 * 0.9 * 22 / 100;
    const double radice = (5 - std::sqrt(25 - 4 * MRc / 150)) / 2;
    EXPECT_NEAR(g.XInizioPiegato[1], std::ceil(radice * 100 - 1e-9) / 100 - 0.1, 1e-9);
    EXPECT_NEAR(g.XFinePiegato[1], std::ceil((5 - radice) * 100 + 1e-9) / 100 + 0.1, 1e-9);
    // No hogging: the left zone ends at once, the right one never starts.
    EXPECT_NEAR(g.XFineMomNegSin[1], 0.1, 1e-12);
    EXPECT_NEAR(g.XInizioMomNegDes[1], 5.0, 1e-12);

    // End supports without cantilevers: cavallotti L/5, anchorages B/2 − c.
    EXPECT_NEAR(g.LCavallottoDes[1], 1.0, 1e-12);
    EXPECT_NEAR(g.LCavallottoSin[2], 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(g.AncorInfSin[1], 13);
    EXPECT_DOUBLE_EQ(g.AncorInfDes[1], 13);
    EXPECT_DOUBLE_EQ(g.MomentoMaxAppoggi, 0);
}

// A span whose largest moment the straight bar alone carries: the bent-up bar runs along the
// middle third.
TEST(SolaioArmature, LightSpanBentUpBarInTheMiddleThird) {
    CasoSolaio c;
    c.luci = {3.0};
    c.G = 300;
    c.Q = 0;
    c.Sigma = 2600;
    auto p = PreparaSolaio(c);
    p.o.FiMinPrinc = 12;  // one ø12 carries 1.131 · 2600 · 0.9 · 0.22 = 582 kg·m > 168.75
    ASSERT_TRUE(ProgettaSolaio(p.s, p.r, p.o)) << p.r.Messaggio;
    EXPECT_NEAR(p.r.Progetto.XInizioPiegato[1], 1.0, 1e-12);
    EXPECT_NEAR(p.r.Progetto.XFinePiegato[1], 2.0, 1e-12);
}

// Two equal spans under full load: the support steel, less what the top and bent-up bars of the
// two spans bring, gives the cavallotto.
TEST(SolaioArmature, InternalSupportCavallotto) {
    auto p = PreparaSolaio(prova::DueCampateUguali(700));
    ASSERT_TRUE(ProgettaSolaio(p.s, p.r, p.o)) << p.r.Messaggio;
    const ProgettoSolaio& g = p.r.Progetto;
    const double Mapp = 700 * 25.0 / 8 * 0.5;  // qL²/8 per joist
    EXPECT_NEAR(p.r.MomentoAppoggio[2], Mapp, 1e-6);
    EXPECT_NEAR(g.MomentoMaxAppoggi, Mapp, 1e-6);
    EXPECT_EQ(g.AppoggioMomentoMax, 2);
    double As = 100 * Mapp / (0.9 * 22 * 2600);
    for (const auto* t : {&g.ArmSuperiore[1], &g.ArmSuperiore[2], &g.ArmPiegata[1], &g.ArmPiegata[2]}) {
        const auto k = t->find(kFi);
        if (k != std::string::npos) As -= AreaFerro(std::stoi(t->substr(k + kFi.size())));
    }
    const std::string D = std::to_string(g.Diametri[z(g.IndiceDiametro)]);
    const std::string d = std::to_string(g.Diametri[z(g.IndiceDiametroRidotto)]);
    const std::string lista[] = {"1" + kFi + d, "1" + kFi + D, "2" + kFi + d, "1" + kFi + d + "+1" + kFi + D,
                                 "2" + kFi + D, "1" + kFi + d + "+2" + kFi + D, "3" + kFi + D, "4" + kFi + D};
    std::string atteso;
    if (As > 0)
        for (const auto& t : lista)
            if (As <= AreaFerri(t)) {
                atteso = t;
                break;
            }
    EXPECT_EQ(g.Cavallotti[2], atteso) << As;
    // The steel the support check takes: every top bar over it.
    EXPECT_NEAR(g.AreaSupAppoggio,
                AreaFerri(g.ArmPiegata[1]) + AreaFerri(g.ArmPiegata[2]) + AreaFerri(g.ArmSuperiore[1]) +
                    AreaFerri(g.ArmSuperiore[2]) + AreaFerri(g.Cavallotti[2]),
                1e-12);
}

// The cantilever's bars come from the table by the steel of its support moment at its own depth.
TEST(SolaioArmature, CantileverTable) {
    CasoSolaio c;
    c.luci = {4.0};
    c.LSin = 1.5;
    c.HSin = 0.20;
    c.G = 500;
    c.Q = 0;
    c.GSbalzo = 600;
    c.QSbalzo = 0;
    auto p = PreparaSolaio(c);
    ASSERT_TRUE(ProgettaSolaio(p.s, p.r, p.o)) << p.r.Messaggio;
    const ProgettoSolaio& g = p.r.Progetto;
    const double M = 600 * 1.5 * 1.5 / 2 * 0.5;  // 337.5 kg·m per joist
    EXPECT_NEAR(p.r.MomentoAppoggio[1], M, 1e-9);
    double As = 100 * M / (0.9 * 18 * 2600);
    if (g.XInizioPiegato[1] >= 0.7 + 0.20 - 0.15) As -= AreaFerri(g.ArmPiegata[1]);
    const double Ad = AreaFerro(g.Diametri[z(g.IndiceDiametroRidotto)]);
    const double AD = AreaFerro(g.Diametri[z(g.IndiceDiametro)]);
    const std::string D = std::to_string(g.Diametri[z(g.IndiceDiametro)]);
    const std::string d = std::to_string(g.Diametri[z(g.IndiceDiametroRidotto)]);
    struct Riga {
        double limite;
        std::string sbalzo, cav;
    } righe[] = {{Ad, "1" + kFi + d, ""},
                 {2 * Ad, "1" + kFi + d, "1" + kFi + d},
                 {Ad + AD, "1" + kFi + d, "1" + kFi + D},
                 {3 * Ad, "2" + kFi + d, "1" + kFi + d},
                 {2 * Ad + AD, "2" + kFi + d, "1" + kFi + D},
                 {Ad + 2 * AD, "2" + kFi + D, "1" + kFi + d},
                 {3 * AD, "2" + kFi + D, "1" + kFi + D},
                 {4 * AD, "2" + kFi + D, "2" + kFi + D}};
    bool trovata = false;
    for (const auto& riga : righe)
        if (As <= riga.limite) {
            EXPECT_EQ(g.ArmSbalzoSin, riga.sbalzo) << As;
            EXPECT_EQ(g.Cavallotti[1], riga.cav) << As;
            trovata = true;
            break;
        }
    EXPECT_TRUE(trovata);
    EXPECT_EQ(g.Cavallotti[2], "1" + kFi + d);  // the right end has no cantilever
}

// The top bar of a span: for a hogging span moment the first of 1d, 1D, 2d, d+D, 2D whose area
// is above the requirement; with hogging zones from both supports closer than L/3, one bar of d.
TEST(SolaioArmature, SpanTopBar) {
    CasoSolaio c;
    c.luci = {5.0};
    auto base = PreparaSolaio(c);
    ASSERT_TRUE(ProgettaSolaio(base.s, base.r, base.o)) << base.r.Messaggio;
    const ProgettoSolaio& g0 = base.r.Progetto;
    const int d = g0.IndiceDiametroRidotto, D = g0.IndiceDiametro;
    const std::string td = std::to_string(g0.Diametri[z(d)]), tD = std::to_string(g0.Diametri[z(D)]);
    const double Ad = AreaFerro(g0.Diametri[z(d)]), AD = AreaFerro(g0.Diametri[z(D)]);
    struct Caso {
        double richiesta;
        std::string atteso;
    } casi[] = {{0.5 * Ad, "1" + kFi + td},
                {Ad + 0.001, "1" + kFi + tD},
                {AD + 0.001, "2" + kFi + td},
                {2 * Ad + 0.001, "1" + kFi + td + "+1" + kFi + tD},
                {Ad + AD + 0.001, "2" + kFi + tD}};
    for (const Caso& k : casi) {
        ProgettoSolaio g = g0;
        auto r = base.r;
        r.MomentoNegCampata[1] = -1;
        g.AreaSupRichiesta[1] = k.richiesta;
        std::string msg;
        ASSERT_TRUE(ArmatureCampate(base.s, r, g, msg));
        EXPECT_EQ(g.ArmSuperiore[1], k.atteso) << k.richiesta;
    }
    {
        // Beyond two bars of D: the diameters' message.
        ProgettoSolaio g = g0;
        auto r = base.r;
        r.MomentoNegCampata[1] = -1;
        g.AreaSupRichiesta[1] = 2 * AD;
        std::string msg;
        EXPECT_FALSE(ArmatureCampate(base.s, r, g, msg));
        EXPECT_EQ(msg, "Diametri del ferro insufficienti.\rIncrementare l'altezza del solaio.");
    }
    // Hogging from both supports leaving 2.0 … 2.5 m free: limits 2.1 and 2.41, closer than L/3.
    for (double fine : {2.5, 4.0}) {
        ProgettoSolaio g = g0;
        auto r = base.r;
        auto& neg = r.InviluppoMomentoNeg[1];
        for (std::size_t k = 0; k < neg.size(); ++k) neg[k] = (k < 200 || k > fine * 100) ? -50.0 : 0.0;
        std::string msg;
        ASSERT_TRUE(ArmatureCampate(base.s, r, g, msg));
        EXPECT_NEAR(g.XFineMomNegSin[1], 2.1, 1e-9);
        EXPECT_NEAR(g.XInizioMomNegDes[1], fine + 0.01 - 0.1, 1e-9);
        EXPECT_EQ(g.ArmSuperiore[1], fine == 2.5 ? "1" + kFi + td : "") << fine;
    }
}

// The cavallotto of an internal support: the first of the list whose area covers what the top and
// bent-up bars of the two spans (one bar of each text's first diameter) leave uncovered.
TEST(SolaioArmature, InternalSupportList) {
    CasoSolaio c;
    c.luci = {5.0, 5.0};
    auto base = PreparaSolaio(c);
    ASSERT_TRUE(ProgettaSolaio(base.s, base.r, base.o)) << base.r.Messaggio;
    ProgettoSolaio g0 = base.r.Progetto;
    const int d = g0.IndiceDiametroRidotto, D = g0.IndiceDiametro;
    const std::string td = std::to_string(g0.Diametri[z(d)]), tD = std::to_string(g0.Diametri[z(D)]);
    const double Ad = AreaFerro(g0.Diametri[z(d)]), AD = AreaFerro(g0.Diametri[z(D)]);
    // Two ø16 on top of span 1 count as one ø16.
    g0.ArmSuperiore[1] = "2" + kFi + "16";
    g0.ArmSuperiore[2] = "";
    const double dedotta = AreaFerro(16) + AreaFerri(g0.ArmPiegata[1]) + AreaFerri(g0.ArmPiegata[2]);
    const std::string lista[] = {"1" + kFi + td, "1" + kFi + tD, "2" + kFi + td,
                                 "1" + kFi + td + "+1" + kFi + tD, "2" + kFi + tD,
                                 "1" + kFi + td + "+2" + kFi + tD, "3" + kFi + tD, "4" + kFi + tD};
    const double aree[] = {Ad, AD, 2 * Ad, Ad + AD, 2 * AD, Ad + 2 * AD, 3 * AD, 4 * AD};
    const double sigma = g0.SigmaAcciaio;
    for (int k = 0; k < 8; ++k) {
        if (k > 0 && aree[k] <= aree[k - 1]) continue;  // a row the one before already covers
        ProgettoSolaio g = g0;
        auto r = base.r;
        r.MomentoAppoggio[2] = (aree[k] - 0.005 + dedotta) * 0.9 * 22 * sigma / 100;
        std::string msg;
        ASSERT_TRUE(ArmatureAppoggi(base.s, r, g, msg)) << k;
        EXPECT_EQ(g.Cavallotti[2], lista[k]) << k;
    }
    ProgettoSolaio g = g0;
    auto r = base.r;
    r.MomentoAppoggio[2] = (dedotta - 0.01) * 0.9 * 22 * sigma / 100;  // covered by the bars there
    std::string msg;
    ASSERT_TRUE(ArmatureAppoggi(base.s, r, g, msg));
    EXPECT_EQ(g.Cavallotti[2], "");
}

// A single 7 m span, H 20, cover 2, joists every 50 cm, 2000 kg/m², σs 2600: M = 6125 kg·m per
// joist needs 14.54 cm², more than two ø30 (14.14). The design fails with the message and leaves
// no design behind.
TEST(SolaioArmature, FailedDesignLeavesNoResults) {
    CasoSolaio c;
    c.luci = {7.0};
    c.H = 0.20;
    c.G = 2000;
    c.Q = 0;
    auto p = PreparaSolaio(c);
    EXPECT_NEAR(p.r.MomentoCampata[1], 6125, 1e-6);
    EXPECT_NEAR(100 * 6125 / (0.9 * 18 * 2600), 14.54, 0.005);
    p.r.Progetto.ArmRipartizione = "vecchio";
    EXPECT_FALSE(ProgettaSolaio(p.s, p.r, p.o));
    EXPECT_EQ(p.r.Messaggio, "Diametri del ferro insufficienti.\rIncrementare l'altezza del solaio.");
    EXPECT_EQ(p.r.Progetto, ProgettoSolaio{});
}

TEST(SolaioArmature, TooManyBarsAtASupport) {
    // A cantilever support and an internal support whose steel four bars of D cannot give.
    for (int j : {1, 2}) {
        CasoSolaio c;
        c.luci = {5.0, 5.0};
        c.LSin = 1.0;
        auto p = PreparaSolaio(c);
        p.r.MomentoAppoggio[z(j)] = 50000;
        EXPECT_FALSE(ProgettaSolaio(p.s, p.r, p.o)) << j;
        EXPECT_EQ(p.r.Messaggio, "numero di ferri insufficienti.");
        EXPECT_EQ(p.r.Progetto, ProgettoSolaio{});
    }
}

TEST(SolaioArmature, UnusableSectionIsRefused) {
    struct Caso {
        double nervatura, interasse, H, sigma;
    } casi[] = {{0, 0.5, 0.24, 2600}, {0.6, 0.5, 0.24, 2600}, {0.1, 0.5, 0.04, 2600}, {0.1, 0.5, 0.24, 0}};
    for (const Caso& k : casi) {
        CasoSolaio c;
        c.luci = {5.0};
        c.Nervatura = k.nervatura > 0 ? k.nervatura : 0.1;
        auto p = PreparaSolaio(c);
        p.s.LarghezzaNervatura = k.nervatura;
        p.s.InterasseTravetti = k.interasse;
        p.s.AltezzaSolaio = k.H;
        p.r.SigmaFeAmm = k.sigma;
        EXPECT_FALSE(ProgettaSolaio(p.s, p.r, p.o)) << k.nervatura << " " << k.H;
        EXPECT_FALSE(p.r.Messaggio.empty());
        EXPECT_EQ(p.r.Progetto, ProgettoSolaio{});
    }
}

}  // namespace
}  // namespace dunor
