// The figures of a bar's legs: rounded once, adding up to the length its label writes.
#include "common/bars/cifre_lati.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace dunor {
namespace {

TEST(CifreLati, LegsAddUpToTheWrittenLength) {
    struct Caso {
        const char* nome;
        std::vector<double> lati;
        long lunghezza;
        std::vector<long> attese;
    };
    const Caso casi[] = {
        // Each leg rounded on its own gives 20+107+28+221+28+107+21 = 532 against 534 (533.6
        // rounded): the 0.6 first, then of the 0.4s those of odd whole part, the earlier first.
        {"seven legs of a bent slab bar", {20, 107.4, 28.4, 221.4, 28.4, 107.4, 20.6}, 534, {20, 108, 28, 222, 28, 107, 21}},
        // A length made of the legs each rounded half to even: those very roundings.
        {"halves to even", {132.5, 100.5, 3.5, 47.5}, 132 + 100 + 4 + 48, {132, 100, 4, 48}},
        {"of two halves, the leg of odd whole part takes it", {132.5, 133.5}, 266, {132, 134}},
        {"whole legs stay", {100, 250, 30}, 380, {100, 250, 30}},
        {"a length read to a hair under its whole centimetre", {107.9999999, 20.0000001}, 128, {108, 20}},
        {"mirrored legs, one centimetre to share: the earlier", {20, 107.5, 221, 107.5, 20}, 476, {20, 108, 221, 107, 20}},
        {"legs taken as positive", {-15.6, 100.6}, 116, {16, 100}},
        // The legs are not the whole bar (a piece of it is not written): each rounded on its own.
        {"a length the legs cannot make", {150, 9.2, 145.5, 17, 50, 5}, 400, {150, 9, 146, 17, 50, 5}},
        {"a length below the legs rounded down", {10.5, 10.5}, 19, {11, 11}},
        {"no legs", {}, 0, {}},
    };
    for (const Caso& c : casi) {
        const std::vector<long> v = CifreLati(c.lati, c.lunghezza);
        EXPECT_EQ(v, c.attese) << c.nome;
        for (std::size_t k = 0; k < v.size() && k < c.lati.size(); ++k)
            EXPECT_LT(std::fabs(static_cast<double>(v[k]) - std::fabs(c.lati[k])), 1.0) << c.nome << " leg " << k;
    }
}

TEST(CifreLati, TheLengthALabelWrites) {
    const std::pair<const char*, std::optional<long>> casi[] = {
        {"2\xC3\xB8" "12   L=533", 533}, {"2+2\xC3\xB8" "10   L=98", 98}, {"St. \xC3\xB8" "8  L=156", 156},
        {"1\xC3\xB8" "14 L= 312", 312},  {"Pos.3", std::nullopt},          {"1\xC3\xB8" "8   L=", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [testo, atteso] : casi) EXPECT_EQ(LunghezzaScritta(testo), atteso) << testo;
}

// Two passes of a painter: the first takes the legs and writes nothing, the second writes each
// leg's share in the same order, its sign kept; a label without a length rounds each leg alone.
TEST(CifreLati, TwoPassesOfOnePainter) {
    FigureLati f("1\xC3\xB8" "12   L=534");
    const std::vector<double> lati = {20, -107.4, 28.4, 221.4, 28.4, 107.4, 20.6};
    for (double l : lati) f.Cifra(l);
    EXPECT_TRUE(f.Raccolta());
    f.Ripartisci();
    EXPECT_FALSE(f.Raccolta());
    std::vector<std::string> scritte;
    for (double l : lati) scritte.push_back(f.Cifra(l));
    EXPECT_EQ(scritte, (std::vector<std::string>{"20", "-108", "28", "222", "28", "107", "21"}));

    FigureLati senza("Pos.3");
    for (double l : {10.5, 20.4}) senza.Cifra(l);
    senza.Ripartisci();
    EXPECT_EQ(senza.Cifra(10.5), "11");
    EXPECT_EQ(senza.Cifra(20.4), "20");
}

}  // namespace
}  // namespace dunor
