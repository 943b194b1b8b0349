#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/errors.h"
#include "runtime/format.h"
#include "tests/runtime/support.h"

namespace dunor::rt {
namespace {

using testing::error_number;
using testing::in_locale;
using testing::SeparatorScope;

class FormatNumber : public ::testing::TestWithParam<char> {
protected:
    SeparatorScope scope_{GetParam()};
};

struct Case {
    double value;
    const char* pattern;
    const char* expected;  // point convention; swapped for the comma locale
};

TEST_P(FormatNumber, PatternsOfTheSystem) {
    const Case cases[] = {
        // Halves away from zero on the decimal value, not on the binary double.
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.125, "0.00", "0.13"},
        {1.005, "0.00", "1.01"},  // the double is 1.00499999999999989…
        {2.675, "0.00", "2.68"},
        {3.45, "0.0", "3.5"},
        {9.995, "0.00", "10.00"},
        {-9.995, "0.00", "-10.00"},
        {0.045, "0.0000", "0.0450"},
        {1.0005, "0.000", "1.001"},
        {0.00005, "0.0000", "0.0001"},
        {207.5 * 0.6, "0.0", "124.5"},
        {3600.4999, "0", "3600"},
        // A value that shows as zero has no sign.
        {-0.0001, "0.00", "0.00"},
        {-0.0, "0.00", "0.00"},
        {-0.00004, "0.0000", "0.0000"},
        {-0.001, " 0.0;-0.0", " 0.0"},
        // Optional digits.
        {12.34, "0.#", "12.3"},
        {12.0, "0.#", "12"},
        {12.04, "0.#", "12"},
        {12.05, "0.#", "12.1"},
        {9.5, "00.#", "09.5"},
        {1.5, "0.0#", "1.5"},
        {1.555, "0.0#", "1.56"},
        {1.5, "0.#0", "1.50"},
        {3.2, "#.#0", "3.20"},
        {0.0, "#.#0", ".00"},
        {0.5, "#.##", ".5"},
        // Outline points compared as text: 10.00004 and 10.00001 are one point, and so are the
        // two sides of zero.
        {10.00004, "#.####", "10"},
        {10.00001, "#.####", "10"},
        {1.23456, "#.####", "1.2346"},
        {-0.00004, "#.####", ""},
        {0.00001, "#.####", ""},
        {3.14159, "#0.00", "3.14"},
        {0.0, "#0.00", "0.00"},
        {0.0, "#", ""},
        {0.4, "#", ""},
        {0.5, "#", "1"},
        {475.0, "#", "475"},
        {1.0 / 3.0, "0.000000000000000", "0.333333333333333"},
        {10.0 / 3.0, "0.000000000000000", "3.333333333333330"},
        {-2.00000000005, "0.0000000000", "-2.0000000001"},
        {1e20, "0", "100000000000000000000"},
        // Thousands, percent, literals and sections.
        {1234567.891, "#,##0", "1,234,568"},
        {-1234.0, "#,##0", "-1,234"},
        {999.0, "#,##0", "999"},
        {0.1234, "0.00%", "12.34%"},
        {0.0125, "0.0%", "1.3%"},
        {0.0523, "00.00%", "05.23%"},
        {1.5, " 0.00;-0.00", " 1.50"},
        {-1.5, " 0.00;-0.00", "-1.50"},
        {-1.5, "  0.00;-0.00", "-1.50"},
        {-5.0, " 0", "- 5"},
        {5.0, "-0", "-5"},
        {5.0, "0 \"cm\"", "5 cm"},
        {5.0, "\\[0\\]", "[5]"},
        {0.0, "0.0;-0.0;\"nullo\"", "nullo"},
        {-2.0, "0.0;;\"nullo\"", "-2.0"},
    };
    const char sep = GetParam();
    for (const Case& c : cases)
        EXPECT_EQ(format_number(c.value, c.pattern), in_locale(c.expected, sep))
            << c.value << " in \"" << c.pattern << "\"";
}

TEST_P(FormatNumber, SingleUsesItsOwnSevenDigits) {
    const char sep = GetParam();
    // As a double 2.675f is 2.67499995…; the single's own digits are 2.675000.
    EXPECT_EQ(format_number(2.675f, "0.00"), in_locale("2.68", sep));
    EXPECT_EQ(format_number(0.1f, "0.0000000000"), in_locale("0.1000000000", sep));
    EXPECT_EQ(format_number(16, "0.0"), in_locale("16.0", sep));
}

TEST_P(FormatNumber, EmptyPatternIsThePlainText) {
    EXPECT_EQ(format_number(6.5, ""), in_locale("6.5", GetParam()));
}

TEST_P(FormatNumber, TextThroughAPattern) {
    const char sep = GetParam();
    EXPECT_EQ(format_text("03", "##"), "3");
    EXPECT_EQ(format_text("A", "##"), "A");
    EXPECT_EQ(format_text(in_locale("2.25", sep), "0.0"), in_locale("2.3", sep));
}

INSTANTIATE_TEST_SUITE_P(Separators, FormatNumber, ::testing::Values('.', ','), testing::separator_name);

TEST(FormatNumberErrors, NonFiniteValuesAndUnsupportedPatternsRaise) {
    EXPECT_EQ(error_number([] { format_number(std::numeric_limits<double>::infinity(), "0.00"); }), kOverflow);
    EXPECT_EQ(error_number([] { format_number(std::nan(""), "0"); }), kOverflow);
    EXPECT_EQ(error_number([] { format_number(1.0, "0.00E+00"); }), kInvalidCall);
    EXPECT_EQ(error_number([] { format_number(1.0, "0;0;0;0"); }), kInvalidCall);
    EXPECT_EQ(error_number([] { format_number(1.0, "\"0"); }), kInvalidCall);
}

}  // namespace
}  // namespace dunor::rt
