#pragma once
// Small helpers shared by the limit-state section checks.
#include <string>

#include "common/records/strato_ferri.h"

namespace dunor::sez {

// Σ π·(ø/20)² over the bars of a layer [cm²].
double AreaStrato(const StratoFerri& s);

// A number in a printf format ("%.0f", "%.2f"), without a minus sign on zero.
std::string Formato(double v, const char* formato);

}  // namespace dunor::sez
