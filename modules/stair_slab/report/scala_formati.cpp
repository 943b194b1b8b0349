#include "modules/stair_slab/report/scala_formati.h"

#include <cfenv>
#include <cmath>

#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {

std::string IntSegnoScala(double v) { return rt::format_number(v, " 0;-0"); }
std::string DecSegnoScala(double v) { return rt::format_number(v, " 0.0;-0.0"); }
std::string SempliceScala(double v) { return rt::number_text(v); }
std::string InteroODecimaleScala(double v) { return rt::format_number(v, v == std::trunc(v) ? "0" : "0.0"); }

long ArrotondaPariScala(double v) {
    // The default rounding mode is to nearest, ties to even; kept whatever a caller set.
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long r = std::lrint(v);
    std::fesetround(modo);
    return r;
}

}  // namespace dunor
