// The stem family of the limit-state combinations over the test's own thrust
// (muro_comb_fixture.h): the order of the thrust calls, the foot values against Rankine and
// Coulomb thrusts worked by hand, the stem weight of each section against the centroid of the
// stem polygon above it (shoelace formula), and the basement wall's prop against the propped
// cantilever (a force P at the height a above the fixed foot: P·a²(3L − a)/(2L³) at the prop; a
// moment M at the top: 3M/(2L), and M(z) = M(1 − 3z/(2L)) along the stem).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "modules/retaining_wall/analysis/sollecitazioni_paramento.h"
#include "muro_comb_fixture.h"

namespace dunor {
namespace {

using test_muro::Chiamata;
using test_muro::Muro;
using test_muro::SpintaProva;
using test_muro::Suolo;

constexpr int N = kNumSezioniParamento;
constexpr double kPi = std::numbers::pi;

RisultatiCombinazioniSL Esegui(const DatiMuro& d, Suolo s, std::vector<Chiamata>* ch = nullptr) {
    ContestoCombinazioni c;
    c.AngoloParamento = std::atan(d.PendenzaInterna);
    return CombinazioniSL(d, c, SpintaProva{&d, s, ch});
}

double Mom(const RisultatiCombinazioniSL& r, int i, int k) { return r.MomentiParamentoComb[i][k]; }

TEST(CombinazioniStelo, ThrustCallsInTheirOrderOnTheirWallLines) {
    const DatiMuro d = Muro();
    std::vector<Chiamata> ch;
    Esegui(d, Suolo{}, &ch);
    const double X = d.LarghezzaSbalzoMonte;  // the ideal wall through the heel end
    const std::vector<Chiamata> attese = {{0, 3, 1}, {0, 3, -1}, {0, 1, 1}, {0, 1, -1},
                                          {X, 2, 1}, {X, 2, -1}, {X, 3, 1}, {X, 1, 1},
                                          {X, 1, -1}, {X, 0, 1}, {0, 0, 1}};
    ASSERT_EQ(ch.size(), attese.size());
    for (std::size_t i = 0; i < ch.size(); ++i) {
        EXPECT_DOUBLE_EQ(ch[i].X0, attese[i].X0) << i;
        EXPECT_EQ(ch[i].riga, attese[i].riga) << i;
        EXPECT_EQ(ch[i].segno, attese[i].segno) << i;
    }
}

// Pins the top force: the static foot and sections had no moment of Fo, and the seismic
// sections took it with the static γQ (section 9 of combination 4 showed 7200, not its foot's
// 5700). Rankine: K_a = 1/3, S = ½·1800·3²/3 = 2700 kg at 1 m.
TEST(CombinazioniStelo, TopForceMomentInEveryCombinationWithItsOwnFactor) {
    DatiMuro d = Muro();
    d.ForzaOrizzontaleTesta = 1000;
    const RisultatiCombinazioniSL r = Esegui(d, Suolo{});
    struct Caso {
        int k;
        double piede;
    };
    const Caso casi[] = {{2, 1.3 * 2700 + 1.5 * 1000 * 3}, {4, 2700 + 1000 * 3},
                         {6, 2700 + 1000 * 3}};
    for (const Caso& c : casi) {
        EXPECT_NEAR(r.MomentoPiedeComb[c.k], c.piede, 1e-6) << c.k;
        EXPECT_NEAR(Mom(r, N, c.k), c.piede, 1e-6) << c.k;  // the foot section agrees
        EXPECT_NEAR(r.TaglioPiedeComb[c.k], r.TagliParamentoComb[N][c.k], 1e-9) << c.k;
        EXPECT_NEAR(r.NormalePiedeComb[c.k], r.NormaliParamentoComb[N][c.k], 1e-9) << c.k;
    }
    EXPECT_NEAR(r.MomentoPiede, 8010, 1e-6);
    EXPECT_NEAR(r.TaglioPiede, 1.3 * 2700 + 1.5 * 1000, 1e-6);
    // Sections take the force's moment below it, and no top moment means 0 at the top.
    EXPECT_NEAR(Mom(r, 0, 2), 0, 1e-9);
    EXPECT_NEAR(Mom(r, 3, 4), 2700 / 27.0 + 1000 * 1.0, 1e-6);  // z = 100: S(z/H)² at z/3
}

// Pins the section weight: the whole stem's weight about the foot gave a symmetric stem
// +2000 kg·m at its top and +1333.3 at section 3, where its weight is centred on every section.
TEST(CombinazioniStelo, StemWeightAboutEachSectionFromItsPolygon) {
    struct Caso {
        double H, st, sf, pi;
        bool simmetrico;
    };
    const Caso casi[] = {{400, 30, 70, 0.05, true}, {300, 30, 69, 0.10, false},
                         {300, 40, 40, 0.0, true}};
    for (const Caso& c : casi) {
        DatiMuro d = Muro();
        d.AltezzaMuro = c.H;
        d.SpessoreTesta = c.st;
        d.SpessorePiede = c.sf;
        test_muro::Batter(d, c.pi);
        Suolo s;
        s.gamma = 0;  // no thrust: the weight alone
        const RisultatiCombinazioniSL r = Esegui(d, s);
        const double H = d.AltezzaMuro, pe = d.PendenzaEsterna;
        for (int i = 0; i <= N; ++i) {
            const double z = H * i / N;
            const double t = c.st + (pe + c.pi) * z;
            // The stem above the section, x from its outer face there, y the depth.
            const double x[4] = {0, t, pe * z + c.st, pe * z};
            const double y[4] = {z, z, 0, 0};
            double A = 0, Sx = 0;
            for (int k = 0; k < 4; ++k) {
                const int n = (k + 1) % 4;
                const double cr = x[k] * y[n] - x[n] * y[k];
                A += cr / 2;
                Sx += (x[k] + x[n]) * cr / 6;
            }
            const double W = 2500 * std::abs(A) / 1e4;
            const double e = z > 0 ? Sx / A - t / 2 : 0;
            for (int k : {0, 1, 2}) {
                const double g1f = d.CoeffStatici.GammaG1Fav[kCombinazioniStelo[k].riga];
                EXPECT_NEAR(Mom(r, i, k), -g1f * W * e / 100, 1e-6) << c.pi << " " << i << " " << k;
                EXPECT_NEAR(r.NormaliParamentoComb[i][k], g1f * W, 1e-6);
            }
            if (c.simmetrico) {
                EXPECT_NEAR(Mom(r, i, 2), 0, 1e-9);
            }
        }
    }
}

// Pins the envelopes: only the seismic combinations entered them, and the gravity stem passed
// its check on 1974.7 kg·m and 5863.7 kg where STR-Statica puts 2567.1 and 6110.8 (e 42 cm,
// outside a 70 cm section). Coulomb, φ 30°, δ 20°: K_a 0.2973 with factors A1+M1.
TEST(CombinazioniStelo, StaticCombinationsEnterTheEnvelopes) {
    DatiMuro d = Muro("Muro a gravità");
    d.SpessoreTesta = d.SpessorePiede = 70;
    d.PesoSpecificoMuro = 2400;
    d.LarghezzaFondazione = 250;
    Suolo s;
    s.delta = 20;
    const RisultatiCombinazioniSL r = Esegui(d, s);
    const double S = 0.5 * 1800 * 9 * test_muro::Coulomb(kPi / 6, kPi / 9);
    const double M2 = 1.3 * S * (std::cos(kPi / 9) - std::sin(kPi / 9) * 0.35);
    const double N2 = 2400 * 3 * 0.7 + 1.3 * S * std::sin(kPi / 9);
    EXPECT_NEAR(M2, 2567.1, 0.05);
    EXPECT_NEAR(N2, 6110.8, 0.05);
    EXPECT_NEAR(r.MomentiParamento[N], M2, 1e-6);
    EXPECT_NEAR(r.NormaliParamento[N], N2, 1e-6);
    EXPECT_GT(100 * r.MomentiParamento[N] / r.NormaliParamento[N], 35);
    // The service combination stays out of them.
    for (int i = 0; i <= N; ++i) {
        double m = 0;
        for (int k = 1; k <= 6; ++k) m = std::max(m, std::abs(Mom(r, i, k)));
        EXPECT_DOUBLE_EQ(std::abs(r.MomentiParamento[i]), m) << i;
    }
}

TEST(CombinazioniStelo, SeismicWithoutCoefficientsCarriesUnfactoredActionsAndNoInertia) {
    DatiMuro d = Muro();
    Suolo s;
    s.q = 1000;
    const RisultatiCombinazioniSL r = Esegui(d, s);
    const double Ka = 1.0 / 3;
    for (int k = 3; k <= 6; ++k) {
        const int riga = kCombinazioniStelo[k].riga;
        const double phid = std::atan(std::tan(kPi / 6) / d.CoeffStatici.GammaTanPhi[riga]);
        const double K = riga == 1 ? Ka : test_muro::Coulomb(phid, 0);
        EXPECT_NEAR(r.SpintaOrizzontale[k], 0.5 * 1800 * 9 * K, 1e-6) << k;
        EXPECT_NEAR(r.SpintaSovraccarico[k], K * 1000 * 3, 1e-6) << k;
        EXPECT_DOUBLE_EQ(r.ForzaInerziaComb[k], 0);
        EXPECT_DOUBLE_EQ(r.InerziaMuroComb[k], 0);
        EXPECT_DOUBLE_EQ(r.SpintaIdrodinamica[k], 0);
    }
    for (double R : r.ReazioneTestaCantina) EXPECT_DOUBLE_EQ(R, 0);  // a cantilever
    EXPECT_TRUE(SoloSismicaStelo(2));
    EXPECT_FALSE(SoloSismicaStelo(3));
}

// Pins the basement wall's top moment: the seismic foot took −γQ·M0/2 besides the prop's
// 1.5·γQ·M0/L (−2·M0 in all), and the sections added M0 twice.
TEST(CombinazioniStelo, BasementPropAgainstTheProppedCantilever) {
    DatiMuro d = Muro("Muro di cantina");
    d.MomentoTesta = 1000;
    Suolo s;
    s.gamma = 0;
    RisultatiCombinazioniSL r = Esegui(d, s);
    const double L = 3;
    for (int k = 0; k <= 6; ++k) {
        const double gq = kCombinazioniStelo[k].sismica
                              ? 1.0
                              : d.CoeffStatici.GammaQSfav[kCombinazioniStelo[k].riga];
        EXPECT_NEAR(r.ReazioneTestaCantina[k], 3 * 1000 * gq / (2 * L), 1e-9) << k;
        for (int i = 0; i <= N; ++i) {
            const double z = L * i / N;
            EXPECT_NEAR(Mom(r, i, k), gq * 1000 * (1 - 1.5 * z / L), 1e-6) << k << " " << i;
        }
        if (k > 0) {
            EXPECT_NEAR(r.MomentoPiedeComb[k], -gq * 1000 / 2, 1e-6) << k;
        }
    }

    // The thrust of each combination as a force at a third of the height.
    d.MomentoTesta = 0;
    r = Esegui(d, Suolo{});
    for (int k : {0, 1, 2}) {
        const double P = r.SpintaOrizzontale[k], a = 1.0;
        const double R = P * a * a * (3 * L - a) / (2 * L * L * L);
        EXPECT_NEAR(r.ReazioneTestaCantina[k], R, 1e-9) << k;
        EXPECT_NEAR(r.TagliParamentoComb[N][k], P - R, 1e-9) << k;
        EXPECT_NEAR(Mom(r, N, k), P * a - R * L, 1e-6) << k;
    }
}

TEST(CombinazioniStelo, InnerShelfSection) {
    DatiMuro d = Muro();
    d.MensolaAereaIn = 1;
    d.LunghezzaMensolaAerea = 50;
    d.PosizioneMensolaAerea = 400;  // below the foot: never
    RisultatiCombinazioniSL r = Esegui(d, Suolo{});
    EXPECT_EQ(r.IndiceSezioneMensola, 0);
    for (int k = 0; k <= 6; ++k) EXPECT_DOUBLE_EQ(Mom(r, N + 1, k), 0);

    d.PosizioneMensolaAerea = 0;  // at the top: the first section
    r = Esegui(d, Suolo{});
    EXPECT_EQ(r.IndiceSezioneMensola, N + 1);
    d.PosizioneMensolaAerea = 150;
    r = Esegui(d, Suolo{});
    const RisultatiCombinazioniSL senza = Esegui(Muro(), Suolo{});
    for (int k = 0; k <= 6; ++k)
        for (int i = 0; i <= N; ++i) EXPECT_DOUBLE_EQ(Mom(r, i, k), Mom(senza, i, k));
    // At 150 cm: S(z/H)² at z/3, 2700/4 at 0.5 m (A1+M1 rows).
    EXPECT_NEAR(Mom(r, N + 1, 4), 2700.0 / 4 * 0.5, 1e-6);
    EXPECT_NEAR(r.MomentiParamento[N + 1], 1.3 * 2700.0 / 4 * 0.5, 1e-6);
}

TEST(CombinazioniStelo, GoverningFootKeepsTheFirstOfEqualMoments) {
    RisultatiCombinazioniSL r;
    for (int k = 1; k <= 6; ++k) {
        r.MomentoPiedeComb[k] = k == 1 || k == 4 ? -10 : 100;
        r.NormalePiedeComb[k] = k;
    }
    for (int k : {1, 3, 5, 2, 4, 6}) PiedeGovernante(k, r);
    EXPECT_DOUBLE_EQ(r.MomentoPiede, 100);
    EXPECT_DOUBLE_EQ(r.NormalePiede, 3);

    RisultatiCombinazioniSL negativi;
    for (int k = 1; k <= 6; ++k) negativi.MomentoPiedeComb[k] = -5;
    for (int k : {1, 3, 5, 2, 4, 6}) PiedeGovernante(k, negativi);
    EXPECT_DOUBLE_EQ(negativi.MomentoPiede, 0);
    EXPECT_DOUBLE_EQ(negativi.NormalePiede, 0);
}

}  // namespace
}  // namespace dunor
