// The input rules both cantilever windows share: box texts read from a file and taken as
// numbers under either separator, the key filter, Enter's walk over a table of tab runs, the
// first empty box, the lists and the automatic allowable stresses.
#include "common/cantilevers/input_sbalzo.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace dunor {
namespace {

// "0" and "0,5" read from a file are shown as they stand (never emptied), in the user's
// separator; their values are the same whichever separator the file was written under.
TEST(InputSbalzo, TestiLettiEValoriConEntrambiISeparatori) {
    struct Caso {
        const char* riga;
        char sep;
        const char* mostrato;
        double valore;
    };
    const Caso casi[] = {
        {" 0 ", ',', "0", 0},         {"0,5", '.', "0.5", 0.5},     {"0.5", ',', "0,5", 0.5},
        {"18,5", '.', "18.5", 18.5},  {"18.5", ',', "18,5", 18.5},  {"", ',', "", 0},
        {",", ',', ",", 0},           {"-", '.', "-", 0},           {"abc", ',', "abc", 0},
        {"1,2,3", ',', "1,2,3", 1},   {"2600", '.', "2600", 2600},
    };
    for (const Caso& c : casi) {
        const std::string t = TestoLettoSbalzo(c.riga, c.sep);
        EXPECT_EQ(t, c.mostrato) << c.riga;
        EXPECT_DOUBLE_EQ(ValoreCasellaSbalzo(t), c.valore) << c.riga;
        EXPECT_DOUBLE_EQ(ValoreCasellaSbalzo(c.riga), c.valore) << c.riga;
    }
}

TEST(InputSbalzo, TastiDellaCasella) {
    // Digits and Backspace pass; either separator key gives the user's, once; the minus and
    // letters never.
    EXPECT_EQ(FiltraTastoSbalzo('7', "2", "", ','), '7');
    EXPECT_EQ(FiltraTastoSbalzo(8, "2", "", ','), 8);
    EXPECT_EQ(FiltraTastoSbalzo('.', "2", "", ','), ',');
    EXPECT_EQ(FiltraTastoSbalzo(',', "2", "", '.'), '.');
    EXPECT_EQ(FiltraTastoSbalzo(',', "2,5", "", ','), 0);
    EXPECT_EQ(FiltraTastoSbalzo('.', "2,5", "", ','), 0);
    EXPECT_EQ(FiltraTastoSbalzo('.', "2,5", "2,5", ','), ',') << "the selection is replaced";
    EXPECT_EQ(FiltraTastoSbalzo('-', "", "", ','), 0);
    EXPECT_EQ(FiltraTastoSbalzo('a', "2", "", ','), 0);
}

// Three tabs of a window of 27 boxes: 0 … 6, 7 … 12 and 13 … 26, whose last run passes through
// 21 … 25 (boxes of the first tab).
TEST(InputSbalzo, InvioSuUnaTabellaDiSchede) {
    constexpr CicloScheda schede[] = {{0, 6}, {7, 12}, {13, 26}};
    const auto prossima = [&](int scheda, int i, const std::set<int>& inutilizzabili) {
        return ProssimaCasellaSbalzo(schede, 26, scheda, i, [&](int j) { return !inutilizzabili.count(j); });
    };
    EXPECT_EQ(prossima(0, 0, {}), 1);
    EXPECT_EQ(prossima(0, 6, {}), 0) << "round the tab";
    EXPECT_EQ(prossima(1, 12, {}), 7);
    EXPECT_EQ(prossima(2, 20, {}), 21) << "through the first tab's boxes";
    EXPECT_EQ(prossima(2, 26, {}), 13);
    // The boxes that cannot take the focus are passed over.
    EXPECT_EQ(prossima(2, 20, {21, 22, 23, 24, 25}), 26);
    EXPECT_EQ(prossima(0, 0, {1, 2, 3, 4, 5}), 6);
    // From a box outside the tab's run the search goes up to the last box and stops there.
    EXPECT_EQ(prossima(0, 21, {}), 22);
    EXPECT_EQ(prossima(0, 25, {}), 26);
    EXPECT_EQ(prossima(0, 25, {26}), 25);
    EXPECT_EQ(prossima(0, 26, {}), 26);
    // Nothing can take the focus, or no such tab: the focus stays.
    std::set<int> tutte;
    for (int j = 0; j <= 26; ++j) tutte.insert(j);
    EXPECT_EQ(prossima(1, 9, tutte), 9);
    EXPECT_EQ(prossima(3, 9, {}), 9);
    EXPECT_EQ(prossima(-1, 9, {}), 9);
}

TEST(InputSbalzo, PrimaCasellaVuota) {
    std::vector<std::string> t(27, "1");
    EXPECT_FALSE(PrimaCasellaVuota(t, 25));
    t[26] = "";
    EXPECT_FALSE(PrimaCasellaVuota(t, 25)) << "beyond the last box checked";
    EXPECT_EQ(PrimaCasellaVuota(t, 26), 26);
    t[18] = "0";
    t[20] = "";
    t[22] = "";
    EXPECT_EQ(PrimaCasellaVuota(t, 25), 20) << "a \"0\" holds a value";
}

TEST(InputSbalzo, ListeEVoci) {
    EXPECT_EQ(VoceAcciaioSbalzo(4500), 0);
    EXPECT_EQ(VoceAcciaioSbalzo(2150), 4);
    EXPECT_EQ(VoceAcciaioSbalzo(4000), -1);
    EXPECT_EQ(VoceClasseSbalzo(300), 4);
    EXPECT_EQ(VoceClasseSbalzo(1050), 15);
    EXPECT_EQ(VoceClasseSbalzo(320), -1);
    EXPECT_STREQ(kClassiSbalzo[kPrimaClasseSperimentaleSbalzo].testo, "C50/60");
    EXPECT_STREQ(kAcciaiSbalzo[1].testo, "Fe B44k");
    EXPECT_STREQ(kAcciaiSbalzo[1].tipo, "FeB44k");
}

// Rck 100: 60 - 12.5 = 47.5, 4 - 0.667 = 3.33, 14 - 1.43 = 12.57 and 1.1 · 12.57 = 13.827 → 13.82;
// Rck 250: 85, 5.33, 16.85, 18.53. A stress not above 0 is not given.
TEST(InputSbalzo, TensioniAutomatiche) {
    struct Caso {
        double Rck, s, t0, t1, tt;
    };
    for (const Caso& c : {Caso{100, 47.5, 3.33, 12.57, 13.82}, Caso{250, 85, 5.33, 16.85, 18.53}}) {
        const auto t = TensioniAutomaticheSbalzo(c.Rck);
        ASSERT_TRUE(t[0] && t[1] && t[2] && t[3]) << c.Rck;
        EXPECT_NEAR(*t[0], c.s, 1e-9) << c.Rck;
        EXPECT_NEAR(*t[1], c.t0, 1e-9) << c.Rck;
        EXPECT_NEAR(*t[2], c.t1, 1e-9) << c.Rck;
        EXPECT_NEAR(*t[3], c.tt, 1e-9) << c.Rck;
    }
    // Rck -200 (only a file can hold it): 60 - 87.5 and 4 - 4.67 are negative, left out.
    const auto t = TensioniAutomaticheSbalzo(-200);
    EXPECT_FALSE(t[0]);
    EXPECT_FALSE(t[1]);
    EXPECT_TRUE(t[2]);
}

}  // namespace
}  // namespace dunor
