#include "modules/sections/analysis/verifiche_comuni.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "runtime/numbers.h"

namespace dunor::sez {

double AreaStrato(const StratoFerri& s) {
    double a = 0;
    for (int i = 1; i <= s.NumeroFerri(); ++i) a += std::numbers::pi * std::pow(s.DiametroFerro(i) / 20.0, 2);
    return a;
}

std::string Formato(double v, const char* formato) {
    char b[64];
    std::snprintf(b, sizeof b, formato, v + 0.0);
    std::string t = b;
    if (t.size() > 1 && t[0] == '-' && t.find_first_not_of("-0.,") == std::string::npos) t.erase(0, 1);
    // The boxes and messages show the user's decimal separator, as every other box does.
    std::replace(t.begin(), t.end(), '.', rt::decimal_separator());
    return t;
}

}  // namespace dunor::sez
