#include "catalog/profili.h"


namespace dunor {

double AreaProfiloHSD(double h, double b1, double t1, double b2, double t2, double tw, double r) {
    return (h - t1 - t2) * tw + b1 * t1 + b2 * t2 + 2 * r * r;
}

}  // namespace dunor
