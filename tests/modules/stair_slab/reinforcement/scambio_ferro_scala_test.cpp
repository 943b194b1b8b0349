// The stair's bar dialog exchange over its three stretches: the standard main lengths found from
// the bar's ends on the span and on a cantilever (the neighbours' halves), a bar matching none
// opening with no length chosen and keeping the ends edited in the dialog, a cancelled dialog.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"
#include "modules/stair_slab/reinforcement/predisposizione_ferri_scala.h"
#include "modules/stair_slab/reinforcement/scambio_ferro_scala.h"

namespace dunor {
namespace {

struct ScambioScala : ::testing::Test {
    StatoArmature a;
    GeometriaFerriScala g;
    void SetUp() override {
        a.Ferri.Dimensiona(kMaxFerriScala, 6);
        g.OrigineArm = {0, 100, 700};
        g.LuceTratti = {100, 600, 80};
    }
    // Row 1 as a bar of kind `tipo` from x1 to xn (a hairpin: its legs' ends, bent at the tip).
    void Barra(const char* tipo, double x1, double xn) {
        a.NumFerri = 1;
        auto& f = a.Ferri;
        f.TipoFerro(1) = tipo;
        f.NumFerriGruppo(1) = 3, f.Diametro(1) = 12;
        const bool molla = std::string(tipo).starts_with("mol_");
        f.NumVertici(1) = molla ? 4 : 2;
        if (molla) {
            const double v[4][2] = {{x1, 0}, {2.5, 0}, {2.5, -11}, {xn, -11}};
            for (int k = 0; k < 4; ++k) f.XVertice(1, k + 1) = v[k][0], f.YVertice(1, k + 1) = v[k][1];
        } else {
            f.XVertice(1, 1) = x1, f.XVertice(1, 2) = xn, f.YVertice(1, 1) = f.YVertice(1, 2) = 0;
        }
    }
};

TEST_F(ScambioScala, TheStandardLengthsOverTheSpanAndACantilever) {
    struct Caso {
        const char* tipo;
        int T;
        double x1, xn;
        int lprinc, rif;
    };
    // The span: o 100, e 700, half the left cantilever 50, half the right one 40.
    const Caso casi[] = {
        {"sup_pos", 1, 100, 700, 0, -1}, {"sup_pos", 1, 100, 740, 4, 0}, {"sup_pos", 1, 50, 700, 4, 1},
        {"sup_pos", 1, 50, 740, 5, -1},  {"inf_pos", 1, 100, 400, 1, 0}, {"inf_pos", 1, 400, 700, 1, 1},
        {"inf_pos", 1, 103, 693, -1, -1},
        // The left cantilever: nothing before it, half the span after it.
        {"app_sup", 0, 0, 100, 0, -1},   {"app_sup", 0, 0, 400, 4, 0},
        {"mol_sin", 0, 100, 100, 0, 0},  {"mol_sin", 0, 400, 100, 1, 0}, {"mol_sin", 0, 70, 70, -1, -1},
    };
    for (const Caso& c : casi) {
        Barra(c.tipo, c.x1, c.xn);
        StatoDialogoFerri x;
        EXPECT_EQ(IngressoDialogoFerroScala(a, g, c.T, 1, x), c.tipo);
        EXPECT_EQ(x.FeDlg_Lprinc, c.lprinc) << c.tipo << " " << c.x1 << " " << c.xn;
        EXPECT_EQ(x.FeDlg_RifLprinc, c.rif) << c.tipo << " " << c.x1 << " " << c.xn;
    }
}

// No standard length: the ends come back as the dialog edited them; a cancel or a count beyond
// 20 leaves the bar as it was.
TEST_F(ScambioScala, NoStandardLengthKeepsTheEditedEndsAndACancelKeepsTheBar) {
    Barra("inf_pos", 103, 693);
    StatoDialogoFerri x;
    IngressoDialogoFerroScala(a, g, 1, 1, x);
    ASSERT_EQ(x.FeDlg_Lprinc, -1);
    x.FeDlg_XVertici(1) = 111;
    x.FeDlg_XVertici(2) = 650;
    StatoDialogoFerri annullato = x;
    EXPECT_FALSE(RitornoDialogoFerroScala(a, g, 1, 1, annullato, false));
    EXPECT_EQ(a.Ferri.XVertice(1, 1), 103);
    annullato.FeDlg_NumFer = 21;
    EXPECT_FALSE(RitornoDialogoFerroScala(a, g, 1, 1, annullato, true));
    EXPECT_EQ(a.Ferri.XVertice(1, 2), 693);
    ASSERT_TRUE(RitornoDialogoFerroScala(a, g, 1, 1, x, true));
    EXPECT_EQ(a.Ferri.XVertice(1, 1), 111);
    EXPECT_EQ(a.Ferri.XVertice(1, 2), 650);
}

}  // namespace
}  // namespace dunor
