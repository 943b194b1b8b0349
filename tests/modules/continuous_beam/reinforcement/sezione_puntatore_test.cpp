// The bars of the cross-section at the pointer.
#include <gtest/gtest.h>

#include "modules/continuous_beam/reinforcement/leggi_ferro.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "modules/continuous_beam/reinforcement/sezione_puntatore.h"
#include "tests/modules/continuous_beam/reinforcement/trave_armature_prova.h"

namespace dunor {
namespace {

// Span 1 of 500, web 30, stirrup height 60 (depth 66, cover 3).
struct Sezione : ::testing::Test {
    TraveArmature t = prova::Trave({{150, 66}, {500, 66}, {400, 66}, {0, 66}});
    StatoArmature a;
    EditorTrave e;
    void SetUp() override { PreparaTabelle(a, e, t.n); }
    int Barra(const char* k, int gruppo, int p = 1) {
        ++a.NumFerri;
        e.CampataCorrente = p;
        e.XCursore = t.XA[p] + 200;
        e.YCursore = -300;
        LeggiFerro(a, e, t, k);
        a.Ferri.NumFerriGruppo(a.NumFerri) = gruppo;
        return a.NumFerri;
    }
    double x() const { return t.XA[1] + 250; }
};

TEST_F(Sezione, TreFerriInferioriA2_15_28) {
    for (int k = 0; k < 3; ++k) Barra("dir_inf", 1);
    const auto s = SezionePuntatore(a, t, 1, x());
    EXPECT_EQ(s.NumFerriInfSezione, 3);
    EXPECT_EQ(a.Ferri.XSezioneFerro(1, 1) + 2, 2);
    EXPECT_EQ(a.Ferri.XSezioneFerro(2, 1) + 2, 28);
    EXPECT_EQ(a.Ferri.XSezioneFerro(3, 1) + 2, 15);
    EXPECT_EQ(a.Ferri.YSezioneFerro(1, 1), -60);
}

TEST_F(Sezione, SuperioriEInferioriAgliAngoli) {
    const int i = Barra("dir_inf", 2), s = Barra("dir_sup", 2);
    const auto r = SezionePuntatore(a, t, 1, x());
    EXPECT_EQ(r.NumFerriSupSezione, 2);
    EXPECT_EQ(a.Ferri.XSezioneFerro(i, 1), a.Ferri.XSezioneFerro(s, 1));
    EXPECT_EQ(a.Ferri.XSezioneFerro(i, 2), a.Ferri.XSezioneFerro(s, 2));
    EXPECT_EQ(a.Ferri.XSezioneFerro(i, 2), 26);
    EXPECT_EQ(a.Ferri.YSezioneFerro(s, 1), 0);
    // Outside every bar: nothing crosses.
    SezionePuntatore(a, t, 2, t.XA[2] + 600);
    EXPECT_EQ(a.Ferri.YSezioneFerro(i, 1), 999);
    EXPECT_EQ(a.Ferri.YSezioneFerro(s, 2), 999);
}

// One group of 2 side bars in a 60 cm stirrup height: 20 and 40 below the top layer; two groups
// of one share the same spacing by their total.
TEST_F(Sezione, FerriDiParete) {
    const int p = Barra("dir_par", 2);
    SezionePuntatore(a, t, 1, x());
    EXPECT_EQ(a.Ferri.YSezioneFerro(p, 1), -20);
    EXPECT_EQ(a.Ferri.YSezioneFerro(p, 2), -40);
    a.Ferri.NumFerriGruppo(p) = 1;
    const int q = Barra("dir_par", 1);
    SezionePuntatore(a, t, 1, x());
    EXPECT_EQ(a.Ferri.YSezioneFerro(p, 1), -20);
    EXPECT_EQ(a.Ferri.YSezioneFerro(q, 1), -40);
}

TEST_F(Sezione, MollaEPiegato) {
    const int m = Barra("mol_sin", 2, 0);
    auto r = SezionePuntatore(a, t, 0, t.XA[0] + 75);
    EXPECT_TRUE(r.DoppiaPresenza);
    EXPECT_EQ(a.Ferri.YSezioneFerro(m, 1), 2 * t.Copriferro - 66);  // the bottom leg, set last
    // A bent bar on its sloping stretch: halfway down the bend.
    const int b = Barra("pie_inf", 1, 1);
    const double xm = (a.Ferri.XVertice(b, 2) + a.Ferri.XVertice(b, 3)) / 2;
    r = SezionePuntatore(a, t, 1, xm);
    EXPECT_EQ(r.NumFerriPiegatiSezione, 1);
    EXPECT_NEAR(a.Ferri.YSezioneFerro(b, 1), -t.H[1] / 2, 1e-9);
}

}  // namespace
}  // namespace dunor
