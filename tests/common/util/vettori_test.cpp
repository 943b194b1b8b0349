#include "common/util/vettori.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace dunor {
namespace {

using V = std::vector<double>;
using M = std::vector<std::vector<double>>;

int errore_di(auto&& f) {
    try {
        f();
    } catch (const rt::Error& e) {
        return e.number();
    }
    return 0;
}

struct CasoEstremo {
    const char* nome;
    V v;
    int base;
    std::optional<double> min, max, max_ass;
    int i_min, i_max, i_max_ass;  // -1: the index is left as it was
};

const CasoEstremo kCasiEstremo[] = {
    // Element 0 of a vector indexed from 1 is not part of the array.
    {"(3, 1, 1) from 1", {0, 3, 1, 1}, 1, 1, 3, 3, 2, 1, 1},
    {"(-5, 4)", {-5, 4}, 0, -5, 4, -5, 0, 1, 0},
    {"ties go to the first", {5, -5, 5, -5}, 0, -5, 5, 5, 1, 0, 0},
    {"negative first of equal sizes", {-4, 4}, 0, -4, 4, -4, 0, 1, 0},
    {"all zeros", {0, 0, 0}, 0, 0, 0, 0, 0, 0, 0},
    {"one element", {7}, 0, 7, 7, 7, 0, 0, 0},
    {"one element from 1", {99, -2}, 1, -2, -2, -2, 1, 1, 1},
    {"empty", {}, 0, std::nullopt, std::nullopt, std::nullopt, -1, -1, -1},
    {"only the unused element", {3}, 1, std::nullopt, std::nullopt, std::nullopt, -1, -1, -1},
    {"indexed from 2", {0, 0, 3, 1}, 2, std::nullopt, std::nullopt, std::nullopt, -1, -1, -1},
    {"indexed from -1", {3, 1}, -1, std::nullopt, std::nullopt, std::nullopt, -1, -1, -1},
};

TEST(Vettori, ExtremesOfOneDimensionalArrays) {
    for (const auto& k : kCasiEstremo) {
        int i_min = -1, i_max = -1, i_ass = -1;
        EXPECT_EQ(MinVettore(k.v, k.base, i_min), k.min) << k.nome;
        EXPECT_EQ(MaxVettore(k.v, k.base, i_max), k.max) << k.nome;
        EXPECT_EQ(MaxAssVettore(k.v, k.base, i_ass), k.max_ass) << k.nome;
        EXPECT_EQ(i_min, k.i_min) << k.nome;
        EXPECT_EQ(i_max, k.i_max) << k.nome;
        EXPECT_EQ(i_ass, k.i_max_ass) << k.nome;
    }
}

TEST(Vettori, ExtremesOfIntegerArrays) {
    const std::vector<int> conteggi{0, 2, 0, 5, 5};
    int i = -1;
    EXPECT_EQ(MaxVettore(conteggi, 1, i), 5.0);
    EXPECT_EQ(i, 3);
}

TEST(Vettori, ExtremeBetweenTwoPositions) {
    const V v{9, 2, 7, 1, 7, -3};
    struct Caso { int da, a; const char* segno; double atteso; int indice; };
    const Caso casi[] = {
        {1, 4, "+", 7, 2},    // equal later element does not replace it
        {1, 4, "-", 1, 3},
        {0, 5, "-", -3, 5},
        {2, 2, "+", 7, 2},    // one position
        {3, 1, "+", 1, 3},    // an empty range keeps v(da)
        {1, 4, "max", 2, 1},  // another sign: v(da) and da
        {1, 4, "", 2, 1},
    };
    for (const auto& k : casi) {
        int indice = -1;
        EXPECT_EQ(EstremoVettore(v, k.da, k.a, k.segno, indice), k.atteso)
            << k.da << ".." << k.a << " " << k.segno;
        EXPECT_EQ(indice, k.indice) << k.da << ".." << k.a << " " << k.segno;
    }
    int indice = 0;
    EXPECT_EQ(errore_di([&] { EstremoVettore(v, 1, 6, "+", indice); }), rt::kSubscript);
    EXPECT_EQ(errore_di([&] { EstremoVettore(v, -1, 3, "-", indice); }), rt::kSubscript);
    EXPECT_EQ(errore_di([&] { EstremoVettore(V{}, 0, 0, "x", indice); }), rt::kSubscript);
}

TEST(Vettori, ExtremesOfMatricesScanTheSecondIndexOutermost) {
    // |7| stands at (0,1) and (1,0): the second index outermost finds (1,0) first.
    const M m{{1, -7}, {7, 2}};
    std::string indice;
    EXPECT_EQ(MaxAssMatrice(m, 0, 0, indice), 7.0);
    EXPECT_EQ(indice, "1,0");
    // |1| at (0,1) and (1,0); the smallest keeps its sign.
    const M n{{3, 1}, {-1, 5}};
    EXPECT_EQ(MinAssMatrice(n, 0, 0, indice), -1.0);
    EXPECT_EQ(indice, "1,0");

    // Indexed from 1: row 0 and column 0 are not part of it.
    const M da_uno{{0, 0, 0}, {0, 4, -6}, {0, 2, 3}};
    EXPECT_EQ(MinAssMatrice(da_uno, 1, 1, indice), 2.0);
    EXPECT_EQ(indice, "2,1");
    EXPECT_EQ(MaxAssMatrice(da_uno, 1, 1, indice), -6.0);
    EXPECT_EQ(indice, "1,2");

    const M uno{{-2.5}};
    EXPECT_EQ(MaxAssMatrice(uno, 0, 0, indice), -2.5);
    EXPECT_EQ(indice, "0,0");
}

TEST(Vettori, EmptyOrRaggedMatrices) {
    std::string indice = "x";
    EXPECT_EQ(MinAssMatrice(M{}, 0, 0, indice), std::nullopt);
    EXPECT_EQ(MaxAssMatrice(M{{}, {}}, 0, 0, indice), std::nullopt);
    EXPECT_EQ(MaxAssMatrice(M{{1, 2}}, 1, 0, indice), std::nullopt);
    EXPECT_EQ(indice, "x");
    EXPECT_EQ(errore_di([&] { MaxAssMatrice(M{{1, 2}, {3}}, 0, 0, indice); }), rt::kSubscript);
}

TEST(Vettori, SortWithNames) {
    V v{2, 1, 2};
    std::vector<std::string> nomi{"A", "B", "C"};
    OrdinaVettore(v, 0, nomi);
    EXPECT_EQ(v, (V{1, 2, 2}));
    EXPECT_EQ(nomi, (std::vector<std::string>{"B", "A", "C"}));

    V da_uno{9, 3, 1, 2};  // element 0 unused
    std::vector<std::string> n{"-", "a", "b", "c"};
    OrdinaVettore(da_uno, 1, n);
    EXPECT_EQ(da_uno, (V{9, 1, 2, 3}));
    EXPECT_EQ(n, (std::vector<std::string>{"-", "b", "c", "a"}));

    V vuoto;
    std::vector<std::string> nessuno;
    OrdinaVettore(vuoto, 0, nessuno);
    std::vector<std::string> pochi{"A"};
    EXPECT_EQ(errore_di([&] { OrdinaVettore(v, 0, pochi); }), rt::kSubscript);
}

TEST(Vettori, SortBetweenPositionsAdvancesTheFirst) {
    V v{50, 4, 3, 4, 1, -10};
    V w{0, 10, 20, 30, 40, 0};
    int da = 1;
    OrdinaVettori(v, da, 4, w);
    EXPECT_EQ(da, 4);
    EXPECT_EQ(v, (V{50, 1, 3, 4, 4, -10}));  // outside 1..4 nothing moves
    EXPECT_EQ(w, (V{0, 40, 20, 10, 30, 0}));   // the equal 4s keep their order

    int stesso = 3;
    OrdinaVettori(v, stesso, 3, w);
    EXPECT_EQ(stesso, 3);
    int oltre = 5;
    OrdinaVettori(v, oltre, 2, w);  // nothing to sort: left as it was
    EXPECT_EQ(oltre, 5);

    int d = 0;
    V corto{1, 2};
    EXPECT_EQ(errore_di([&] { OrdinaVettori(v, d, 5, corto); }), rt::kSubscript);
    d = 0;
    EXPECT_EQ(errore_di([&] { OrdinaVettori(v, d, 6, w); }), rt::kSubscript);
}

// The exchange sort agrees with a stable sort of (key, companion) pairs on many ties.
TEST(Vettori, SortIsStableOnRandomKeys) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> chiave(0, 5);
    for (int prova = 0; prova < 20; ++prova) {
        const int n = 1 + prova * 3;
        V v(n), w(n);
        for (int i = 0; i < n; ++i) {
            v[i] = chiave(rng);
            w[i] = i;
        }
        std::vector<std::pair<double, double>> atteso;
        for (int i = 0; i < n; ++i) atteso.emplace_back(v[i], w[i]);
        std::stable_sort(atteso.begin(), atteso.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        int da = 0;
        OrdinaVettori(v, da, n - 1, w);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(v[i], atteso[i].first) << "n " << n << " at " << i;
            EXPECT_EQ(w[i], atteso[i].second) << "n " << n << " at " << i;
        }
    }
}

