// Stirrup blocks placed by zone and written back from the dialog, against the zones, counts and
// remainders worked here: n = 1 + Fix(l / P), r = l − P (n − 1), a single block centred (r / 2).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "modules/stair_knee_beam/reinforcement/scalag_scambio_staffe.h"
#include "runtime/text.h"
#include "scalag_armatura_prova.h"

namespace dunor {
namespace {

struct Staffe : ::testing::Test {
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t = prova::telaio();
    StatoDialogoFerri x;
    void SetUp() override { PreparaTabelleSG(a, e); }
    InserimentoStaffeSG inserisci(const char* richiesta, int tratto) {
        e.TrattoCorrente = tratto;
        auto ins = InserisciStaffeSG(a, e, t, richiesta);
        x = {};
        IngressoStaffeSG(a, t, ins, x);
        return ins;
    }
    std::string blocco(int j) {
        const auto& s = a.Staffe;
        std::string r = rt::trim(s.TipoBlocco(j).str());
        for (int v = 1; v <= 4; ++v)
            r += " " + std::to_string(s.XVerticeBlocco(j, v)) + "," + std::to_string(s.YVerticeBlocco(j, v));
        return r + " " + std::to_string(s.PasBloc(j)) + " " + std::to_string(s.Lbloc(j)) + " " +
               std::to_string(s.DistPrimaStaffa(j)) + " " + rt::trim(s.TestoBlocco(j).str());
    }
};

TEST_F(Staffe, UniformOnAFiveMetreSpanCentresItsStirrups) {
    t.LuceTratti[1] = 500;  // supports 30 wide: zone 15 … 485, l = 470
    const auto ins = inserisci("uniforme", 1);
    ASSERT_EQ(ins.primo, 1);
    EXPECT_EQ(x.FeDlg_BloccoUnico, 0);
    EXPECT_EQ(x.FeDlg_BloccoSin, 0);
    EXPECT_EQ(x.FeDlg_BloccoCentr, 1);
    EXPECT_EQ(x.FeDlg_BloccoDes, 0);
    EXPECT_EQ(x.FeDlg_OrBlocCentr, 15);
    EXPECT_EQ(x.FeDlg_LblocCentr, 470);
    EXPECT_EQ(x.FeDlg_PasBlocCentr, 15);
    struct Caso { double passo; int n; double scostamento; } casi[] = {{15, 32, 2.5}, {20, 24, 5}};
    for (const auto& c : casi) {
        x.FeDlg_PasBlocCentr = c.passo;
        ASSERT_EQ(RitornoStaffeSG(a, e, t, ins, x), "");
        EXPECT_DOUBLE_EQ(a.Staffe.DistPrimaStaffa(1), c.scostamento) << c.passo;
        EXPECT_EQ(NumeroStaffeSG(a.Staffe, 1, t), c.n);
        EXPECT_TRUE(rt::trim(a.Staffe.TestoBlocco(1).str()).starts_with(std::to_string(c.n) + " ")) << c.passo;
        EXPECT_DOUBLE_EQ(a.Staffe.XVerticeBlocco(1, 1), t.OrigineArm[1] + 15);
        EXPECT_DOUBLE_EQ(a.Staffe.XVerticeBlocco(1, 4), t.OrigineArm[1] + 485);
    }
    // Two legs of 30 − 6 across and D = 44 high, hooks of 10: 2·24 + 2·44 + 2·10; four legs on a
    // beam deeper than wide: 2·24 + 4·44/3 + 20.
    EXPECT_DOUBLE_EQ(a.Staffe.LunghezzaStaffa(1), 156);
    x.FeDlg_BracBlocCentr = 4;
    ASSERT_EQ(RitornoStaffeSG(a, e, t, ins, x), "");
    EXPECT_NEAR(a.Staffe.LunghezzaStaffa(1), 48 + 4 * 44.0 / 3 + 20, 1e-9);
}

TEST_F(Staffe, LeftCantileverZoneAndItsOriginFromTheSupport) {
    t = prova::telaio(170, 120, 0);
    t.Copriferro = 2.5;
    const auto ins = inserisci("uniforme", 0);
    EXPECT_EQ(x.FeDlg_OrBlocCentr, 2.5);
    EXPECT_EQ(x.FeDlg_LblocCentr, 105 - 2.5);
    ASSERT_EQ(RitornoStaffeSG(a, e, t, ins, x), "");
    EXPECT_DOUBLE_EQ(a.Staffe.XVerticeBlocco(1, 1), t.OrigineArm[0] + 2.5);
    // Edited, the same block shows its origin from the left support axis: negative.
    InserimentoStaffeSG mod;
    mod.primo = mod.ultimo = 1;
    x = {};
    IngressoStaffeSG(a, t, mod, x);
    EXPECT_EQ(x.FeDlg_BloccoUnico, 1);
    EXPECT_EQ(x.FeDlg_BloccoCentr, 0);
    EXPECT_DOUBLE_EQ(x.FeDlg_OrBloc, 2.5 - 120);
    x.FeDlg_OrBloc = -110, x.FeDlg_Lbloc = 80;
    ASSERT_EQ(RitornoStaffeSG(a, e, t, mod, x), "");
    EXPECT_DOUBLE_EQ(a.Staffe.XVerticeBlocco(1, 1), t.OrigineArm[1] - 110);
    EXPECT_DOUBLE_EQ(a.Staffe.XVerticeBlocco(1, 2), t.OrigineArm[1] - 30);
    EXPECT_DOUBLE_EQ(a.Staffe.Lbloc(1), 80);
}

// "Annulla" writes back the values proposed: the three blocks keep the outlines they were built
// with, for a rising and a falling flight, and still get their offsets.
TEST_F(Staffe, ThreeBlocksCancelledKeepTheirOutlinesAndGetOffsets) {
    for (double dl : {170.0, -170.0}) {
        t = prova::telaio(dl);
        PreparaTabelleSG(a, e);
        const auto ins = inserisci("sin_des", 1);
        ASSERT_EQ(ins.tipi, (std::vector<std::string>{"sinistra", "centro", "destra"}));
        EXPECT_EQ(x.FeDlg_BloccoSin + x.FeDlg_BloccoCentr + x.FeDlg_BloccoDes, 3);
        EXPECT_EQ(x.FeDlg_BloccoUnico, 0);
        const double q = dl > 0 ? t.AscissaGinocchioSx1 : t.AscissaGinocchioSx2;
        const double p = dl > 0 ? t.AscissaGinocchioDx2 : t.AscissaGinocchioDx1;
        EXPECT_DOUBLE_EQ(x.FeDlg_OrBlocCentr, q);
        EXPECT_DOUBLE_EQ(x.FeDlg_OrBlocDes, p);
        double prima[3][4][2];
        for (int j = 1; j <= 3; ++j)
            for (int v = 1; v <= 4; ++v)
                prima[j - 1][v - 1][0] = a.Staffe.XVerticeBlocco(j, v), prima[j - 1][v - 1][1] = a.Staffe.YVerticeBlocco(j, v);
        ASSERT_EQ(RitornoStaffeSG(a, e, t, ins, x), "");
        for (int j = 1; j <= 3; ++j)
            for (int v = 1; v <= 4; ++v) {
                EXPECT_NEAR(a.Staffe.XVerticeBlocco(j, v), prima[j - 1][v - 1][0], 1e-9) << dl << " " << j << v;
                EXPECT_NEAR(a.Staffe.YVerticeBlocco(j, v), prima[j - 1][v - 1][1], 1e-9) << dl << " " << j << v;
            }
        // By hand: left zone 15 … q at 15, right p … 525 at 15, the flight's block along the slope at 20.
        const double rs = (q - 15) - 15 * std::trunc((q - 15) / 15), rd = (525 - p) - 15 * std::trunc((525 - p) / 15);
        const double ca = std::cos(t.AngoloRampa);
        const double Lc = (a.Staffe.XVerticeBlocco(2, 2) - a.Staffe.XVerticeBlocco(2, 1)) / ca;
        EXPECT_EQ(a.Staffe.DistPrimaStaffa(1), 0);
        EXPECT_NEAR(a.Staffe.DistPrimaStaffa(3), rd, 1e-9);
        EXPECT_NEAR(a.Staffe.DistPrimaStaffa(2), ca * ((rs + rd + Lc - 20 * (std::trunc(Lc / 20) - 1)) / 2 - rs), 1e-9);
        // An edited flight block moved 10 along the plan rises with the flight.
        InserimentoStaffeSG mod;
        mod.primo = mod.ultimo = 2;
        x = {};
        IngressoStaffeSG(a, t, mod, x);
        EXPECT_NEAR(x.FeDlg_OrBloc, q, 1e-9);
        x.FeDlg_OrBloc += 10;
        ASSERT_EQ(RitornoStaffeSG(a, e, t, mod, x), "");
        for (int v = 1; v <= 4; ++v) {
            EXPECT_NEAR(a.Staffe.XVerticeBlocco(2, v), prima[1][v - 1][0] + 10, 1e-9) << dl << v;
            EXPECT_NEAR(a.Staffe.YVerticeBlocco(2, v), prima[1][v - 1][1] + 10 * std::tan(t.AngoloRampa), 1e-9) << dl << v;
        }
    }
}

// A pitch of 0 from the dialog made the count infinite and hung the redraw: refused whole, with
// nothing written; so are a negative pitch, one that is no number and a length of 0.
TEST_F(Staffe, BadPitchOrLengthIsRefusedAndNothingChanges) {
    const auto ins = inserisci("sin_des", 1);
    const std::string b1 = blocco(1), b2 = blocco(2), b3 = blocco(3);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso { double StatoDialogoFerri::*campo; double v; const char* atteso; } casi[] = {
        {&StatoDialogoFerri::FeDlg_PasBlocCentr, 0, "Blocco Centrale: il passo deve essere un numero maggiore di zero."},
        {&StatoDialogoFerri::FeDlg_PasBlocDes, -5, "Blocco Destro: il passo deve essere un numero maggiore di zero."},
        {&StatoDialogoFerri::FeDlg_PasBlocSin, nan, "Blocco Sinistro: il passo deve essere un numero maggiore di zero."},
        {&StatoDialogoFerri::FeDlg_LblocSin, 0, "Blocco Sinistro: l'ampiezza deve essere un numero maggiore di zero."},
    };
    for (const auto& c : casi) {
        StatoDialogoFerri y = x;
        y.FeDlg_LancStaf = 99;
        y.*(c.campo) = c.v;
        EXPECT_EQ(RitornoStaffeSG(a, e, t, ins, y), c.atteso);
        EXPECT_EQ(blocco(1), b1);
        EXPECT_EQ(blocco(2), b2);
        EXPECT_EQ(blocco(3), b3);
        EXPECT_EQ(a.Staffe.LancStaf(1), x.FeDlg_LancStaf);
    }
    InserimentoStaffeSG mod;
    mod.primo = mod.ultimo = 2;
    IngressoStaffeSG(a, t, mod, x);
    x.FeDlg_PasBloc = 0;
    EXPECT_EQ(RitornoStaffeSG(a, e, t, mod, x), "Blocco: il passo deve essere un numero maggiore di zero.");
    EXPECT_EQ(blocco(2), b2);
}

TEST_F(Staffe, TheTwentyFirstBlockIsRefusedAndAPartialInsertionIsNotMade) {
    for (int i = 0; i < 20; ++i) ASSERT_GT(inserisci("uniforme", 1).primo, 0) << i;
    const std::string ultimo = blocco(20);
    auto ins = inserisci("uniforme", 1);
    EXPECT_EQ(ins.primo, 0);
    EXPECT_EQ(ins.messaggio, "Non è possibile inserire ulteriori blocchi di staffe");
    EXPECT_EQ(a.NumStaffe, 20);
    EXPECT_EQ(blocco(20), ultimo);
    a.NumStaffe = 18;  // room for two: the three of "sin_des" go whole or not at all
    ins = inserisci("sin_des", 1);
    EXPECT_EQ(ins.messaggio, "Non è possibile inserire ulteriori blocchi di staffe");
    EXPECT_EQ(a.NumStaffe, 18);
    EXPECT_EQ(RitornoStaffeSG(a, e, t, ins, x), "Blocco di staffe inesistente.");
    ins = inserisci("a_caso", 1);
    EXPECT_EQ(ins.primo, 0);
    EXPECT_EQ(ins.messaggio, "");
    EXPECT_EQ(a.NumStaffe, 18);
}

}  // namespace
}  // namespace dunor
