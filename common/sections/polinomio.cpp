#include "common/sections/polinomio.h"

#include <algorithm>
#include <cmath>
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

}  // namespace

double bisection_root(const Polynomial& p, double lo, double hi) { return dimezza(p, lo, hi); }

std::vector<double> cubic_candidates(const Polynomial& p) {
    const double l = p.leading();
    const double a2 = p.coefficient(2) / l, a1 = p.coefficient(1) / l, a0 = p.coefficient(0) / l;
    // x³ + a2·x² + a1·x + a0 by the same Horner steps as Polynomial's, unrolled.
    const auto monica = [a0, a1, a2](double x) { return ((x + a2) * x + a1) * x + a0; };
    const double m = std::max({std::fabs(a2), std::fabs(a1), std::fabs(a0)});
    const double r = a0 > 0 ? dimezza(monica, -(m + 1), 0.0) : dimezza(monica, 0.0, m + 1);
    std::vector<double> candidati{r};
    const double b = a2 + r;
    const double q = a1 + b * r;
    const double delta = b * b - 4 * q;
    if (delta >= 0) {
        candidati.push_back((-b + std::sqrt(delta)) / 2);
        candidati.push_back((-b - std::sqrt(delta)) / 2);
    }
    return candidati;
}

std::vector<double> quadratic_candidates(const Polynomial& p) {
    const double a = p.coefficient(2), b = p.coefficient(1), q = p.coefficient(0);
    const double delta = b * b - 4 * a * q;
    if (delta < 0) return {};
    return {(-b + std::sqrt(delta)) / (2 * a), (-b - std::sqrt(delta)) / (2 * a)};
}

std::vector<double> candidates_by_degree(const Polynomial& p) {
    switch (p.degree()) {
        case 3: return cubic_candidates(p);
        case 2: return quadratic_candidates(p);
        case 1: return {-p.coefficient(0) / p.coefficient(1)};
        default: return {};
    }
}

std::vector<double> real_roots_between(const Polynomial& p, double lo, double hi) {
    std::vector<double> radici;
    if (p.degree() < 1 || !(lo <= hi)) return radici;
    std::vector<double> punti{lo};
    if (p.degree() >= 2) {
        for (double c : real_roots_between(p.derivative(), lo, hi)) {
            if (c > punti.back() && c < hi) punti.push_back(c);
        }
    }
    punti.push_back(hi);
    auto aggiungi = [&](double r) {
        if (radici.empty() || r > radici.back()) radici.push_back(r);
    };
    for (std::size_t i = 0; i + 1 < punti.size(); ++i) {
        const double a = punti[i], b = punti[i + 1];
        const double pa = p(a), pb = p(b);
        if (pa == 0) aggiungi(a);
        if (pa != 0 && pb != 0 && !stesso_segno(pa, pb)) aggiungi(radice_fine(p, a, b));
    }
    if (p(hi) == 0) aggiungi(hi);
    return radici;
}

}  // namespace dunor
