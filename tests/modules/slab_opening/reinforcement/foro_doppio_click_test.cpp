// The double click on the rim-beam bar views over a small table: a vertex under the cursor is
// armed and marked (a side bar's and a block's with their twin point), the last hit wins, and
// away from every vertex the picked bar or block gets its edit word.
#include <gtest/gtest.h>

#include "modules/slab_opening/reinforcement/foro_doppio_click.h"

namespace dunor {
namespace {

// The upper beam with a straight top bar (0,0)-(200,0) and a side bar of four vertices; the left
// beam with one straight bar (0,-40)-(150,-40); one stirrup block (10,0) (60,0) (60,-20) (10,-20).
struct Tavola {
    StatoArmature a;
    ConteggiFerriForo c{1, 1, 1, 0, 0, 0, 0, 0};
    Tavola() {
        a.Ferri.Dimensiona(10, 6);
        a.Staffe.Dimensiona(4);
        const auto ferro = [&](int i, const char* tipo, std::initializer_list<PuntoForo> v) {
            a.Ferri.TipoFerro(i) = tipo;
            a.Ferri.NumVertici(i) = static_cast<int>(v.size());
            int j = 0;
            for (const PuntoForo& p : v) {
                ++j;
                a.Ferri.XVertice(i, j) = p.x;
                a.Ferri.YVertice(i, j) = p.y;
            }
        };
        ferro(1, "dir_sup", {{0, 0}, {200, 0}});
        ferro(2, "dir_par", {{0, -10}, {200, -10}, {200, -30}, {0, -30}});
        ferro(3, "dir_inf", {{0, -40}, {150, -40}});
        a.NumFerri = 3;
        const double bx[] = {10, 60, 60, 10}, by[] = {0, 0, -20, -20};
        a.Staffe.NumVerticiBlocco(1) = 4;
        for (int j = 1; j <= 4; ++j) a.Staffe.XVerticeBlocco(1, j) = bx[j - 1], a.Staffe.YVerticeBlocco(1, j) = by[j - 1];
        a.NumStaffe = 1;
    }
};

TEST(DoppioClickForo, VerticiEComandi) {
    struct {
        const char* caso;
        int vista;
        double x, y;
        const char* selezione;
        int vertice;
        std::vector<PuntoForo> quadrati;
        const char* comando;
    } casi[] = {
        // The end of the top bar, 6 away on both axes (bounds included): armed, no word.
        {"end vertex", 5, 206, 6, "Long", 2, {{200, 0}}, ""},
        {"just outside", 5, 206.01, 0, "Long", 0, {}, "Long_Modifica"},
        // Vertex 2 of the side bar: with its twin at vertex 3's Y; vertex 4 with vertex 1's.
        {"side bar vertex 2", 5, 200, -12, "Long", 2, {{200, -10}, {200, -30}}, ""},
        {"side bar vertex 4", 5, 0, -28, "Long", 4, {{0, -30}, {0, -10}}, ""},
        // The block's vertex 1 with its twin at vertex 3's Y; the top bar's vertex 1 is not within
        // 6 of (10, 0), the block's vertex 4 (10,-20) neither.
        {"block vertex 1", 5, 10, 1, "Staf", 1, {{10, 0}, {10, -20}}, ""},
        // Block 1 is the upper beam's: the lower view, whose frame overlaps, does not arm it
        // (a drag there would reshape a block the view does not show).
        {"another view's block", 7, 10, 1, "Staf", 0, {}, "Staf_Modifica"},
        // The left beam's bar is not searched from the upper view.
        {"other beam's bar", 5, 150, -40, "Long", 0, {}, "Long_Modifica"},
        {"own beam's bar", 6, 150, -40, "Long", 2, {{150, -40}}, ""},
        {"block away from vertices", 5, 35, -10, "Staf", 0, {}, "Staf_Modifica"},
        {"label", 5, 100, 50, "LabFer", 0, {}, ""},
        {"profile", 5, 100, 50, "Profilato", 0, {}, ""},
        {"nothing", 5, 100, 50, "", 0, {}, ""},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        Tavola t;
        t.a.TipoSelezione = k.selezione;
        const EsitoDoppioClickForo e = DoppioClickForo(t.a, k.vista, t.c, k.x, k.y, 6);
        EXPECT_EQ(e.VerticeSelezionato, k.vertice);
        EXPECT_EQ(e.Quadrati, k.quadrati);
        EXPECT_EQ(e.Comando, k.comando);
    }
    // The armed vertex is kept with its item.
    Tavola t;
    EsitoDoppioClickForo e = DoppioClickForo(t.a, 5, t.c, 200, -12, 6);
    EXPECT_EQ(e.TipoArmato, "Long");
    EXPECT_EQ(e.RigaArmata, 2);
    e = DoppioClickForo(t.a, 5, t.c, 60, -20, 6);
    EXPECT_EQ(e.TipoArmato, "Staf");
    EXPECT_EQ(e.RigaArmata, 1);
    EXPECT_EQ(e.VerticeSelezionato, 3);
}

// Two vertices within the box: both marked, the later one armed.
TEST(DoppioClickForo, UltimoColpoVince) {
    Tavola t;
    t.a.Ferri.XVertice(2, 1) = 3;  // the side bar's first vertex near the top bar's first
    t.a.Ferri.YVertice(2, 1) = -2;
    t.a.Ferri.NumVertici(2) = 4;
    t.a.TipoSelezione = "Long";
    const EsitoDoppioClickForo e = DoppioClickForo(t.a, 5, t.c, 1, -1, 6);
    EXPECT_EQ(e.VerticeSelezionato, 1);
    ASSERT_EQ(e.Quadrati.size(), 3u);
    EXPECT_EQ(e.Quadrati[0], (PuntoForo{0, 0}));
    EXPECT_EQ(e.Quadrati[1], (PuntoForo{3, -2}));
    EXPECT_EQ(e.Quadrati[2], (PuntoForo{3, -30}));
    // A count beyond the table finds no row past NumFerri.
    t.c = {9, 9, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(DoppioClickForo(t.a, 5, t.c, 150, -40, 6).VerticeSelezionato, 2);
}

}  // namespace
}  // namespace dunor
