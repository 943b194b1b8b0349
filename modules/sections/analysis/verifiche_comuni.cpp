#include "modules/sections/analysis/verifiche_comuni.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor::sez {

double AreaStrato(const StratoFerri& s) {
    double a = 0;
    for (int i = 1; i <= s.NumeroFerri(); ++i) a += std::numbers::pi * std::pow(s.DiametroFerro(i) / 20.0, 2);
    return a;
}

std::string Formato(double v, const char* formato) {
    int decimali = 0;
    if (!std::isfinite(v) || std::sscanf(formato, "%%.%df", &decimali) != 1 || decimali < 0 || decimali > 15) {
        char b[64];
        std::snprintf(b, sizeof b, formato, v + 0.0);
        return b;
    }
    // As every other printed number: half away from zero on the decimal value (printf rounds the
    // binary one, 2.675 to 2.67, and a half to even, 12.5 to 12), no minus on a zero, the user's
    // decimal separator.
    return rt::format_number(v, decimali == 0 ? std::string("0") : "0." + std::string(static_cast<std::size_t>(decimali), '0'));
}

}  // namespace dunor::sez
