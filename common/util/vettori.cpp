#include "common/util/vettori.h"

namespace dunor {

double ArrotondaEccesso(double x) {
    if (!std::isfinite(x)) rt::raise(rt::kOverflow, "ArrotondaEccesso: " + std::to_string(x));
    const double intero = std::trunc(x);
    if (intero == x) return x;
    return intero + (x > 0 ? 1 : -1);
}

}  // namespace dunor
