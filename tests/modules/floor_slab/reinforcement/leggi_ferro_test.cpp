// The slab as the editor sees it, one bar made at the pointer, and the values a bar shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/floor_slab/reinforcement/aggiorna_valori.h"
#include "modules/floor_slab/reinforcement/leggi_ferro.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "tests/modules/floor_slab/reinforcement/solaio_prova.h"

namespace dunor {
namespace {

using prova::Ferri;
using prova::Sbalzo;
using prova::Solaio;

TEST(SolaioArmature, SupportOneIsSeventyFivePlusTheCantileverLoweredToAMultipleOfTen) {
    struct Caso {
        double sbalzo, atteso;
    };
    for (const Caso& c : {Caso{0, 70}, Caso{120, 190}, Caso{33, 100}, Caso{25, 100}, Caso{16, 90}, Caso{4, 70}})
        EXPECT_DOUBLE_EQ(XPrimoAppoggioSolaio(c.sbalzo), c.atteso) << c.sbalzo;
    // 120 cm cantilever, spans 400 and 500: the picture 1170 units wide, the free end at 70.
    const SolaioArmature s = Solaio({400, 500}, {120, 24});
    EXPECT_DOUBLE_EQ(LarghezzaScalaPicArm6(s), 1170);
    const std::vector<double> xa = AscisseAppoggiSolaio(s.L);
    ASSERT_EQ(xa.size(), 4u);
    EXPECT_DOUBLE_EQ(xa[0], 70);
    EXPECT_DOUBLE_EQ(xa[1], 190);
    EXPECT_DOUBLE_EQ(xa[2], 590);
    EXPECT_DOUBLE_EQ(xa[3], 1090);
    // The analysis rounds up, the editor down: read through the offset.
    EXPECT_DOUBLE_EQ(DeltaAscisseSolaio(s), -10);
}

TEST(SolaioArmature, PositionCodesByQuarters) {
    const SolaioArmature s = Solaio({400, 500}, {120, 24}, {100, 24});  // XA 70, 190, 590, 1090
    struct Caso {
        int parte;
        double x;
        const char* codice;
    };
    for (const Caso& c : {Caso{1, 190 + 100, "C1"}, Caso{1, 190 + 300, "C1"}, Caso{1, 190 + 99, "A1D"},
                          Caso{1, 190 + 301, "A2S"}, Caso{2, 590 + 10, "A2D"}, Caso{0, 70 + 100, "A1S"},
                          Caso{0, 70 + 10, ""}, Caso{3, 1090 + 10, "A3D"}, Caso{3, 1090 + 90, ""}}) {
        EXPECT_EQ(CodicePosizioneSolaio(s, c.parte, c.x), c.codice) << c.parte << " " << c.x;
    }
    EXPECT_EQ(AppoggioDelCodice("A12S"), 12);
    EXPECT_EQ(AppoggioDelCodice("C3"), 0);
    EXPECT_EQ(AppoggioDelCodice("A1X"), 0);
}

struct Editor : ::testing::Test {
    StatoArmature a;
    EditorSolaio e;
    SolaioArmature s = Solaio({400, 500});

