#pragma once
// A small polynomial in one variable and the root procedures of the section checks: the
// strain-region equations are written as products and sums of the strains and forces that each
// region assumes, and multiplied out here rather than by hand.
#include <array>
#include <initializer_list>
#include <vector>

namespace dunor {

// Up to degree kMaxDegree, held inline: the section checks form thousands of them per call.
class Polynomial {
public:
    static constexpr int kMaxDegree = 10;

    Polynomial() = default;                       // the zero polynomial
    Polynomial(std::initializer_list<double> c);  // c0 + c1·x + c2·x² …
    static Polynomial constant(double c) { return Polynomial{c}; }
    static Polynomial linear(double c0, double c1) { return Polynomial{c0, c1}; }  // c0 + c1·x

    int degree() const { return n_ - 1; }  // -1 for the zero polynomial
    double coefficient(int i) const;  // 0 beyond the degree
    double leading() const { return n_ == 0 ? 0.0 : c_[n_ - 1]; }
    double operator()(double x) const;
    Polynomial derivative() const;
    Polynomial power(int n) const;

    Polynomial& operator+=(const Polynomial& o);
    Polynomial& operator-=(const Polynomial& o);
    Polynomial& operator*=(double s);

    friend Polynomial operator+(Polynomial a, const Polynomial& b) { return a += b; }
    friend Polynomial operator-(Polynomial a, const Polynomial& b) { return a -= b; }
    friend Polynomial operator-(Polynomial a) { return a *= -1.0; }
    friend Polynomial operator*(Polynomial a, double s) { return a *= s; }
    friend Polynomial operator*(double s, Polynomial a) { return a *= s; }
    friend Polynomial operator*(const Polynomial& a, const Polynomial& b);

private:
    // A coefficient whose terms cancel down to rounding noise is stored as an exact 0, so that
    // a product whose leading powers cancel algebraically gets its true degree.
    void trim();
    void resize(int n);  // std::length_error beyond kMaxDegree
    std::array<double, kMaxDegree + 1> c_{};
    int n_ = 0;  // coefficients in use
};

// Roots, up to one a degree, held inline: the section checks ask for them on every call.
class Radici {
public:
    static constexpr int kCapienza = Polynomial::kMaxDegree;

    void push_back(double r);  // std::length_error beyond kCapienza
    int size() const { return n_; }
    bool empty() const { return n_ == 0; }
    double operator[](int i) const { return v_[i]; }
    double back() const { return v_[n_ - 1]; }
    const double* begin() const { return v_.data(); }
    const double* end() const { return v_.data() + n_; }
    operator std::vector<double>() const { return {begin(), end()}; }

private:
    std::array<double, kCapienza> v_{};
    int n_ = 0;
};

// The roots, in the order in which the section checks try them as candidates.

// x³ + a2·x² + a1·x + a0 (p divided by its leading coefficient): the bisection root r on
// [-(m+1), 0] when a0 > 0, else [0, m+1], m the largest |coefficient|; then the two roots of the
// deflated quadratic, r1 with +√ and r2 with −√, when they are real. Candidates r, r1, r2.
Radici cubic_candidates(const Polynomial& p);

// a·x² + b·x + q: (−b + √Δ)/(2a), then (−b − √Δ)/(2a); none when Δ < 0.
Radici quadratic_candidates(const Polynomial& p);

// The candidates of a polynomial by its true degree: the cubic or quadratic procedure above,
// the root of a line, nothing for a constant.
Radici candidates_by_degree(const Polynomial& p);

// Bisection on [lo, hi]: an end where p is 0 is the root; otherwise halve until p(mid) = 0 or
// the width before the halving is below 1e-6, or until the interval no longer shrinks in
// floating point (a bracket of huge width never gets below 1e-6). Keeps the half whose ends
// have opposite signs, or the upper one when p(lo) and p(mid) do not share a sign.
double bisection_root(const Polynomial& p, double lo, double hi);

// Every real root of p in [lo, hi], ascending: the roots of the derivative split the interval
// into stretches where p is monotone, and each stretch with a change of sign holds one root.
Radici real_roots_between(const Polynomial& p, double lo, double hi);

}  // namespace dunor
