#include <gtest/gtest.h>

#include <string>

#include "runtime/errors.h"
#include "runtime/text.h"
#include "tests/runtime/support.h"

namespace dunor::rt {
namespace {

TEST(Cp1252, EveryByteReadsAndWritesBackUnchanged) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::string utf8 = cp1252_to_utf8(all);
    EXPECT_EQ(utf8_to_cp1252(utf8), all);
    EXPECT_EQ(len(utf8), 256u);
}

TEST(Cp1252, StandardMappingOfTheSystemsCharacters) {
    const struct {
        unsigned char byte;
        const char* utf8;
    } cases[] = {
        {248, "ø"}, {176, "°"}, {216, "Ø"}, {0x80, "€"}, {0x85, "…"}, {0x96, "–"}, {0x92, "’"},
        {0x9C, "œ"}, {0x9F, "Ÿ"}, {0xE0, "à"}, {0xE8, "è"}, {0xE9, "é"}, {0xEC, "ì"}, {0xF2, "ò"},
        {0xF9, "ù"}, {0xB2, "²"}, {0xB3, "³"}, {0x81, "\u0081"},
    };
    for (const auto& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(cp1252_to_utf8(byte), c.utf8) << "byte " << int(c.byte);
        EXPECT_EQ(utf8_to_cp1252(c.utf8), byte) << c.utf8;
    }
    EXPECT_EQ(kDiameterSign, "ø");
    EXPECT_EQ(utf8_to_cp1252(std::string("3") + std::string(kDiameterSign) + "12"), "3\xF8" "12");
    EXPECT_EQ(utf8_to_cp1252(kDegreeSign), "\xB0");
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(utf8_to_cp1252("a≥b"), "a?b");
    EXPECT_EQ(utf8_to_cp1252("σ"), "?");
    EXPECT_EQ(utf8_to_cp1252("\u0080"), "?");   // a C1 control the code page does not hold
    EXPECT_EQ(utf8_to_cp1252("x\xC3"), "x?");    // cut sequence
    EXPECT_EQ(utf8_to_cp1252("\xC0\xAF"), "??");  // overlong form
}

TEST(Strings, CountCharactersNotBytes) {
    const std::string wall = "Muro a gravità";
    EXPECT_EQ(len(wall), 14u);
    EXPECT_EQ(len("3ø12+2ø10"), 9u);
    EXPECT_EQ(left("3ø12", 2), "3ø");
    EXPECT_EQ(right(wall, 3), "ità");
    EXPECT_EQ(right(wall, 99), wall);
    EXPECT_EQ(mid("3ø12+2ø10", 3), "12+2ø10");
    EXPECT_EQ(mid("3ø12+2ø10", 6, 2), "2ø");
    EXPECT_EQ(mid("abc", 4), "");
    EXPECT_EQ(mid("abc", 9, 2), "");
    EXPECT_EQ(instr("3ø12+2ø10", "ø"), 2u);
    EXPECT_EQ(instr(3, "3ø12+2ø10", "ø"), 7u);
    EXPECT_EQ(instr("3ø12+2ø10", "+"), 5u);
    EXPECT_EQ(instr("abc", "x"), 0u);
    EXPECT_EQ(instr(4, "abc", "c"), 0u);
    EXPECT_EQ(instr(2, "abc", ""), 2u);
    EXPECT_EQ(testing::error_number([] { mid("abc", 0); }), kInvalidCall);
    EXPECT_EQ(testing::error_number([] { instr(0, "abc", "a"); }), kInvalidCall);
}

TEST(Strings, TrimCaseAndFixedWidth) {
    EXPECT_EQ(trim("  SI \t "), "SI \t");
    EXPECT_EQ(ltrim("  a "), "a ");
    EXPECT_EQ(rtrim("  a "), "  a");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(ucase("Muro a gravità"), "MURO A GRAVITÀ");
    EXPECT_EQ(ucase("TraveCon"), "TRAVECON");
    EXPECT_EQ(ucase("œÿ"), "ŒŸ");
    EXPECT_EQ(lcase("MURO DI CANTINA È"), "muro di cantina è");
    EXPECT_EQ(ucase("x\xC3y"), "X\xC3Y");  // a malformed byte stays as it was
    EXPECT_EQ(fixed_width("Linea", 7), "Linea  ");
    EXPECT_EQ(fixed_width("2ø16", 3), "2ø1");
    EXPECT_EQ(len(fixed_width("ø", 30)), 30u);
}

}  // namespace
}  // namespace dunor::rt
