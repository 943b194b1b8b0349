// The limit-state combinations over the wall's own trial-wedge thrust: the thrust of the
// simple wall against Rankine's K_a = tan²(45° − φ/2), the heel surcharge, the foot values
// against the foot section of the stem, then the bearing capacity of every foundation
// combination and the settlement under the service load of the same run.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "modules/retaining_wall/analysis/carico_limite.h"
#include "modules/retaining_wall/analysis/cedimento.h"
#include "modules/retaining_wall/analysis/combinazioni_muro.h"
#include "modules/retaining_wall/analysis/combinazioni_sl.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "muro_comb_fixture.h"
#include "muro_prova_support.h"

namespace dunor {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int N = kNumSezioniParamento;

DatiMuro MuroSL() {
    DatiMuro d = prova::MuroSemplice();
    d.CoeffStatici = test_muro::CoeffStatici();
    d.CoeffSismici = test_muro::CoeffSismici();
    d.AttritoFondazione = 30;
    d.Strati[1].ModuloEdometrico = 100;
    return d;
}

// The run's first part as the driver makes it, then the combinations.
RisultatiMuro Prima(const DatiMuro& d) {
    RisultatiMuro r;
    r.Calcolo = CopiaCalcoloMuro(d);
    GeometriaMuro(r);
    SovraccaricoSbalzoMonte(r);
    EXPECT_TRUE(SpintePassive(r));
    return r;
}

TEST(CombinazioniCuneo, SimpleWallThrustHeelSurchargeAndFootAgainstTheFootSection) {
    DatiMuro d = MuroSL();
    d.LatoQ[1] = 1000;  // kg/m² over the whole profile
    RisultatiMuro m = Prima(d);
    ASSERT_TRUE(CombinazioniMuro(m)) << m.Messaggio;
    const RisultatiCombinazioniSL& r = m.Combinazioni;
    const double Ka = std::pow(std::tan(kPi / 4 - kPi / 12), 2);
    // STR-Statica: 1.3 on the soil share, 1.5 on the surcharge share.
    EXPECT_NEAR(r.SpintaTerreno[2], 1.3 * 0.5 * 1800 * 9 * Ka, 3);
    EXPECT_NEAR(r.SpintaSovraccarico[2], 1.5 * 1000 * 3 * Ka, 2);
    // The heel surcharge: 1000 kg/m² over the 200 cm heel.
    EXPECT_NEAR(r.PesoSovraccaricoComb[8], 2000, 1e-9);
    EXPECT_NEAR(r.PesoSovraccaricoComb[3], 1.5 * 2000, 1e-9);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_NEAR(r.MomentoPiedeComb[k], r.MomentiParamentoComb[N][k], 1e-6) << k;
        EXPECT_NEAR(r.NormalePiedeComb[k], r.NormaliParamentoComb[N][k], 1e-6) << k;
        EXPECT_NEAR(r.TaglioPiedeComb[k], r.TagliParamentoComb[N][k], 1e-6) << k;
    }
    EXPECT_GT(r.NormaleBaseSLE, 0);
    for (int k : {3, 5, 7}) EXPECT_TRUE(r.CoeffRibaltamento[k].has_value());
}

