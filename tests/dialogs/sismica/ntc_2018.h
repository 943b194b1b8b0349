#pragma once
// The seismic action of D.M. 17/01/2018 written out for the tests, apart from the program's own
// tables and branches.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace dunor::ntc {

// The code's own formulas, written out from D.M. 17/01/2018 (NTC), independently of the
// program's tables: §3.2.2 Tab. 3.2.IV (Ss, Cc), Tab. 3.2.VI (St); §3.2.3.2.1 eq. 3.2.2-3.2.5
// (elastic horizontal spectrum, η = √(10/(5+ξ)) ≥ 0.55); §3.2.3.2.2 eq. 3.2.8-3.2.10
// (vertical); §3.2.3.5 (design spectrum, η = 1/q, Sd ≥ 0.2 ag); §7.11.6.2.1 (βm) and
// §7.11.3.5.2 Tab. 7.11.I (βs). ag here in units of g.
inline double Ss(char suolo, double F0, double ag) {
    switch (suolo) {
        case 'A': return 1.0;
        case 'B': return std::min(1.20, std::max(1.00, 1.40 - 0.40 * F0 * ag));
        case 'C': return std::min(1.50, std::max(1.00, 1.70 - 0.60 * F0 * ag));
        case 'D': return std::min(1.80, std::max(0.90, 2.40 - 1.50 * F0 * ag));
        case 'E': return std::min(1.60, std::max(1.00, 2.00 - 1.10 * F0 * ag));
    }
    return NAN;
}
inline double Cc(char suolo, double Tc) {
    switch (suolo) {
        case 'A': return 1.0;
        case 'B': return 1.10 * std::pow(Tc, -0.20);
        case 'C': return 1.05 * std::pow(Tc, -0.33);
        case 'D': return 1.25 * std::pow(Tc, -0.50);
        case 'E': return 1.15 * std::pow(Tc, -0.40);
    }
    return NAN;
}
// Tab. 3.2.VI at the top (h/H = 1), linear down to 1 at the base.
inline double St(int categoria, double h_H) {
    const double cima[] = {1.0, 1.2, 1.2, 1.4};
    return 1 + (cima[categoria - 1] - 1) * h_H;
}

// Eq. 3.2.2: S = Ss·St, TC = Cc·Tc*, TB = TC/3, TD = 4·ag/g + 1.6.
inline double Se(double ag, double S, double eta, double F0, double TB, double TC, double TD, double T) {
    if (T < TB) return ag * S * eta * F0 * (T / TB + 1 / (eta * F0) * (1 - T / TB));
    if (T < TC) return ag * S * eta * F0;
    if (T < TD) return ag * S * eta * F0 * (TC / T);
    return ag * S * eta * F0 * (TC * TD / (T * T));
}

inline double eta(double csi) { return std::max(0.55, std::sqrt(10 / (5 + csi))); }

// §3.2.3.5: the elastic spectrum with η = 1/q, and never below 0.2·ag.
inline double Sd(double ag, double S, double q, double F0, double TB, double TC, double TD, double T) {
    return std::max(Se(ag, S, 1 / q, F0, TB, TC, TD, T), 0.2 * ag);
}

// Eq. 3.2.10 and Tab. 3.2.VII: Fv = 1.35·F0·√ag, TB 0.05, TC 0.15, TD 1.0, Ss = 1.
inline double Sve(double ag, double St, double q, double F0, double T) {
    const double Fv = 1.35 * F0 * std::sqrt(ag);
    const double e = 1 / q;
    if (T < 0.05) return ag * St * e * Fv * (T / 0.05 + 1 / (e * Fv) * (1 - T / 0.05));
    if (T < 0.15) return ag * St * e * Fv;
    if (T < 1.0) return ag * St * e * Fv * (0.15 / T);
    return ag * St * e * Fv * (0.15 * 1.0 / (T * T));
}


// A worked figure as written, rounded to its last decimal: the value must round to it, within
// half a unit of that decimal and 5·10⁻⁵ relative more for the rounding of ag, F0 and Tc*.
inline void vicino(const char* atteso, double calcolato, const std::string& cosa) {
    const std::string t = atteso;
    const auto punto = t.find('.');
    const int decimali = punto == std::string::npos ? 0 : static_cast<int>(t.size() - punto - 1);
    const double a = std::stod(t);
    EXPECT_NEAR(calcolato, a, 0.5 * std::pow(10.0, -decimali) + 5e-5 * std::abs(a)) << cosa;
}

}  // namespace dunor::ntc
