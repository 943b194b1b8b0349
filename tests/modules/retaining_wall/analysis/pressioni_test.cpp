// Soil pressures under the base and the overhang forces, against the test's own statics: the
// soil pressure found from the equilibrium of N and M (a trapezoid, or a triangle 3·u long at
// the edge the resultant leans towards, u its distance from that edge), the overhang forces by
// summing pressure, self weight and heel blocks over thin strips about the section (midpoint
// rule, 20000 strips).
#include "modules/retaining_wall/analysis/pressioni.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "modules/retaining_wall/analysis/esegui_modulo2.h"
#include "muro_prova_support.h"

namespace dunor {
namespace {

// B 300, heel 200, foot 30: toe 70; foundation 50 at the toe, 80 at the heel end.
RisultatiMuro Base(double Lm = 200) {
    RisultatiMuro r;
    r.Calcolo = CopiaCalcoloMuro(prova::MuroSemplice());
    DatiMuro& m = r.Calcolo.Muro;
    m.LarghezzaSbalzoMonte = Lm;
    m.AltezzaFondValle = 50;
    m.AltezzaFondMonte = 80;
    r.NumSezioniValle = 3;
    r.NumSezioniMonte = Lm > 0 ? 7 : 0;
    r.Pesi.PesiTerrenoMonte[1] = 4000;  // bears on the heel, 0.8 m from the root
    r.Pesi.BracciPesiTerrenoMonte[1] = 0.8;
    r.Pesi.PesiTerrenoMonte[2] = 999;  // in front of the root: not a heel load
    r.Pesi.BracciPesiTerrenoMonte[2] = -0.1;
    return r;
}

// The pressure at x [cm] from the toe edge by the equilibrium of N [kg] and M [kgm].
double Pressione(double N, double M, double B, double x) {
    const double e = 100 * M / N;
    if (std::abs(e) <= B / 6) return N / (100 * B) + 12 * M * (B / 2 - x) / (B * B * B);
    const double l = 3 * (B / 2 - std::abs(e));  // compressed length
    const double p0 = 2 * N / (100 * l);
    const double s = e > 0 ? x : B - x;  // from the compressed edge
    return s < l ? p0 * (1 - s / l) : 0.0;
}

struct Forze {
    double M = 0, V = 0;
};
// Moment [kgm] and shear [kg] per metre at `sezione` of the strip [a, sezione] (x from the toe
// edge) loaded by q(x) [kg/cm² upward].
Forze Somma(double a, double sezione, const std::function<double(double)>& q) {
    Forze f;
    const int n = 20000;
    const double dx = (sezione - a) / n;
    for (int i = 0; i < n; ++i) {
        const double x = a + (i + 0.5) * dx;
        f.V += 100 * q(x) * std::abs(dx);
        f.M += q(x) * std::abs(x - sezione) * std::abs(dx);
    }
    return f;
}

TEST(PressioniMuro, DiagrammaESbalziControLaStatica) {
    struct Caso {
        double N, M;
        bool ta;
    };
    const Caso casi[] = {
        {30000, 4000, false},   // trapezoid leaning to the toe
        {30000, -4000, false},  // leaning to the heel
        {30000, 20000, false},  // toe triangle, 250 long
        {30000, -20000, false}, // heel triangle, 250 long: toe edge free, toe root loaded
        {10000, 13000, false},  // toe triangle 60 long, shorter than the toe
        {30000, 20000, true},   // allowable stresses: the heel root's rectangle only
    };
    for (const Caso& k : casi) {
        RisultatiMuro r = Base();
        ASSERT_TRUE(CalcolaPressioni(r, k.M, k.N, 3, k.ta)) << k.M;
        const DatiMuro& m = r.Calcolo.Muro;
        const double B = 300, Lm = 200, Lv = 70, g = m.PesoSpecificoMuro;
        const auto p = [&](double x) { return Pressione(k.N, k.M, B, x); };
        // Stored diagram: the soil's pressure wherever it is compressed.
        for (double x : {0.0, 70.0, 100.0, 300.0})
            if (p(x) > 0) {
                EXPECT_NEAR(p(x), r.PressioneMax[3] + (x / B) * (r.PressioneMin[3] - r.PressioneMax[3]), 1e-9)
                    << k.M << " " << x;
            }
        EXPECT_NEAR(p(0), std::max(r.PressioneMax[3], 0.0), 1e-9) << k.M;
        EXPECT_NEAR(p(B), std::max(r.PressioneMin[3], 0.0), 1e-9) << k.M;

        // Toe root: soil minus the foundation slab h_v thick.
        const Forze toe = Somma(0, Lv, [&](double x) { return p(x) - g * 50 / 1e6; });
        EXPECT_NEAR(r.MomentoSbalzoValle[3], toe.M, 1e-4 * std::abs(toe.M) + 1e-3) << k.M;
        EXPECT_NEAR(r.TaglioSbalzoValle[3], std::abs(toe.V), 1e-4 * std::abs(toe.V) + 1e-3) << k.M;
        for (int i = 1; i <= 3; ++i) {
            const Forze s = Somma(0, i * Lv / 3, [&](double x) { return p(x) - g * 50 / 1e6; });
            EXPECT_NEAR(r.MomentiValle[i], s.M, 1e-4 * std::abs(s.M) + 1e-3) << k.M << " " << i;
            EXPECT_NEAR(r.TagliValle[i], s.V, 1e-4 * std::abs(s.V) + 1e-3) << k.M << " " << i;
        }
        // Heel root: soil minus the slab (50 at the root rising to 80 at the end; 50 throughout
        // by allowable stresses) and the block of 4000 kg at 0.8 m.
        const auto spessore = [&](double x) { return k.ta ? 50.0 : 50 + 30 * (x - (B - Lm)) / Lm; };
        const Forze heel = Somma(B, B - Lm, [&](double x) { return p(x) - g * spessore(x) / 1e6; });
        EXPECT_NEAR(r.MomentoSbalzoMonte[3], heel.M - 4000 * 0.8, 1e-4 * std::abs(heel.M) + 1e-3) << k.M;
        EXPECT_NEAR(r.TaglioSbalzoMonte[3], std::abs(heel.V - 4000), 1e-4 * std::abs(heel.V) + 1e-3) << k.M;
        // Heel sections: the blocks spread uniformly over the heel (the same moment at the root).
        for (int i = 1; i <= 7; ++i) {
            const double x = i * Lm / 7;
            const double qm = 2 * 4000 * 0.8 / (2.0 * 2.0);  // kg/m² giving 3200 kgm at the root
            const Forze s = Somma(B, B - x, [&](double t) { return p(t) - g * 50 / 1e6 - qm / 1e4; });
            EXPECT_NEAR(r.MomentiMonte[i], s.M, 1e-4 * std::abs(s.M) + 1e-3) << k.M << " " << i;
            // The shear takes the blocks' weight pro rata instead of the uniform load's.
            EXPECT_NEAR(r.TagliMonte[i], s.V + qm * x / 100 - 4000 * x / Lm,
                        1e-4 * std::abs(s.V) + 1e-3)
                << k.M << " " << i;
        }
    }
}

// A resultant behind the centre compresses the heel: B 300, N 30000, M −20000 (66.7 cm behind
// the centre) gives 2.4 at the heel end over 250 cm, and the toe edge free (the extended diagram
// stores −0.48 there). Earlier the signed eccentricity gave the toe 2.4 and the heel −0.48.
TEST(PressioniMuro, RisultanteVersoMonteComprimeIlTallone) {
    RisultatiMuro r = Base();
    ASSERT_TRUE(CalcolaPressioni(r, -20000, 30000, 5));
    EXPECT_NEAR(r.PressioneMin[5], 2.4, 1e-12);
    EXPECT_NEAR(r.PressioneMax[5], -0.48, 1e-12);
    EXPECT_NEAR(r.CompressioneBase[5], 250.0 / 300, 1e-12);
    EXPECT_NEAR(r.DistanzaRisultante[5], 150 - 200.0 / 3, 1e-9);
}

TEST(PressioniMuro, NoccioloBordiECantina) {
    // The kern limit: full compression, the far edge at 0; both signs.
    for (double segno : {1.0, -1.0}) {
        RisultatiMuro r = Base();
        ASSERT_TRUE(CalcolaPressioni(r, segno * 30000 * 0.5, 30000, 1));
        EXPECT_NEAR(segno > 0 ? r.PressioneMin[1] : r.PressioneMax[1], 0, 1e-12);
        EXPECT_NEAR(segno > 0 ? r.PressioneMax[1] : r.PressioneMin[1], 2 * 30000 / (100 * 300.0), 1e-12);
        EXPECT_NEAR(r.CompressioneBase[1], 1, 1e-12);
    }
    // At either edge the run stops; the pressures of the slot are 0.
    for (double segno : {1.0, -1.0}) {
        RisultatiMuro r = Base();
        r.PressioneMax[2] = r.PressioneMin[2] = 7;
        EXPECT_FALSE(CalcolaPressioni(r, segno * 30000 * 1.5, 30000, 2));
        EXPECT_TRUE(r.CalcoloInterrotto);
        EXPECT_EQ(r.Messaggio, "Azione verticale esterna alla fondazione.\nRidimensionare mensola a valle.");
        EXPECT_EQ(r.PressioneMax[2], 0);
        EXPECT_EQ(r.PressioneMin[2], 0);
    }
    // Allowable stresses on the inclined base B / cos α.
    {
        RisultatiMuro r = Base();
        r.InclinazioneBase = std::atan(0.1);
        const double Bp = 300 / std::cos(r.InclinazioneBase);
        ASSERT_TRUE(CalcolaPressioni(r, 30000 * Bp / 600, 30000, 0, true));
        EXPECT_NEAR(r.PressioneMin[0], 0, 1e-12);
        EXPECT_NEAR(r.PressioneMax[0], 2 * 30000 / (100 * Bp), 1e-12);
    }
    // A basement wall: the prop at the top takes the moment, the base is uniform.
    {
        RisultatiMuro r = Base();
        r.Calcolo.Muro.TipoMuro = "Muro di cantina";
        ASSERT_TRUE(CalcolaPressioni(r, 90000, 30000, 4));
        EXPECT_EQ(r.PressioneMax[4], 1.0);
        EXPECT_EQ(r.PressioneMin[4], 1.0);
        EXPECT_EQ(r.CompressioneBase[4], 1);
    }
    // No heel: no heel sections, and its root carries only the blocks with a positive arm.
    {
        RisultatiMuro r = Base(0);
        r.Calcolo.Muro.SpessorePiede = 30;
        ASSERT_TRUE(CalcolaPressioni(r, 0, 30000, 6));
        EXPECT_EQ(r.MomentiMonte.size(), 1u);
        EXPECT_NEAR(r.MomentoSbalzoMonte[6], -4000 * 0.8, 1e-9);
        EXPECT_NEAR(r.TaglioSbalzoMonte[6], 4000, 1e-9);
    }
}

// The governing combination: the largest toe-root moment, the earlier of equal ones in the
// order 1, 3, 5, 7, 2, 4, 6; slot 0 then holds its pressures.
TEST(PressioniMuro, CombinazioneGovernante) {
    RisultatiMuro r = Base();
    r.Calcolo.Muro.MetodoCalcolo = 1;
    r.NormaleBaseSLE = 20000;
    for (int k = 1; k <= 7; ++k) r.NormaleBaseComb[k] = 20000;
    r.NormaleBaseComb[5] = r.NormaleBaseComb[2] = 40000;  // equal toe moments, 5 comes first
    ASSERT_TRUE(PressioniSL(r));
    EXPECT_EQ(r.CombinazioneGovernante, 5);
    EXPECT_EQ(r.MomentoSbalzoValle[5], r.MomentoSbalzoValle[2]);
    EXPECT_EQ(r.PressioneMax[0], r.PressioneMax[5]);
    EXPECT_EQ(r.MomentoSbalzoValle[0], r.MomentoSbalzoValle[5]);
}

}  // namespace
}  // namespace dunor
