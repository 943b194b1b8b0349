// The re-check of the corner cantilever on the bars as they stand: the run's own checks again on
// its bars; edited bars checked by an independent cracked rectangle (allowable stresses) and a
// fibre sum of the parabola-rectangle block (limit states); the stirrups of block 1 alone, their
// term legs × one bar at the spacing; a group without bars; forces and sizes never moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_riesegui.h"
#include "runtime/format.h"
#include "tests/modules/corner_cantilever/reinforcement/sbalzo_ang_prova_armature.h"

namespace dunor {
namespace {

using prova::Corsa;
using prova::TipoFerro;

double A(int fi) { return std::numbers::pi * fi * fi / 400.0; }

// Cracked rectangle b × (d + c) under M [kg·cm], tension steel As at d, compression steel As2 at
// c (Santarella's closed form): b x²/2 = n As (d − x) − n As2 (x − c), I about the neutral axis.
struct Tensioni {
    double sc, ss;
};
Tensioni RettangoloFessurato(double b, double d, double c, double As, double As2, double n, double M) {
    const double a = b / 2, bb = n * (As + As2), cc = -n * (As * d + As2 * c);
    const double x = (-bb + std::sqrt(bb * bb - 4 * a * cc)) / (2 * a);
    const double I = b * x * x * x / 3 + n * As * (d - x) * (d - x) + n * As2 * (x - c) * (x - c);
    return {M * x / I, n * M * (d - x) / I};
}

// Resisting moment [kg·m] of a rectangle b × H with As in tension at H − c and As2 at c: the
// parabola-rectangle block summed over 2000 fibres, the bars elastic-perfectly plastic, the
// strains limited by εcu at the top and εud in the tension steel; the neutral axis by bisection
// of the axial balance.
double MRdFibre(const MaterialiCalcolo& m, double b, double H, double c, double As, double As2) {
    const double d = H - c;
    struct Stato {
        double N, M;
    };
    const auto stato = [&](double x) {
        double ec = m.EpsCu, es = m.EpsCu * (d - x) / x;
        if (es > m.EpsUd) es = m.EpsUd, ec = m.EpsUd * x / (d - x);
        const auto sigma_s = [&](double e) { return std::clamp(m.EAcciaio * e, -m.Fyd, m.Fyd); };
        const int n = 2000;
        double N = 0, M = 0;  // compression positive, moments about the tension steel
        for (int i = 0; i < n; ++i) {
            const double y = (i + 0.5) * x / n;  // from the top
            const double e = ec * (x - y) / x;
            const double s = e >= m.EpsC2 ? m.Fcd : m.Fcd * (2 * e / m.EpsC2 - (e / m.EpsC2) * (e / m.EpsC2));
            N += s * b * x / n;
            M += s * b * x / n * (d - y);
        }
        const double s2 = sigma_s(ec * (x - c) / x);
        N += As2 * s2 - As * sigma_s(es);
        M += As2 * s2 * (d - c);
        return Stato{N, M};
    };
    double lo = 1e-4, hi = d - 1e-4;
    for (int k = 0; k < 200; ++k) {
        const double mid = (lo + hi) / 2;
        (stato(mid).N > 0 ? hi : lo) = mid;
    }
    return stato((lo + hi) / 2).M / 100;
}

TEST(RiEseguiCalcoliSbalzoAng, TheRunsBarsGiveTheRunsChecks) {
    for (int metodo : {0, 1}) {
        const prova::CorsaSbalzoAng c = Corsa(prova::Angolo(metodo));
        const RiverificaSbalzoAng v = RiEseguiCalcoliSbalzoAng(c.Armature, c.Risultati);
        ASSERT_TRUE(v.Riuscito);
        const RisultatiSbalzoAng &r = v.Risultati, &k = c.Risultati;
        EXPECT_EQ(r.FerriSbalzo, k.FerriSbalzo) << metodo;
        EXPECT_EQ(r.FerriSupTrave, k.FerriSupTrave);
        EXPECT_EQ(r.FerriInfTrave, k.FerriInfTrave);
        EXPECT_NEAR(r.AreaFerroSbalzo, k.AreaFerroSbalzo, 1e-4);
        EXPECT_NEAR(r.AreaFerroSupTrave, k.AreaFerroSupTrave, 1e-4);
        for (auto [x, y] : {std::pair{r.SigmaCSbalzo, k.SigmaCSbalzo}, {r.SigmaFeSbalzo, k.SigmaFeSbalzo},
                            {r.TauSbalzo, k.TauSbalzo}, {r.MomentoUltimoSbalzo, k.MomentoUltimoSbalzo},
                            {r.VRdSbalzo, k.VRdSbalzo}, {r.SigmaCTrave, k.SigmaCTrave}, {r.SigmaFeTrave, k.SigmaFeTrave},
                            {r.TauTrave, k.TauTrave}, {r.MomentoUltimoTrave, k.MomentoUltimoTrave},
                            {r.VRsdTrave, k.VRsdTrave}, {r.VRcdTrave, k.VRcdTrave}, {r.AmpFessQPTrave, k.AmpFessQPTrave},
                            {r.SigSRaraTrave, k.SigSRaraTrave}})
            EXPECT_NEAR(x, y, 1e-6 * (1 + std::fabs(y))) << metodo;
        EXPECT_TRUE(v.ErroreSbalzo.empty() && v.ErroreTrave.empty());
    }
}

TEST(RiEseguiCalcoliSbalzoAng, EditedBarsByAllowableStressesAsAnIndependentCrackedRectangle) {
    prova::CorsaSbalzoAng c = Corsa(prova::Angolo(0));
    prova::Diametro(c.Armature, "mol_sin", 16);
    prova::Diametro(c.Armature, "dir_sup", 10);
    // One top bar group doubled: the strings merge by diameter.
    int primo_sup = 0;
    for (int i = 1; i <= c.Armature.NumFerri; ++i)
        if (TipoFerro(c.Armature, i) == "dir_sup" && primo_sup == 0) primo_sup = i;
    c.Armature.Ferri.NumFerriGruppo(primo_sup) = 2;
    const RiverificaSbalzoAng v = RiEseguiCalcoliSbalzoAng(c.Armature, c.Risultati);
    const RisultatiSbalzoAng& r = v.Risultati;
    const int nf = c.Risultati.NumFerriSbalzo, ns = c.Risultati.NumFerriSupTrave + 1, ni = c.Risultati.NumFerriInfTrave;
    EXPECT_EQ(r.FerriSbalzo, std::to_string(nf) + "\u00F816");
    EXPECT_EQ(r.FerriSupTrave, std::to_string(ns) + "\u00F810");
    const double AsS = nf * A(16), AsT = ns * A(10), AiT = ni * A(c.Risultati.DiametroFerriTrave);
    EXPECT_NEAR(r.AreaFerroSbalzo, AsS, 1e-4);
    EXPECT_NEAR(r.AreaFerroSupTrave, AsT, 1e-4);

    const double n = c.Dati.CoeffOmog, cf = c.Dati.Copriferro;
    const Tensioni s = RettangoloFessurato(r.LarghezzaSezioneSbalzo, c.Dati.AltezzaSbalzo - cf, cf, AsS, AsS, n,
                                           100 * r.MomentoSbalzo);
    ASSERT_GT(s.sc, 1);
    EXPECT_NEAR(r.SigmaCSbalzo, s.sc, 1e-3 * s.sc);
    EXPECT_NEAR(r.SigmaFeSbalzo, s.ss, 1e-3 * s.ss);
    const Tensioni t = RettangoloFessurato(r.BaseTraveContrappeso, c.Dati.AltezzaSolaio - cf, cf, AsT, AiT, n,
                                           100 * r.MomentoTraveContrappeso);
    ASSERT_GT(t.ss, 100);
    EXPECT_NEAR(r.SigmaCTrave, t.sc, 1e-3 * t.sc);
    EXPECT_NEAR(r.SigmaFeTrave, t.ss, 1e-3 * t.ss);
    // Fewer, thinner top bars work harder than the run's.
    EXPECT_GT(r.SigmaFeTrave, c.Risultati.SigmaFeTrave);
}

TEST(RiEseguiCalcoliSbalzoAng, EditedBarsByLimitStatesAsAFibreSum) {
    prova::CorsaSbalzoAng c = Corsa(prova::Angolo(1));
    prova::Diametro(c.Armature, "mol_sin", 14);
    prova::Diametro(c.Armature, "dir_inf", 8);
    const RiverificaSbalzoAng v = RiEseguiCalcoliSbalzoAng(c.Armature, c.Risultati);
    const RisultatiSbalzoAng& r = v.Risultati;
    const MaterialiCalcolo& m = c.Risultati.Costanti;
    const double cf = c.Dati.Copriferro, AsS = c.Risultati.NumFerriSbalzo * A(14);
    const double MRd = MRdFibre(m, r.LarghezzaSezioneSbalzo, c.Dati.AltezzaSbalzo, cf, AsS, AsS);
    ASSERT_GT(MRd, 1000);
    EXPECT_NEAR(r.MomentoUltimoSbalzo, MRd, 0.01 * MRd);
    const double AsT = r.AreaFerroSupTrave, AiT = c.Risultati.NumFerriInfTrave * A(8);
    EXPECT_NEAR(r.AreaFerroInfTrave, AiT, 1e-4);
    const double MRdT = MRdFibre(m, r.BaseTraveContrappeso, c.Dati.AltezzaSolaio, cf, AsT, AiT);
    ASSERT_GT(MRdT, 1000);
    EXPECT_NEAR(r.MomentoUltimoTrave, MRdT, 0.01 * MRdT);
}

// The beam of 24 cm (d 21,5) with its stirrups edited to ø8/30, two legs: VRsd = 0,9 d (Asw/s)
// fyd = 0,9 · 21,5 · (2 · 0,503/30) · 3913 = 2537 kg, whatever the other blocks hold.
TEST(RiEseguiCalcoliSbalzoAng, StirrupsOfBlockOneAsLegsOfOneBarAtTheirSpacing) {
    prova::CorsaSbalzoAng c = Corsa(prova::Angolo(1));
    StatoArmature& a = c.Armature;
    ASSERT_GE(a.NumStaffe, 1);
    a.Staffe.FiBloc(1) = 8;
    a.Staffe.PasBloc(1) = 30;
    a.Staffe.BracBloc(1) = 2;
    const RiverificaSbalzoAng v = RiEseguiCalcoliSbalzoAng(a, c.Risultati);
    const double fyd = c.Risultati.Costanti.Fyd, d = c.Dati.AltezzaSolaio - c.Dati.Copriferro;
    const double VRsd = 0.9 * d * (2 * A(8) / 30) * fyd;
    EXPECT_NEAR(VRsd, 2537, 1);
    EXPECT_NEAR(v.Risultati.VRsdTrave, VRsd, 1e-3 * VRsd);
    EXPECT_EQ(v.Risultati.StaffeTrave, "\u00F88/30 cm");
    EXPECT_EQ(v.Risultati.PassoStaffe, 30);
    // A second block of other stirrups does not enter.
    a.NumStaffe = 2;
    a.Staffe.CopiaRiga(1, 2);
    a.Staffe.FiBloc(2) = 12;
    a.Staffe.PasBloc(2) = 10;
    a.Staffe.BracBloc(2) = 4;
    EXPECT_DOUBLE_EQ(RiEseguiCalcoliSbalzoAng(a, c.Risultati).Risultati.VRsdTrave, v.Risultati.VRsdTrave);
    // No block at all: no stirrup resistance.
    a.NumStaffe = 0;
    const RiverificaSbalzoAng w = RiEseguiCalcoliSbalzoAng(a, c.Risultati);
    EXPECT_EQ(w.Risultati.VRsdTrave, 0);
    EXPECT_LT(w.Risultati.VRsdTrave, c.Risultati.CaricoRisultante);
}

TEST(RiEseguiCalcoliSbalzoAng, AGroupWithoutBarsFailsItsOwnCheckOnly) {
    for (int metodo : {0, 1}) {
        prova::CorsaSbalzoAng c = Corsa(prova::Angolo(metodo));
        // The table as a reinforcement file without the fan may leave it: the beam's bars only.
        StatoArmature& a = c.Armature;
        a.NumFerri = c.Risultati.NumFerriSupTrave + c.Risultati.NumFerriInfTrave;
        const RiverificaSbalzoAng v = RiEseguiCalcoliSbalzoAng(a, c.Risultati);
        ASSERT_TRUE(v.Riuscito);
        EXPECT_EQ(v.Risultati.AreaFerroSbalzo, 0);
        EXPECT_EQ(v.Risultati.FerriSbalzo, "");
        EXPECT_FALSE(v.ErroreSbalzo.empty()) << metodo;
        EXPECT_TRUE(v.ErroreTrave.empty());
        EXPECT_NEAR(v.Risultati.SigmaFeTrave, c.Risultati.SigmaFeTrave, 1e-9);
        EXPECT_NEAR(v.Risultati.MomentoUltimoTrave, c.Risultati.MomentoUltimoTrave, 1e-9);
        // And none at all.
        a.NumFerri = 0;
        const RiverificaSbalzoAng w = RiEseguiCalcoliSbalzoAng(a, c.Risultati);
        EXPECT_FALSE(w.ErroreSbalzo.empty());
        EXPECT_FALSE(w.ErroreTrave.empty());
        EXPECT_EQ(w.Risultati.FerriSupTrave, "");
    }
}

TEST(RiEseguiCalcoliSbalzoAng, EditsMoveNoForceNorSizeAndWriteNoTable) {
    prova::CorsaSbalzoAng c = Corsa(prova::Angolo(1));
    prova::Diametro(c.Armature, "mol_sin", 20);
    c.Armature.Staffe.PasBloc(1) = 12.5;
    const StatoArmature prima = c.Armature;
    const RisultatiSbalzoAng run = c.Risultati;
    const RiverificaSbalzoAng v = RiEseguiCalcoliSbalzoAng(c.Armature, c.Risultati);
    const RisultatiSbalzoAng& r = v.Risultati;
    for (auto [x, y] : {std::pair{r.MomentoSbalzo, run.MomentoSbalzo}, {r.CaricoRisultante, run.CaricoRisultante},
                        {r.LarghezzaSezioneSbalzo, run.LarghezzaSezioneSbalzo},
                        {r.MomentoTraveContrappeso, run.MomentoTraveContrappeso},
                        {r.BaseTraveContrappeso, run.BaseTraveContrappeso}, {r.AreaStaffeNec, run.AreaStaffeNec},
                        {r.AltezzaInternaSbalzo, run.AltezzaInternaSbalzo}, {r.Rapporti.Rara, run.Rapporti.Rara}})
        EXPECT_EQ(x, y);
    EXPECT_EQ(r.StaffeTrave, "\u00F8" + std::to_string(c.Armature.Staffe.FiBloc(1)) + "/" + rt::format_number(12.5, "0.0") + " cm");
    EXPECT_EQ(c.Risultati.FerriSbalzo, run.FerriSbalzo);
    EXPECT_EQ(c.Armature.NumFerri, prima.NumFerri);
    for (int i = 1; i <= prima.NumFerri; ++i) EXPECT_EQ(c.Armature.Ferri.Diametro(i), prima.Ferri.Diametro(i));
    // Without a run there is nothing to check again.
    EXPECT_FALSE(RiEseguiCalcoliSbalzoAng(c.Armature, RisultatiSbalzoAng{}).Riuscito);
}

}  // namespace
}  // namespace dunor
