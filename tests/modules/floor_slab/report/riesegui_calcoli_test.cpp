// The re-check after bar editing: the table of the crossing bars, the governing sections, the
// checks by the run's method and the report's bar texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/sections/sezione_slu.h"
#include "common/service/taglio.h"
#include "common/service/tensioni.h"
#include "modules/floor_slab/analysis/solaio_progetto_calcolo.h"
#include "modules/floor_slab/analysis/solaio_unita.h"
#include "tests/modules/floor_slab/report/relazione_prova.h"

namespace dunor::test {
namespace {

// A bar of kind `tipo` with `n` bars of diameter `d` through the vertices x.
int Barra(StatoArmature& a, const char* tipo, int n, int d, const std::vector<double>& x) {
    if (a.Ferri.Capacita() < 1) a.Ferri.Dimensiona(20, 8);
    const int b = ++a.NumFerri;
    a.Ferri.TipoFerro(b) = tipo;
    a.Ferri.NumFerriGruppo(b) = n;
    a.Ferri.Diametro(b) = d;
    a.Ferri.NumVertici(b) = static_cast<int>(x.size());
    for (std::size_t k = 0; k < x.size(); ++k) a.Ferri.XVertice(b, static_cast<int>(k) + 1) = x[k];
    return b;
}

SolaioArmature DueCampate(double sin = 0) {
    SolaioArmature s;
    s.N = 2;
    s.L = {sin, 400, 400, 0};
    s.XA = AscisseAppoggiSolaio(s.L);
    s.XI = s.XA;
    return s;
}

// The table's cases, each a set of bars and what one section holds.
struct CasoTabella {
    const char* nome;
    std::vector<std::tuple<const char*, int, int, std::vector<double>>> barre;
    double dx;  // the section, from support 1
    std::string sup, inf;
};

TEST(RiverificaSolaio, SectionTableByCases) {
    const SolaioArmature s = DueCampate(100);
    const double x1 = s.X(1);
    const std::string f10 = Ferri(2, 10), f12 = Ferri(1, 12), f14 = Ferri(1, 14);
    const std::vector<double> piegato{x1 - 60, x1 + 30, x1 + 60, x1 + 300, x1 + 330, x1 + 420};
    const std::vector<CasoTabella> casi = {
        // A hooked cantilever bar at its tip: the top run and the lower leg meet the vertical leg,
        // which adds nothing; the bar is on both sides there.
        {"hook at the tip", {{"mol_sin", 2, 10, {x1 + 120, x1 - 100, x1 - 100, x1 + 15}}}, -100, f10, f10},
        {"hook past its leg", {{"mol_sin", 2, 10, {x1 + 120, x1 - 100, x1 - 100, x1 + 15}}}, 16, f10, ""},
        // A vertex between two top segments of one bar: both segments add it.
        {"two top segments meet", {{"dir_sup", 1, 12, {x1 - 50, x1, x1 + 50}}}, 0, f12 + "+" + f12, ""},
        // A vertical top segment crosses its own section only.
        {"vertical segment", {{"dir_sup", 1, 12, {x1, x1, x1 + 50}}}, 0, f12 + "+" + f12, ""},
        {"beside the vertical segment", {{"dir_sup", 1, 12, {x1, x1, x1 + 50}}}, -1, "", ""},
        // A bent-up bar: its top run over the support, its slanted legs nothing, its bottom run.
        {"bend of a bent-up bar", {{"pie_inf", 1, 14, piegato}}, 30, f14, ""},
        {"bottom run of a bent-up bar", {{"pie_inf", 1, 14, piegato}}, 100, "", f14},
        {"slanted leg", {{"pie_inf", 1, 14, piegato}}, 45, "", ""},
        // Kinds that carry no bending steel add nothing.
        {"side bar", {{"dir_par", 2, 12, {x1, x1 + 400}}}, 100, "", ""},
        // Two groups of one diameter stay two groups in the table.
        {"two groups", {{"dir_inf", 2, 12, {x1, x1 + 400}}, {"dir_inf", 2, 12, {x1, x1 + 400}}}, 200, "",
         Ferri(2, 12) + "+" + Ferri(2, 12)},
    };
    const auto area = [](const std::string& t) {
        double A = 0;
        for (std::size_t i = 0; i <= t.size() && !t.empty();) {
            const auto piu = std::min(t.find('+', i), t.size());
            A += AreaFerri(t.substr(i, piu - i));
            i = piu + 1;
        }
        return A;
    };
    for (const auto& k : casi) {
        StatoArmature a;
        for (const auto& [tipo, n, d, x] : k.barre) Barra(a, tipo, n, d, x);
        TabellaSezioniSolaio(s, a);
        const auto& t = a.SezioniVerifica;
        const long x = std::lround(x1 + k.dx);
        EXPECT_EQ(t.FerriSupX(x), k.sup) << k.nome;
        EXPECT_EQ(t.FerriInfX(x), k.inf) << k.nome;
        EXPECT_NEAR(t.AreaSupX(x), area(k.sup), 1e-6) << k.nome;
        EXPECT_NEAR(t.AreaInfX(x), area(k.inf), 1e-6) << k.nome;
    }
    // The table spans the slab from the free end of one cantilever to the last support.
    StatoArmature a;
    TabellaSezioniSolaio(s, a);
    EXPECT_EQ(a.SezioniVerifica.FerriSupX.lbound(), std::lround(s.X(0)));
    EXPECT_EQ(a.SezioniVerifica.FerriSupX.ubound(), std::lround(s.X(3)));
}

TEST(RiverificaSolaio, SupportZonesStopAtEndSupportsAndStringsMerge) {
    const SolaioArmature s = DueCampate();
    StatoArmature a;
    const double x1 = s.X(1), x2 = s.X(2), x3 = s.X(3);
    Barra(a, "dir_sup", 1, 10, {x1 - 10, x1 + 80});   // reaches past the end support: none of its
    Barra(a, "dir_sup", 1, 12, {x1, x1 + 80});        // own; this one starts on it
    Barra(a, "dir_sup", 2, 12, {x2 - 150, x2 + 150});  // within half of each span
    Barra(a, "dir_sup", 2, 12, {x2 - 100, x2 + 100});
    Barra(a, "dir_sup", 1, 14, {x2 - 210, x2 + 100});  // starts beyond the middle of span 1
    Barra(a, "mol_sin", 1, 8, {x1 + 50, x1, x1, x1 + 20});
    EXPECT_EQ(CavallottiSolaio(s, a, 1), Ferri(1, 12));
    EXPECT_EQ(CavallottiSolaio(s, a, 2), Ferri(4, 12));
    EXPECT_EQ(CavallottiSolaio(s, a, 3), "");
    EXPECT_EQ(FerriSbalzoSolaio(a, "mol_sin"), Ferri(1, 8));
    EXPECT_EQ(FerriSbalzoSolaio(a, "mol_des"), "");
    (void)x3;
}

class Riverifica : public RelazioniSolaio {};

// Pins the re-check's shear check at the support where the largest shear acts, with the bars
// placed across that support: it once took the moment of "support" CampataTaglioMax (span 1 here,
// so the end support's 0) and with it the bottom bars. Two equal spans: the largest shear at the
// middle support; a straight top bar added there raises VRd as VerificaTaglioSLU says.
TEST_F(Riverifica, ShearOfItsOwnSupportWithTheBarsPlacedThere) {
    esegui(SolaioRelazione({500, 500}, 0, 0, true));
    const ProgettoSolaio& p = r.Progetto;
    ASSERT_EQ(p.CampataTaglioMax, 1);
    ASSERT_EQ(p.AppoggioTaglioMax, 2);
    ASSERT_LT(a.NumFerri, a.Ferri.Capacita());
    Barra(a, "dir_sup", 2, 12, {s.X(2) - 100, s.X(2) + 100});
    v = RiEseguiCalcoli(r, s, a);
    ASSERT_TRUE(v.Riuscito) << v.Messaggio;
    const long x = std::lround(s.X(2));
    const double sup = a.SezioniVerifica.AreaSupX(x), inf = a.SezioniVerifica.AreaInfX(x);
    EXPECT_NEAR(sup, p.AreaSupAppoggioTaglio + 2 * AreaFerro(12), 1e-6);
    EXPECT_GT(sup, inf);

    SolaioCalcolo sm = r.Solaio;
    TrasformaInMetri(sm);
    const double w = p.LarghezzaVerificaAppoggio, fi = p.Diametri[z(p.IndiceDiametroRidotto)];
    const EsitoTaglio atteso =
        VerificaTaglioSLU(MaterialiVerificheSolaio(sm, r), 0, -r.MomentoAppoggio[2], p.TaglioMax * sm.InterasseTravetti,
                          0, 0, 0, w, w, 0, 100 * sm.AltezzaSolaio, inf, fi, sup, fi, sm.Copriferro);
    ASSERT_TRUE(atteso.Valido);
    EXPECT_NEAR(v.TaglioResistente, atteso.VRd, 1e-6 * atteso.VRd);
    EXPECT_GT(v.TaglioResistente, p.VRdAppoggio);
}

// Right after a run, with the bars as the layout placed them, the re-check gives back the
// design's steel and checks.
TEST_F(Riverifica, UneditedBarsGiveBackTheDesign) {
    for (bool sl : {true, false}) {
        esegui(SolaioRelazione({450, 520, 380}, 120, 100, sl));
        const ProgettoSolaio& p = r.Progetto;
        EXPECT_NEAR(v.AreaArmInfMax, p.AreaInfCampata, 1e-9) << sl;
        EXPECT_NEAR(v.AreaArmSupMax, p.AreaSupAppoggio, 1e-9) << sl;
        EXPECT_NEAR(v.AreaArmInfAppoggio, p.AreaInfAppoggio, 1e-9) << sl;
        if (sl) {
            ASSERT_GT(p.MomentoMaxAppoggi, 0);
            EXPECT_DOUBLE_EQ(v.MomentoResistenteCampata, p.MomentoUltimoCampata);
            EXPECT_DOUBLE_EQ(v.MomentoResistenteAppoggio, p.MomentoUltimoAppoggio);
            EXPECT_DOUBLE_EQ(v.AsseNeutroCampata, p.XAsseNeutroCampata);
            EXPECT_DOUBLE_EQ(v.AsseNeutroAppoggio, p.XAsseNeutroAppoggio);
            EXPECT_DOUBLE_EQ(v.TaglioResistente, p.VRdAppoggio);
            EXPECT_GT(v.TaglioResistente, 0);
            // The crack check of the span's own steel, computed here.
            MaterialiCalcolo m = r.MaterialiProgetto;
            m.Copriferro = 2;
            m.CoeffOmog = 15;
            const int k = p.CampataMomentoMax;
            const EsitoFessurazione f = VerificaFessurazione(m, p.MomentoMaxCampate, 50, 10, 4, 24,
                                                             p.Diametri[z(p.IndiceDiametroRidotto)], p.AreaInfCampata, 0, 2,
                                                             r.RapportoRara[z(k)], r.RapportoFrequente[z(k)],
                                                             r.RapportoQuasiPermanente[z(k)]);
            EXPECT_DOUBLE_EQ(v.AperturaFessure, f.WkQP);
            EXPECT_DOUBLE_EQ(v.MomentoFessurazione, f.McrQP);
            EXPECT_DOUBLE_EQ(v.SigSQP, f.SigSQP);
            // Limit states never touch the stresses of the other method.
            EXPECT_EQ(v.SigmaCCampata, p.SigmaCCampata);
            EXPECT_EQ(v.SigmaFAppoggio, p.SigmaFAppoggio);
        } else {
            EXPECT_DOUBLE_EQ(v.SigmaCCampata, p.SigmaCCampata);
            EXPECT_DOUBLE_EQ(v.SigmaFCampata, p.SigmaFCampata);
            EXPECT_DOUBLE_EQ(v.SigmaCAppoggio, p.SigmaCAppoggio);
            EXPECT_DOUBLE_EQ(v.SigmaFAppoggio, p.SigmaFAppoggio);
            EXPECT_GT(v.SigmaFCampata, 0);
            // Allowable stresses never touch the limit-state results.
            EXPECT_EQ(v.MomentoResistenteCampata, p.MomentoUltimoCampata);
            EXPECT_EQ(v.AperturaFessure, 0);
        }
        // The report's strings: the design's bars at mid-span, merged by diameter.
        for (int i = 1; i <= 3; ++i)
            EXPECT_NEAR(AreaFerri(v.ArmInferiore[z(i)]),
                        AreaFerri(p.ArmInferiore[z(i)]) + AreaFerri(p.ArmPiegata[z(i)]), 1e-6) << i;
        EXPECT_EQ(v.ArmSbalzoSin, SommaFerri(p.ArmSbalzoSin, ""));
        EXPECT_EQ(v.ArmSbalzoDes, SommaFerri(p.ArmSbalzoDes, ""));
    }
}

TEST_F(Riverifica, AMovedBarChangesOnlyWhatItCrosses) {
    esegui(SolaioRelazione({450, 520, 380}, 120, 100, true));
    const RiverificaSolaio prima = v;
    // The bottom bars of the governing span shortened to its first quarter.
    const int k = r.Progetto.CampataMomentoMax;
    for (int b = 1; b <= a.NumFerri; ++b)
        if (rt::trim(a.Ferri.TipoFerro(b).str()) == "dir_inf" && a.Ferri.XVertice(b, 1) == s.X(k))
            a.Ferri.XVertice(b, 2) = s.X(k) + s.Luce(k) / 4;
    v = RiEseguiCalcoli(r, s, a);
    ASSERT_TRUE(v.Riuscito);
    EXPECT_LT(v.AreaArmInfMax, prima.AreaArmInfMax);
    EXPECT_LT(std::fabs(v.MomentoResistenteCampata), std::fabs(prima.MomentoResistenteCampata));
    EXPECT_EQ(v.AreaArmSupMax, prima.AreaArmSupMax);
    EXPECT_EQ(v.MomentoResistenteAppoggio, prima.MomentoResistenteAppoggio);
}

TEST_F(Riverifica, NoSupportMomentKeepsTheSupportResults) {
    esegui(SolaioRelazione({450}, 0, 0, true));
    EXPECT_EQ(r.Progetto.MomentoMaxAppoggi, 0);
    EXPECT_EQ(v.MomentoResistenteAppoggio, r.Progetto.MomentoUltimoAppoggio);
    EXPECT_EQ(v.TaglioResistente, r.Progetto.VRdAppoggio);
    EXPECT_EQ(v.AsseNeutroAppoggio, r.Progetto.XAsseNeutroAppoggio);
}

TEST_F(Riverifica, ARunThatFailedIsNotChecked) {
    RisultatiSolaio vuoto;
    StatoArmature b;
    const RiverificaSolaio w = RiEseguiCalcoli(vuoto, DueCampate(), b);
    EXPECT_FALSE(w.Riuscito);
    EXPECT_FALSE(w.Messaggio.empty());
}

// The joist of the span check: spacing 50, topping 4, rib 10, depth 24, cover 2.5, 3ø16,
// C25/30, B450C. Its ultimate moment by a fibre sum of the parabola–rectangle block over the real
// widths (EN 1992-1-1 3.1.7, 3.2.7): 4661 kg·m, the neutral axis near the topping's underside
// (x/d about 0.2). The T is kept: the rib alone would give 2655 kg·m with the steel below yield.
TEST(RiverificaSolaio, TheJoistKeepsItsToppingCompressed) {
    MaterialiCalcolo m;
    m.Fck = 250;
    m.Fcd = 0.85 * 250 / 1.5;
    m.Fyk = 4500;
    m.Fyd = 4500 / 1.15;
    m.EAcciaio = 2060000;
    m.EpsC2 = 0.002;
    m.EpsCu = 0.0035;
    m.EpsYd = m.Fyd / m.EAcciaio;
    m.EpsUd = 0.0675;
    m.Copriferro = 2.5;
    const double As = 3 * AreaFerro(16), d = 24 - 2.5;
    // Fibre sum: bisection on the neutral axis with the bars at fyd (εcu at the top).
    const auto sigma = [&](double e) { return e <= 0 ? 0.0 : e < m.EpsC2 ? m.Fcd * (1 - std::pow(1 - e / m.EpsC2, 2)) : m.Fcd; };
    const auto forze = [&](double x, double& N, double& M) {
        N = M = 0;
        const int strisce = 20000;
        for (int k = 0; k < strisce; ++k) {
            const double y = (k + 0.5) * x / strisce, b = y < 4 ? 50 : 10;
            const double f = sigma(m.EpsCu * (x - y) / x) * b * x / strisce;
            N += f;
            M += f * (d - y);
        }
        const double es = m.EpsCu * (d - x) / x;
        N -= As * std::min(m.Fyd, m.EAcciaio * es);
    };
    double lo = 0.5, hi = 20, N = 0, M = 0;
    for (int it = 0; it < 100; ++it) {
        const double x = (lo + hi) / 2;
        forze(x, N, M);
        (N > 0 ? hi : lo) = x;
    }
    forze((lo + hi) / 2, N, M);
    const double Mu = M / 100;
    EXPECT_NEAR(Mu, 4661, 0.005 * 4661);
    const double x = (lo + hi) / 2;
    EXPECT_NEAR(x / d, 0.2, 0.02);
    const EsitoSLU e = CalcolaSLU_Sezione({50, 10, 4, 24, As, 0, 2.5, "T"}, m, 0, 3500);
    EXPECT_NEAR(e.MomentoUltimo, Mu, 0.005 * Mu);
    EXPECT_NEAR(e.RapportoAsseNeutro * d, x, 0.02 * x);
    // The design's own check of that joist: the same T, a joist under 3500 kg·m passes.
    RisultatiSolaio r;
    r.MaterialiProgetto = m;
    SolaioCalcolo s;
    s.NumCampate = 1;
    s.MetodoCalcolo = 1;
    s.AltezzaSolaio = 0.24, s.SpessoreSoletta = 0.04, s.LarghezzaNervatura = 0.10, s.InterasseTravetti = 0.50;
    s.Copriferro = 2.5;
    ProgettoSolaio p;
    p.AltezzaUtile = d;
    p.MomentoMaxCampate = 3500;
    p.CampataMomentoMax = 1;
    p.AreaInfCampata = As;
    VerificaSezioniSolaio(s, r, p);
    EXPECT_NEAR(p.MomentoUltimoCampata, Mu, 0.005 * Mu);
    EXPECT_LT(p.XAsseNeutroCampata / d, 0.45);
}

}  // namespace
}  // namespace dunor::test
