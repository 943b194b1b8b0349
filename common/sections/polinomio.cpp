#include "common/sections/polinomio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "common/sections/radice_stretta.h"

namespace dunor {

namespace {

// Coefficients that cancel to within this fraction of the terms that formed them are noise.
constexpr double kCancellazione = 1e-12;

double pulito(double somma, double grandezza) {
    return std::fabs(somma) <= kCancellazione * grandezza ? 0.0 : somma;
}

bool stesso_segno(double a, double b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }

// The root to the last bit, for a stretch where p changes sign between lo and hi: of the two
// neighbouring doubles that bracket it, the one where |p| is smaller.
double radice_fine(const Polynomial& p, double lo, double hi) {
    const RadiceStretta k = stringi_radice(p, lo, hi, p(lo), p(hi));
    if (k.esatta) return k.lo;
    return std::fabs(k.flo) <= std::fabs(k.fhi) ? k.lo : k.hi;
}

}  // namespace

Polynomial::Polynomial(std::initializer_list<double> c) {
    resize(static_cast<int>(c.size()));
    int i = 0;
    for (double v : c) c_[i++] = v;
    trim();
}

void Polynomial::resize(int n) {
    if (n > kMaxDegree + 1) {
        throw std::length_error("polynomial of degree " + std::to_string(n - 1) + " beyond " +
                                std::to_string(kMaxDegree));
    }
    for (int i = n_; i < n; ++i) c_[i] = 0;
    n_ = n;
}

void Polynomial::trim() {
    while (n_ > 0 && c_[n_ - 1] == 0) --n_;
}

double Polynomial::coefficient(int i) const { return i >= 0 && i < n_ ? c_[i] : 0.0; }

double Polynomial::operator()(double x) const {
    double v = 0;
    for (int i = n_ - 1; i >= 0; --i) v = v * x + c_[i];
    return v;
}

Polynomial Polynomial::derivative() const {
    Polynomial d;
    if (n_ > 1) d.resize(n_ - 1);
    for (int i = 1; i < n_; ++i) d.c_[i - 1] = c_[i] * i;
    d.trim();
    return d;
}

Polynomial Polynomial::power(int n) const {
    Polynomial r{1.0};
    for (int i = 0; i < n; ++i) r = r * *this;
    return r;
}

Polynomial& Polynomial::operator+=(const Polynomial& o) {
    if (o.n_ > n_) resize(o.n_);
    for (int i = 0; i < o.n_; ++i) {
        c_[i] = pulito(c_[i] + o.c_[i], std::fabs(c_[i]) + std::fabs(o.c_[i]));
    }
    trim();
    return *this;
}

Polynomial& Polynomial::operator-=(const Polynomial& o) { return *this += o * -1.0; }

Polynomial& Polynomial::operator*=(double s) {
    for (int i = 0; i < n_; ++i) c_[i] *= s;
    trim();
    return *this;
}

Polynomial operator*(const Polynomial& a, const Polynomial& b) {
    Polynomial r;
    if (a.n_ == 0 || b.n_ == 0) return r;
    r.resize(a.n_ + b.n_ - 1);
    std::array<double, Polynomial::kMaxDegree + 1> grandezza{};
    for (int i = 0; i < a.n_; ++i) {
        for (int j = 0; j < b.n_; ++j) {
            const double t = a.c_[i] * b.c_[j];
            r.c_[i + j] += t;
            grandezza[i + j] += std::fabs(t);
        }
    }
    for (int k = 0; k < r.n_; ++k) r.c_[k] = pulito(r.c_[k], grandezza[k]);
    r.trim();
    return r;
}

namespace {

// Halving as bisection_root describes it, over any evaluation of the polynomial.
template <class P>
double dimezza(const P& p, double lo, double hi) {
    double plo = p(lo);
    if (plo == 0) return lo;
    if (p(hi) == 0) return hi;
    for (;;) {
        const double larghezza = hi - lo;
        const double mid = (lo + hi) / 2;
        const double pm = p(mid);
        if (pm == 0 || larghezza < 1e-6) return mid;
        if (mid <= lo || mid >= hi) return mid;  // the interval no longer shrinks
        if (stesso_segno(plo, pm)) {
            lo = mid;
            plo = pm;
        } else {
            hi = mid;
        }
    }
}

// a when c holds, else b, by masking the bits: the compiler keeps no branch on the sign.
double scegli(bool c, double a, double b) {
    std::uint64_t ua, ub;
    std::memcpy(&ua, &a, sizeof ua);
    std::memcpy(&ub, &b, sizeof ub);
    const std::uint64_t maschera = std::uint64_t{0} - static_cast<std::uint64_t>(c);
    const std::uint64_t r = (ua & maschera) | (ub & ~maschera);
    double v;
    std::memcpy(&v, &r, sizeof v);
    return v;
}

// The same halving two steps at a time: the middle and both points a step further are
// evaluated together and the step's ends chosen without a branch, so the cubic's long halving
// does not wait on each sign. Every step takes the ends, the middle and the stops of dimezza,
// so the root is the same double.
template <class P>
double dimezza_a_coppie(const P& p, double lo, double hi) {
    const double plo = p(lo);  // its sign is the low end's at every step
    if (plo == 0) return lo;
    if (p(hi) == 0) return hi;
    const bool lo_positivo = plo > 0, lo_negativo = plo < 0;
    // As stesso_segno(plo, v), without a branch.
    auto come_lo = [&](double v) { return (lo_positivo & (v > 0)) | (lo_negativo & (v < 0)); };
    for (;;) {
        const double larghezza = hi - lo;
        const double mid = (lo + hi) / 2;
        const double mid_basso = (lo + mid) / 2, mid_alto = (mid + hi) / 2;
        const double pm = p(mid), p_basso = p(mid_basso), p_alto = p(mid_alto);
        if (pm == 0 || larghezza < 1e-6) return mid;
        if (mid <= lo || mid >= hi) return mid;
        const bool sale = come_lo(pm);
        const double lo1 = scegli(sale, mid, lo), hi1 = scegli(sale, hi, mid);
        const double mid2 = scegli(sale, mid_alto, mid_basso), pm2 = scegli(sale, p_alto, p_basso);
        if (pm2 == 0 || hi1 - lo1 < 1e-6) return mid2;
        if (mid2 <= lo1 || mid2 >= hi1) return mid2;
        const bool sale2 = come_lo(pm2);
        lo = scegli(sale2, mid2, lo1);
        hi = scegli(sale2, hi1, mid2);
    }
}

// The cubic's halving starts from the bound m + 1 on its roots, far above them when one
// coefficient is large. Beyond B = 2·max(|a2|, √|a1|, ∛|a0|) every Horner step keeps the sign of
// its leading term with a margin of at least half of it (x + a2 ≥ x/2, then x²/2 − |a1| ≥ x²/4,
// then x³/4 − |a0| ≥ x³/8), so the computed value there is positive for x ≥ B and negative for
// x ≤ −B, whatever the rounding: those steps are taken from the sign alone, and the rest is
// dimezza_a_coppie from the ends they leave.
template <class P>
double dimezza_cubica(const P& p, double a0, double a1, double a2, double lo, double hi) {
    const double plo = p(lo);
    if (plo == 0) return lo;
    if (p(hi) == 0) return hi;
    const double b = 1.01 * 2 * std::max({std::fabs(a2), std::sqrt(std::fabs(a1)), std::cbrt(std::fabs(a0))});
    if (!std::isfinite(b)) return dimezza_a_coppie(p, lo, hi);
    for (;;) {
        const double larghezza = hi - lo;
        const double mid = (lo + hi) / 2;
        if (mid > -b && mid < b) break;
        if (larghezza < 1e-6) return mid;
        if (mid <= lo || mid >= hi) return mid;
        // The sign at mid is its own: the step follows from the low end's sign alone.
        const bool sale = mid >= b ? plo > 0 : plo < 0;
        if (sale) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return dimezza_a_coppie(p, lo, hi);
}

}  // namespace

double bisection_root(const Polynomial& p, double lo, double hi) { return dimezza(p, lo, hi); }

void Radici::push_back(double r) {
    if (n_ == kCapienza) throw std::length_error("more than " + std::to_string(kCapienza) + " roots");
    v_[n_++] = r;
}

Radici cubic_candidates(const Polynomial& p) {
    const double l = p.leading();
    const double a2 = p.coefficient(2) / l, a1 = p.coefficient(1) / l, a0 = p.coefficient(0) / l;
    // x³ + a2·x² + a1·x + a0 by the same Horner steps as Polynomial's, unrolled.
    const auto monica = [a0, a1, a2](double x) { return ((x + a2) * x + a1) * x + a0; };
    const double m = std::max({std::fabs(a2), std::fabs(a1), std::fabs(a0)});
    const double r = a0 > 0 ? dimezza_cubica(monica, a0, a1, a2, -(m + 1), 0.0)
                            : dimezza_cubica(monica, a0, a1, a2, 0.0, m + 1);
    Radici candidati;
    candidati.push_back(r);
    const double b = a2 + r;
    const double q = a1 + b * r;
    const double delta = b * b - 4 * q;
    if (delta >= 0) {
        candidati.push_back((-b + std::sqrt(delta)) / 2);
        candidati.push_back((-b - std::sqrt(delta)) / 2);
    }
    return candidati;
}

Radici quadratic_candidates(const Polynomial& p) {
    const double a = p.coefficient(2), b = p.coefficient(1), q = p.coefficient(0);
    const double delta = b * b - 4 * a * q;
    Radici candidati;
    if (delta < 0) return candidati;
    candidati.push_back((-b + std::sqrt(delta)) / (2 * a));
    candidati.push_back((-b - std::sqrt(delta)) / (2 * a));
    return candidati;
}

Radici candidates_by_degree(const Polynomial& p) {
    switch (p.degree()) {
        case 3: return cubic_candidates(p);
        case 2: return quadratic_candidates(p);
        case 1: {
            Radici radice;
            radice.push_back(-p.coefficient(0) / p.coefficient(1));
            return radice;
        }
        default: return {};
    }
}

Radici real_roots_between(const Polynomial& p, double lo, double hi) {
    Radici radici;
    if (p.degree() < 1 || !(lo <= hi)) return radici;
    std::array<double, Polynomial::kMaxDegree + 2> punti{};
    int n = 0;
    punti[n++] = lo;
    if (p.degree() >= 2) {
        for (double c : real_roots_between(p.derivative(), lo, hi)) {
            if (c > punti[n - 1] && c < hi) punti[n++] = c;
        }
    }
    punti[n++] = hi;
    auto aggiungi = [&](double r) {
        if (radici.empty() || r > radici.back()) radici.push_back(r);
    };
    for (int i = 0; i + 1 < n; ++i) {
        const double a = punti[i], b = punti[i + 1];
        const double pa = p(a), pb = p(b);
        if (pa == 0) aggiungi(a);
        if (pa != 0 && pb != 0 && !stesso_segno(pa, pb)) aggiungi(radice_fine(p, a, b));
    }
    if (p(hi) == 0) aggiungi(hi);
    return radici;
}

}  // namespace dunor
