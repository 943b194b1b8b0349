#include "runtime/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <locale>

#include "runtime/decimal.h"
#include "runtime/errors.h"

namespace dunor::rt {
namespace {

char g_separator = '.';

std::string show(double v) {
    if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v < 0 ? "-inf" : "inf");
    return str(v).substr(v < 0 ? 0 : 1);
}

// Halves to even, on the binary value as the classic conversions do.
double round_half_even(double v) {
    const double r = std::round(v);  // halves away from zero
    if (std::fabs(v - std::trunc(v)) == 0.5 && std::fmod(r, 2.0) != 0) return r - std::copysign(1.0, v);
    return r;
}

template <class I>
I to_integer(double v, const char* what) {
    if (std::isnan(v)) raise(kOverflow, std::string(what) + ": not a number");
    const double r = round_half_even(v);
    if (r < static_cast<double>(std::numeric_limits<I>::min()) ||
        r > static_cast<double>(std::numeric_limits<I>::max()))
        raise(kOverflow, std::string(what) + ": " + show(v) + " outside " +
                             std::to_string(std::numeric_limits<I>::min()) + ".." +
                             std::to_string(std::numeric_limits<I>::max()));
    return static_cast<I>(r);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A number token: sign, digits, one decimal separator, an exponent (E or D). `end` is where
// reading stopped; `text` is the token in the form from_chars reads ("-12.5e3").
struct Scan {
    std::size_t end = 0;
    bool has_digits = false;
    bool complete_exponent = true;  // an exponent marker was followed by digits (or there was none)
    std::string text;
};

Scan scan_number(std::string_view s, char sep) {
    Scan r;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') r.text.push_back('-');
        ++i;
    }
    bool point = false;
    for (; i < s.size(); ++i) {
        if (is_digit(s[i])) {
            r.text.push_back(s[i]);
            r.has_digits = true;
        } else if (s[i] == sep && !point) {
            r.text.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    r.end = i;
    if (!r.has_digits) return r;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
        const std::size_t first = j;
        while (j < s.size() && is_digit(s[j])) exp.push_back(s[j++]);
        if (j > first) {
            r.text += exp;
            r.end = j;
        } else {
            r.complete_exponent = false;
        }
    }
    return r;
}

// The value of a scanned token; nullopt when it is too large for a double.
std::optional<double> convert(const std::string& token) {
    double v = 0;
    const char* b = token.data();
    const char* e = b + token.size();
    auto res = std::from_chars(b, e, v);
    if (res.ec == std::errc()) return v;
    // Out of range: too large, or so small that it is 0. Decide by the decimal magnitude.
    const auto epos = token.find('e');
    const std::string_view mant(token.data(), epos == std::string::npos ? token.size() : epos);
    // The written exponent is held within a bound far past any double's range and far from the
    // limits of long, so that adding the mantissa's magnitude to it cannot overflow: an exponent
    // of 9223372036854775807 must still mean "too large", and its negative "zero".
    constexpr long kBeyondAnyDouble = 1'000'000'000'000'000;
    long exp10 = 0;
    if (epos != std::string::npos) {
        std::string_view ex(token.data() + epos + 1, token.size() - epos - 1);
        if (!ex.empty() && ex[0] == '+') ex.remove_prefix(1);
        if (std::from_chars(ex.data(), ex.data() + ex.size(), exp10).ec != std::errc())
            exp10 = ex.starts_with('-') ? -kBeyondAnyDouble : kBeyondAnyDouble;
        exp10 = std::clamp(exp10, -kBeyondAnyDouble, kBeyondAnyDouble);
    }
    std::string_view m = mant;
    if (m.starts_with('-')) m.remove_prefix(1);
    const auto first = m.find_first_of("123456789");
    if (first == std::string_view::npos) return 0.0;
    const auto dot = m.find('.');
    const long int_len = static_cast<long>(dot == std::string_view::npos ? m.size() : dot);
    const long pos = static_cast<long>(first);
    // The first significant digit stands for 10^(magnitude - 1).
    const long magnitude = pos < int_len ? int_len - pos : -(pos - int_len - 1);
    if (magnitude - 1 + exp10 > 0) return std::nullopt;
    return 0.0;
}

std::string_view trim_blanks(std::string_view s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// Str and CStr share everything but the separator, the leading blank and the leading zero.
std::string number_form(double v, int significant, int max_exp, char sep, bool legacy) {
    const detail::Decimal d = detail::to_decimal(v, significant);
    std::string out = d.negative ? "-" : (legacy ? " " : "");
    if (d.digits.empty()) return out + "0";
    const int exp10 = d.point - 1;  // scientific exponent
    if (exp10 < -4 || exp10 >= max_exp) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += sep;
            out += d.digits.substr(1);
        }
        const int a = std::abs(exp10);
        out += exp10 < 0 ? "E-" : "E+";
        if (a < 10) out += '0';
        out += std::to_string(a);
        return out;
    }
    if (d.point <= 0) {
        if (!legacy) out += '0';
        out += sep;
        out.append(static_cast<std::size_t>(-d.point), '0');
        out += d.digits;
    } else if (static_cast<int>(d.digits.size()) <= d.point) {
        out += d.digits;
        out.append(static_cast<std::size_t>(d.point) - d.digits.size(), '0');
    } else {
        out += d.digits.substr(0, static_cast<std::size_t>(d.point));
        out += sep;
        out += d.digits.substr(static_cast<std::size_t>(d.point));
    }
    return out;
}

}  // namespace

