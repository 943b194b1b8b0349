#pragma once
// Every member a bar keeps in the reinforcement file, and its vertices, as values to compare: a
// bar read back against the bar saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "common/bars/file_armature.h"
#include "common/bars/tabelle_ferri.h"

namespace dunor::prova {

using Valore = std::variant<double, float, int, bool, std::string>;
struct Raccogli {
    std::vector<Valore>& v;
    void operator()(double x) { v.emplace_back(x); }
    void operator()(float x) { v.emplace_back(x); }
    void operator()(int x) { v.emplace_back(x); }
    void operator()(Booleano x) { v.emplace_back(static_cast<bool>(x)); }
    template <std::size_t N>
    void operator()(const TestoFisso<N>& x) { v.emplace_back(x.str()); }
};
inline std::vector<Valore> CampiFerro(FerriLongTab& f, int i) {
    std::vector<Valore> v;
    RigaFerro(Raccogli{v}, f, i);
    for (int k = 1; k <= f.NumVertici(i); ++k) {
        v.emplace_back(f.XVertice(i, k));
        v.emplace_back(f.YVertice(i, k));
    }
    return v;
}

// The file prints a real with 15 significant digits, as the system prints one: a value read back
// is the one saved to that precision, every other field exactly.
inline ::testing::AssertionResult StessiCampi(const std::vector<Valore>& a, const std::vector<Valore>& b) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << a.size() << " fields against " << b.size();
    for (std::size_t k = 0; k < a.size(); ++k) {
        const double* x = std::get_if<double>(&a[k]);
        const double* y = std::get_if<double>(&b[k]);
        const bool uguali = x && y ? std::fabs(*x - *y) <= 1e-14 * std::max(1.0, std::fabs(*x)) : a[k] == b[k];
        if (!uguali) return ::testing::AssertionFailure() << "field " << k + 1 << " differs";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace dunor::prova
