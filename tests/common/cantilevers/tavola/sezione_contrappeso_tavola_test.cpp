// The counterweight joist's section B-B and its stirrup on the lateral sheet (scale 1): the bars
// one centimetre inside the cover, a layer of one spaced as for two, the blocks' hatching, the
// cut ends stopping at their end, the stirrup's strokes and its developed length against the
// test's own sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/cantilevers/tavola/sezione_contrappeso_tavola.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_opzioni.h"
#include "tests/common/drawing/drawing_support.h"

namespace dunor {
namespace {

struct SezioneContrappeso : drawing_test::DrawingTest {
    platform::Surface foglio{1200, 900};
    SezioneContrappesoTavola s;
    void SetUp() override {
        drawing_test::DrawingTest::SetUp();
        Disegno.PicDisegno = &foglio;
        Disegno.ColoreDis = 5;
        Disegno.ColoreDXF = "     2";
        OpzioniModulo.AltQuote = 2.5;  // the dimensions' texts, as the sheet sets them
        s.X0 = 100, s.Y0 = 200, s.Base = 25, s.Altezza = 24, s.Copriferro = 2.5;
        s.AltezzaBlocchi = 24 - 4, s.SpessoreSoletta = 4;
        s.TestoFerriInf = "2\xC3\xB8" "12", s.TestoFerriSup = "3\xC3\xB8" "12", s.Titolo = "SEZIONE B-B";
        s.TestoStaffe = "\xC3\xB8" "8/14 cm";
        s.AltTitolo = 5, s.AltTesto = 3, s.AltQuote = 2.5, s.RaggioPiega = 1, s.Uncino = 6;
    }
};

TEST_F(SezioneContrappeso, FerriBlocchiETagli) {
    s.NumFerriInf = 2, s.NumFerriSup = 2;
    MisureSezioneContrappeso m = DisegnaSezioneContrappeso(s);
    ASSERT_EQ(m.FerriInf.size(), 2u);
    EXPECT_DOUBLE_EQ(m.FerriInf[0].first, 100 + 2.5 + 1);
    EXPECT_DOUBLE_EQ(m.FerriInf[1].first, 100 + 25 - 2.5 - 1);
    EXPECT_DOUBLE_EQ(m.FerriInf[0].second, 200 + 2.5 + 1);
    EXPECT_DOUBLE_EQ(m.FerriSup[1].first, 100 + 25 - 2.5 - 1);
    EXPECT_DOUBLE_EQ(m.FerriSup[0].second, 200 + 24 - 2.5 - 1);
    // Hatching at 20, 14, 8, 2 above the bottom face.
    EXPECT_EQ(m.LineeBlocchi, 4);
    EXPECT_EQ(Disegno.ColoreDis, 5);
    const auto linee = drawing_test::linee(foglio.ops());
    // Every stroke of the cut ends (colour 3, upright 50 outside the member) lies between y0 − 10
    // and y0 + H + 5.
    int tagli = 0;
    for (const auto& l : linee) {
        const bool taglio = l.x1 == l.x2 && (std::fabs(l.x1 - 50) < 1e-9 || std::fabs(l.x1 - 175) < 1e-9);
        if (l.color != platform::qb_color(3) || !taglio) continue;
        ++tagli;
        for (double yv : {l.y1, l.y2}) {
            EXPECT_LE(-yv, 200 + 24 + 5 + 1e-9);
            EXPECT_GE(-yv, 200 - 10 - 1e-9);
        }
    }
    EXPECT_GT(tagli, 4);
    // One bar below and three above: the single one where the first of two would be.
    s.NumFerriInf = 1, s.NumFerriSup = 3;
    m = DisegnaSezioneContrappeso(s);
    ASSERT_EQ(m.FerriInf.size(), 1u);
    EXPECT_DOUBLE_EQ(m.FerriInf[0].first, 100 + 2.5 + 1);
    ASSERT_EQ(m.FerriSup.size(), 3u);
    EXPECT_DOUBLE_EQ(m.FerriSup[1].first, 100 + 25.0 / 2);
}

// "LT=" writes the block's developed length (the editor's and the bill's), not one of its own.
TEST_F(SezioneContrappeso, StaffaESviluppo) {
    const double B = 25, H = 24, c = 2.5, r = 1, gancio = 10;
    s.LunghezzaStaffa = 2 * (B - 2 * c) + 2 * (H - 2 * c) + 2 * gancio;
    const MisureStaffaContrappeso m = DisegnaStaffaContrappeso(s, 300, 202.5);
    EXPECT_EQ(m.LunghezzaSviluppata, 98);
    EXPECT_EQ(m.TestoLT, "LT=98");
    EXPECT_EQ(m.Larghezza, " 20");
    EXPECT_EQ(m.Altezza, " 19");
    ASSERT_EQ(m.Lati.size(), 4u);
    const auto lungo = [](const auto& l) { return std::hypot(l.second.first - l.first.first, l.second.second - l.first.second); };
    EXPECT_NEAR(lungo(m.Lati[0]), H - 2 * c - r, 1e-9);
    EXPECT_NEAR(lungo(m.Lati[1]), B - 2 * c - r, 1e-9);
    EXPECT_NEAR(lungo(m.Lati[2]), H - 2 * c, 1e-9);
    EXPECT_NEAR(lungo(m.Lati[3]), B - 2 * c, 1e-9);
    // The strokes reached the sheet in the stirrup's colour, the four sides and the two hooks.
    int rossi = 0;
    for (const auto& l : drawing_test::linee(foglio.ops())) rossi += l.color == platform::qb_color(12) ? 1 : 0;
    EXPECT_GE(rossi, 6);
    EXPECT_FALSE(drawing_test::cerchi(foglio.ops()).empty());  // the bend
}

// Both pieces side by side, for a person to look at.
TEST_F(SezioneContrappeso, Immagine) {
    foglio.scale(20, -300, 380, -150);
    s.NumFerriSup = 3;
    DisegnaSezioneContrappeso(s);
    DisegnaStaffaContrappeso(s, 300, 202.5);
    EXPECT_TRUE(foglio.save_png((drawing_test::cartella_immagini() / "sezione-bb.png").string()));
}

}  // namespace
}  // namespace dunor
