// Printing the document page by page onto the printer.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "platform/draw/printer.h"
#include "platform/richtext/rich_document.h"
#include "tests/platform/richtext/richtext_support.h"
#include "tests/support/temp_root.h"

namespace {

using platform::RichDocument;

// An A4 sheet without unprintable borders that keeps the pages instead of writing them.
class CapturingTarget : public platform::PrintTarget {
public:
    explicit CapturingTarget(std::vector<platform::PrintedPage>* out) : out_(out) {}
    platform::PageGeometry geometry(const platform::PageSetup&) const override {
        return {11906, 16838, 0, 0, 11906, 16838, 720};
    }
    std::string print(const std::vector<platform::PrintedPage>& pages, const platform::PrintJob&) override {
        *out_ = pages;
        return "captured";
    }

private:
    std::vector<platform::PrintedPage>* out_;
};

constexpr int kLeft = 1000, kTop = 1200, kRight = 900, kBottom = 1100;

double line_height(const std::string& font, double points) {
    platform::Printer measuring(dunor::testing::temp_root().string());
    measuring.set_font({.name = font, .size = points});
    return measuring.text_height("X");
}

int pdf_pages(const std::string& path) {
    std::string out;
    if (FILE* p = popen(("pdfinfo '" + path + "' 2>&1").c_str(), "r")) {
        std::array<char, 512> buf{};
        std::size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
        pclose(p);
    }
    const auto at = out.find("Pages:");
    if (at == std::string::npos) ADD_FAILURE() << "pdfinfo (poppler-utils) gave no page count:\n" << out;
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + 6));
}

// Lines of one font: the page holds floor(printable height / line height) of them.
TEST(RichPrint, LinesBreakIntoPagesAndThePdfHasThatManyPages) {
    const double h = line_height("Arial", 12);
    const int per_page = static_cast<int>((16838 - kTop - kBottom) / h);
    struct Row {
        int lines;
        int pages;
    };
    for (const Row row : {Row{per_page, 1}, Row{per_page + 1, 2}, Row{2 * per_page + 1, 3}}) {
        RichDocument d;
        d.set_default_format({.font_name = "Arial", .size_twips = 240});
        std::string text;
        for (int i = 1; i <= row.lines; ++i) text += "riga " + std::to_string(i) + (i < row.lines ? "\r\n" : "");
        d.set_sel_text(text);
        const auto dir = dunor::testing::temp_root() / ("lines" + std::to_string(row.lines));
        std::filesystem::create_directories(dir);
        platform::Printer printer(dir.string());
        printer.set_document_name("relazione");
        EXPECT_EQ(d.print(printer, kLeft, kTop, kRight, kBottom), row.pages) << row.lines << " lines";
        EXPECT_EQ(pdf_pages((dir / "relazione.pdf").string()), row.pages) << row.lines << " lines";
    }
}

TEST(RichPrint, TextStaysInsideTheMarginsAndLongParagraphsWrapWithoutLosingWords) {
    RichDocument d;
    d.set_default_format({.font_name = "Verdana", .size_twips = 200});
    std::string para;
    for (int i = 0; i < 120; ++i) para += "parola" + std::to_string(i) + " ";
    d.set_sel_text(para + "\r\n" + std::string(200, 'x'));  // one word longer than a line
    std::vector<platform::PrintedPage> pages;
    platform::Printer printer(std::make_unique<CapturingTarget>(&pages));
    ASSERT_EQ(d.print(printer, kLeft, kTop, kRight, kBottom), 1);
    ASSERT_EQ(pages.size(), 1u);

    platform::Printer measuring(dunor::testing::temp_root().string());
    std::string printed;
    int lines = 0;
    for (const auto& op : pages[0].ops) {
        const auto* t = std::get_if<platform::TextOp>(&op);
        ASSERT_TRUE(t);
        measuring.set_font(t->state.font);
        EXPECT_GE(t->x, kLeft - 0.5) << t->text;
        EXPECT_LE(t->x + measuring.text_width(t->text), 11906 - kRight + 0.5) << t->text;
        EXPECT_GE(t->y, kTop - 0.5);
        printed += t->text;
        ++lines;
    }
    EXPECT_GT(lines, 4) << "the paragraph wrapped";
    std::string expected = para + std::string(200, 'x');
    std::erase(expected, ' ');
    std::erase(printed, ' ');
    EXPECT_EQ(printed, expected);
}

