// The document as module code drives it: append at the caret, format at the caret, read back.
#include "platform/richtext/rich_document.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/platform/richtext/richtext_support.h"

namespace {

using platform::Alignment;
using platform::RichDocument;
using platform::RichRun;

TEST(RichDocumentSelection, PositionsCountBreaksAsTwoAndPicturesAndCellsAsOne) {
    RichDocument d;
    d.set_sel_text("ab\r\ncd");
    EXPECT_EQ(d.text(), "ab\r\ncd");
    EXPECT_EQ(d.text_length(), 6);
    EXPECT_EQ(d.sel_start(), 6);  // the caret ends after what was written

    d.set_sel_start(1);
    d.set_sel_length(3);  // "b", CR, LF
    EXPECT_EQ(d.sel_text(), "b\r\n");

    // A position between CR and LF moves before the CR; a selection ending there takes the LF.
    d.set_sel_start(3);
    EXPECT_EQ(d.sel_start(), 2);
    d.set_sel_start(1);
    d.set_sel_length(2);
    EXPECT_EQ(d.sel_length(), 3);

    // Past the end is the end, as SelStart = Len(Text) + 1 gives on the classic box.
    d.set_sel_start(100);
    EXPECT_EQ(d.sel_start(), 6);
    d.set_sel_start(2);
    d.set_sel_length(std::numeric_limits<long>::max());
    EXPECT_EQ(d.sel_text(), "\r\ncd");
    d.set_sel_start(6);
    d.insert_picture(platform::Image(2, 2, 0xFFFF0000u));
    EXPECT_EQ(d.text_length(), 7);
    EXPECT_EQ(d.sel_start(), 7);
    EXPECT_EQ(d.text(), "ab\r\ncd\xEF\xBF\xBC");  // U+FFFC

    EXPECT_THROW(d.set_sel_start(-1), std::out_of_range);
    EXPECT_THROW(d.set_sel_length(-2), std::out_of_range);
}

TEST(RichDocumentSelection, SelTextReplacesTheSelectionKeepingTheFirstCharactersFormat) {
    RichDocument d;
    d.set_sel_text("uno ");
    d.set_sel_bold(true);
    d.set_sel_text("due");
    d.set_sel_bold(false);
    d.set_sel_text(" tre");
    d.set_sel_start(4);
    d.set_sel_length(3);
    EXPECT_EQ(d.sel_text(), "due");
    EXPECT_EQ(d.sel_bold(), true);
    d.set_sel_text("DUE\r\nQUATTRO");
    EXPECT_EQ(d.text(), "uno DUE\r\nQUATTRO tre");
    EXPECT_EQ(d.sel_start(), 16);
    d.set_sel_start(4);
    d.set_sel_length(12);
    EXPECT_EQ(d.sel_bold(), true);  // the new text took the format of "due"
    d.set_sel_length(16);
    EXPECT_EQ(d.sel_bold(), std::nullopt) << "bold and regular characters selected";
}

// Module code appends with SelStart = Len(Text), then the Sel* formats, then SelText.
TEST(RichDocumentCaret, FormatsSetAtTheCaretApplyToWhatIsWrittenNextAndStay) {
    RichDocument d;
    d.set_default_format({.font_name = "Verdana", .size_twips = 200});
    d.set_sel_start(d.text_length());
    d.set_sel_bold(true);
    d.set_sel_font_size(14);
    d.set_sel_color(0x0000FF);
    d.set_sel_text("TITOLO\r\n");
    d.set_sel_start(d.text_length());  // the caret is already there: nothing changes
    d.set_sel_text("segue");
    d.set_sel_bold(false);
    d.set_sel_text(" normale");

    const auto paras = d.paragraphs();
    ASSERT_EQ(paras.size(), 2u);
    ASSERT_EQ(paras[1].runs.size(), 2u);
    EXPECT_EQ(paras[1].runs[0].text, "segue");
    EXPECT_TRUE(paras[1].runs[0].format.bold) << "a setting stays in force after a line break";
    EXPECT_EQ(paras[1].runs[0].format.color, 0x0000FFu);
    EXPECT_EQ(paras[1].runs[0].format.size_twips, 280);
    EXPECT_FALSE(paras[1].runs[1].format.bold);
    EXPECT_EQ(paras[1].runs[1].format.font_name, "Verdana");
}

TEST(RichDocumentCaret, MovingTheCaretDropsAFormatSetBeforeTheMove) {
    RichDocument d;
    d.set_sel_text("abc");
    d.set_sel_italic(true);
    EXPECT_EQ(d.sel_italic(), true);
    d.set_sel_start(1);
    EXPECT_EQ(d.sel_italic(), false) << "the caret takes the format of the character before it";
    d.set_sel_start(3);
    d.set_sel_text("d");
    EXPECT_EQ(d.paragraphs()[0].runs.size(), 1u);
}

// The subscript routine: keep size and font, offset −50, half size, write, offset back, restore.
TEST(RichDocumentCaret, SubscriptAndSymbolRoutinesLeaveTheCaretFormatAsTheyFoundIt) {
    RichDocument d;
    d.set_default_format({.font_name = "Verdana", .size_twips = 200});
    d.set_sel_text("R");
    platform::testing::write_subscript(d, "ck");
    d.set_sel_text(" = ");
    platform::testing::write_symbol(d, "s");
    d.set_sel_text(" kg");

    EXPECT_EQ(d.text(), "Rck = \xCF\x83 kg");  // σ
    const auto runs = d.paragraphs()[0].runs;
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[1].text, "ck");
    EXPECT_EQ(runs[1].format.offset_twips, -50);
    EXPECT_EQ(runs[1].format.size_twips, 100);
    EXPECT_EQ(runs[2].format, runs[0].format) << "the next text is again at 10 points, on the line";
    EXPECT_EQ(runs[3].text, "s");
    EXPECT_EQ(runs[3].format.font_name, "Symbol");
    EXPECT_EQ(runs[3].format.charset, 2);
    EXPECT_EQ(runs[4].format, runs[0].format);
}

