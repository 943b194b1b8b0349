#pragma once
// What the runtime tests share: a decimal separator set for one test, expected texts in either
// locale, the number of the error a call raises, and whole files read and written as bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "runtime/errors.h"
#include "runtime/numbers.h"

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

// The number of the Error that f raises; 0 when it raises none.
inline int error_number(const std::function<void()>& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

inline std::string contents(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void put(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

}  // namespace dunor::rt::testing
