// Windows-1252, UTF-8 and the Symbol font's code page.
#include <cstddef>

#include "platform/richtext/rich_content.h"

#include "runtime/text.h"

namespace platform {

namespace {

// The Symbol font's glyphs for codes 0x20..0xFF (the standard mapping of the font to Unicode);
// 0 where the font has no glyph.
constexpr char32_t kSymbol[224] = {
    // 0x20
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B,
    0x002C, 0x2212, 0x002E, 0x002F,
    // 0x30
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F,
    // 0x40
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A,
    0x039B, 0x039C, 0x039D, 0x039F,
    // 0x50
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B,
    0x2234, 0x005D, 0x22A5, 0x005F,
    // 0x60
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA,
    0x03BB, 0x03BC, 0x03BD, 0x03BF,
    // 0x70
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B,
    0x007C, 0x007D, 0x223C, 0,
    // 0x80
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0x90
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194,
    0x2190, 0x2191, 0x2192, 0x2193,
    // 0xB0
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248,
    0x2026, 0x23D0, 0x23AF, 0x21B5,
    // 0xC0
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284,
    0x2282, 0x2286, 0x2208, 0x2209,
    // 0xD0
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4,
    0x21D0, 0x21D1, 0x21D2, 0x21D3,
    // 0xE0
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3,
    0x23A7, 0x23A8, 0x23A9, 0x23AA,
    // 0xF0
    0, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6,
    0x23AB, 0x23AC, 0x23AD, 0};

}  // namespace

char32_t symbol_to_unicode(char32_t c) {
    // A Symbol run holds the codes as Windows-1252 text ("·" is code 0xB7) or, from some word
    // processors, in the private-use block U+F020..U+F0FF.
    int code = -1;
    if (c >= 0xF020 && c <= 0xF0FF)
        code = static_cast<int>(c - 0xF000);
    else
        code = rich::cp1252_byte(c);
    if (code < 0x20) return c;
    const char32_t u = kSymbol[code - 0x20];
    return u ? u : c;
}

namespace rich {

char32_t unicode_to_symbol(char32_t u) {
    if (u < 0x80) {
        // ASCII stands for itself only where the font shows it as itself.
        return u >= 0x20 && kSymbol[u - 0x20] == u ? u : 0;
    }
    for (int code = 0x20; code <= 0xFF; ++code)
        if (kSymbol[code - 0x20] == u) return cp1252_char(static_cast<unsigned char>(code));
    return 0;
}

// The code page's own conversions; the five bytes it leaves undefined keep their C1 code.
int cp1252_byte(char32_t c) { return dunor::rt::cp1252_byte(c); }

char32_t cp1252_char(unsigned char b) { return dunor::rt::cp1252_char(b); }

std::u32string utf8_to_u32(const std::string& s) {
    // Invalid sequences become U+FFFD rather than failing: the text comes from our own code.
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const unsigned char n = static_cast<unsigned char>(s[i + k]);
            if ((n >> 6) != 2) {
                ok = false;
                break;
            }
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(c);
        i += len;
    }
    return out;
}

void append_utf8(std::string& out, char32_t c) { dunor::rt::append_utf8(out, c); }

bool is_symbol_font(const CharFormat& f) {
    // "Symbol" in any case, letter by letter: asked for every character written or shown.
    static constexpr char kName[] = "symbol";
    if (f.charset == 2) return true;
    if (f.font_name.size() != sizeof kName - 1) return false;
    for (std::size_t i = 0; i < f.font_name.size(); ++i) {
        const char c = f.font_name[i];
        if (c != kName[i] && c != kName[i] - ('a' - 'A')) return false;
    }
    return true;
}

}  // namespace rich

}  // namespace platform
