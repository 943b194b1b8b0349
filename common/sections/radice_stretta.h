#pragma once
// A change of sign of f between lo and hi narrowed down to two neighbouring doubles, as halving
// would narrow it, in a dozen evaluations instead of some sixty: false position with the Illinois
// weighting, and a halving whenever the bracket has not halved in two steps. Where the computed
// f changes sign once, the two doubles are those that halving ends with.
#include <cmath>

namespace dunor {

struct RadiceStretta {
    double lo = 0, hi = 0;    // neighbouring doubles (equal when f is exactly 0 there)
    double flo = 0, fhi = 0;  // f at them
    bool esatta = false;      // f(lo) == 0
};

// flo = f(lo) and fhi = f(hi), both non-zero and of opposite signs.
template <class F>
RadiceStretta stringi_radice(F&& f, double lo, double hi, double flo, double fhi) {
    double wlo = flo, whi = fhi;  // the weighted ends of the false position
    double larghezza = hi - lo;
    int senza_dimezzare = 0, ultimo = 0;  // -1 the low end moved last, +1 the high one
    for (;;) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) return {lo, hi, flo, fhi, false};
        double t = mid;
        if (senza_dimezzare < 2) {
            const double c = lo - wlo * (hi - lo) / (whi - wlo);
            if (c > lo && c < hi) t = c;
        }
        const double ft = f(t);
        if (ft == 0) return {t, t, 0, 0, true};
        if ((ft < 0) == (flo < 0)) {
            lo = t;
            flo = wlo = ft;
            if (ultimo == -1) whi /= 2;
            ultimo = -1;
        } else {
            hi = t;
            fhi = whi = ft;
            if (ultimo == 1) wlo /= 2;
            ultimo = 1;
        }
        if (hi - lo <= larghezza / 2) {
            larghezza = hi - lo;
            senza_dimezzare = 0;
        } else {
            ++senza_dimezzare;
        }
    }
}

}  // namespace dunor