// The base moment about the centre of the foundation, worked by hand with every partial
// factor 1 and no seismic action, so every combination has the same free body: Rankine's
// K_a = 1/3 on the vertical through the heel end (level ground, δ 0) at a third of its height
// (and the surcharge's share at half of it), against each weight at its own centroid.
//  - The simple wall (B 300, heel 200, stem 30, foundation 50, ground in front 100):
//    3675·1.1667 − [2250·(0.85 − 1.5) + 10800·(2 − 1.5) + 630·(0.35 − 1.5)] = 1074.5 kgm.
//    Taking the weights of one call with the centroid of another, and the soil over the toe in
//    one but not the other, gave 1190.6.
//  - A wall with both shelves, a spur, a foundation top 60 under the stem, a surcharge of
//    1000 kg/m² over the heel (at the middle of the heel) and 800 kg/m at the stem top.
TEST(CombinazioniCuneo, BaseMomentByHandWithOneSetOfWeights) {
    using Poligono = std::vector<prova::PuntoProva>;
    struct Peso {
        double gamma;
        Poligono p;
    };
    struct Caso {
        const char* nome;
        std::function<void(DatiMuro&)> cambia;
        double B, h, q;  // base, height of the vertical through the heel end, surcharge
        std::vector<Peso> pesi;
        double Wq, xq;  // the heel surcharge [kg] and its arm [cm]
    };
    const std::vector<Caso> casi = {
        {"simple wall", [](DatiMuro&) {}, 300, 350, 0,
         {{2500, {{70, 50}, {100, 50}, {100, 350}, {70, 350}}},
          {2500, {{0, 0}, {300, 0}, {300, 50}, {0, 50}}},
          {1800, {{100, 50}, {300, 50}, {300, 350}, {100, 350}}},
          {1800, {{0, 50}, {70, 50}, {70, 100}, {0, 100}}}},
         0, 0},
        {"shelves and spur",
         [](DatiMuro& d) {
             d = prova::MuroConMensole();
             d.Sperone = 1;
             d.PosizioneSperone = 200;
             d.LunghezzaSperone = 40;
             d.SpessoreSperoneIncastro = d.SpessoreSperoneEstremita = 30;
             d.LatoQ[1] = 1000;
             d.ForzaOrizzontaleTesta = 800;  // at the stem top, 60 + 300 above the base
         },
         320, 360, 1000,
         {{2500, {{130, 60}, {170, 60}, {170, 360}, {130, 360}}},                 // stem
          {2500, {{0, 0}, {320, 0}, {320, 50}, {170, 60}, {130, 60}, {0, 50}}},   // foundation
          {2500, {{200, 0}, {230, 0}, {230, -40}, {200, -40}}},                   // spur
          {2500, {{130, 275}, {70, 285}, {70, 300}, {130, 300}}},                 // outer shelf
          {2500 - 1800, {{170, 260}, {250, 260}, {250, 240}, {170, 230}}},        // inner shelf
          {1800, {{170, 60}, {320, 50}, {320, 360}, {170, 360}}},                 // over the heel
          {1800, {{0, 50}, {130, 60}, {130, 100}, {0, 100}}}},                    // over the toe
         1500, 245},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        DatiMuro d = prova::MuroSemplice();
        c.cambia(d);
        RisultatiMuro m = Prima(d);
        ASSERT_TRUE(CarichiMensoleMuro(m)) << m.Messaggio;
        ASSERT_TRUE(CombinazioniMuro(m)) << m.Messaggio;
        const double h = c.h / 100, B = c.B / 100;
        double M = 0.5 * 1800 * h * h / 3 * h / 3 + c.q * h / 3 * h / 2, N = c.Wq, MS = c.Wq * c.xq / 100;
        M += d.ForzaOrizzontaleTesta * (d.AltezzaFondCentro + d.AltezzaMuro) / 100;
        for (const Peso& w : c.pesi) {
            const prova::MisuraProva f = prova::Shoelace(w.p);
            const double W = w.gamma * f.a / 10000;
            N += W;
            M -= W * (f.cx / 100 - B / 2);
            MS += W * f.cx / 100;
        }
        M -= c.Wq * (c.xq / 100 - B / 2);
        if (c.q == 0) { EXPECT_NEAR(M, 1074.5, 1e-9); }
        for (int k = 1; k <= 8; ++k) {
            EXPECT_NEAR(m.Combinazioni.MomentoBaseComb[k], M, 3) << k;
            EXPECT_NEAR(m.Combinazioni.NormaleBaseComb[k], N, 1e-6) << k;
        }
        for (int k : {3, 5, 7}) EXPECT_NEAR(m.Combinazioni.MomentoStabilizzante[k], MS, 1e-6) << k;
    }
}

