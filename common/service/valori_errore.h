#pragma once
// Internal to common/service: the test the checks apply to every input before using it.
#include <cmath>

namespace dunor::servizio {

inline bool finito(double v) { return std::isfinite(v); }

}  // namespace dunor::servizio
