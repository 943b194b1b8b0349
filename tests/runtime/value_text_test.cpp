#include "runtime/value_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "tests/runtime/support.h"

namespace dunor::rt {
namespace {

// Reads a text back with the standard library's own reader, independent of the writer.
double back(const std::string& s) {
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

TEST(ValueText, ReadsBackAsTheSameDoubleWithAPointUnderEitherSeparator) {
    for (char sep : {'.', ','}) {
        testing::SeparatorScope scope(sep);
        for (double v : {0.1, 0.1 + 0.2, -20.0, 1e300, 5e-324, 123456789.125,
                         std::numeric_limits<double>::max(), -std::numeric_limits<double>::min()}) {
            const std::string t = value_text(v);
            EXPECT_EQ(t.find(','), std::string::npos) << t;
            EXPECT_EQ(back(t), v) << t;
        }
        EXPECT_EQ(value_text(-20.0), "-20");
        EXPECT_EQ(value_text(0.0035), "0.0035");
    }
}

TEST(ValueText, FloatsIntegersAndNonFiniteValues) {
    EXPECT_EQ(value_text(0.1f), "0.1");  // not 0.10000000149011612, the double it widens to
    EXPECT_EQ(value_text(std::int16_t{-32768}), "-32768");
    EXPECT_EQ(value_text(std::numeric_limits<double>::quiet_NaN()), "nan");
    EXPECT_EQ(value_text(-std::numeric_limits<double>::infinity()), "-inf");
}

}  // namespace
}  // namespace dunor::rt
