#include "common/util/azimut.h"

#include <cmath>

#include "runtime/math.h"

namespace dunor {

std::optional<double> AzimutSegmento(double x1, double y1, double x2, double y2) {
    using rt::kPi;
    const double dx = x2 - x1, dy = y2 - y1;
    if (dy == 0) {
        if (dx > 0) return 90.0;
        if (dx < 0) return 270.0;
        return std::nullopt;
    }
    const double t = std::atan(dx / dy);
    double a;
    if (dx == 0) a = dy > 0 ? 0 : kPi;
    else if (dx > 0) a = dy > 0 ? t : t + kPi;
    else a = dy < 0 ? t + kPi : t + 2 * kPi;
    return a * 180 / kPi;
}

}  // namespace dunor