    // A bar of kind k dropped at x over part p, row y.
    int Drop(const char* k, int p, double x, double y = -200) {
        if (a.Ferri.Capacita() < 1) PreparaTabelleSolaio(a, e, s.N);
        e.CampataCorrente = p;
        e.XCursore = x;
        e.YCursore = y;
        ++a.NumFerri;
        EXPECT_TRUE(LeggiFerro(a, e, s, k));
        return a.NumFerri;
    }
};

TEST_F(Editor, StraightBottomBarDroppedMidSpanOne) {
    const int i = Drop("dir_inf", 1, 70 + 200);
    const auto& f = a.Ferri;
    EXPECT_EQ(e.CodicePosFerro[static_cast<std::size_t>(i)], "C1");
    EXPECT_EQ(f.NumVertici(i), 2);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 1), 70);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 2), 470);
    EXPECT_DOUBLE_EQ(f.LancSin(i), 13);  // half support 1 less the cover: no left cantilever
    EXPECT_DOUBLE_EQ(f.LancDes(i), 40);
    EXPECT_EQ(f.TestoFerro(i).str(), rt::fixed_width(Ferri(1, 8) + "   L=473", 30));
    EXPECT_EQ(rt::trim(f.DescrizioneFerro(i).str()), "Diritto inferiore");
    EXPECT_EQ(a.TipoSelezione, "Long");
    EXPECT_EQ(a.FerroSel, i);
    EXPECT_EQ(f.NumPosizione(i), i);
    EXPECT_EQ(f.Diametro(i), 8);
    EXPECT_EQ(f.NumFerriGruppo(i), 1);
    EXPECT_EQ(f.SpessoreLinea(i), 2);
    EXPECT_EQ(f.StatoFerro(i), 1);
    // Labels: "Pos." 0.8 t above vertex 1; the length label centred on the bar, 1.2 t above.
    const double t = 13 * s.ScalaPicArm6;
    EXPECT_NEAR(f.YEtichettaPos(i), -200 + 0.8 * t, 1e-9);
    EXPECT_NEAR(f.XEtichettaFi(i), 270 - s.TW("2f10   L=473") / 2, 1e-9);
    EXPECT_NEAR(f.YEtichettaFi(i), -200 + 1.2 * t, 1e-9);
}

TEST_F(Editor, BentBarDroppedMidSpanTwo) {
    const int i = Drop("pie_inf", 2, 470 + 250);
    const auto& f = a.Ferri;
    const double x[] = {470, 585, 605, 835, 855, 970};
    const double y[] = {-200, -200, -220, -220, -200, -200};
    ASSERT_EQ(f.NumVertici(i), 6);
    for (int v = 1; v <= 6; ++v) {
        EXPECT_DOUBLE_EQ(f.XVertice(i, v), x[v - 1]) << v;
        EXPECT_DOUBLE_EQ(f.YVertice(i, v), y[v - 1]) << v;
    }
    EXPECT_NEAR(f.LunghezzaFerro(i), 500 + 2 * (std::sqrt(2.0) - 1) * 20, 1e-9);
    EXPECT_NEAR(f.LunghezzaFerro(i), 516.57, 0.005);
    EXPECT_DOUBLE_EQ(f.LancSin(i), 40);
    EXPECT_DOUBLE_EQ(f.LancDes(i), 13);
    EXPECT_EQ(rt::trim(f.TestoFerro(i).str()), Ferri(1, 8) + "   L=590");
    EXPECT_NEAR(e.LunghezzaFerro, 589.57, 0.005);
}

TEST_F(Editor, StraightBarsInTheCantilevers) {
    s = Solaio({400, 500}, {120, 24}, {100, 24});  // XA 70, 190, 590, 1090; free ends 70 and 1190
    // Middle of the left cantilever, and its outer quarter: the bar of the whole cantilever, its
    // first anchorage making it stop the cover inside the free end.
    for (double x : {70 + 60.0, 70 + 10.0})
        for (const char* k : {"dir_inf", "dir_sup"}) {
            const int i = Drop(k, 0, x);
            EXPECT_DOUBLE_EQ(a.Ferri.XVertice(i, 1), 70) << k << x;
            EXPECT_DOUBLE_EQ(a.Ferri.XVertice(i, 2), 190) << k << x;
            EXPECT_DOUBLE_EQ(a.Ferri.LancSin(i), -2) << k << x;
            EXPECT_EQ(e.CodicePosFerro[static_cast<std::size_t>(i)], "C0");
        }
    // Right cantilever: from the last support to the free end; a bottom one keeps L − cover.
    for (double x : {1090 + 50.0, 1090 + 90.0}) {
        const int i = Drop("dir_inf", 3, x);
        EXPECT_DOUBLE_EQ(a.Ferri.XVertice(i, 1), 1090);
        EXPECT_DOUBLE_EQ(a.Ferri.XVertice(i, 2), 1190);
        EXPECT_DOUBLE_EQ(a.Ferri.LancDes(i), 98);
    }
    // Span 1 with a left cantilever as deep as the slab: a straight bottom bar anchors 40 cm.
    EXPECT_DOUBLE_EQ(a.Ferri.LancSin(Drop("dir_inf", 1, 390)), 40);
}