TEST(RichDocumentParagraphs, AParagraphFormatIsInheritedByTheParagraphsThatFollow) {
    RichDocument d;
    d.set_sel_alignment(Alignment::Center);
    d.set_sel_indent(300);
    d.set_sel_hanging_indent(200);
    d.set_sel_right_indent(100);
    d.set_sel_tab_count(2);
    d.set_sel_tab(0, 2460);
    d.set_sel_tab(1, 4000);
    d.set_sel_text("uno\r\ndue\r\n");
    d.set_sel_alignment(Alignment::Left);
    d.set_sel_text("tre");

    const auto paras = d.paragraphs();
    ASSERT_EQ(paras.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(paras[i].format.alignment, Alignment::Center) << i;
        EXPECT_EQ(paras[i].format.left_indent, 500) << "first line at 300, the others 200 further";
        EXPECT_EQ(paras[i].format.first_line_indent, -200);
        EXPECT_EQ(paras[i].format.right_indent, 100);
        EXPECT_EQ(paras[i].format.tabs, (std::vector<int>{2460, 4000}));
    }
    EXPECT_EQ(paras[2].format.alignment, Alignment::Left);
    d.set_sel_start(0);
    EXPECT_EQ(d.sel_indent(), 300);
    EXPECT_EQ(d.sel_hanging_indent(), 200);
    EXPECT_EQ(d.sel_tab(1), 4000);
    d.set_sel_length(d.text_length());
    EXPECT_EQ(d.sel_alignment(), std::nullopt) << "centred and left paragraphs selected";
    EXPECT_THROW(d.sel_tab(2), std::out_of_range);
}

TEST(RichDocumentValues, OutOfRangeValuesAreRefusedAndChangeNothing) {
    RichDocument d;
    d.set_sel_text("x");
    const std::string before = d.text_rtf();
    EXPECT_THROW(d.set_sel_font_size(0), std::invalid_argument);
    EXPECT_THROW(d.set_sel_font_size(5000), std::invalid_argument);
    EXPECT_THROW(d.set_sel_color(0x80000005u), std::invalid_argument);
    EXPECT_THROW(d.set_sel_font_name(""), std::invalid_argument);
    EXPECT_THROW(d.set_sel_tab_count(33), std::invalid_argument);
    EXPECT_THROW(d.set_sel_indent(100000), std::invalid_argument);
    EXPECT_THROW(d.set_sel_alignment(static_cast<Alignment>(7)), std::invalid_argument);
    EXPECT_THROW(d.insert_picture(platform::Image()), std::invalid_argument);
    std::string err;
    EXPECT_FALSE(d.insert_picture_file("/no/such/picture.bmp", &err));
    EXPECT_NE(err.find("/no/such/picture.bmp"), std::string::npos) << err;
    EXPECT_EQ(d.text_rtf(), before);
    EXPECT_EQ(d.caret_format(), platform::CharFormat{});
}

