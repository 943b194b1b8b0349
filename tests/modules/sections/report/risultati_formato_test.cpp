#include "modules/sections/report/risultati_formato.h"

#include <gtest/gtest.h>

#include "tests/modules/sections/report/relazione_prova.h"

namespace dunor::test {
namespace {

// A box holding "ab cde fg" in Verdana at `size` points, the word "cde" selected.
struct Casella : FinestraSezione {
    explicit Casella(double size) {
        RTBox.SetSelFontName("Verdana");
        RTBox.SetSelFontSize(size);
        RTBox.SetSelText("ab cde fg");
        RTBox.SetSelStart(3);
        RTBox.SetSelLength(3);
    }
};

struct CasoApice {
    double S, size;
    int offset;
};

TEST(RisultatiFormato, ApiceAndPediceByTheTableAndBeyondIt) {
    // 10 → 7 raised 60; 12 → 8 raised 72; 8 → 5 raised 48; 40 (not in the table) → 27 raised 240.
    for (const CasoApice& c : {CasoApice{10, 7, 60}, CasoApice{12, 8, 72}, CasoApice{8, 5, 48}, CasoApice{40, 27, 240},
                               CasoApice{31, 21, 186}}) {
        Casella b(c.S);
        Apice(b.RTBox);
        EXPECT_EQ(b.RTBox.SelFontSize(), std::optional<double>(c.size)) << c.S;
        EXPECT_EQ(b.RTBox.SelCharOffset(), std::optional<int>(c.offset)) << c.S;
        Apice(b.RTBox);  // again: back to the size of the character before and the baseline
        EXPECT_EQ(b.RTBox.SelFontSize(), std::optional<double>(c.S)) << c.S;
        EXPECT_EQ(b.RTBox.SelCharOffset(), std::optional<int>(0)) << c.S;
    }
    Casella p(10);
    Pedice(p.RTBox);
    EXPECT_EQ(p.RTBox.SelFontSize(), std::optional<double>(7));
    EXPECT_EQ(p.RTBox.SelCharOffset(), std::optional<int>(-30));
    Pedice(p.RTBox);
    EXPECT_EQ(p.RTBox.SelFontSize(), std::optional<double>(10));
    EXPECT_EQ(p.RTBox.SelCharOffset(), std::optional<int>(0));
}

TEST(RisultatiFormato, BoldOnAMixedSelectionChangesNothing) {
    Casella b(10);
    b.RTBox.SetSelLength(1);
    b.RTBox.SetSelBold(true);
    b.RTBox.SetSelLength(3);
    ASSERT_EQ(b.RTBox.SelBold(), std::nullopt);
    const std::string prima = b.RTBox.TextRTF();
    EXPECT_EQ(InvertiGrassetto(b.RTBox), std::nullopt);
    EXPECT_EQ(b.RTBox.TextRTF(), prima);
    b.RTBox.SetSelLength(1);
    EXPECT_EQ(InvertiGrassetto(b.RTBox), std::optional<bool>(false));
    EXPECT_EQ(InvertiGrassetto(b.RTBox), std::optional<bool>(true));
}

TEST_F(RelazioneSezione, OpenAndSaveSayWhatFailedAndKeepTheBox) {
    Casella b(10);
    const std::string prima = b.RTBox.TextRTF();
    // A damaged file: the message, the box as it was.
    {
        std::ofstream(lavori / "Doc" / "rotta.rtf", std::ios::binary) << "{\\rtf1 {\\fonttbl";
    }
    EXPECT_EQ(ApriFileRelazione(b.RTBox, "C:\\Lavori\\Doc\\rotta.rtf"),
              "Impossibile aprire il file C:\\Lavori\\Doc\\rotta.rtf");
    EXPECT_EQ(b.RTBox.TextRTF(), prima);
    EXPECT_EQ(ApriFileRelazione(b.RTBox, "C:\\Lavori\\Doc\\manca.rtf"),
              "Impossibile aprire il file C:\\Lavori\\Doc\\manca.rtf");
    // A folder that does not exist: nothing written, the message.
    EXPECT_EQ(SalvaFileRelazione(b.RTBox, "C:\\Lavori\\Nessuna\\prova.rtf"),
              "Impossibile salvare il file C:\\Lavori\\Nessuna\\prova.rtf");
    // Saved and opened again: the same text and the same bytes.
    ASSERT_EQ(SalvaFileRelazione(b.RTBox, "C:\\Lavori\\Doc\\prova.rtf"), "");
    FinestraSezione g;
    ASSERT_EQ(ApriFileRelazione(g.RTBox, "C:\\Lavori\\Doc\\prova.rtf"), "");
    EXPECT_EQ(g.RTBox.Text(), "ab cde fg");
    ASSERT_EQ(SalvaFileRelazione(g.RTBox, "C:\\Lavori\\Doc\\copia.rtf"), "");
    EXPECT_EQ(leggi_file(lavori / "Doc" / "copia.rtf"), leggi_file(lavori / "Doc" / "prova.rtf"));
}

}  // namespace
}  // namespace dunor::test
