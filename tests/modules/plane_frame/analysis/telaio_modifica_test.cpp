// The cell editing of the six pages: notes, code descriptions, the selection read-out and copy,
// paste and clear of a block, as texts and as the arrays they write.
#include <gtest/gtest.h>

#include "modules/plane_frame/analysis/telaio_modifica.h"

namespace dunor {
namespace {

CelleTelaio Pagine(const DatiTelaio& d) {
    CelleTelaio c;
    for (int p = 0; p < kPagineTelaio; ++p) {
        SettaggioGriglia(p, d, false, c[static_cast<std::size_t>(p)]);
        RiempiGriglia(p, d, c[static_cast<std::size_t>(p)]);
    }
    return c;
}

TEST(TelaioModifica, NoteDelleCelle) {
    const DatiTelaio d = TelaioIniziale();  // 3 lines, 2 storeys
    struct Caso {
        int pagina, riga, colonna;
        const char* cella;
        std::string attesa;
    } casi[] = {
        {0, 2, 1, "2", "Denominazione del pilastro n. 2"},
        {1, 3, 2, "30", "Impalcato del 2\xC2\xB0 ordine.\r\nBase sezione della trave 1-2"},
        {2, 6, 1, "320", "Impalcato del 2\xC2\xB0 ordine.\r\nLuce del ritto 3"},
        {3, 2, 1, "2000",
         "Impalcato del 1\xC2\xB0 ordine. Trave 2-3.\r\nCarico verticale permanente (positivo se verso il basso)."},
        {3, 2, 3, "2",
         "Impalcato del 1\xC2\xB0 ordine. Trave 2-3.\r\n2  \"CARICO VARIABILE. CAT. A AMBIENTI RESIDENZIALI\""},
        {4, 4, 3, "\xC3\x97", "Nodo 2\xC2\xB0 impalcato, ritto 1.\r\nCARICO FAVOREVOLE AI FINI DELLE VERIFICHE"},
        {4, 4, 3, "", "Nodo 2\xC2\xB0 impalcato, ritto 1.\r\nCARICO SFAVOREVOLE AI FINI DELLE VERIFICHE"},
        {5, 2, 1, "", "Impalcato 2\xC2\xB0.\r\n\r\nForza orizzontale (positiva se verso destra)."},
        {5, 1, 2, "", "Impalcato 1\xC2\xB0.\r\n\r\n1  \"CARICO PERMANENTE\""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(NotaCellaTelaio(c.pagina, c.riga, c.colonna, d, c.cella), c.attesa) << c.pagina << "," << c.riga;
    EXPECT_EQ(DescrizioneCodiceTelaio(9), "10 \"CARICO VARIABILE. VENTO\"");
}

TEST(TelaioModifica, CodiciDelleCelle) {
    // An empty code cell shows code 1 and is left holding 1.
    EXPECT_EQ(PosizioneCodice(""), 0);
    EXPECT_EQ(TestoCodice(PosizioneCodice("")), "1");
    EXPECT_EQ(PosizioneCodice("13"), 12);
    EXPECT_EQ(PosizioneCodice("2,4"), 1);
    EXPECT_EQ(PosizioneCodice("40"), 0);
    EXPECT_EQ(PosizioneCodice("-3"), 0);
    EXPECT_EQ(ColonnaCodiceTelaio(3), 3);
    EXPECT_EQ(ColonnaFavorevoleTelaio(5), 3);
    EXPECT_EQ(ColonnaCodiceTelaio(1), 0);
}

TEST(TelaioModifica, SelezioneCopiaIncollaCancella) {
    DatiTelaio d = TelaioIniziale();
    CelleTelaio c = Pagine(d);
    EXPECT_EQ(LetturaSelezione(3, 2, 3, 2), " B3:B3");
    EXPECT_EQ(LetturaSelezione(1, 1, 4, 3), " A1:C4");
    // Two rows of two cells: cell, tab, cell, tab, carriage return, twice.
    const std::string copia = CopiaCelle(c[1], {1, 2, 2, 3});
    EXPECT_EQ(copia, "30\t50\t\r30\t50\t\r");
    // Upward: nothing; leftward: one carriage return a row.
    EXPECT_EQ(CopiaCelle(c[1], {3, 2, 1, 3}), "");
    EXPECT_EQ(CopiaCelle(c[1], {1, 3, 2, 2}), "\r\r");

    // The block pasted into one cell fills only it, with the block's first cell.
    c[1][1][2] = "25";
    c[1][1][3] = "45";
    const std::string blocco = CopiaCelle(c[1], {1, 2, 1, 3}) + "26\t46\t\r";
    IncollaCelle(1, c[1], {4, 2, 4, 2}, blocco, d);
    EXPECT_EQ(c[1][4][2], "25");
    EXPECT_EQ(c[1][4][3], "50");
    EXPECT_EQ(d.BaseTrave[2][2], 25);
    EXPECT_EQ(d.AltezzaTrave[2][2], 50);
    // Into a 2 × 2 block: the arrays of the number columns follow.
    IncollaCelle(1, c[1], {3, 2, 4, 3}, blocco, d);
    EXPECT_EQ(d.AltezzaTrave[2][1], 45);
    EXPECT_EQ(d.BaseTrave[2][2], 26);
    // An upward block is laid into the cells but writes no array.
    IncollaCelle(1, c[1], {2, 2, 1, 2}, "99\t\r98\t\r", d);
    EXPECT_EQ(c[1][1][2], "99");
    EXPECT_EQ(d.BaseTrave[1][1], 30);

    // Page 4 across its three columns: only the moments reach their array.
    IncollaCelle(4, c[4], {1, 1, 1, 3}, "700\t5\t\xC3\x97\t\r", d);
    EXPECT_EQ(d.MomentoNodo[1][1], 700);
    EXPECT_EQ(d.CodiceMomentoNodo[1][1], 1);
    EXPECT_EQ(d.FavorevoleMomentoNodo[1][1], "");
    EXPECT_EQ(c[4][1][3], "\xC3\x97");

    // Clear empties the cells, the arrays keep their values until the page is read.
    CancellaCelle(c[3], {1, 1, 2, 2});
    EXPECT_EQ(c[3][2][2], "");
    EXPECT_EQ(d.CaricoVarTrave[1][2], 1000);
    CancellaCelle(c[3], {2, 2, 1, 1});
    EXPECT_EQ(c[3][3][1], "2000");
}

// The moment and shear along a beam against the closed forms: simply supported q L²/8 at
// midspan, and a beam fixed at both ends whose end moments are −q L²/12.
TEST(TelaioModifica, MomentoTaglioTrave) {
    const double q = 2000, l = 500;  // kg/m, cm
    const MomentoTaglio m = MomentoTaglioTrave(l, q, 0, 0, 2.5);
    EXPECT_NEAR(m.momento, q * 5 * 5 / 8, 1e-9);
    EXPECT_NEAR(m.taglio, 0, 1e-9);
    EXPECT_NEAR(MomentoTaglioTrave(l, q, 0, 0, 0).taglio, q * 5 / 2, 1e-9);
    const double incastro = -q * 25 / 12 / 1000;  // t m
    const MomentoTaglio f = MomentoTaglioTrave(l, q, incastro, incastro, 2.5);
    EXPECT_NEAR(f.momento, q * 25 / 24, 1e-9);
    // Unequal end moments: the moment at the right end is the right end moment.
    EXPECT_NEAR(MomentoTaglioTrave(l, q, -3, -1, 5).momento, -1000, 1e-9);
}

}  // namespace
}  // namespace dunor
