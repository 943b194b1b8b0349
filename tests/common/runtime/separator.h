#pragma once
// Runs a test under a given decimal separator and writes expected texts in either locale.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/runtime/numbers.h"

namespace dunor::rt::testing {

// Sets the separator for one test and puts back the point after it.
class SeparatorScope {
public:
    explicit SeparatorScope(char sep) { set_decimal_separator(sep); }
    ~SeparatorScope() { set_decimal_separator('.'); }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;
};

// An expected text written with the point convention ("1,234.5") as the locale writes it.
inline std::string in_locale(std::string_view point_text, char sep) {
    std::string s(point_text);
    if (sep == ',')
        for (char& c : s) c = c == '.' ? ',' : (c == ',' ? '.' : c);
    return s;
}

inline std::string separator_name(const ::testing::TestParamInfo<char>& info) {
    return info.param == ',' ? "comma" : "point";
}

}  // namespace dunor::rt::testing
