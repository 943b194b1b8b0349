#include "modules/sections/window/pannello_acciaio.h"

#include <gtest/gtest.h>

#include "runtime/format.h"

namespace dunor::sez {
namespace {

struct CasoKc {
    std::string nome;
    double msx, mdx, mx, my;
    double msx_atteso, psi;
    std::string kc;
};
std::ostream& operator<<(std::ostream& o, const CasoKc& c) { return o << c.nome; }

class KcLineare : public ::testing::TestWithParam<CasoKc> {};

TEST_P(KcLineare, PsiEKc) {
    const auto& c = GetParam();
    const auto m = CalcolaKcLineare(c.msx, c.mdx, c.mx, c.my);
    EXPECT_DOUBLE_EQ(m.Msx, c.msx_atteso) << c.nome;
    EXPECT_DOUBLE_EQ(m.RapportoMomenti, c.psi) << c.nome;
    EXPECT_EQ(rt::format_number(m.FattoreKc, "0.00"), c.kc) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Momenti, KcLineare,
    ::testing::Values(CasoKc{"psi_negativo", 200, -100, 0, 0, 200, -0.5, "0.67"},  // 1 / 1.495
                      CasoKc{"mdx_maggiore", 100, 150, 0, 0, 100, 0, "0.75"},      // M dx reset to 0
                      CasoKc{"msx_dai_momenti", 0, 0, 300, 400, 500, 0, "0.75"},
                      CasoKc{"senza_momenti", 0, 0, 0, 0, 0, 0, "0.75"}),
    [](const auto& info) { return info.param.nome; });

TEST(Kc, VociDellaTabella) {
    EXPECT_EQ(FattoreKcVoce(1), 1.0);
    EXPECT_EQ(rt::format_number(*FattoreKcVoce(7), "0.00"), "0.77");
    EXPECT_EQ(FattoreKcVoce(8), 0.82);
    EXPECT_FALSE(FattoreKcVoce(9));
    EXPECT_FALSE(FattoreKcVoce(0));
}

}  // namespace
}  // namespace dunor::sez
