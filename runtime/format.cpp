#include "runtime/format.h"

#include <vector>

#include "runtime/decimal.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"

namespace dunor::rt {
namespace {

enum class Kind { zero, hash, point, literal };

struct Token {
    Kind kind;
    std::string text;  // literal text
};

struct Section {
    std::vector<Token> tokens;
    int int_places = 0;   // digit placeholders before the decimal point
    int min_int = 0;      // integer digits always shown (from the first 0 on)
    int frac_places = 0;  // digit placeholders after it
    int min_frac = 0;     // fraction digits always shown (up to the last 0)
    int percent = 0;
    bool grouping = false;
    bool empty = true;
};

[[noreturn]] void bad_pattern(std::string_view pattern, std::string_view why) {
    raise(kInvalidCall, "format pattern \"" + std::string(pattern) + "\": " + std::string(why));
}

std::vector<Section> parse(std::string_view pattern) {
    std::vector<Section> sections(1);
    bool in_frac = false;
    int first_zero = -1;
    auto close = [&] {
        Section& s = sections.back();
        if (first_zero >= 0) s.min_int = s.int_places - first_zero;
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        Section& s = sections.back();
        const char c = pattern[i];
        if (c == ';') {
            close();
            if (sections.size() == 3) bad_pattern(pattern, "more than three sections");
            sections.emplace_back();
            in_frac = false;
            first_zero = -1;
            continue;
        }
        s.empty = false;
        if (c == '0' || c == '#') {
            s.tokens.push_back({c == '0' ? Kind::zero : Kind::hash, {}});
            if (in_frac) {
                ++s.frac_places;
                if (c == '0') s.min_frac = s.frac_places;
            } else {
                if (c == '0' && first_zero < 0) first_zero = s.int_places;
                ++s.int_places;
            }
        } else if (c == '.' && !in_frac) {
            s.tokens.push_back({Kind::point, {}});
            in_frac = true;
        } else if (c == ',' && !in_frac && s.int_places > 0) {
            s.grouping = true;
        } else if (c == '%') {
            ++s.percent;
            s.tokens.push_back({Kind::literal, "%"});
        } else if ((c == 'E' || c == 'e') && i + 1 < pattern.size() && (pattern[i + 1] == '+' || pattern[i + 1] == '-')) {
            bad_pattern(pattern, "exponent placeholders are not supported");
        } else if (c == '\\') {
            if (++i == pattern.size()) bad_pattern(pattern, "ends with a backslash");
            s.tokens.push_back({Kind::literal, std::string(1, pattern[i])});
        } else if (c == '"') {
            const auto end = pattern.find('"', i + 1);
            if (end == std::string_view::npos) bad_pattern(pattern, "unclosed quote");
            s.tokens.push_back({Kind::literal, std::string(pattern.substr(i + 1, end - i - 1))});
            i = end;
        } else {
            s.tokens.push_back({Kind::literal, std::string(1, c)});
        }
    }
    close();
    return sections;
}

detail::Fixed round_for(const Section& s, const detail::Decimal& d) {
    detail::Decimal shifted = d;
    if (!shifted.digits.empty()) shifted.point += 2 * s.percent;
    return detail::to_fixed(shifted, s.frac_places);
}

std::string group_thousands(const std::string& digits, char sep) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(digits[i]);
        const std::size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out.push_back(sep);
    }
    return out;
}

std::string render(const Section& s, const detail::Fixed& f) {
    std::string int_digits = f.int_digits;
    if (static_cast<int>(int_digits.size()) < s.min_int)
        int_digits.insert(0, static_cast<std::size_t>(s.min_int) - int_digits.size(), '0');
    const char sep = decimal_separator();
    if (s.grouping) int_digits = group_thousands(int_digits, sep == ',' ? '.' : ',');
    std::string frac = f.frac_digits;
    while (static_cast<int>(frac.size()) > s.min_frac && frac.back() == '0') frac.pop_back();

    // Integer digits are laid right to left on the placeholders; the leftmost takes any surplus.
    const int n = s.int_places;
    const int len = static_cast<int>(int_digits.size());
    std::string out;
    int k = 0, j = 0;
    for (const Token& t : s.tokens) {
        switch (t.kind) {
            case Kind::zero:
            case Kind::hash:
                if (k < n) {
                    if (s.grouping) {
                        if (k == 0) out += int_digits;
                    } else if (k == 0) {
                        out += int_digits.substr(0, static_cast<std::size_t>(std::max(0, len - (n - 1))));
                    } else if (const int idx = len - n + k; idx >= 0) {
                        out += int_digits[static_cast<std::size_t>(idx)];
                    }
                    ++k;
                } else {
                    if (j < static_cast<int>(frac.size())) out += frac[static_cast<std::size_t>(j)];
                    ++j;
                }
                break;
            case Kind::point:
                if (n == 0) out += int_digits;
                if (!frac.empty()) out += sep;
                break;
            case Kind::literal:
                out += t.text;
                break;
        }
    }
    return out;
}

std::string format_decimal(const detail::Decimal& d, std::string_view pattern) {
    const std::vector<Section> sections = parse(pattern);
    const Section& positive = sections[0];
    if (positive.empty && sections.size() == 1) return {};
    detail::Decimal magnitude = d;
    magnitude.negative = false;
    if (d.digits.empty() && sections.size() == 3 && !sections[2].empty) return render(sections[2], round_for(sections[2], d));
    if (d.negative) {
        const bool own = sections.size() >= 2 && !sections[1].empty;
        const Section& s = own ? sections[1] : positive;
        const detail::Fixed f = round_for(s, magnitude);
        if (!f.is_zero()) return own ? render(s, f) : "-" + render(s, f);
        // Shows as zero: printed as the positive value is, without a sign.
    }
    return render(positive, round_for(positive, magnitude));
}

}  // namespace

std::string format_number(double v, std::string_view pattern) {
    if (pattern.empty()) return number_text(v);
    return format_decimal(detail::to_decimal(v, 15), pattern);
}

std::string format_number(float v, std::string_view pattern) {
    if (pattern.empty()) return number_text(v);
    return format_decimal(detail::to_decimal(static_cast<double>(v), 7), pattern);
}

std::string format_text(std::string_view text, std::string_view pattern) {
    if (const auto v = try_number(text)) return format_number(*v, pattern);
    return std::string(text);
}

}  // namespace dunor::rt
