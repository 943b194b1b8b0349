#pragma once
// Small numeric routines over the system's arrays: extremes (with their position), exchange sorts
// that carry a companion array, rounding away from zero.
//
// An array keeps the system's own positions: a one-dimensional array indexed from 1 is a vector
// whose element 0 is unused, and `base` (0 or 1) says where it starts; positions passed and
// returned are the vector's own indices. A matrix m(i, j) is m[i][j], rectangular, with a base
// for each index. Positions outside an array raise error 9.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/errors.h"

namespace dunor {

namespace util_detail {

template <class R>
int dimensione(const R& v) {
    return static_cast<int>(std::ranges::size(v));
}

template <class R>
void controlla_posizione(const R& v, int i, const char* routine) {
    if (i < 0 || i >= dimensione(v))
        rt::raise(rt::kSubscript, std::string(routine) + ": position " + std::to_string(i) +
                                      " outside 0.." + std::to_string(dimensione(v) - 1));
}

// The first position i (in order) for which confronta(v(i), v(j)) holds for every j: the extremes
// are found as the system has always found them, so ties go to the first position.
template <class R, class Confronta>
std::optional<double> primo_estremo(const R& v, int base, int& indice, Confronta confronta) {
    if (base != 0 && base != 1) return std::nullopt;
    const int n = dimensione(v);
    for (int i = base; i < n; ++i) {
        const double vi = static_cast<double>(v[i]);
        int quanti = 0;
        for (int j = base; j < n; ++j)
            if (confronta(vi, static_cast<double>(v[j]))) ++quanti;
        if (quanti == n - base) {
            indice = i;
            return vi;
        }
    }
    return std::nullopt;
}

template <class M>
std::pair<int, int> dimensioni_matrice(const M& m, int base_riga, const char* routine) {
    const int righe = dimensione(m);
    int colonne = -1;
    for (int i = base_riga; i < righe; ++i) {
        const int c = dimensione(m[i]);
        if (colonne >= 0 && c != colonne)
            rt::raise(rt::kSubscript, std::string(routine) + ": row " + std::to_string(i) +
                                          " has " + std::to_string(c) + " columns, not " +
                                          std::to_string(colonne));
        colonne = c;
    }
    return {righe, colonne < 0 ? 0 : colonne};
}

template <class M, class Confronta>
std::optional<double> primo_estremo_matrice(const M& m, int base_riga, int base_colonna,
                                            std::string& indice, Confronta confronta,
                                            const char* routine) {
    if (base_riga < 0 || base_colonna < 0) return std::nullopt;
    const auto [righe, colonne] = dimensioni_matrice(m, base_riga, routine);
    const long long elementi = static_cast<long long>(std::max(0, righe - base_riga)) *
                               std::max(0, colonne - base_colonna);
    // Second index outermost, first innermost.
    for (int j = base_colonna; j < colonne; ++j)
        for (int i = base_riga; i < righe; ++i) {
            const double a = std::fabs(static_cast<double>(m[i][j]));
            long long quanti = 0;
            for (int jj = base_colonna; jj < colonne; ++jj)
                for (int ii = base_riga; ii < righe; ++ii)
                    if (confronta(a, std::fabs(static_cast<double>(m[ii][jj])))) ++quanti;
            if (quanti == elementi) {
                indice = std::to_string(i) + "," + std::to_string(j);
                return static_cast<double>(m[i][j]);
            }
        }
    return std::nullopt;
}

}  // namespace util_detail

// The smallest element of v (base 0 or 1) and its first position; empty, with indice unchanged,
// for an empty array or another base.
template <class R>
std::optional<double> MinVettore(const R& v, int base, int& indice) {
    return util_detail::primo_estremo(v, base, indice, [](double a, double b) { return a <= b; });
}

// The largest element of v and its first position.
template <class R>
std::optional<double> MaxVettore(const R& v, int base, int& indice) {
    return util_detail::primo_estremo(v, base, indice, [](double a, double b) { return a >= b; });
}

// The element of largest absolute value, with its sign, and its first position.
template <class R>
std::optional<double> MaxAssVettore(const R& v, int base, int& indice) {
    return util_detail::primo_estremo(
        v, base, indice, [](double a, double b) { return std::fabs(a) >= std::fabs(b); });
}

// Between positions da and a (inclusive): the largest element for segno "+", the smallest for
// "-", and its first position; with any other segno, v(da) and da.
template <class R>
double EstremoVettore(const R& v, int da, int a, std::string_view segno, int& indice) {
    util_detail::controlla_posizione(v, da, "EstremoVettore");
    double estremo = static_cast<double>(v[da]);
    indice = da;
    if (segno != "+" && segno != "-") return estremo;
    if (da < a) util_detail::controlla_posizione(v, a, "EstremoVettore");
    for (int i = da + 1; i <= a; ++i) {
        const double x = static_cast<double>(v[i]);
        if (segno == "+" ? x > estremo : x < estremo) {
            estremo = x;
            indice = i;
        }
    }
    return estremo;
}

// The element of smallest absolute value of m, with its sign; indice := "i,j". Empty for an
// empty matrix.
template <class M>
std::optional<double> MinAssMatrice(const M& m, int base_riga, int base_colonna,
                                    std::string& indice) {
    return util_detail::primo_estremo_matrice(
        m, base_riga, base_colonna, indice, [](double a, double b) { return a <= b; },
        "MinAssMatrice");
}

// The element of largest absolute value of m, with its sign; indice := "i,j".
template <class M>
std::optional<double> MaxAssMatrice(const M& m, int base_riga, int base_colonna,
                                    std::string& indice) {
    return util_detail::primo_estremo_matrice(
        m, base_riga, base_colonna, indice, [](double a, double b) { return a >= b; },
        "MaxAssMatrice");
}

// Exchange sort of v(da..a) ascending, making the same exchanges in w; equal values keep their
// order. da is advanced and ends equal to a (callers pass a copy).
template <class V, class W>
void OrdinaVettori(V& v, int& da, int a, W& w) {
    if (da < a) {
        for (int p : {da, a}) {
            util_detail::controlla_posizione(v, p, "OrdinaVettori");
            util_detail::controlla_posizione(w, p, "OrdinaVettori");
        }
    }
    using std::swap;
    while (da < a) {
        for (int i = a; i >= da + 1; --i)
            if (v[i] < v[i - 1]) {
                swap(v[i], v[i - 1]);
                swap(w[i], w[i - 1]);
            }
        ++da;
    }
}

// Sorts the whole of v (from base) ascending, moving the texts of nomi, which has the same bounds.
template <class V, class N>
void OrdinaVettore(V& v, int base, N& nomi) {
    if (util_detail::dimensione(nomi) != util_detail::dimensione(v))
        rt::raise(rt::kSubscript,
                  "OrdinaVettore: " + std::to_string(util_detail::dimensione(nomi)) +
                      " names for " + std::to_string(util_detail::dimensione(v)) + " values");
    int da = base;
    OrdinaVettori(v, da, util_detail::dimensione(v) - 1, nomi);
}

// Exchange sort of the entries m(da..a, c) of column c ascending, moving m2(i, c) with m(i, c);
// the other columns stay. da ends equal to a.
template <class M, class M2>
void OrdinaMatrice(M& m, int c, int& da, int a, M2& m2) {
    if (da < a) {
        for (int p : {da, a}) {
            util_detail::controlla_posizione(m, p, "OrdinaMatrice");
            util_detail::controlla_posizione(m2, p, "OrdinaMatrice");
        }
        for (int i = da; i <= a; ++i) {
            util_detail::controlla_posizione(m[i], c, "OrdinaMatrice");
            util_detail::controlla_posizione(m2[i], c, "OrdinaMatrice");
        }
    }
    using std::swap;
    while (da < a) {
        for (int i = a; i >= da + 1; --i)
            if (m[i][c] < m[i - 1][c]) {
                swap(m[i][c], m[i - 1][c]);
                swap(m2[i][c], m2[i - 1][c]);
            }
        ++da;
    }
}

// x rounded away from zero to the next whole number: 2.1 -> 3, -2.1 -> -3, 2 -> 2.
// Error 6 for a value that is not a finite number.
double ArrotondaEccesso(double x);

}  // namespace dunor
