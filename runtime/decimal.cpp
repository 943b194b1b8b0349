#include "runtime/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "runtime/errors.h"

namespace dunor::rt::detail {

Decimal to_decimal(double v, int significant) {
    if (!std::isfinite(v)) raise(kOverflow, "number is not finite: " + std::to_string(v));
    Decimal d;
    d.negative = v < 0;
    if (v == 0) return d;
    // to_chars does not depend on the C locale, which the desktop back end may change.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific,
                             significant - 1);
    std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));  // "1.23456789012346e+08"
    // Next to the largest double the rounded digits can lie past it (1.7976931348623157E+308 is
    // 1.79769313486232E+308 in fifteen digits), a number that no reader takes back: those few
    // values keep the shortest digits that read back as themselves. Below 1E+308 no rounding
    // reaches past it.
    if (double back = 0; std::fabs(v) >= 1e308 &&
                         std::from_chars(s.data(), s.data() + s.size(), back).ec == std::errc::result_out_of_range) {
        res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
        s = std::string_view(buf, static_cast<std::size_t>(res.ptr - buf));
    }
    const auto e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.') d.digits.push_back(c);
    int exp10 = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exp10);
    d.point = exp10 + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

Fixed to_fixed(const Decimal& d, int decimals) {
    // All digits from the units place (or the first significant one) down, with `point` of them
    // before the decimal point.
    std::string all;
    int point;
    if (d.point > 0) {
        all = d.digits;
        if (static_cast<int>(all.size()) < d.point) all.append(static_cast<std::size_t>(d.point) - all.size(), '0');
        point = d.point;
    } else {
        all = std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
        point = 0;
    }
    const std::size_t keep = static_cast<std::size_t>(point + decimals);
    if (all.size() > keep) {
        const bool up = all[keep] >= '5';
        all.resize(keep);
        if (up) {
            std::size_t i = all.size();
            while (i > 0 && all[i - 1] == '9') all[--i] = '0';
            if (i == 0) {
                all.insert(all.begin(), '1');
                ++point;
            } else {
                ++all[i - 1];
            }
        }
    } else {
        all.append(keep - all.size(), '0');
    }
    Fixed f;
    f.int_digits = all.substr(0, static_cast<std::size_t>(point));
    f.frac_digits = all.substr(static_cast<std::size_t>(point));
    const auto first = f.int_digits.find_first_not_of('0');
    f.int_digits.erase(0, first == std::string::npos ? f.int_digits.size() : first);
    return f;
}

}  // namespace dunor::rt::detail