// The heel surcharge where it stands: over the simple wall's heel (200 cm behind the vertical
// face, the toe edge 100 cm in front of it) a level side of 120 cm unloaded, then a side rising
// 60 over 300 loaded with 1000 kg/m²: 80 cm of it lie over the heel, 800 kg/m at 100 + 120 + 40
// = 260 cm from the toe edge, on the ground 50 + 300 + 60·40/300 = 358 cm above the base.
TEST(CombinazioniCuneo, HeelSurchargeWeightArmAndHeight) {
    DatiMuro d = MuroSL();
    prova::Lati(d, 2);
    d.LatoLx[1] = 120, d.LatoDh[1] = 0, d.LatoQ[1] = 0;
    d.LatoLx[2] = 300, d.LatoDh[2] = 60, d.LatoQ[2] = 1000;
    const RisultatiMuro m = Prima(d);
    EXPECT_NEAR(m.Pesi.PesiTerreno[0], 800, 1e-9);
    EXPECT_NEAR(m.Pesi.BracciPesiTerreno[0], 2.60, 1e-12);
    EXPECT_NEAR(m.Pesi.QuotePesiTerreno[0], 3.58, 1e-12);
}

TEST(CombinazioniCuneo, BearingCapacityAndSettlementOfTheRun) {
    DatiMuro d = MuroSL();
    RisultatiMuro m = Prima(d);
    ASSERT_TRUE(CombinazioniMuro(m));
    CapacitaPortanteMuro(m);
    CedimentoMuro(m);
    const RisultatiCombinazioniSL& r = m.Combinazioni;
    const CapacitaPortanteSL& q = m.CapacitaPortante;
    EXPECT_TRUE(q.Messaggi.empty());
    for (int k = 1; k <= 7; ++k) {
        const CaricoLimiteComb& x = q.Comb[k];
        ASSERT_TRUE(x.Calcolato) << k;
        EXPECT_NEAR(x.EccentricitaBase, r.MomentoBaseComb[k] / r.NormaleBaseComb[k], 1e-12);
        EXPECT_GT(x.CaricoLimite, 0) << k;
        EXPECT_LT(x.I.q, 1) << k;  // the thrust inclines every load
    }
    // Combination 3 by row 1 (φ 30°), 2 by row 3 (φ over 1.25): the first is the larger.
    EXPECT_NEAR(q.Comb[3].N.Nq, 18.401, 5e-4);
    EXPECT_GT(q.Comb[3].CaricoLimite, q.Comb[2].CaricoLimite);
    EXPECT_DOUBLE_EQ(m.CaricoLimite[3], q.Comb[3].CaricoLimite);
    EXPECT_DOUBLE_EQ(m.FattoreIq[5], q.Comb[5].I.q);
    // The record's copies of the combinations: a static seismic share holds no value.
    EXPECT_FALSE(m.ForzaInerziaComb[2].has_value());
    EXPECT_TRUE(m.ForzaInerziaComb[4].has_value());
    EXPECT_DOUBLE_EQ(m.MomentiParamentoComb[N][2], r.MomentiParamentoComb[N][2]);
    EXPECT_DOUBLE_EQ(m.NormaleBaseSLE, r.NormaleBaseComb[8]);

    const RisultatiCedimento& s = m.Cedimenti;
    ASSERT_TRUE(s.Calcolato);
    EXPECT_GT(s.NumSottostrati, 1);
    EXPECT_GT(s.CedimentoTotale, 0);
    EXPECT_DOUBLE_EQ(m.CedimentoTotale, s.CedimentoTotale);
}

TEST(CombinazioniCuneo, UndrainedRunWithoutUndrainedCohesionGoesOn) {
    DatiMuro d = MuroSL();
    d.CondizDrenate = 1;
    d.Drenato = false;
    RisultatiMuro m = Prima(d);
    ASSERT_TRUE(CombinazioniMuro(m));
    CapacitaPortanteMuro(m);
    const CapacitaPortanteSL& q = m.CapacitaPortante;
    ASSERT_FALSE(q.Messaggi.empty());
    EXPECT_EQ(q.Messaggi[0], "Inserire il valore della resistenza a taglio non drenata (Cu)");
    for (int k = 1; k <= 7; ++k) {
        EXPECT_TRUE(q.Comb[k].Calcolato) << k;
        EXPECT_TRUE(std::isfinite(q.Comb[k].CaricoLimite)) << k;
        EXPECT_DOUBLE_EQ(q.Comb[k].IcU, 0.5) << k;  // H above A'·c_u = 0
        EXPECT_TRUE(q.Comb[k].InclinazioneOltreLimite);
    }
}

}  // namespace
}  // namespace dunor
