#include "common/bar_areas/stringhe_ferri.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

constexpr double kPi = std::numbers::pi;
double area(double n, double d) { return n * kPi * d * d / 400; }

// Bar strings are written and read with a point under either decimal separator of the user.
class StringheFerri : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        rt::set_decimal_separator(GetParam());
    }
    void TearDown() override { rt::set_decimal_separator('.'); }
};

INSTANTIATE_TEST_SUITE_P(Separatori, StringheFerri, ::testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "virgola" : "punto"; });

TEST_P(StringheFerri, AreaOfOneBar) {
    const float a = AreaFerro(16);
    EXPECT_EQ(a, static_cast<float>(kPi * 1.6 * 1.6 / 4));
    EXPECT_NEAR(a, 2.01, 0.005);
    // A diameter is a whole number of mm, taken as an Integer is: halves to even.
    EXPECT_EQ(AreaFerro(6.5), AreaFerro(6));
    EXPECT_EQ(AreaFerro(7.5), AreaFerro(8));
    EXPECT_EQ(AreaFerro(0), 0.0f);
}

TEST_P(StringheFerri, AreaOfAString) {
    struct Caso { const char* s; double atteso; };
    const Caso casi[] = {
        {"3ø12+2ø10", area(3, 12) + area(2, 10)},
        {"4ø14", area(4, 14)},
        {"", 0},
        {"3ø12+2ø10+5ø20", area(3, 12) + area(2, 10)},  // a third group is not read
        {"2ø12   L=300", area(2, 12)},                   // text after the diameter
        {" 3 ø 12 + 2 ø 10", area(3, 12) + area(2, 10)}, // blanks are skipped
        {"2ø6.5", area(2, 6.5)},                         // a point, under either locale
        {"2ø6,5", area(2, 6)},                           // a comma ends the number
        {"3x12", 0},                                     // no sign, no bars
        {"3ø12+", area(3, 12)},
        {"+2ø10", area(2, 10)},
        {"ø12", 0},
        {"abc+2ø10", area(2, 10)},
    };
    for (const auto& k : casi) EXPECT_NEAR(AreaFerri(k.s), k.atteso, 1e-12) << '"' << k.s << '"';
    EXPECT_NEAR(AreaFerri("3ø12+2ø10"), 4.96, 0.005);
    EXPECT_NEAR(AreaFerri("4ø14"), 6.16, 0.005);
}

TEST_P(StringheFerri, WeightOfAString) {
    Materiali.PesoSpecAcciaio = 0.007845;  // kg/cm³
    EXPECT_NEAR(PesoFerri("4ø14", 100), area(4, 14) * 100 * 0.007845, 1e-12);
    EXPECT_NEAR(PesoFerri("4ø14", 100), 4.83, 0.005);
    EXPECT_NEAR(PesoFerri("4ø14", 100, 2), 2 * PesoFerri("4ø14", 100), 1e-12);
    EXPECT_EQ(PesoFerri("", 100), 0);
}

struct CasoSplit {
    const char* s;
    std::vector<std::string> gruppi;
    int diametro;  // DiametroCorrente afterwards (it starts at 99)
};

TEST_P(StringheFerri, SplitForLayingOut) {
    const CasoSplit casi[] = {
        {"6ø20", {"2ø20", "2ø20", "2ø20"}, 20},
        {"1ø8", {"1ø8"}, 8},
        {"2ø14", {"2ø14"}, 14},
        {"3ø10", {"3ø10"}, 10},
        {"5ø12", {"3ø12", "2ø12"}, 12},
        {"7ø16", {"3ø16", "2ø16", "2ø16"}, 16},
        {"2ø12+1ø10", {"2ø12", "1ø10"}, 99},        // unchanged texts, diameter untouched
        {" 2ø12 + 1ø10+3ø8", {" 2ø12 ", " 1ø10+3ø8"}, 99},
        {"4 ø 12.5", {"2ø12", "2ø12"}, 12},          // 12.5 taken as an Integer
        {"0ø12", {}, 12},
        {"", {}, 99},
        {"abc", {}, 99},
    };
    for (const auto& k : casi) {
        FerroCorrente.DiametroCorrente = 99;
        std::vector<std::vector<std::string>> g(11, std::vector<std::string>(4, "-"));
        const int m = LeggiStringaFerri(k.s, 2, g);
        ASSERT_EQ(m, static_cast<int>(k.gruppi.size())) << '"' << k.s << '"';
        for (int j = 1; j <= 10; ++j) {
            const std::string atteso = j <= m ? k.gruppi[j - 1] : "-";
            EXPECT_EQ(g[j][2], atteso) << '"' << k.s << "\" group " << j;
            EXPECT_EQ(g[j][1], "-") << '"' << k.s << "\" wrote another element";
        }
        EXPECT_EQ(FerroCorrente.DiametroCorrente, k.diametro) << '"' << k.s << '"';
    }
}