TEST_F(Editor, EndStyles) {
    s = Solaio({400, 500}, {120, 24});
    const double A = 10;
    struct Caso {
        int stile;
        const char* tipo;
        int parte;
        double x;
        EstremiFerro atteso;
    };
    const Caso casi[] = {
        {1, "dir_sup", 1, 390, {180, 0, -A, 0, A, 0}},
        {1, "mol_sin", 0, 130, {0, 0, A, 0, A, 0}},
        {2, "dir_inf", 1, 390, {135, 45, -A, A, A, A}},
        {2, "dir_sup", 1, 390, {225, 315, -A, -A, A, -A}},
        // "A1D" in style 2: the first leg straight down, a left cantilever there or not.
        {2, "dir_sup", 1, 200, {270, 315, 0, -A, A, -A}},
        {2, "pie_inf", 1, 200, {270, 315, 0, -A, A, -A}},
        // The last support without a right cantilever.
        {2, "dir_sup", 2, 1040, {225, 270, -A, -A, 0, -A}},
        {2, "mol_sin", 0, 130, {315, 45, A, -A, 0, 0}},
        {3, "sup_inf", 1, 390, {270, 90, 0, -A, 0, A}},
        {4, "inf_sup", 1, 390, {900, 270180, A, A, -A, -A}},
        // Style 4 has no row for the bent bars: they take the straight bar's of their end layer.
        {4, "pie_inf", 1, 390, {2700, 270180, A, -A, -A, -A}},
        {4, "pie_sup", 1, 390, {900, 90180, A, A, -A, A}},
        // A style outside 1 … 4 counts as 1.
        {7, "dir_inf", 1, 390, {180, 0, -A, 0, A, 0}},
    };
    for (const Caso& c : casi) {
        PreparaTabelleSolaio(a, e, s.N);
        // Leftovers of a deleted bar in the slot must not survive.
        a.Ferri.EstremoSin(1) = 123, a.Ferri.DeltaXDes(1) = 77, a.Ferri.LancSin(1) = 999;
        s.TipoEstremi = c.stile;
        const int i = Drop(c.tipo, c.parte, c.x);
        const auto& f = a.Ferri;
        const EstremiFerro got{f.EstremoSin(i), f.EstremoDes(i), f.DeltaXSin(i), f.DeltaYSin(i), f.DeltaXDes(i), f.DeltaYDes(i)};
        EXPECT_EQ(got, c.atteso) << c.stile << " " << c.tipo << " " << c.x;
        EXPECT_NE(f.LancSin(i), 999);
    }
}

TEST_F(Editor, HairpinsAndOneBendBars) {
    s = Solaio({400, 500}, {120, 30}, {100, 16});  // left deeper, right thinner
    const auto& f = a.Ferri;
    int i = Drop("mol_sin", 0, 130);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 1), 190 + 100);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 2), 72);
    EXPECT_DOUBLE_EQ(f.YVertice(i, 3), -200 - 26);
    // The deeper cantilever pulls the bottom run's anchorage back to the support.
    EXPECT_DOUBLE_EQ(f.XVertice(i, 4), 190);
    EXPECT_DOUBLE_EQ(f.LancDes(i), 13);
    EXPECT_DOUBLE_EQ(f.DeltaXDes(i), 0);
    EXPECT_NEAR(f.LunghezzaFerro(i), 218 + 26 + 118, 1e-9);
    i = Drop("mol_des", 3, 1140);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 1), 1090 - 125);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 2), 1188);
    EXPECT_DOUBLE_EQ(f.YVertice(i, 3), -212);
    EXPECT_DOUBLE_EQ(f.LancDes(i), 40);  // the thinner cantilever keeps the anchorage
    // One bend at three quarters when dropped in the right half, its label over the longer run.
    i = Drop("sup_inf", 1, 190 + 300);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 2), 190 + 300 - 10);
    EXPECT_DOUBLE_EQ(f.YVertice(i, 4), -220);
    EXPECT_NEAR(f.LunghezzaFerro(i), 400 + (std::sqrt(2.0) - 1) * 20, 1e-9);
    EXPECT_NEAR(f.YEtichettaFi(i), -200 + 1.2 * s.TH(), 1e-9);
    i = Drop("inf_sup", 1, 190 + 100);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 2), 190 + 100 - 10);
    EXPECT_DOUBLE_EQ(f.YVertice(i, 3), -180);
    EXPECT_NEAR(f.YEtichettaFi(i), -180 + 1.2 * s.TH(), 1e-9);
}