char decimal_separator() { return g_separator; }

void set_decimal_separator(char sep) {
    if (sep != ',' && sep != '.') raise(kInvalidCall, std::string("decimal separator '") + sep + "' is neither ',' nor '.'");
    g_separator = sep;
}

char decimal_separator_from_locale() {
    try {
        // std::locale("") reads the environment without touching the global C locale.
        const char c = std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
        return c == ',' ? ',' : '.';
    } catch (const std::exception&) {
        return '.';
    }
}

std::int16_t cint(double v) { return to_integer<std::int16_t>(v, "cint"); }
std::int32_t clng(double v) { return to_integer<std::int32_t>(v, "clng"); }

float csng(double v) {
    const float f = static_cast<float>(v);
    if (std::isnan(v) || std::isinf(f)) raise(kOverflow, "csng: " + show(v) + " outside the range of a single");
    return f;
}
double int_floor(double v) { return std::floor(v); }
double fix(double v) { return std::trunc(v); }
int sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

std::int32_t int_div(double a, double b) {
    const std::int64_t x = clng(a), y = clng(b);
    if (y == 0) raise(kDivisionByZero, "integer division: " + show(a) + " \\ " + show(b));
    const std::int64_t q = x / y;
    if (q > std::numeric_limits<std::int32_t>::max()) raise(kOverflow, "integer division: " + show(a) + " \\ " + show(b));
    return static_cast<std::int32_t>(q);
}

std::int32_t mod(double a, double b) {
    const std::int64_t x = clng(a), y = clng(b);
    if (y == 0) raise(kDivisionByZero, "Mod: " + show(a) + " Mod " + show(b));
    return static_cast<std::int32_t>(x % y);
}

double val(std::string_view text) {
    std::string packed;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') packed.push_back(c);
    const Scan s = scan_number(packed, '.');
    if (!s.has_digits) return 0;
    const auto v = convert(s.text);
    if (!v) raise(kOverflow, "val: \"" + std::string(text) + "\" is too large");
    return *v;
}

std::optional<double> try_number(std::string_view text, char separator) {
    const std::string_view t = trim_blanks(text);
    const Scan s = scan_number(t, separator);
    if (!s.has_digits || !s.complete_exponent || s.end != t.size()) return std::nullopt;
    return convert(s.text);
}

double to_number(std::string_view text, char separator) {
    const std::string_view t = trim_blanks(text);
    const Scan s = scan_number(t, separator);
    if (!s.has_digits || !s.complete_exponent || s.end != t.size())
        raise(kTypeMismatch, "\"" + std::string(text) + "\" is not a number (decimal separator '" + separator + "')");
    const auto v = convert(s.text);
    if (!v) raise(kOverflow, "\"" + std::string(text) + "\" is too large");
    return *v;
}

std::optional<double> try_number(std::string_view text) { return try_number(text, g_separator); }
double to_number(std::string_view text) { return to_number(text, g_separator); }

double typed_number(std::string_view text) {
    if (const auto v = try_number(text)) return *v;
    // The leading number keeps the decimals written in the user's own notation: "2,5 cm" is 2.5
    // where the separator is a comma, as "2.5 cm" is where it is a point.
    std::string s(text);
    if (g_separator == ',')
        if (const auto p = s.find(','); p != std::string::npos) s[p] = '.';
    return val(s);
}

std::string correct_separator(std::string_view text) {
    std::string s(text);
    const char other = g_separator == ',' ? '.' : ',';
    if (const auto p = s.find(other); p != std::string::npos) s[p] = g_separator;
    return s;
}

std::string str(double v) { return number_form(v, 15, 15, '.', true); }
std::string str(float v) {
    // The float's own 7 digits: 0.1f is 0.1, not 0.100000001490116.
    return number_form(static_cast<double>(v), 7, 7, '.', true);
}
std::string number_text(double v) { return number_form(v, 15, 15, g_separator, false); }
std::string number_text(float v) { return number_form(static_cast<double>(v), 7, 7, g_separator, false); }

double round_decimal(double v, int decimals) {
    if (decimals < 0 || decimals > 15) raise(kInvalidCall, "round_decimal: " + std::to_string(decimals) + " decimals outside 0..15");
    const detail::Decimal d = detail::to_decimal(v, 15);
    const detail::Fixed f = detail::to_fixed(d, decimals);
    std::string token = d.negative && !f.is_zero() ? "-" : "";
    token += f.int_digits.empty() ? "0" : f.int_digits;
    if (decimals > 0) token += "." + f.frac_digits;
    double r = 0;
    std::from_chars(token.data(), token.data() + token.size(), r);
    return r;
}

}  // namespace dunor::rt
