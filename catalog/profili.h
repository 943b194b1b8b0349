#pragma once
// Profile formulas shared by the handlers.
#include <cstdint>
#include <string>

namespace dunor {

// Area of the asymmetric welded "HSD": (h − t1 − t2)·tw + b1·t1 + b2·t2 + 2·r², b1, t1 and b2, t2
// the upper and lower flanges and r the weld size.
double AreaProfiloHSD(double h, double b1, double t1, double b2, double t2, double tw, double r);

}  // namespace dunor
