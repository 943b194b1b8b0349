// Deleting and duplicating the selected bar of the rim beams' table: the rows that move, the
// layers' counts, the position numbers and the bars drawn 25 lower after a copy.
#include <gtest/gtest.h>

#include "modules/slab_opening/reinforcement/foro_elimina_duplica.h"

namespace dunor {
namespace {

// Counts upper 3 + 2, left 3 + 2, lower 2 + 2, right 2 + 3: rows 1 … 5 upper, 6 … 10 left,
// 11 … 14 lower, 15 … 19 right, top layer first. Each row carries its number in Diametro, X and
// Y of its two vertices and its labels, so that a moved row is known by its contents.
struct Tavola {
    StatoArmature a;
    ConteggiFerriForo c{3, 2, 3, 2, 2, 2, 2, 3};
    explicit Tavola(int capacita = 40) {
        a.Ferri.Dimensiona(capacita, 6);
        int r = 0;
        for (int k = 0; k < 8; ++k)
            for (int j = 0; j < c[k]; ++j) {
                ++r;
                a.Ferri.TipoFerro(r) = k % 2 == 0 ? "dir_sup" : "dir_inf";
                a.Ferri.NumPosizione(r) = r;
                a.Ferri.Diametro(r) = r;
                a.Ferri.NumVertici(r) = 2;
                for (int v = 1; v <= 2; ++v) {
                    a.Ferri.XVertice(r, v) = 10 * r + v;
                    a.Ferri.YVertice(r, v) = 100 * r + v;
                }
                a.Ferri.YEtichettaFi(r) = 1000 + r;
                a.Ferri.YEtichettaPos(r) = 2000 + r;
                a.Ferri.EtichettaFe1(r) = "riga " + std::to_string(r);
            }
        a.NumFerri = r;
        a.TipoSelezione = "Long";
    }
    // The row that sits at r, by its marker.
    int Marca(int r) const { return a.Ferri.Diametro(r); }
    void PosizioniUgualiAllaRiga() const {
        for (int r = 1; r <= a.NumFerri; ++r) EXPECT_EQ(a.Ferri.NumPosizione(r), r) << r;
    }
};

TEST(EliminaDuplicaForo, ViewOfARow) {
    const Tavola t;
    const struct {
        int r, vista;
    } casi[] = {{0, 0}, {1, 5}, {5, 5}, {6, 6}, {10, 6}, {11, 7}, {14, 7}, {15, 8}, {19, 8}, {20, 0}};
    for (const auto& k : casi) EXPECT_EQ(VistaFerroForo(t.c, k.r, t.a.NumFerri), k.vista) << k.r;
}

TEST(EliminaDuplicaForo, Deleting) {
    {
        SCOPED_TRACE("a top bar of the upper beam, then another of that layer of two");
        Tavola t;
        t.a.FerroSel = 2;
        const EsitoModificaFerroForo e = EliminaSelForo(t.a, t.c);
        EXPECT_TRUE(e.fatto);
        EXPECT_EQ(e.vista, 5);
        EXPECT_EQ(t.c[0], 2);
        EXPECT_EQ(t.a.NumFerri, 18);
        EXPECT_EQ(t.a.FerroSel, 0);
        EXPECT_EQ(t.a.TipoSelezione, "Long");
        EXPECT_EQ(t.Marca(1), 1);
        for (int r = 2; r <= 18; ++r) EXPECT_EQ(t.Marca(r), r + 1) << r;
        EXPECT_EQ(t.a.Ferri.YVertice(2, 2), 302);
        // The labels that stay with the row number stay.
        EXPECT_EQ(rt::trim(t.a.Ferri.EtichettaFe1(2).str()), "riga 2");
        t.PosizioniUgualiAllaRiga();
        const StatoArmature prima = t.a;
        const ConteggiFerriForo c_prima = t.c;
        t.a.FerroSel = 1;
        const EsitoModificaFerroForo rifiutato = EliminaSelForo(t.a, t.c);
        EXPECT_FALSE(rifiutato.fatto);
        EXPECT_TRUE(rifiutato.messaggio.empty());
        EXPECT_EQ(t.c, c_prima);
        EXPECT_EQ(t.a.NumFerri, prima.NumFerri);
        EXPECT_EQ(t.a.FerroSel, 1);
        for (int r = 1; r <= 18; ++r) EXPECT_EQ(t.Marca(r), prima.Ferri.Diametro(r));
    }
    {
        SCOPED_TRACE("the first bar of the left beam; pressed twice");
        Tavola t;
        t.a.FerroSel = 6;
        EXPECT_EQ(EliminaSelForo(t.a, t.c).vista, 6);
        EXPECT_EQ(t.c, (ConteggiFerriForo{3, 2, 2, 2, 2, 2, 2, 3}));
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(t.Marca(r), r);
        for (int r = 6; r <= 18; ++r) EXPECT_EQ(t.Marca(r), r + 1);
        EXPECT_FALSE(EliminaSelForo(t.a, t.c).fatto);
        EXPECT_EQ(t.a.NumFerri, 18);
    }
    {
        SCOPED_TRACE("the last row: nothing moves");
        Tavola t;
        t.a.FerroSel = 19;
        EXPECT_EQ(EliminaSelForo(t.a, t.c).vista, 8);
        EXPECT_EQ(t.c[7], 2);
        EXPECT_EQ(t.a.NumFerri, 18);
        for (int r = 1; r <= 18; ++r) EXPECT_EQ(t.Marca(r), r);
    }
    {
        SCOPED_TRACE("a bar of another kind changes no count");
        Tavola t;
        t.a.Ferri.TipoFerro(12) = "pie_inf";
        t.a.FerroSel = 12;
        EXPECT_TRUE(EliminaSelForo(t.a, t.c).fatto);
        EXPECT_EQ(t.c, (ConteggiFerriForo{3, 2, 3, 2, 2, 2, 2, 3}));
        EXPECT_EQ(t.a.NumFerri, 18);
    }
    for (const char* sel : {"Staf", "LabFer", ""}) {
        SCOPED_TRACE(sel);
        Tavola t;
        t.a.TipoSelezione = sel;
        t.a.FerroSel = 2;
        EXPECT_FALSE(EliminaSelForo(t.a, t.c).fatto);
        EXPECT_FALSE(DuplicaSelForo(t.a, t.c).fatto);
        EXPECT_EQ(t.a.NumFerri, 19);
        EXPECT_EQ(t.c[0], 3);
    }
}

TEST(EliminaDuplicaForo, Duplicating) {
    {
        SCOPED_TRACE("a top bar of the upper beam");
        Tavola t;
        t.a.FerroSel = 1;
        const EsitoModificaFerroForo e = DuplicaSelForo(t.a, t.c);
        EXPECT_TRUE(e.fatto);
        EXPECT_EQ(e.vista, 5);
        EXPECT_EQ(t.c[0], 4);
        EXPECT_EQ(t.a.NumFerri, 20);
        EXPECT_EQ(t.a.FerroSel, 0);
        t.PosizioniUgualiAllaRiga();
        // The copy and the upper beam's later bars, top and bottom, 25 lower; X never changes.
        EXPECT_EQ(t.Marca(1), 1);
        EXPECT_EQ(t.a.Ferri.YVertice(1, 1), 101);
        for (int r = 2; r <= 6; ++r) {
            const int da = r - 1;
            EXPECT_EQ(t.Marca(r), da);
            EXPECT_EQ(t.a.Ferri.YVertice(r, 1), 100 * da + 1 - 25) << r;
            EXPECT_EQ(t.a.Ferri.YVertice(r, 2), 100 * da + 2 - 25) << r;
            EXPECT_EQ(t.a.Ferri.XVertice(r, 2), 10 * da + 2) << r;
            EXPECT_EQ(t.a.Ferri.YEtichettaFi(r), 1000 + da - 25) << r;
            EXPECT_EQ(t.a.Ferri.YEtichettaPos(r), 2000 + da - 25) << r;
        }
        // The other beams' rows move down by one and keep their Y.
        for (int r = 7; r <= 20; ++r) {
            EXPECT_EQ(t.Marca(r), r - 1);
            EXPECT_EQ(t.a.Ferri.YVertice(r, 2), 100 * (r - 1) + 2) << r;
        }
        EXPECT_EQ(VistaFerroForo(t.c, 6, t.a.NumFerri), 5);
        EXPECT_EQ(VistaFerroForo(t.c, 7, t.a.NumFerri), 6);
    }
    {
        SCOPED_TRACE("the last bar of the right beam");
        Tavola t;
        t.a.FerroSel = 19;
        EXPECT_EQ(DuplicaSelForo(t.a, t.c).vista, 8);
        EXPECT_EQ(t.c[7], 4);
        EXPECT_EQ(t.a.NumFerri, 20);
        EXPECT_EQ(t.a.Ferri.NumPosizione(20), 20);
        EXPECT_EQ(t.Marca(20), 19);
        EXPECT_EQ(t.a.Ferri.YVertice(20, 1), 1901 - 25);
        EXPECT_EQ(t.a.Ferri.YVertice(19, 1), 1901);
    }
    {
        SCOPED_TRACE("a full table refuses, with a message");
        Tavola t(19);
        t.a.FerroSel = 3;
        const EsitoModificaFerroForo e = DuplicaSelForo(t.a, t.c);
        EXPECT_FALSE(e.fatto);
        EXPECT_EQ(e.messaggio, "Numero massimo di ferri raggiunto: il ferro non è stato duplicato.");
        EXPECT_EQ(t.c[0], 3);
        EXPECT_EQ(t.a.NumFerri, 19);
        EXPECT_EQ(t.a.FerroSel, 3);
        for (int r = 1; r <= 19; ++r) EXPECT_EQ(t.Marca(r), r);
    }
}

}  // namespace
}  // namespace dunor
