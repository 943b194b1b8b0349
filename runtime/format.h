#pragma once
// Number formatting with the patterns of the classic Format function, written with the user's
// decimal separator (numbers.h): "0", "0.00", "#0.0", "0.#", "0.0#", "#", "#,##0", "0.00%",
// " 0.00;-0.00" and the like. Rounding is half away from zero on the decimal value (15 significant
// digits of a double, 7 of a single), so 1.005 in "0.00" is "1,01" although the double is below.
//
// Pattern language, per section:
//   0   a digit, or a zero            #   a digit, or nothing (a zero integer part prints nothing)
//   .   the decimal separator (the first one)
//   ,   thousands grouping (the other separator) when it stands in the integer part
//   %   the value times 100 and a percent sign
//   "text", \c and any other character: written as they stand
// Sections: "positive;negative;zero"; the negative section shows the value without its sign, a
// single section puts a minus before everything.
// Two deliberate differences from the classic function: a negative value that shows as zero
// prints as zero ("0.00", not "-0.00"), so that texts compared for equality agree on both sides of
// zero; and a pattern whose optional decimals all fall away shows no bare separator ("12", not
// "12,"). An empty pattern gives the plain text of the number (number_text).
#include <concepts>
#include <string>
#include <string_view>

namespace dunor::rt {

std::string format_number(double v, std::string_view pattern);
std::string format_number(float v, std::string_view pattern);
template <std::integral I> std::string format_number(I v, std::string_view pattern) {
    return format_number(static_cast<double>(v), pattern);
}
// A text through a number pattern: formatted when it is a number in the user's locale, otherwise
// returned unchanged (a support name "03" in "##" prints 3, a name "A" stays "A").
std::string format_text(std::string_view text, std::string_view pattern);

}  // namespace dunor::rt
