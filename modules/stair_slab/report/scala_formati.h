#pragma once
// The number texts of the stair's report, in the user's decimal separator: signed with a leading
// blank (" 0;-0", " 0.0;-0.0"), the plain text of a number, a width whole or with one decimal.
#include <string>

namespace dunor {

// " 0;-0": a blank before a value that is not negative ("-0" never shows).
std::string IntSegnoScala(double v);
// " 0.0;-0.0".
std::string DecSegnoScala(double v);
// The plain text of the number (as many decimals as it has).
std::string SempliceScala(double v);
// "0" when whole, else "0.0".
std::string InteroODecimaleScala(double v);

// The whole number nearest to v, halves to the even one (the sections' abscissae, the arrays'
// index of a face).
long ArrotondaPariScala(double v);

}  // namespace dunor
