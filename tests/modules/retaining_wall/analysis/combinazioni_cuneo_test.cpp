// The limit-state combinations over the wall's own trial-wedge thrust: the thrust of the
// simple wall against Rankine's K_a = tan²(45° − φ/2), the heel surcharge, the foot values
// against the foot section of the stem, then the bearing capacity of every foundation
// combination and the settlement under the service load of the same run.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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
