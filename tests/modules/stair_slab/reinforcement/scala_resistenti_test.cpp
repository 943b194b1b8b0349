// The resisting moment of the placed bars and the concrete's resisting shear of the stair's
// strip: the ultimate moments against a fibre integration written here, the allowable-stress
// sum by hand, where each kind counts, the shaped bar's cover past the knee, the shear widths.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/righe_ferri.h"
#include "common/materials/materiali.h"
#include "modules/stair_slab/analysis/scala_resistenti.h"

namespace dunor {
namespace {

MaterialiCalcolo Materiali(double c) {
    DatiMateriali d;
    d.Rck = 300;
    d.Fyk = 4500;
    d.TipoAcciaio = "B450C";
    d.Copriferro = c;
    d.CoeffOmog = 15;
    d.SigmaFeAmm = 2600;
    return CalcolaMateriali(d);
}

// The ultimate moment [kg·m] of one bottom layer As at depth d in a section of width b(y) (y from
// the compressed top), by fibres: parabola-rectangle concrete (εc2 0.002, εcu 0.0035, fcd),
// elastic-plastic steel up to εud 0.01; the neutral axis by bisection on the equilibrium.
double MomentoFibre(const std::function<double(double)>& b, double d, double As, const MaterialiCalcolo& m) {
    const double ec2 = 0.002, ecu = 0.0035, eud = 0.01, fcd = m.Fcd, fyd = m.Fyd, Es = m.EAcciaio;
    auto sc = [&](double e) { return e <= 0 ? 0 : e < ec2 ? fcd * (2 * e / ec2 - (e / ec2) * (e / ec2)) : fcd; };
    auto stato = [&](double x, double& C, double& M) {
        // Failure by the concrete, or by the steel when that would pass εud.
        double et = ecu * (d - x) / x, ec = ecu;
        if (et > eud) et = eud, ec = eud * x / (d - x);
        const int n = 4000;
        C = 0, M = 0;
        for (int i = 0; i < n; ++i) {
            const double y = (i + 0.5) * x / n, e = ec * (x - y) / x;
            const double f = sc(e) * b(y) * x / n;
            C += f, M += f * (d - y);
        }
        return As * std::min(fyd, Es * et);
    };
    double lo = 1e-3, hi = d - 1e-3, C = 0, M = 0;
    for (int k = 0; k < 80; ++k) {
        const double x = (lo + hi) / 2;
        const double T = stato(x, C, M);
        (C > T ? hi : lo) = x;
    }
    stato((lo + hi) / 2, C, M);
    return M / 100;
}

// A straight stair strip 600 cm long between its supports at drawing x 100 and 700.
ScalaResistente Striscia(bool alleggerito, int metodo, double H, double c) {
    ScalaResistente s;
    s.X0 = s.X1 = 100;
    s.LuceComplessiva = 600;
    s.BaseTraveSx = s.BaseTraveDx = 30;
    s.H = H, s.Copriferro = c, s.AltezzaUtile = H - c;
    s.Alleggerito = alleggerito;
    s.LarghezzaRampa = 120;
    s.InterasseTravetti = 50, s.LarghezzaTravetto = 10, s.SpessoreSoletta = 4;
    s.AngoloRampa = 0.5;
    s.GinocchioSx1 = 150, s.GinocchioSx2 = 155, s.GinocchioDx1 = 450, s.GinocchioDx2 = 455;
    s.MetodoCalcolo = metodo;
    s.SigmaFeAmm = 2600, s.TauC0 = 6, s.TauRd = 2.9866;
    s.MaterialiRun = Materiali(c);
    s.Valida = true;
    return s;
}

void Ferro(StatoArmature& a, const char* tipo, int n, int fi, std::initializer_list<std::pair<double, double>> v) {
    const int i = ++a.NumFerri;
    a.Ferri.TipoFerro(i) = tipo;
    a.Ferri.NumFerriGruppo(i) = n;
    a.Ferri.Diametro(i) = fi;
    VerticiFerro(a.Ferri, i, v);
}

StatoArmature Tabella() {
    StatoArmature a;
    a.Ferri.Dimensiona(30, 6);
    return a;
}

// Groups analysed alone each used the whole compressed zone once more: a straight 4ø12 and a
// shaped 4ø12 at mid-span of a solid 120 × 18 gave 5068.5 kg·m, one analysis 4913.0. A joist
// (spacing 50, web 10, slab 4, H 20, cover 3) with 2ø20 resists 3740.5 as a T, 1713.6 as the
// web's rectangle the groups' rule took.
TEST(ResistentiScala, MomentoUltimoDiUnaSolaAnalisiSullaSezioneVera) {
    ScalaResistente s = Striscia(false, 1, 18, 3);
    StatoArmature a = Tabella();
    Ferro(a, "inf_pos", 4, 12, {{103, 0}, {255, 0}, {555, 170}});
    Ferro(a, "pie_pos", 4, 12, {{103, 0}, {170, 0}, {470, 170}, {697, 170}});
    const InviluppoResistente inv = MomentoResistenteScala(s, a);
    const double As = 8 * AreaFerro(12);
    const double atteso = MomentoFibre([](double) { return 120.0; }, 15, As, s.MaterialiRun);
    EXPECT_NEAR(atteso, 4913.0, 5);
    EXPECT_NEAR(inv.Inferiore[300], atteso, 2e-3 * atteso);  // mid-span, x = 300
    EXPECT_EQ(inv.Superiore[300], 0);

    ScalaResistente t = Striscia(true, 1, 20, 3);
    StatoArmature b = Tabella();
    Ferro(b, "inf_pos", 2, 20, {{103, 0}, {255, 0}, {555, 170}});
    const InviluppoResistente it = MomentoResistenteScala(t, b);
    const double attesoT = MomentoFibre([](double y) { return y < 4 ? 50.0 : 10.0; }, 17, 2 * AreaFerro(20), t.MaterialiRun);
    EXPECT_NEAR(attesoT, 3740.5, 5);
    EXPECT_NEAR(it.Inferiore[100], attesoT, 2e-3 * attesoT);
    // Closed on the axis at the tip.
    EXPECT_EQ(it.Inferiore.back(), 0);
    EXPECT_EQ(inv.Superiore.size(), 601u);
}

// Allowable stresses: the Part's sum of the groups, 5ø12 in a slab 20 deep with cover 3 at σs
// 2600: 5.655 · 2600 · 0.9 · 17 / 100 = 2249.6 kg·m; the same for a solid and a lightened slab.
// Where a bar counts: past its first vertex up to its last; a bar drawn right to left never.
TEST(ResistentiScala, TensioniAmmissibiliEDoveContaUnFerro) {
    for (bool alleggerito : {false, true}) {
        ScalaResistente s = Striscia(alleggerito, 0, 20, 3);
        StatoArmature a = Tabella();
        Ferro(a, "app_sup", 5, 12, {{100, 0}, {250, 0}});
        Ferro(a, "app_inf", 5, 12, {{400, 0}, {300, 0}});
        const InviluppoResistente inv = MomentoResistenteScala(s, a);
        EXPECT_NEAR(inv.Superiore[1], 2249.6, 0.1);  // drawing x 101
        EXPECT_NEAR(inv.Superiore[150], 2249.6, 0.1);  // 250
        EXPECT_EQ(inv.Superiore[0], 0);              // 100
        EXPECT_EQ(inv.Superiore[151], 0);            // 251
        for (double v : inv.Inferiore) EXPECT_EQ(v, 0);
        EXPECT_NEAR(inv.Massimo, 2249.6, 0.1);
    }
    // No bars: both lines on the axis.
    const InviluppoResistente vuoto = MomentoResistenteScala(Striscia(false, 1, 20, 3), Tabella());
    EXPECT_EQ(vuoto.Massimo, 0);
    // A hairpin over the left cantilever counts on both faces.
    ScalaResistente s = Striscia(false, 0, 20, 3);
    s.X0 = 0, s.LuceSbalzoSx = 100;
    StatoArmature a = Tabella();
    Ferro(a, "mol_sin", 2, 10, {{220, 0}, {3, 0}, {3, -14}, {255, -14}});
    ContributoFerroScala cc[2];
    EXPECT_EQ(ContributiFerroScala(s, a.Ferri, 1, 50, cc), 2);
    EXPECT_TRUE(cc[0].Superiore);
    EXPECT_FALSE(cc[1].Superiore);
}

// The shaped bar's cover past the left knee: the perpendicular distance of the landing's top
// layer from the flight's top face, c·cos α + (x − a)·sin α with a the knee of the top faces;
// on the top face up to h/2 (14.6 cm past S1 for h 20, c 3, α 0.5), then on the bottom face.
TEST(ResistentiScala, CopriferroDelPiegatoOltreIlGinocchio) {
    ScalaResistente s = Striscia(false, 1, 20, 3);
    const double al = 0.5, c = 3, a = 140;
    s.GinocchioSx1 = a + c * std::tan(al / 2);
    StatoArmature t = Tabella();
    Ferro(t, "pie_pos", 2, 12, {{103, 0}, {300, 0}, {500, 170}, {697, 170}});
    ContributoFerroScala cc[2];
    for (double dx : {0.0, 5.0, 14.0, 14.7, 25.0}) {
        const double x = s.GinocchioSx1 + dx, u = s.X1 + x;
        ASSERT_EQ(ContributiFerroScala(s, t.Ferri, 1, u, cc), 1) << dx;
        const double dist = c * std::cos(al) + (x - a) * std::sin(al);
        EXPECT_EQ(cc[0].Superiore, dist <= 10) << dx;
        EXPECT_NEAR(cc[0].Copriferro, dist <= 10 ? dist : 20 - dist, 1e-9) << dx;
    }
    EXPECT_NEAR(7 / std::sin(al), 14.6, 0.05);
}

// The shear drawn per metre against the shear of the strip: a joist (spacing 50, web 10) showed
// two webs, 1451 kg, where its concrete resists 726; a solid flight 120 wide showed 1934 where it
// resists 8706. S.L., d 17, k 1.43.
TEST(ResistentiScala, TaglioResistenteDellaStriscia) {
    const double tau = 2.9866, k = 1.6 - 0.17;
    ScalaResistente s = Striscia(true, 1, 20, 3);
    InviluppoResistente v = TaglioResistenteScala(s);
    EXPECT_NEAR(v.Superiore[300], 17 * 10 * k * tau, 1e-9);
    EXPECT_NEAR(v.Superiore[300], 726, 0.5);
    EXPECT_NEAR(v.Superiore[5], 17 * 50 * k * tau, 1e-9);  // over the left beam: solid
    EXPECT_EQ(v.Inferiore[300], v.Superiore[300]);
    EXPECT_EQ(v.Superiore.back(), 0);
    s = Striscia(false, 1, 20, 3);
    v = TaglioResistenteScala(s);
    EXPECT_NEAR(v.Superiore[300], 17 * 120 * k * tau, 1e-9);
    EXPECT_NEAR(v.Superiore[300], 8706, 10);
    // T.A.: 0.9 d b τc0.
    s.MetodoCalcolo = 0;
    EXPECT_NEAR(TaglioResistenteScala(s).Superiore[300], 0.9 * 17 * 120 * 6, 1e-9);
    // A failed run: nothing.
    EXPECT_TRUE(TaglioResistenteScala(ScalaResistente{}).Superiore.empty());
}

}  // namespace
}  // namespace dunor
