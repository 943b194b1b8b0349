// What a press on the rim-beam bar views picks and keeps: the rows and block of each view, the
// steel profile's outline, the vertex under the pointer, the buttons left usable and the drag's
// start state.
#include <gtest/gtest.h>

#include "modules/slab_opening/reinforcement/foro_selezione.h"

namespace dunor {
namespace {

TEST(SelezioneForo, RowsAndBlockOfEachView) {
    // Upper 3 + 2, left 2 + 2, lower 2 + 3, right 2 + 2, and a 19th row beyond the counts.
    const ConteggiFerriForo c{3, 2, 2, 2, 2, 3, 2, 2};
    const struct {
        int vista;
        bool acciaio;
        int primo, ultimo, blocco;
    } casi[] = {{5, false, 1, 5, 1},  {6, false, 6, 9, 2},  {7, false, 10, 14, 3}, {8, false, 15, 19, 4},
                {5, true, 1, 0, 1},   {8, true, 1, 0, 4},   {4, false, 1, 0, 0},   {9, false, 1, 0, 0}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.vista);
        const RigheVistaForo r = RigheVistaForoDi(c, 19, k.vista, k.acciaio);
        EXPECT_EQ(r.primo, k.primo);
        EXPECT_EQ(r.ultimo, k.ultimo);
        EXPECT_EQ(r.blocco, k.blocco);
    }
}

TEST(SelezioneForo, ProfileOutlines) {
    GeometriaProfiliForo g;
    g.origine_x_oriz = 10, g.origine_y_oriz = -5, g.origine_x_vert = 20, g.origine_y_vert = -8;
    g.b = {11, 12, 13, 14};  // upper, left, lower, right
    g.h = {21, 22, 23, 24};
    g.luce_foro_x = 120, g.luce_foro_y = 100, g.copri_x = 2, g.copri_y = 3;
    g.distanza_sup = 50, g.xmin = 0, g.ymin = 40, g.distanza_des = 60;
    const struct {
        int vista;
        double xL, xR, yB, yT;
        bool sel;
    } casi[] = {
        // upper: from the left profile's width on, the opening with its covers and the right one
        {5, 10 + 12, 22 + 126 + 14, -5 - 21, -5, true},
        // left: the opening reaches the left edge beam, so the profile is not picked
        {6, 20 + 13, 33 + 104 + 11, -8 - 22, -8, false},
        {7, 10, 10 + 12 + 126, -5 - 23, -5, true},
        {8, 20, 20 + 13 + 104, -8 - 24, -8, true},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.vista);
        const ProfiloVistaForo p = ProfiloVistaForoDi(g, k.vista);
        EXPECT_DOUBLE_EQ(p.xL, k.xL);
        EXPECT_DOUBLE_EQ(p.xR, k.xR);
        EXPECT_DOUBLE_EQ(p.yB, k.yB);
        EXPECT_DOUBLE_EQ(p.yT, k.yT);
        EXPECT_EQ(p.selezionabile, k.sel);
    }
    const ProfiloVistaForo p = ProfiloVistaForoDi(g, 5);
    EXPECT_TRUE(SulProfiloForo(p, p.xL - 3, p.yT + 3, 3));  // bounds included
    EXPECT_FALSE(SulProfiloForo(p, p.xL - 3.01, p.yT, 3));
    EXPECT_FALSE(SulProfiloForo(p, p.xR, p.yB - 3.01, 3));
    const auto angoli = AngoliProfiloForo(p);
    EXPECT_EQ(angoli[0], (std::array<double, 2>{p.xL, p.yB}));
    EXPECT_EQ(angoli[1], (std::array<double, 2>{p.xR, p.yB}));
    EXPECT_EQ(angoli[2], (std::array<double, 2>{p.xL, p.yT}));
    EXPECT_EQ(angoli[3], (std::array<double, 2>{p.xR, p.yT}));
}

