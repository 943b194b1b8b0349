// Stirrup blocks proposed for a span before the stirrup dialog.
#include <gtest/gtest.h>

#include <string>

#include "modules/continuous_beam/reinforcement/proposte_staffe.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "runtime/numbers.h"
#include "tests/modules/continuous_beam/reinforcement/trave_armature_prova.h"

namespace dunor {
namespace {

// An inner span of 500 between supports 30 wide.
struct Proposte : ::testing::Test {
    TraveArmature t = prova::Trave({{120, 50}, {400, 50}, {500, 50}, {400, 50}, {100, 50}}, 30);
    StatoArmature a;
    EditorTrave e;
    void SetUp() override { PreparaTabelle(a, e, t.n); }
    int Staffe(int j) const { return static_cast<int>(rt::val(a.Staffe.TestoBlocco(j).str())); }
};

TEST_F(Proposte, Uniforme) {
    const auto v = PropostaStaffe("uniforme", t, 2);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].tipo, "unico");
    EXPECT_EQ(v[0].inizio, 15);
    EXPECT_EQ(v[0].fine, 485);
    EXPECT_EQ(v[0].prima, 5);  // 470 = 23 × 20 + 10
    ASSERT_TRUE(InserisciProposta(a, e, t, v, 2));
    EXPECT_EQ(Staffe(1), 24);
    EXPECT_EQ(a.Staffe.XVerticeBlocco(1, 1), t.XA[2] + 15);
    EXPECT_EQ(a.Staffe.DistPrimaStaffa(1), 5);
}

TEST_F(Proposte, SinistraCentroDestra) {
    auto v = PropostaStaffe("sin_des", t, 2);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].inizio, 15);
    EXPECT_EQ(v[0].fine, 125);
    EXPECT_EQ(v[1].fine, 375);
    EXPECT_EQ(v[2].fine, 485);
    EXPECT_EQ(v[0].prima, 0);
    EXPECT_EQ(v[1].prima, 15);  // ((250 + 5 + 5) − 220) / 2 − 5
    EXPECT_EQ(v[2].prima, 5);
    ASSERT_TRUE(InserisciProposta(a, e, t, v, 2));
    EXPECT_EQ(Staffe(1), 8);
    EXPECT_EQ(Staffe(2), 12);  // a middle block inside the beam
    EXPECT_EQ(Staffe(3), 8);
    // The last stirrup of the right block stands on the face of support 3.
    EXPECT_EQ(a.Staffe.XVerticeBlocco(3, 1) + 5 + 15 * 7, t.XA[3] - 15);
}

TEST_F(Proposte, SbalziLiberoDalCopriferro) {
    EXPECT_EQ(PropostaStaffe("uniforme", t, 0)[0].inizio, t.Copriferro);
    EXPECT_EQ(PropostaStaffe("uniforme", t, 4)[0].fine, 100 - t.Copriferro);
    EXPECT_EQ(PropostaStaffe("sin_centro", t, 0)[0].fine, 30);
    EXPECT_TRUE(PropostaStaffe("altro", t, 2).empty());
}

// A request the table cannot hold whole adds nothing.
TEST_F(Proposte, TabellaPienaRifiutaTutto) {
    a.NumStaffe = a.Staffe.Capacita() - 2;
    const auto v = PropostaStaffe("sin_des", t, 2);
    EXPECT_FALSE(InserisciProposta(a, e, t, v, 2));
    EXPECT_EQ(a.NumStaffe, a.Staffe.Capacita() - 2);
    EXPECT_TRUE(InserisciProposta(a, e, t, PropostaStaffe("sin_centro", t, 2), 2));
    EXPECT_EQ(a.NumStaffe, a.Staffe.Capacita());
}

}  // namespace
}  // namespace dunor