TEST_F(Editor, AnUnknownKindMakesNoBar) {
    PreparaTabelleSolaio(a, e, s.N);
    e.CampataCorrente = 1;
    e.XCursore = 270;
    a.NumFerri = 1;
    EXPECT_FALSE(LeggiFerro(a, e, s, "dir_par"));
    EXPECT_EQ(a.Ferri.NumVertici(1), 0);
    EXPECT_EQ(rt::trim(a.Ferri.TipoFerro(1).str()), "");
}

TEST(AggiornaValori, LabelLengthsAndLegs) {
    StatoArmature a;
    EditorSolaio e;
    a.Ferri.Dimensiona(2, 6);
    auto& f = a.Ferri;
    const auto barra = [&](const char* tipo, double lunghezza, double es, double dxs, double dys, double ed, double dxd,
                           double dyd) {
        f.TipoFerro(1) = tipo;
        f.NumVertici(1) = 2;
        f.XVertice(1, 1) = 0, f.YVertice(1, 1) = 0;
        f.XVertice(1, 2) = lunghezza, f.YVertice(1, 2) = 0;
        f.NumFerriGruppo(1) = 2, f.Diametro(1) = 10;
        f.LancSin(1) = f.LancDes(1) = 0;
        f.EstremoSin(1) = es, f.DeltaXSin(1) = dxs, f.DeltaYSin(1) = dys;
        f.EstremoDes(1) = ed, f.DeltaXDes(1) = dxd, f.DeltaYDes(1) = dyd;
        AggiornaValori(a, e, tipo, 1);
        return e.LunghezzaFerro;
    };
    // Two 10 mm bars of 97.6 cm.
    barra("dir_inf", 97.6, 7, 3, 4, 7, 3, 4);
    EXPECT_EQ(rt::trim(f.TestoFerro(1).str()), Ferri(2, 10) + "   L=98");
    struct Caso {
        double es, dxs, dys, ed, dxd, dyd, gambe;
    };
    for (const Caso& c : {Caso{180, -10, 5, 0, 10, 5, 20}, Caso{90, 3, 10, 270, 3, -10, 20}, Caso{225, -3, -4, 45, 3, 4, 10},
                          Caso{900, 10, 10, 90180, -10, 10, 40}, Caso{2700, 6, -8, 270180, -6, -8, 28},
                          Caso{0, 10, 0, 180, -10, 0, 0}, Caso{45, 3, 4, 135, 3, 4, 0}})
        EXPECT_NEAR(barra("pie_sup", 100, c.es, c.dxs, c.dys, c.ed, c.dxd, c.dyd), 100 + c.gambe, 1e-12)
            << c.es << " " << c.ed;
    // Another kind: nothing changes.
    f.TestoFerro(1) = "fisso";
    f.TipoFerro(1) = "dir_par";
    AggiornaValori(a, e, "dir_par", 1);
    EXPECT_EQ(rt::trim(f.TestoFerro(1).str()), "fisso");
}

}  // namespace
}  // namespace dunor
