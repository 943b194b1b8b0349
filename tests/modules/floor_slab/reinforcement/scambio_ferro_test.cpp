// The slab's bar dialog exchange: the standard length the dialog opens with, the ends the
// returned one puts back, the end-shape indexes, the exchange area out and back, a cancelled
// dialog. The dialog itself is stood in for by what it writes into the exchange area.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"
#include "modules/floor_slab/reinforcement/aggiorna_valori.h"
#include "modules/floor_slab/reinforcement/leggi_ferro.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "modules/floor_slab/reinforcement/scambio_ferro.h"
#include "platform/headless/headless_backend.h"
#include "tests/modules/floor_slab/reinforcement/solaio_prova.h"

namespace dunor {
namespace {

using prova::Solaio;
using Coppia = std::pair<int, int>;

struct Scambio : ::testing::Test {
    platform::HeadlessBackend ui;
    StatoArmature a;
    EditorSolaio e;
    StatoDialogoFerri x;
    // Spans 400, 500, 400: XA 70, 470, 970, 1370. With a left cantilever of 120: 190, 590 …
    SolaioArmature s = Solaio({400, 500, 400});

    void Usa(const SolaioArmature& altro) {
        s = altro;
        a = {};
        e = {};
    }
    // A bar of kind k dropped at mid-part p, then its end vertices set to x1 and xn.
    int Barra(const char* k, int p, double x1, double xn) {
        if (a.Ferri.Capacita() < 1) PreparaTabelleSolaio(a, e, s.N);
        e.CampataCorrente = p;
        e.XCursore = s.X(p) + s.Luce(p) / 2;
        e.YCursore = -200;
        ++a.NumFerri;
        LeggiFerro(a, e, s, k);
        auto& f = a.Ferri;
        f.XVertice(a.NumFerri, 1) = x1;
        f.XVertice(a.NumFerri, f.NumVertici(a.NumFerri)) = xn;
        AggiornaValori(a, e, k, a.NumFerri);
        return a.NumFerri;
    }
    double X1(int i) const { return a.Ferri.XVertice(i, 1); }
    double Xn(int i) const { return a.Ferri.XVertice(i, a.Ferri.NumVertici(i)); }
};

// The six cases, and the computed one, as a table: the bar as it stands, the pair the dialog
// opens with, the pair it returns and where the ends go.
TEST_F(Scambio, StandardLengthsOutAndBack) {
    struct Caso {
        const char* nome;
        bool sbalzo;  // a left cantilever of 120
        const char* tipo;
        int S;
        double x1, xn;
        Coppia aperta, scelta;
        double x1_dopo, xn_dopo;
    };
    const double T = 400.0 / 3;
    const Caso casi[] = {
        // Span 2 whole; "1/2 campata" "da destra": the first vertex to mid-span, the last stays.
        {"whole span, half from the right", false, "dir_inf", 2, 470, 970, {0, -1}, {1, 1}, 720, 970},
        // Mid span 1 to mid span 3 over span 2.
        {"half + 1 + half", false, "dir_sup", 2, 270, 1170, {5, -1}, {5, -1}, 270, 1170},
        // No row: the ends keep what the dialog typed.
        {"no standard length", false, "pie_inf", 2, 471, 969, {-1, -1}, {-1, -1}, 480, 960},
        // The computed case: 470 to a third of span 3, then "3/4 di campata" "da destra".
        {"1 + 1/3 to 3/4 from the right", false, "dir_inf", 2, 470, 470 + 500 + T, {6, 0}, {3, 1}, 595, 970},
        // Left cantilever current: a left spring from a third of span 1 back to support 1.
        {"spring 1 + 1/3", true, "mol_sin", 0, 190 + T, 190, {2, 0}, {2, 0}, 190 + T, 190},
        // "1 + 1/2 campata" for a spring: the springs' table, tried after the first, sets both ends.
        {"spring 1 + 1/2", true, "mol_sin", 0, 190 + T, 190, {2, 0}, {1, 0}, 390, 190},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Usa(c.sbalzo ? Solaio({400, 500, 400}, {120, 24}) : Solaio({400, 500, 400}));
        const int i = Barra(c.tipo, c.S, c.x1, c.xn);
        e.CampataCorrente = c.S;
        ASSERT_EQ(IngressoDialogoFerroSolaio(a, e, s, i, x), c.tipo);
        EXPECT_EQ(Coppia(x.FeDlg_Lprinc, x.FeDlg_RifLprinc), c.aperta);
        // What the dialog returns: the pair chosen; where no row applies, the ends typed.
        x.FeDlg_Lprinc = c.scelta.first;
        x.FeDlg_RifLprinc = c.scelta.second;
        x.FeDlg_XVertici(1) = c.scelta.first < 0 ? c.x1_dopo : c.x1;
        x.FeDlg_XVertici(x.FeDlg_NumVertici) = c.scelta.first < 0 ? c.xn_dopo : c.xn;
        ASSERT_TRUE(RitornoDialogoFerroSolaio(a, e, s, i, x, true));
        EXPECT_DOUBLE_EQ(X1(i), c.x1_dopo);
        EXPECT_DOUBLE_EQ(Xn(i), c.xn_dopo);
    }
}

TEST_F(Scambio, CountDiameterLabelsAndStylesComeBack) {
    const int i = Barra("pie_inf", 2, 470, 970);
    auto& f = a.Ferri;
    e.CampataCorrente = 2;
    IngressoDialogoFerroSolaio(a, e, s, i, x);
    // Out: the record as it stands, the starts of parts 1 … N + 1 (entry 0 held at 0 for the
    // dialog's end rules), every bar's position code.
    EXPECT_EQ(x.FeDlg_NumFer, 1);
    EXPECT_EQ(x.FeDlg_Fi, 8);
    EXPECT_EQ(x.FeDlg_NumVertici, 6);
    EXPECT_EQ(x.FeDlg_FontNameFi, "Arial");
    EXPECT_EQ(x.FeDlg_FontSizeFi, 9.0f);
    EXPECT_EQ(x.FeDlg_CampataCorrente, 2);
    ASSERT_EQ(x.FeDlg_XInizioCampata.lbound(), 0);
    ASSERT_EQ(x.FeDlg_XInizioCampata.ubound(), 4);
    EXPECT_EQ(x.FeDlg_XInizioCampata(0), 0);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(x.FeDlg_XInizioCampata(k), s.X(k)) << k;
    ASSERT_EQ(a.CodiciPosFerri.ubound(), 1);
    EXPECT_EQ(a.CodiciPosFerri(1), "C2");

    // Back: 12 bars of 14 mm, the polyline shifted 10 right and 5 up; the labels follow the
    // first vertex, the styles and flags come back, TestoFerro agrees with AggiornaValori.
    const double xl = f.XEtichettaFi(i), yl = f.YEtichettaFi(i), xp = f.XEtichettaPos(i);
    x.FeDlg_NumFer = 12;
    x.FeDlg_Fi = 14;
    for (int k = 1; k <= 6; ++k) x.FeDlg_XVertici(k) += 10, x.FeDlg_YVertici(k) += 5;
    x.FeDlg_Lprinc = x.FeDlg_RifLprinc = -1;
    x.FeDlg_FontNameFi = "Times New Roman";
    x.FeDlg_BoldFi = true;
    x.FeDlg_MostraLtot = 0;
    x.FeDlg_EstremSin = 7;
    x.FeDlg_LancDes = 55;
    ASSERT_TRUE(RitornoDialogoFerroSolaio(a, e, s, i, x, true));
    EXPECT_EQ(f.NumFerriGruppo(i), 12);
    EXPECT_EQ(f.Diametro(i), 14);
    EXPECT_DOUBLE_EQ(X1(i), 480);
    EXPECT_DOUBLE_EQ(Xn(i), 980);
    EXPECT_DOUBLE_EQ(f.XEtichettaFi(i), xl + 10);
    EXPECT_DOUBLE_EQ(f.YEtichettaFi(i), yl + 5);
    EXPECT_DOUBLE_EQ(f.XEtichettaPos(i), xp + 10);
    EXPECT_EQ(rt::trim(f.FontFiNome(i).str()), "Times New Roman");
    EXPECT_EQ(f.FontFiNome(i).str().size(), 30u);
    EXPECT_TRUE(f.FontFiGrassetto(i));
    EXPECT_EQ(f.MostraLtot(i), 0);
    EXPECT_EQ(f.EstremoSin(i), 900);
    EXPECT_EQ(f.LancDes(i), 55);
    const std::string testo = f.TestoFerro(i).str();
    AggiornaValori(a, e, "pie_inf", i);
    EXPECT_EQ(f.TestoFerro(i).str(), testo);
    EXPECT_TRUE(rt::trim(testo).starts_with(prova::Ferri(12, 14) + "   L=")) << testo;
}

// An end code the list does not hold goes out as index 0, never as what a previous dialog left
// in the area, and comes back unchanged.
TEST_F(Scambio, EndCodeOutsideTheListStays) {
    const int i = Barra("dir_inf", 2, 470, 970);
    auto& f = a.Ferri;
    f.EstremoSin(i) = 45;      // a last-end code on the first end
    f.EstremoDes(i) = 270180;  // index 6
    x.FeDlg_EstremSin = 5;     // left by the last dialog
    IngressoDialogoFerroSolaio(a, e, s, i, x);
    EXPECT_EQ(x.FeDlg_EstremSin, 0);
    EXPECT_EQ(x.FeDlg_EstremDes, 6);
    ASSERT_TRUE(RitornoDialogoFerroSolaio(a, e, s, i, x, true));
    EXPECT_EQ(f.EstremoSin(i), 45);
    EXPECT_EQ(f.EstremoDes(i), 270180);
}

// Cancelled: nothing moves, not even the spring whose recognised pair the cantilever's table
// would re-anchor; a row not in use is refused.
TEST_F(Scambio, CancelLeavesTheBarAsItWas) {
    Usa(Solaio({400, 500, 400}, {120, 24}));
    // Over span 1 its ends read "1/2 campata" "da sinistra", a pair the springs' table would
    // send to 840 and 590.
    const int i = Barra("mol_sin", 0, 190, 390);
    e.CampataCorrente = 1;
    IngressoDialogoFerroSolaio(a, e, s, i, x);
    EXPECT_EQ(Coppia(x.FeDlg_Lprinc, x.FeDlg_RifLprinc), Coppia(1, 0));
    x.FeDlg_NumFer = 7;
    const std::string testo = a.Ferri.TestoFerro(i).str();
    EXPECT_FALSE(RitornoDialogoFerroSolaio(a, e, s, i, x, false));
    EXPECT_DOUBLE_EQ(X1(i), 190);
    EXPECT_DOUBLE_EQ(Xn(i), 390);
    EXPECT_EQ(a.Ferri.NumFerriGruppo(i), 1);
    EXPECT_EQ(a.Ferri.TestoFerro(i).str(), testo);
    EXPECT_EQ(IngressoDialogoFerroSolaio(a, e, s, 2, x), "");
    EXPECT_FALSE(RitornoDialogoFerroSolaio(a, e, s, 2, x, true));
}

}  // namespace
}  // namespace dunor
