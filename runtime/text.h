#pragma once
// Texts: our strings are UTF-8; the legacy files are Windows-1252. This header converts between
// the two (the standard code page, so that the project and settings files read and write back byte
// for byte) and gives the string functions of the system's own code, which count characters as the
// classic runtime does (one Windows-1252 character each), not UTF-8 bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace dunor::rt {

// The diameter sign of the bar strings ("3ø12"): byte 248 on disk, U+00F8 in our text.
inline constexpr std::string_view kDiameterSign = "\u00F8";
inline constexpr std::string_view kDegreeSign = "\u00B0";  // byte 176

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same number, so they survive a round trip.
std::string cp1252_to_utf8(std::string_view bytes);
// UTF-8 to Windows-1252; a character the code page lacks, or a malformed byte, becomes '?'.
std::string utf8_to_cp1252(std::string_view text);

// One character at a time: the code point of a Windows-1252 byte, the byte of a code point
// (-1 when the code page lacks it), and a code point appended to a UTF-8 string.
char32_t cp1252_char(unsigned char b);
int cp1252_byte(char32_t c);
void append_utf8(std::string& out, char32_t c);

// Character functions (Len, Left, Mid, Right, InStr). Positions count from 1.
std::size_t len(std::string_view s);
std::string left(std::string_view s, std::size_t n);
std::string right(std::string_view s, std::size_t n);
// Mid(s, start[, n]): start from 1 (0 raises error 5); past the end gives "".
std::string mid(std::string_view s, std::size_t start);
std::string mid(std::string_view s, std::size_t start, std::size_t n);
// InStr([start, ]s, what): the position of the first occurrence at or after start, 0 when none
// or when start lies past the end; an empty `what` is found at start. Start 0 raises error 5.
std::size_t instr(std::string_view s, std::string_view what);
std::size_t instr(std::size_t start, std::string_view s, std::string_view what);

// Trim, LTrim, RTrim: blanks only, as the classic functions (tabs stay).
std::string trim(std::string_view s);
std::string ltrim(std::string_view s);
std::string rtrim(std::string_view s);
// UCase, LCase over the letters of Windows-1252 ("Muro a gravità" -> "MURO A GRAVITÀ").
std::string ucase(std::string_view s);
std::string lcase(std::string_view s);
// A String of n: cut to n characters or padded on the right with blanks.
std::string fixed_width(std::string_view s, std::size_t n);

}  // namespace dunor::rt
