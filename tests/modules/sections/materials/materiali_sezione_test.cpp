#include "modules/sections/materials/materiali_sezione.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/materials/stato_materiali.h"
#include "common/stato.h"
#include "runtime/format.h"

namespace dunor::sez {
namespace {

struct CasoRck {
    std::string nome;
    double rck;
    double sigma, tau0, tau1, taut;
};
std::ostream& operator<<(std::ostream& o, const CasoRck& c) { return o << c.nome; }

class TensioniAutomatiche : public ::testing::TestWithParam<CasoRck> {};

// Cut, not rounded: 16.857 gives 16.85, and 1.1 × 16.85 = 18.535 gives 18.53.
TEST_P(TensioniAutomatiche, TroncateADueDecimali) {
    const auto& c = GetParam();
    const auto t = TensioniAmmissibiliCls(c.rck);
    ASSERT_TRUE(t.SigmaCAmm && t.TauC0 && t.TauC1 && t.TauTorsione) << c.nome;
    EXPECT_DOUBLE_EQ(*t.SigmaCAmm, c.sigma) << c.nome;
    EXPECT_DOUBLE_EQ(*t.TauC0, c.tau0) << c.nome;
    EXPECT_DOUBLE_EQ(*t.TauC1, c.tau1) << c.nome;
    EXPECT_DOUBLE_EQ(*t.TauTorsione, c.taut) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(Rck, TensioniAutomatiche,
                         ::testing::Values(CasoRck{"Rck250", 250, 85, 5.33, 16.85, 18.53},
                                           CasoRck{"Rck150", 150, 60, 4, 14, 15.4}),
                         [](const auto& info) { return info.param.nome; });

TEST(TensioniAutomatiche, ValoriNonPositiviNonScritti) {
    // Rck 0: σ = 22.5, τ0 = 2, τ1 = 9.71 are written; Rck −200 gives a negative σ
    const auto t = TensioniAmmissibiliCls(-200);
    EXPECT_FALSE(t.SigmaCAmm);
    EXPECT_TRUE(t.TauC1);
}

TEST(ClassiCls, IndiceDaRck) {
    EXPECT_EQ(IndiceClasseCls(100), 0);
    EXPECT_EQ(IndiceClasseCls(300), 4);
    EXPECT_EQ(IndiceClasseCls(1050), 15);
    EXPECT_FALSE(IndiceClasseCls(320));
    EXPECT_EQ(kClassiCls[4].nome, "C25/30");
}

TEST(AcciaiCA, IndiceDaFyk) {
    EXPECT_EQ(IndiceAcciaioCA(4500), 1);  // also for a project made with "B450A"
    EXPECT_EQ(IndiceAcciaioCA(std::nullopt), 1);
    EXPECT_EQ(IndiceAcciaioCA(2150), 5);
    EXPECT_FALSE(IndiceAcciaioCA(4000));
    EXPECT_EQ(kAcciaiCA[2].TipoAcciaio, "FeB44k");
    EXPECT_EQ(kAcciaiCA[3].sigma_amm, 2200);
}

TEST(AcciaiTA, Fe360) {
    EXPECT_EQ(kAcciaiTA[0].sigma_amm, 1600);
    EXPECT_EQ(rt::format_number(TauAmmAcciaio(1600), "0.0"), "923.8");
}

TEST(AcciaiSL, ListeERessistenze) {
    const auto aperti = AcciaiSL(0, 0, 0);
    ASSERT_EQ(aperti.voci.size(), 14u);
    EXPECT_EQ(aperti.didascalia, "Grado acciaio (sezione aperta):");
    EXPECT_EQ(aperti.voci[2].voce, "S 355              (EN 10025-2)");
    auto r = ResistenzeAcciaioSL(aperti, 2, 0, 0);
    EXPECT_EQ(r.Fyk, 3550);
    EXPECT_EQ(r.Ftk, 5100);
    r = ResistenzeAcciaioSL(aperti, 2, 0, 1);
    EXPECT_EQ(r.Fyk, 3350);
    EXPECT_EQ(r.Ftk, 4700);
    // the index carries over to the hollow list: S 355 H
    const auto cavi = AcciaiSL(0, 1, 0);
    ASSERT_EQ(cavi.voci.size(), 16u);
    EXPECT_EQ(cavi.voci[2].voce, "S 355 H              (EN 10210-1)");
    EXPECT_EQ(ResistenzeAcciaioSL(cavi, 2, 0, 0).Fyk, 3550);
    // S 460 N/NL (index 7) → hollow, over 40 mm: seven items, the first selected
    const auto cavi80 = AcciaiSL(0, 1, 1);
    ASSERT_EQ(cavi80.voci.size(), 7u);
    EXPECT_EQ(IndiceValido(7, cavi80.voci.size()), 0);
    EXPECT_EQ(cavi80.voci[0].voce, "S 235 H              (EN 10210-1)");
    // cold-formed: thickness ignored
    const auto freddo = AcciaiSL(1, 1, 1);
    ASSERT_EQ(freddo.voci.size(), 4u);
    EXPECT_EQ(freddo.didascalia, "Grado acciaio (laminati a freddo):");
    EXPECT_EQ(ResistenzeAcciaioSL(freddo, 3, 1, 1).Fyk, 3500);
    EXPECT_EQ(ResistenzeAcciaioSL(freddo, 3, 1, 1).Ftk, 4200);
    EXPECT_EQ(ResistenzeAcciaioSL(freddo, 9, 1, 0).Fyk, 0);
}

TEST(Legno, TensioniTA) {
    const auto t = TensioniLegnoTA("Non Resinoso", "II");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->SigmaTAmmLegno, 92);
    EXPECT_EQ(t->SigmaCAmmLegno, 102);
    EXPECT_EQ(t->SigmaFAmmLegno, 117);
    EXPECT_EQ(t->TauAmmLegno, 15);
    EXPECT_FALSE(TensioniLegnoTA("Resinoso", "IV"));
}

TEST(Legno, ClassiSL) {
    const auto gl20c = ClasseLegno(7, NomeClasseLegno(7), {});
    EXPECT_EQ(gl20c.NomeClasse, "Legno lamellare incollato GL20 c");
    EXPECT_EQ(gl20c.RhoK, 355);  // EN 14080, as GL22 c
    EXPECT_EQ(gl20c.Fc0K, 185);
    EXPECT_EQ(gl20c.Ft90K, 5);
    const auto c14 = ClasseLegno(14, NomeClasseLegno(14), {});
    EXPECT_EQ(c14.Ft0K, 72);
    EXPECT_EQ(c14.Ft90K, 4);
    EXPECT_EQ(c14.FrK, 12);
    ProprietaLegno prima;
    prima.FmK = 123;
    const auto fuori = ClasseLegno(30, "X", prima);
    EXPECT_EQ(fuori.NomeClasse, "X");
    EXPECT_EQ(fuori.FmK, 123);
}

// A class change recomputes the design values and keeps a limit-state coefficient the user
// set in the options; an empty grade becomes B450C.
TEST(ValoriProgetto, SeguonoLaClasseETengonoICoefficientiUtente) {
    AzzeraStatoProgramma();
    Materiali.Rck = 300;
    Materiali.GammaC = 1.6;
    Materiali.Impostati.GammaC = true;
    const auto v = AggiornaValoriProgetto();
    EXPECT_EQ(Materiali.TipoAcciaio, "B450C");
    EXPECT_EQ(v[3], 4500);
    EXPECT_DOUBLE_EQ(Materiali.GammaC, 1.6);
    EXPECT_NEAR(v[0], 0.83 * 300, 1);
    EXPECT_NEAR(v[1], 0.85 * v[0] / 1.6, 0.5);
    Materiali.Rck = 400;
    const auto w = AggiornaValoriProgetto();
    EXPECT_GT(w[0], v[0]);
    EXPECT_DOUBLE_EQ(Materiali.GammaC, 1.6);
}

}  // namespace
}  // namespace dunor::sez
