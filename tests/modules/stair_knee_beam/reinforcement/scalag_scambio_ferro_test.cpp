// One bar of the stair through the bar dialog's exchange: the main length it opens with and the
// ends it is snapped to, worked here from the plan lengths of a stair with landings 130 and 110
// and a flight of 300 (span 540 between the support axes), cantilevers 60 and 40.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "modules/stair_knee_beam/reinforcement/scalag_scambio_ferro.h"
#include "runtime/text.h"
#include "scalag_armatura_prova.h"

namespace dunor {
namespace {

struct ScambioFerro : ::testing::Test {
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t = prova::telaio(170, 60, 40);
    StatoDialogoFerri x;
    double O0() const { return t.OrigineArm[0]; }
    double O1() const { return t.OrigineArm[1]; }
    double O2() const { return t.OrigineArm[2]; }
    void SetUp() override { PreparaTabelleSG(a, e); }
    int barra(const char* tipo, double x1, double xn) {
        e.XCursore = (x1 + xn) / 2, e.YCursore = -200;
        ++a.NumFerri;
        LeggiFerroSG(a, e, t, tipo);
        const int i = a.NumFerri;
        a.Ferri.XVertice(i, 1) = x1;
        a.Ferri.XVertice(i, a.Ferri.NumVertici(i)) = xn;
        return i;
    }
    std::pair<int, int> apri(int i, int tratto) {
        e.TrattoCorrente = tratto;
        x = {};
        IngressoFerroSG(a, e, t, i, x);
        return {x.FeDlg_Lprinc, x.FeDlg_RifLprinc};
    }
    double xn(int i) const { return a.Ferri.XVertice(i, a.Ferri.NumVertici(i)); }
};

TEST_F(ScambioFerro, MainLengthsOpenedAndSnappedByHand) {
    using P = std::pair<int, int>;
    const int i = barra("app_sup", O1(), O1() + 540);
    EXPECT_EQ(apri(i, 1), P(0, -1));  // "intera campata"
    struct Caso { P scelta; double x1, xn; } casi[] = {
        {{1, 1}, O1() + 270, O1() + 540},      // "1/2 campata" da destra
        {{2, 0}, O1(), O1() + 360},            // "2/3 di campata": 2 × 540 / 3
        {{9, -1}, O1() - 15, O1() + 550},      // "1/4 + 1 + 1/4": 60/4 and 40/4 beyond the supports
        {{5, -1}, O1() - 30, O1() + 560},      // "1/2 + 1 + 1/2"
        {{-1, 1}, O1() - 30, O1() + 540},      // only the right end on the span's end
    };
    for (const auto& c : casi) {
        apri(i, 1);
        x.FeDlg_Lprinc = c.scelta.first, x.FeDlg_RifLprinc = c.scelta.second;
        ASSERT_TRUE(RitornoFerroSG(a, e, t, i, 1, x));
        EXPECT_DOUBLE_EQ(a.Ferri.XVertice(i, 1), c.x1) << c.scelta.first << "," << c.scelta.second;
        EXPECT_DOUBLE_EQ(xn(i), c.xn) << c.scelta.first << "," << c.scelta.second;
        // The developed length follows the new ends.
        EXPECT_NEAR(a.Ferri.LunghezzaFerro(i), c.xn - c.x1, 1e-9);
    }
    // From the middle of one cantilever to the middle of the other: "1/2 + 1 + 1/2" on the span;
    // on the left cantilever (no stretch before it) the tip to mid-span is "1 + 1/2" from the left.
    a.Ferri.XVertice(i, 1) = O1() - 30, a.Ferri.XVertice(i, a.Ferri.NumVertici(i)) = O2() + 20;
    EXPECT_EQ(apri(i, 1), P(5, -1));
    const int j = barra("app_inf", O0(), O1() + 270);
    EXPECT_EQ(apri(j, 0), P(4, 0));
    EXPECT_EQ(apri(j, 1), P(-1, -1));  // every row is of the stretch current when it opens
}

TEST_F(ScambioFerro, HairpinCountsAndCancel) {
    using P = std::pair<int, int>;
    // A left hairpin with both ends on the left support axis: "solo sbalzo" on the cantilever.
    const int m = barra("mol_sin", O1(), O1());
    EXPECT_EQ(apri(m, 0), P(0, 0));
    x.FeDlg_Lprinc = 2, x.FeDlg_RifLprinc = 0;  // "1 + 1/3 di campata"
    ASSERT_TRUE(RitornoFerroSG(a, e, t, m, 0, x));
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(m, 1), O1() + 180);
    EXPECT_DOUBLE_EQ(xn(m), O1());

    // The count as the dialog returns it: 12 is 12.
    const int i = barra("app_sup", O1(), O1() + 540);
    apri(i, 1);
    x.FeDlg_NumFer = 12;
    x.FeDlg_Fi = 20;
    ASSERT_TRUE(RitornoFerroSG(a, e, t, i, 1, x));
    EXPECT_EQ(a.Ferri.NumFerriGruppo(i), 12);
    EXPECT_EQ(a.Ferri.Diametro(i), 20);
    EXPECT_TRUE(rt::trim(a.Ferri.TestoFerro(i).str()).starts_with("12")) << a.Ferri.TestoFerro(i).str();

    // "Annulla": the area as it was written rewrites the bar with itself.
    const auto& f = a.Ferri;
    const auto istantanea = [&] {
        std::string s = std::to_string(f.NumFerriGruppo(i)) + " " + std::to_string(f.Diametro(i)) + " " +
                        f.TestoFerro(i).str() + " " + std::to_string(f.XEtichettaFi(i));
        for (int v = 1; v <= f.NumVertici(i); ++v)
            s += " " + std::to_string(f.XVertice(i, v)) + "," + std::to_string(f.YVertice(i, v));
        return s + " " + std::to_string(f.EstremoSin(i)) + " " + std::to_string(f.EstremoDes(i));
    };
    const std::string prima = istantanea();
    apri(i, 1);
    ASSERT_TRUE(RitornoFerroSG(a, e, t, i, 1, x));
    EXPECT_EQ(istantanea(), prima);
    EXPECT_FALSE(RitornoFerroSG(a, e, t, a.NumFerri + 1, 1, x));
}

}  // namespace
}  // namespace dunor
