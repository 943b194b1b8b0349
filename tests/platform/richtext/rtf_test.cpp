// RTF written and read: round trips, what word processors write, an independent reader, and
// input that must be refused.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/richtext/rich_document.h"
#include "tests/platform/richtext/richtext_support.h"
#include "tests/support/temp_root.h"

namespace {

using platform::RichDocument;
using platform::RichRun;

std::string read_all(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const RichRun* find_run(const std::vector<platform::RichParagraph>& paras, const std::string& text) {
    for (const auto& p : paras)
        for (const auto& r : p.runs)
            if (r.kind == RichRun::Kind::Text && r.text.find(text) != std::string::npos) return &r;
    return nullptr;
}

std::vector<const platform::Picture*> pictures(const std::vector<platform::RichParagraph>& paras) {
    std::vector<const platform::Picture*> out;
    for (const auto& p : paras)
        for (const auto& r : p.runs)
            if (r.kind == RichRun::Kind::Picture) out.push_back(r.picture.get());
    return out;
}

TEST(RtfRoundTrip, AReportLikeDocumentReadsBackIdentically) {
    const RichDocument a = platform::testing::report_like_document();
    const std::string rtf = a.text_rtf();
    RichDocument b;
    b.set_text_rtf(rtf);
    EXPECT_EQ(b.paragraphs(), a.paragraphs());
    EXPECT_EQ(b.text(), a.text());
    EXPECT_EQ(b.text_rtf(), rtf) << "written again, the same RTF";

    // What the round trip carries, checked on the copy.
    const auto paras = b.paragraphs();
    const RichRun* ck = find_run(paras, "ck");
    ASSERT_TRUE(ck);
    EXPECT_EQ(ck->format.offset_twips, -50);
    EXPECT_EQ(ck->format.size_twips, 100);
    const RichRun* two = find_run(paras, "2");
    ASSERT_TRUE(two);
    EXPECT_EQ(two->format.offset_twips, 60);
    ASSERT_TRUE(find_run(paras, "La verifica"));
    EXPECT_TRUE(find_run(paras, "La verifica")->format.italic);
    const RichRun* red = find_run(paras, "non soddisfatta");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->format.color, 0x0000FFu);
    EXPECT_TRUE(red->format.bold && red->format.underline);
    EXPECT_NE(b.text().find("\xCF\x83 = 12,5 kg/cm\xC2\xB2 < \xCF\x84 \xC2\xB7 \xCE\x94T \xE2\x89\xA4 1 \xE2\x82\xAC"),
              std::string::npos)
        << "σ and τ from the Symbol run, ², ·, Δ, ≤ and € as typed: " << b.text();
    int rows = 0;
    for (const auto& p : paras) rows += p.format.row.has_value();
    EXPECT_EQ(rows, 2);
    const auto pics = pictures(paras);
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_EQ(pics[0]->image, platform::testing::test_picture());
    EXPECT_EQ(pics[0]->width_twips, 600);
    EXPECT_EQ(pics[0]->height_twips, 450);
}

// A font name reads back as it was written, whatever it holds (control bytes, the table's own
// separator, braces, backslashes, blanks at its ends, characters beyond the code page), so that a
// report read and saved again keeps its fonts and its bytes.
TEST(RtfRoundTrip, AFontNameReadsBackAsItWasWritten) {
    for (const std::string name : {"Ar\x01ial", "Tab\tName\x1f", "A;B", "{Nome}", "Back\\slash", " Lead", "Trail  ",
                                   "Caf\xC3\xA9 \xE2\x82\xAC", "\xE4\xB8\xAD\xE6\x96\x87", "  "}) {
        RichDocument a;
        a.set_sel_text("prima ");
        a.set_sel_font_name(name);
        a.set_sel_text("dopo");
        const std::string rtf = a.text_rtf();
        RichDocument b;
        b.set_text_rtf(rtf);
        const RichRun* run = find_run(b.paragraphs(), "dopo");
        ASSERT_TRUE(run) << rtf;
        EXPECT_EQ(run->format.font_name, name) << rtf;
        EXPECT_EQ(b.paragraphs(), a.paragraphs()) << rtf;
        EXPECT_EQ(b.text_rtf(), rtf) << "saved again, the same bytes";
    }
}

TEST(RtfRoundTrip, ASavedFileLoadsBackAndASelectionCarriesItsFormatting) {
    const RichDocument a = platform::testing::report_like_document();
    const auto path = (dunor::testing::temp_root() / "relazione.rtf").string();
    std::string err;
    ASSERT_TRUE(a.save_file(path, &err)) << err;
    RichDocument b;
    ASSERT_TRUE(b.load_file(path, &err)) << err;
    EXPECT_EQ(b.paragraphs(), a.paragraphs());

    // A fragment of the middle (from "caratteristica" to "soddisfatta") pasted elsewhere.
    RichDocument src = a;
    const std::string text = a.text();
    const long from = static_cast<long>(text.find("caratteristica"));
    const long to = static_cast<long>(text.find(": ") );
    src.set_sel_start(from);
    src.set_sel_length(to - from);
    const std::string fragment = src.sel_rtf();
    RichDocument dst;
    dst.set_sel_text("<");
    dst.set_sel_rtf(fragment);
    dst.set_sel_text(">");
    EXPECT_EQ(dst.text(), "<" + src.sel_text() + ">");
    EXPECT_EQ(find_run(dst.paragraphs(), "ck")->format.offset_twips, -50);
    EXPECT_TRUE(find_run(dst.paragraphs(), "La verifica")->format.italic);
}

TEST(RtfWriter, WritesStandardRtfOfTheCodePageWithTablesAndPictures) {
    const std::string rtf = platform::testing::report_like_document().text_rtf();
    for (const char* expected : {
             "{\\rtf1\\ansi\\ansicpg1252", "{\\fonttbl{\\f0\\fnil\\fcharset0 Verdana;}",
             "\\ftech\\fcharset2 Symbol;}", "{\\colortbl ;\\red255\\green0\\blue0;}",
             "verifica \\u232\\'e8 soddisfatta", "kg/cm\\u178\\'b2", "\\u916?T", "\\u8804?", "1 \\u8364\\'80",
             "\\u963s", "\\u964t", "\\u183\\'b7 ",
             "non soddisfatta \\{M\\} \\\\ 2", "\\dn5", "\\up6", "\\trowd\\trqc\\trgaph54\\trleft-8",
             "\\clbrdrt\\brdrs\\brdrw15 ", "\\cellx1670", "\\cellx3320", "\\cellx4970", "\\intbl", "\\cell", "\\row",
             "{\\pict\\pngblip\\picw4\\pich3\\picwgoal600\\pichgoal450", "\\li500\\ri100\\fi-200", "\\tx2460",
             "\\qc"}) {
        EXPECT_NE(rtf.find(expected), std::string::npos) << "missing " << expected;
    }
    for (unsigned char c : rtf) EXPECT_LT(c, 0x80) << "RTF is 7-bit text";
}

// An independent reader: unrtf, installed by scripts/packages.txt. Its absence is a failure.
// Every character beyond ASCII goes as \uN, its legacy byte the fallback: word processors that
// do not map the Symbol font show the Greek letters, and the box reads its own runs back.
TEST(RtfWriter, WritesEveryCharacterBeyondAsciiAsUnicodeWithItsLegacyFallback) {
    struct Case {
        const char* font;
        const char* text;   // as the box holds it (a Symbol run: the font's codes)
        const char* rtf;    // as it is written
        const char* shown;  // text() of the document read back
    };
    const Case cases[] = {
        {"Arial", "citt\xC3\xA0", "citt\\u224\\'e0", "citt\xC3\xA0"},
        {"Arial", "\xE2\x86\x92", "\\u8594?", "\xE2\x86\x92"},          // not in the code page
        {"Arial", "\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?", "\xF0\x9F\x98\x80"},  // beyond U+FFFF
        {"Symbol", "g", "\\u947g", "\xCE\xB3"},                           // γ
        {"Symbol", "D", "\\u916D", "\xCE\x94"},                           // Δ
        {"Symbol", "\xC2\xB4", "\\u215\\'b4", "\xC3\x97"},                // × is code 0xB4
        {"Symbol", "\xC2\xA3", "\\u8804\\'a3", "\xE2\x89\xA4"},            // ≤
        {"Symbol", "\\", "\\u8756\\'5c", "\xE2\x88\xB4"},                 // ∴: the fallback is no control
        // Digits and blanks show as themselves, yet go as \uN: a run's plain bytes are the
        // font's private codes to a word processor.
        {"Symbol", " 1,5", "\\u32\\'20\\u49\\'31\\u44\\'2c\\u53\\'35", " 1,5"},
        {"Symbol", "\xCF\x83", "\\u963s", "\xCF\x83"},                    // a real σ typed into the run
    };
    for (const Case& c : cases) {
        RichDocument d;
        d.set_sel_font_name(c.font);
        d.set_sel_text(c.text);
        const std::string rtf = d.text_rtf();
        const std::string sep = c.rtf[0] == '\\' ? "" : " ";  // a control word needs no blank before it
        EXPECT_NE(rtf.find("\\up0" + sep + c.rtf + "\\par"), std::string::npos)
            << c.text << " in " << rtf;
        RichDocument back;
        back.set_text_rtf(rtf);
        EXPECT_EQ(back.text(), c.shown) << c.text;
        // A Symbol run read back holds the font's codes, as the box wrote it (σ typed becomes "s").
        if (std::string(c.font) == "Symbol") {
            ASSERT_EQ(back.paragraphs().size(), 1u) << c.text;
            ASSERT_EQ(back.paragraphs()[0].runs.size(), 1u) << c.text;
            EXPECT_EQ(back.paragraphs()[0].runs[0].format.charset, 2) << c.text;
            EXPECT_EQ(back.text_rtf(), rtf) << c.text;
        }
    }
}

TEST(RtfWriter, UnrtfReadsTheSavedReportItsTableAndItsPicture) {
    const auto dir = dunor::testing::temp_root();
    const auto path = dir / "relazione.rtf";
    std::string err;
    ASSERT_TRUE(platform::testing::report_like_document().save_file(path.string(), &err)) << err;
    // unrtf writes the pictures it finds into the folder it runs in.
    const std::string command = "cd '" + dir.string() + "' && unrtf --text relazione.rtf 2>&1; echo \"exit=$?\"";
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        std::array<char, 4096> buf{};
        std::size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
        pclose(p);
    }
    ASSERT_NE(out.find("exit=0"), std::string::npos) << "unrtf did not run (is it installed?):\n" << out;
    for (const char* expected : {"RELAZIONE DI CALCOLO", "Resistenza caratteristica Rck", "[kg/cm2] 300",
                                 "verifica \xE8 soddisfatta", "Trave\tCampata\tLuce", "1\t4,50",
                                 "picture dimensions are 4 by 3", "Fine"})
        EXPECT_NE(out.find(expected), std::string::npos) << "missing " << expected << " in:\n" << out;
    platform::Image extracted;
    ASSERT_TRUE(extracted.load_file((dir / "pict001.png").string(), &err)) << err;
    EXPECT_EQ(extracted, platform::testing::test_picture());
}

