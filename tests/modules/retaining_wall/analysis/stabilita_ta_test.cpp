// The allowable-stress stem of the wall against Rankine's active thrust: a vertical back face
// without wall friction under level, unloaded ground on a cohesionless layer is Coulomb's case
// with Ka = tan²(45° − φ/2), the thrust ½·Ka·γ·y² at y/3 above the section, horizontal. The stem
// of constant thickness weighs γm·s·y above section y and stands centred on it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "muro_prova_support.h"

namespace dunor {
namespace {

TEST(StabilitaTAMuro, SezioniDelParamentoControRankine) {
    DatiMuro d = prova::MuroSemplice();
    d.MetodoCalcolo = d.Normativa = 0;
    d.GradoSismicita = 2;  // no seismic action
    const RisultatiMuro r = AnalizzaMuro(d, prova::MaterialiMuro(d), OpzioniMuro{});
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const double Ka = std::pow(std::tan(std::numbers::pi / 4 - 15 * std::numbers::pi / 180), 2);
    for (int i = 1; i <= 9; ++i) {
        const double y = 3.0 * i / 9;  // m
        const double S = 0.5 * Ka * 1800 * y * y;
        EXPECT_NEAR(r.TagliParamento[i], S, 2e-3 * S) << i;
        EXPECT_NEAR(r.MomentiParamento[i], S * y / 3, 2e-3 * S * y / 3) << i;
        EXPECT_NEAR(r.NormaliParamento[i], 2500 * 0.3 * y, 1e-6) << i;
    }
    EXPECT_EQ(r.MomentoPiedeTA, r.MomentiParamento[9]);
    EXPECT_EQ(r.TaglioPiedeTA, r.TagliParamento[9]);
    // The base: the moment about the centre over N is the eccentricity the pressures took.
    EXPECT_NEAR(r.EccentricitaBase[0], r.MomentoFondazione / r.NormaleFondazione, 1e-12);
    EXPECT_NEAR(r.EccentricitaFond[0], r.EccentricitaBase[0], 1e-12);
    // Sliding on a level base of one plane: tan δb · N / H.
    ASSERT_TRUE(r.CoeffSicurezzaScorrimento.has_value());
    EXPECT_NEAR(*r.CoeffSicurezzaScorrimento,
                std::tan(r.AttritoFondazioneRad) * r.RisultanteVerticale / r.RisultanteOrizzontale, 1e-9);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// A stem battered on its outer face only (top 40, foot 130 over 300 cm) behind a vertical back
// under Rankine's thrust: above the section at depth y stand the rectangle 40 wide against the
// back and the triangle of the batter 0.3·y wide at the section, so that
//   N = γm·(40 + t)/2·y,  M = S·y/3 + W1·(20 − t/2) + W2·((t + 80)/3 − t/2),  t = 40 + 0.3·y,
// the arms about the section's centre, positive toward the outer face. The allowable-stress
// sections above the foot took the triangle on the foot's width (N at H/3 2125 instead of 1375,
// M 118.75 instead of 6.25); both methods must give the hand values.
TEST(StabilitaTAMuro, ParamentoAScarpaEsternaSezionePerSezione) {
    for (const int metodo : {0, 1}) {
        DatiMuro d = prova::MuroSemplice();
        d.MetodoCalcolo = d.Normativa = metodo;
        d.GradoSismicita = 2;  // no seismic action
        d.SpessoreTesta = 40;
        d.PendenzaEsterna = 0.3;
        d.SpessorePiede = 130;
        d.LarghezzaSbalzoMonte = 100;
        const RisultatiMuro r = AnalizzaMuro(d, prova::MaterialiMuro(d), OpzioniMuro{});
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        const double Ka = 1.0 / 3;
        for (int i = 3; i <= 9; i += 3) {
            const double y = 300.0 * i / 9, t = 40 + 0.3 * y;  // cm
            const double W1 = 2500 * 40 * y / 1e4, W2 = 2500 * (t - 40) * y / 2 / 1e4;
            const double S = 0.5 * Ka * 1800 * (y / 100) * (y / 100);
            const double M = S * y / 300 + W1 * (20 - t / 2) / 100 + W2 * ((t + 80) / 3 - t / 2) / 100;
            EXPECT_NEAR(r.NormaliParamento[i], W1 + W2, 1e-6 * (W1 + W2)) << metodo << " " << i;
            EXPECT_NEAR(r.MomentiParamento[i], M, 2e-3 * S * y / 300) << metodo << " " << i;
            EXPECT_NEAR(r.TagliParamento[i], S, 2e-3 * S) << metodo << " " << i;
        }
    }
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// A vertical top load Fv = 2000 at d_v = 10 from the upper outer corner of a stem battered on
// its outer face (top 40, foot 130, heel 100, B 300): the corner lies 70 + 0.3·300 = 160 from
// the toe edge, the load at x = 170. It adds Fv·x to the stabilising moment about the toe and
// Fv·(B/2 − x) = −400 to the moment about the base centre, whatever the method (the rest of
// the wall unchanged, every factor 1). The allowable-stress base took the load at the foot's
// outer face plus d_v, 90 cm short of it (+1400 and +1600 instead of −400 and +3400).
TEST(StabilitaTAMuro, CaricoVerticaleInTestaSuParamentoAScarpa) {
    const double Fv = 2000, x = 170;  // x from the toe edge [cm]
    for (const int metodo : {0, 1}) {
        RisultatiMuro r[2];
        for (int j = 0; j < 2; ++j) {
            DatiMuro d = prova::MuroSemplice();
            d.MetodoCalcolo = d.Normativa = metodo;
            d.GradoSismicita = 2;
            d.SpessoreTesta = 40;
            d.PendenzaEsterna = 0.3;
            d.SpessorePiede = 130;
            d.LarghezzaSbalzoMonte = 100;
            d.ForzaVerticaleTesta = j == 1 ? Fv : 0;
            d.DistanzaFv = 10;
            r[j] = AnalizzaMuro(d, prova::MaterialiMuro(d), OpzioniMuro{});
            ASSERT_TRUE(r[j].Riuscito) << r[j].Messaggio;
        }
        const double dM = Fv * (150 - x) / 100, dMS = Fv * x / 100;
        if (metodo == 0) {
            EXPECT_NEAR(r[1].MomentoFondazione - r[0].MomentoFondazione, dM, 1e-6);
            EXPECT_NEAR(r[1].MomentoStabilizzanteTA - r[0].MomentoStabilizzanteTA, dMS, 1e-6);
            EXPECT_NEAR(r[1].MomentoRibaltanteTA, r[0].MomentoRibaltanteTA, 1e-9);
            EXPECT_NEAR(r[1].NormaleFondazione - r[0].NormaleFondazione, Fv, 1e-9);
        } else {
            for (int k : {3, 8})
                EXPECT_NEAR(r[1].Combinazioni.MomentoBaseComb[k] - r[0].Combinazioni.MomentoBaseComb[k], dM, 1e-6)
                    << k;
            EXPECT_NEAR(r[1].MomentoStabilizzante[3] - r[0].MomentoStabilizzante[3], dMS, 1e-6);
        }
    }
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// A horizontal top force Fo at d = 100 cm below the top, toward the front (+) or toward the soil
// (−), every factor 1: the stem sections below it gain Fo in shear and Fo·(z − d) in moment,
// those above it nothing (statics of a cantilever, the moment's slope the shear). Faults pinned:
// a force toward the soil left the limit-state moments untouched while their shears took it;
// the allowable-stress shear took the force at the sections above it too.
TEST(StabilitaTAMuro, ForzaOrizzontaleInTestaSuiTagliEIMomenti) {
    constexpr double d = 100;
    for (const int metodo : {0, 1})
        for (const double Fo : {1500.0, -1500.0}) {
            RisultatiMuro r[2];
            for (int j = 0; j < 2; ++j) {
                DatiMuro m = prova::MuroSemplice();
                m.MetodoCalcolo = m.Normativa = metodo;
                m.GradoSismicita = 2;
                m.ForzaOrizzontaleTesta = j == 1 ? Fo : 0;
                m.DistanzaFo = d;
                r[j] = AnalizzaMuro(m, prova::MaterialiMuro(m), OpzioniMuro{});
                ASSERT_TRUE(r[j].Riuscito) << r[j].Messaggio;
            }
            for (int i = 1; i <= 9; ++i) {
                const double z = 300.0 * i / 9;
                const double dV = z >= d ? Fo : 0, dM = z > d ? Fo * (z - d) / 100 : 0;
                if (metodo == 0) {
                    EXPECT_NEAR(r[1].TagliParamento[i] - r[0].TagliParamento[i], dV, 1e-6) << Fo << " " << i;
                    EXPECT_NEAR(r[1].MomentiParamento[i] - r[0].MomentiParamento[i], dM, 1e-6) << Fo << " " << i;
                } else {
                    for (int k = 0; k <= 6; ++k) {  // the stem combinations (no seismic action)
                        const auto& V1 = r[1].Combinazioni.TagliParamentoComb;
                        const auto& V0 = r[0].Combinazioni.TagliParamentoComb;
                        const auto& M1 = r[1].Combinazioni.MomentiParamentoComb;
                        const auto& M0 = r[0].Combinazioni.MomentiParamentoComb;
                        EXPECT_NEAR(V1[i][k] - V0[i][k], dV, 1e-6) << Fo << " " << i << " " << k;
                        EXPECT_NEAR(M1[i][k] - M0[i][k], dM, 1e-6) << Fo << " " << i << " " << k;
                    }
                }
            }
            if (metodo == 1) {
                for (int k = 1; k <= 6; ++k)
                    EXPECT_NEAR(r[1].Combinazioni.MomentoPiedeComb[k] - r[0].Combinazioni.MomentoPiedeComb[k],
                                Fo * (300 - d) / 100, 1e-6)
                        << Fo << " " << k;
            }
        }
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The base checks by allowable stresses take the wall as drawn: B 320, heel 150, foot 55.5 on a
// battered front (toe 114.5), foundation 50 at the toe edge and at the heel end and 60 under the
// stem, 800 kg/m at the stem top. By hand, with Rankine's K_a = 1/3 on the vertical through the
// heel end from the base to the ground, 60 + 300 cm (δ 0, no seismic action), at a third of it:
// N = Σ W and the moment about the base centre Σ S·z + Fo·(60 + 300)/100 − Σ W·(x − B/2), each
// weight at the centroid of its polygon (the foundation's drawn section, the stem's band and
// batter, the soil over the heel down to the foundation's sloping top). Earlier the foundation
// weighed B·hv and the ideal wall, the stem and the top force stood on hv.
TEST(StabilitaTAMuro, BaseDelMuroComeDisegnato) {
    DatiMuro d = prova::MuroSemplice();
    d.MetodoCalcolo = d.Normativa = 0;
    d.GradoSismicita = 2;
    d.LarghezzaFondazione = 320;
    d.LarghezzaSbalzoMonte = 150;
    d.SpessorePiede = 55.5;
    d.PendenzaEsterna = (55.5 - 30) / 300;
    d.AltezzaFondCentro = 60;
    d.ForzaOrizzontaleTesta = 800;
    const RisultatiMuro r = AnalizzaMuro(d, prova::MaterialiMuro(d), OpzioniMuro{});
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    struct Peso {
        double gamma;
        std::vector<prova::PuntoProva> p;
    };
    const Peso pesi[] = {
        {2500, {{140, 60}, {170, 60}, {170, 360}, {140, 360}}},                   // stem band
        {2500, {{114.5, 60}, {140, 60}, {140, 360}}},                            // batter
        {2500, {{0, 0}, {320, 0}, {320, 50}, {170, 60}, {114.5, 60}, {0, 50}}},  // foundation
        {1800, {{170, 60}, {320, 50}, {320, 360}, {170, 360}}},                  // over the heel
    };
    const double h = 3.6, S = 0.5 * 1800 * h * h / 3, B = 3.2;
    double N = 0, M = S * h / 3 + 800 * h;
    for (const Peso& w : pesi) {
        const prova::MisuraProva f = prova::Shoelace(w.p);
        const double W = w.gamma * f.a / 10000;
        N += W;
        M -= W * (f.cx / 100 - B / 2);
    }
    EXPECT_NEAR(r.NormaleFondazione, N, 1e-6);
    EXPECT_NEAR(r.MomentoFondazione, M, 2e-3 * S * h / 3);
    EXPECT_NEAR(r.SpinteTA[2].Spinta, S, 2e-3 * S);
}

}  // namespace
}  // namespace dunor