TEST(Vettori, SortOneColumnOfAMatrix) {
    // Forces by distance (column 1), their values carried in m2's column 1.
    M m{{0, 3.5, 100}, {0, 1.0, 200}, {0, 2.0, 300}, {0, 1.0, 400}};
    M m2{{9, 35, 9}, {9, 10, 9}, {9, 20, 9}, {9, 11, 9}};
    int da = 0;
    OrdinaMatrice(m, 1, da, 3, m2);
    EXPECT_EQ(da, 3);
    EXPECT_EQ(m, (M{{0, 1.0, 100}, {0, 1.0, 200}, {0, 2.0, 300}, {0, 3.5, 400}}));
    EXPECT_EQ(m2, (M{{9, 10, 9}, {9, 11, 9}, {9, 20, 9}, {9, 35, 9}}));

    da = 0;
    EXPECT_EQ(errore_di([&] { OrdinaMatrice(m, 3, da, 3, m2); }), rt::kSubscript);
    da = 0;
    EXPECT_EQ(errore_di([&] { OrdinaMatrice(m, 1, da, 4, m2); }), rt::kSubscript);
}

TEST(Vettori, RoundAwayFromZero) {
    struct Caso { double x, atteso; };
    const Caso casi[] = {{2.1, 3},   {-2.1, -3}, {2, 2},     {-2, -2},     {-0.5, -1},
                         {0, 0},     {0.5, 1},   {1e-9, 1},  {-1e-9, -1},  {2.9999, 3},
                         {123456.0000001, 123457}};
    for (const auto& k : casi) EXPECT_EQ(ArrotondaEccesso(k.x), k.atteso) << k.x;
    EXPECT_EQ(errore_di([] { ArrotondaEccesso(std::numeric_limits<double>::quiet_NaN()); }),
              rt::kOverflow);
}

}  // namespace
}  // namespace dunor
