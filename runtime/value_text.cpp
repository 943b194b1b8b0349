#include "runtime/value_text.h"

#include <array>
#include <charconv>

namespace dunor::rt {
namespace {

template <typename F> std::string shortest(F v) {
    std::array<char, 64> buf{};  // the longest shortest form of a double is 24 characters
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return ec == std::errc{} ? std::string(buf.data(), end) : std::string("?");
}

}  // namespace

std::string value_text(double v) { return shortest(v); }
std::string value_text(float v) { return shortest(v); }

}  // namespace dunor::rt
