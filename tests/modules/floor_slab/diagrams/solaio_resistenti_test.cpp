// The resisting moment of one joist and the resisting shear of a metre of slab, against hand
// formulas and a limit-equilibrium solution of the section written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "common/sections/sezione_slu.h"
#include "modules/floor_slab/analysis/solaio_resistenti.h"
#include "runtime/text.h"
#include "tests/modules/floor_slab/diagrams/solaio_diagrammi_prova.h"

namespace dunor {
namespace {

std::string F(int n, int d) { return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(d); }
double A(int n, int d) { return n * M_PI * d * d / 400; }

// One span of 500 cm between the supports at 100 and 600, no cantilevers: H 24, cover 2,
// flange 4 over a rib of 10 at 50 cm, supports 30 wide, solid bands of 15.
SolaioResistente Campata(int metodo) {
    SolaioResistente s;
    s.n = 1;
    s.XAppoggi = {100, 100, 600};
    s.Luce = {0, 500, 0};
    s.BaseAppoggio = {0, 30, 30};
    s.AltezzaSolaio = 24;
    s.SpessoreSoletta = 4, s.LarghezzaNervatura = 10, s.InterasseTravetti = 50;
    s.FasciaPiena = 15;
    s.Copriferro = 2;
    s.AltezzaUtile = 22;
    s.MetodoCalcolo = metodo;
    s.SigmaFeAmm = 2550;
    s.TauC0 = 6;
    s.TauRd = 2.5;
    s.MaterialiProgetto = prova::MaterialiC25();
    return s;
}

struct Barra {
    const char* tipo;
    std::string testo;
    std::initializer_list<double> x;
};

StatoArmature Barre(std::initializer_list<Barra> barre) {
    StatoArmature a;
    a.Ferri.Dimensiona(20, 8);
    for (const Barra& b : barre) {
        const int f = ++a.NumFerri;
        a.Ferri.TipoFerro(f) = b.tipo;
        a.Ferri.TestoFerro(f) = b.testo + "   L=500";
        int v = 1;
        for (double x : b.x) a.Ferri.XVertice(f, v++) = x;
    }
    return a;
}

double Ta(double As, double h = 24) { return As * 2550 * 0.9 * (h - 2) / 100; }

double Campione(const InviluppoResistente& inv, bool sopra, double x) {
    const auto k = static_cast<std::size_t>(std::lround(x - inv.X0));
    return sopra ? inv.Superiore.at(k) : inv.Inferiore.at(k);
}

TEST(MomentoResistenteSolaio, AllowableStressesByHand) {
    // Top bars over (100, 200], a second group over (150, 250], bottom bars over (120, 580], a wall
    // bar that counts nowhere, a bent bar feeding the top on its end parts and the bottom between.
    const StatoArmature a = Barre({{"dir_sup", F(2, 12), {100, 200}},
                                   {" dir_sup ", F(1, 10), {150, 250}},
                                   {"dir_inf", F(2, 10), {120, 580}},
                                   {"dir_par", F(2, 16), {100, 600}},
                                   {"pie_inf", F(1, 8), {300, 350, 350, 400, 400, 450}}});
    const InviluppoResistente inv = MomentoResistenteSolaio(Campata(0), a);
    ASSERT_EQ(inv.Superiore.size(), 501u);
    struct Caso {
        double x;
        double sopra, sotto;
    } casi[] = {
        {100, 0, 0},                                  // a segment starting at x does not count
        {101, Ta(A(2, 12)), 0},
        {120, Ta(A(2, 12)), 0},
        {121, Ta(A(2, 12)), Ta(A(2, 10))},
        {151, Ta(A(2, 12) + A(1, 10)), Ta(A(2, 10))},  // T.A.: the groups' moments add
        {200, Ta(A(2, 12) + A(1, 10)), Ta(A(2, 10))},  // one ending at x does
        {201, Ta(A(1, 10)), Ta(A(2, 10))},
        {320, Ta(A(1, 8)), Ta(A(2, 10))},
        {375, 0, Ta(A(2, 10) + A(1, 8))},
        {430, Ta(A(1, 8)), Ta(A(2, 10))},
        {581, 0, 0},
        {600, 0, 0},                                  // both close on the axis at the end
    };
    for (const Caso& c : casi) {
        EXPECT_NEAR(Campione(inv, true, c.x), c.sopra, 1e-9) << c.x;
        EXPECT_NEAR(Campione(inv, false, c.x), c.sotto, 1e-9) << c.x;
    }
    EXPECT_NEAR(inv.Massimo, Ta(A(2, 12) + A(1, 10)), 1e-9);

    // No bars, or wall bars only: both curves on the axis and no maximum.
    for (const StatoArmature& b : {Barre({}), Barre({{"dir_par", F(2, 12), {100, 600}}})}) {
        const InviluppoResistente v = MomentoResistenteSolaio(Campata(0), b);
        EXPECT_EQ(v.Massimo, 0);
        EXPECT_TRUE(std::all_of(v.Superiore.begin(), v.Superiore.end(), [](double m) { return m == 0; }));
    }
}

// Limit equilibrium of a T (flange B over the top hf, rib Bw) with one tensioned layer As at depth
// d, the compressed face on top: parabola–rectangle concrete (εc2, εcu), elastic–plastic steel up
// to εud. For a neutral axis at x the failure strain is the concrete's εcu, or the steel's εud
// when that leaves the concrete below εcu; x is found by bisection on the force balance, the
// concrete block summed over 4000 fibres. kg·m.
double EquilibrioLimite(double B, double Bw, double hf, double d, double As, const MaterialiCalcolo& m) {
    const auto sezione = [&](double x, double& C, double& yC) {
        const double ec = std::min(m.EpsCu, m.EpsUd * x / (d - x));
        C = 0, yC = 0;
        const int nf = 4000;
        for (int i = 0; i < nf; ++i) {
            const double y = (i + 0.5) * x / nf, e = ec * (x - y) / x;
            const double s = e >= m.EpsC2 ? m.Fcd : m.Fcd * (1 - (1 - e / m.EpsC2) * (1 - e / m.EpsC2));
            const double f = s * (y < hf ? B : Bw) * x / nf;
            C += f;
            yC += f * y;
        }
        yC = C > 0 ? yC / C : 0;
        const double es = ec * (d - x) / x;
        return C - As * std::min(m.EAcciaio * es, m.Fyd);
    };
    double lo = 1e-6, hi = d - 1e-9, C = 0, yC = 0;
    for (int i = 0; i < 100; ++i) {
        const double x = (lo + hi) / 2;
        (sezione(x, C, yC) > 0 ? hi : lo) = x;
    }
    sezione((lo + hi) / 2, C, yC);
    return C * (d - yC) / 100;
}

TEST(MomentoResistenteSolaio, LimitStatesAgainstLimitEquilibrium) {
    const SolaioResistente s = Campata(1);
    const MaterialiCalcolo& m = s.MaterialiProgetto;
    ASSERT_NEAR(m.Fcd, 0.85 * 0.83 * 300 / 1.5, 0.2);
    ASSERT_NEAR(m.Fyd, 4500 / 1.15, 1);
        // Over a support two groups of 2ø12 on top: one analysis of their summed 4.52 cm² (the
    // compressed rib is shared), not the sum of each group alone.
    const StatoArmature a = Barre({{"dir_sup", F(2, 12), {100, 200}},
                                   {"dir_sup", F(2, 12), {100, 200}},
                                   {"dir_sup", F(2, 12), {200, 300}},
                                   {"dir_inf", F(2, 10), {300, 600}}});
    const InviluppoResistente inv = MomentoResistenteSolaio(s, a);
    const double uno = EquilibrioLimite(10, 10, 0, 22, A(2, 12), m);
    const double due = EquilibrioLimite(10, 10, 0, 22, A(4, 12), m);
    EXPECT_NEAR(uno, 1662, 10);
    EXPECT_NEAR(due, 2660, 10);
    EXPECT_NEAR(Campione(inv, true, 250), uno, 0.01 * uno);
    EXPECT_NEAR(Campione(inv, true, 150), due, 0.01 * due);
    EXPECT_LT(Campione(inv, true, 150), 0.85 * 2 * uno);  // the sum would be 25 % more
    // Sagging with the neutral axis in the flange: the T of the joist spacing, failing by the
    // steel's strain.
    const double sotto = EquilibrioLimite(50, 10, 4, 22, A(2, 10), m);
    EXPECT_NEAR(Campione(inv, false, 400), sotto, 0.01 * sotto);
    // One analysis per face and steel area, not per centimetre.
    EXPECT_LE(inv.Analisi, 8);

    // A neutral axis below the flange: still the T of its real widths, the topping compressed
    // (the rib's rectangle alone would give far less).
    const StatoArmature b = Barre({{"dir_inf", F(4, 20), {100, 600}}});
    const InviluppoResistente w = MomentoResistenteSolaio(s, b);
    const double T = EquilibrioLimite(50, 10, 4, 22, A(4, 20), m);
    EXPECT_NEAR(Campione(w, false, 300), T, 0.01 * T);
    EXPECT_GT(Campione(w, false, 300), 1.5 * EquilibrioLimite(10, 10, 0, 22, A(4, 20), m));
}

TEST(TaglioResistenteSolaio, RibsAndSolidBandsByHand) {
    // Ribs per metre of slab: 100 / i of them.
    struct Larghezza {
        double i, bw, b;
    } larghezze[] = {{50, 10, 20}, {60, 12, 20}, {45, 12, 100 * 12 / 45.0}, {40, 10, 25}, {8, 10, 100}};
    for (const Larghezza& c : larghezze) EXPECT_NEAR(LarghezzaNervatureMetro(c.i, c.bw), c.b, 1e-12) << c.i;
    // T.A. with spacing 60 and rib 12, d 22, τc0 6: 0.9·22·20·6 = 2376 kg.
    SolaioResistente s = Campata(0);
    s.InterasseTravetti = 60, s.LarghezzaNervatura = 12;
    InviluppoResistente v = TaglioResistenteSolaio(s);
    EXPECT_NEAR(Campione(v, true, 300), 2376, 1e-9);
    // The solid band: support 1 at 100, half its 30 and the band's 15 → up to 130 included.
    EXPECT_NEAR(Campione(v, true, 130), 0.9 * 22 * 100 * 6, 1e-9);
    EXPECT_NEAR(Campione(v, true, 131), 2376, 1e-9);
    EXPECT_NEAR(Campione(v, false, 570), 0.9 * 22 * 100 * 6, 1e-9);
    EXPECT_NEAR(Campione(v, true, 600), 0, 0);
    EXPECT_EQ(v.Superiore, std::vector<double>(v.Inferiore));

    // S.L.: τRd·k·b·d, k = 1.6 − d/100 but not below 1.
    struct Caso {
        double d, k;
    } casi[] = {{20, 1.4}, {22, 1.38}, {80, 1.0}};
    for (const Caso& c : casi) {
        SolaioResistente t = Campata(1);
        t.AltezzaUtile = c.d;
        v = TaglioResistenteSolaio(t);
        EXPECT_NEAR(Campione(v, true, 300), 2.5 * c.k * 20 * c.d, 1e-9) << c.d;
        EXPECT_NEAR(Campione(v, true, 110), 2.5 * c.k * 100 * c.d, 1e-9) << c.d;
    }
}

TEST(TaglioResistenteSolaio, CantileversTakeTheirOwnDepthAndTheRightPartAtASupport) {
    SolaioResistente s = Campata(0);
    s.XAppoggi = {50, 100, 600};
    s.Luce = {50, 500, 40};
    s.AltezzaUtileSbalzoSin = 16, s.AltezzaUtileSbalzoDes = 18;
    const InviluppoResistente v = TaglioResistenteSolaio(s);
    ASSERT_EQ(v.Superiore.size(), 591u);
    EXPECT_NEAR(Campione(v, true, 60), 0.9 * 16 * 20 * 6, 1e-9);    // rib zone of the left cantilever
    EXPECT_NEAR(Campione(v, true, 70), 0.9 * 16 * 100 * 6, 1e-9);   // its solid band from 100 − 15 − 15
    EXPECT_NEAR(Campione(v, true, 100), 0.9 * 22 * 100 * 6, 1e-9);  // the support: the span's depth
    EXPECT_NEAR(Campione(v, true, 635), 0.9 * 18 * 20 * 6, 1e-9);
    EXPECT_NEAR(Campione(v, true, 640), 0, 0);
    EXPECT_EQ(v.CampataUltima, 2);
    EXPECT_EQ(CampataMomentoSolaio(s, 100, 0), 0);  // the moment's support stays on the left
    EXPECT_EQ(CampataTaglioSolaio(s, 100, 0), 1);
}

TEST(ResistentiSolaio, BadInputGivesNoValues) {
    // A failed run gives an empty slab; an empty slab gives no sample.
    RisultatiSolaio r;
    const SolaioResistente s = SolaioResistenteDa(r, {0, 100, 200});
    EXPECT_EQ(s.n, 0);
    EXPECT_TRUE(MomentoResistenteSolaio(s, Barre({{"dir_sup", F(2, 12), {0, 50}}})).Superiore.empty());
    EXPECT_TRUE(TaglioResistenteSolaio(s).Superiore.empty());
    EXPECT_EQ(TaglioResistenteSolaio(s).Massimo, 0);
    // Abscissae too short for the run.
    const prova::Corsa c = prova::Esegui(prova::TreCampate(0));
    ASSERT_TRUE(c.r.Riuscito) << c.r.Messaggio;
    EXPECT_EQ(SolaioResistenteDa(c.r, {0, 100}).n, 0);
    EXPECT_EQ(SolaioResistenteDa(c.r, c.s.XA).n, 3);
}

}  // namespace
}  // namespace dunor
