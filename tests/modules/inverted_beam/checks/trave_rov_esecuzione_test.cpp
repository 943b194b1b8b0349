// The checks as a user gets them: a two-span beam run by each method, its check values in the
// results record; the stirrups' resistance against 0.9 d (legs·A/s) fyd (NTC §4.1.2.3.5.2,
// cot θ = 1).
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <numbers>

#include "modules/inverted_beam/analysis/trave_rov_analisi.h"
#include "modules/inverted_beam/analysis/trave_rov_verifiche.h"
#include "tests/modules/inverted_beam/analysis/trave_rov_fixture.h"

namespace dunor {
namespace {

DatiTraveRov DueCampate(int metodo) {
    DatiTraveRov d = test_rov::Trave({500, 500}, 100, 100, {40000, 80000, 40000});
    d.MetodoCalcolo = metodo;
    return d;
}

TEST(VerificheRovEsecuzione, EachMethodFillsTheRecordOfItsRun) {
    for (int metodo : {1, 0}) {
        const DatiTraveRov d = DueCampate(metodo);
        const MaterialiCalcolo m = test_rov::Materiali(d);
        const RisultatiTraveRov r = AnalisiWinkler(d, m, test_rov::Opzioni());
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        const VerificheTraveRov& v = r.Verifiche;
        EXPECT_TRUE(v.Eseguite);
        EXPECT_EQ(v.MetodoCalcolo, metodo);
        EXPECT_TRUE(v.Errore.empty()) << v.Errore;
        EXPECT_GT(v.AreaFerriAla, 0);
        if (metodo == 1) {
            EXPECT_GT(v.MuPositivo, 0);
            const double fi = std::stod(r.TestoFiStaffe.substr(r.TestoFiStaffe.size() - 2));
            const double Ast = std::numbers::pi * fi * fi / 400;
            const double VRsd = 0.9 * r.AltezzaUtile[1] * (2 * Ast / r.PassoStaffe) * r.MaterialiProgetto.Fyd;
            EXPECT_NEAR(v.VRsdTaglio, VRsd, 1e-3 * VRsd);
            // No side-bar share: the stirrups alone resist the largest shear.
            EXPECT_GE(v.VRsdTaglio, 1000 * std::fabs(r.TaglioMaxAppoggi));
            EXPECT_EQ(v.SigmaCPositivo, 0);
        } else {
            EXPECT_GT(v.SigmaCPositivo, 0);
            EXPECT_GT(v.SigmaFPositivo, 0);
            EXPECT_GT(v.TauTaglio, 0);
            EXPECT_EQ(v.MuPositivo, 0);
        }
    }
}

TEST(VerificheRovEsecuzione, RectangularBeamWithBedProjectionPassesItsFlange) {
    DatiTraveRov d = DueCampate(1);
    for (std::size_t i = 0; i < d.AltezzaAla.size(); ++i) d.AltezzaAla[i] = 0, d.BaseAnima[i] = 140;
    const MaterialiCalcolo m = test_rov::Materiali(d);
    const RisultatiTraveRov r = AnalisiWinkler(d, m, test_rov::Opzioni());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    ASSERT_GT(r.MomentoAla, 0);
    EXPECT_GT(r.Verifiche.MuAla, r.MomentoAla);
    EXPECT_GT(r.Verifiche.VRdAla, 0);
}

// Beams with and without cantilevers, light to heavy end loads, flanges of 25 to 40 cm and
// rectangles on their bed, by limit states: a run either stops with the flange's message or
// lays stirrups whose flange passes every check the run makes of it, wherever the largest
// settlement lies (a cantilever's flange among them).
TEST(VerificheRovEsecuzione, EveryRunThatEndsHasItsFlangePassing) {
    int riuscite = 0, fermate = 0, sbalzo = 0;
    for (double sl : {0.0, 150.0, 300.0})
        for (double sr : {0.0, 120.0})
            for (double P1 : {20000.0, 60000.0, 120000.0})
                for (double hf : {25.0, 30.0, 40.0, 0.0}) {
                    DatiTraveRov d = test_rov::Trave({500, 650}, sl, sr, {P1, 90000, 40000}, {3000, -2000, 0}, 1500);
                    d.MetodoCalcolo = 1;
                    for (std::size_t i = 0; i < d.AltezzaAla.size(); ++i) {
                        d.AltezzaAla[i] = hf;
                        if (hf == 0) d.BaseAnima[i] = d.BaseMaggiore[i];  // a rectangle on its bed
                    }
                    SCOPED_TRACE(::testing::Message()
                                 << "sbalzi " << sl << ", " << sr << " P1 " << P1 << " ala " << hf);
                    const RisultatiTraveRov r = AnalisiWinkler(d, test_rov::Materiali(d), test_rov::Opzioni());
                    if (!r.Riuscito) {
                        EXPECT_EQ(r.Messaggio.rfind("Verifica dell'ala \"", 0), 0u) << r.Messaggio;
                        ++fermate;
                        continue;
                    }
                    ++riuscite;
                    if (CampataPosizione(r.PosizioneCedimentoMax) == 0) ++sbalzo;
                    const VerificheTraveRov& v = r.Verifiche;
                    const MaterialiCalcolo& m = r.MaterialiProgetto;
                    const double dAla = (hf == 0 ? 80 : hf) - 4;
                    EXPECT_GE(v.VRdAla, std::fabs(r.TaglioAla));
                    EXPECT_GE(std::fabs(v.MuAla), std::fabs(r.MomentoAla));
                    EXPECT_LE(v.AsseNeutroAla / dAla, m.RapportoAsseNeutroLim);
                    EXPECT_LE(v.SigCRaraAla, m.SigCLimRara);
                    EXPECT_LE(v.SigSRaraAla, m.SigSLim2);
                    EXPECT_LE(v.SigCQPAla, m.SigCLimQP);
                    EXPECT_LE(v.SigSQPAla, m.SigSLim);
                }
    // The table reaches both outcomes and a flange checked in a cantilever.
    EXPECT_GT(riuscite, 0);
    EXPECT_GT(fermate, 0);
    EXPECT_GT(sbalzo, 0);
}

}  // namespace
}  // namespace dunor