// Made once with a word processor from a small text document: a bold centred title, a
// subscript, a superscript, italics, a Symbol-font "s", Unicode letters, a bordered table and
// a picture (stored twice: PNG, and a metafile alternative that readers skip).
TEST(RtfReader, ReadsAWordProcessorsFile) {
    RichDocument d;
    std::string err;
    ASSERT_TRUE(d.load_file(std::string(DUNOR_FIXTURES_DIR) + "/richtext/libreoffice_report.rtf", &err)) << err;
    EXPECT_EQ(d.text(),
              "RELAZIONE DI CALCOLO\r\n"
              "Resistenza caratteristica Rck = 300 kg/cm2, verifica \xC3\xA8 soddisfatta; tensione \xCF\x83 e "
              "Unicode \xCF\x83\xE2\x82\xAC.\r\n"
              "Campata\tLuce\t\r\n1\t4,50\t\r\n\xEF\xBF\xBC\r\nFine.");
    const auto paras = d.paragraphs();
    EXPECT_EQ(paras[0].format.alignment, platform::Alignment::Center);
    EXPECT_TRUE(paras[0].runs[0].format.bold);
    EXPECT_EQ(paras[0].runs[0].format.size_twips, 240);
    auto exact = [&](const std::string& text) -> const RichRun* {
        for (const auto& r : paras[1].runs)
            if (r.text == text) return &r;
        return nullptr;
    };
    ASSERT_TRUE(exact("ck") && exact("2") && exact("verifica") && exact("s"));
    EXPECT_LT(exact("ck")->format.offset_twips, 0) << "subscript";
    EXPECT_GT(exact("2")->format.offset_twips, 0) << "superscript";
    EXPECT_TRUE(exact("verifica")->format.italic);
    const RichRun* symbol = exact("s");
    EXPECT_EQ(symbol->format.charset, 2);
    ASSERT_TRUE(paras[2].format.row);
    ASSERT_EQ(paras[2].format.row->cells.size(), 2u);
    EXPECT_EQ(paras[2].format.row->cells[1].right_edge, 4535);
    EXPECT_EQ(paras[2].format.row->cells[0].bottom, (platform::Border{true, 10}));
    EXPECT_EQ(paras[2].format.row->alignment, platform::Alignment::Center);
    const auto pics = pictures(paras);
    ASSERT_EQ(pics.size(), 1u) << "the metafile alternative is skipped";
    EXPECT_EQ(pics[0]->image.width(), 4);
    EXPECT_EQ(pics[0]->image.pixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(pics[0]->width_twips, 226);  // 60 twips scaled 378 %
    EXPECT_EQ(pics[0]->height_twips, 169);

    // Read back after our own writing, the same content.
    RichDocument again;
    again.set_text_rtf(d.text_rtf());
    EXPECT_EQ(again.paragraphs(), paras);
}

struct TextCase {
    const char* name;
    const char* rtf;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class RtfReaderText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfReaderText, GivesTheTextThatWordProcessorsShow) {
    const TextCase& c = GetParam();
    RichDocument d;
    ASSERT_NO_THROW(d.set_text_rtf(c.rtf)) << c.name;
    EXPECT_EQ(d.text(), c.text) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReaderText,
    ::testing::Values(
        TextCase{"unicode_with_fallback", "{\\rtf1 a\\u963?b}", "a\xCF\x83" "b"},
        TextCase{"uc2_skips_two", "{\\rtf1\\uc2 a\\u963xyb}", "a\xCF\x83" "b"},
        TextCase{"uc0_skips_none", "{\\rtf1\\uc0 a\\u963 b}", "a\xCF\x83" "b"},
        TextCase{"hex_fallback_skipped_once", "{\\rtf1 caf\\u232\\'e8 !}", "caf\xC3\xA8 !"},
        TextCase{"uc_is_scoped_to_its_group", "{\\rtf1 {\\uc2 \\u963xy}\\u964?z}", "\xCF\x83\xCF\x84z"},
        TextCase{"surrogate_pair", "{\\rtf1 \\u-10179?\\u-8704?}", "\xF0\x9F\x98\x80"},
        TextCase{"cp1252_escapes", "{\\rtf1\\ansi\\ansicpg1252 \\'e0\\'80\\'b0}", "\xC3\xA0\xE2\x82\xAC\xC2\xB0"},
        TextCase{"ignorable_destination", "{\\rtf1 a{\\*\\unknown b{c}}d}", "ad"},
        TextCase{"known_skipped_destinations",
                 "{\\rtf1{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}{\\header H}x}", "x"},
        TextCase{"unknown_words_are_ignored", "{\\rtf1 a\\zzz12 b\\qwerty c}", "abc"},
        TextCase{"field_result", "{\\rtf1{\\field{\\*\\fldinst PAGE}{\\fldrslt 7}}}", "7"},
        TextCase{"breaks_and_tabs", "{\\rtf1 a\\par b\\line c\\tab d\\\r\ne}", "a\r\nb\vc\td\r\ne"},
        TextCase{"escaped_symbols", "{\\rtf1 \\{\\}\\\\\\~\\-x}", "{}\\\xC2\xA0x"},
        TextCase{"symbol_font_by_charset",
                 "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 GreekS;}}\\f1 abgsDS\\'b7\\f0 s}",
                 "\xCE\xB1\xCE\xB2\xCE\xB3\xCF\x83\xCE\x94\xCE\xA3\xE2\x80\xA2s"},
        TextCase{"symbol_font_by_name", "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}\\f1 tf\\f0 tf}",
                 "\xCF\x84\xCF\x86tf"},
        TextCase{"symbol_private_use_codes", "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}\\f1\\u61555?}",
                 "\xCF\x83"},
        TextCase{"font_table_without_groups", "{\\rtf1{\\fonttbl\\f0\\fswiss Helvetica;\\f1\\fnil Courier;}\\f1 x}",
                 "x"},
        TextCase{"last_par_closes_the_document", "{\\rtf1 a\\par}", "a"},
        TextCase{"text_after_the_document", "{\\rtf1 a}\r\n  ", "a"},
        TextCase{"cell_paragraphs_become_lines",
                 "{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\par b\\cell c\\cell\\row\\pard d}",
                 "a\vb\tc\t\r\nd"},
        TextCase{"word_style_trailing_row_group",
                 "{\\rtf1\\trowd\\cellx1000\\pard\\intbl{a\\cell}{\\trowd\\cellx1000\\row}\\pard b}",
                 "a\t\r\nb"},
        TextCase{"empty_picture_dropped", "{\\rtf1 a{\\pict\\pngblip}b}", "ab"},
        TextCase{"emf_dropped", "{\\rtf1 a{\\pict\\emfblip 0102}b}", "ab"},
        TextCase{"binary_data_skipped", "{\\rtf1 a{\\*\\x \\bin3 }}}}b}", "ab"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfReader, KeepsAMetafileAndDecodesADeviceIndependentBitmap) {
    RichDocument d;
    d.set_text_rtf("{\\rtf1{\\pict\\wmetafile8\\picw1000\\pich500\\picwgoal600\\pichgoal300 0102ab}}");
    auto pics = pictures(d.paragraphs());
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_EQ(pics[0]->kind, platform::Picture::Kind::Metafile);
    EXPECT_EQ(pics[0]->data, (std::vector<std::uint8_t>{0x01, 0x02, 0xab}));
    EXPECT_EQ(pics[0]->width_twips, 600);
    EXPECT_NE(d.text_rtf().find("{\\pict\\wmetafile8\\picw1000\\pich500\\picwgoal600\\pichgoal300\r\n0102ab}"),
              std::string::npos)
        << "written back as it was read";

    // A 2x1 bitmap, 24 bits, bottom-up: blue then red (BGR byte order, rows padded to 4 bytes).
    std::string dib = "28000000" "02000000" "01000000" "0100" "1800" "00000000" "08000000" "00000000"
                      "00000000" "00000000" "00000000" "ff0000" "0000ff" "0000";
    d.set_text_rtf("{\\rtf1{\\pict\\dibitmap0\\picw2\\pich1 " + dib + "}}");
    pics = pictures(d.paragraphs());
    ASSERT_EQ(pics.size(), 1u);
    ASSERT_EQ(pics[0]->image.width(), 2);
    EXPECT_EQ(pics[0]->image.pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(pics[0]->image.pixel(1, 0), 0xFFFF0000u);
    EXPECT_EQ(pics[0]->width_twips, 30);
}

struct BadCase {
    const char* name;
    std::string rtf;
    const char* message;  // part of the error
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class RtfReaderRefuses : public ::testing::TestWithParam<BadCase> {};

// Every malformed input gives an error naming the fault and its place, and leaves the document,
// its selection and its caret format as they were.
TEST_P(RtfReaderRefuses, MalformedInputAndLeavesTheDocumentAsItWas) {
    const BadCase& c = GetParam();
    RichDocument d = platform::testing::report_like_document();
    d.set_sel_start(5);
    d.set_sel_length(3);
    const std::string before = d.text_rtf();
    const std::string selected = d.sel_text();
    for (int whole = 0; whole < 2; ++whole) {
        try {
            if (whole) d.set_text_rtf(c.rtf);
            else d.set_sel_rtf(c.rtf);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const platform::RtfError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.message), std::string::npos) << c.name << ": " << what;
            EXPECT_NE(what.find("at byte "), std::string::npos) << c.name << ": " << what;
        }
        EXPECT_EQ(d.text_rtf(), before) << c.name;
        EXPECT_EQ(d.sel_start(), 5) << c.name;
        EXPECT_EQ(d.sel_text(), selected) << c.name;
    }
    const auto path = dunor::testing::temp_root() / (std::string(c.name) + ".rtf");
    std::ofstream(path, std::ios::binary) << c.rtf;
    std::string err;
    EXPECT_FALSE(d.load_file(path.string(), &err)) << c.name;
    EXPECT_NE(err.find(path.string()), std::string::npos) << c.name << ": " << err;
    EXPECT_EQ(d.text_rtf(), before) << c.name;
}

std::string truncated_report() {
    const std::string full = platform::testing::report_like_document().text_rtf();
    return full.substr(0, full.find("CALCOLO"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReaderRefuses,
    ::testing::Values(
        BadCase{"truncated_file", truncated_report(), "truncated"},
        BadCase{"missing_close", "{\\rtf1 {\\b a}", "1 open group"},
        BadCase{"extra_close", "{\\rtf1 a}}", "unbalanced '}'"},
        BadCase{"ends_in_control_word", "{\\rtf1 \\", "ends after a backslash"},
        BadCase{"bad_hex_escape", "{\\rtf1 \\'zz}", "bad hex escape"},
        BadCase{"short_hex_escape", "{\\rtf1 \\'4", "inside a \\' escape"},
        BadCase{"bad_hex_picture", "{\\rtf1 {\\pict\\pngblip 89504e47zz}}", "bad hex digit 'z'"},
        BadCase{"odd_hex_picture", "{\\rtf1 {\\pict\\pngblip 89504e4}}", "odd number of hex digits"},
        BadCase{"not_a_png", "{\\rtf1 {\\pict\\pngblip 0102030405060708}}", "not a valid PNG"},
        BadCase{"not_a_dib", "{\\rtf1 {\\pict\\dibitmap0 0102}}", "device-independent bitmap"},
        BadCase{"huge_number", "{\\rtf1 \\fs99999999999 a}", "number too large"},
        BadCase{"font_size", "{\\rtf1 \\fs100000 a}", "\\fs100000"},
        BadCase{"cell_edge", "{\\rtf1 \\trowd\\cellx9999999 a}", "\\cellx9999999"},
        BadCase{"unicode_range", "{\\rtf1 \\u70000?}", "\\u70000"},
        BadCase{"negative_picture_size", "{\\rtf1 {\\pict\\pngblip\\picwgoal-5 00}}", "\\picwgoal-5"},
        BadCase{"colour_component", "{\\rtf1 {\\colortbl;\\red300\\green0\\blue0;}}", "\\red300"},
        BadCase{"deep_nesting", "{\\rtf1 " + std::string(300, '{') + std::string(300, '}') + "}", "nested deeper"},
        BadCase{"long_control_word", "{\\rtf1 \\" + std::string(40, 'a') + " x}", "longer than 32"},
        BadCase{"binary_past_the_end", "{\\rtf1 \\bin999 ab}", "past the end"},
        BadCase{"too_many_cells", "{\\rtf1 \\trowd" + [] {
                    std::string s;
                    for (int i = 1; i <= 600; ++i) s += "\\cellx" + std::to_string(i * 10);
                    return s;
                }() + "}", "cells in one table row"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfFiles, AMissingOrPlainFileIsRefusedAndASaveGoesThroughATemporaryFile) {
    RichDocument d;
    d.set_sel_text("resta");
    std::string err;
    const auto dir = dunor::testing::temp_root();
    EXPECT_FALSE(d.load_file((dir / "manca.rtf").string(), &err));
    EXPECT_NE(err.find("manca.rtf"), std::string::npos) << err;
    std::ofstream(dir / "testo.rtf") << "solo testo";
    EXPECT_FALSE(d.load_file((dir / "testo.rtf").string(), &err));
    EXPECT_NE(err.find("not an RTF file"), std::string::npos) << err;
    EXPECT_FALSE(d.save_file((dir / "no" / "such" / "x.rtf").string(), &err));
    EXPECT_NE(err.find("x.rtf"), std::string::npos) << err;
    EXPECT_EQ(d.text(), "resta");

    // Replacing a file: the old one stays whole until the new one is complete.
    const auto path = dir / "r.rtf";
    std::ofstream(path) << "old";
    ASSERT_TRUE(d.save_file(path.string(), &err)) << err;
    EXPECT_EQ(read_all(path), d.text_rtf());
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

// The report is saved as the projects are: no temporary name of its own that could stand on a
// file of the user's, a read-only report kept and refused, a report behind a link saved into
// the link's target.
TEST(RtfFiles, AReportIsSavedAsTheProjectsAre) {
    namespace fs = std::filesystem;
    RichDocument d;
    d.set_sel_text("relazione");
    std::string err;
    const auto dir = dunor::testing::temp_root();
    const auto path = dir / "Trave.rtf";
    std::ofstream(dir / "Trave.rtf.tmp") << "a file of the user's";
    ASSERT_TRUE(d.save_file(path.string(), &err)) << err;
    EXPECT_EQ(read_all(dir / "Trave.rtf.tmp"), "a file of the user's");
    EXPECT_EQ(read_all(path), d.text_rtf());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);

    fs::permissions(path, fs::perms::owner_read);
    RichDocument other;
    other.set_sel_text("altra");
    EXPECT_FALSE(other.save_file(path.string(), &err));
    EXPECT_NE(err.find("Trave.rtf"), std::string::npos) << err;
    EXPECT_EQ(read_all(path), d.text_rtf());

    fs::create_directories(dir / "Doc");
    fs::create_symlink(fs::path("..") / "Collegata.rtf", dir / "Doc" / "Collegata.rtf");
    ASSERT_TRUE(other.save_file((dir / "Doc" / "Collegata.rtf").string(), &err)) << err;
    EXPECT_TRUE(fs::is_symlink(dir / "Doc" / "Collegata.rtf"));
    EXPECT_EQ(read_all(dir / "Collegata.rtf"), other.text_rtf());
}

}  // namespace

namespace {

// The wrap width (RightMargin) is saved as an A4 page whose margins leave that width, read back
// from any page size, and left out of documents that never set it.
TEST(RtfWrapWidth, SavedAsThePageAndReadBack) {
    RichDocument d;
    d.set_text("Riga di prova");
    EXPECT_EQ(d.text_rtf().find("\\paperw"), std::string::npos);
    d.set_wrap_width(10050);
    d.clear();  // a report is rewritten from scratch: the width stays
    d.set_text("Riga di prova");
    const std::string rtf = d.text_rtf();
    EXPECT_NE(rtf.find("\\paperw11906\\paperh16838\\margl928\\margr928"), std::string::npos) << rtf;
    RichDocument e;
    e.set_text_rtf(rtf);
    EXPECT_EQ(e.wrap_width(), 10050);
    EXPECT_EQ(e.text_rtf(), rtf);
    RichDocument w;  // a word processor's Letter page with 1" margins
    w.set_text_rtf("{\\rtf1\\ansi\\paperw12240\\margl1440\\margr1440 x\\par}");
    EXPECT_EQ(w.wrap_width(), 9360);
    EXPECT_EQ(w.text(), "x");
}

}  // namespace

// The pictures' PNG bytes are encoded away from the writer (in the background from insertion, or
// side by side at saving for pictures read from RTF): each picture must still carry its own
// image's bytes, in its place, whichever way it came in.
TEST(RtfWriter, EveryPictureCarriesItsOwnBytesInItsPlace) {
    const std::array<platform::Image, 4> immagini = {platform::Image(3, 2, 0xFFFF0000u), platform::Image(40, 9, 0xFF00FF00u),
                                                     platform::Image(7, 50, 0xFF0000FFu), platform::Image(1, 1, 0xFF123456u)};
    // Two read back from RTF (no bytes of their own yet), then two inserted, each after a word.
    RichDocument letto;
    for (int i = 0; i < 2; ++i) {
        letto.set_sel_text("Foto" + std::to_string(i));
        letto.insert_picture(immagini[static_cast<std::size_t>(i)]);
    }
    RichDocument d;
    d.set_text_rtf(letto.text_rtf());
    d.set_sel_start(d.text_length());
    for (int i = 2; i < 4; ++i) {
        d.set_sel_text("Foto" + std::to_string(i));
        d.insert_picture(immagini[static_cast<std::size_t>(i)]);
    }
    const std::string rtf = d.text_rtf();
    std::size_t da = 0;
    for (std::size_t i = 0; i < immagini.size(); ++i) {
        SCOPED_TRACE(i);
        const std::size_t parola = rtf.find("Foto" + std::to_string(i), da);
        const std::size_t inizio = rtf.find("\\pichgoal", parola);
        ASSERT_NE(inizio, std::string::npos);
        const std::size_t fine = rtf.find('}', inizio);
        std::string hex;
        for (std::size_t k = rtf.find_first_of("\r\n ", inizio); k < fine; ++k)
            if (std::isxdigit(static_cast<unsigned char>(rtf[k]))) hex += rtf[k];
        const std::vector<std::uint8_t> attesi = immagini[i].encode_png();
        ASSERT_EQ(hex.size(), 2 * attesi.size());
        for (std::size_t b = 0; b < attesi.size(); ++b)
            ASSERT_EQ(std::stoi(hex.substr(2 * b, 2), nullptr, 16), attesi[b]) << "byte " << b;
        da = fine;
    }
    // A copy of the document writes the same bytes.
    RichDocument copia;
    copia.set_text_rtf(rtf);
    EXPECT_EQ(copia.text_rtf(), rtf);
}