StatoArmature Tavola() {
    StatoArmature a;
    a.Ferri.Dimensiona(10, 6);
    a.Staffe.Dimensiona(4);
    a.NumFerri = 2;
    a.Ferri.NumVertici(1) = 2;
    a.Ferri.XVertice(1, 1) = 0, a.Ferri.YVertice(1, 1) = 0;
    a.Ferri.XVertice(1, 2) = 100, a.Ferri.YVertice(1, 2) = 0;
    a.Ferri.XEtichettaFi(1) = 40, a.Ferri.YEtichettaFi(1) = 8;
    a.Ferri.XEtichettaPos(1) = 60, a.Ferri.YEtichettaPos(1) = 12;
    // A bar of four vertices, its count label drawn at Fe1.
    a.Ferri.NumVertici(2) = 4;
    const double xs[] = {0, 0, 10, 200, 200}, ys[] = {0, -20, -30, -30, -20};
    for (int j = 1; j <= 4; ++j) a.Ferri.XVertice(2, j) = xs[j], a.Ferri.YVertice(2, j) = ys[j];
    a.Ferri.XEtichettaFi(2) = 1, a.Ferri.YEtichettaFi(2) = 2;
    a.Ferri.XEtichettaFe1(2) = 70, a.Ferri.YEtichettaFe1(2) = -40;
    a.Ferri.XEtichettaPos(2) = 90, a.Ferri.YEtichettaPos(2) = -45;
    a.NumStaffe = 1;
    a.Staffe.NumVerticiBlocco(1) = 4;
    const double bx[] = {0, 5, 5, 95, 95}, by[] = {0, 10, -10, -10, 10};
    for (int j = 1; j <= 4; ++j) a.Staffe.XVerticeBlocco(1, j) = bx[j], a.Staffe.YVerticeBlocco(1, j) = by[j];
    a.Staffe.XEtichettaBlocco(1) = 30, a.Staffe.YEtichettaBlocco(1) = 20;
    a.Staffe.XEtichettaPosBlocco(1) = 50, a.Staffe.YEtichettaPosBlocco(1) = 25;
    return a;
}

TEST(SelezioneForo, VertexUnderThePointer) {
    const StatoArmature a = Tavola();
    const struct {
        const char* caso;
        double x, y;
        int prima, preso;
    } casi[] = {
        {"bar 2 vertex 3, any beam's bar", 196, -34, 0, 3},
        {"bounds included", 106, 6, 0, 2},
        {"just outside keeps the earlier one", 106.01, 0, 7, 7},
        {"a block's corner", 95, -10, 0, 3},
        // Bar 1's vertex 2 (100, 0), then the block's corner 4 (95, 10): the later one.
        {"the last hit wins", 100, 5, 0, 4},
    };
    for (const auto& k : casi) EXPECT_EQ(VerticePresoForo(a, k.x, k.y, 6, k.prima), k.preso) << k.caso;
}

// The grab of the editor: only the selected item's vertices count, so a pivot drag reshapes the
// item whose vertex lies under the pointer and nothing grabbed on another item.
TEST(SelezioneForo, VertexOfTheSelection) {
    StatoArmature a = Tavola();
    const struct {
        const char* caso;
        const char* tipo;
        int ferro, staffa;
        double x, y;
        int preso;
    } casi[] = {
        {"bar 1 at its vertex 2", "Long", 1, 0, 100, 5, 2},
        {"bar 1 over bar 2's vertex 3 only", "Long", 1, 0, 196, -34, 0},
        {"bar 2 there", "Long", 2, 0, 196, -34, 3},
        {"the block over its corner 4 and bar 1's vertex 2", "Staf", 0, 1, 100, 5, 4},
        {"a label picks no vertex", "LabFer", 1, 0, 100, 0, 0},
        {"a row past NumFerri", "Long", 3, 0, 0, 0, 0},
        {"nothing", "", 0, 0, 100, 0, 0},
    };
    for (const auto& k : casi) {
        a.TipoSelezione = k.tipo, a.FerroSel = k.ferro, a.StaffaSel = k.staffa;
        EXPECT_EQ(VerticePresoSelezioneForo(a, k.x, k.y, 6), k.preso) << k.caso;
    }
}