TEST_P(StringheFerri, SplitThatDoesNotFitWritesNothing) {
    std::vector<std::vector<std::string>> g(11, std::vector<std::string>(2));  // 10 groups
    EXPECT_EQ(LeggiStringaFerri("21ø16", 1, g), 10);
    EXPECT_EQ(g[1][1], "3ø16");
    EXPECT_EQ(g[10][1], "2ø16");

    g.assign(11, std::vector<std::string>(2));
    FerroCorrente.DiametroCorrente = 99;
    try {
        LeggiStringaFerri("22ø16", 1, g);
        FAIL() << "22 bars fitted in 10 groups";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::kSubscript);
    }
    for (const auto& riga : g) EXPECT_EQ(riga[1], "");
    EXPECT_EQ(FerroCorrente.DiametroCorrente, 99);
    EXPECT_THROW(LeggiStringaFerri("2ø12+1ø10", 2, g), rt::Error);  // element outside

    // A count typed or read wrong is refused before its groups are made: a billion bars once
    // built half a billion texts (gigabytes) only to find that they did not fit.
    try {
        LeggiStringaFerri("1000000000ø16", 1, g);
        FAIL() << "a billion bars fitted in 10 groups";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::kSubscript);
        EXPECT_NE(e.detail().find("500000000 groups"), std::string::npos) << e.detail();
    }
    for (const auto& riga : g) EXPECT_EQ(riga[1], "");
}

TEST_P(StringheFerri, Merge) {
    struct Caso { const char* a; const char* b; const char* atteso; };
    const Caso casi[] = {
        {"", "", ""},
        {"", "2ø10", "2ø10"},
        {"2ø10", "", "2ø10"},
        {"2ø10+2ø10+1ø8", "", "4ø10+1ø8"},
        {"2ø16+1ø12", "3ø16", "5ø16+1ø12"},
        {"0ø10+2ø10", "", "2ø10"},
        {"1ø8+2ø10", "3ø8", "4ø8+2ø10"},                  // order of first appearance
        {"1ø8+1ø10+1ø12", "1ø14", "1ø8+1ø10+1ø12+1ø14"},
        {"2ø16 L=300", "1ø16", "3ø16 L=300"},              // the first group's own text stays
        {"2ø16+abc", "+", "2ø16"},                         // no sign: no bars
        {"1ø6.5", "2ø6.5", "3ø6.5"},
        {"1.5ø8", "1ø8", "2.5ø8"},
        {"2ø10.0 L=300", "1ø10", "3ø10 L=300"},
        // The text after the diameter starts where its digits end: "010" once became "100".
        {"02ø010", "", "2ø10"},
        {"2ø 10 L=300", "1ø10", "3ø10 L=300"},
        {"1ø6,5", "", "1ø6,5"},                            // a comma is not the diameter's
    };
    for (const auto& k : casi)
        EXPECT_EQ(SommaFerri(k.a, k.b), k.atteso) << '"' << k.a << "\" + \"" << k.b << '"';
}

// A merged diameter was written with the user's decimal comma, which every reader of the
// strings takes as the end of the number: 6,5 read back as 6.
TEST_P(StringheFerri, MergedStringReadsBackWithTheSameArea) {
    const char* stringhe[] = {"1ø6.5", "2ø6.5", "3ø12", "2ø10", "1ø12", "4ø14", ""};
    for (const char* a : stringhe)
        for (const char* b : stringhe) {
            const std::string r = SommaFerri(a, b);
            EXPECT_NEAR(AreaFerri(r), AreaFerri(a) + AreaFerri(b), 1e-12)
                << '"' << a << "\" + \"" << b << "\" gave \"" << r << '"';
        }
}

// A least diameter that is not one of the program's 6, 8 … 30 is the next one up, never the one
// below; one of them is itself; an unset option (0 or less) stays unset.
TEST(DiametroMinimoDelProgramma, IlSuccessivoDellaSerie) {
    const std::pair<double, double> serie[] = {{5, 6},   {6, 6},   {7, 8},   {8, 8},   {9, 10}, {11, 12},
                                               {26, 26}, {27, 28}, {29, 30}, {30, 30}, {0, 0},  {-1, -1}};
    for (const auto [fi, atteso] : serie) {
        EXPECT_EQ(DiametroMinimoDelProgramma(fi), atteso) << fi;
        if (fi > 0) EXPECT_EQ(DiametroMinimoDelProgramma(static_cast<int>(fi)), static_cast<int>(atteso)) << fi;
    }
    for (int fi = 1; fi <= 30; ++fi) {
        const int d = DiametroMinimoDelProgramma(fi);
        EXPECT_TRUE(d >= fi && d >= 6 && d % 2 == 0 && d - fi <= 5) << fi;
    }
}

}  // namespace
}  // namespace dunor
