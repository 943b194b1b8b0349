// The resisting moment and shear envelopes of the bars as placed, against the hand formulas of
// the allowable-stress method and against one ultimate-section analysis per face.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/sections/sezione_slu.h"
#include "common/sections/stato_risultati_slu.h"
#include "modules/continuous_beam/analysis/trave_con_resistenti.h"
#include "tests/modules/continuous_beam/trave_analisi_prova.h"

namespace dunor::test {
namespace {

// Area of n bars of d mm by hand [cm²].
double area(int n, int d) { return n * std::numbers::pi * (d / 10.0) * (d / 10.0) / 4; }

class Resistenti : public ::testing::Test {
protected:
    void SetUp() override {
        PreparaMateriali();
        Trave tr(2, 400);
        tr.sl();
        AggiornaMaterialiDiLavoro(tr.d);
        ASSERT_EQ(ControllaMateriali(tr.d, Materiali), "");
        Armature.Ferri.Dimensiona(20, 8);
        Armature.Staffe.Dimensiona(10);
        // Two spans of 400 cm, 30 × 50, cover 3; the first support at x = 100.
        t.n = 2;
        t.Copriferro = 3;
        t.SigmaFeAmm = 2600;
        t.Sezioni.assign(4, {});
        for (int i = 1; i <= 2; ++i) t.Sezioni[z(i)] = {400, 1, 30, 30, 0, 50, 47, 44};
        t.XAppoggi = {100, 100, 500, 900};
        t.MaterialiProgetto = Materiali;
    }
    int ferro(const char* tipo, int n, int d, std::initializer_list<double> x, std::initializer_list<double> y = {}) {
        const int f = AggiungiFerro();
        Armature.Ferri.TipoFerro(f) = tipo;
        Armature.Ferri.NumFerriGruppo(f) = n;
        Armature.Ferri.Diametro(f) = d;
        int k = 1;
        for (double v : x) Armature.Ferri.XVertice(f, k++) = v;
        k = 1;
        for (double v : y) Armature.Ferri.YVertice(f, k++) = v;
        return f;
    }
    void staffe(double x1, double x2, int fi, double passo, int bracci) {
        const int j = AggiungiStaffa();
        Armature.Staffe.XVerticeBlocco(j, 1) = x1;
        Armature.Staffe.XVerticeBlocco(j, 2) = x2;
        Armature.Staffe.FiBloc(j) = fi;
        Armature.Staffe.PasBloc(j) = passo;
        Armature.Staffe.BracBloc(j) = bracci;
    }
    static double a(const std::vector<double>& v, const InviluppoResistente& inv, double x) {
        return v.at(z(static_cast<int>(x - inv.X0)));
    }
    static double mu_slu(double As, int segno, double H = 50, double B = 30, double Bw = 30, double hf = 0,
                         const char* forma = "R") {
        double N = 0, M = segno;
        CalcolaSLU_Sezione(N, M, B, Bw, hf, H, segno > 0 ? As : 0, segno > 0 ? 0 : As, 3, forma);
        return std::fabs(RisultatiSLU.MomentoUltimo);
    }
    TraveResistente t;
};

TEST_F(Resistenti, AllowableStressMomentCountsFromJustAfterTheStartToTheEnd) {
    ferro("dir_inf", 3, 16, {200, 400});
    ferro("dir_par", 2, 12, {100, 900});  // side bars carry no moment
    const InviluppoResistente inv = InviluppoMomentoResistente(t, Armature);
    const double atteso = area(3, 16) * 2600 * 0.9 * (50 - 3) / 100;  // As·σ·0.9·(H − c)/100
    EXPECT_EQ(a(inv.Inferiore, inv, 200), 0);
    EXPECT_NEAR(a(inv.Inferiore, inv, 201), atteso, 0.01);
    EXPECT_NEAR(a(inv.Inferiore, inv, 400), atteso, 0.01);
    EXPECT_EQ(a(inv.Inferiore, inv, 401), 0);
    EXPECT_EQ(a(inv.Superiore, inv, 300), 0);
    EXPECT_NEAR(inv.Massimo, atteso, 0.01);
    EXPECT_EQ(inv.Superiore.size(), 801u);
}

TEST_F(Resistenti, AllowableStressTAndRectangleGiveTheSameEnvelope) {
    ferro("dir_sup", 4, 14, {150, 650});
    ferro("pie_inf", 2, 16, {300, 350, 390, 610, 650, 700});
    const InviluppoResistente r = InviluppoMomentoResistente(t, Armature);
    for (int i = 1; i <= 2; ++i) t.Sezioni[z(i)] = {400, 2, 10, 80, 12, 50, 47, 44};
    const InviluppoResistente T = InviluppoMomentoResistente(t, Armature);
    EXPECT_EQ(r.Superiore, T.Superiore);
    EXPECT_EQ(r.Inferiore, T.Inferiore);
    // The bent bar's bottom part counts only where no top part covers x: 390 < x <= 610.
    EXPECT_EQ(a(r.Inferiore, r, 390), 0);
    EXPECT_GT(a(r.Inferiore, r, 391), 0);
}

TEST_F(Resistenti, HairpinAddsToBothLinesAndTheFreeEndCloses) {
    t.Sezioni[3] = {150, 1, 30, 30, 0, 50, 47, 44};  // right cantilever from 900 to 1050
    ferro("mol_des", 2, 14, {800, 1050, 1050, 800});
    const InviluppoResistente inv = InviluppoMomentoResistente(t, Armature);
    const double atteso = area(2, 14) * 2600 * 0.9 * 47 / 100;
    EXPECT_NEAR(a(inv.Superiore, inv, 1000), atteso, 0.01);
    EXPECT_NEAR(a(inv.Inferiore, inv, 1000), atteso, 0.01);
    EXPECT_EQ(a(inv.Superiore, inv, 1050), 0);
    EXPECT_EQ(a(inv.Inferiore, inv, 1050), 0);
    EXPECT_EQ(inv.CampataUltima, 3);
    // The lines close on the axis: the last two segments of each end at height 0.
    const auto seg = SegmentiInviluppo(inv, 10, 0);
    ASSERT_GE(seg.size(), 4u);
    EXPECT_EQ(seg.back().y2, 0);
    EXPECT_EQ(seg.back().x2, 1050);
}

TEST_F(Resistenti, InteriorSupportTakesTheRightSpanForMomentsAndTheLeftForShears) {
    t.Sezioni[2] = {400, 1, 30, 30, 0, 70, 67, 64};
    ferro("dir_sup", 3, 16, {400, 600});
    staffe(400, 600, 8, 20, 2);
    const InviluppoResistente m = InviluppoMomentoResistente(t, Armature);
    EXPECT_NEAR(a(m.Superiore, m, 500), area(3, 16) * 2600 * 0.9 * 67 / 100, 0.01);
    EXPECT_NEAR(a(m.Superiore, m, 499), area(3, 16) * 2600 * 0.9 * 47 / 100, 0.01);
    const InviluppoResistente v = InviluppoTaglioResistente(t, Armature);
    const double per_d = 2600 * 0.9 * 2 * area(1, 8) / 20;
    EXPECT_NEAR(a(v.Superiore, v, 500), per_d * 47, 0.01);
    EXPECT_NEAR(a(v.Superiore, v, 501), per_d * 67, 0.01);
}

TEST_F(Resistenti, LimitStateMomentIsOneAnalysisOfTheSummedAreaPerFace) {
    t.MetodoCalcolo = 1;
    t.SigmaFeAmm = Materiali.Fyd;
    ferro("dir_inf", 3, 16, {100, 900});
    ferro("dir_inf", 2, 20, {300, 700});
    ferro("dir_sup", 2, 16, {400, 600});
    const InviluppoResistente inv = InviluppoMomentoResistente(t, Armature);
    // Areas by hand in double precision, the bar table's in single: 0.01 kg·m.
    const double uno = mu_slu(area(3, 16), 1), due = mu_slu(area(2, 20), 1);
    const double insieme = mu_slu(area(3, 16) + area(2, 20), 1);
    EXPECT_NEAR(a(inv.Inferiore, inv, 200), uno, 0.01);
    EXPECT_NEAR(a(inv.Inferiore, inv, 350), insieme, 0.01);
    // The compressed depth grows with the steel: the sum of separate analyses overstates it.
    EXPECT_LT(insieme, uno + due - 1);
    EXPECT_NEAR(a(inv.Superiore, inv, 450), mu_slu(area(2, 16), -1), 0.01);
    // Constant between bar ends: a handful of analyses for 801 abscissas.
    EXPECT_LE(inv.Analisi, 8);

    // A T section: the flange compressed under sagging moments.
    for (int i = 1; i <= 2; ++i) t.Sezioni[z(i)] = {400, 2, 30, 100, 12, 50, 47, 44};
    const InviluppoResistente T = InviluppoMomentoResistente(t, Armature);
    EXPECT_NEAR(a(T.Inferiore, T, 350), mu_slu(area(3, 16) + area(2, 20), 1, 50, 100, 30, 12, "T"), 0.01);
    EXPECT_NEAR(a(T.Superiore, T, 450), mu_slu(area(2, 16), -1, 50, 100, 30, 12, "T"), 0.01);
}

TEST_F(Resistenti, AllowableStressShearOfStirrupsSideBarsAndBentBars) {
    staffe(100, 300, 8, 20, 2);
    ferro("dir_par", 2, 12, {100, 500});
    ferro("sup_inf", 2, 16, {50, 150, 188, 400}, {44, 44, 6, 6});
    const InviluppoResistente v = InviluppoTaglioResistente(t, Armature);
    // Stirrups ø8/20 with two legs, d 47: 2600 · 0.9 · 47 · 2 · 0.5027 / 20 = 5528 kg.
    EXPECT_NEAR(a(v.Superiore, v, 250), 5528 + 2600 * 2 * area(2, 12), 1);
    EXPECT_NEAR(a(v.Inferiore, v, 250), 5528 + 2600 * 2 * area(2, 12), 1);
    const double sagomato = 2600 * std::numbers::sqrt2 * 47 * area(2, 16) * 0.9 / 44;
    EXPECT_NEAR(a(v.Superiore, v, 160) - a(v.Inferiore, v, 160), sagomato, 0.5);
    EXPECT_EQ(a(v.Superiore, v, 150), a(v.Inferiore, v, 150));  // a part counts after its start
    EXPECT_EQ(a(v.Superiore, v, 600), 0);
    EXPECT_EQ(a(v.Superiore, v, 100), 0);
}

struct CasoQuote {
    const char* nome;
    double TaglioParete, TaglioSagomati;
    bool pareti_intere, sagomati_interi;
};

class QuoteSLU : public Resistenti, public ::testing::WithParamInterface<CasoQuote> {};

TEST_P(QuoteSLU, SideAndBentBarsCappedByTheirShares) {
    const CasoQuote& caso = GetParam();
    t.MetodoCalcolo = 1;
    t.SigmaFeAmm = 3913;
    t.TaglioParete = caso.TaglioParete;
    t.TaglioSagomati = caso.TaglioSagomati;
    staffe(100, 300, 8, 20, 2);
    ferro("dir_par", 2, 12, {100, 500});
    ferro("pie_sup", 2, 16, {100, 150, 188, 600, 638, 700}, {6, 6, 44, 44, 6, 6});
    const InviluppoResistente v = InviluppoTaglioResistente(t, Armature);
    const double f = 3913, d = 47;
    const double staffe = f * d * area(2, 8) * 0.9 / 20;
    const double pareti = f * 2 * area(2, 12) * 0.204;
    // 45°: (|sin| + |cos|) = √2 over Δx = 38.
    const double sagomato = f * std::numbers::sqrt2 * d * area(2, 16) * 0.9 / 38;
    const double x = 160;  // stirrups, side bars, the rising part of the bent bar (lower line)
    const double su = a(v.Superiore, v, x), giu = a(v.Inferiore, v, x);
    if (caso.pareti_intere) EXPECT_NEAR(su, staffe + pareti, 0.5) << caso.nome;
    else EXPECT_NEAR(su, staffe, 0.5) << caso.nome;
    if (caso.sagomati_interi) EXPECT_NEAR(giu - su, sagomato, 0.5) << caso.nome;
    else EXPECT_NEAR(giu - su, 0, 0.5) << caso.nome;
}

INSTANTIATE_TEST_SUITE_P(Quote, QuoteSLU,
                         ::testing::Values(CasoQuote{"nessuna", 0, 0, false, false},
                                           CasoQuote{"intere", 1, 1, true, true},
                                           CasoQuote{"solo_pareti", 1, 0, true, false},
                                           CasoQuote{"solo_sagomati", 0, 1, false, true}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Resistenti, SteppedLinesStepAtThePreviousAbscissa) {
    ferro("dir_inf", 3, 16, {200, 400});
    const InviluppoResistente inv = InviluppoMomentoResistente(t, Armature);
    const double B = a(inv.Inferiore, inv, 201) / 100;
    const auto seg = SegmentiInviluppo(inv, 100, 5);
    bool gradino = false;
    for (const auto& g : seg)
        if (!g.Superiore && g.x1 == 200 && g.x2 == 200 && g.y1 == 5 && std::fabs(g.y2 - (5 - B)) < 1e-9) gradino = true;
    EXPECT_TRUE(gradino);
    // No bars: both lines on the axis, nothing resists.
    Armature.NumFerri = 0;
    const InviluppoResistente vuoto = InviluppoMomentoResistente(t, Armature);
    EXPECT_EQ(vuoto.Massimo, 0);
    for (const auto& g : SegmentiInviluppo(vuoto, 100, 5)) EXPECT_TRUE(g.y1 == 5 && g.y2 == 5);
    EXPECT_TRUE(SegmentiInviluppo(inv, 0, 5).empty());
}

}  // namespace
}  // namespace dunor::test
