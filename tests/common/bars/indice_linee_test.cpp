// The index of a sheet's lines gives for a box the same lines a look at every line gives: every
// line whose extent meets the box, and so every line through it, on sheets of many short lines,
// of lines across the whole sheet, of lines all on one vertical, of points, and with coordinates
// that are not finite numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "common/bars/indice_linee.h"

namespace dunor {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool finito(const Riquadro& r) {
    return std::isfinite(r.x1) && std::isfinite(r.y1) && std::isfinite(r.x2) && std::isfinite(r.y2);
}

// What a look at every line gives.
std::vector<std::size_t> tutte_presso(const std::vector<SegmentoFoglio>& linee, const Riquadro& r) {
    std::vector<std::size_t> v;
    const double x1 = std::min(r.x1, r.x2), x2 = std::max(r.x1, r.x2), y1 = std::min(r.y1, r.y2),
                 y2 = std::max(r.y1, r.y2);
    for (std::size_t k = 0; k < linee.size(); ++k) {
        const SegmentoFoglio& s = linee[k];
        const bool strana = !finito({s.x1, s.y1, s.x2, s.y2});
        if (!finito(r) || strana ||
            (std::max(s.x1, s.x2) >= x1 && std::min(s.x1, s.x2) <= x2 && std::max(s.y1, s.y2) >= y1 &&
             std::min(s.y1, s.y2) <= y2))
            v.push_back(k);
    }
    return v;
}

struct Foglio {
    const char* nome;
    std::vector<SegmentoFoglio> (*linee)(std::mt19937&);
};

void PrintTo(const Foglio& f, std::ostream* os) { *os << f.nome; }

std::vector<SegmentoFoglio> corte(std::mt19937& g) {
    // A long sheet of short strokes, as a beam's schedule is.
    std::uniform_real_distribution<double> x(0, 6000), y(-400, 400), d(-30, 30);
    std::vector<SegmentoFoglio> v;
    for (int k = 0; k < 3000; ++k) {
        const double a = x(g), b = y(g);
        v.push_back({a, b, a + d(g), b + d(g), k % 7 == 0});
    }
    return v;
}
std::vector<SegmentoFoglio> lunghe_e_corte(std::mt19937& g) {
    std::vector<SegmentoFoglio> v = corte(g);
    std::uniform_real_distribution<double> y(-400, 400);
    for (int k = 0; k < 40; ++k) v.push_back({0, y(g), 6000, y(g), false});  // across the sheet
    v.push_back({0, -400, 6000, 400, false});                               // its diagonal
    return v;
}
std::vector<SegmentoFoglio> su_una_verticale(std::mt19937& g) {
    std::uniform_real_distribution<double> y(-100, 100);
    std::vector<SegmentoFoglio> v;
    for (int k = 0; k < 200; ++k) v.push_back({50, y(g), 50, y(g), true});
    return v;
}
std::vector<SegmentoFoglio> punti(std::mt19937& g) {
    std::uniform_int_distribution<int> q(0, 20);
    std::vector<SegmentoFoglio> v;
    for (int k = 0; k < 300; ++k) {
        const double a = 5.0 * q(g), b = 5.0 * q(g);
        v.push_back({a, b, a, b, false});
    }
    return v;
}
std::vector<SegmentoFoglio> non_finite(std::mt19937& g) {
    std::vector<SegmentoFoglio> v = corte(g);
    v.push_back({kNaN, 0, 10, 10, false});
    v.push_back({0, 0, kInf, 10, false});
    v.push_back({-kInf, -kInf, kInf, kInf, true});
    v.push_back({1e308, -1e308, -1e308, 1e308, false});  // finite, its extent past any double
    return v;
}
std::vector<SegmentoFoglio> nessuna(std::mt19937&) { return {}; }

const Foglio kFogli[] = {
    {"corte", corte},         {"lunghe_e_corte", lunghe_e_corte}, {"su_una_verticale", su_una_verticale},
    {"punti", punti},         {"non_finite", non_finite},         {"nessuna", nessuna},
};

class IndiceLineeFogli : public ::testing::TestWithParam<Foglio> {};

TEST_P(IndiceLineeFogli, DaLeStesseLineeDiUnoSguardoATutte) {
    std::mt19937 g(20261231);
    const std::vector<SegmentoFoglio> linee = GetParam().linee(g);
    const IndiceLinee indice(linee);
    ASSERT_EQ(indice.size(), linee.size());
    std::vector<Riquadro> riquadri = {
        {0, 0, 0, 0},           {50, -100, 50, 100},   {40, 10, 10, 0},  // a point, a line, corners swapped
        {-1e9, -1e9, 1e9, 1e9}, {7000, 500, 7100, 600},                  // all of it, past its edge
        {-1e308, -1e308, 1e308, 1e308}, {0, 0, kInf, 10}, {kNaN, 0, 10, 10},
    };
    std::uniform_real_distribution<double> x(-200, 6200), y(-500, 500), l(0, 300), h(0, 40);
    for (int k = 0; k < 400; ++k) {
        const double a = x(g), b = y(g);
        riquadri.push_back({a, b, a + l(g), b + h(g)});
    }
    std::vector<std::size_t> presso;
    for (const Riquadro& r : riquadri) {
        indice.Presso(r, presso);
        const std::vector<std::size_t> attese = tutte_presso(linee, r);
        ASSERT_EQ(presso, attese) << GetParam().nome << " box " << r.x1 << ", " << r.y1 << " - " << r.x2 << ", " << r.y2;
        for (std::size_t k = 0; k < linee.size(); ++k)
            if (Attraversa(linee[k], r)) {
                ASSERT_TRUE(std::binary_search(presso.begin(), presso.end(), k)) << GetParam().nome << " line " << k;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Fogli, IndiceLineeFogli, ::testing::ValuesIn(kFogli),
                         [](const ::testing::TestParamInfo<Foglio>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace dunor
