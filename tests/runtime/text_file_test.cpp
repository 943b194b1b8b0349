#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/errors.h"
#include "runtime/text_file.h"
#include "tests/runtime/support.h"
#include "tests/support/temp_root.h"

namespace dunor::rt {
namespace {

using testing::error_number;
using testing::contents;
using testing::put;

namespace fs = std::filesystem;
using testing::in_locale;
using testing::SeparatorScope;

class TextFiles : public ::testing::TestWithParam<char> {
protected:
    SeparatorScope scope_{GetParam()};
    fs::path file_ = dunor::testing::temp_root() / "trave1.trc";
};

TEST_P(TextFiles, LinesAsPrintWritesThemAndTheirRoundTrip) {
    const char sep = GetParam();
    {
        TextFileWriter w(file_);
        w.write_line("Muro a gravità");
        w.write_line("DUNOR 6.7.3");
        w.write_number(62);
        w.write_number(-1.5);
        w.write_number(0.5);
        w.write_number(2.0f / 3.0f);
        w.write_number(1.0 / 3.0);
        w.write_number(1.5e-5);
        w.write_flag(true);
        w.write_flag(false);
        w.write_bool_word(true);
        w.write_line("2ø16+1ø12");
        w.write_line("");
        w.close();
    }
    EXPECT_EQ(contents(file_), "Muro a gravit\xE0\r\nDUNOR 6.7.3\r\n" +
                                   in_locale(" 62 \r\n"
                                         "-1.5 \r\n"
                                         " 0.5 \r\n"
                                         " 0.6666667 \r\n"
                                         " 0.333333333333333 \r\n"
                                         " 1.5E-05 \r\n"
                                         "-1 \r\n"
                                         " 0 \r\n"
                                         "True\r\n"
                                         "2\xF8" "16+1\xF8" "12\r\n"
                                         "\r\n", sep));
    TextFileReader r(file_);
    EXPECT_EQ(r.read_line(), "Muro a gravità");
    EXPECT_EQ(r.read_line(), "DUNOR 6.7.3");
    EXPECT_EQ(r.read_number(), 62);
    EXPECT_EQ(r.read_decimal(), -1.5);
    EXPECT_EQ(r.read_decimal(), 0.5);
    EXPECT_EQ(static_cast<float>(r.read_decimal()), 2.0f / 3.0f);
    // 15 digits, as the files hold them: the value read back writes back the same.
    const double third = r.read_decimal();
    EXPECT_EQ(third, 0.333333333333333);
    EXPECT_DOUBLE_EQ(r.read_decimal(), 1.5e-5);
    EXPECT_TRUE(r.read_flag());
    EXPECT_FALSE(r.read_flag());
    EXPECT_TRUE(r.read_flag());
    EXPECT_EQ(r.read_line(), "2ø16+1ø12");
    EXPECT_EQ(r.read_line(), "");
    EXPECT_TRUE(r.at_end());
    TextFileWriter again(dunor::testing::temp_root() / "again.trc");
    again.write_number(third);
    again.close();
    EXPECT_EQ(contents(dunor::testing::temp_root() / "again.trc"), in_locale(" 0.333333333333333 \r\n", sep));
    // Past the end the caller gets error 62, not a zero.
    EXPECT_EQ(error_number([&] { r.read_number(); }), kPastEndOfFile);
    EXPECT_EQ(error_number([&] { r.read_line(); }), kPastEndOfFile);
    EXPECT_EQ(error_number([&] { r.read_flag(); }), kPastEndOfFile);
}

// A "Dunor.cfg" written where the separator is a point reads the same where it is a comma.
TEST_P(TextFiles, DecimalTextsReadUnderEitherLocale) {
    put(file_, " 1.5 \r\n1,5\r\n 0.0035 \r\n1.15abc\r\n1,5x\r\n\r\n");
    TextFileReader r(file_);
    EXPECT_EQ(r.read_decimal(), 1.5);
    EXPECT_EQ(r.read_decimal(), 1.5);
    EXPECT_EQ(r.read_decimal(), 0.0035);
    // A malformed line gives its leading number with its decimals under either locale: a
    // partial factor 1.5 that became 1 would make every design strength unsafe.
    EXPECT_EQ(r.read_decimal(), 1.15);
    EXPECT_EQ(r.read_decimal(), 1.5);
    EXPECT_EQ(r.read_decimal(), 0);
}

TEST_P(TextFiles, NumbersAndFlagsThatAreNotRaiseTypeMismatch) {
    put(file_, " 7 \r\n\r\n+2\r\n1,5\r\nabc\r\n12 x\r\nTRUE\r\nfalse\r\n 1 \r\nforse\r\n");
    TextFileReader r(file_);
    EXPECT_EQ(r.read_number(), 7);
    EXPECT_EQ(r.read_number(), 0);  // an empty line
    EXPECT_EQ(r.read_number(), 2);
    for (const char* bad : {"1,5", "abc", "12 x"}) {
        try {
            r.read_number();
            ADD_FAILURE() << "\"" << bad << "\" read as a number";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), kTypeMismatch) << bad;
            EXPECT_NE(e.detail().find(bad), std::string::npos) << e.detail();
            EXPECT_NE(e.detail().find("trave1.trc"), std::string::npos) << e.detail();
        }
    }
    EXPECT_TRUE(r.read_flag());
    EXPECT_FALSE(r.read_flag());
    EXPECT_TRUE(r.read_flag());
    EXPECT_EQ(error_number([&] { r.read_flag(); }), kTypeMismatch);
    EXPECT_EQ(r.lines_read(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Separators, TextFiles, ::testing::Values('.', ','), testing::separator_name);

TEST(TextFileReader, LineEndsOfEveryKind) {
    const fs::path f = dunor::testing::temp_root() / "a.ini";
    put(f, "uno\r\ndue\ntre\rquattro");
    TextFileReader r(f);
    for (const char* line : {"uno", "due", "tre", "quattro"}) EXPECT_EQ(r.read_line(), line);
    EXPECT_TRUE(r.at_end());
    put(f, "");
    EXPECT_TRUE(TextFileReader(f).at_end());
    put(f, "\r\n");
    TextFileReader one(f);
    EXPECT_EQ(one.read_line(), "");
    EXPECT_TRUE(one.at_end());
}

TEST(TextFileReader, BackToALineAlreadyRead) {
    const fs::path f = dunor::testing::temp_root() / "a.arm";
    put(f, "uno\r\ndue\r\ntre\r\n");
    TextFileReader r(f);
    r.read_line();
    r.read_line();
    r.back_to(1);
    EXPECT_EQ(r.lines_read(), 1u);
    EXPECT_EQ(r.read_line(), "due");
    EXPECT_EQ(r.read_line(), "tre");
    EXPECT_THROW(r.back_to(4), dunor::rt::Error);
    EXPECT_EQ(r.lines_read(), 3u);
}

TEST(TextFileWriter, NothingReachesTheDiskUntilClose) {
    const fs::path f = dunor::testing::temp_root() / "Dunor.ini";
    put(f, "old\r\n");
    {
        TextFileWriter w(f);
        w.write_line("new");
    }  // abandoned: no close
    EXPECT_EQ(contents(f), "old\r\n");
    TextFileWriter w(f);
    w.write_line("new");
    w.close();
    w.close();  // a second close does nothing
    EXPECT_EQ(contents(f), "new\r\n");
    EXPECT_EQ(error_number([&] { w.write_line("more"); }), kBadFileName);
}

TEST(TextFileWriter, MissingFilesAndFolders) {
    const fs::path root = dunor::testing::temp_root();
    EXPECT_EQ(error_number([&] { TextFileWriter w(root / "Lavori" / "x.trc"); }), kPathNotFound);
    EXPECT_EQ(error_number([&] { TextFileReader r(root / "x.trc"); }), kFileNotFound);
    EXPECT_EQ(error_number([&] { TextFileReader r(root / "Lavori" / "x.trc"); }), kPathNotFound);
}

}  // namespace
}  // namespace dunor::rt
