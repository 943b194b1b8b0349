#include "modules/sections/checks/verifiche_comuni.h"

#include <cmath>
#include <cstdio>
#include <numbers>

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
    return t;
}

}  // namespace dunor::sez
