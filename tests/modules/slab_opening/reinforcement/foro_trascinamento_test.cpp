// The pointer over the rim-beam bar views: the snap step and the cursor rounded to it, and the
// drag of a bar, a block or a label from the start state of its press, by translation, with the
// orthogonal rule and about an armed pivot.
#include <gtest/gtest.h>

#include "modules/slab_opening/reinforcement/foro_trascinamento.h"

namespace dunor {
namespace {

TEST(SnapForo, PassoEArrotondamento) {
    EXPECT_DOUBLE_EQ(PassoSnapForoDi(false, 5).passo, 1);
    EXPECT_FALSE(PassoSnapForoDi(false, -3).azzera_casella);
    EXPECT_DOUBLE_EQ(PassoSnapForoDi(true, 5).passo, 5);
    for (double v : {0.0, -2.0}) {
        EXPECT_DOUBLE_EQ(PassoSnapForoDi(true, v).passo, 1) << v;
        EXPECT_TRUE(PassoSnapForoDi(true, v).azzera_casella) << v;
    }
    // Step 5: halfway values go upwards, on both sides of zero.
    const struct {
        double v, passo, atteso;
    } casi[] = {{7.49, 5, 5}, {7.5, 5, 10}, {-7.5, 5, -5}, {-7.51, 5, -10}, {0, 5, 0},
                {12.3, 1, 12}, {-0.4, 1, 0}, {3.26, 0.5, 3.5}, {101, 10, 100}};
    for (const auto& c : casi) {
        const std::optional<double> r = ArrotondaSnapForo(c.v, c.passo);
        ASSERT_TRUE(r.has_value()) << c.v;
        EXPECT_NEAR(*r, c.atteso, 1e-9) << c.v << " by " << c.passo;
    }
    // A step of no whole hundredth cannot round: the cursor keeps its raw value.
    EXPECT_FALSE(ArrotondaSnapForo(7.3, 0.004).has_value());
}

// Bar 1: six vertices along y = 0 at x = 0, 20 … 100, labels at (10, 5) and (0, 8); bar 2: a
// side bar (0,-10) (200,-10) (0,-30) (200,-30) ... as its vertices 1, 2, 3, 4 with ends 1/3 and
// 2/4; block 1: (10,0) (60,0) (60,-20) (10,-20), labels (30, 2) and (30, 6).
struct Tavola {
    StatoArmature a;
    Tavola() {
        a.Ferri.Dimensiona(4, 6);
        a.Staffe.Dimensiona(2);
        a.Ferri.TipoFerro(1) = "pie_inf";
        a.Ferri.NumVertici(1) = 6;
        for (int j = 1; j <= 6; ++j) a.Ferri.XVertice(1, j) = 20 * (j - 1), a.Ferri.YVertice(1, j) = 0;
        a.Ferri.XEtichettaFi(1) = 10, a.Ferri.YEtichettaFi(1) = 5;
        a.Ferri.XEtichettaPos(1) = 0, a.Ferri.YEtichettaPos(1) = 8;
        a.Ferri.TipoFerro(2) = "dir_par";
        a.Ferri.NumVertici(2) = 4;
        const double px[] = {0, 200, 0, 200}, py[] = {-10, -10, -30, -30};
        for (int j = 1; j <= 4; ++j) a.Ferri.XVertice(2, j) = px[j - 1], a.Ferri.YVertice(2, j) = py[j - 1];
        a.Ferri.XEtichettaFe1(2) = 50, a.Ferri.YEtichettaFe1(2) = -5;
        a.NumFerri = 2;
        const double bx[] = {10, 60, 60, 10}, by[] = {0, 0, -20, -20};
        a.Staffe.NumVerticiBlocco(1) = 4;
        for (int j = 1; j <= 4; ++j) a.Staffe.XVerticeBlocco(1, j) = bx[j - 1], a.Staffe.YVerticeBlocco(1, j) = by[j - 1];
        a.Staffe.XEtichettaBlocco(1) = 30, a.Staffe.YEtichettaBlocco(1) = 2;
        a.Staffe.XEtichettaPosBlocco(1) = 30, a.Staffe.YEtichettaPosBlocco(1) = 6;
        a.NumStaffe = 1;
    }
    TrascinamentoForo premi(const char* tipo, int ferro, int staffa, double x, double y) {
        a.TipoSelezione = tipo;
        a.FerroSel = ferro;
        a.StaffaSel = staffa;
        return InizioTrascinamentoForo(a, x, y, {});
    }
};

// With the constraint a move of (12, 5) gives (12, 0) and the next one of (3, 8) gives (0, 8),
// each from the press: the vertices and both labels alike, for a bar and for a block.
TEST(TrascinamentoForo, TraslazioneOrtogonale) {
    Tavola k;
    const TrascinamentoForo t = k.premi("Long", 1, 0, 40, 0);
    EXPECT_TRUE(TrascinaSelezioneForo(k.a, t, 52, 5, true, 0, 0).mosso);
    EXPECT_DOUBLE_EQ(k.a.Ferri.XVertice(1, 6), 112);
    EXPECT_DOUBLE_EQ(k.a.Ferri.YVertice(1, 6), 0);
    EXPECT_DOUBLE_EQ(k.a.Ferri.XEtichettaFi(1), 22);
    EXPECT_DOUBLE_EQ(k.a.Ferri.XEtichettaPos(1), 12);
    const EsitoTrascinamentoForo e = TrascinaSelezioneForo(k.a, t, 43, 8, true, 0, 0);
    EXPECT_EQ(e.aggiorna, "");
    for (int j = 1; j <= 6; ++j) {
        EXPECT_DOUBLE_EQ(k.a.Ferri.XVertice(1, j), 20 * (j - 1)) << j;
        EXPECT_DOUBLE_EQ(k.a.Ferri.YVertice(1, j), 8) << j;
    }
    EXPECT_DOUBLE_EQ(k.a.Ferri.XEtichettaFi(1), 10);
    EXPECT_DOUBLE_EQ(k.a.Ferri.YEtichettaFi(1), 13);
    EXPECT_DOUBLE_EQ(k.a.Ferri.YEtichettaPos(1), 16);
    // Without the constraint both ways; the block's two labels follow.
    const TrascinamentoForo s = k.premi("Staf", 0, 1, 20, -10);
    TrascinaSelezioneForo(k.a, s, 32, -5, false, 0, 0);
    EXPECT_DOUBLE_EQ(k.a.Staffe.XVerticeBlocco(1, 3), 72);
    EXPECT_DOUBLE_EQ(k.a.Staffe.YVerticeBlocco(1, 3), -15);
    EXPECT_DOUBLE_EQ(k.a.Staffe.XEtichettaBlocco(1), 42);
    EXPECT_DOUBLE_EQ(k.a.Staffe.YEtichettaPosBlocco(1), 11);
}

// A four-vertex bar moves the count label the view shows (its first end's); a label alone.
TEST(TrascinamentoForo, EtichetteMosse) {
    Tavola k;
    TrascinaSelezioneForo(k.a, k.premi("Long", 2, 0, 0, -10), 10, -10, false, 0, 0);
    EXPECT_DOUBLE_EQ(k.a.Ferri.XEtichettaFe1(2), 60);
    EXPECT_DOUBLE_EQ(k.a.Ferri.XEtichettaFi(2), 0);
    Tavola l;
    TrascinaSelezioneForo(l.a, l.premi("LabPos", 1, 0, 0, 8), 5, 10, false, 0, 0);
    EXPECT_DOUBLE_EQ(l.a.Ferri.XEtichettaPos(1), 5);
    EXPECT_DOUBLE_EQ(l.a.Ferri.YEtichettaPos(1), 10);
    EXPECT_DOUBLE_EQ(l.a.Ferri.XVertice(1, 1), 0) << "the bar stays";
    TrascinaSelezioneForo(l.a, l.premi("LabFer", 1, 0, 10, 5), 20, 5, false, 0, 0);
    EXPECT_DOUBLE_EQ(l.a.Ferri.XEtichettaFi(1), 20);
    // Nothing picked, or a profile: nothing moves.
    for (const char* tipo : {"", "Profilato"}) {
        Tavola m;
        EXPECT_FALSE(TrascinaSelezioneForo(m.a, m.premi(tipo, 1, 1, 0, 0), 30, 30, false, 0, 0).mosso) << tipo;
        EXPECT_DOUBLE_EQ(m.a.Ferri.XVertice(1, 2), 20);
    }
}

// Pivot at vertex 2, grab at vertex 4 of the six-vertex bar: 3 … 6 move, 1 and 2 stay, the
// labels stay and the bar's lengths are to be rebuilt; a grab below the pivot moves 1 only.
TEST(TrascinamentoForo, PernoSulVertice) {
    Tavola k;
    const TrascinamentoForo t = k.premi("Long", 1, 0, 60, 0);
    const EsitoTrascinamentoForo e = TrascinaSelezioneForo(k.a, t, 70, -4, false, 2, 4);
    EXPECT_EQ(e.aggiorna, "Long");
    EXPECT_EQ(e.riga, 1);
    for (int j = 1; j <= 6; ++j) {
        EXPECT_DOUBLE_EQ(k.a.Ferri.XVertice(1, j), 20 * (j - 1) + (j > 2 ? 10 : 0)) << j;
        EXPECT_DOUBLE_EQ(k.a.Ferri.YVertice(1, j), j > 2 ? -4 : 0) << j;
    }
    EXPECT_DOUBLE_EQ(k.a.Ferri.XEtichettaFi(1), 10);
    TrascinaSelezioneForo(k.a, t, 55, 0, false, 2, 1);
    EXPECT_DOUBLE_EQ(k.a.Ferri.XVertice(1, 1), -5);
    EXPECT_DOUBLE_EQ(k.a.Ferri.XVertice(1, 2), 20);
    EXPECT_DOUBLE_EQ(k.a.Ferri.XVertice(1, 3), 50) << "where the last move that moved it left it";
    // Grab on the pivot: nothing moves.
    TrascinaSelezioneForo(k.a, t, 90, 9, false, 2, 2);
    EXPECT_DOUBLE_EQ(k.a.Ferri.XVertice(1, 1), -5);
    EXPECT_DOUBLE_EQ(k.a.Ferri.XVertice(1, 2), 20);
    // A side bar pivoted at vertex 1 stretches its other end (2 and 4) along X alone; a block
    // pivoted at vertex 2 its first end (1 and 3).
    const TrascinamentoForo p = k.premi("Long", 2, 0, 200, -10);
    TrascinaSelezioneForo(k.a, p, 230, 15, true, 1, 2);
    EXPECT_DOUBLE_EQ(k.a.Ferri.XVertice(2, 2), 230);
    EXPECT_DOUBLE_EQ(k.a.Ferri.XVertice(2, 4), 230);
    EXPECT_DOUBLE_EQ(k.a.Ferri.YVertice(2, 2), -10);
    EXPECT_DOUBLE_EQ(k.a.Ferri.XVertice(2, 1), 0);
    const TrascinamentoForo s = k.premi("Staf", 0, 1, 10, 0);
    const EsitoTrascinamentoForo b = TrascinaSelezioneForo(k.a, s, 4, 7, false, 2, 1);
    EXPECT_EQ(b.aggiorna, "Staf");
    EXPECT_DOUBLE_EQ(k.a.Staffe.XVerticeBlocco(1, 1), 4);
    EXPECT_DOUBLE_EQ(k.a.Staffe.XVerticeBlocco(1, 3), 54);
    EXPECT_DOUBLE_EQ(k.a.Staffe.XVerticeBlocco(1, 2), 60);
    EXPECT_DOUBLE_EQ(k.a.Staffe.YVerticeBlocco(1, 1), 0);
}

}  // namespace
}  // namespace dunor
