#include "runtime/checked.h"

#include <cmath>

#include "runtime/errors.h"
#include "runtime/numbers.h"

namespace dunor::rt {
namespace {

std::string show(double v) {
    if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v < 0 ? "-inf" : "inf");
    const std::string s = str(v);
    return s.starts_with(' ') ? s.substr(1) : s;
}

}  // namespace

double checked_div(double a, double b) {
    if (b == 0) {
        if (a == 0 || std::isnan(a)) raise(kOverflow, "division 0 / 0");
        raise(kDivisionByZero, "division " + show(a) + " / 0");
    }
    return checked_value(a / b);
}

std::optional<long> checked_count(double v, CountRounding how, long limit) {
    if (!std::isfinite(v) || v < 0) return std::nullopt;
    const double n = how == CountRounding::Up ? std::ceil(v) : how == CountRounding::Nearest ? std::round(v) : std::floor(v);
    if (n > static_cast<double>(limit)) return std::nullopt;
    return static_cast<long>(n);
}

long count_or_raise(double v, CountRounding how, long limit) {
    if (const auto n = checked_count(v, how, limit)) return *n;
    raise(kOverflow, "count of " + show(v) + " outside 0.." + std::to_string(limit));
}

double checked_sqrt(double v) {
    if (!(v >= 0)) raise(kInvalidCall, "square root of " + show(v));
    return std::sqrt(v);
}

double checked_log(double v) {
    if (!(v > 0)) raise(kInvalidCall, "logarithm of " + show(v));
    return std::log(v);
}

double checked_pow(double base, double e) {
    if (base < 0 && e != std::trunc(e)) raise(kInvalidCall, "power " + show(base) + " ^ " + show(e));
    if (base == 0 && e < 0) raise(kInvalidCall, "power 0 ^ " + show(e));
    return checked_value(std::pow(base, e));
}

double checked_value(double v) {
    if (!std::isfinite(v)) raise(kOverflow, std::isnan(v) ? "result is not a number" : "result overflows a double");
    return v;
}

void bad_offset(long i, long lower, long upper, const char* what) {
    raise(kSubscript, std::string(what) + " index " + std::to_string(i) + " outside " + std::to_string(lower) +
                          ".." + std::to_string(upper));
}

void bad_dimension(long lower, long upper) {
    raise(kSubscript, "bounds " + std::to_string(lower) + " to " + std::to_string(upper) + " make no array");
}

}  // namespace dunor::rt
