#include "runtime/text.h"

#include <array>
#include <cstdint>

#include "runtime/errors.h"

namespace dunor::rt {
namespace {

// Code points of the bytes 0x80..0x9F; the undefined five map to themselves.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};


constexpr char32_t kBad = 0xFFFFFFFF;

// Decodes one character at s[i] and advances i; a malformed sequence is one bad character.
char32_t next_char(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        n = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 3;
        c = b0 & 0x07;
    } else {
        ++i;
        return kBad;
    }
    if (i + n >= s.size()) {
        ++i;
        return kBad;
    }
    for (std::size_t k = 1; k <= n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kBad;
        }
        c = (c << 6) | (b & 0x3F);
    }
    constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kBad;
    }
    i += n + 1;
    return c;
}

// Byte offset of character number `count` (from 0), or s.size() when the text is shorter.
std::size_t offset_of(std::string_view s, std::size_t count) {
    std::size_t i = 0;
    while (count > 0 && i < s.size()) {
        next_char(s, i);
        --count;
    }
    return i;
}

char32_t to_upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    switch (c) {
        case 0xFF: return 0x178;
        case 0x161: return 0x160;
        case 0x153: return 0x152;
        case 0x17E: return 0x17D;
        default: return c;
    }
}

char32_t to_lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    switch (c) {
        case 0x178: return 0xFF;
        case 0x160: return 0x161;
        case 0x152: return 0x153;
        case 0x17D: return 0x17E;
        default: return c;
    }
}

template <class F>
std::string map_chars(std::string_view s, F f) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t start = i;
        const char32_t c = next_char(s, i);
        if (c == kBad)
            out.append(s.substr(start, i - start));
        else
            append_utf8(out, f(c));
    }
    return out;
}

}  // namespace

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

char32_t cp1252_char(unsigned char b) { return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char32_t{b}; }

int cp1252_byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t k = 0; k < kHigh.size(); ++k)
        if (kHigh[k] == c) return static_cast<int>(0x80 + k);
    return -1;
}

std::string cp1252_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        append_utf8(out, cp1252_char(b));
    }
    return out;
}

std::string utf8_to_cp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const int byte = cp1252_byte(next_char(text, i));
        out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return out;
}

std::size_t len(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) next_char(s, i);
    return n;
}

std::string left(std::string_view s, std::size_t n) { return std::string(s.substr(0, offset_of(s, n))); }

std::string right(std::string_view s, std::size_t n) {
    const std::size_t total = len(s);
    return n >= total ? std::string(s) : std::string(s.substr(offset_of(s, total - n)));
}

std::string mid(std::string_view s, std::size_t start) {
    if (start == 0) raise(kInvalidCall, "mid: start 0 (positions count from 1)");
    return std::string(s.substr(offset_of(s, start - 1)));
}

std::string mid(std::string_view s, std::size_t start, std::size_t n) {
    const std::string tail = mid(s, start);
    return left(tail, n);
}

std::size_t instr(std::string_view s, std::string_view what) { return instr(1, s, what); }

std::size_t instr(std::size_t start, std::string_view s, std::string_view what) {
    if (start == 0) raise(kInvalidCall, "instr: start 0 (positions count from 1)");
    if (start > len(s)) return 0;
    const std::size_t from = offset_of(s, start - 1);
    const std::size_t at = s.find(what, from);
    return at == std::string_view::npos ? 0 : len(s.substr(0, at)) + 1;
}

std::string ltrim(std::string_view s) {
    const auto b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string rtrim(std::string_view s) {
    const auto e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string trim(std::string_view s) { return ltrim(rtrim(s)); }

std::string ucase(std::string_view s) { return map_chars(s, to_upper); }
std::string lcase(std::string_view s) { return map_chars(s, to_lower); }

std::string fixed_width(std::string_view s, std::size_t n) {
    std::string out = left(s, n);
    const std::size_t have = len(out);
    if (have < n) out.append(n - have, ' ');
    return out;
}

}  // namespace dunor::rt
