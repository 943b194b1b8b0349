#pragma once
// Internal to runtime: the decimal digits of a binary number as the classic runtime sees
// them (15 significant digits of a double, 7 of a single; up to 17 where fifteen would round past
// the largest double), and their rounding at a decimal place.
// Everything the library prints starts from here, so that 1.005 is 1.005 and not 1.00499999….
#include <string>

namespace dunor::rt::detail {

// |v| = 0.d1 d2 d3 … × 10^point, with d1 != 0 (digits empty for zero); the value is finite.
struct Decimal {
    bool negative = false;
    std::string digits;  // significant digits, trailing zeros dropped
    int point = 0;       // where the decimal point falls relative to digits
};

Decimal to_decimal(double v, int significant);  // v finite; error 6 otherwise

// The decimal rounded half away from zero to `decimals` places: integer digits (no leading
// zeros, empty for a zero integer part) and exactly `decimals` fraction digits.
struct Fixed {
    std::string int_digits;
    std::string frac_digits;
    bool is_zero() const { return int_digits.empty() && frac_digits.find_first_not_of('0') == std::string::npos; }
};

Fixed to_fixed(const Decimal& d, int decimals);

}  // namespace dunor::rt::detail
