#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "tests/runtime/support.h"

namespace dunor::rt {
namespace {

using testing::error_number;

using testing::in_locale;
using testing::SeparatorScope;

TEST(IntegerConversions, HalvesGoToEven) {
    const struct {
        double v;
        int expected;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2},
                 {12.5, 12}, {13.5, 14}, {32767.4, 32767}, {-32768.5, -32768}};
    for (const auto& c : cases) {
        EXPECT_EQ(cint(c.v), c.expected) << "cint(" << c.v << ")";
        EXPECT_EQ(clng(c.v), c.expected) << "clng(" << c.v << ")";
    }
    EXPECT_EQ(clng(2147483646.5), 2147483646);
    EXPECT_EQ(clng(-2147483648.4), std::numeric_limits<std::int32_t>::min());
}

TEST(IntegerConversions, OutOfRangeIsOverflow) {
    for (double v : {32767.5, -32769.0, 1e10, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(error_number([=] { cint(v); }), kOverflow) << "cint(" << v << ")";
    for (double v : {2147483647.5, -2147483649.0, std::nan("")})
        EXPECT_EQ(error_number([=] { clng(v); }), kOverflow) << "clng(" << v << ")";
    try {
        cint(40000);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.description(), "Overflow");
        EXPECT_NE(e.detail().find("40000"), std::string::npos) << e.detail();
    }
}

// A single keeps what it can hold; what would become an infinity is an overflow, what is too
// small for it becomes 0.
TEST(SingleConversion, RefusesWhatWouldBecomeAnInfinity) {
    EXPECT_EQ(csng(12.5), 12.5f);
    EXPECT_EQ(csng(-3.4e38), -3.4e38f);
    EXPECT_EQ(csng(static_cast<double>(std::numeric_limits<float>::max())), std::numeric_limits<float>::max());
    EXPECT_EQ(csng(1e-50), 0.0f);
    for (double v : {1e39, -1e39, 3.41e38, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(error_number([=] { csng(v); }), kOverflow) << "csng(" << v << ")";
}

TEST(IntegerConversions, FloorTruncationSignDivisionAndMod) {
    EXPECT_EQ(int_floor(-2.5), -3);
    EXPECT_EQ(int_floor(2.5), 2);
    EXPECT_EQ(fix(-2.5), -2);
    EXPECT_EQ(fix(2.9), 2);
    EXPECT_EQ(sgn(-0.1), -1);
    EXPECT_EQ(sgn(0.0), 0);
    EXPECT_EQ(sgn(7.0), 1);
    const struct {
        double a, b;
        int quotient, remainder;
    } cases[] = {
        {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, 3, -2, -1},
        {7.5, 2, 4, 0},  // 7.5 rounds to 8 before dividing
        {6.5, 2, 3, 0},  // 6.5 rounds to 6
        {5.5, 3, 2, 0}, {5, 2.5, 2, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(int_div(c.a, c.b), c.quotient) << c.a << " \\ " << c.b;
        EXPECT_EQ(mod(c.a, c.b), c.remainder) << c.a << " Mod " << c.b;
    }
    EXPECT_EQ(error_number([] { int_div(5, 0.4); }), kDivisionByZero);  // 0.4 rounds to 0
    EXPECT_EQ(error_number([] { mod(5, 0); }), kDivisionByZero);
    EXPECT_EQ(error_number([] { int_div(-2147483648.0, -1); }), kOverflow);
}

class NumberTexts : public ::testing::TestWithParam<char> {
protected:
    SeparatorScope scope_{GetParam()};
};

TEST_P(NumberTexts, StrIsTheLegacyFormWhateverTheLocale) {
    const struct {
        double v;
        const char* expected;
    } doubles[] = {
        {62, " 62"}, {-1.5, "-1.5"}, {12.5, " 12.5"}, {-3, "-3"}, {0, " 0"}, {-0.0, " 0"},
        {0.5, " .5"}, {-0.25, "-.25"}, {0.0001, " .0001"}, {1e-5, " 1E-05"}, {1.5e-7, " 1.5E-07"},
        {123456789, " 123456789"}, {123456789012345, " 123456789012345"}, {1e15, " 1E+15"},
        {-1e20, "-1E+20"}, {0.1 + 0.2, " .3"}, {1.0 / 3.0, " .333333333333333"},
        {2.0 / 3.0, " .666666666666667"},
    };
    for (const auto& c : doubles) EXPECT_EQ(str(c.v), c.expected) << "str(" << c.v << ")";
    const struct {
        float v;
        const char* expected;
    } singles[] = {
        {123456789.0f, " 1.234568E+08"}, {1234567.0f, " 1234567"}, {1e7f, " 1E+07"},
        {0.1f, " .1"}, {2.0f / 3.0f, " .6666667"}, {-2.01f, "-2.01"},
    };
    for (const auto& c : singles) EXPECT_EQ(str(c.v), c.expected) << "str(" << c.v << "f)";
    EXPECT_EQ(str(62), " 62");
}

TEST_P(NumberTexts, PlainTextIsInTheLocale) {
    const char sep = GetParam();
    const struct {
        double v;
        const char* expected;
    } cases[] = {{0.5, "0.5"}, {6.5, "6.5"}, {-3, "-3"}, {16, "16"}, {1.5e-5, "1.5E-05"},
                 {-0.125, "-0.125"}, {1e15, "1E+15"}};
    for (const auto& c : cases) EXPECT_EQ(number_text(c.v), in_locale(c.expected, sep)) << c.v;
    EXPECT_EQ(number_text(0.1f), in_locale("0.1", sep));
    EXPECT_EQ(number_text(7), "7");
}

TEST_P(NumberTexts, ValReadsThePointWhateverTheLocale) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {" 12.5abc", 12.5}, {"1,5", 1}, {"", 0}, {"abc", 0}, {"1 2 3", 123}, {"-.5", -0.5},
        {"+7", 7}, {"  - 4", -4}, {"1e3", 1000}, {"1D2", 100}, {"2.5E-1x", 0.25}, {"1e", 1},
        {"1e+", 1}, {".", 0}, {"-", 0}, {"--5", 0}, {"1.2.3", 1.2}, {"\t7\n", 7}, {"&H10", 0},
        {"1e-400", 0}, {"0.000", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(val(c.text), c.expected) << "val(\"" << c.text << "\")";
    EXPECT_EQ(error_number([] { val("1e400"); }), kOverflow);
    EXPECT_EQ(error_number([] { val("9999999999e300"); }), kOverflow);
}

TEST_P(NumberTexts, TypedNumbersFollowTheLocale) {
    const char sep = GetParam();
    const char other = sep == ',' ? '.' : ',';
    const std::string half = std::string("1") + sep + "5";
    const std::string half_other = std::string("1") + other + "5";
    EXPECT_DOUBLE_EQ(to_number(half), 1.5);
    EXPECT_DOUBLE_EQ(to_number(" 2 "), 2);
    EXPECT_DOUBLE_EQ(to_number("+3"), 3);
    EXPECT_DOUBLE_EQ(to_number("-1e3"), -1000);
    EXPECT_DOUBLE_EQ(to_number(std::string(1, sep) + "5"), 0.5);
    EXPECT_DOUBLE_EQ(to_number(std::string("5") + sep), 5);
    // The other separator is not a thousands separator: "1.5" never becomes 15.
    for (const std::string& bad : {half_other, std::string(""), std::string("-"), std::string("1e"),
                                   std::string("12abc"), std::string("1 2"), std::string(1, sep)}) {
        EXPECT_EQ(error_number([&] { to_number(bad); }), kTypeMismatch) << "\"" << bad << "\"";
        EXPECT_FALSE(try_number(bad).has_value()) << "\"" << bad << "\"";
    }
    EXPECT_EQ(error_number([] { to_number("1e400"); }), kOverflow);
    try {
        to_number("abc");
    } catch (const Error& e) {
        EXPECT_EQ(e.description(), "Tipo non corrispondente");
        EXPECT_NE(e.detail().find("abc"), std::string::npos);
    }
    // What the boxes take: the locale's number, else the leading number with a point.
    EXPECT_DOUBLE_EQ(typed_number(half), 1.5);
    EXPECT_DOUBLE_EQ(typed_number("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(typed_number("12abc"), 12);
    EXPECT_DOUBLE_EQ(typed_number(half + " cm"), 1.5);  // the decimals are kept in either notation
    EXPECT_DOUBLE_EQ(typed_number("2.5 cm"), 2.5);
    EXPECT_DOUBLE_EQ(typed_number(std::string("1") + other + "5x"), sep == ',' ? 1.5 : 1.0);
    EXPECT_DOUBLE_EQ(typed_number(""), 0);
    EXPECT_DOUBLE_EQ(typed_number(","), 0);
    EXPECT_DOUBLE_EQ(typed_number("-"), 0);
}

TEST_P(NumberTexts, CorrectSeparatorChangesTheFirstSignOnly) {
    const char sep = GetParam();
    EXPECT_EQ(correct_separator("1.5"), std::string("1") + sep + "5");
    EXPECT_EQ(correct_separator("1,5"), std::string("1") + sep + "5");
    if (sep == ',') {
        EXPECT_EQ(correct_separator("1.2.3"), "1,2.3");
    } else {
        EXPECT_EQ(correct_separator("1,2,3"), "1.2,3");
    }
    // A cfg line written under either locale reads back the same.
    EXPECT_DOUBLE_EQ(to_number(correct_separator(" 1,5 ")), 1.5);
    EXPECT_DOUBLE_EQ(to_number(correct_separator(" 1.5 ")), 1.5);
}

TEST_P(NumberTexts, RoundDecimalTakesBackTheFormattedValue) {
    EXPECT_DOUBLE_EQ(round_decimal(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(round_decimal(207.5 * 0.45, 1), 93.4);  // 93.375
    EXPECT_DOUBLE_EQ(round_decimal(4500 * 0.8, 0), 3600);
    EXPECT_DOUBLE_EQ(round_decimal(-2.5, 0), -3);
    EXPECT_DOUBLE_EQ(round_decimal(-0.0001, 2), 0);
    EXPECT_DOUBLE_EQ(round_decimal(-20 + 0.01 * 3, 10), -19.97);
    EXPECT_EQ(error_number([] { round_decimal(1, 16); }), kInvalidCall);
}

// An exponent at the limits of a 64-bit integer must not wrap round when the mantissa's own
// magnitude is added to it: too large stays too large (error 6), too small stays 0.
TEST_P(NumberTexts, HugeExponentsAreOverflowOrZero) {
    const char sep = GetParam();
    const struct {
        const char* nome;
        const char* text;  // point decimal
        bool overflow;
    } cases[] = {
        {"huge exponent", "22E9223372036854775807", true},
        {"huge exponent, small mantissa", "0.0001E9223372036854775807", true},
        {"huge negative exponent", "0.01E-9223372036854775807", false},
        {"huge negative exponent, large mantissa", "12345E-9223372036854775808", false},
        {"exponent past 64 bits", "1E+99999999999999999999999", true},
        {"negative exponent past 64 bits", "1E-99999999999999999999999", false},
        {"D exponent", "-3D9223372036854775807", true},
    };
    for (const auto& c : cases) {
        const std::string typed = in_locale(c.text, sep);
        if (c.overflow) {
            EXPECT_EQ(error_number([&] { val(c.text); }), kOverflow) << c.nome;
            EXPECT_EQ(error_number([&] { to_number(typed); }), kOverflow) << c.nome;
            EXPECT_EQ(error_number([&] { to_number(c.text, '.'); }), kOverflow) << c.nome;
        } else {
            EXPECT_EQ(val(c.text), 0) << c.nome;
            EXPECT_EQ(to_number(typed), 0) << c.nome;
            EXPECT_EQ(try_number(c.text, '.'), 0) << c.nome;
        }
    }
}

// Whatever number the system writes, it reads back: next to the largest double fifteen digits
// round past it, and those few values keep the digits that give them back; every other value keeps
// its classic fifteen-digit form.
TEST_P(NumberTexts, TextsNextToTheLargestDoubleReadBack) {
    const char sep = GetParam();
    const double max = std::numeric_limits<double>::max();
    EXPECT_EQ(str(max), " 1.7976931348623157E+308");
    EXPECT_EQ(str(-max), "-1.7976931348623157E+308");
    EXPECT_EQ(number_text(max), in_locale("1.7976931348623157E+308", sep));
    EXPECT_EQ(str(1.79769313486231e308), " 1.79769313486231E+308");
    EXPECT_EQ(str(1e308), " 1E+308");
    EXPECT_DOUBLE_EQ(round_decimal(max, 2), max);
    EXPECT_EQ(to_number(format_number(max, "0.00")), max);
    int longer = 0;
    double v = max;
    for (int i = 0; i < 12; ++i, v = std::nextafter(v, 0.0)) {
        for (const double w : {v, -v}) {
            const std::string legacy = str(w), plain = number_text(w);
            ASSERT_EQ(error_number([&] { val(legacy); }), 0) << legacy;
            ASSERT_EQ(error_number([&] { to_number(plain); }), 0) << plain;
            const std::size_t digits = legacy.find('E') - (legacy.find('.') == std::string::npos ? 1 : 2);
            if (digits > 15) {
                ++longer;
                EXPECT_EQ(val(legacy), w) << legacy;  // the longer form is exact
                EXPECT_EQ(to_number(plain), w) << plain;
            } else {
                EXPECT_NEAR(val(legacy) / w, 1, 1e-14) << legacy;
            }
        }
    }
    EXPECT_GT(longer, 0);
    EXPECT_LT(longer, 12);  // only the values whose fifteen digits lie past the largest double
}

INSTANTIATE_TEST_SUITE_P(Separators, NumberTexts, ::testing::Values('.', ','), testing::separator_name);

TEST(DecimalSeparator, OnlyCommaOrPoint) {
    EXPECT_EQ(error_number([] { set_decimal_separator(';'); }), kInvalidCall);
    EXPECT_EQ(decimal_separator(), '.');
}

TEST(DecimalSeparator, LocaleWithoutCommaOrUnusableGivesThePoint) {
    const char* saved = std::getenv("LC_ALL");
    const std::string keep = saved ? saved : "";
    ::setenv("LC_ALL", "C", 1);
    EXPECT_EQ(decimal_separator_from_locale(), '.');
    ::setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);  // not installed: no throw, the point
    EXPECT_EQ(decimal_separator_from_locale(), '.');
    if (saved) ::setenv("LC_ALL", keep.c_str(), 1); else ::unsetenv("LC_ALL");
}

}  // namespace
}  // namespace dunor::rt
