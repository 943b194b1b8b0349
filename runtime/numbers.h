#pragma once
// Numbers as the classic BASIC runtime treats them: the user's decimal separator (one process-wide
// setting), conversions to integers with halves to even, floor and truncation, integer division and
// Mod, Val (point decimal, the reader of file and DXF texts), the parsing of numbers typed in the
// user's locale, and the text forms Str (legacy, point decimal) and the plain locale text.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dunor::rt {

// ---- The user's decimal separator -------------------------------------------------------------
// ',' or '.'; '.' until the program (from the locale at start) or a test sets it.
char decimal_separator();
void set_decimal_separator(char sep);  // anything but ',' or '.' raises error 5
// The separator of the environment's locale (LC_ALL, LC_NUMERIC, LANG); '.' when none is usable.
char decimal_separator_from_locale();

// ---- Integer conversions (error 6 when the result does not fit, or for NaN and infinities) -----
std::int16_t cint(double v);  // nearest, halves to even: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2
std::int32_t clng(double v);
// CSng: the value as a single; error 6 when it lies beyond the single's range (it would become
// an infinity) or is not a number. Values too small for a single become 0, as classic.
float csng(double v);
double int_floor(double v);   // Int: the largest whole number not above v (Int(-2.5) = -3)
double fix(double v);         // Fix: v without its fraction (Fix(-2.5) = -2)
int sgn(double v);            // -1, 0 or 1
// a \ b and a Mod b: both operands first rounded as clng does; error 11 when b rounds to 0.
std::int32_t int_div(double a, double b);
std::int32_t mod(double a, double b);  // the sign of a: -7 Mod 3 = -1

// ---- Reading numbers ----------------------------------------------------------------------------
// Val: blanks, tabs and line feeds anywhere are skipped, the point is the decimal separator,
// E or D starts an exponent, reading stops at the first character that cannot continue the
// number, and a text without a leading number gives 0 (" 12.5abc" -> 12.5, "1,5" -> 1).
// Error 6 when the number is too large for a double.
double val(std::string_view text);

// A number written in the user's locale: blanks around it, a sign, digits with the locale's
// separator, an optional exponent; nothing else (no thousands separators: "1.5" is not a number
// where the separator is a comma, so it cannot silently become 15).
std::optional<double> try_number(std::string_view text);
double to_number(std::string_view text);  // error 13 when not a number, error 6 when too large
// The same with a given separator: '.' reads the files and DXF values written with a point.
std::optional<double> try_number(std::string_view text, char separator);
double to_number(std::string_view text, char separator);
// What the input boxes and grids take from a text: the locale's number when it is one, otherwise
// the value of its leading numeric part (val), whose decimals may be written with a point or with
// the user's separator ("2,5 cm" is 2.5 under a comma locale); "", "," and "-" give 0.
double typed_number(std::string_view text);
// CorreggiSeparatore: the first '.' or ',' of the text becomes the user's separator; the
// settings readers call it before converting a decimal text written under another locale.
std::string correct_separator(std::string_view text);

// ---- Writing numbers ----------------------------------------------------------------------------
// Str: a blank before a value that is not negative, point decimal, no leading zero before the
// point (" .5"), at most 15 significant digits of a double and 7 of a single, trailing zeros
// dropped, exponent form outside 1E-4 .. 1E15 (1E7 for a single): " 1E-05", "-1.5E+20".
// Every text reads back: the few doubles whose fifteen digits round past the largest one keep
// the digits that give them back (" 1.7976931348623157E+308").
std::string str(double v);
std::string str(float v);
template <std::integral I> std::string str(I v) { return str(static_cast<double>(v)); }

// The plain text of a number (CStr, and what Print # writes between its blanks): like Str but in
// the user's locale, with a zero before the separator and no leading blank ("0,5", "-3", "1E-05").
std::string number_text(double v);
std::string number_text(float v);
template <std::integral I> std::string number_text(I v) { return number_text(static_cast<double>(v)); }

// The value as Format(v, "0.000…") shows it with `decimals` digits (half away from zero on the
// decimal value), taken back as a number: round_decimal(1.005, 2) = 1.01.
double round_decimal(double v, int decimals);

}  // namespace dunor::rt
