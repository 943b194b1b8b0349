// The keys on the rim-beam bar views: the arrows move a bar, a block or a label by the step with
// its labels, the view's edges refuse a key by the first vertex or the reference label, Delete
// asks for the deletion, and no selection moves nothing.
#include <gtest/gtest.h>

#include <tuple>

#include "modules/slab_opening/reinforcement/foro_tastiera.h"

namespace dunor {
namespace {

// A view 0 … 400 wide, top 10, 100 high, font 8, 0.5 cm a pixel: left edge x < 0, right edge
// x > 400 − 24, top y > 10, bottom y < −200 + 8. Bar 1: (5,0)-(300,0), labels (50,4) and (0,6);
// bar 2 of four vertices, its shown label (60,-5); block 1 from (20,-2).
struct Tavola {
    StatoArmature a;
    LimitiVistaForo v{0, 400, 10, 100, 8, 0.5};
    Tavola() {
        a.Ferri.Dimensiona(3, 6);
        a.Staffe.Dimensiona(2);
        a.Ferri.NumVertici(1) = 2;
        a.Ferri.XVertice(1, 1) = 5, a.Ferri.XVertice(1, 2) = 300;
        a.Ferri.XEtichettaFi(1) = 50, a.Ferri.YEtichettaFi(1) = 4;
        a.Ferri.XEtichettaPos(1) = 0, a.Ferri.YEtichettaPos(1) = 6;
        a.Ferri.NumVertici(2) = 4;
        a.Ferri.XEtichettaFe1(2) = 60, a.Ferri.YEtichettaFe1(2) = -5;
        a.NumFerri = 2;
        a.Staffe.NumVerticiBlocco(1) = 4;
        const double bx[] = {20, 70, 70, 20}, by[] = {-2, -2, -22, -22};
        for (int j = 1; j <= 4; ++j) a.Staffe.XVerticeBlocco(1, j) = bx[j - 1], a.Staffe.YVerticeBlocco(1, j) = by[j - 1];
        a.Staffe.XEtichettaBlocco(1) = 30, a.Staffe.YEtichettaBlocco(1) = 1;
        a.Staffe.XEtichettaPosBlocco(1) = 40, a.Staffe.YEtichettaPosBlocco(1) = 1;
        a.NumStaffe = 1;
    }
    void sel(const char* t, int ferro, int staffa) { a.TipoSelezione = t, a.FerroSel = ferro, a.StaffaSel = staffa; }
};

TEST(TastieraForo, FrecceSpostanoLaSelezione) {
    Tavola k;
    k.sel("Long", 1, 0);
    EsitoTastoForo e = TastoSelezioneForo(k.a, 39, 5, k.v);
    EXPECT_TRUE(e.mosso);
    EXPECT_EQ(e.tasto, 39);
    EXPECT_DOUBLE_EQ(k.a.Ferri.XVertice(1, 1), 10);
    EXPECT_DOUBLE_EQ(k.a.Ferri.XVertice(1, 2), 305);
    EXPECT_DOUBLE_EQ(k.a.Ferri.XEtichettaFi(1), 55);
    EXPECT_DOUBLE_EQ(k.a.Ferri.XEtichettaPos(1), 5);
    TastoSelezioneForo(k.a, 40, 5, k.v);
    EXPECT_DOUBLE_EQ(k.a.Ferri.YVertice(1, 2), -5);
    EXPECT_DOUBLE_EQ(k.a.Ferri.YEtichettaPos(1), 1);
    // The block with both its labels; a four-vertex bar's shown label; the "Pos." label alone.
    k.sel("Staf", 0, 1);
    TastoSelezioneForo(k.a, 37, 2, k.v);
    EXPECT_DOUBLE_EQ(k.a.Staffe.XVerticeBlocco(1, 3), 68);
    EXPECT_DOUBLE_EQ(k.a.Staffe.XEtichettaBlocco(1), 28);
    EXPECT_DOUBLE_EQ(k.a.Staffe.XEtichettaPosBlocco(1), 38);
    k.sel("LabFer", 2, 0);
    TastoSelezioneForo(k.a, 38, 1, k.v);
    EXPECT_DOUBLE_EQ(k.a.Ferri.YEtichettaFe1(2), -4);
    k.sel("LabPos", 1, 0);
    TastoSelezioneForo(k.a, 38, 1, k.v);
    EXPECT_DOUBLE_EQ(k.a.Ferri.YEtichettaPos(1), 2);
    EXPECT_DOUBLE_EQ(k.a.Ferri.YVertice(1, 1), -5) << "the bar stays";
}

TEST(TastieraForo, BordiDellaVistaEAltriTasti) {
    const struct {
        const char* caso;
        int tasto;
        double x1, y1, xe, ye;  // first vertex, reference label
        bool rifiutato;
    } casi[] = {
        {"left, vertex past the edge", 37, -0.5, 0, 50, 4, true},
        {"left, on the edge", 37, 0, 0, 50, 4, false},
        {"right, label past 376", 39, 5, 0, 376.5, 4, true},
        {"up, label above the top", 38, 5, 0, 50, 10.5, true},
        {"up, vertex on the top", 38, 5, 10, 50, 4, false},
        {"down, vertex below -192", 40, 5, -192.5, 50, 4, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        Tavola k;
        k.sel("Long", 1, 0);
        k.a.Ferri.XVertice(1, 1) = c.x1, k.a.Ferri.YVertice(1, 1) = c.y1;
        k.a.Ferri.XEtichettaFi(1) = c.xe, k.a.Ferri.YEtichettaFi(1) = c.ye;
        const EsitoTastoForo e = TastoSelezioneForo(k.a, c.tasto, 5, k.v);
        EXPECT_EQ(e.tasto, c.rifiutato ? 0 : c.tasto);
        EXPECT_EQ(e.mosso, !c.rifiutato);
        if (c.rifiutato) {
            EXPECT_DOUBLE_EQ(k.a.Ferri.XVertice(1, 1), c.x1);
        }
    }
    Tavola k;
    k.sel("Long", 1, 0);
    const EsitoTastoForo d = TastoSelezioneForo(k.a, 46, 5, k.v);
    EXPECT_TRUE(d.elimina);
    EXPECT_FALSE(d.mosso);
    EXPECT_FALSE(TastoSelezioneForo(k.a, 65, 5, k.v).mosso);
    // No bar picked for a bar kind, a profile, nothing: no move, no test.
    for (const auto& [t, f, s] : {std::tuple{"Long", 0, 0}, {"Staf", 1, 0}, {"Profilato", 1, 1}, {"", 1, 1}}) {
        k.sel(t, f, s);
        EXPECT_FALSE(TastoSelezioneForo(k.a, 39, 5, k.v).mosso) << t;
    }
    EXPECT_DOUBLE_EQ(k.a.Ferri.XVertice(1, 1), 5);
}

}  // namespace
}  // namespace dunor
