// The truss solvers: the worked values of each kind and layout, and every solution against an
// independent solve of the same pin-jointed figure by the method of joints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "modules/steel_elements/analysis/elem_acc_dati.h"
#include "modules/steel_elements/analysis/traliccio_geometria.h"
#include "modules/steel_elements/analysis/traliccio_solutori.h"
#include "tests/modules/steel_elements/metodo_nodi_prova.h"

namespace dunor {
namespace {

using test::MetodoDeiNodi;
using test::SoluzioneNodi;

// The largest residual of the node equations of a solution, over the largest load or force.
double SquilibrioRelativo(const FiguraTraliccio& f, const RisultatiTraliccio& r) {
    std::vector<double> fx(f.Nodi.size(), 0.0), fy(f.Nodi.size(), 0.0);
    double scala = 1;
    for (int a = 1; a <= f.NumAste(); ++a) {
        const int p = f.Aste[a].Da, q = f.Aste[a].A;
        const double dx = f.Nodi[q].x - f.Nodi[p].x, dy = f.Nodi[q].y - f.Nodi[p].y, l = std::hypot(dx, dy);
        const double N = r.SforzoAsta[a];
        fx[p] += N * dx / l, fy[p] += N * dy / l, fx[q] -= N * dx / l, fy[q] -= N * dy / l;
        scala = std::max(scala, std::abs(N));
    }
    for (size_t k = 0; k < f.Nodi.size(); ++k) fy[k] -= f.Carichi[k];
    fy[f.AppoggioSin] += r.ReazioneSin;
    fy[f.AppoggioDes] += r.ReazioneDes;
    double peggio = 0;
    for (size_t k = 0; k < f.Nodi.size(); ++k) peggio = std::max({peggio, std::abs(fx[k]), std::abs(fy[k])});
    return peggio / scala;
}

struct CasoValori {
    int tipo;
    ValoriTraliccio v;
    double reazione;
    std::vector<double> forze;
};

// The worked cases, to 0.01 kg.
TEST(TralicciSolutori, WorkedCasesOfEveryKind) {
    const std::vector<CasoValori> casi = {
        // Shed, both heights: members 1 to 5, 16 and 17 checked below.
        {kShed, {3, 200, 0, 150, 1000}, 1500,
         {4000, -4123.106, 0, 4000, -2061.553, -2061.553, 500, 2000, -2236.068, 0, -500}},
        {kShed, {3, 200, 150, 0, 1000}, 1500,
         {4000, -4123.106, -1000, 2000, 2236.068, -4123.106, -1500, 0, 2500, -2061.553, -1500}},
        {kShed, {1, 200, 0, 150, 1000}, 500, {0, 0, -500}},
        {kShed, {1, 200, 150, 0, 1000}, 500, {0, 0, -500}},
        {kMohnie, {4, 150, 0, 0, 1000}, 2000,
         {-2000, 0, 2121.32, -1500, -1500, 1500, 707.107, -2000, -1000, 1500, 707.107, -2000, -1500, 0, 2121.32,
          -1500, -2000}},
        {kInglese, {4, 150, 80, 200, 1000}, 2000,
         {-2000, 0, 1821.429, -1730.946, -857.143, 1607.143, -146.559, -1615.549, 200, 1607.143, -146.559, -1615.549,
          -857.143, 0, 1821.429, -1730.946, -2000}},
        {kInglese, {4, 150, 0, 200, 1000}, 2000,
         {2250, -2704.163, 0, 2250, -901.388, -1802.776, 1000, 2250, -901.388, -1802.776, 0, 2250, -2704.163}},
        {kInglese, {2, 150, 0, 200, 1000}, 1000, {375, -625, 0, 375, -625}},
        {kNeville, {3, 200, 0, 0, 1000}, 1000,
         {-1154.701, 577.35, 577.35, -866.025, -577.35, 1154.701, -577.35, -866.025, 577.35, 577.35, -1154.701}},
        // One panel: the single top node keeps its P/2, a quarter of P on each support.
        {kNeville, {1, 200, 0, 0, 1000}, 250, {-288.675, 144.338, -288.675}},
        {kCapriata, {0, 1000, 300, 0, 500}, 1000,
         {1250, -1457.738, -485.913, -971.825, 500, -971.825, -485.913, -1457.738, 1250}},
    };
    for (const CasoValori& c : casi) {
        const RisultatiTraliccio r = RisolviTraliccio(c.tipo, c.v);
        SCOPED_TRACE(testing::Message() << "kind " << c.tipo << " n " << c.v.Tratti << " h " << c.v.Altezza1 << "/"
                                        << c.v.Altezza2);
        ASSERT_TRUE(r.Riuscito);
        ASSERT_EQ(r.NumAste, int(c.forze.size()));
        EXPECT_NEAR(r.ReazioneSin, c.reazione, 0.01);
        EXPECT_NEAR(r.ReazioneDes, c.reazione, 0.01);
        for (int m = 1; m <= r.NumAste; ++m) EXPECT_NEAR(r.SforzoAsta[m], c.forze[m - 1], 0.01) << "member " << m;
    }
    const RisultatiTraliccio she = Trave_She({4, 150, 80, 160, 1000});
    ASSERT_EQ(she.NumAste, 17);
    const double primi[] = {-2000, 0, 2550, -2269.912, -1200};
    for (int m = 1; m <= 5; ++m) EXPECT_NEAR(she.SforzoAsta[m], primi[m - 1], 0.01) << m;
    EXPECT_EQ(she.SforzoAsta[16], 0.0);  // thresholded to an exact zero
    EXPECT_NEAR(she.SforzoAsta[17], -500, 0.01);
    EXPECT_NEAR(she.InclCorrente, std::atan(80.0 / 600), 1e-12);
    EXPECT_NEAR(Trave_Nev({3, 200, 0, 0, 1000}).AltezzaNev, 100 * std::sqrt(3.0), 1e-9);
}

TEST(TralicciSolutori, SlopesLengthsAndSpecialLoads) {
    // Parallel chords: no slope, every top chord d, every diagonal √(d² + h²).
    const RisultatiTraliccio par = Trave_She({5, 120, 90, 90, 700});
    EXPECT_EQ(par.InclCorrente, 0.0);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NEAR(par.LuceAsta[4 * k], 120, 1e-9);
        EXPECT_NEAR(par.LuceAsta[4 * k - 1], 150, 1e-9);
    }
    // English with h1 above hc: the slope is negative and the lengths follow the falling chord.
    const RisultatiTraliccio ing = Trave_Ing({4, 150, 200, 80, 1000});
    EXPECT_NEAR(ing.InclCorrente, std::atan(-120.0 / 300), 1e-12);
    EXPECT_NEAR(ing.LuceAsta[4], std::hypot(150.0, 60.0), 1e-9);
    EXPECT_NEAR(ing.LuceAsta[9], 80, 1e-9);  // the ridge vertical
    // P = 0: every force an exact zero where thresholded, and no other than a zero anywhere.
    for (int tipo = 0; tipo < kNumTipiTrave; ++tipo) {
        const ValoriTraliccio v = tipo == kCapriata ? ValoriTraliccio{0, 1000, 300, 0, 0}
                                                    : ValoriTraliccio{4, 150, 80, 160, 0};
        const RisultatiTraliccio r = RisolviTraliccio(tipo, v);
        ASSERT_TRUE(r.Riuscito) << tipo;
        for (int m = 1; m <= r.NumAste; ++m) EXPECT_EQ(std::abs(r.SforzoAsta[m]), 0.0) << tipo << " " << m;
    }
    // A negative load reverses every force and both reactions.
    for (const ValoriTraliccio& v : {ValoriTraliccio{4, 150, 80, 160, 1000}, ValoriTraliccio{3, 200, 0, 150, 1000}}) {
        ValoriTraliccio su = v;
        su.Azione = -v.Azione;
        const RisultatiTraliccio a = Trave_She(v), b = Trave_She(su);
        EXPECT_DOUBLE_EQ(b.ReazioneSin, -a.ReazioneSin);
        for (int m = 1; m <= a.NumAste; ++m) EXPECT_NEAR(b.SforzoAsta[m], -a.SforzoAsta[m], 1e-9) << m;
    }
}

// Every kind and layout, n 1 … 8 (even for the mirrored kinds), rising and falling top chords,
// loads either way: each force and both reactions as the method of joints gives them, within
// 1e-6 of the largest force; every node in equilibrium.
TEST(TralicciSolutori, AgreeWithTheMethodOfJoints) {
    std::vector<std::pair<int, ValoriTraliccio>> casi;
    for (double P : {1000.0, -750.0}) {
        for (int n = 1; n <= 8; ++n) {
            for (auto [h1, h2] : {std::pair{80.0, 160.0}, {160.0, 80.0}, {90.0, 90.0}, {0.0, 150.0}, {150.0, 0.0}})
                casi.push_back({kShed, {double(n), 150, h1, h2, P}});
            casi.push_back({kNeville, {double(n), 200, 0, 0, P}});
            if (n % 2 == 0) {
                casi.push_back({kMohnie, {double(n), 150, 0, 0, P}});
                for (auto [h1, hc] : {std::pair{80.0, 200.0}, {200.0, 80.0}, {0.0, 200.0}, {120.0, 120.0}})
                    casi.push_back({kInglese, {double(n), 150, h1, hc, P}});
            }
        }
        casi.push_back({kCapriata, {0, 1000, 300, 0, P}});
        casi.push_back({kCapriata, {0, 600, 900, 0, P}});
    }
    for (const auto& [tipo, v] : casi) {
        SCOPED_TRACE(testing::Message() << "kind " << tipo << " n " << v.Tratti << " h " << v.Altezza1 << "/"
                                        << v.Altezza2 << " P " << v.Azione);
        const FiguraTraliccio f = GeometriaTraliccio(tipo, v);
        const RisultatiTraliccio r = RisolviTraliccio(tipo, v);
        const SoluzioneNodi s = MetodoDeiNodi(f);
        ASSERT_TRUE(s.risolta);
        ASSERT_TRUE(r.Riuscito);
        ASSERT_EQ(r.NumAste, f.NumAste());
        double scala = std::abs(v.Azione);
        for (int m = 1; m <= r.NumAste; ++m) scala = std::max(scala, std::abs(s.N[m]));
        const double tol = 1e-6 * scala;
        EXPECT_NEAR(s.RxSin, 0, tol);
        EXPECT_NEAR(r.ReazioneSin, s.RySin, tol);
        EXPECT_NEAR(r.ReazioneDes, s.RyDes, tol);
        for (int m = 1; m <= r.NumAste; ++m) {
            EXPECT_NEAR(r.SforzoAsta[m], s.N[m], tol) << "member " << m;
            EXPECT_NEAR(r.LuceAsta[m], f.Lunghezza(m), 1e-9 * f.Luce) << "member " << m;
        }
        EXPECT_LT(SquilibrioRelativo(f, r), 1e-6);
    }
}

// A mirrored member: its nodes are the mirrors of its twin's, its number at x' = L − x, the same
// y, length and force. Found by the nodes, not by the numbering rule.
TEST(TralicciSolutori, MirroredHalvesOfTheSymmetricKinds) {
    // The Mohniè truss of four panels, member and twin.
    const std::vector<std::pair<int, int>> quattro = {{1, 17}, {2, 14}, {3, 15}, {4, 16},
                                                      {5, 13}, {6, 10}, {7, 11}, {8, 12}};
    const RisultatiTraliccio moh = Trave_Moh({4, 150, 0, 0, 1000});
    for (auto [a, b] : quattro) {
        EXPECT_DOUBLE_EQ(moh.XNumAsta[b], 600 - moh.XNumAsta[a]) << a;
        EXPECT_DOUBLE_EQ(moh.YNumAsta[b], moh.YNumAsta[a]) << a;
    }
    EXPECT_DOUBLE_EQ(moh.XNumAsta[9], 300);
    EXPECT_DOUBLE_EQ(moh.YNumAsta[9], 75);
    for (int tipo : {kMohnie, kInglese}) {
        for (double n : {4.0, 6.0}) {
            for (double h1 : {80.0, 0.0}) {
                const ValoriTraliccio v{n, 150, h1, 200, 1000};
                const FiguraTraliccio f = GeometriaTraliccio(tipo, v);
                const RisultatiTraliccio r = RisolviTraliccio(tipo, v);
                const double L = f.Luce;
                const auto specchio = [&](int nodo) {
                    for (size_t k = 0; k < f.Nodi.size(); ++k)
                        if (std::abs(f.Nodi[k].x - (L - f.Nodi[nodo].x)) < 1e-9 &&
                            std::abs(f.Nodi[k].y - f.Nodi[nodo].y) < 1e-9)
                            return int(k);
                    return -1;
                };
                for (int a = 1; a <= f.NumAste(); ++a) {
                    const int p = specchio(f.Aste[a].Da), q = specchio(f.Aste[a].A);
                    int b = 0;
                    for (int c = 1; c <= f.NumAste(); ++c)
                        if ((f.Aste[c].Da == p && f.Aste[c].A == q) || (f.Aste[c].Da == q && f.Aste[c].A == p)) b = c;
                    SCOPED_TRACE(testing::Message() << "kind " << tipo << " n " << n << " h1 " << h1 << " member " << a);
                    ASSERT_GT(b, 0);
                    EXPECT_NEAR(r.XNumAsta[b], L - r.XNumAsta[a], 1e-9);
                    EXPECT_DOUBLE_EQ(r.YNumAsta[b], r.YNumAsta[a]);
                    EXPECT_DOUBLE_EQ(r.SforzoAsta[b], r.SforzoAsta[a]);
                }
            }
        }
    }
}

TEST(TralicciSolutori, NumberPositionsOfTheShedLayouts) {
    struct Caso {
        ValoriTraliccio v;
        std::vector<PuntoTraliccio> numeri;
    };
    const std::vector<Caso> casi = {
        // Both heights, Δh 20: vertical, bottom chord, diagonal, top chord per panel, last vertical.
        {{2, 150, 80, 120, 1000}, {{0, 40}, {75, 0}, {75, 50}, {75, 90}, {150, 50}, {225, 0}, {225, 60}, {225, 110},
                                   {300, 60}}},
        // From the left triangle, Δh 75.
        {{2, 200, 0, 150, 1000}, {{100, 0}, {100, 37.5}, {200, 37.5}, {300, 0}, {300, 37.5}, {300, 112.5}, {400, 75}}},
        // From the right triangle, numbered from there.
        {{2, 200, 150, 0, 1000}, {{300, 0}, {300, 37.5}, {200, 37.5}, {100, 0}, {100, 37.5}, {100, 112.5}, {0, 75}}},
    };
    for (const Caso& c : casi) {
        const RisultatiTraliccio r = Trave_She(c.v);
        ASSERT_EQ(r.NumAste, int(c.numeri.size()));
        for (int m = 1; m <= r.NumAste; ++m) {
            EXPECT_NEAR(r.XNumAsta[m], c.numeri[m - 1].x, 1e-9) << c.v.Altezza1 << " member " << m;
            EXPECT_NEAR(r.YNumAsta[m], c.numeri[m - 1].y, 1e-9) << c.v.Altezza1 << " member " << m;
        }
    }
    const RisultatiTraliccio nev = Trave_Nev({2, 200, 0, 0, 1000});
    const double h = 100 * std::sqrt(3.0);
    const double y[] = {h / 2, 0, h / 2, h, h / 2, 0, h / 2};
    for (int m = 1; m <= 7; ++m) {
        EXPECT_NEAR(nev.XNumAsta[m], 50.0 * m, 1e-9);
        EXPECT_NEAR(nev.YNumAsta[m], y[m - 1], 1e-9);
    }
}

// Values the check refuses build no figure and no result; nothing fails.
TEST(TralicciSolutori, RefusedValuesGiveNoResult) {
    const std::vector<std::pair<int, ValoriTraliccio>> casi = {
        {kShed, {0, 150, 80, 160, 1000}},      {kShed, {2.5, 150, 80, 160, 1000}}, {kShed, {4, 0, 80, 160, 1000}},
        {kShed, {4, 150, 0, 0, 1000}},         {kShed, {4, 150, -10, 160, 1000}},  {kShed, {201, 150, 80, 160, 1}},
        {kNeville, {0, 200, 0, 0, 1000}},      {kNeville, {3, 0, 0, 0, 1000}},     {kMohnie, {3, 150, 0, 0, 1000}},
        {kInglese, {3, 150, 80, 200, 1000}},   {kInglese, {4, 150, 80, 0, 1000}},  {kInglese, {4, 150, -1, 200, 1}},
        {kCapriata, {0, 0, 300, 0, 500}},      {kCapriata, {0, 1000, 0, 0, 500}},
        {kShed, {4, 150, 80, INFINITY, 1000}}, {kNeville, {4, 150, 0, 0, NAN}},
    };
    for (const auto& [tipo, v] : casi) {
        EXPECT_FALSE(GeometriaTraliccio(tipo, v).valida()) << tipo << " " << v.Tratti;
        const RisultatiTraliccio r = RisolviTraliccio(tipo, v);
        EXPECT_FALSE(r.Riuscito) << tipo << " " << v.Tratti;
        EXPECT_EQ(r.NumAste, 0);
    }
}

// At the largest sizes and loads the check passes every kind solves with finite numbers that
// agree with the method of joints; values it refuses, given to a solver straight (the shed of four
// panels of 10^12 cm, a height next to nothing), give no success rather than infinite forces.
TEST(TralicciSolutori, AtTheBoundsFiniteAndBeyondNoSuccess) {
    const std::vector<std::pair<int, ValoriTraliccio>> limiti = {
        {kShed, {4, 6000, 6000, 6000, 850000}},   {kShed, {4, 6000, 0, 6000, -850000}},
        {kShed, {4, 6000, 1, 6000, 850000}},      {kNeville, {4, 6000, 0, 0, 850000}},
        {kMohnie, {4, 6000, 0, 0, -850000}},      {kInglese, {4, 6000, 6000, 1, 850000}},
        {kInglese, {4, 6000, 0, 6000, 850000}},   {kCapriata, {0, 12000, 6000, 0, 850000}},
        {kCapriata, {0, 12000, 1, 0, -850000}},
    };
    for (const auto& [tipo, v] : limiti) {
        SCOPED_TRACE(testing::Message() << "kind " << tipo << " h " << v.Altezza1 << "/" << v.Altezza2);
        const RisultatiTraliccio r = RisolviTraliccio(tipo, v);
        ASSERT_TRUE(r.Riuscito);
        EXPECT_TRUE(r.Messaggio.empty());
        const SoluzioneNodi s = MetodoDeiNodi(GeometriaTraliccio(tipo, v));
        ASSERT_TRUE(s.risolta);
        double scala = 0;
        for (int m = 1; m <= r.NumAste; ++m) scala = std::max(scala, std::abs(s.N[m]));
        for (int m = 1; m <= r.NumAste; ++m) {
            ASSERT_TRUE(std::isfinite(r.SforzoAsta[m])) << m;
            EXPECT_NEAR(r.SforzoAsta[m], s.N[m], 1e-6 * scala) << m;
        }
    }
    const ValoriTraliccio oltre[] = {{4, 1e12, 80, 160, 1000}, {4, 150, 1e-320, 160, 1000}, {4, 1e300, 1e-300, 160, 1e300}};
    for (const ValoriTraliccio& v : oltre) {
        const RisultatiTraliccio r = Trave_She(v);
        EXPECT_FALSE(r.Riuscito) << v.Lunghezza << " " << v.Altezza1;
        EXPECT_EQ(r.NumAste, 0);
        EXPECT_TRUE(r.SforzoAsta.empty());
        EXPECT_EQ(r.Messaggio, "Sforzi nelle aste non calcolabili: dimensioni del traliccio fuori misura.");
    }
    EXPECT_FALSE(Trave_Nev({4, 1e306, 0, 0, 1e306}).Riuscito);
    EXPECT_FALSE(Trave_Cap({0, 1000, 1e-320, 0, 1000}).Riuscito);
}

TEST(TralicciSolutori, ValuesOfEachKindFromTheRecord) {
    DatiElemAcc d;
    for (int i = 0; i < kNumCaselleTraliccio; ++i) ValoreDellaCasella(kCampiTraliccio, d, i) = 10 + i;
    EXPECT_EQ(ValoriTraliccioDi(d, kShed), (ValoriTraliccio{10, 11, 12, 13, 14}));
    EXPECT_EQ(ValoriTraliccioDi(d, kNeville), (ValoriTraliccio{15, 16, 0, 0, 17}));
    EXPECT_EQ(ValoriTraliccioDi(d, kMohnie), (ValoriTraliccio{18, 19, 0, 0, 20}));
    EXPECT_EQ(ValoriTraliccioDi(d, kCapriata), (ValoriTraliccio{0, 21, 22, 0, 23}));
    EXPECT_EQ(ValoriTraliccioDi(d, kInglese), (ValoriTraliccio{24, 25, 26, 27, 28}));
}

}  // namespace
}  // namespace dunor
