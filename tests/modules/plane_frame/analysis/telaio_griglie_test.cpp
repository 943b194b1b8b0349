// The six pages as cell texts: layout, the two transfers, and a re-count that keeps every value
// at its storey and item.
#include <gtest/gtest.h>

#include "modules/plane_frame/analysis/telaio_griglie.h"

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

TEST(TelaioGriglie, RigheEtichetteIntestazioni) {
    // Two bays, one storey.
    const int righe[kPagineTelaio] = {3, 2, 3, 2, 3, 1};
    for (int p = 0; p < kPagineTelaio; ++p)
        EXPECT_EQ(LayoutPaginaTelaio(p, 3, 1, false).righe_dati(), righe[p]) << p;
    const LayoutPagina travi = LayoutPaginaTelaio(1, 3, 2, false);
    ASSERT_EQ(travi.righe_dati(), 4);
    EXPECT_EQ(travi.etichette[0], "1\xC2\xB0       1-2");   // seven blanks
    EXPECT_EQ(travi.etichette[2], "2\xC2\xB0       1-2");
    EXPECT_EQ(LayoutPaginaTelaio(3, 3, 2, false).etichette[1], "1\xC2\xB0        2-3");  // eight
    EXPECT_EQ(LayoutPaginaTelaio(2, 3, 2, false).etichette[4], "2\xC2\xB0        2");
    EXPECT_EQ(LayoutPaginaTelaio(5, 3, 2, false).etichette[1], "2\xC2\xB0");
    EXPECT_EQ(LayoutPaginaTelaio(0, 3, 2, false).etichette[2], "3");
    EXPECT_EQ(travi.colonne[1].intestazione, "Luce\r[cm]");
    EXPECT_EQ(travi.titolo, "Geometria delle travi");
    EXPECT_EQ(LayoutPaginaTelaio(3, 3, 1, true).colonne[1].intestazione, "Q Perman.\r[daN/m]");
    EXPECT_EQ(LayoutPaginaTelaio(3, 3, 1, false).colonne[3].intestazione, "Codice\rCarico\rQ var");
    EXPECT_EQ(LayoutPaginaTelaio(4, 3, 1, false).colonne[1].intestazione, "Momento\r[kgm]");
    EXPECT_EQ(LayoutPaginaTelaio(5, 3, 1, true).colonne[1].intestazione, "Carico Orizzontale\r[daN]");
    // Load columns: 1210 up to 9 data rows, 1080 from 10 (10 bays, 1 storey: 10 rows).
    EXPECT_EQ(LayoutPaginaTelaio(3, 10, 1, false).colonne[1].larghezza, 1210);  // 9 rows
    EXPECT_EQ(LayoutPaginaTelaio(3, 11, 1, false).colonne[2].larghezza, 1080);  // 10 rows
    EXPECT_EQ(LayoutPaginaTelaio(4, 9, 1, false).colonne[1].larghezza, 1680);
    EXPECT_EQ(LayoutPaginaTelaio(4, 10, 1, false).colonne[1].larghezza, 1420);
    EXPECT_EQ(LayoutPaginaTelaio(0, 3, 1, false).altezza_intestazione, 520);
    EXPECT_EQ(LayoutPaginaTelaio(3, 3, 1, false).colonne.size(), 5u);
    // Counts that allow no frame lay out nothing.
    EXPECT_EQ(LayoutPaginaTelaio(1, 1, 1, false).righe_dati(), 0);
}

TEST(TelaioGriglie, LaLuceDellUltimoPianoVale) {
    DatiTelaio d = TelaioIniziale();
    CelleTelaio c = Pagine(d);
    c[1][1][1] = "400";  // storey 1, bay 1-2
    c[1][3][1] = "450";  // storey 2, bay 1-2
    AcquisisciGriglia(1, c[1], d);
    EXPECT_EQ(d.LuceTrave[1], 450);
    RiempiGriglia(1, d, c[1]);
    EXPECT_EQ(c[1][1][1], "450");
    EXPECT_EQ(c[1][3][1], "450");
}