TEST(SelezioneForo, ButtonsAndDragStart) {
    EXPECT_EQ(PulsantiSelezioneForo("Long"), (std::vector<int>{9, 15, 16, 21, 26}));
    EXPECT_EQ(PulsantiSelezioneForo("Staf"), (std::vector<int>{3, 8, 9, 15, 16, 18, 19}));
    for (const char* t : {"LabFer", "LabPos", "Profilato", ""}) EXPECT_TRUE(PulsantiSelezioneForo(t).empty()) << t;

    StatoArmature a = Tavola();
    TrascinamentoForo prima;
    prima.x_etichetta = -1, prima.y_etichetta = -2, prima.x_pos = -3, prima.y_pos = -4;
    prima.xv[1] = 99;
    const struct {
        const char* tipo;
        int ferro, staffa;
        int vertici;
        double xv2, yv2, xe, ye, xp, yp;
    } casi[] = {
        {"Long", 1, 0, 2, 100, 0, 40, 8, 60, 12},
        {"Long", 2, 0, 4, 10, -30, 70, -40, 90, -45},  // four vertices: the count label at Fe1
        {"Staf", 0, 1, 4, 5, -10, 30, 20, 50, 25},
        {"LabFer", 1, 0, 0, 0, 0, 40, 8, -3, -4},
        {"LabPos", 2, 0, 0, 0, 0, 90, -45, -3, -4},
        {"", 0, 0, 0, 0, 0, -1, -2, -3, -4},
        {"Profilato", 0, 0, 0, 0, 0, -1, -2, -3, -4},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(std::string(k.tipo) + " " + std::to_string(k.ferro));
        a.TipoSelezione = k.tipo;
        a.FerroSel = k.ferro;
        a.StaffaSel = k.staffa;
        const TrascinamentoForo t = InizioTrascinamentoForo(a, 12.5, -7, prima);
        EXPECT_EQ(t.x, 12.5);
        EXPECT_EQ(t.y, -7);
        EXPECT_EQ(t.vertici, k.vertici);
        EXPECT_EQ(t.xv[0], 0);  // copies start empty at every press
        EXPECT_EQ(t.xv[1] == 99, false);
        EXPECT_EQ(t.xv[2], k.xv2);
        EXPECT_EQ(t.yv[2], k.yv2);
        EXPECT_EQ(t.x_etichetta, k.xe);
        EXPECT_EQ(t.y_etichetta, k.ye);
        EXPECT_EQ(t.x_pos, k.xp);
        EXPECT_EQ(t.y_pos, k.yp);
    }
}

TEST(SelezioneForo, ToolbarButtons) {
    const struct {
        int indice;
        const char* tipo;
        AzioneBarra azione;
        const char* parola;
    } casi[] = {
        {1, "", AzioneBarra::Carica, ""},
        {2, "Long", AzioneBarra::Salva, ""},
        {8, "Staf", AzioneBarra::Parola, "Staf_AllineaCopriFe"},
        {8, "Long", AzioneBarra::Nessuna, ""},
        {9, "Long", AzioneBarra::Parola, "Long_AllineaAssiPil"},
        {9, "Staf", AzioneBarra::Parola, "Staf_AllineaFiloPil"},
        {10, "Long", AzioneBarra::Parola, "Long_CentraAppog"},
        {10, "Staf", AzioneBarra::Nessuna, ""},
        {15, "Long", AzioneBarra::Parola, "Long_AumentaFi"},
        {15, "Staf", AzioneBarra::Parola, "Staf_AumentaFi"},
        {16, "Staf", AzioneBarra::Parola, "Staf_DiminuisceFi"},
        {16, "LabFer", AzioneBarra::Nessuna, ""},
        {18, "Staf", AzioneBarra::Parola, "Staf_AumentaPasso"},
        {19, "Long", AzioneBarra::Nessuna, ""},
        {19, "Staf", AzioneBarra::Parola, "Staf_DiminuiscePasso"},
        // Deleting and duplicating whatever is selected: the words act on the selected bar.
        {21, "Staf", AzioneBarra::Parola, "Long_Elimina"},
        {26, "", AzioneBarra::Parola, "Long_Duplica"},
        {28, "", AzioneBarra::AggiornaCalcoli, ""},
        // Buttons that only mark the selection again here.
        {3, "Long", AzioneBarra::Nessuna, ""},
        {5, "Long", AzioneBarra::Nessuna, ""},
        {6, "Long", AzioneBarra::Nessuna, ""},
        {12, "Long", AzioneBarra::Nessuna, ""},
        {13, "Long", AzioneBarra::Nessuna, ""},
        {22, "Staf", AzioneBarra::Nessuna, ""},
        {23, "Long", AzioneBarra::Nessuna, ""},
        {24, "Long", AzioneBarra::Nessuna, ""},
        {27, "Long", AzioneBarra::Nessuna, ""},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(std::to_string(k.indice) + " " + k.tipo);
        const EffettoPulsante e = EffettoPulsanteBarraForo(k.indice, k.tipo);
        EXPECT_EQ(e.azione, k.azione);
        EXPECT_EQ(e.parola, k.parola);
    }
}

}  // namespace
}  // namespace dunor
