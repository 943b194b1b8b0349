// The checks as a user gets them: a two-span beam run by each method, its check values in the
// results record; the stirrups' resistance against 0.9 d (legs·A/s) fyd (NTC §4.1.2.3.5.2,
// cot θ = 1).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "modules/inverted_beam/analysis/trave_rov_analisi.h"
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

}  // namespace
}  // namespace dunor
