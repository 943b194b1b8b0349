#include "common/report/testo_relazione.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/report/stato_relazione.h"
#include "common/report/tabella_rtf.h"
#include "tests/common/report/finestra_relazione.h"

namespace dunor {
namespace {

using platform::CharFormat;
using platform::RichRun;

// A report box at the caret in Verdana 10, bold and blue, with one line written.
class TestoRelazioneTest : public ::testing::Test, public testing::ConFinestra {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        box.SetSelFontName("Verdana");
        box.SetSelFontSize(10);
        box.SetSelBold(true);
        box.SetSelColor(0xFF0000);
        box.SetSelText("f");
        corrente = box.document().caret_format();
    }
    // The text runs of the report, in order.
    std::vector<RichRun> runs() const {
        std::vector<RichRun> out;
        for (const auto& p : box.document().paragraphs())
            for (const auto& r : p.runs)
                if (r.kind == RichRun::Kind::Text) out.push_back(r);
        return out;
    }
    void una_tabella() {
        TableCells t(1, 1);
        t(1, 1) = "a";
        ScriviTabellaRTF(box, 1, 1, t);
        box.SetSelStart(box.document().text_length());
    }

    platform::RichTextBox& box = w.RTBox;
    CharFormat corrente;
};

// "d" at half the size 50 twips below the line, then the report goes on as before.
TEST_F(TestoRelazioneTest, SubscriptAtHalfTheSizeThenBackToTheLine) {
    ScriviPedice(box, "d");
    box.SetSelText("=1");
    const auto r = runs();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].text, "d");
    CharFormat pedice = corrente;
    pedice.size_twips = 100;
    pedice.offset_twips = -50;
    EXPECT_EQ(r[1].format, pedice);
    EXPECT_EQ(r[2].text, "=1");
    EXPECT_EQ(r[2].format, corrente);
}

TEST_F(TestoRelazioneTest, SuperscriptWithGivenFontAndSize) {
    ScriviApice(box, "2", "Arial", 7);
    box.SetSelText("]");
    const auto r = runs();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].text, "2");
    EXPECT_EQ(r[1].format.font_name, "Arial");
    EXPECT_EQ(r[1].format.size_twips, 140);
    EXPECT_EQ(r[1].format.offset_twips, 60);
    EXPECT_TRUE(r[1].format.bold);
    EXPECT_EQ(r[2].format, corrente);
}

// The subscripts ξ and η are written in the mathematical font.
TEST_F(TestoRelazioneTest, SubscriptInTheMathematicalFontShowsGreek) {
    una_tabella();
    ScriviPedice(box, "x", Relazione.FontMatematico, 7);
    ScriviPedice(box, "h", Relazione.FontMatematico, 7);
    const std::string testo = box.Text();
    EXPECT_EQ(testo.substr(testo.size() - std::string("ξη").size()), "ξη");
    EXPECT_EQ(box.document().caret_format().font_name, corrente.font_name);
}

struct CasoSimbolo {
    const char* testo;
    const char* mostrato;  // as the report shows it
    bool simboli;          // written in the symbol font
};

// After a table the mathematical font is Symbol: letters show as Greek, "£" as ≤; a trailing
// "N" cuts the text, and with ">" the text stays in the running font.
TEST_F(TestoRelazioneTest, SymbolRuns) {
    const CasoSimbolo casi[] = {
        {"s", "σ", true},          {"t", "τ", true},     {"D", "Δ", true},  {"g", "γ", true},
        {" £ N", " ≤ ", true},     {" > N", " > ", false}, {"eN", "ε", true},
        {"aNb", "αΝβ", true},  // only a trailing "N" cuts: here it is the Greek capital Nu
    };
    una_tabella();
    ASSERT_EQ(Relazione.FontMatematico, "Symbol");
    for (const CasoSimbolo& c : casi) {
        box.SetText("");
        box.SetSelFontName("Verdana");
        box.SetSelFontSize(10);
        ScriviSimbolo(box, c.testo);
        box.SetSelText("|");
        EXPECT_EQ(box.Text(), std::string(c.mostrato) + "|") << c.testo;
        const auto r = box.document().paragraphs().at(0).runs;
        ASSERT_EQ(r.size(), c.simboli ? 2u : 1u) << c.testo;  // a run in the running font joins the next
        EXPECT_EQ(r[0].format.font_name, c.simboli ? "Symbol" : "Verdana") << c.testo;
        EXPECT_EQ(r[0].format.size_twips, 200) << c.testo;
        EXPECT_EQ(r.back().format.font_name, "Verdana") << c.testo;
        EXPECT_EQ(r.back().format.charset, 0) << c.testo;
    }
    box.SetText("");
    ScriviSimbolo(box, "N");
    EXPECT_EQ(box.Text(), "");
}

TEST_F(TestoRelazioneTest, SymbolAtAGivenSizeThenBackToTheRunningFormat) {
    una_tabella();
    box.SetSelFontName("Verdana");
    box.SetSelFontSize(10);
    ScriviSimbolo(box, "s", 12);
    box.SetSelText("c");
    const auto r = runs();
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[r.size() - 2].format.size_twips, 240);
    EXPECT_EQ(r[r.size() - 2].format.charset, 2);
    EXPECT_EQ(r.back().format.font_name, "Verdana");
    EXPECT_EQ(r.back().format.size_twips, 200);
    EXPECT_EQ(r.back().format.charset, 0);
}

// Before any table the mathematical font is "UniversalMath1 BT", which this platform does not
// show as symbols: σ would print as a plain "s" in a signed report. It is written in Symbol.
TEST_F(TestoRelazioneTest, GreekLettersBeforeAnyTable) {
    ASSERT_EQ(Relazione.FontMatematico, "UniversalMath1 BT");
    ScriviSimbolo(box, "s");
    ScriviPedice(box, "x", Relazione.FontMatematico, 7);
    EXPECT_EQ(box.Text(), "fσξ");
    EXPECT_EQ(box.document().caret_format(), corrente);
}

}  // namespace
}  // namespace dunor
