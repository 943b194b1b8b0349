#pragma once
// Internal to common/service: how the checks name an offending value in their English errors.
#include <cmath>
#include <sstream>
#include <string>

namespace dunor::servizio {

inline std::string testo(double v) {
    std::ostringstream s;
    s.precision(10);
    s << v;
    return s.str();
}

inline bool finito(double v) { return std::isfinite(v); }

}  // namespace dunor::servizio
