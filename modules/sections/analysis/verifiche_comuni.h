#pragma once
// Small helpers shared by the limit-state section checks.
#include <string>

#include "common/records/strato_ferri.h"

namespace dunor::sez {

// Σ π·(ø/20)² over the bars of a layer [cm²].
double AreaStrato(const StratoFerri& s);

// A number with the decimals of a printf format ("%.0f", "%.2f"), rounded and written as
// rt::format_number writes it: half away from zero, without a minus sign on zero, the user's
// separator. A value that is not finite is written by printf.
std::string Formato(double v, const char* formato);

}  // namespace dunor::sez
