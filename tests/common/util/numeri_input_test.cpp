// The box text a project body holds, as the modules' readers take it: a number of either
// notation gets the user's separator; a text with two separators, or no number, is kept, so that
// it reads the same at every open. Then the keys a box takes and where Enter goes.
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

// One minus, where the box takes one, at the start of what the box will hold once the selection is
// replaced; the other keys as every box takes them.
TEST(FiltraTastoCasellaSegno, OneMinusWhereTheBoxTakesOne) {
    const struct {
        bool segno;
        int tasto;
        const char* testo;
        const char* selezione;
        int atteso;
    } casi[] = {
        {false, '-', "", "", 0},      {true, '-', "", "", '-'},        {true, '-', "12", "", '-'},
        {true, '-', "-12", "", 0},    {true, '-', "-12", "-1", '-'},   {true, '-', "-12", "2", 0},
        {true, '5', "-12", "", '5'},  {false, ',', "1", "", '.'},      {true, ',', "1.5", "", 0},
        {true, 'a', "", "", 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(FiltraTastoCasellaSegno(c.segno, c.tasto, c.testo, c.selezione, '.'), c.atteso)
            << "key " << c.tasto << " on \"" << c.testo << "\" selecting \"" << c.selezione << "\"";
}

// Enter runs through the tab's boxes 7 ... 10 and wraps; a box outside the cycle starts it again.
TEST(ProssimaCasellaCiclo, NextUsableBoxOfTheCycleOrItself) {
    const CicloScheda ciclo{7, 10};
    const auto tutte = [](int) { return true; };
    const auto solo = [](int k) { return [k](int j) { return j == k; }; };
    const auto nessuna = [](int) { return false; };
    EXPECT_EQ(ProssimaCasellaCiclo(ciclo, 8, tutte), 9);
    EXPECT_EQ(ProssimaCasellaCiclo(ciclo, 10, tutte), 7);
    EXPECT_EQ(ProssimaCasellaCiclo(ciclo, 3, tutte), 7);
    EXPECT_EQ(ProssimaCasellaCiclo(ciclo, 12, tutte), 7);
    EXPECT_EQ(ProssimaCasellaCiclo(ciclo, 9, solo(8)), 8);
    EXPECT_EQ(ProssimaCasellaCiclo(ciclo, 3, solo(10)), 10);
    EXPECT_EQ(ProssimaCasellaCiclo(ciclo, 9, solo(9)), 9);
    EXPECT_EQ(ProssimaCasellaCiclo(ciclo, 9, nessuna), 9);
    EXPECT_EQ(ProssimaCasellaCiclo(ciclo, 3, nessuna), 3);
}

}  // namespace
}  // namespace dunor
