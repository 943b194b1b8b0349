#pragma once
// A box text as a number that a check can refuse, never an error while typing.
#include <string_view>

namespace dunor {

// The text as NumeroEntrambiSeparatori reads it (either separator, else its leading number, else
// 0), where a number beyond a double is an infinity of its sign rather than an error: the box's
// check then refuses it.
double NumeroCasellaOInfinito(std::string_view testo);

}  // namespace dunor
