#pragma once
// The text of a number in an English error detail: the shortest text that reads back as the same
// value, point decimal whatever the user's separator, so that a developer sees the offending value
// exactly ("0.1", "-20", "1e+300", "nan", "-inf"). A float is written as the float it is ("0.1",
// not the double it widens to). Not for the user's eyes: those texts go through format_number.
#include <concepts>
#include <string>

namespace dunor::rt {

std::string value_text(double v);
std::string value_text(float v);
template <std::integral I> std::string value_text(I v) { return std::to_string(v); }

}  // namespace dunor::rt