TEST(RichDocumentTables, TheReportTableInsertedAtTheCaretBecomesRowsWithItsCellEdges) {
    RichDocument d;
    d.set_sel_text("Tab. 1\r\n");
    d.set_sel_rtf(platform::testing::report_table_rtf({"1000", "2000", "1500"}));
    d.set_sel_text("dopo");

    const auto paras = d.paragraphs();
    ASSERT_EQ(paras.size(), 4u);  // caption, two rows, the text after
    const auto& heading = paras[1];
    ASSERT_TRUE(heading.format.row);
    ASSERT_EQ(heading.format.row->cells.size(), 3u);
    EXPECT_EQ(heading.format.row->cells[0].right_edge, 1000);
    EXPECT_EQ(heading.format.row->cells[1].right_edge, 3000);
    EXPECT_EQ(heading.format.row->cells[2].right_edge, 4500);
    EXPECT_EQ(heading.format.row->alignment, Alignment::Center);
    EXPECT_EQ(heading.format.row->left_twips, -8);
    EXPECT_EQ(heading.format.row->gap_twips, 54);
    EXPECT_EQ(heading.format.row->cells[0].top, (platform::Border{true, 15}));
    EXPECT_EQ(heading.format.row->top, (platform::Border{true, 10}));
    EXPECT_EQ(heading.format.alignment, Alignment::Center);
    EXPECT_TRUE(heading.runs[0].format.bold);
    EXPECT_EQ(heading.runs[0].format.font_name, "Verdana");
    EXPECT_EQ(heading.runs[0].format.size_twips, 180);
    // The row whose second cell is empty has two cells, the second spanning to 4500.
    const auto& second = paras[2];
    ASSERT_TRUE(second.format.row);
    ASSERT_EQ(second.format.row->cells.size(), 2u);
    EXPECT_EQ(second.format.row->cells[1].right_edge, 4500);
    EXPECT_FALSE(second.runs[0].format.bold);

    // Eight blanks go before the heading cell's group; the other cells lose the blank that ends
    // the control word before them.
    EXPECT_EQ(d.text(), "Tab. 1\r\n        Trave\tCampata\tLuce\t\r\n1\t4,50\t\r\ndopo");
    EXPECT_FALSE(paras[3].format.row) << "text after the table is no table row";
}

TEST(RichDocumentTables, ATableInsertedInsideAParagraphStartsOnItsOwnLine) {
    RichDocument d;
    d.set_sel_text("testo");
    d.set_sel_rtf(platform::testing::report_table_rtf({"1000", "2000", "1500"}));
    const auto paras = d.paragraphs();
    ASSERT_GE(paras.size(), 2u);
    EXPECT_FALSE(paras[0].format.row);
    EXPECT_EQ(paras[0].runs[0].text, "testo");
    EXPECT_TRUE(paras[1].format.row);
}

TEST(RichDocumentText, PlainTextAndNonRtfAssignmentsAreTakenAsText) {
    RichDocument d;
    d.set_text_rtf("not rich text {\\b}");
    EXPECT_EQ(d.text(), "not rich text {\\b}");
    d.set_sel_start(d.text_length());
    d.set_sel_rtf("più");
    EXPECT_EQ(d.text(), "not rich text {\\b}più");
    d.set_text_rtf("");
    EXPECT_EQ(d.text(), "");
    EXPECT_EQ(d.text_length(), 0);
    d.set_text("a\rb\nc\r\n");
    EXPECT_EQ(d.text(), "a\r\nb\r\nc\r\n");
    // Control characters and the object mark are no cell ends and no pictures.
    d.set_text("x\x07\x19\ty\xEF\xBF\xBCz");
    EXPECT_EQ(d.text(), "x\ty\xEF\xBF\xBDz");
    EXPECT_EQ(d.paragraphs()[0].runs.size(), 1u);
}

}  // namespace