TEST(RichPrint, AReportPrintsItsTitleCentredItsTableBordersAndItsPicture) {
    const RichDocument d = platform::testing::report_like_document();
    std::vector<platform::PrintedPage> pages;
    platform::Printer printer(std::make_unique<CapturingTarget>(&pages));
    ASSERT_EQ(d.print(printer, kLeft, kTop, kRight, kBottom), 1);
    ASSERT_EQ(pages.size(), 1u);
    const auto& ops = pages[0].ops;

    const platform::TextOp* title = nullptr;
    const platform::TextOp* resistenza = nullptr;
    const platform::TextOp* ck = nullptr;
    const platform::TextOp* sigma = nullptr;
    const platform::PictureOp* picture = nullptr;
    std::vector<double> vertical_lines;
    for (const auto& op : ops) {
        if (const auto* t = std::get_if<platform::TextOp>(&op)) {
            if (t->text == "RELAZIONE DI CALCOLO") title = t;
            if (t->text.rfind("Resistenza", 0) == 0) resistenza = t;
            if (t->text == "ck") ck = t;
            if (t->text == "s" && t->state.font.name == "Symbol") sigma = t;
        } else if (const auto* p = std::get_if<platform::PictureOp>(&op)) {
            picture = p;
        } else if (const auto* l = std::get_if<platform::LineOp>(&op)) {
            if (l->x1 == l->x2) vertical_lines.push_back(l->x1);
        }
    }
    ASSERT_TRUE(title && resistenza && ck && sigma && picture);
    platform::Printer measuring(dunor::testing::temp_root().string());
    measuring.set_font(title->state.font);
    const double centre = (kLeft + 11906 - kRight) / 2.0;
    EXPECT_NEAR(title->x + measuring.text_width(title->text) / 2, centre, 1.0);
    EXPECT_TRUE(title->state.font.bold);
    EXPECT_EQ(title->state.font.size, 14);
    EXPECT_EQ(resistenza->x, kLeft);
    EXPECT_GT(ck->y, resistenza->y) << "the subscript sits lower";
    EXPECT_EQ(ck->state.font.size, 5);

    // The table of widths 1670, 1650, 1650 starting at -8, centred: cell edges 4978 wide.
    const double table_left = kLeft + ((11906 - kLeft - kRight) - 4978) / 2.0;
    for (double edge : {0.0, 1678.0, 3328.0, 4978.0})
        EXPECT_TRUE(std::count(vertical_lines.begin(), vertical_lines.end(), table_left + edge) > 0)
            << "no border at " << edge;
    EXPECT_EQ(picture->width, 600);
    EXPECT_EQ(picture->height, 450);
    EXPECT_EQ(picture->picture, platform::testing::test_picture());
    // Centred on the first line of its paragraph: indent 300, right indent 100.
    EXPECT_NEAR(picture->x + 300, (kLeft + 300 + 11906 - kRight - 100) / 2.0, 1.0);
}

TEST(RichPrint, WithASelectionOnlyTheSelectionIsPrinted) {
    RichDocument d;
    d.set_sel_text("prima riga\r\nseconda riga\r\nterza riga");
    d.set_sel_start(12);
    d.set_sel_length(7);
    ASSERT_EQ(d.sel_text(), "seconda");
    for (bool selection_only : {true, false}) {
        std::vector<platform::PrintedPage> pages;
        platform::Printer printer(std::make_unique<CapturingTarget>(&pages));
        ASSERT_EQ(d.print(printer, kLeft, kTop, kRight, kBottom, selection_only), 1);
        std::vector<std::string> texts;
        for (const auto& op : pages.at(0).ops)
            if (const auto* t = std::get_if<platform::TextOp>(&op)) texts.push_back(t->text);
        if (selection_only) {
            EXPECT_EQ(texts, std::vector<std::string>{"seconda"});
        } else {
            EXPECT_EQ(texts, (std::vector<std::string>{"prima riga", "seconda riga", "terza riga"}));
        }
    }
}

TEST(RichPrint, MarginsThatLeaveNoPageAreRefused) {
    RichDocument d;
    d.set_sel_text("x");
    std::vector<platform::PrintedPage> pages;
    platform::Printer printer(std::make_unique<CapturingTarget>(&pages));
    EXPECT_THROW(d.print(printer, -1, 0, 0, 0), std::invalid_argument);
    EXPECT_THROW(d.print(printer, 6000, 0, 6000, 0), std::invalid_argument);
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(RichDocument().print(printer, 0, 0, 0, 0), 0) << "an empty document prints no page";
}

}  // namespace
