// The inverted beam's resisting lines of the bars and stirrups as placed, against sums written
// here: MomentoResistenteTA of the covering groups, one ultimate analysis per face of the summed
// area (checked itself by a fibre sum of the parabola-rectangle block, D.M. 17/01/2018 NTC
// §4.1.2.3.4), and the stirrups' 0.9 d (legs·A/s) σ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "common/sections/sezione_slu.h"
#include "common/service/momento_ta.h"
#include "modules/inverted_beam/analysis/trave_rov_resistenti.h"
#include "modules/inverted_beam/analysis/trave_rov_risultati.h"

namespace dunor {
namespace {

double area(int n, int d) { return n * std::numbers::pi * (d / 10.0) * (d / 10.0) / 4; }

MaterialiCalcolo Materiali2530() {
    DatiMateriali d;
    d.Rck = 300;
    d.Fyk = 4500;
    d.TipoAcciaio = "B450C";
    d.Copriferro = 4;
    d.CoeffOmog = 15;
    return CalcolaMateriali(d);
}

// Fibre sum of a rectangle b × H, As at d = H − c, nothing compressed but the concrete: strain
// plane through εcu or εud, parabola-rectangle block, elastic-perfectly plastic bars [kg·m].
double MuFibre(const MaterialiCalcolo& m, double b, double H, double As, double c) {
    const double d = H - c, ecu = m.EpsCu, eud = m.EpsUd, ec2 = m.EpsC2;
    const auto stato = [&](double x, double& N, double& M) {
        const double phi = x <= ecu * d / (ecu + eud) ? eud / (d - x) : ecu / x;
        N = M = 0;
        const int k_max = 6000;
        for (int k = 0; k < k_max; ++k) {
            const double y = (k + 0.5) * x / k_max, e = phi * (x - y);
            const double s = e < ec2 ? m.Fcd * (1 - (1 - e / ec2) * (1 - e / ec2)) : m.Fcd;
            N += s * b * x / k_max;
            M += s * b * x / k_max * (d - y);
        }
        N -= As * std::min(m.EAcciaio * phi * (d - x), m.Fyd);
    };
    double a = 1e-6, z = d, N = 0, M = 0;
    for (int it = 0; it < 100; ++it) {
        const double x = (a + z) / 2;
        stato(x, N, M);
        (N > 0 ? z : a) = x;
    }
    stato((a + z) / 2, N, M);
    return M / 100;
}

// Two spans of 500 between cantilevers of 150 and 100, web 40, flange 140 × 30, height 80, cover
// 4; the left end of the beam at x = 80.
class RovResistenti : public ::testing::Test {
protected:
    void SetUp() override {
        r.n = 2;
        r.Parametri.MetodoCalcolo = 0;
        r.Parametri.Copriferro = 4;
        r.Parametri.SigmaFeAmm = 2600;
        r.MaterialiProgetto = Materiali2530();
        TraveRovCalcolo& t = r.Trave;
        t.NumCampate = 2;
        t.LuceCampata = {150, 500, 500, 100};
        t.BaseMaggiore = {140, 140, 140, 140};
        t.BaseAnima = {40, 40, 40, 40};
        t.AltezzaAla = {30, 30, 30, 30};
        t.AltezzaTotale = {80, 80, 80, 80};
        r.TipoSezione = {2, 2, 2, 2};
        r.AltezzaUtile = {76, 76, 76, 76};
        // Only the members the lines read, sized here: the tables' own sizing is the bar
        // editor's.
        FerriLongTab& f = A.Ferri;
        f.TipoFerro.redim(0, 20);
        f.NumFerriGruppo.redim(0, 20);
        f.Diametro.redim(0, 20);
        f.XVertice.redim(0, 20, 1, 8);
        f.YVertice.redim(0, 20, 1, 8);
        StaffeTab& b = A.Staffe;
        b.XVerticeBlocco.redim(0, 10, 1, 4);
        b.FiBloc.redim(0, 10);
        b.BracBloc.redim(0, 10);
        b.PasBloc.redim(0, 10);
    }
    TraveResistente beam(int metodo) {
        r.Parametri.MetodoCalcolo = metodo;
        if (metodo == 1) r.Parametri.SigmaFeAmm = r.MaterialiProgetto.Fyd;
        return TraveRovResistente(r, {80, 230, 730, 1230}, 0.5);
    }
    int ferro(const char* tipo, int n, int d, std::initializer_list<double> x, std::initializer_list<double> y = {}) {
        const int f = ++A.NumFerri;
        A.Ferri.TipoFerro(f) = tipo;
        A.Ferri.NumFerriGruppo(f) = n;
        A.Ferri.Diametro(f) = d;
        int k = 1;
        for (double v : x) A.Ferri.XVertice(f, k++) = v;
        k = 1;
        for (double v : y) A.Ferri.YVertice(f, k++) = v;
        return f;
    }
    void staffe(double x1, double x2, int fi, double passo, int bracci) {
        const int j = ++A.NumStaffe;
        A.Staffe.XVerticeBlocco(j, 1) = x1;
        A.Staffe.XVerticeBlocco(j, 2) = x2;
        A.Staffe.FiBloc(j) = fi;
        A.Staffe.PasBloc(j) = passo;
        A.Staffe.BracBloc(j) = bracci;
    }
    static double at(const std::vector<double>& v, const InviluppoResistente& inv, double x) {
        return v.at(static_cast<std::size_t>(x - inv.X0));
    }
    RisultatiTraveRov r;
    StatoArmature A;
};

TEST_F(RovResistenti, StraightBottomBarGivesAConstantLineClosedAtTheEnd) {
    ferro("dir_inf", 4, 20, {84, 1326});
    const InviluppoResistente inv = Agg_MomRes(beam(0), A);
    const double atteso = MomentoResistenteTA("4\u00F820", 0.80, 4, 2600);
    EXPECT_EQ(at(inv.Inferiore, inv, 84), 0);
    for (double x : {85.0, 500.0, 730.0, 1326.0}) EXPECT_NEAR(at(inv.Inferiore, inv, x), atteso, 1e-6 * atteso) << x;
    EXPECT_EQ(at(inv.Inferiore, inv, 1327), 0);
    EXPECT_TRUE(std::all_of(inv.Superiore.begin(), inv.Superiore.end(), [](double v) { return v == 0; }));
    EXPECT_EQ(inv.Inferiore.back(), 0);
    EXPECT_EQ(inv.X0 + static_cast<double>(inv.Inferiore.size() - 1), 1330);
    EXPECT_NEAR(inv.Massimo, atteso, 1e-6 * atteso);
    const auto seg = SegmentiInviluppo(inv, 10, 0);
    ASSERT_FALSE(seg.empty());
    EXPECT_EQ(seg.back().y2, 0);
    EXPECT_EQ(seg.back().x2, 1330);
}

TEST_F(RovResistenti, CantileverSpringBarFeedsTheTopBetweenItsFirstVertices) {
    // "mol_sin" with vertex 2 left of vertex 1: the top part from 90 to 300.
    ferro("mol_sin", 2, 16, {300, 90, 90, 200});
    const InviluppoResistente inv = Agg_MomRes(beam(0), A);
    const double atteso = MomentoResistenteTA("2\u00F816", 0.80, 4, 2600);
    EXPECT_EQ(at(inv.Superiore, inv, 90), 0);
    EXPECT_NEAR(at(inv.Superiore, inv, 91), atteso, 1e-6 * atteso);
    EXPECT_NEAR(at(inv.Superiore, inv, 300), atteso, 1e-6 * atteso);
    EXPECT_EQ(at(inv.Superiore, inv, 301), 0);
    EXPECT_NEAR(at(inv.Inferiore, inv, 150), atteso, 1e-6 * atteso);
    EXPECT_EQ(at(inv.Inferiore, inv, 250), 0);
}

TEST_F(RovResistenti, LimitStateFaceIsOneAnalysisOfItsSummedBars) {
    // Two groups 4ø20 at the bottom of the 40 cm web: 65.9 t·m, not 2 × 35.0.
    ferro("dir_inf", 4, 20, {84, 1326});
    ferro("dir_inf", 4, 20, {400, 600});
    ferro("dir_sup", 6, 20, {84, 1326});
    const TraveResistente t = beam(1);
    const InviluppoResistente inv = Agg_MomRes(t, A);
    const MaterialiCalcolo& m = r.MaterialiProgetto;
    const double due = MuFibre(m, 40, 80, area(8, 20), 4);
    const double uno = MuFibre(m, 40, 80, area(4, 20), 4);
    EXPECT_NEAR(at(inv.Inferiore, inv, 500), due, 0.005 * due);
    EXPECT_NEAR(at(inv.Inferiore, inv, 300), uno, 0.005 * uno);
    EXPECT_LT(at(inv.Inferiore, inv, 500), 0.96 * 2 * uno);
    EXPECT_NEAR(at(inv.Inferiore, inv, 500), 65900, 0.01 * 65900);
    // The top bars compress the flange at the bottom: the inverted T's own analysis.
    const EsitoSLU e = CalcolaSLU_Sezione({40, 140, 30, 80, 0, area(6, 20), 4, "Trov"}, m, 0, -1);
    EXPECT_NEAR(at(inv.Superiore, inv, 500), -e.MomentoUltimo, 1e-6 * -e.MomentoUltimo);  // single-precision bar areas
    EXPECT_NEAR(at(inv.Superiore, inv, 500), MuFibre(m, 140, 80, area(6, 20), 4), 0.005 * -e.MomentoUltimo);
    // One analysis per span, face and area.
    EXPECT_LE(inv.Analisi, 12);
}

TEST_F(RovResistenti, AllowableStressShearUsesTheEffectiveDepth) {
    // ø10/15 with 2 legs: σ 0.9 d (2 A)/s = 18624 kg with d 76 (19604 with the height).
    staffe(84, 1326, 10, 15, 2);
    const InviluppoResistente inv = Agg_TagResTA(beam(0), A);
    const double atteso = 2600 * 0.9 * 76 * 2 * area(1, 10) / 15;
    EXPECT_NEAR(at(inv.Superiore, inv, 500), atteso, 1e-3);
    EXPECT_NEAR(at(inv.Inferiore, inv, 500), atteso, 1e-3);
    EXPECT_NEAR(atteso, 18624, 1);
}

TEST_F(RovResistenti, LimitStateShearWithoutSideOrBentBarsIsTheStirrups) {
    staffe(84, 700, 10, 15, 2);
    staffe(700, 1326, 12, 0, 2);  // spacing 0: no shear
    ferro("dir_inf", 4, 0, {84, 1326});  // diameter 0: nothing
    const TraveResistente t = beam(1);
    const InviluppoResistente a = Agg_TagResSLU(t, A);
    const double f = r.MaterialiProgetto.Fyd;
    EXPECT_NEAR(at(a.Superiore, a, 500), f * 0.9 * 76 * 2 * area(1, 10) / 15, 1e-3);
    EXPECT_EQ(at(a.Superiore, a, 900), 0);
    EXPECT_TRUE(std::all_of(a.Inferiore.begin(), a.Inferiore.end(), [](double v) { return std::isfinite(v); }));
    const InviluppoResistente m = Agg_MomRes(t, A);
    EXPECT_EQ(m.Massimo, 0);
    // A second call draws the same lines and returns the same maximum.
    const InviluppoResistente b = Agg_TagResSLU(t, A);
    EXPECT_EQ(a.Superiore, b.Superiore);
    EXPECT_EQ(a.Inferiore, b.Inferiore);
    EXPECT_EQ(a.Massimo, b.Massimo);
}

TEST_F(RovResistenti, GroupAreaFromCountAndDiameter) {
    // 100 bars: the label's first five characters would read "100ø1".
    ferro("dir_inf", 100, 12, {84, 1326});
    const InviluppoResistente inv = Agg_MomRes(beam(0), A);
    EXPECT_NEAR(at(inv.Inferiore, inv, 500), MomentoResistenteTAArea(100 * area(1, 12), 0.80, 4, 2600),
                1e-3 * inv.Massimo);
}

}  // namespace
}  // namespace dunor
