// The box text a project body holds, as the modules' readers take it: a number of either
// notation gets the user's separator; a text with two separators, or no number, is kept, so that
// it reads the same at every open.
#include <gtest/gtest.h>

#include "common/util/numeri_input.h"

namespace dunor {
namespace {

TEST(TestoCasellaLetto, EverySeparatorOfANumberOrNone) {
    const struct {
        const char* riga;
        char sep;
        const char* atteso;
    } casi[] = {
        {"2,5", '.', "2.5"},     {"2.5", ',', "2,5"},     {"2,5", ',', "2,5"},   {" 12 ", ',', "12"},
        {"-3.25", ',', "-3,25"}, {"1,0,0", '.', "1,0,0"}, {"1.0,0", ',', "1.0,0"}, {"1.0.0", '.', "1.0.0"},
        {"12a", ',', "12a"},     {"", ',', ""},           {",", '.', ","},       {"abc", ',', "abc"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(TestoCasellaLetto(c.riga, c.sep), c.atteso) << "\"" << c.riga << "\" under '" << c.sep << "'";
        // Read again under the same separator: nothing moves.
        EXPECT_EQ(TestoCasellaLetto(TestoCasellaLetto(c.riga, c.sep), c.sep), c.atteso) << c.riga;
    }
}

}  // namespace
}  // namespace dunor