TEST(TelaioGriglie, CelleLetteNegliArray) {
    DatiTelaio d = TelaioIniziale();
    CelleTelaio c = Pagine(d);
    // Page 3 row 2 is storey 1, bay 2-3.
    c[3][2][1] = "2,5";
    c[3][2][2] = "12 cm";
    c[3][2][3] = "";
    c[3][2][4] = "qualcosa";
    c[4][5][1] = "-3";
    c[4][5][3] = "\xC3\x97";
    c[5][2][1] = "abc";
    AcquisisciGriglia(3, c[3], d);
    AcquisisciGriglia(4, c[4], d);
    AcquisisciGriglia(5, c[5], d);
    EXPECT_EQ(d.CaricoPermTrave[1][2], 2.5);
    EXPECT_EQ(d.CaricoVarTrave[1][2], 12);
    EXPECT_EQ(d.CaricoTotTrave[1][2], 14.5);
    EXPECT_EQ(d.CodiceCaricoTrave[1][2], 0);  // an empty cell stores 0, not nothing
    EXPECT_EQ(d.FavorevoleTrave[1][2], "qualcosa");
    EXPECT_EQ(d.MomentoNodo[2][2], -3);  // row 5 of page 4: storey 2, line 2
    EXPECT_EQ(d.FavorevoleMomentoNodo[2][2], "\xC3\x97");
    EXPECT_EQ(d.ForzaOrizzontale[2], 0);
    RiempiGriglia(3, d, c[3]);
    EXPECT_EQ(c[3][2][1], "2.5");
    EXPECT_EQ(c[3][2][3], "0");
}

// Two storeys, 3 → 4 column lines and back to 3, then one storey more: every value stays at its
// storey and bay or line, on the arrays and on the pages; the new items are empty.
TEST(TelaioGriglie, CambioDeiConteggiTieneOgniValoreAlSuoPosto) {
    DatiTelaio d = TelaioIniziale();
    CelleTelaio c = Pagine(d);
    // Storey 2, beam 1-2: row 3 of pages 1 and 3. Storey 2, line 3: row 6 of pages 2 and 4.
    c[1][3][2] = "30";
    c[1][3][3] = "60";
    c[3][3][1] = "2800";
    c[2][6][2] = "35";
    c[4][6][1] = "150";
    c[5][2][1] = "4000";
    CambiaConteggiTelaio(d, c, 4, 2, false);
    EXPECT_EQ(d.AltezzaTrave[2][1], 60);
    EXPECT_EQ(d.CaricoPermTrave[2][1], 2800);
    EXPECT_EQ(d.BaseRitto[2][3], 35);
    EXPECT_EQ(d.MomentoNodo[2][3], 150);
    EXPECT_EQ(d.ForzaOrizzontale[2], 4000);
    EXPECT_FALSE(d.AltezzaTrave[1][3]);  // the new bay 3-4 is empty
    EXPECT_FALSE(d.LuceTrave[3]);
    EXPECT_FALSE(d.BaseRitto[1][4]);
    // Page 1 now has three bays a storey: storey 2, bay 1-2 is row 4; row 3 is the new bay.
    EXPECT_EQ(c[1][4][0], "2\xC2\xB0       1-2");
    EXPECT_EQ(c[1][4][3], "60");
    EXPECT_EQ(c[3][4][1], "2800");
    EXPECT_EQ(c[1][3][3], "");
    EXPECT_EQ(c[2][7][2], "35");  // storey 2, line 3 on four lines a storey
    EXPECT_EQ(c[1][6][1], "");    // storey 2's bay 3-4: no span yet

    CambiaConteggiTelaio(d, c, 3, 2, false);
    EXPECT_EQ(d.AltezzaTrave[2][1], 60);
    EXPECT_EQ(c[1][3][3], "60");
    EXPECT_EQ(c[1].size(), 5u);
    CambiaConteggiTelaio(d, c, 3, 3, false);
    EXPECT_EQ(c[3][3][1], "2800");
    EXPECT_EQ(c[3][5][1], "");  // storey 3 is new
    EXPECT_EQ(d.LuceRitto[2], 320);
    EXPECT_FALSE(d.LuceRitto[3]);
}

}  // namespace
}  // namespace dunor
