#include "common/report/tabella_rtf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/report/stato_relazione.h"
#include "runtime/errors.h"
#include "tests/common/report/finestra_relazione.h"

namespace dunor {
namespace {

class TabellaRtfTest : public ::testing::Test, public testing::ConFinestra {
protected:
    void SetUp() override { AzzeraStatoProgramma(); }
};

TableCells grid(int columns, const std::vector<std::vector<std::string>>& rows) {
    TableCells t(columns, static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t k = 0; k < rows[r].size(); ++k)
            t(static_cast<int>(k) + 1, static_cast<int>(r) + 1) = rows[r][k];
    return t;
}

// The text after "\cellx" of every cell definition, in order.
std::vector<int> cell_edges(const std::string& rtf) {
    std::vector<int> edges;
    for (std::size_t p = rtf.find("\\cellx"); p != std::string::npos; p = rtf.find("\\cellx", p + 1))
        edges.push_back(std::stoi(rtf.substr(p + 6)));
    return edges;
}

// Every character of a small table: header with both font tables, a heading row with a group
// cell, a row whose empty second cell is spanned by the third, and the "---" and padded cells.
TEST_F(TabellaRtfTest, ExactTextOfATable) {
    Relazione.FontMatematico = "Symbol";
    Relazione.FontSimboli = "GreekS";
    const TableCells t = grid(3, {{"{\\f1\\fs17 Trave}8", "Luce", "Tipo"},
                                  {"1", "   ", "abc"},
                                  {"---", "  12  ", "{\\f1\\fs17 R}3"}});
    const std::string expected =
        R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040)"
        R"({\fonttbl{\f0\froman\fprq2\fcharset0 Arial;}{\f1\froman\fprq2\fcharset0 Verdana;})"
        R"({\f2\fcharset2\ftech Symbol;}{\f3\fcharset2\ftech GreekS;})"
        R"({\colortbl;\red128\green128\blue128;\red0\green0\blue255;\red0\green255\blue255;)"
        R"(\red0\green255\blue0;\red255\green0\blue255;\red255\green0\blue0;}}\viewkind4\uc1\pard\f1\fs20 )"
        // row 1: the heading, repeated on every page and kept with the row under it
        R"(\trowd\trql\trgaph54\trleft-8\trhdr\trbrdrt\brdrs\brdrw10 \trbrdrl\brdrs\brdrw10 )"
        R"(\trbrdrb\brdrs\brdrw10 \trbrdrr\brdrs\brdrw10 )"
        R"(\clbrdrt\brdrw15\brdrs\clbrdrl\brdrw15\brdrs\clbrdrb\brdrw15\brdrs\clbrdrr\brdrw15\brdrs)" "\r\n"
        R"(\cellx1000)"
        R"(\clbrdrt\brdrw15\brdrs\clbrdrl\brdrw15\brdrs\clbrdrb\brdrw15\brdrs\clbrdrr\brdrw15\brdrs)" "\r\n"
        R"(\cellx3000)"
        R"(\clbrdrt\brdrw15\brdrs\clbrdrl\brdrw15\brdrs\clbrdrb\brdrw15\brdrs\clbrdrr\brdrw15\brdrs)" "\r\n"
        R"(\cellx4500)"
        R"(\pard\intbl\keepn\b\f1\qc\fs18 )"
        R"(        {\f1\fs17 Trave}\cell Luce\cell Tipo\cell\row)"
        // row 2: the empty cell writes no definition and no text
        R"(\trowd\trql\trgaph54\trleft-8\trbrdrt\brdrs\brdrw10 \trbrdrl\brdrs\brdrw10 )"
        R"(\trbrdrb\brdrs\brdrw10 \trbrdrr\brdrs\brdrw10 )"
        R"(\clbrdrt\brdrw15\brdrs\clbrdrl\brdrw15\brdrs\clbrdrb\brdrw15\brdrs\clbrdrr\brdrw15\brdrs)" "\r\n"
        R"(\cellx1000)"
        R"(\clbrdrt\brdrw15\brdrs\clbrdrl\brdrw15\brdrs\clbrdrb\brdrw15\brdrs\clbrdrr\brdrw15\brdrs)" "\r\n"
        R"(\cellx4500)"
        R"(\pard\intbl\brdrl\brdrs\brdrw10 \brdrt\brdrs\brdrw10 \brdrr\brdrs\brdrw10 \brdrb\brdrs\brdrw10 \qc\b0)"
        R"( 1\cell abc\cell\row)"
        // row 3
        R"(\trowd\trql\trgaph54\trleft-8\trbrdrt\brdrs\brdrw10 \trbrdrl\brdrs\brdrw10 )"
        R"(\trbrdrb\brdrs\brdrw10 \trbrdrr\brdrs\brdrw10 )"
        R"(\clbrdrt\brdrw15\brdrs\clbrdrl\brdrw15\brdrs\clbrdrb\brdrw15\brdrs\clbrdrr\brdrw15\brdrs)" "\r\n"
        R"(\cellx1000)"
        R"(\clbrdrt\brdrw15\brdrs\clbrdrl\brdrw15\brdrs\clbrdrb\brdrw15\brdrs\clbrdrr\brdrw15\brdrs)" "\r\n"
        R"(\cellx3000)"
        R"(\clbrdrt\brdrw15\brdrs\clbrdrl\brdrw15\brdrs\clbrdrb\brdrw15\brdrs\clbrdrr\brdrw15\brdrs)" "\r\n"
        R"(\cellx4500)"
        R"(\pard\intbl\brdrl\brdrs\brdrw10 \brdrt\brdrs\brdrw10 \brdrr\brdrs\brdrw10 \brdrb\brdrs\brdrw10 \qc\b0)"
        R"(  ---\cell 12\cell   {\f1\fs17 R}\cell\row)"
        R"(\pard\f0})";
    EXPECT_EQ(table_rtf(3, 3, t, "L", "1000;2000;1500", 10), expected);
}

TEST_F(TabellaRtfTest, AlignmentGivesTheRowKeyword) {
    const TableCells t = grid(1, {{"a"}});
    for (const auto& [alignment, keyword] : {std::pair{"C", "\\trowd\\trqc\\trgaph54"},
                                             std::pair{"L", "\\trowd\\trql\\trgaph54"},
                                             std::pair{"R", "\\trowd\\trqr\\trgaph54"}})
        EXPECT_NE(table_rtf(1, 1, t, alignment, "", 10).find(keyword), std::string::npos) << alignment;
}

struct CasoLarghezza {
    const char* nome;
    const char* cella;
    double dimensione;  // the box's size in points
    int attesa;         // twips
};
void PrintTo(const CasoLarghezza& c, std::ostream* os) { *os << c.nome; }

// One-column tables: the cell edge is the cell's own estimate.
class LarghezzaAutomatica : public TabellaRtfTest, public ::testing::WithParamInterface<CasoLarghezza> {};

TEST_P(LarghezzaAutomatica, EstimatedCellWidth) {
    const CasoLarghezza& c = GetParam();
    const std::string rtf = table_rtf(1, 1, grid(1, {{c.cella}}), "C", "", c.dimensione);
    EXPECT_EQ(cell_edges(rtf), std::vector<int>{c.attesa}) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Celle, LarghezzaAutomatica,
    ::testing::Values(
        // f = 17 raised to 18, L = 6 ("Trave" less one): 9.75 × 18 × 9 / 2 = 789.75
        CasoLarghezza{"heading group", "{\\f1\\fs17 Trave}8", 10, 790},
        // 10 × 10 × (3 + 3)
        CasoLarghezza{"plain at 10 points", "abc", 10, 600},
        // 10 × 9.75 × (2 + 3) = 487.5, half to even
        CasoLarghezza{"plain, half to even", "ab", 9.75, 488},
        // L = 3 ("ab}", the last character never counts): 9.75 × 18 × 6 / 2 = 526.5, half to even
        CasoLarghezza{"raw, half to even", "{\\fs18 ab}0", 10, 526},
        // no \fs: f = 20; L = 5 ("Totale" less one): 9.75 × 20 × 8 / 2 = 780, bold + 200
        CasoLarghezza{"bold without size", "\\b Totale", 10, 980},
        // f = 24, two runs: "ab" 2, "cd" 1 (the last character never counts): 9.75 × 24 × 6 / 2
        CasoLarghezza{"two runs", "\\fs24 ab\\i cd", 10, 702},
        // \b0 is not bold: f = 20, L = 2: 9.75 × 20 × 5 / 2 = 487.5 → 488
        CasoLarghezza{"bold off", "\\b0 abc", 10, 488}),
    [](const auto& info) {
        std::string n = info.param.nome;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Column widths are the widest cell over the rows; a cell after an empty one spans it and counts
// nothing for its own column.
TEST_F(TabellaRtfTest, AutomaticWidthsSpanEmptyCells) {
    const TableCells t = grid(2, {{"a", "b"}, {"", "abcdefghij"}});
    // column 1: "a" 400 against the empty cell's 300; column 2: "b" 400 (the long cell spans)
    EXPECT_EQ(cell_edges(table_rtf(2, 2, t, "C", "", 10)), (std::vector<int>{400, 800, 800}));
}

// A widths text short of values used to leave the later edges at 0, on top of the first cells:
// the columns left over are estimated instead.
TEST_F(TabellaRtfTest, MissingWidthsAreEstimated) {
    const TableCells t = grid(3, {{"a", "abc", "abcd"}});
    EXPECT_EQ(cell_edges(table_rtf(1, 3, t, "C", "1000", 10)), (std::vector<int>{1000, 1600, 2300}));
    EXPECT_EQ(cell_edges(table_rtf(1, 3, t, "C", "1000;2000;1500;99", 10)), (std::vector<int>{1000, 3000, 4500}));
}

// A row with no filled cell is left out: RTF has no rows without cells.
TEST_F(TabellaRtfTest, RowWithoutCellsIsLeftOut) {
    const TableCells t = grid(2, {{"a", "b"}, {"", " "}, {"c", "d"}});
    const std::string rtf = table_rtf(3, 2, t, "C", "500;500", 10);
    std::size_t rows = 0;
    for (std::size_t p = rtf.find("\\trowd"); p != std::string::npos; p = rtf.find("\\trowd", p + 1)) ++rows;
    EXPECT_EQ(rows, 2u);
    EXPECT_NE(rtf.find(" c\\cell d\\cell\\row"), std::string::npos);
}

TEST_F(TabellaRtfTest, BadArgumentsRaiseNumberedErrors) {
    const TableCells t = grid(2, {{"a", "b"}, {"c", "d"}});
    struct Caso {
        const char* nome;
        int R, C;
        const char* alignment;
        const char* widths;
        int numero;
        const char* nominato;  // in the English detail
    } casi[] = {
        {"width not a number", 2, 2, "C", "1000;1x0", 13, "\"1x0\""},
        {"empty width", 2, 2, "C", "1000;", 13, "column 2"},
        {"alignment", 2, 2, "X", "", 5, "\"X\""},
        {"more rows than the grid", 3, 2, "C", "", 9, "3 rows"},
        {"more columns than the grid", 2, 3, "C", "", 9, "3 columns"},
    };
    for (const Caso& c : casi) {
        try {
            table_rtf(c.R, c.C, t, c.alignment, c.widths, 10);
            ADD_FAILURE() << c.nome << ": no error";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.number(), c.numero) << c.nome;
            EXPECT_NE(e.detail().find(c.nominato), std::string::npos) << c.nome << ": " << e.detail();
        }
    }
    EXPECT_THROW(t(3, 1), rt::Error);
    EXPECT_THROW(t(0, 1), rt::Error);
}

// Braces, backslashes and characters above 127 of a user's text, as a cell of its own or
// escaped inside a group cell, come back as typed, and nothing after them is swallowed. (In a
// body row the blank that ends "\b0" takes the first leading blank of a cell.)
TEST_F(TabellaRtfTest, UserTextsCannotBreakTheTable) {
    const std::vector<std::string> testi = {
        "Trave {A}",      "a}b",           "c{d",        "C:\\Dunor\\Lavori\\", "\\par \\row x",
        "à è é ì ò ù",    "ø 12 + 2ø16",   "30°, 3 cm²", "€ 1.200",             "σ ≤ 1 — ∞",
        "{\\b x",         "\\'zz",         "}}}{{{",
    };
    for (const std::string& u : testi) {
        w.RTBox.SetText("");
        w.RTBox.SetSelText("Prima\r\n");
        const TableCells t = grid(2, {{"Testo", "Cella"}, {u, "{\\f1\\fs17 " + rtf_escape(u) + "}2"}});
        ScriviTabellaRTF(w.RTBox, 2, 2, t, "L", "L", "3000;3000");
        w.RTBox.SetSelText("Dopo");
        const auto paragrafi = w.RTBox.document().paragraphs();
        ASSERT_EQ(paragrafi.size(), 4u) << u;
        ASSERT_TRUE(paragrafi[2].format.row) << u;
        std::string cella1, cella2;
        int cella = 0;
        for (const auto& run : paragrafi[2].runs) {
            if (run.kind == platform::RichRun::Kind::CellEnd) ++cella;
            else (cella == 0 ? cella1 : cella2) += run.text;
        }
        EXPECT_EQ(cella1, u);
        EXPECT_EQ(cella2, " " + u);
        EXPECT_EQ(paragrafi[3].runs.at(0).text, "Dopo") << u;
    }
}

// A raw cell that would reach outside its cell (braces that do not pair up, a half-written
// escape, a control word that ends the cell or the row) is written as the plain text it is;
// sound raw cells, a nested group included, are written as they stand.
TEST_F(TabellaRtfTest, RawCellsThatWouldBreakTheTableAreWrittenAsText) {
    struct Caso {
        const char* cella;
        const char* scritta;
    } casi[] = {
        {R"({\f1 a{b}3)", R"( \{\\f1 a\{b\}3\cell)"},
        {R"(\b x})", R"( \\b x\}\cell)"},
        {R"(\b x\)", R"( \\b x\\\cell)"},
        {R"({\f1 senza fine)", R"( \{\\f1 senza fine\cell)"},
        {R"(\'4)", R"( \\'4\cell)"},
        {R"(a\par b)", R"( a\\par b\cell)"},
        {R"({\b x\row}2)", R"( \{\\b x\\row\}2\cell)"},
        {R"({\f1\fs17 B{\dn5\fs12 min} }6)", R"(      {\f1\fs17 B{\dn5\fs12 min} }\cell)"},
        {R"({\f1\fs17 a\}b}2)", R"(  {\f1\fs17 a\}b}\cell)"},
        {R"(\b Totale \'b2)", R"( \b Totale \'b2\cell)"},
    };
    for (const Caso& c : casi) {
        const std::string rtf = table_rtf(1, 1, grid(1, {{c.cella}}), "C", "1000", 10);
        EXPECT_NE(rtf.find(std::string("\\fs18 ") + c.scritta + "\\row"), std::string::npos) << c.cella << "\n" << rtf;
    }
}

TEST_F(TabellaRtfTest, EscapeForms) {
    EXPECT_EQ(rtf_escape(R"(a\b{c})"), R"(a\\b\{c\})");
    EXPECT_EQ(rtf_escape("ø°²€"), "\\'f8\\'b0\\'b2\\'80");
    EXPECT_EQ(rtf_escape("≤σ"), "\\u8804?\\u963?");
    EXPECT_EQ(rtf_escape("\xEF\xBF\xBF"), "\\u-1?");  // U+FFFF: above 32767 as a negative number
}

// The table lands at the selection, formatted: heading bold in Verdana 9, group cells in their
// own size, rows left-aligned with their cell edges and borders.
TEST_F(TabellaRtfTest, TableIsInsertedFormattedAtTheCaret) {
    w.RTBox.SetSelText("Tab. 1\r\n");
    const TableCells t = grid(2, {{"{\\f1\\fs17 Campata}11", "Luce"}, {"1", "{\\f1\\fs17 450}6"}});
    ScriviTabellaRTF(w.RTBox, 2, 2, t, "L", "L", "2220;1100");
    const auto p = w.RTBox.document().paragraphs();
    ASSERT_EQ(p.size(), 4u);
    for (int r : {1, 2}) {
        ASSERT_TRUE(p[r].format.row) << r;
        const platform::RowFormat& row = *p[r].format.row;
        EXPECT_EQ(row.alignment, platform::Alignment::Left);
        EXPECT_EQ(row.gap_twips, 54);
        EXPECT_EQ(row.left_twips, -8);
        EXPECT_EQ(row.top, (platform::Border{true, 10}));
        ASSERT_EQ(row.cells.size(), 2u);
        EXPECT_EQ(row.cells[0].right_edge, 2220);
        EXPECT_EQ(row.cells[1].right_edge, 3320);
        EXPECT_EQ(row.cells[1].left, (platform::Border{true, 15}));
        EXPECT_EQ(p[r].format.alignment, platform::Alignment::Center);
    }
    const auto& heading = p[1].runs;
    ASSERT_GE(heading.size(), 2u);
    EXPECT_EQ(heading[1].text, "Campata");
    EXPECT_EQ(heading[1].format.font_name, "Verdana");
    EXPECT_EQ(heading[1].format.size_twips, 170);
    EXPECT_TRUE(heading[1].format.bold);
    for (const auto& run : p[2].runs) {
        EXPECT_FALSE(run.format.bold) << run.text;
        if (run.text == "1") {
            EXPECT_EQ(run.format.size_twips, 180);
        }
    }
    EXPECT_EQ(w.RTBox.SelStart(), w.RTBox.document().text_length());
}

// A heading left alone at the foot of a page, its rows on the next: the heading rows (the first,
// the units under it, the empty rows that part it from the body) repeat on every page and keep
// with the row after them, in the box and in the saved report.
TEST_F(TabellaRtfTest, HeadingRowsRepeatAndKeepWithTheBody) {
    const std::string vuota = "\r";
    struct Caso {
        const char* nome;
        std::vector<std::vector<std::string>> righe;
        int intestazione;  // heading rows
    };
    const Caso casi[] = {
        {"heading only", {{"Campata", "Luce"}, {"1", "450"}, {"2", "500"}}, 1},
        {"units under it",
         {{"Campata", "{\\f1\\fs17 Luce }5"}, {"{\\f1\\fs17 [n.]}7", "{\\f1\\fs17 [m\\up5\\fs12 4\\fs17\\dn0 ]}6"},
          {"1", "450"}},
         2},
        {"units and an empty row", {{"Campata", "Luce"}, {vuota, "[cm]"}, {"", vuota}, {"1", "450"}}, 3},
        {"a body row with a bracket", {{"Campata", "Luce"}, {"1", "[cm]"}, {"2", "500"}}, 1},
    };
    for (const Caso& c : casi) {
        w.RTBox.SetText("");
        const int R = static_cast<int>(c.righe.size());
        ScriviTabellaRTF(w.RTBox, R, 2, grid(2, c.righe), "L", "L", "2220;1100");
        for (const std::string& rtf : {std::string(), w.RTBox.TextRTF()}) {
            platform::RichDocument letto;
            if (!rtf.empty()) letto.set_text_rtf(rtf);
            const auto p = rtf.empty() ? w.RTBox.document().paragraphs() : letto.paragraphs();
            int riga = 0;
            for (const auto& par : p) {
                if (!par.format.row) continue;
                ++riga;
                const bool testa = riga <= c.intestazione;
                EXPECT_EQ(par.format.row->header, testa) << c.nome << ", row " << riga << (rtf.empty() ? "" : ", saved");
                EXPECT_EQ(par.format.keep_next, testa) << c.nome << ", row " << riga << (rtf.empty() ? "" : ", saved");
            }
            EXPECT_EQ(riga, R) << c.nome;
        }
    }
}

// A caption left alone at the foot of a page, its table on the next: the caption keeps with the
// table, and the text after the table keeps with nothing (in the box and in the saved report).
TEST_F(TabellaRtfTest, CaptionKeepsWithItsTableAndTheTextAfterDoesNot) {
    w.RTBox.SetText("");
    w.RTBox.SetSelText("Premessa\r\n");
    ScriviDidascaliaTabella(w.RTBox, "Tab. 4 - Sollecitazioni");
    ScriviTabellaRTF(w.RTBox, 2, 2, grid(2, {{"Campata", "Luce"}, {"1", "450"}}), "L", "L", "2220;1100");
    w.RTBox.SetSelText("Dopo la tabella\r\n");
    for (const std::string& rtf : {std::string(), w.RTBox.TextRTF()}) {
        platform::RichDocument letto;
        if (!rtf.empty()) letto.set_text_rtf(rtf);
        const auto p = rtf.empty() ? w.RTBox.document().paragraphs() : letto.paragraphs();
        int didascalie = 0;
        for (const auto& par : p) {
            if (par.format.row) continue;
            std::string testo;
            for (const auto& run : par.runs) testo += run.text;
            const bool didascalia = testo.rfind("Tab. 4", 0) == 0;
            didascalie += didascalia;
            EXPECT_EQ(par.format.keep_next, didascalia) << "\"" << testo << "\"" << (rtf.empty() ? "" : ", saved");
            if (didascalia) {
                EXPECT_EQ(par.format.alignment, platform::Alignment::Center);
            }
        }
        EXPECT_EQ(didascalie, 1);
    }
}

TEST_F(TabellaRtfTest, FirstTableTurnsTheMathematicalFontToSymbol) {
    EXPECT_EQ(Relazione.FontMatematico, "UniversalMath1 BT");
    // even a table that fails: the font is set first
    EXPECT_THROW(ScriviTabellaRTF(w.RTBox, 1, 1, grid(1, {{"a"}}), "Q"), rt::Error);
    EXPECT_EQ(Relazione.FontMatematico, "Symbol");
    EXPECT_EQ(w.RTBox.Text(), "");
}

}  // namespace
}  // namespace dunor
